// Opens manuscript sheets drawn as SVG in headless Chromium, draws each onto a canvas and looks
// at the ink of every square: each glyph inside its own square, and the vertical forms, small
// kana, corner marks and side-by-side digits where vertical writing puts them.
//   node svg_in_chromium.mjs PNG-PREFIX SHEET.svg...
// writes what Chromium drew as PNG-PREFIX-N.png; exits 1 when a sheet is wrong.
import { writeFileSync, readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

const [prefix, ...files] = process.argv.slice(2);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const page = await browser.newPage();
let failed = false;

for (const [index, file] of files.entries()) {
  const result = await page.evaluate(async (svg) => {
    const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
    if (doc.querySelector('parsererror')) return { problems: ['the SVG is not well-formed'] };
    const [, , width, height] = doc.documentElement.getAttribute('viewBox').split(' ').map(Number);
    const scale = 8;  // pixels per millimetre
    const image = new Image();
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round(height * scale);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    // The text is black; the grid, its number and the fold mark are in the grid's colour.
    const isInk = (x, y) => {
      const at = (y * canvas.width + x) * 4;
      return pixels[at + 3] > 128 && pixels[at] < 110 && pixels[at + 1] < 110 && pixels[at + 2] < 110;
    };
    const inkIn = (left, top, size) => {
      const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity, count: 0 };
      for (let y = Math.ceil(top); y < Math.floor(top + size); ++y) {
        for (let x = Math.ceil(left); x < Math.floor(left + size); ++x) {
          if (!isInk(x, y)) continue;
          box.count += 1;
          box.left = Math.min(box.left, x);
          box.right = Math.max(box.right, x + 1);
          box.top = Math.min(box.top, y);
          box.bottom = Math.max(box.bottom, y + 1);
        }
      }
      return box;
    };

    const problems = [];
    const lines = new Map([...doc.querySelectorAll('rect.line')].map((rect) => [
      rect.getAttribute('data-line'),
      ['x', 'y', 'width', 'height'].map((name) => Number(rect.getAttribute(name)) * scale),
    ]));
    if (lines.size !== 20) problems.push(`${lines.size} lines instead of 20`);
    let checked = 0;
    for (const text of doc.querySelectorAll('text[data-square]')) {
      const square = Number(text.getAttribute('data-square'));  // from 1
      if (text.hasAttribute('data-hanging') || square > 20) continue;
      const [lineLeft, gridTop, side, gridHeight] = lines.get(text.getAttribute('data-line'));
      const top = gridTop + ((square - 1) * gridHeight) / 20;
      const where = `"${text.textContent}" in line ${text.getAttribute('data-line')}, square ${square}`;
      // Inside the square's grid lines: ink on them would be a glyph running over.
      const inside = inkIn(lineLeft + 2, top + 2, side - 4);
      const around = inkIn(lineLeft - 2, top - 2, side + 4);
      checked += 1;
      if (inside.count === 0) {
        problems.push(`${where}: no ink in the square`);
        continue;
      }
      if (around.count !== inside.count && !doc.querySelector(
          `text[data-hanging][data-line="${text.getAttribute('data-line')}"][data-square="${square}"]`)) {
        problems.push(`${where}: ink runs over the square's edge`);
      }
      const inkWidth = inside.right - inside.left;
      const inkHeight = inside.bottom - inside.top;
      const centreX = (inside.left + inside.right) / 2 - (lineLeft + side / 2);
      const centreY = (inside.top + inside.bottom) / 2 - (top + side / 2);
      const content = text.textContent;
      if (content === 'ー' && !(inkHeight > 2 * inkWidth)) {
        problems.push(`${where}: ー is not turned (${inkWidth}x${inkHeight})`);
      }
      if ('「」『』'.includes(content) && !(inkWidth > inkHeight)) {
        problems.push(`${where}: the bracket is not turned (${inkWidth}x${inkHeight})`);
      }
      if ('、。'.includes(content) && !(centreX > 0 && centreY < 0)) {
        problems.push(`${where}: not in the upper right (${centreX}, ${centreY})`);
      }
      if ('ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ'.includes(content) && !(centreX > 0 && centreY < 0)) {
        problems.push(`${where}: the small kana is not in the upper right (${centreX}, ${centreY})`);
      }
      if (/^[0-9A-Za-z]{2}$/.test(content)) {
        const half = side / 2;
        const left = inkIn(lineLeft + 2, top + 2, half - 2).count;
        const right = inkIn(lineLeft + half, top + 2, half - 2).count;
        if (left === 0 || right === 0) problems.push(`${where}: the two are not side by side`);
      }
    }
    return { problems, checked, png: canvas.toDataURL('image/png') };
  }, readFileSync(file, 'utf8'));

  if (result.png) {
    writeFileSync(`${prefix}-${index + 1}.png`, Buffer.from(result.png.split(',')[1], 'base64'));
  }
  for (const problem of result.problems) console.log(`${file}: ${problem}`);
  console.log(`${file}: ${result.checked ?? 0} squares looked at, ${result.problems.length} wrong`);
  failed ||= result.problems.length > 0 || !result.checked;
}
await browser.close();
process.exit(failed ? 1 : 0);
