// The page around the program: the canvas, the keys, the input method's field, the touch bar,
// drive A:'s persistent storage, files in and out, printing, the bell and the kept composition.
// Linked into dondon-web.js ahead of the program (--pre-js), in a scope of its own; the program
// reaches it through Module.page (see dondon_library.js).
(() => {
'use strict';

const kWidth = 640;
const kHeight = 400;
const kColumns = 80;
const kRows = 20;
const kDriveA = '/drives/A';
const kKeptComposition = 'dondon.composition';
const kLastSaved = 'dondon.last-saved';
// Where the function-key strip lies on the screen, and the width of one of its ten boxes.
const kStrip = { x: 2, y: 358, height: 22, step: 64, box: 49 };

const $ = (id) => document.getElementById(id);

function say(line) {
  $('notice').textContent = line;
}

// ---- Drive A: in the browser's persistent storage ----

const drives = {
  mounted: false,
  persistent: false,
  chain: Promise.resolve(),

  // Before the program starts: /drives/A filled from IndexedDB. Without IndexedDB (or when the
  // browser denies it) the drive lives in memory, and the page says so.
  mount() {
    FS.mkdir('/drives');
    FS.mkdir(kDriveA);
    this.mounted = true;
    if (typeof indexedDB === 'undefined' || indexedDB === null) {
      say('このブラウザには ファイルを のこせません。かいた さくぶんは「とりだす」で デバイスに ほぞんしてください。');
      return;
    }
    FS.mount(IDBFS, {}, kDriveA);
    addRunDependency('drives');
    let done = false;
    const finish = (error) => {
      if (done) return;
      done = true;
      this.persistent = !error;
      if (error) {
        say('ファイルを しまう ばしょが つかえません。かいた さくぶんは「とりだす」で デバイスに ほぞんしてください。');
      }
      removeRunDependency('drives');
    };
    // A storage that never answers (some private windows) must not hold the page.
    setTimeout(() => finish(new Error('no answer')), 3000);
    FS.syncfs(true, finish);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  },

  // Copies the drive into IndexedDB; `done(failed)` once it is there. One copy at a time. When
  // the storage refuses, the drive is read back from it, so that it shows only what is kept.
  sync(done) {
    if (!this.persistent) {
      done(false);
      return;
    }
    this.chain = this.chain.then(
      () =>
        new Promise((resolve) => {
          FS.syncfs(false, (error) => {
            const finish = () => {
              done(!!error);
              resolve();
            };
            if (!error) {
              finish();
              return;
            }
            say(storageRefusal(error));
            FS.syncfs(true, finish);
          });
        }),
    );
  },

  // Every file of the drive, with its path under the drive (host names, UTF-8).
  files(folder = kDriveA, prefix = '') {
    const found = [];
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const mode = FS.stat(path).mode;
      if (FS.isDir(mode)) found.push(...this.files(path, prefix + name + '/'));
      else if (FS.isFile(mode)) found.push({ name: prefix + name, path });
    }
    return found.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  },

  // The files a child sees: not the hidden ones the writing leaves for a moment.
  shown() {
    return this.files().filter((file) => !file.name.split('/').pop().startsWith('.'));
  },
};

// Why the storage refused a copy, as the child is told it: full, or taken away by the browser
// (its site data cleared, or given up under pressure): the storage's connection is closed then.
function storageRefusal(error) {
  const name = error && error.name;
  if (name === 'QuotaExceededError') return 'ファイルを しまう ばしょが いっぱいです。';
  if (name === 'InvalidStateError' || name === 'NotFoundError') {
    return 'ファイルを しまう ばしょが ブラウザに けされました。さくぶんは「とりだす」で デバイスに ほぞんしてください。';
  }
  return 'ファイルを しまえませんでした。さくぶんは「とりだす」で デバイスに ほぞんしてください。';
}

// ---- Input: keys, the input method and the touch bar, queued for the program ----

const input = {
  queue: [],
  waking: null, // resumes the program waiting in dondon_wait_for_input
  timer: 0,
  idle: false,
  idleWaiters: [],
  composing: false,
  composition: '', // the input method's text while it composes
  droppedComposition: false, // the page committed it already: the browser's end is not taken
  keyAt: null, // when the key not yet drawn was pressed
  latencies: [],

  // `at`: when the key was pressed (the event's time), for the time to its frame.
  push(kind, text, shift = false, control = false, at = performance.now()) {
    if (kind !== 2 && this.keyAt === null) this.keyAt = at;
    this.queue.push({ kind, text, shift, control });
    this.wake();
  },
  ended: false, // the program has ended: the key that starts it again takes the line away
  take() {
    const taken = this.queue.shift() || null;
    if (taken !== null && taken.kind !== 2 && this.ended) {
      this.ended = false;
      say('');
    }
    return taken;
  },
  wake() {
    if (this.waking === null) return;
    const waking = this.waking;
    this.waking = null;
    this.idle = false;
    clearTimeout(this.timer);
    waking();
  },
  wait(milliseconds, wakeUp) {
    if (this.queue.length > 0) {
      wakeUp();
      return;
    }
    this.keyAt = null;
    this.waking = wakeUp;
    this.timer = setTimeout(() => this.wake(), milliseconds);
    this.idle = true;
    for (const resolve of this.idleWaiters.splice(0)) resolve();
  },
  // Resolves when the program has read everything queued and waits for the next input.
  whenIdle() {
    if (this.idle && this.queue.length === 0) return Promise.resolve();
    return new Promise((resolve) => this.idleWaiters.push(resolve));
  },
};

// The keys the browser keeps for itself unless stopped; the program's own keys besides.
const kProgramKeys = new Set([
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Insert', 'Delete',
  'Home', 'Backspace', 'Tab', 'Enter', 'Escape',
  'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10',
]);

function onKeyDown(event) {
  // While the input method composes, its keys belong to it.
  if (event.isComposing || event.keyCode === 229 || input.composing) return;
  const letter = event.key.length === 1 && /[a-z]/i.test(event.key);
  if ((event.ctrlKey && letter) || kProgramKeys.has(event.key)) {
    event.preventDefault();
    setKeyboardInUse(true);
    input.push(0, event.key, event.shiftKey, event.ctrlKey, event.timeStamp);
  }
}

// Two hidden fields take the typing: the text field, where the input method works, wherever the
// program reads text; the keys field, a password field (browsers keep the input method off in
// one), wherever it reads keys, so that a digit or "y" means that key.
const fields = { text: null, keys: null, active: null };

function setUpInputFields() {
  fields.text = $('ime');
  fields.keys = $('keys-field');
  fields.active = fields.text;
  for (const field of [fields.text, fields.keys]) {
    field.addEventListener('keydown', onKeyDown);
    field.addEventListener('compositionstart', () => {
      input.composing = true;
      input.droppedComposition = false;
    });
    field.addEventListener('compositionupdate', (event) => {
      if (input.droppedComposition) return;
      input.composition = event.data;
      input.push(2, event.data);
    });
    field.addEventListener('compositionend', (event) => {
      field.value = '';
      if (input.droppedComposition) return;
      input.composing = false;
      input.composition = '';
      input.push(2, '');
      if (event.data) input.push(1, event.data, false, false, event.timeStamp);
    });
    field.addEventListener('input', (event) => {
      if (event.isComposing || input.composing) return;
      if (input.droppedComposition && /Composition/.test(event.inputType || '')) {
        // What the ended conversion left in the field was committed already.
        field.value = '';
        return;
      }
      input.droppedComposition = false;
      const text = field.value;
      field.value = '';
      if (text) input.push(1, text, false, false, event.timeStamp);
    });
    // The field keeps the focus, so that keys and the input method always reach the program.
    field.addEventListener('blur', () => setTimeout(() => keepFocus(), 0));
  }
  // Keys pressed elsewhere on the page go to the program too, but not a dialog's own.
  document.addEventListener('keydown', (event) => {
    const inField = event.target === fields.text || event.target === fields.keys;
    if (!inField && !document.querySelector('dialog[open]')) onKeyDown(event);
  });
  keepFocus();
}

function keepFocus() {
  if (document.activeElement !== fields.active && !document.querySelector('dialog[open]')) {
    fields.active.focus({ preventScroll: true });
  }
}

// The active field sits at the cell where typed text would appear, so that the input method's
// candidate window opens beside it.
let inputCell = { row: 1, column: 1 };
function placeInputField(row = inputCell.row, column = inputCell.column) {
  inputCell = { row, column };
  const field = fields.active;
  const canvas = $('screen');
  const scale = canvas.getBoundingClientRect().width / kWidth;
  field.style.left = canvas.offsetLeft + ((column - 1) * kWidth * scale) / kColumns + 'px';
  field.style.top = canvas.offsetTop + ((row - 1) * kHeight * scale) / kRows + 'px';
  field.style.height = (kHeight * scale) / kRows + 'px';
}

// What the program reads next: text (1) or keys (0), and the cell of its first character.
function expectInput(text, row, column) {
  fields.active = text ? fields.text : fields.keys;
  placeInputField(row, column);
  keepFocus();
}

// A tap or click on the screen's function-key strip, or a key of the bar: the key, with Shift
// when the bar's Shift is down (it stays down for one function key).
const touchKeys = {
  shift: false,

  press(key, shift = false, control = false) {
    const functionKey = /^F\d+$/.test(key);
    if (functionKey && this.shift) {
      shift = true;
      this.setShift(false);
    }
    // A word being converted is committed first, as a key pressed after the conversion would
    // find it: the key then acts on the text with the word in it.
    if (input.composing) commitComposition();
    input.push(0, key, shift, control);
  },

  setShift(down) {
    this.shift = down;
    $('shift').setAttribute('aria-pressed', down ? 'true' : 'false');
  },
};

// Ends the input method's conversion with its text committed, as the page has it from the last
// composition update; the field is emptied so that the input method starts again from nothing.
function commitComposition() {
  const field = fields.active;
  const text = input.composition;
  input.composing = false;
  input.composition = '';
  input.push(2, '');
  if (text) input.push(1, text);
  field.value = '';
  // Leaving the field ends the conversion in the browser too; its late compositionend is not
  // taken a second time.
  input.droppedComposition = true;
  field.blur();
  fields.active.focus({ preventScroll: true });
}

function setUpTouch() {
  const canvas = $('screen');
  canvas.addEventListener('pointerdown', (event) => {
    const box = canvas.getBoundingClientRect();
    const x = ((event.clientX - box.left) * kWidth) / box.width;
    const y = ((event.clientY - box.top) * kHeight) / box.height;
    // The strip's boxes take the screen's bottom edge below them too: a bigger target.
    const inStrip = y >= kStrip.y && x >= kStrip.x;
    const key = Math.floor((x - kStrip.x) / kStrip.step);
    if (inStrip && key < 10 && (x - kStrip.x) % kStrip.step < kStrip.box) {
      event.preventDefault();
      touchKeys.press('F' + (key + 1));
    }
    // Anywhere else the field takes the focus, which brings up a tablet's on-screen keyboard.
    fields.active.focus({ preventScroll: true });
  });
  for (const button of document.querySelectorAll('#bar button[data-key]')) {
    // pointerdown, not click: the field keeps the focus and the key comes at once.
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      touchKeys.press(button.dataset.key, button.dataset.shift === '1', button.dataset.control === '1');
    });
  }
  $('shift').addEventListener('pointerdown', (event) => {
    event.preventDefault();
    touchKeys.setShift(!touchKeys.shift);
  });
  // The on-screen keys give way to the picture while a keyboard is used, and come back at a
  // finger's or a pen's touch.
  document.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'mouse') setKeyboardInUse(false);
  }, true);
}

