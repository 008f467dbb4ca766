// The teacher's page: a class's compositions brought in as a ZIP or a folder, the class report
// made in the page equal to dondon-report's on the same files, downloaded as one ZIP, the
// manuscript sheets printed in one job, hostile ZIPs refused, and no request leaving the page.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import {
  copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, test } from 'node:test';
import { lacks, root, siteAndBrowser, zipFolder } from './support.mjs';

const site = siteAndBrowser();
const report = process.env.DONDON_REPORT || join(root, 'build/dondon-report');

// The fixture class of the report's own tests, one more child who wrote a file of the same name
// as another's, with the dates (local time) its compositions are ordered by.
const kClass = [
  ['hanako/1-ensoku.txt', 'tests/report/class/hanako/1-ensoku.txt', '2026-05-10T09:12:30'],
  ['hanako/2-undoukai.txt', 'tests/report/class/hanako/2-undoukai.txt', '2026-10-05T15:40:00'],
  ['taro/natsuyasumi.txt', 'tests/report/class/taro/natsuyasumi.txt', '2026-08-30T08:00:00'],
  ['taro/1-ensoku.txt', 'tests/genko/fixtures/ensoku.txt', '2026-05-11T10:00:00'],
  ['jiro.txt', 'tests/report/class/jiro.txt', '2026-08-30T08:00:00'],
  ['empty.txt', 'tests/report/class/empty.txt', '2026-08-30T08:00:00'],
  ['picture.png', 'tests/report/class/picture.png', '2026-08-30T08:00:00'],
];

// A flat folder as a platform hands one over: every child's file in one place, two of the same
// title.
const kFlat = [
  ['あおき はると - えんそく.txt', 'tests/report/class/hanako/1-ensoku.txt', '2026-05-10T09:12:30'],
  ['いとう さくら - えんそく.txt', 'tests/genko/fixtures/ensoku.txt', '2026-05-12T11:00:00'],
  ['うえだ ゆい - なつやすみ.txt', 'tests/report/class/taro/natsuyasumi.txt', '2026-08-30T08:00:00'],
];

const scratches = [];
const work = () => {
  scratches.push(mkdtempSync(join(tmpdir(), 'dondon-teacher-')));
  return scratches.at(-1);
};
after(() => {
  for (const folder of scratches) rmSync(folder, { recursive: true, force: true });
});

// The files laid out under `folder`, dated.
function layOut(folder, files) {
  for (const [name, source, date] of files) {
    const path = join(folder, name);
    mkdirSync(join(path, '..'), { recursive: true });
    copyFileSync(join(root, source), path);
    utimesSync(path, new Date(date), new Date(date));
  }
}

// Name and bytes of every entry, read by Python's zipfile.
function unzip(zip) {
  const listing = execFileSync('python3', ['-c', `
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    print(json.dumps({i.filename: [base64.b64encode(archive.read(i)).decode(), i.date_time] for i in archive.infolist()}))
`, zip]);
  return Object.entries(JSON.parse(listing)).map(([name, [base64, date]]) => ({ name, bytes: Buffer.from(base64, 'base64'), date }));
}

// dondon-report's files for `inputs` given from `folder`, made on `madeDate` (YYYY-MM-DD).
function nativeReport(folder, inputs, options, madeDate) {
  const made = Math.floor(new Date(`${madeDate}T12:00:00`).getTime() / 1000);
  execFileSync(report, ['--out', 'native-report', ...options, ...inputs], {
    cwd: folder, env: { ...process.env, SOURCE_DATE_EPOCH: String(made) },
  });
  const out = join(folder, 'native-report');
  return new Map(readdirSync(out).map((name) => [name, readFileSync(join(out, name))]));
}

async function openTeacherPage(context) {
  const page = await context.newPage();
  await page.goto(site.server.url + 'sensei.html');
  await page.waitFor(() => window.teacherPage && window.teacherPage.ready);
  return page;
}

// A fresh teacher's page in a context of its own for `use(page, context)`.
async function onTeacherPage(use) {
  const context = await site.browser.newContext();
  try {
    return await use(await openTeacherPage(context), context);
  } finally {
    await context.close();
  }
}

// The fixture class as 3-1.zip, one folder per child, in a scratch folder of its own.
function classZip() {
  const scratch = work();
  layOut(join(scratch, 'zipped'), kClass);
  zipFolder(join(scratch, 'zipped'), join(scratch, '3-1.zip'));
  return { scratch, zip: join(scratch, '3-1.zip') };
}

const choose = (page, selector, value) => page.evaluate(([s, v]) => {
  document.querySelector(s).value = v;
}, [selector, value]);

