// The child's screen on the sizes school devices have: the picture as large as the page allows,
// every canvas pixel the same size in device pixels, and every key within a finger's reach.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { PNG } from 'pngjs';
import { lacks, playedAsReplay, siteAndBrowser, waitIdle } from './support.mjs';

const site = siteAndBrowser();

// Where the screenshots of each size go, to be looked at.
const shots = process.env.DONDON_SCREENSHOTS || join(tmpdir(), 'dondon-devices');
mkdirSync(shots, { recursive: true });

const kDevices = [
  { name: 'a Chromebook, 1366x768', width: 1366, height: 768, ratio: 1 },
  { name: 'a Windows tablet at 150 %, 1280x800', width: 1280, height: 800, ratio: 1.5 },
  { name: 'a tablet, 1024x768, by touch', width: 1024, height: 768, ratio: 1, touch: true },
  { name: 'a tablet upright, 810x1080, by touch', width: 810, height: 1080, ratio: 1, touch: true },
  { name: 'a phone, 390x844 at 3, by touch', width: 390, height: 844, ratio: 3, touch: true },
];

async function openDevice(device) {
  const context = await site.browser.newContext({ touch: device.touch ?? false, pixelRatio: device.ratio });
  const page = await context.newPage();
  await page.setViewport(device.width, device.height);
  await page.goto(site.server.url);
  await waitIdle(page);
  return { context, page };
}

// The picture's place: its CSS box, the stage it fits in, its backing store and the ratio.
function placeOfPicture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return {
      box: { x: box.x, y: box.y, width: box.width, height: box.height },
      stage: { width: stage.width, height: stage.height },
      store: { width: canvas.width, height: canvas.height },
      ratio: window.devicePixelRatio,
    };
  });
}

// A frame of one-pixel white lines on black: upright ones every 8 pixels in the top half, level
// ones every 8 pixels in the bottom half. Shown, and the screenshot sampled in device pixels
// through the middle of each half: each line's light summed across it. With every pixel the
// same size each line's sum is the same, the scale factor.
async function lineWidths(page, file) {
  await page.evaluate(() => {
    const frame = new Uint8Array(640 * 400 * 4);
    for (let y = 0; y < 400; y++) {
      for (let x = 0; x < 640; x++) {
        const lit = y < 200 ? x % 8 === 3 : y % 8 === 3;
        frame.fill(lit ? 255 : 0, (y * 640 + x) * 4, (y * 640 + x) * 4 + 3);
        frame[(y * 640 + x) * 4 + 3] = 255;
      }
    }
    window.dondonPage.present(frame, { x: 0, y: 0, width: 640, height: 400 }, true);
  });
  const place = await placeOfPicture(page);
  await page.screenshot(file);
  const shot = PNG.sync.read(readFileSync(file));
  const { ratio, box } = place;
  const left = Math.round(box.x * ratio);
  const top = Math.round(box.y * ratio);
  const scaleX = Math.round(box.width * ratio) / 640;
  const scaleY = Math.round(box.height * ratio) / 400;
  const light = (x, y) => shot.data[(y * shot.width + x) * 4 + 1] / 255;
  const sums = (count, across, at, scale) => {
    const found = [];
    for (let line = 1; line < count - 1; line++) {
      const from = Math.floor((line * 8 + 3 - 2) * scale);
      const to = Math.ceil((line * 8 + 3 + 3) * scale);
      let sum = 0;
      let peak = 0;
      for (let i = from; i < to; i++) {
        sum += across(i, at);
        peak = Math.max(peak, across(i, at));
      }
      found.push({ sum, peak });
    }
    return found;
  };
  const row = top + Math.floor(100 * scaleY);
  const column = left + Math.floor(320 * scaleX) + 1;
  const bottomHalf = top + Math.floor(200 * scaleY);
  return {
    shot: { width: shot.width, height: shot.height },
    scaleX,
    scaleY,
    upright: sums(80, (x, y) => light(left + x, y), row, scaleX),
    level: sums(25, (y, x) => light(x, bottomHalf + y), column, scaleY).slice(0, 23),
  };
}

const range = (values) => Math.max(...values) - Math.min(...values);

