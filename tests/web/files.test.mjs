// Drive A: in the browser's storage: saves survive the tab, files go in and out byte for byte,
// and text typed but never saved comes back as a recovery file.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  openSite, play, putFiles, readStoredFile, root, runReplay, scriptTokens, siteAndBrowser, waitIdle,
} from './support.mjs';

const site = siteAndBrowser();

const sjis = (bytes) => new TextDecoder('shift_jis').decode(bytes);

async function storedNames(page) {
  return page.evaluate(() => window.dondonPage.files().map((file) => file.name));
}

test('a saved composition is still there, byte for byte, after the tab is closed', async () => {
  const script = join(root, 'tests/scenarios/new-composition-saved-under-its-default-name/script.txt');
  const { drive } = runReplay(script, null);
  const [name] = readdirSync(drive);
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await play(page, scriptTokens(readFileSync(script, 'utf8')), async () => {});
    await page.close();
    const again = await openSite(context, site.server.url);
    assert.deepEqual(await storedNames(again), [name]);
    assert.deepEqual(await readStoredFile(again, name), readFileSync(join(drive, name)));
  } finally {
    await context.close();
  }
});

// The local headers of a ZIP archive without compression: name, bytes and DOS date of each entry.
function zipEntries(archive) {
  const entries = [];
  for (let at = 0; archive.readUInt32LE(at) === 0x04034b50; ) {
    const size = archive.readUInt32LE(at + 18);
    const nameLength = archive.readUInt16LE(at + 26);
    const extra = archive.readUInt16LE(at + 28);
    const name = archive.subarray(at + 30, at + 30 + nameLength).toString('utf8');
    const start = at + 30 + nameLength + extra;
    entries.push({
      name, bytes: archive.subarray(start, start + size), crc: archive.readUInt32LE(at + 14),
      time: archive.readUInt16LE(at + 10), date: archive.readUInt16LE(at + 12),
    });
    at = start + size;
  }
  return entries;
}

function crc32(bytes) {
  let c = ~0;
  for (const byte of bytes) {
    c ^= byte;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

test('files brought in are stored as they are and come out byte for byte, one or all as a ZIP', async () => {
  // Titles and paragraphs, no name lines: the files leave under their own names.
  const shiftJis = Buffer.from([0x82, 0xa0, 0x0d, 0x0a, 0x0d, 0x0a, 0x8a, 0xbf, 0x81, 0x42, 0x0d, 0x0a, 0x1a]);
  const utf8 = Buffer.from('あ\n漢字。\n', 'utf8');
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.upload('#import-picker', [
      { name: 'SAKU.TXT', bytes: shiftJis },
      { name: 'memo.txt', bytes: utf8 },
    ]);
    await page.waitFor(() => document.getElementById('notice').textContent.includes('memo.txt'));
    assert.deepEqual(await storedNames(page), ['SAKU.TXT', 'memo.txt']);
    assert.deepEqual(await readStoredFile(page, 'SAKU.TXT'), shiftJis);
    assert.equal(sjis(await readStoredFile(page, 'memo.txt')), 'あ\r\n漢字。\r\n');

    await page.click('#export-open');
    const one = await page.download(() => page.click('#export-list button', 'SAKU.TXT'));
    assert.deepEqual(one, { name: 'SAKU.TXT', bytes: shiftJis });
    const all = await page.download(() => page.click('#export-all'));
    assert.equal(all.name, 'dondon-a.zip');
    const entries = zipEntries(all.bytes);
    assert.deepEqual(entries.map((entry) => entry.name), ['SAKU.TXT', 'memo.txt']);
    assert.deepEqual(entries[0].bytes, shiftJis);
    assert.deepEqual(entries[1].bytes, await readStoredFile(page, 'memo.txt'));
    for (const entry of entries) assert.equal(entry.crc, crc32(entry.bytes), entry.name);
  } finally {
    await context.close();
  }
});

test('a file that cannot be a composition is refused with a line, and nothing stored changes', async () => {
  const stored = Buffer.from([0x82, 0xa0, 0x0d, 0x0a]);
  const cases = [
    { name: 'EMPTY.TXT', bytes: Buffer.alloc(0), says: 'なにも かいてありません' },
    { name: 'FACE.TXT', bytes: Buffer.from('あ😀\n', 'utf8'), says: 'つかえない もじが あります: 😀' },
    { name: 'PHOTO.TXT', bytes: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 0, 0, 0x0d]), says: 'よめません' },
    { name: 'photo.png', bytes: stored, says: '.TXT' },
    { name: 'SAKU.TXT', bytes: Buffer.from('ちがう\n', 'utf8'), says: 'おなじ なまえ' },
  ];
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.upload('#import-picker', [{ name: 'SAKU.TXT', bytes: stored }]);
    await page.waitFor(() => document.getElementById('notice').textContent.includes('いれました'));
    for (const { name, bytes, says } of cases) {
      await page.upload('#import-picker', [{ name, bytes }]);
      await page.waitFor((n) => document.getElementById('notice').textContent.includes(n), name);
      const notice = await page.text('#notice');
      assert.ok(notice.includes(says), `${name}: ${notice}`);
    }
    assert.deepEqual(await storedNames(page), ['SAKU.TXT']);
    assert.deepEqual(await readStoredFile(page, 'SAKU.TXT'), stored);
  } finally {
    await context.close();
  }
});

