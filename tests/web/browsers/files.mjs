// Files handed to a browser and taken from it through the disk, for the drivers that pass
// files by their paths.
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The paths of the files, each written under its own name in a new folder.
export function filesOnDisk(files) {
  const folder = mkdtempSync(join(tmpdir(), 'dondon-upload-'));
  return files.map(({ name, bytes }) => {
    writeFileSync(join(folder, name), bytes);
    return join(folder, name);
  });
}

// The names a download has while it is still being written.
const kUnfinished = /\.(part|download|wkdownload)$/;

// A download caught where the driver has the browser save it: the file that appears in the
// folder, once the browser has finished writing it.
export async function downloadInto(folder, trigger) {
  const before = new Set(readdirSync(folder));
  await trigger();
  let last = null;
  for (const until = Date.now() + 30000; Date.now() < until; ) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    const names = readdirSync(folder).filter((name) => !before.has(name));
    const name = names.find((n) => !kUnfinished.test(n));
    if (name === undefined || names.some((n) => kUnfinished.test(n))) continue;
    // Finished when its size holds from one look to the next.
    const size = statSync(join(folder, name)).size;
    if (last !== null && last.name === name && last.size === size) {
      return { name, bytes: readFileSync(join(folder, name)) };
    }
    last = { name, size };
  }
  throw new Error(`no download arrived in ${folder}`);
}