// A ZIP given through the page's ZIP picker; resolves when the report is made (or found none).
async function bringZip(page, zip, grade = '') {
  await choose(page, '#grade', grade);
  const runs = await page.evaluate(() => window.teacherPage.state.runs);
  await page.upload('#zip-picker', [{ name: basename(zip), bytes: readFileSync(zip) }]);
  await page.waitFor((before) => window.teacherPage.state.runs > before, runs);
}

// The files under `folder` handed to the page as a picked folder hands them over: each with its
// path from the folder's own name and its date.
async function bringFolder(page, folder, grade = '') {
  await choose(page, '#grade', grade);
  const files = [];
  const walk = (at, path) => {
    for (const name of readdirSync(at).sort()) {
      const full = join(at, name);
      if (statSync(full).isDirectory()) walk(full, `${path}/${name}`);
      else files.push({ path: `${path}/${name}`, base64: readFileSync(full).toString('base64'), modified: statSync(full).mtimeMs });
    }
  };
  walk(folder, basename(folder));
  await page.evaluate((items) => window.teacherPage.bring(items.map(({ path, base64, modified }) => ({
    path,
    file: new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], path.split('/').pop(), { lastModified: modified }),
  }))), files);
}

async function downloadedReport(page, folder) {
  const { bytes } = await page.download(() => page.click('#download'));
  const zip = join(folder, 'downloaded.zip');
  writeFileSync(zip, bytes);
  return unzip(zip);
}

const madeDate = async (page) => page.evaluate(() => {
  const index = new TextDecoder().decode(window.teacherPage.state.files.get('index.html'));
  return /(\d{4}-\d{2}-\d{2}) 作成/.exec(index)[1];
});

// What the frame shows: the texts of the cells of a column of the class table.
const column = (page, n) => page.evaluate((k) => [...document.getElementById('report').contentDocument
  .querySelectorAll(`table.sortable tbody tr td:nth-child(${k})`)].map((cell) => cell.textContent), n);

// A click on the first element of the frame's page matching `selector` whose text is `text`.
const clickInFrame = (page, selector, text) => page.evaluate(([s, t]) => {
  const found = [...document.getElementById('report').contentDocument.querySelectorAll(s)]
    .find((element) => t === undefined || element.textContent === t);
  found.click();
}, [selector, text]);

const shown = (page, name) => page.waitFor((n) => window.teacherPage.state.shown === n, name);

const cases = [
  { name: 'a ZIP of one folder per child', files: kClass, zip: '3-1.zip', prefix: '', inputs: ['3-1.zip'] },
  { name: 'a ZIP whose folders per child lie in one folder', files: kClass, zip: 'submissions.zip', prefix: '3-1/', inputs: ['submissions.zip'] },
  { name: 'a flat folder of files', files: kFlat, folder: 'flat', inputs: ['flat'] },
];

for (const { name, files, zip, prefix, folder, inputs } of cases) {
  test(`${name}: the page's report is dondon-report's, byte for byte`, async () => {
    const scratch = work();
    await onTeacherPage(async (page) => {
      if (zip) {
        layOut(join(scratch, 'zipped'), files);
        // The native program is given the same ZIP.
        zipFolder(join(scratch, 'zipped'), join(scratch, zip), prefix);
        await bringZip(page, join(scratch, zip), '3');
      } else {
        layOut(join(scratch, folder), files);
        await bringFolder(page, join(scratch, folder), '3');
      }
      const native = nativeReport(scratch, inputs, ['--grade', '3'], await madeDate(page));
      const downloaded = await downloadedReport(page, scratch);
      assert.deepEqual(downloaded.map((entry) => entry.name).sort(), [...native.keys()].map((n) => 'report/' + n).sort());
      for (const entry of downloaded) {
        assert.ok(entry.bytes.equals(native.get(entry.name.slice('report/'.length))), `${entry.name} differs from dondon-report's`);
      }
      // The class table is shown, a row for each composition.
      const compositions = JSON.parse(native.get('report.json')).compositions;
      assert.equal((await column(page, 1)).length, compositions.length);
    });
  });
}

