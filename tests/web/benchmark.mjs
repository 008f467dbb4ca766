// The web edition's figures, each beside its limit: page load to the title screen, the size of
// the program's .wasm and .js compressed, one key to its new frame on the canvas, and the
// scaling of a whole frame to the page's size, on a page of 1366x768.
//   node tests/web/benchmark.mjs   (the site built into build-web/site, or DONDON_SITE; the
//                                   engine DONDON_BROWSER names, Chromium by default)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { engine, launch, serveSite, site, waitIdle } from './support.mjs';

const kLoads = 10;
const kKeys = 400;
const kScalings = 200;
const kViewport = { width: 1366, height: 768 };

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
    const page = await context.newPage();
    await page.setViewport(kViewport.width, kViewport.height);
    await page.goto(server.url);
    await waitIdle(page);
    // performance.now() counts from the navigation's start.
    loads.push(await page.evaluate(() => window.dondonPage.firstFrameAt));
    await context.close();
  }
  console.log(`page load to the title screen: median ${percentile(loads, 50).toFixed(1)} ms, ` +
    `slowest ${Math.max(...loads).toFixed(1)} ms of ${kLoads} (limit 100 ms)`);

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.setViewport(kViewport.width, kViewport.height);
  await page.goto(server.url);
  await waitIdle(page);
  // The whole frame enlarged and smoothed to the canvas, each time read back by a pixel so that
  // the drawing is done, not only asked for.
  const scaling = await page.evaluate((count) => {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const times = [];
    for (let i = 0; i < count; i++) {
      const start = performance.now();
      window.dondonPage.redraw();
      context.getImageData(0, 0, 1, 1);
      times.push(performance.now() - start);
    }
    return { times, width: canvas.width, height: canvas.height };
  }, kScalings);
  console.log(`a whole frame scaled to ${scaling.width}x${scaling.height}: median ${percentile(scaling.times, 50).toFixed(3)} ms, ` +
    `p99 ${percentile(scaling.times, 99).toFixed(3)} ms over ${kScalings} frames (limit 1 ms)`);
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
    `p99 ${percentile(latencies, 99).toFixed(2)} ms over ${latencies.length} keys (limit p99 2 ms)`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
