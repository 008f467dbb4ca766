// Printing through the browser's dialog, and a page that talks to no server once loaded.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { PNG } from 'pngjs';
import {
  lacks, openSite, play, root, runReplay, scriptTokens, siteAndBrowser, waitIdle,
} from './support.mjs';

const site = siteAndBrowser();

// The sheets of a print stream as text: a sheet at each form feed, its lines as the stream ends
// them, a sheet with no text left out.
function streamSheets(stream) {
  return new TextDecoder('shift_jis')
    .decode(stream)
    .split('\f')
    .map((sheet) => sheet.replace(/\r\n/g, '\n').replace(/\n+$/, ''))
    .filter((sheet) => sheet.trim() !== '');
}

// What the browser prints of the page, as text: a string for each printed page.
async function printedPages(page) {
  const pdf = join(mkdtempSync(join(tmpdir(), 'dondon-print-')), 'printed.pdf');
  await page.pdf(pdf);
  const images = execFileSync('pdfimages', ['-list', pdf], { encoding: 'utf8' }).trim().split('\n').length - 2;
  const pages = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).split('\f').slice(0, -1);
  return { pages, images };
}

test('a print job becomes a page of the stream\'s text, a sheet at each form feed, shown in the print dialog', async (t) => {
  const script = join(root, 'tests/scenarios/print-pages-of-two/script.txt');
  const { printer } = runReplay(script, null);
  const stream = readFileSync(join(printer, 'job-001.prn'));
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.evaluate(() => {
      window.printDialogs = 0;
      window.print = () => window.printDialogs++;
    });
    await play(page, scriptTokens(readFileSync(script, 'utf8')), async () => {});
    await page.waitFor(() => window.printDialogs > 0);
    const sheets = await page.evaluate(() =>
      [...document.querySelectorAll('#print-area .sheet')].map((sheet) => sheet.textContent.replace(/\n+$/, '')));
    assert.deepEqual(sheets, streamSheets(stream));
    assert.equal(sheets.length, 4);
    assert.equal(await page.evaluate(() => window.printDialogs), 1);
    await t.test('on paper only the sheets show, each on a page of its own', { skip: lacks('print') }, async () => {
      const { pages, images } = await printedPages(page);
      assert.deepEqual(pages.map((text) => text.trim()), sheets.map((sheet) => sheet.trim()));
      assert.equal(images, 0, 'the screen is printed too');
    });
  } finally {
    await context.close();
  }
});

test('once loaded the page makes no request, and its policy refuses any', async (t) => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const served = site.server.requests.length;
    const requests = context.requestLog();
    // Writing, saving, the analysis, printing and the file dialogues.
    await page.commitText('2');
    await page.commitText('今日は 学校へ 行きました。');
    await page.press('F3');
    await page.commitText('x');
    await page.evaluate(() => {
      window.print = () => {};
    });
    await page.press('F1');
    await page.commitText('1');
    await page.evaluate(() => window.dondonPage.whenIdle());
    await page.click('#export-open');
    await page.click('#export-close');
    const refused = await page.evaluate(() =>
      fetch('data.txt').then(() => 'fetched', (error) => error.name),
    );
    assert.equal(refused, 'TypeError');
    assert.deepEqual(site.server.requests.slice(served), []);
    // Nor one the browser answers itself, from its cache or its service worker.
    await t.test('none as the browser reports them', { skip: lacks('requests') }, () => assert.deepEqual(requests, []));
  } finally {
    await context.close();
  }
});

test('a page loaded once opens again without a network', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    site.server.offline = true;
    await page.reload();
    await page.waitFor(() => window.dondonPage && window.dondonPage.firstFrameAt !== null);
    await page.evaluate(() => window.dondonPage.whenIdle());
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  } finally {
    site.server.offline = false;
    await context.close();
  }
});

test('a page loaded once opens from its kept files at once on a network that never answers, and updates in the background', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    site.server.stalled = true;
    await page.reload();
    await page.waitFor(() => window.dondonPage && window.dondonPage.firstFrameAt !== null);
    site.server.stalled = false;
    // The start asked for a new version all the same, without waiting for it.
    const asked = site.server.requests.length;
    await page.reload();
    await waitIdle(page);
    for (let tries = 0; tries < 100 && !site.server.requests.slice(asked).includes('/dondon-web.wasm'); tries++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.ok(site.server.requests.slice(asked).includes('/dondon-web.wasm'), site.server.requests.slice(asked).join(' '));
  } finally {
    site.server.stalled = false;
    await context.close();
  }
});