test('the class table sorts, its compositions open, and the page says how it ordered them', async () => {
  const { zip } = classZip();
  await onTeacherPage(async (page) => {
    await bringZip(page, zip);
    assert.match(await page.text('#notice'), /作文 5編.*サブフォルダ.*ZIPに記録された日付の順/);
    // hanako's two compositions by their dates, then taro's, whose 1-ensoku.txt stays his own.
    assert.deepEqual(await column(page, 1), ['hanako', 'hanako', 'jiro', 'taro', 'taro']);
    assert.deepEqual(await column(page, 2), ['1-ensoku.txt', '2-undoukai.txt', 'jiro.txt', '1-ensoku.txt', 'natsuyasumi.txt']);
    // The report's own script runs under the page's policy: 名前 clicked sorts by it, twice reversed.
    await clickInFrame(page, 'table.sortable th', '名前');
    await clickInFrame(page, 'table.sortable th', '名前');
    assert.deepEqual(await column(page, 1), ['taro', 'taro', 'jiro', 'hanako', 'hanako']);
    await clickInFrame(page, 'table.sortable a', 'natsuyasumi.txt');
    await shown(page, 'composition-005.html');
    assert.match(await page.evaluate(() => document.getElementById('report').contentDocument.querySelector('h1').textContent), /taro/);
    await clickInFrame(page, 'a', '← クラスの一覧へ');
    await shown(page, 'index.html');
  });
});

test('a ZIP dropped on the page is read as a picked one', async () => {
  const { zip } = classZip();
  await onTeacherPage(async (page) => {
    await page.evaluate((base64) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], '3-1.zip'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, readFileSync(zip).toString('base64'));
    await page.waitFor(() => window.teacherPage.state.runs > 0);
    assert.deepEqual(await column(page, 1), ['hanako', 'hanako', 'jiro', 'taro', 'taro']);
  });
});

test('the manuscript sheets print in one job, as many as the report draws', async () => {
  const scratch = work();
  layOut(join(scratch, '3-1'), kClass);
  await onTeacherPage(async (page) => {
    await page.evaluate(() => {
      window.printJobs = 0;
      window.print = () => window.printJobs++;
    });
    await bringFolder(page, join(scratch, '3-1'));
    // dondon-report --genko draws each composition's sheets on its page.
    const native = nativeReport(scratch, ['3-1'], ['--genko'], await madeDate(page));
    const sheetsOf = (page) => (native.get(page).toString().match(/<div class="sheet">/g) || []).length;
    const compositions = JSON.parse(native.get('report.json')).compositions;
    const total = compositions.reduce((sum, c) => sum + sheetsOf(c.page), 0);
    assert.ok(total >= compositions.length, 'every composition has a sheet');
    for (const [paper, size, jobs] of [['0', 'a4', 1], ['1', 'b4', 2]]) {
      await choose(page, '#paper', paper);
      await page.click('#print-class');
      await page.waitFor((n) => window.printJobs === n, jobs);
      assert.equal(await page.evaluate((s) => document.querySelectorAll(`#print-area img.sheet.${s}`).length, size), total);
    }
    await clickInFrame(page, 'table.sortable a', '2-undoukai.txt');
    await shown(page, 'composition-002.html');
    await page.click('#print-one');
    await page.waitFor(() => window.printJobs === 3);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#print-area img.sheet').length), sheetsOf('composition-002.html'));
    // The same class from its ZIP: the sheets come from the entries inside it.
    await bringZip(page, classZip().zip);
    await page.click('#print-class');
    await page.waitFor(() => window.printJobs === 4);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#print-area img.sheet').length), total);
  });
});

test('hostile ZIPs: names leading outside are refused by name, a bomb is not inflated', async () => {
  const scratch = work();
  const hostile = join(scratch, 'hostile.zip');
  const bomb = join(scratch, 'bomb.zip');
  execFileSync('python3', ['-c', `
import sys, zipfile
hostile, bomb, composition = sys.argv[1:4]
with zipfile.ZipFile(hostile, 'w', zipfile.ZIP_DEFLATED) as archive:
    text = open(composition, 'rb').read()
    for name in ['hanako/ensoku.txt', '../evil.txt', '/etc/evil.txt', 'C:/evil.txt', 'taro/../../evil.txt']:
        archive.writestr(name, text)
with zipfile.ZipFile(bomb, 'w', zipfile.ZIP_DEFLATED) as archive:
    archive.writestr('hanako/ensoku.txt', b' ' * (64 << 20))
`, hostile, bomb, join(root, 'tests/report/class/hanako/1-ensoku.txt')]);
  // What the report lists as not read, by its path inside the ZIP.
  const unread = (page, zip) => page.evaluate((prefix) => JSON.parse(new TextDecoder()
    .decode(window.teacherPage.state.files.get('report.json'))).unreadable
    .map(({ path, reason }) => [path.slice(prefix.length), reason]), zip + '/');
  await onTeacherPage(async (page) => {
    await bringZip(page, hostile);
    const refused = await unread(page, 'hostile.zip');
    assert.deepEqual(refused.map(([path]) => path), ['../evil.txt', '/etc/evil.txt', 'C:/evil.txt', 'taro/../../evil.txt']);
    assert.match(refused[0][1], /ZIPの外をさす名前/);
    assert.match(refused[2][1], /ドライブ名があります/);
    assert.deepEqual(await page.evaluate(() => window.teacherPage.state.compositions.map((c) => c.path)),
      ['hostile.zip/hanako/ensoku.txt']);
    // Nothing was written where the names led.
    assert.deepEqual(await page.evaluate(() => ['/evil.txt', '/etc/evil.txt', '/class/evil.txt', '/C:']
      .filter((path) => FS.analyzePath(path).exists)), []);

    // Refused before the browser is asked to inflate it.
    await bringZip(page, bomb);
    const bombed = await unread(page, 'bomb.zip');
    assert.deepEqual(bombed.map(([path]) => path), ['hanako/ensoku.txt']);
    assert.match(bombed[0][1], /圧縮の比率が高すぎます.*ZIP爆弾/);
    assert.equal(await page.evaluate(() => window.teacherPage.state.compositions.length), 0);
  });
});

