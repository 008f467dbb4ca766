// The web edition's figures, each beside its limit: page load to the title screen, the size of
// the program's .wasm and .js compressed, and one key to its new frame on the canvas.
//   node tests/web/benchmark.mjs   (the site built into build-web/site, or DONDON_SITE; the
//                                   engine DONDON_BROWSER names, Chromium by default)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { engine, launch, openSite, serveSite, site } from './support.mjs';

const kLoads = 10;
const kKeys = 400;

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};

const program = ['dondon-web.wasm', 'dondon-web.js'].map((name) => readFileSync(join(site, name)));
const gzip = program.reduce((sum, bytes) => sum + gzipSync(bytes, { level: 9 }).length, 0);
const brotli = program.reduce((sum, bytes) => sum + brotliCompressSync(bytes).length, 0);
console.log(`.wasm + .js: ${(gzip / 1e6).toFixed(3)} MB gzip, ${(brotli / 1e6).toFixed(3)} MB brotli (limit 2 MB)`);

console.log(`in ${engine}`);
const server = await serveSite();
const browser = await launch();
try {
  const loads = [];
  for (let i = 0; i < kLoads; i++) {
    const context = await browser.newContext();
    const page = await openSite(context, server.url);
    // performance.now() counts from the navigation's start.
    loads.push(await page.evaluate(() => window.dondonPage.firstFrameAt));
    await context.close();
  }
  console.log(`page load to the title screen: median ${percentile(loads, 50).toFixed(1)} ms, ` +
    `slowest ${Math.max(...loads).toFixed(1)} ms of ${kLoads} (limit 1000 ms)`);

  const context = await browser.newContext();
  const page = await openSite(context, server.url);
  await page.commitText('2');
  await page.evaluate(() => window.dondonPage.whenIdle());
  const before = (await page.evaluate(() => window.dondonPage.latencies())).length;
  // Typing, line ends and cursor moves in the editor, as a child writes.
  for (let i = 0; i < kKeys; i++) {
    if (i % 40 === 39) await page.press('Enter');
    else if (i % 10 === 9) await page.press(i % 20 === 9 ? 'ArrowLeft' : 'ArrowRight');
    else await page.commitText('あいうえおかきくけこ'[i % 10]);
  }
  await page.evaluate(() => window.dondonPage.whenIdle());
  const latencies = (await page.evaluate(() => window.dondonPage.latencies())).slice(before);
  console.log(`one key to its new frame: p50 ${percentile(latencies, 50).toFixed(2)} ms, ` +
    `p99 ${percentile(latencies, 99).toFixed(2)} ms over ${latencies.length} keys (limit p99 4 ms)`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