test('text typed and never saved comes back as a recovery file when the tab was closed', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.commitText('2');
    await page.commitText('きょうは はれ');
    await page.press('Enter');
    await page.commitText('あしたも');
    await page.evaluate(() => window.dondonPage.whenIdle());
    await page.close();
    const again = await openSite(context, site.server.url);
    assert.deepEqual(await storedNames(again), ['RECOV001.TXT']);
    assert.match(await again.text('#notice'), /a:\\RECOV001\.TXT に のこしました/);
    // The typed lines, then the editor's empty lines and the end byte as every composition file.
    const kept = await readStoredFile(again, 'RECOV001.TXT');
    assert.equal(kept.at(-1), 0x1a);
    assert.match(sjis(kept.subarray(0, -1)), /^きょうは はれ\r\nあしたも(\r\n)+$/);
    // Offered once: the next start finds nothing more to recover.
    await again.close();
    const third = await openSite(context, site.server.url);
    assert.deepEqual(await storedNames(third), ['RECOV001.TXT']);
    assert.doesNotMatch(await third.text('#notice'), /RECOV/);
  } finally {
    await context.close();
  }
});

test('without the browser\'s storage the page says so and still writes into a drive of its own', async () => {
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.prelude(() => Object.defineProperty(window, 'indexedDB', { value: undefined })));
    assert.match(await page.text('#notice'), /ファイルを のこせません/);
    const script = join(root, 'tests/scenarios/new-composition-saved-under-its-default-name/script.txt');
    await play(page, scriptTokens(readFileSync(script, 'utf8')), async () => {});
    assert.equal((await storedNames(page)).length, 1);
  } finally {
    await context.close();
  }
});

test('a save the full storage refuses is told, and the stored files stay as they were', async () => {
  const stored = Buffer.from('あいう\r\n', 'utf8');
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.upload('#import-picker', [{ name: 'SAKU.TXT', bytes: stored }]);
    await page.waitFor(() => document.getElementById('notice').textContent.includes('いれました'));
    const kept = await readStoredFile(page, 'SAKU.TXT');
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = () => {
        throw new DOMException('the storage is full', 'QuotaExceededError');
      };
    });
    const script = join(root, 'tests/scenarios/new-composition-saved-under-its-default-name/script.txt');
    await play(page, scriptTokens(readFileSync(script, 'utf8')), async () => {});
    assert.match(await page.text('#notice'), /いっぱい/);
    assert.deepEqual(await storedNames(page), ['SAKU.TXT']);
    if (process.env.DONDON_SHOTS) await page.screenshot(join(process.env.DONDON_SHOTS, 'storage-full.png'));
    await page.close();
    // The composition was not saved, so it is still open and comes back as a recovery file.
    const again = await openSite(context, site.server.url);
    assert.deepEqual(await storedNames(again), ['RECOV001.TXT', 'SAKU.TXT']);
    assert.deepEqual(await readStoredFile(again, 'SAKU.TXT'), kept);
  } finally {
    await context.close();
  }
});

