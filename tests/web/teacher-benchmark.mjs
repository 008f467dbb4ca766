// The teacher's page's figures, each beside its limit: a class's ZIP from the moment the page has
// it to the class table shown, for 40 and for 1,000 compositions, and the size of each page's
// program compressed (the child's page must not carry the teacher's).
//   node tests/web/teacher-benchmark.mjs   (the site built into build-web/site, or DONDON_SITE;
//                                          DONDON_BROWSER picks the engine)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, root, serveSite, site } from './support.mjs';

const kRuns = 5;
const kSources = ['hanako/1-ensoku.txt', 'hanako/2-undoukai.txt', 'taro/natsuyasumi.txt', 'jiro.txt']
  .map((name) => join(root, 'tests/report/class', name));

const compressed = (names) => names.reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name)), { level: 9 }).length, 0);
console.log(`child's page: .wasm + .js ${(compressed(['dondon-web.wasm', 'dondon-web.js']) / 1e6).toFixed(3)} MB gzip (limit 0.5 MB)`);
console.log(`teacher's page: .wasm + .js ${(compressed(['dondon-report-web.wasm', 'dondon-report-web.js']) / 1e6).toFixed(3)} MB gzip`);

// A class of `count` compositions, four to a child, each in its child's folder, deflated.
function classZip(count) {
  const zip = join(scratch, `class-${count}.zip`);
  execFileSync('python3', ['-c', `
import sys, zipfile
zip_path, count, sources = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
texts = [open(source, 'rb').read() for source in sources]
with zipfile.ZipFile(zip_path, 'w', zipfile.ZIP_DEFLATED) as archive:
    for n in range(count):
        info = zipfile.ZipInfo(f'child-{n // 4:03}/sakubun-{n % 4}.txt', (2026, 1 + n % 12, 1 + n % 28, 9, 0, 0))
        archive.writestr(info, texts[n % len(texts)], zipfile.ZIP_DEFLATED)
`, zip, String(count), ...kSources]);
  return zip;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const scratch = mkdtempSync(join(tmpdir(), 'dondon-teacher-bench-'));
const server = await serveSite();
const browser = await launch();
try {
  for (const [count, limit] of [[40, 500], [1000, 5000]]) {
    const zip = classZip(count);
    const timings = [];
    for (let i = 0; i < kRuns; i++) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(server.url + 'sensei.html');
      await page.waitFor(() => window.teacherPage && window.teacherPage.ready);
      await page.upload('#zip-picker', [{ name: basename(zip), bytes: readFileSync(zip) }]);
      await page.waitFor(() => window.teacherPage.state.runs > 0, null, 60000);
      const { timing, compositions } = await page.evaluate(() => ({
        timing: window.teacherPage.state.timing, compositions: window.teacherPage.state.compositions.length,
      }));
      if (compositions !== count) throw new Error(`${compositions} compositions shown of ${count}`);
      timings.push(timing);
      await context.close();
    }
    console.log(`${count} compositions from a ZIP to the class table shown: median ${median(timings).toFixed(0)} ms, ` +
      `slowest ${Math.max(...timings).toFixed(0)} ms of ${kRuns} (limit ${limit} ms)`);
  }
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