function setKeyboardInUse(inUse) {
  if (document.body.classList.contains('keyboard') === inUse) return;
  document.body.classList.toggle('keyboard', inUse);
  layOut();
}

// ---- The screen ----

// The program's 640x400 frame is kept in a canvas of its own, and shown on the page's canvas as
// large as the stage allows, counted in device pixels. Where that factor is whole each frame
// pixel is a square of device pixels. Where it is not, the frame is first enlarged square for
// square by the largest whole factor below it and then brought to the final size smoothly, so
// that only the edges between pixels are blended, over a device pixel or two: every pixel comes
// out the same size and strokes stay sharp. The setting kWholeScale keeps whole factors.
const kWholeScale = 'dondon.whole-scale';

function keepsWholeScale() {
  try {
    return localStorage.getItem(kWholeScale) === '1';
  } catch (error) {
    return false;
  }
}

// Where the picture goes on a stage of `width` x `height` device pixels, as the window program
// fits its screen: its place and size in device pixels, the whole factor of the enlarging step,
// and `exact` when the two are the same.
function fittedPlace(width, height, wholeOnly) {
  const answer = _dondon_fit_screen(width, height, wholeOnly ? 1 : 0);
  const [x, y, shownWidth, shownHeight] = HEAP32.slice(answer >> 2, (answer >> 2) + 4);
  _free(answer);
  const whole = Math.max(1, Math.floor(Math.min(shownWidth / kWidth, shownHeight / kHeight)));
  return { x, y, width: shownWidth, height: shownHeight, whole, exact: shownWidth === kWidth * whole && shownHeight === kHeight * whole };
}

