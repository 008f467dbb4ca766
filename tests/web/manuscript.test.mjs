// 「原稿用紙でいんさつ」: the composition last saved, on manuscript paper, a sheet to a printed page.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { lacks, openSite, replay, siteAndBrowser } from './support.mjs';

const genko = join(dirname(replay), 'dondon-genko');

const site = siteAndBrowser();

async function pressManuscript(page) {
  await page.evaluate(() => {
    window.printDialogs = 0;
    window.print = () => window.printDialogs++;
  });
  await page.click('#manuscript');
}

// The SVG documents behind the print area's sheets.
async function printedSheets(page) {
  await page.waitFor(() => window.printDialogs > 0);
  const sources = await page.evaluate(() => [...document.querySelectorAll('#print-area img.sheet')].map((sheet) => sheet.src));
  const data = 'data:image/svg+xml;charset=utf-8,';
  for (const source of sources) assert.ok(source.startsWith(data));
  return sources.map((source) => decodeURIComponent(source.slice(data.length)));
}

test('with nothing saved yet the button says so and prints nothing', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await pressManuscript(page);
    assert.match(await page.text('#notice'), /まだ さくぶんが きろくされて いません/);
    assert.equal(await page.evaluate(() => window.printDialogs), 0);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#print-area > *').length), 0);
  } finally {
    await context.close();
  }
});

test('the composition saved through the program prints as the native tool draws its sheets, also after a reload', async (t) => {
  // A title, a name and a paragraph long enough for a second sheet.
  const paragraph = '今日は、学校で「大きな木」の話を読みました。'.repeat(20);
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.commitText('2');
    for (const line of ['木の話', '三年一組 山田 花子', paragraph]) {
      await page.commitText(line);
      await page.press('Enter');
    }
    await page.press('F1');
    await page.commitText('1');
    await page.evaluate(() => window.dondonPage.whenIdle());
    const [name] = await page.evaluate(() => window.dondonPage.files().map((file) => file.name));
    const bytes = await page.evaluate((path) => Array.from(FS.readFile(path)), '/drives/A/' + name);
    const work = mkdtempSync(join(tmpdir(), 'dondon-genko-web-'));
    const file = join(work, 'SAVED.TXT');
    writeFileSync(file, Buffer.from(bytes));
    execFileSync(genko, ['--svg', '--out', work, file]);
    const native = readdirSync(work).filter((entry) => entry.endsWith('.svg')).sort((a, b) =>
      a.localeCompare(b, 'en', { numeric: true })).map((entry) => readFileSync(join(work, entry), 'utf8'));
    const text = execFileSync(genko, ['--text', file], { encoding: 'utf8' });
    assert.equal(native.length, (text.match(/^sheet \d+$/gm) || []).length);
    assert.ok(native.length >= 2);
    assert.match(text, /木\|の\|話/);

    await pressManuscript(page);
    assert.deepEqual(await printedSheets(page), native);
    assert.equal(await page.evaluate(() => window.printDialogs), 1);
    await t.test('on paper each sheet is a landscape A4 page (842 x 595 points) of its own', { skip: lacks('print') || lacks('pageSize') }, async () => {
      const pdf = join(work, 'printed.pdf');
      await page.pdf(pdf);
      const info = execFileSync('pdfinfo', ['-l', '99', pdf], { encoding: 'utf8' });
      assert.equal(Number(/^Pages:\s+(\d+)/m.exec(info)[1]), native.length);
      const sizes = [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)/gm)].map(([, w, h]) => [Math.round(w), Math.round(h)]);
      assert.deepEqual(sizes, native.map(() => [842, 595]));
    });

    await page.reload();
    await page.waitFor(() => window.dondonPage && window.dondonPage.firstFrameAt !== null);
    await pressManuscript(page);
    assert.deepEqual(await printedSheets(page), native);
  } finally {
    await context.close();
  }
});