for (const device of kDevices) {
  const needs = device.ratio !== 1 ? lacks('pixelRatio') : false;
  test(`on ${device.name} the picture fills the page and every pixel is the same size`, { skip: needs }, async () => {
    const { context, page } = await openDevice(device);
    try {
      await page.screenshot(join(shots, `${device.width}x${device.height}.png`));
      const place = await placeOfPicture(page);
      // One canvas pixel to one device pixel (the layout's 64ths of a CSS pixel aside), inside
      // the stage.
      assert.ok(Math.abs(place.box.width * place.ratio - place.store.width) < 0.1, JSON.stringify(place));
      assert.ok(Math.abs(place.box.height * place.ratio - place.store.height) < 0.1, JSON.stringify(place));
      assert.ok(place.box.width <= place.stage.width + 0.01 && place.box.height <= place.stage.height + 0.01);
      const share = Math.max(place.box.width / place.stage.width, place.box.height / place.stage.height);
      assert.ok(share >= 0.99, `the picture fills ${(share * 100).toFixed(1)} % of the stage`);
      if (device.width === 1366) {
        assert.ok(place.box.height / place.stage.height >= 0.9, `${place.box.height} of ${place.stage.height}`);
      }

      const { shot, scaleX, scaleY, upright, level } = await lineWidths(page, join(shots, `${device.width}x${device.height}-lines.png`));
      assert.deepEqual(shot, { width: device.width * device.ratio, height: device.height * device.ratio });
      for (const [lines, scale] of [[upright, scaleX], [level, scaleY]]) {
        // Nearest-neighbour scaling makes lines 1 and 2 device pixels wide at 1.5, a whole device
        // pixel apart; the smooth step blends each edge by its place between device pixels,
        // which leaves the lines under half a device pixel apart, the same on average.
        const sums = lines.map((line) => line.sum);
        const mean = sums.reduce((a, b) => a + b, 0) / sums.length;
        const widths = `line widths ${Math.min(...sums).toFixed(2)} to ${Math.max(...sums).toFixed(2)} at ${scale}`;
        console.log(`${device.name}: ${widths}`);
        assert.ok(range(sums) < 0.5, widths);
        assert.ok(Math.abs(mean - scale) <= 0.1, `lines ${mean.toFixed(2)} device pixels wide at ${scale}`);
        // Sharp: where a pixel is two device pixels or more, each line keeps a core at full light.
        if (scale >= 2) assert.ok(lines.every((line) => line.peak > 0.98), 'a line blurred');
      }
    } finally {
      await context.close();
    }
  });
}

test('the setting for whole-number scaling keeps each pixel a square of whole device pixels', { skip: lacks('pixelRatio') }, async () => {
  const device = kDevices[1];
  const { context, page } = await openDevice(device);
  try {
    await page.evaluate(() => localStorage.setItem('dondon.whole-scale', '1'));
    await page.reload();
    await waitIdle(page);
    const { scaleX, scaleY, upright } = await lineWidths(page, join(shots, 'whole-scale-lines.png'));
    assert.equal(scaleX, 2);
    assert.equal(scaleY, 2);
    assert.ok(upright.every((line) => line.sum === 2 && line.peak === 1));
  } finally {
    await context.close();
  }
});

test('every button of the bar is a finger\'s size, labelled in kana or pictures, and the strip says it can be tapped', async () => {
  for (const device of kDevices.filter((d) => d.ratio === 1 || !lacks('pixelRatio'))) {
    const { context, page } = await openDevice(device);
    try {
      const shown = await page.evaluate(() => {
        const seen = (e) => e.getClientRects().length > 0;
        return {
          buttons: [...document.querySelectorAll('#bar button')].filter(seen).map((b) => {
            const { width, height } = b.getBoundingClientRect();
            return { label: b.textContent, width, height };
          }),
          functionRow: seen(document.getElementById('function-keys')),
          text: document.getElementById('bar').textContent,
          scale: document.getElementById('screen').getBoundingClientRect().width / 640,
        };
      });
      for (const button of shown.buttons) {
        assert.ok(button.width >= 44 && button.height >= 44, `${device.name}: ${JSON.stringify(button)}`);
      }
      assert.doesNotMatch(shown.text, /ESC|ROLL|CTRL|BS|稿/);
      assert.match(shown.text, /タップや クリックでも おせます/);
      // The strip's boxes (49 by 22 pixels, the screen's bottom edge below them counted) or the
      // bar's row of function keys.
      const stripFits = 49 * shown.scale >= 44 && 42 * shown.scale >= 44;
      assert.ok(stripFits || shown.functionRow, `${device.name}: the strip's boxes are ${49 * shown.scale} wide`);
      assert.equal(shown.functionRow, !stripFits);
    } finally {
      await context.close();
    }
  }
});