const canvasView = {
  frame: null, // the program's frame, 640x400
  frameContext: null,
  enlarged: null, // the frame enlarged by the whole factor, when a smooth step follows
  changed: null, // the part of the frame changed since it was last scaled
  size: null,

  context(canvas) {
    return canvas.getContext('2d', { alpha: false });
  },

  // `rgba` is a view of the program's own frame buffer, its `rect` drawn without a copy.
  present(rgba, rect, last) {
    if (this.frame === null) {
      this.frame = document.createElement('canvas');
      this.frame.width = kWidth;
      this.frame.height = kHeight;
      // Kept in memory, not in the graphics card: the program's pixels are copied in at every
      // change, and read from there.
      this.frameContext = this.frame.getContext('2d', { alpha: false, willReadFrequently: true });
    }
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    const frame = new ImageData(pixels, kWidth, kHeight);
    this.frameContext.putImageData(frame, 0, 0, rect.x, rect.y, rect.width, rect.height);
    // The frame's rectangles are scaled together once its last one is in.
    const changed = this.changed;
    this.changed = changed === null ? { x: rect.x, y: rect.y, width: rect.width, height: rect.height } : {
      x: Math.min(changed.x, rect.x),
      y: Math.min(changed.y, rect.y),
      width: Math.max(changed.x + changed.width, rect.x + rect.width) - Math.min(changed.x, rect.x),
      height: Math.max(changed.y + changed.height, rect.y + rect.height) - Math.min(changed.y, rect.y),
    };
    if (!last) return;
    this.draw(this.changed);
    this.changed = null;
    if (input.keyAt !== null) {
      input.latencies.push(performance.now() - input.keyAt);
      input.keyAt = null;
    }
    if (page.firstFrameAt === null) page.firstFrameAt = performance.now();
  },

  // Puts the frame's rectangle on the page's canvas at its shown size.
  draw(rect) {
    if (this.frame === null || this.size === null) return;
    const shown = this.context($('screen'));
    const { whole, exact } = this.size;
    if (exact) {
      shown.imageSmoothingEnabled = false;
      shown.drawImage(this.frame, rect.x, rect.y, rect.width, rect.height,
        rect.x * whole, rect.y * whole, rect.width * whole, rect.height * whole);
      return;
    }
    // Below twice the size there is nothing to enlarge: the frame is smoothed as it is.
    const source = whole === 1 ? this.frame : this.enlarged;
    if (whole > 1) {
      const enlarged = this.context(this.enlarged);
      enlarged.imageSmoothingEnabled = false;
      enlarged.drawImage(this.frame, rect.x, rect.y, rect.width, rect.height,
        rect.x * whole, rect.y * whole, rect.width * whole, rect.height * whole);
    }
    // The whole enlarged picture drawn under a clip of the changed device pixels (a pixel's
    // blend reaches its neighbours), so that a part comes out as the whole would.
    const scaleX = this.size.width / kWidth;
    const scaleY = this.size.height / kHeight;
    const left = Math.max(0, Math.floor((rect.x - 1) * scaleX));
    const top = Math.max(0, Math.floor((rect.y - 1) * scaleY));
    const right = Math.min(this.size.width, Math.ceil((rect.x + rect.width + 1) * scaleX));
    const bottom = Math.min(this.size.height, Math.ceil((rect.y + rect.height + 1) * scaleY));
    shown.save();
    shown.beginPath();
    shown.rect(left, top, right - left, bottom - top);
    shown.clip();
    shown.imageSmoothingEnabled = true;
    shown.imageSmoothingQuality = 'low'; // bilinear
    shown.drawImage(source, 0, 0, this.size.width, this.size.height);
    shown.restore();
  },

  drawAll() {
    this.draw({ x: 0, y: 0, width: kWidth, height: kHeight });
  },

  // The largest size that fits the stage, the canvas placed on whole device pixels in its
  // middle; below 640x400 the picture shrinks. Once the program is there to fit it.
  fit() {
    if (!page.running) return;
    const canvas = $('screen');
    const stage = $('stage').getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const size = fittedPlace(Math.floor(stage.width * ratio), Math.floor(stage.height * ratio), keepsWholeScale());
    if (this.size === null || size.width !== this.size.width || size.height !== this.size.height || size.whole !== this.size.whole) {
      this.size = size;
      canvas.width = size.width;
      canvas.height = size.height;
      if (size.exact || size.whole === 1) {
        this.enlarged = null;
      } else {
        this.enlarged = this.enlarged || document.createElement('canvas');
        this.enlarged.width = kWidth * size.whole;
        this.enlarged.height = kHeight * size.whole;
      }
      this.drawAll();
    }
    canvas.style.width = size.width / ratio + 'px';
    canvas.style.height = size.height / ratio + 'px';
    canvas.style.left = size.x / ratio + 'px';
    canvas.style.top = size.y / ratio + 'px';
  },
};

