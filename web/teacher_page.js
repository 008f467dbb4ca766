// The teacher's page around dondon-report: the class's files brought in from a folder, a ZIP or
// single files, put into the program's file system as a folder would lie on a disk, the report's
// own main run over them, its pages shown, downloaded as a ZIP, and the compositions printed on
// manuscript paper. Linked into dondon-report-web.js ahead of the program (--pre-js), after
// zip_file.js.
(() => {
'use strict';

const kClass = '/class'; // the files brought in, each under the name the teacher gave it
const kReport = '/report'; // the report written by the program
const kLists = '/share/dondon/report';
const kReportPage = /^(index\.html|composition-\d+\.html)$/;
const kSvgData = 'data:image/svg+xml;charset=utf-8,';

const $ = (id) => document.getElementById(id);
const say = (line) => {
  $('notice').textContent = line;
};

const state = {
  arguments: [], // the folders and files given to the program, under kClass
  refused: [], // {name, reason}: what was not taken in
  files: new Map(), // the report's files by name
  compositions: [], // report.json's: {path, page, child}
  shown: null,
  printed: 0, // sheets of the last print job
  timing: null, // milliseconds from the files handed over to the class table shown
  runs: 0, // reports made or found impossible, for the page's own checks
  busy: false,
};

// ---- The program's file system ----

function removeTree(path) {
  if (!FS.analyzePath(path).exists) return;
  for (const name of FS.readdir(path)) {
    if (name === '.' || name === '..') continue;
    const inner = path + '/' + name;
    if (FS.isDir(FS.stat(inner).mode)) removeTree(inner);
    else FS.unlink(inner);
  }
  FS.rmdir(path);
}

function makeFolders(path) {
  let at = '';
  for (const part of path.split('/').slice(1, -1)) {
    at += '/' + part;
    if (!FS.analyzePath(at).exists) FS.mkdir(at);
  }
}

// `modified` in milliseconds; 0 where the file keeps no date, so that it sorts by its name.
function putFile(path, bytes, modified) {
  makeFolders(path);
  FS.writeFile(path, bytes);
  FS.utime(path, modified, modified);
}

// ---- Calls into the program ----

function withBytes(bytes, call) {
  const buffer = _malloc(bytes.length || 1);
  HEAPU8.set(bytes, buffer);
  try {
    return call(buffer, bytes.length);
  } finally {
    _free(buffer);
  }
}

function takeText(answer) {
  const text = UTF8ToString(answer);
  _free(answer);
  return text;
}

// ---- What the teacher brings: {path (folders joined by "/"), file} ----

function pickedFiles(list) {
  return [...list].map((file) => ({ path: file.webkitRelativePath || file.name, file }));
}

// A dropped file is taken as it is; a dropped folder is walked through the entries the browser
// hands over with it. Both are taken from the drop at once: its items are gone after the event.
async function droppedFiles(transfer) {
  const dropped = [...transfer.items].filter((item) => item.kind === 'file').map((item) => ({
    entry: item.webkitGetAsEntry ? item.webkitGetAsEntry() : null,
    file: item.getAsFile(),
  }));
  const found = [];
  const walk = async (entry, path) => {
    if (entry.isFile) {
      found.push({ path, file: await new Promise((resolve, reject) => entry.file(resolve, reject)) });
      return;
    }
    const reader = entry.createReader();
    for (;;) {
      const batch = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
      if (batch.length === 0) break;
      for (const inner of batch) await walk(inner, path + '/' + inner.name);
    }
  };
  for (const item of dropped) {
    if (item.entry && item.entry.isDirectory) await walk(item.entry, item.entry.name);
    else if (item.file) found.push({ path: item.file.name, file: item.file });
  }
  return found;
}

// ---- ZIP archives, read by the program, inflated by the browser ----

// The entry's bytes, or null where they inflate to another size than the archive says.
async function inflate(stored, size) {
  const stream = new Blob([stored]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  const reader = stream.getReader();
  const out = new Uint8Array(size);
  let filled = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (filled + value.length > size) {
      reader.cancel().catch(() => {});
      return null;
    }
    out.set(value, filled);
    filled += value.length;
  }
  return filled === size ? out : null;
}

// The program reads the ZIP itself, as dondon-report does, but cannot wait for the browser's
// decompression: the deflated entries it will read are inflated here first and handed in. One
// that does not inflate is left out, and the program says it is broken.
async function inflateForProgram(name, bytes) {
  const deflated = JSON.parse(takeText(withBytes(bytes, _dondon_zip_deflated)));
  if (deflated.length === 0) return;
  if (typeof DecompressionStream === 'undefined') {
    state.refused.push({ name, reason: 'このブラウザは圧縮された ZIP をひらけません。新しいブラウザでひらいてください' });
    return;
  }
  await Promise.all(deflated.map(async ({ offset, packed, size }) => {
    const stored = bytes.subarray(offset, offset + packed);
    const content = await inflate(stored, size).catch(() => null);
    if (content === null) return;
    withBytes(stored, (from, fromLength) => withBytes(content, (to, toLength) => {
      _dondon_hand_inflated(from, fromLength, to, toLength);
    }));
  }));
}

// The folders, ZIPs and files given to the program: the first folder or file of each path, as a
// folder dropped or picked is given.
function argumentsOf(files) {
  return [...new Set(files.map((file) => file.path.split('/')[0]))].sort();
}

async function bring(items) {
  if (state.busy || items.length === 0) return;
  state.busy = true;
  const started = performance.now();
  state.refused = [];
  say('読んでいます…');
  try {
    const files = [];
    _dondon_forget_inflated();
    for (const item of items) {
      const bytes = new Uint8Array(await item.file.arrayBuffer());
      if (/\.zip$/i.test(item.file.name)) await inflateForProgram(item.path, bytes);
      files.push({ path: item.path, bytes, modified: item.file.lastModified });
    }
    removeTree(kClass);
    FS.mkdir(kClass);
    for (const file of files) putFile(kClass + '/' + file.path, file.bytes, file.modified);
    state.arguments = argumentsOf(files);
    await runReport(started);
  } finally {
    state.busy = false;
  }
}

// ---- The report ----

function reportOptions() {
  const options = ['--kanji-table', $('kanji-table').value];
  if ($('grade').value) options.push('--grade', $('grade').value);
  return options;
}

const programLines = [];

async function runReport(started = performance.now()) {
  try {
    await makeReport(started);
  } finally {
    state.runs++;
  }
}

// No report to show: the page as it opened, with the line saying why.
function showNoReport(line) {
  say(line);
  $('report').hidden = true;
  $('actions').hidden = true;
  $('welcome').hidden = false;
}

async function makeReport(started) {
  showRefused();
  state.files = new Map();
  state.compositions = [];
  if (state.arguments.length === 0) {
    showNoReport('作文のファイルが見つかりませんでした。');
    return;
  }
  removeTree(kReport);
  FS.chdir(kClass);
  programLines.length = 0;
  callMain(['--out', kReport, ...reportOptions(), ...state.arguments]);
  FS.chdir('/');
  if (!FS.analyzePath(kReport + '/index.html').exists) {
    showNoReport('レポートを作れませんでした: ' + programLines.join(' '));
    return;
  }
  state.files = new Map(FS.readdir(kReport).filter((name) => !name.startsWith('.'))
    .map((name) => [name, FS.readFile(kReport + '/' + name)]));
  const made = JSON.parse(new TextDecoder().decode(state.files.get('report.json')));
  state.compositions = made.compositions;
  const order = takeText(withBytes(new TextEncoder().encode(made.progress_order + '\0'), _dondon_progress_order_name));
  await show('index.html');
  state.timing = performance.now() - started;
  say(`作文 ${state.compositions.length}編を読みました（${(state.timing / 1000).toFixed(2)}秒）。` +
    `子どもは、サブフォルダ（なければ作文の名前の行、それもなければファイルの名前）で分けています。ひとりの作文は、${order}に並べています。`);
  $('actions').hidden = false;
}

function showRefused() {
  $('refused').replaceChildren(...state.refused.map(({ name, reason }) => {
    const item = document.createElement('li');
    item.textContent = `読まなかったもの「${name}」: ${reason}`;
    return item;
  }));
}

// One of the report's pages in the frame; its links to the others are followed here, since a
// page written from memory has no address of its own for them to lead to.
function show(name) {
  const frame = $('report');
  frame.hidden = false;
  $('welcome').hidden = true;
  state.shown = name;
  $('print-one').disabled = name === 'index.html';
  return new Promise((resolve) => {
    frame.onload = () => {
      frame.contentDocument.addEventListener('click', (event) => {
        const link = event.target.closest && event.target.closest('a[href]');
        if (!link) return;
        const href = link.getAttribute('href');
        if (href.startsWith('#')) {
          event.preventDefault();
          const target = frame.contentDocument.getElementById(href.slice(1));
          if (target) target.scrollIntoView();
        } else if (kReportPage.test(href) && state.files.has(href)) {
          event.preventDefault();
          show(href);
        }
      });
      resolve();
    };
    frame.srcdoc = new TextDecoder().decode(state.files.get(name));
  });
}

function downloadReport() {
  const now = Date.now();
  const names = [...state.files.keys()].sort();
  const archive = zipFile.zipOf(names.map((name) => ({ name: 'report/' + name, bytes: state.files.get(name), modified: now })));
  const link = document.createElement('a');
  link.href = URL.createObjectURL(archive);
  link.download = `作文レポート-${new Date(now).toISOString().slice(0, 10)}.zip`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// ---- Manuscript paper ----

// Each composition's sheets, read by the program in one call.
function sheetsOf(compositions, paper) {
  FS.chdir(kClass);
  const paths = new TextEncoder().encode(compositions.map((composition) => composition.path + '\0').join(''));
  const answer = takeText(withBytes(paths, (buffer, length) => _dondon_report_sheets(buffer, length, paper)));
  FS.chdir('/');
  return answer.split('\v').slice(0, compositions.length).map((sheets) => sheets.split('\f').slice(0, -1));
}

// The compositions' sheets in one print job, a sheet to a landscape page.
function printManuscripts(compositions) {
  const paper = Number($('paper').value);
  const kind = paper === 1 ? 'b4' : 'a4';
  const sheets = [];
  const sheetsOfEach = sheetsOf(compositions, paper);
  compositions.forEach((composition, which) => {
    sheetsOfEach[which].forEach((svg, index) => {
      const sheet = document.createElement('img');
      sheet.className = `sheet ${kind}`;
      sheet.alt = `${composition.child} 原稿用紙 ${index + 1}まいめ`;
      sheet.src = kSvgData + encodeURIComponent(svg);
      sheets.push(sheet);
    });
  });
  state.printed = sheets.length;
  $('print-area').replaceChildren(...sheets);
  Promise.all(sheets.map((sheet) => sheet.decode().catch(() => {}))).then(() => window.print());
}

// ---- The page ----

function setUp() {
  const pickers = { 'pick-folder': 'folder-picker', 'pick-zip': 'zip-picker', 'pick-files': 'files-picker' };
  for (const button of Object.keys(pickers)) {
    const picker = pickers[button];
    $(button).addEventListener('click', () => $(picker).click());
    $(picker).addEventListener('change', () => {
      bring(pickedFiles($(picker).files));
      $(picker).value = '';
    });
  }
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dragging');
  });
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    bring(await droppedFiles(event.dataTransfer));
  });
  for (const choice of ['grade', 'kanji-table']) {
    $(choice).addEventListener('change', () => {
      if (state.arguments.length) runReport();
    });
  }
  $('show-index').addEventListener('click', () => show('index.html'));
  $('download').addEventListener('click', downloadReport);
  $('print-one').addEventListener('click', () => {
    printManuscripts(state.compositions.filter((composition) => composition.page === state.shown));
  });
  $('print-class').addEventListener('click', () => printManuscripts(state.compositions));
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
}

Module.print = (line) => programLines.push(line);
Module.printErr = (line) => programLines.push(line);
// Beside the word lists' own loading, which is set up ahead of this.
Module.preRun = (Module.preRun || []).concat(() => {
  ENV.DONDON_REPORT_LISTS = kLists;
});
// Once the program is loaded the page needs no server: from then on its policy refuses every
// request it could make.
Module.onRuntimeInitialized = () => {
  const policy = document.createElement('meta');
  policy.httpEquiv = 'Content-Security-Policy';
  policy.content = "connect-src 'none'";
  document.head.append(policy);
  $('notice').textContent = '';
  window.teacherPage.ready = true;
};
Module.onAbort = () => say('このブラウザではレポートを作れません。新しいブラウザでひらいてください。');
window.teacherPage = {
  ready: false,
  bring,
  state,
};
window.addEventListener('DOMContentLoaded', setUp);
})();
