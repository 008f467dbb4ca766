// What the page's tests share: the built site served from a local port, a browser of the
// engine DONDON_BROWSER names (chromium, the default, firefox or webkit), the replay scripts
// played into the page, and the canvas read back.
//
// A test is written once against the page of browsers/page.mjs, which each engine implements
// (browsers/chromium.mjs, firefox.mjs, webkit.mjs):
//   context = await site.browser.newContext()   its own storage; context.close() at the end;
//     { touch: true } where a page is tapped, { pixelRatio: 1.5 } for CSS pixels of 1.5 dots
//   page = await openSite(context, url)         the site drawn and idle (or context.newPage())
//   page.evaluate(fn, arg)  page.waitFor(fn, arg)  page.text(selector)  page.box(selector)
//   page.press('Shift+F6')  page.commitText('あ')  page.compose('うん')
//   page.click(selector, text?)  page.clickAt(x, y)  page.tapAt(x, y)  page.setViewport(w, h)
//   page.screenshot(file)  canvasPixels(page)  page.upload(selector, [{ name, bytes }])
//   page.download(() => page.click(...)) -> { name, bytes }  page.pdf(file)
//   page.goto(url)  page.reload()  page.close()  context.requestLog() -> URLs from now on
// The site's server logs what it serves (site.server.requests), goes offline on request
// (site.server.offline = true) or leaves requests unanswered (site.server.stalled = true), and
// serves the site with a script run before the page's own
// (site.server.prelude(fn) gives its address). lacks(feature) says why the engine's driver
// cannot do a thing (compose, print, pageSize, requests, touch, pixelRatio), and a case that
// needs it is skipped there with that reason: test(name, { skip: lacks('print') }, ...).
// zipFolder(folder, zip) makes a class's ZIP as another program would.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { PNG } from 'pngjs';

export const root = new URL('../..', import.meta.url).pathname;
export const site = process.env.DONDON_SITE || join(root, 'build-web/site');
export const replay = process.env.DONDON_REPLAY || join(root, 'build/dondon-replay');
export const engine = process.env.DONDON_BROWSER || 'chromium';
const kEngines = ['chromium', 'firefox', 'webkit'];
if (!kEngines.includes(engine)) throw new Error(`DONDON_BROWSER is one of ${kEngines.join(', ')}, not ${engine}`);
const browsers = await import(`./browsers/${engine}.mjs`);

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// A static file server for the site, as `python3 -m http.server` would serve it. Under
// /prelude-N/ the same site is served with the Nth prelude's script first in its page, as an
// engine's "script before the page" would run it: WebKitWebDriver has no such command.
export async function serveSite() {
  const preludes = [];
  const parked = []; // the connections of requests left unanswered
  let stalled = false;
  const served = {
    requests: [],
    offline: false,
    // Answering again, the requests left unanswered are dropped: a browser holds only a few
    // connections to one server, and those would hold its next requests.
    get stalled() {
      return stalled;
    },
    set stalled(value) {
      stalled = value;
      if (!value) parked.splice(0).forEach((socket) => socket.destroy());
    },
    url: null,
    prelude(fn) {
      preludes.push(`(${fn})();\n`);
      return `${served.url}prelude-${preludes.length}/`;
    },
    close: () => {
      parked.forEach((socket) => socket.destroy());
      server.close();
    },
  };
  const server = createServer((request, response) => {
    served.requests.push(request.url);
    // A network that does not answer, or one that takes the request and never answers.
    if (served.offline) {
      request.socket.destroy();
      return;
    }
    if (served.stalled) {
      parked.push(request.socket);
      return;
    }
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const prelude = /^\/prelude-(\d+)\//.exec(path);
    if (prelude) path = path.slice(prelude[0].length - 1);
    if (prelude && path === '/prelude.js') {
      response.writeHead(200, { 'Content-Type': kTypes['.js'] }).end(preludes[prelude[1] - 1]);
      return;
    }
    let file = join(site, path);
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    if (!file.startsWith(site) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' });
    if (prelude && extname(file) === '.html') {
      response.end(readFileSync(file, 'utf8').replace('<head>', '<head>\n<script src="prelude.js"></script>'));
      return;
    }
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  served.url = `http://127.0.0.1:${server.address().port}/`;
  return served;
}

export const launch = () => browsers.launch();

// The site served and a browser launched before a file's tests, both ended after them.
export function siteAndBrowser() {
  const held = {};
  before(async () => {
    held.server = await serveSite();
    held.browser = await launch();
  });
  after(async () => {
    await held.browser?.close();
    held.server?.close();
  });
  return held;
}

// Why the engine under test cannot do `feature`, for a case's skip; false where it can. Known
// before the browser starts, as node:test needs it when the case is declared.
export function lacks(feature) {
  return browsers.lacks[feature] ?? false;
}

// A page of the site that has drawn its first frame and waits for a key.
export async function openSite(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await waitIdle(page);
  return page;
}

export async function waitIdle(page) {
  await page.waitFor(() => window.dondonPage && window.dondonPage.firstFrameAt !== null);
  await page.evaluate(() => window.dondonPage.whenIdle());
}

// The replay script's tokens: {text}, {key} (Playwright's name), {snap}; bursts are not played.
export function scriptTokens(text) {
  const names = {
    Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', RollUp: 'PageDown',
    RollDown: 'PageUp', Ins: 'Insert', Del: 'Delete', Home: 'Home', BS: 'Backspace', Tab: 'Tab',
    Enter: 'Enter', Esc: 'Escape',
  };
  const tokens = [];
  const pattern = /#[^\n]*|"((?:[^"\\]|\\.)*)"|<([^>]+)>|(\S)/g;
  for (const [, quoted, named, other] of text.matchAll(pattern)) {
    if (quoted !== undefined) tokens.push({ text: quoted.replace(/\\(.)/g, '$1') });
    else if (named !== undefined && named.startsWith('snap:')) tokens.push({ snap: named.slice(5) });
    else if (named !== undefined) {
      const control = /^C-([A-Z])$/.exec(named);
      const shift = /^S-(F\d+)$/.exec(named);
      tokens.push({ key: control ? `Control+${control[1].toLowerCase()}` : shift ? `Shift+${shift[1]}` : names[named] || named });
    } else if (other !== undefined && other !== '#') {
      throw new Error(`a token the page cannot play: ${other}`);
    }
  }
  return tokens;
}

// Plays the tokens; at each snapshot, `atSnap(name)` runs with the program idle.
export async function play(page, tokens, atSnap) {
  for (const token of tokens) {
    if (token.text !== undefined) await page.commitText(token.text);
    else if (token.key !== undefined) await page.press(token.key);
    else {
      await page.evaluate(() => window.dondonPage.whenIdle());
      await atSnap(token.snap);
    }
  }
  await page.evaluate(() => window.dondonPage.whenIdle());
}

// The frame as the program drew it, 640x400, whatever size the page shows it at.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const canvas = window.dondonPage.frame();
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 8192) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 8192));
    return btoa(text);
  });
  return Buffer.from(data, 'base64');
}