// The page's box is the visual viewport (what an on-screen keyboard or a pinch leaves to be
// seen), the stage what the bar leaves of it. The bar's function keys show where the screen's
// strip comes out smaller than a finger.
const kFingerSize = 44;

function layOut() {
  const body = document.body;
  const viewport = window.visualViewport;
  if (viewport) {
    body.style.left = viewport.offsetLeft + 'px';
    body.style.top = viewport.offsetTop + 'px';
    body.style.width = viewport.width + 'px';
    body.style.height = viewport.height + 'px';
  } else {
    body.style.height = window.innerHeight + 'px';
  }
  canvasView.fit();
  const scale = $('screen').getBoundingClientRect().width / kWidth;
  const small = Math.min(kStrip.box, kHeight - kStrip.y) * scale < kFingerSize;
  if (small !== body.classList.contains('small-strip')) {
    // The row takes height from the stage or gives it back: the fit is made again.
    body.classList.toggle('small-strip', small);
    canvasView.fit();
  }
  placeInputField();
}

// ---- The bell ----

let audio = null;
function ringBell() {
  try {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = 2000;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.08);
  } catch (error) {
    // No sound on this device: the bell stays silent.
  }
}

// ---- Printing ----

// Sheets in the print area, one per printed page, then the browser's print dialog once they are
// ready to be drawn.
function printSheets(sheets) {
  $('print-area').replaceChildren(...sheets);
  const ready = sheets.map((sheet) => (sheet.decode ? sheet.decode().catch(() => {}) : null));
  // After the program's answer, so that it goes on while the dialog is open.
  Promise.all(ready).then(() => setTimeout(() => window.print(), 0));
}