// What a browser reads to install the page as an app: its manifest and icons.
test('the app manifest names the page, starts it full screen, and its icons are there at their sizes', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]').href);
    const response = await fetch(href);
    assert.equal(response.headers.get('content-type'), 'application/manifest+json');
    const manifest = await response.json();
    assert.equal(manifest.name, 'DonDon Jr.');
    assert.equal(new URL(manifest.start_url, href).href, site.server.url);
    assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
    const sizes = [];
    for (const icon of manifest.icons) {
      const bytes = Buffer.from(await (await fetch(new URL(icon.src, href))).arrayBuffer());
      const png = PNG.sync.read(bytes);
      assert.equal(`${png.width}x${png.height}`, icon.sizes);
      sizes.push(icon.sizes);
    }
    assert.deepEqual(sizes.sort(), ['192x192', '512x512']);
    // Kept for a start without a network, as the rest of the site.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async (urls) => {
      const found = await Promise.all(urls.map((url) => caches.match(url)));
      return found.map((answer) => answer !== undefined);
    }, [href, ...manifest.icons.map((icon) => new URL(icon.src, href).href)]);
    assert.deepEqual(kept, [true, true, true]);
  } finally {
    await context.close();
  }
});

test('a second tab of the site waits while the first one runs the program, and starts when it closes', async () => {
  const context = await site.browser.newContext();
  try {
    const first = await openSite(context, site.server.url);
    const second = await context.newPage();
    await second.goto(site.server.url);
    await second.waitFor(() => document.getElementById('notice').textContent.includes('ほかの タブ'));
    assert.match(await second.text('#notice'), /とじると、ここで はじまります/);
    assert.equal(await second.evaluate(() => window.dondonPage.firstFrameAt), null);
    await first.close();
    await second.waitFor(() => window.dondonPage.firstFrameAt !== null);
    assert.equal(await second.text('#notice'), '');
  } finally {
    await context.close();
  }
});

test('a character the program cannot hold rings the bell, a tone through Web Audio', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.evaluate(() => {
      window.tones = 0;
      const start = OscillatorNode.prototype.start;
      OscillatorNode.prototype.start = function (...args) {
        window.tones++;
        return start.apply(this, args);
      };
    });
    await page.commitText('2');
    await page.commitText('あ😀い');
    await page.evaluate(() => window.dondonPage.whenIdle());
    assert.equal(await page.evaluate(() => window.tones), 1);
  } finally {
    await context.close();
  }
});

test('a browser that cannot run the program says so under the screen', async () => {
  const context = await site.browser.newContext();
  const refusing = site.server.prelude(() => {
    WebAssembly.instantiateStreaming = () => Promise.reject(new Error('refused by the policy'));
    WebAssembly.instantiate = () => Promise.reject(new Error('refused by the policy'));
  });
  try {
    const page = await context.newPage();
    await page.goto(refusing);
    await page.waitFor(() => document.getElementById('notice').textContent.includes('うごきません'));
  } finally {
    await context.close();
  }
});

test('the input method works only where text is typed, its field at the cell where the text goes', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    const focused = () => page.evaluate(() => document.activeElement.id);
    // The field's place in screen cells.
    const cell = () =>
      page.evaluate(() => {
        const screen = document.getElementById('screen').getBoundingClientRect();
        const field = document.activeElement.getBoundingClientRect();
        const scale = screen.width / 640;
        return { row: 1 + Math.round((field.top - screen.top) / (20 * scale)), column: 1 + Math.round((field.left - screen.left) / (8 * scale)) };
      });
    assert.equal(await focused(), 'keys-field'); // the main menu takes keys
    await page.commitText('2');
    await page.evaluate(() => window.dondonPage.whenIdle());
    assert.equal(await focused(), 'ime'); // the editor takes text
    const start = await cell();
    await page.commitText('あいう');
    await page.evaluate(() => window.dondonPage.whenIdle());
    assert.deepEqual(await cell(), { row: start.row, column: start.column + 6 });
    await page.press('F1'); // the closing dialogue's menu takes keys again
    await page.evaluate(() => window.dondonPage.whenIdle());
    assert.equal(await focused(), 'keys-field');
    assert.equal(await page.evaluate(() => document.activeElement.type), 'password');
  } finally {
    await context.close();
  }
});
