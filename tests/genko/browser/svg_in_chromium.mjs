// Opens manuscript sheets drawn as SVG in headless Chromium, draws each onto a canvas and looks
// at the ink of every square: each glyph inside its own square, the vertical forms, small
// kana, corner marks and side-by-side digits and letters where vertical writing puts them, and
// the marks hanging in a line's last square beside its character, not over it.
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
    const pixelWidth = Math.round(width * scale);
    const pixelHeight = Math.round(height * scale);
    // The sheet drawn by Chromium, as a canvas and its pixels.
    const draw = async (source) => {
      const image = new Image();
      image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(source);
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = pixelWidth;
      canvas.height = pixelHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
      return { canvas, pixels: context.getImageData(0, 0, canvas.width, canvas.height).data };
    };
    // The sheet with only some of its text: the marks hanging in squares, or everything else.
    const withText = (keep) => {
      const copy = doc.documentElement.cloneNode(true);
      for (const text of copy.querySelectorAll('text[data-square]')) {
        if (!keep(text)) text.remove();
      }
      return new XMLSerializer().serializeToString(copy);
    };
    const { canvas, pixels } = await draw(svg);
    const inkOf = (pixels) => (left, top, size) => {
      const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity, count: 0 };
      for (let y = Math.ceil(top); y < Math.floor(top + size); ++y) {
        for (let x = Math.ceil(left); x < Math.floor(left + size); ++x) {
          const at = (y * pixelWidth + x) * 4;
          // The text is black; the grid, its number and the fold mark are in the grid's colour.
          const ink = pixels[at + 3] > 128 && pixels[at] < 110 && pixels[at + 1] < 110 &&
            pixels[at + 2] < 110;
          if (!ink) continue;
          box.count += 1;
          box.left = Math.min(box.left, x);
          box.right = Math.max(box.right, x + 1);
          box.top = Math.min(box.top, y);
          box.bottom = Math.max(box.bottom, y + 1);
        }
      }
      return box;
    };
    const inkIn = inkOf(pixels);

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
      const line = text.closest('g[data-line]').getAttribute('data-line');
      const [lineLeft, gridTop, side, gridHeight] = lines.get(line);
      const top = gridTop + ((square - 1) * gridHeight) / 20;
      const where = `"${text.textContent}" in line ${line}, square ${square}`;
      // Inside the square's grid lines: ink on them would be a glyph running over.
      const inside = inkIn(lineLeft + 2, top + 2, side - 4);
      const around = inkIn(lineLeft - 2, top - 2, side + 4);
      checked += 1;
      if (inside.count === 0) {
        problems.push(`${where}: no ink in the square`);
        continue;
      }
      if (around.count !== inside.count && !doc.querySelector(
          `g[data-line="${line}"] text[data-hanging][data-square="${square}"]`)) {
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
    // A line's last square with marks hanging in it: the character's ink and the marks' apart,
    // and all of it inside the square.
    const hangingOnly = inkOf((await draw(withText((text) => text.hasAttribute('data-hanging')))).pixels);
    const textOnly = inkOf((await draw(withText((text) => !text.hasAttribute('data-hanging')))).pixels);
    for (const text of doc.querySelectorAll('text[data-square="20"]:not([data-hanging])')) {
      const line = text.closest('g[data-line]').getAttribute('data-line');
      if (!doc.querySelector(`g[data-line="${line}"] text[data-hanging][data-square="20"]`)) continue;
      if ('、。'.includes(text.textContent)) continue;  // a bracket after 。 sits below it
      const [lineLeft, gridTop, side, gridHeight] = lines.get(line);
      const top = gridTop + (19 * gridHeight) / 20;
      const where = `"${text.textContent}" in line ${line}, square 20`;
      const main = textOnly(lineLeft + 1, top + 1, side - 2);
      const marks = hangingOnly(lineLeft + 1, top + 1, side - 2);
      const marksAround = hangingOnly(lineLeft - 2, top - 2, side + 4);
      checked += 1;
      if (main.count === 0 || marks.count === 0) {
        problems.push(`${where}: the character or its hanging marks have no ink`);
        continue;
      }
      if (marksAround.count !== marks.count) problems.push(`${where}: the marks run over the square`);
      const apart = main.right <= marks.left || marks.right <= main.left ||
        main.bottom <= marks.top || marks.bottom <= main.top;
      if (!apart) problems.push(`${where}: the hanging marks are drawn over the character`);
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