test('a deflated entry that does not inflate is not read, with the reason dondon-report gives', async () => {
  const scratch = work();
  const zip = join(scratch, 'broken.zip');
  execFileSync('python3', ['-c', `
import sys, zipfile
zip_path, composition = sys.argv[1:3]
text = open(composition, 'rb').read()
with zipfile.ZipFile(zip_path, 'w', zipfile.ZIP_DEFLATED) as archive:
    archive.writestr('hanako/ensoku.txt', text)
    archive.writestr('taro/ensoku.txt', text)
with zipfile.ZipFile(zip_path) as archive:
    info = archive.getinfo('taro/ensoku.txt')
data = bytearray(open(zip_path, 'rb').read())
start = info.header_offset + 30 + len(info.filename.encode()) + len(info.extra)
data[start] = 0xFF  # a block of the reserved type: no inflate reads it
open(zip_path, 'wb').write(data)
`, zip, join(root, 'tests/report/class/hanako/1-ensoku.txt')]);
  await onTeacherPage(async (page) => {
    await bringZip(page, zip);
    const made = await page.evaluate(() => JSON.parse(new TextDecoder().decode(window.teacherPage.state.files.get('report.json'))));
    const native = JSON.parse(nativeReport(scratch, ['broken.zip'], [], await madeDate(page)).get('report.json'));
    assert.deepEqual(made.compositions.map((c) => c.path), ['broken.zip/hanako/ensoku.txt']);
    assert.deepEqual(made.unreadable, native.unreadable);
    assert.deepEqual(made.unreadable.map((entry) => entry.path), ['broken.zip/taro/ensoku.txt']);
  });
});

test('after the page has loaded, nothing it does makes a request, and its policy refuses any', async (t) => {
  const { scratch, zip } = classZip();
  await onTeacherPage(async (page, context) => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const served = site.server.requests.length;
    const requests = context.requestLog();
    await page.evaluate(() => {
      window.print = () => {};
    });
    await bringZip(page, zip);
    await clickInFrame(page, 'table.sortable a', 'jiro.txt');
    await shown(page, 'composition-003.html');
    await page.click('#print-one');
    await downloadedReport(page, scratch);
    const refused = await page.evaluate(() => fetch('report.json').then(() => 'fetched', (error) => error.name));
    assert.equal(refused, 'TypeError');
    assert.deepEqual(site.server.requests.slice(served), []);
    // Nor one the browser answers itself, from its cache or its service worker.
    await t.test('none as the browser reports them', { skip: lacks('requests') }, () =>
      assert.deepEqual(requests.filter((url) => /^https?:/.test(url)), []));
  });
});

test("once the child's page has been loaded, its link opens the teacher's page without a network", async () => {
  const { zip } = classZip();
  const context = await site.browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(site.server.url);
    await page.waitFor(() => navigator.serviceWorker.controller !== null);
    assert.equal(await page.evaluate(() => document.getElementById('teacher-page').getAttribute('href')), 'sensei.html');
    site.server.offline = true;
    await page.goto(site.server.url + 'sensei.html');
    await page.waitFor(() => window.teacherPage && window.teacherPage.ready);
    await bringZip(page, zip);
    assert.equal(await page.evaluate(() => window.teacherPage.state.compositions.length), 5);
  } finally {
    site.server.offline = false;
    await context.close();
  }
});