// A print job's text: lines as the stream has them, a new sheet at each form feed.
function print(text) {
  const pages = text.split('\f');
  pages.pop();
  printSheets(pages.map((lines) => {
    const sheet = document.createElement('pre');
    sheet.className = 'sheet';
    sheet.textContent = lines;
    return sheet;
  }));
}

// The composition last saved on manuscript paper, a sheet to a landscape page. The sheets are
// images, which keep the SVG's own styles under the page's policy (that refuses inline styles).
const kSvgData = 'data:image/svg+xml;charset=utf-8,';

function printManuscript() {
  const answer = _dondon_manuscript_sheets();
  const documents = UTF8ToString(answer).split('\f');
  _free(answer);
  documents.pop();
  if (documents.length === 0) {
    say('まだ さくぶんが きろくされて いません。さくぶんを きろくしてから「げんこうようしで いんさつ」を おしてください。');
    return;
  }
  printSheets(documents.map((svg, index) => {
    const sheet = document.createElement('img');
    sheet.className = 'sheet manuscript';
    sheet.alt = `げんこうようし ${index + 1}まいめ`;
    sheet.src = kSvgData + encodeURIComponent(svg);
    return sheet;
  }));
}

// ---- The composition kept while it is open ----

function bytesToString(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  }
  return text;
}