test("a composition leaves named after its child and title, in the encoding the child chose, dated in the ZIP", async () => {
  const composition = Buffer.concat([
    Buffer.from([0x82, 0xa6, 0x82, 0xf1, 0x82, 0xbb, 0x82, 0xad, 0x0d, 0x0a]), // えんそく
    // 三年一組　あおき　はると
    Buffer.from([0x8e, 0x4f, 0x94, 0x4e, 0x88, 0xea, 0x91, 0x67, 0x81, 0x40, 0x82, 0xa0, 0x82, 0xa8, 0x82, 0xab,
      0x81, 0x40, 0x82, 0xcd, 0x82, 0xe9, 0x82, 0xc6, 0x0d, 0x0a]),
    Buffer.from([0x81, 0x40, 0x8e, 0x52, 0x82, 0xd6, 0x81, 0x42, 0x0d, 0x0a, 0x1a]), // 　山へ。
  ]);
  const text = 'えんそく\r\n三年一組　あおき　はると\r\n　山へ。\r\n';
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await putFiles(page, [{ name: 'ENSOKU.TXT', bytes: composition }, { name: 'MEMO.TXT', bytes: Buffer.from([0x82, 0xa0, 0x0d, 0x0a, 0x1a]) }]);
    const modified = await page.evaluate(() => {
      FS.utime('/drives/A/ENSOKU.TXT', new Date(2026, 4, 10, 9, 12, 30).getTime(), new Date(2026, 4, 10, 9, 12, 30).getTime());
      return FS.stat('/drives/A/ENSOKU.TXT').mtime.getTime();
    });
    await page.click('#export-open');
    const sjisFile = await page.download(() => page.click('#export-list button', 'ENSOKU.TXT'));
    assert.deepEqual(sjisFile, { name: 'あおき はると - えんそく.txt', bytes: composition });

    // In UTF-8, as every file of the ZIP of all (one name downloaded twice would be renamed by
    // the browser).
    await page.click('#export-encoding input[value="1"]');
    const all = await page.download(() => page.click('#export-all'));
    const entries = zipEntries(all.bytes);
    assert.deepEqual(entries.map((entry) => entry.name), ['あおき はると - えんそく.txt', 'MEMO.TXT']);
    assert.deepEqual(entries[0].bytes, Buffer.from(text, 'utf8'));
    // The entry's DOS date and time, 2026-05-10 09:12:30, as the drive keeps the file's date.
    const date = new Date(modified);
    assert.deepEqual([entries[0].date, entries[0].time], [
      ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
      (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
    ]);
    assert.equal(entries[0].date, (46 << 9) | (5 << 5) | 10);

    // The choice is kept for the next time.
    await page.click('#export-close');
    await page.reload();
    await waitIdle(page);
    await page.click('#export-open');
    assert.equal(await page.evaluate(() => document.querySelector('#export-encoding input[value="1"]').checked), true);
  } finally {
    await context.close();
  }
});

test('storage the browser takes away while the page runs is told as that, not as a full disk', async () => {
  const context = await site.browser.newContext();
  // The browser closes a storage it clears under the page: the connections are kept to be closed.
  const watched = site.server.prelude(() => {
    window.openedStorage = [];
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
      const request = open.apply(this, args);
      request.addEventListener('success', () => window.openedStorage.push(request.result));
      return request;
    };
  });
  try {
    const page = await openSite(context, watched);
    await page.evaluate(() => window.openedStorage.forEach((storage) => storage.close()));
    const script = join(root, 'tests/scenarios/new-composition-saved-under-its-default-name/script.txt');
    await play(page, scriptTokens(readFileSync(script, 'utf8')), async () => {});
    const notice = await page.text('#notice');
    assert.match(notice, /ブラウザに けされました/);
    assert.doesNotMatch(notice, /いっぱい/);
  } finally {
    await context.close();
  }
});

// Names given as another system or a hostile page may give them, dropped on the page.
test('a name the drive would hide or cannot hold is refused with a line, and nothing is stored', async () => {
  const cases = [
    { name: '.hidden.txt', says: 'かくれて' },
    { name: '..\\..\\win.txt', says: '「\\」' },
    { name: 'C:\\Windows\\x.txt', says: '「\\」' },
    { name: 'a/b.txt', says: 'いれられません' },
    { name: 'why?.txt', says: 'きごう' },
  ];
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.evaluate(() => {
      window.failures = [];
      window.addEventListener('error', (event) => window.failures.push(event.message));
      window.addEventListener('unhandledrejection', (event) => window.failures.push(String(event.reason)));
    });
    for (const { name, says } of cases) {
      await page.evaluate(() => { document.getElementById('notice').textContent = ''; });
      await page.evaluate((fileName) => {
        const dropped = new DataTransfer();
        dropped.items.add(new File(['あいう\n'], fileName, { type: 'text/plain' }));
        document.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
      }, name);
      await page.waitFor(() => document.getElementById('notice').textContent !== '');
      const notice = await page.text('#notice');
      assert.ok(notice.includes(says) && notice.includes('いれられません'), `${name}: ${notice}`);
    }
    assert.deepEqual(await page.evaluate(() => FS.readdir('/drives/A')).then((names) => names.filter((n) => n !== '.' && n !== '..')), []);
    assert.deepEqual(await page.evaluate(() => window.failures), []);
  } finally {
    await context.close();
  }
});