// RGBA bytes of a replay snapshot's PNG.
export function pngPixels(file) {
  return PNG.sync.read(readFileSync(file)).data;
}

// How many pixels differ, 0 when the two frames are the same.
export function differingPixels(a, b) {
  if (a.length !== b.length) return Math.max(a.length, b.length) / 4;
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] || a[i + 3] !== b[i + 3]) count++;
  }
  return count;
}

// Runs dondon-replay on a script, with drive A: a copy of `driveA` when given; the directory of
// its snapshots, the directory drive A: was and the one its printer's jobs went to.
export function runReplay(scriptFile, driveA) {
  const work = mkdtempSync(join(tmpdir(), 'dondon-web-'));
  const drive = join(work, 'drive-a');
  execFileSync('mkdir', ['-p', drive]);
  if (driveA) execFileSync('cp', ['-a', `${driveA}/.`, drive]);
  const out = join(work, 'out');
  const printer = join(work, 'printer');
  execFileSync('mkdir', ['-p', printer]);
  execFileSync(replay, ['--drive', `A=${drive}`, '--out', out, '--printer', printer, scriptFile]);
  return { out, drive, printer };
}

// Puts files into the page's drive A: and its persistent storage, as a test's fixture.
export async function putFiles(page, files) {
  await page.evaluate(async (entries) => {
    for (const { name, base64 } of entries) {
      FS.writeFile('/drives/A/' + name, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
    }
    await new Promise((resolve) => FS.syncfs(false, resolve));
  }, files.map(({ name, bytes }) => ({ name, base64: Buffer.from(bytes).toString('base64') })));
}

export async function readStoredFile(page, name) {
  const base64 = await page.evaluate((path) => {
    if (!FS.analyzePath(path).exists) return null;
    const bytes = FS.readFile(path);
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  }, '/drives/A/' + name);
  return base64 === null ? null : Buffer.from(base64, 'base64');
}

// Blinking text may be in its hidden phase when the canvas is read; the replay's picture shows
// it visible, so a frame is read again a little later before it counts as different.
export async function framesDiffer(page, expected) {
  let differing = 0;
  for (let attempt = 0; attempt < 8; attempt++) {
    differing = differingPixels(await canvasPixels(page), expected);
    if (differing === 0) return 0;
    await new Promise((resolve) => setTimeout(resolve, 120));
  }
  return differing;
}

// A replay script played another way in the page (`playInPage`) must end on the same picture.
// `options` are the page's context's (touch, ratio).
export async function playedAsReplay(held, script, playInPage, options = {}) {
  const file = join(mkdtempSync(join(tmpdir(), 'dondon-script-')), 'script.txt');
  writeFileSync(file, script);
  const { out } = runReplay(file, null);
  const context = await held.browser.newContext(options);
  try {
    const page = await openSite(context, held.server.url);
    await playInPage(page);
    await page.evaluate(() => window.dondonPage.whenIdle());
    const differing = await framesDiffer(page, pngPixels(join(out, 'final.png')));
    assert.equal(differing, 0, `${differing} pixels differ`);
  } finally {
    await context.close();
  }
}

// A ZIP of `folder` made by another program (Python's zipfile, deflated, names in UTF-8, the
// files' dates kept), its entries under `prefix`.
export function zipFolder(folder, zip, prefix = '') {
  execFileSync('python3', ['-c', `
import os, sys, zipfile
folder, zip_path, prefix = sys.argv[1:4]
with zipfile.ZipFile(zip_path, 'w', zipfile.ZIP_DEFLATED) as archive:
    for base, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            path = os.path.join(base, name)
            archive.write(path, prefix + os.path.relpath(path, folder))
`, folder, zip, prefix]);
}