const keeper = {
  keep(bytes) {
    try {
      if (bytes === null) localStorage.removeItem(kKeptComposition);
      else localStorage.setItem(kKeptComposition, bytesToString(bytes));
    } catch (error) {
      say('いまの さくぶんを のこす ばしょが いっぱいです。ときどき きろくしてください。');
    }
  },
  kept() {
    let text = null;
    try {
      text = localStorage.getItem(kKeptComposition);
    } catch (error) {
      return null;
    }
    if (text === null) return null;
    return Uint8Array.from(text, (c) => c.charCodeAt(0));
  },
};

// ---- Files in and out ----

const kTextName = /\.txt$/i;

function importFiles(files) {
  if (!drives.mounted) return Promise.resolve();
  let chain = Promise.resolve();
  for (const file of files) chain = chain.then(() => importFile(file));
  return chain.then(() => keepFocus());
}

// Why drive A: cannot hold a file of this name (the program's rules of names), or ''.
function importNameRefusal(name) {
  const size = lengthBytesUTF8(name) + 1;
  const text = _malloc(size);
  stringToUTF8(name, text, size);
  const answer = _dondon_import_name_refusal(text);
  _free(text);
  const refusal = UTF8ToString(answer);
  _free(answer);
  return refusal;
}

async function importFile(file) {
  if (!kTextName.test(file.name)) {
    say(`「${file.name}」は さくぶんの ファイル(.TXT)では ありません。`);
    return;
  }
  const refusal = importNameRefusal(file.name);
  if (refusal) {
    say(`「${file.name}」: ${refusal} なまえを かえてから いれてください。`);
    return;
  }
  const path = kDriveA + '/' + file.name;
  if (FS.analyzePath(path).exists) {
    say(`「${file.name}」と おなじ なまえの ファイルが もう あります。なまえを かえてから いれてください。`);
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const buffer = _malloc(bytes.length || 1);
  HEAPU8.set(bytes, buffer);
  const answer = _dondon_import(buffer, bytes.length);
  _free(buffer);
  const taken = HEAPU8[answer] === 84; // 'T'
  const length = HEAPU32[(answer + 4) >> 2];
  const body = HEAPU8.slice(answer + 8, answer + 8 + length);
  _free(answer);
  if (!taken) {
    say(`「${file.name}」: ` + new TextDecoder().decode(body));
    return;
  }
  const temporary = kDriveA + '/.import.tmp';
  try {
    FS.writeFile(temporary, body);
    FS.rename(temporary, path);
  } catch (error) {
    say(`「${file.name}」を A: に いれられませんでした。`);
    return;
  }
  if (await new Promise((resolve) => drives.sync(resolve))) return;
  say(`「${file.name}」を A: に いれました。`);
}

function download(name, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// A ZIP archive of stored files: the bytes go in as they are, without compression, which for a
// folder of short compositions needs only the headers and a CRC written here, and keeps the
// site free of a library fetched or bundled at build time.
function zipOf(files) {
  const table = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc32 = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = table[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const parts = [];
  const directory = [];
  let offset = 0;
  const header = (size) => {
    const bytes = new Uint8Array(size);
    return { bytes, view: new DataView(bytes.buffer) };
  };
  for (const file of files) {
    const name = new TextEncoder().encode(file.name);
    const crc = crc32(file.bytes);
    const local = header(30 + name.length);
    local.view.setUint32(0, 0x04034b50, true);
    local.view.setUint16(4, 20, true);
    local.view.setUint16(6, 0x0800, true); // names in UTF-8
    local.view.setUint32(14, crc, true);
    local.view.setUint32(18, file.bytes.length, true);
    local.view.setUint32(22, file.bytes.length, true);
    local.view.setUint16(26, name.length, true);
    local.bytes.set(name, 30);
    const central = header(46 + name.length);
    central.view.setUint32(0, 0x02014b50, true);
    central.view.setUint16(4, 20, true);
    central.view.setUint16(6, 20, true);
    central.view.setUint16(8, 0x0800, true);
    central.view.setUint32(16, crc, true);
    central.view.setUint32(20, file.bytes.length, true);
    central.view.setUint32(24, file.bytes.length, true);
    central.view.setUint16(28, name.length, true);
    central.view.setUint32(42, offset, true);
    central.bytes.set(name, 46);
    parts.push(local.bytes, file.bytes);
    directory.push(central.bytes);
    offset += local.bytes.length + file.bytes.length;
  }
  const size = directory.reduce((sum, entry) => sum + entry.length, 0);
  const end = header(22);
  end.view.setUint32(0, 0x06054b50, true);
  end.view.setUint16(8, files.length, true);
  end.view.setUint16(10, files.length, true);
  end.view.setUint32(12, size, true);
  end.view.setUint32(16, offset, true);
  return new Blob([...parts, ...directory, end.bytes]);
}

function showExport() {
  if (!drives.mounted) return;
  const list = $('export-list');
  list.replaceChildren();
  const files = drives.shown();
  if (files.length === 0) {
    const item = document.createElement('li');
    item.textContent = 'A: には まだ ファイルが ありません。';
    list.append(item);
  }
  for (const file of files) {
    const button = document.createElement('button');
    button.textContent = file.name;
    button.addEventListener('click', () => download(file.name.split('/').pop(), FS.readFile(file.path)));
    const item = document.createElement('li');
    item.append(button);
    list.append(item);
  }
  $('export-all').disabled = files.length === 0;
  $('export').showModal();
}

function setUpFiles() {
  const picker = $('import-picker');
  $('import').addEventListener('click', () => picker.click());
  picker.addEventListener('change', () => {
    importFiles([...picker.files]);
    picker.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    importFiles([...event.dataTransfer.files]);
  });
  $('export-open').addEventListener('click', showExport);
  $('export-all').addEventListener('click', () => {
    const files = drives.shown();
    download('dondon-a.zip', zipOf(files.map((file) => ({ name: file.name, bytes: FS.readFile(file.path) }))));
  });
  $('export-close').addEventListener('click', () => $('export').close());
  $('export').addEventListener('close', keepFocus);
  $('manuscript').addEventListener('click', () => {
    if (drives.mounted && typeof _dondon_manuscript_sheets === 'function') printManuscript();
    keepFocus();
  });
  $('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
    keepFocus();
  });
}

// ---- The page ----

let lastSavedHere = null;

const page = {
  firstFrameAt: null,
  running: false, // the program is loaded: it fits the picture
  present: (rgba, rect, last) => canvasView.present(rgba, rect, last),
  takeInput: () => input.take(),
  waitForInput: (milliseconds, wakeUp) => input.wait(milliseconds, wakeUp),
  syncDrives: (done) => drives.sync(done),
  ringBell,
  print,
  keepComposition: (bytes) => keeper.keep(bytes),
  keptComposition: () => keeper.kept(),
  noteSaved(name) {
    try {
      localStorage.setItem(kLastSaved, name);
    } catch (error) {
      // Without the page's storage the button prints what was saved since the page opened.
      lastSavedHere = name;
    }
  },
  lastSaved() {
    try {
      return localStorage.getItem(kLastSaved) ?? lastSavedHere;
    } catch (error) {
      return lastSavedHere;
    }
  },
  // The text a closed tab left, kept at this start in a recovery file: its name, Shift-JIS.
  keptIn(name) {
    const shown = new TextDecoder('shift_jis').decode(name);
    say(`まえに かいていた さくぶんを ${shown} に のこしました。はじめの がめんの 1 で ひらけます。`);
  },
  programEnded(failed) {
    say(failed ? 'とまりました。キーを おすと はじめから です。' : 'おわりました。キーを おすと はじめから です。');
    input.ended = true;
  },
  expectInput,
  // For the page's own checks: the program idle, the keys' times to their frames, the frame
  // as the program drew it (640x400), and the whole frame scaled to the page's canvas again.
  whenIdle: () => input.whenIdle(),
  latencies: () => input.latencies.slice(),
  frame: () => canvasView.frame,
  redraw: () => canvasView.drawAll(),
  files: () => drives.files(),
};

// Once the program is loaded the page needs no server: from then on its policy refuses every
// request it could make (policies given later only ever add restrictions).
function refuseRequests() {
  const policy = document.createElement('meta');
  policy.httpEquiv = 'Content-Security-Policy';
  policy.content = "connect-src 'none'";
  document.head.append(policy);
}

// One tab at a time runs the program: each tab holds its own copy of drive A:, and a second one
// storing its copy would take away the files the first one saved meanwhile.
function startInOneTabOnly() {
  if (!navigator.locks) {
    drives.mount();
    return;
  }
  addRunDependency('one-tab');
  const start = () => {
    drives.mount();
    removeRunDependency('one-tab');
    return new Promise(() => {}); // held as long as the tab is open
  };
  navigator.locks.request('dondon-drive-a', { ifAvailable: true }, (lock) => {
    if (lock !== null) return start();
    say('DonDon Jr. は ほかの タブで ひらいています。そちらを とじると、ここで はじまります。');
    navigator.locks.request('dondon-drive-a', () => {
      say('');
      return start();
    });
    return undefined;
  });
}

Module.page = page;
Module.preRun = [startInOneTabOnly];
Module.onRuntimeInitialized = () => {
  refuseRequests();
  page.running = true;
  layOut();
};
// A browser that refuses to run the program (too old for the page's policy) says so.
Module.onAbort = () => say('このブラウザでは DonDon Jr. が うごきません。あたらしい ブラウザで ひらいてください。');
window.dondonPage = page;

window.addEventListener('DOMContentLoaded', () => {
  setUpInputFields();
  setUpTouch();
  setUpFiles();
  layOut();
  window.addEventListener('resize', layOut);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', layOut);
    window.visualViewport.addEventListener('scroll', layOut);
  }
  window.addEventListener('focus', keepFocus);
  // Text being written is kept anyway; the question only saves a child a recovery file.
  window.addEventListener('beforeunload', (event) => {
    if (keeper.kept() !== null) event.preventDefault();
  });
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }
});
})();