// Each key the editor uses, by a tap on the bar (or the strip, with the bar's Shift), draws
// what the replay draws for the key.
const kTaps = [
  {
    name: 'the arrows, Delete, BS, Enter and the page keys',
    script: '"2" "あいうえお" <Left> <Left> <Del> <BS> <Enter> <Up> <Right> <Down> <RollUp> <RollDown>',
    steps: ['2', 'あいうえお', 'ArrowLeft', 'ArrowLeft', 'Delete', 'Backspace', 'Enter', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'PageDown', 'PageUp'],
  },
  {
    name: 'find next (Shift+F6)',
    script: '"2" "あいあ" <Up> <F6> "あ" <Enter> <Enter> <S-F6>',
    steps: ['2', 'あいあ', 'ArrowUp', { strip: 6 }, 'あ', 'Enter', 'Enter', '[data-shift="1"]'],
  },
  {
    name: 'the bar\'s Shift, then a box of the strip',
    script: '"2" "あいあ" <F6> "あ" <Enter> <Enter> <S-F6>',
    steps: ['2', 'あいあ', { strip: 6 }, 'あ', 'Enter', 'Enter', '#shift', { strip: 6 }],
  },
  { name: 'the special menu (Esc)', script: '"2" "あ" <Esc>', steps: ['2', 'あ', 'Escape'] },
  { name: 'the main menu (Ctrl+T)', script: '"2" "あ" <C-T>', steps: ['2', 'あ', '[data-control="1"]'] },
];

async function tap(page, step) {
  if (typeof step === 'object') {
    const box = await page.box('#screen');
    const scale = box.width / 640;
    await page.tapAt(box.x + (2 + (step.strip - 1) * 64 + 24) * scale, box.y + 368 * scale);
  } else if (/^[#[]/.test(step)) {
    const box = await page.box(`#bar ${step}`);
    await page.tapAt(box.x + box.width / 2, box.y + box.height / 2);
  } else if (/^[A-Z][a-z]+/.test(step)) {
    const box = await page.box(`#keys button[data-key="${step}"]`);
    await page.tapAt(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await page.commitText(step);
  }
  await page.evaluate(() => window.dondonPage.whenIdle());
}

for (const { name, script, steps } of kTaps) {
  test(`a tap gives the key: ${name}`, async () => {
    await playedAsReplay(site, script, async (page) => {
      for (const step of steps) await tap(page, step);
    }, { touch: true });
  });
}

test('on a phone the bar\'s function keys press the strip\'s keys', { skip: lacks('pixelRatio') }, async () => {
  await playedAsReplay(site, '"2" "あいう。" <F3>', async (page) => {
    await page.setViewport(390, 844);
    await tap(page, '2');
    await tap(page, 'あいう。');
    await tap(page, '#function-keys [data-key="F3"]');
  }, { touch: true, pixelRatio: 3 });
});

test('the on-screen keys give way to the picture while a keyboard is used, and come back at a touch', { skip: lacks('touch') }, async () => {
  const { context, page } = await openDevice(kDevices[2]);
  try {
    const shown = () => page.evaluate(() => ({
      keys: document.getElementById('keys').getClientRects().length > 0,
      height: document.getElementById('screen').getBoundingClientRect().height,
    }));
    const before = await shown();
    assert.equal(before.keys, true);
    await page.press('ArrowDown');
    const typing = await shown();
    assert.equal(typing.keys, false);
    assert.ok(typing.height > before.height, `${typing.height} after ${before.height}`);
    const box = await page.box('#screen');
    await page.tapAt(box.x + box.width / 2, box.y + 10);
    assert.deepEqual(await shown(), before);
  } finally {
    await context.close();
  }
});
