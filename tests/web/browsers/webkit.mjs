// WebKitGTK (Debian's MiniBrowser) through WebKitWebDriver, its W3C WebDriver server, under an
// Xvfb of its own. The tests need a dozen of WebDriver's commands, each a JSON request over
// HTTP, so they are sent with fetch: a client library would only wrap them, and bring its
// own driver downloads and dependencies besides.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { downloadInto, filesOnDisk } from './files.mjs';
import { BrowserPage, keyChord } from './page.mjs';

// WebDriver's codes for the keys that are not characters.
const kKeys = {
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C', PageUp: '\uE00E',
  PageDown: '\uE00F', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017',
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007',
  ...Object.fromEntries(Array.from({ length: 12 }, (_, i) => [`F${i + 1}`, String.fromCharCode(0xe031 + i)])),
};
const kElement = 'element-6066-11e4-a52e-4f735466cecf';

const keyCode = (name) => kKeys[name] ?? name;

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// An X server for the browser's windows, on a display it chooses itself, its screen larger
// than any page a test asks for.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
  return { display, stop: () => xvfb.kill() };
}

// One WebDriver session: one MiniBrowser of its own, whose windows are the pages.
class Session {
  // Without an id, the driver's own commands (a new session).
  constructor(base, id) {
    this.base = base;
    this.path = id ? `/session/${id}` : '';
    this.window = null;
  }

  async call(method, path, body) {
    const response = await fetch(this.base + this.path + path, {
      method,
      headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  // Commands go to the current window: a page's command switches to its own first.
  async use(handle) {
    if (this.window === handle) return;
    await this.call('POST', '/window', { handle });
    this.window = handle;
  }
}

class WebKitPage extends BrowserPage {
  constructor(session, handle, downloads) {
    super();
    this.session = session;
    this.handle = handle;
    this.downloads = downloads;
  }

  async #call(method, path, body) {
    await this.session.use(this.handle);
    return this.session.call(method, path, body);
  }

  async evaluate(fn, arg) {
    const script = `const done = arguments[arguments.length - 1];
      const arg = arguments.length > 1 ? arguments[0] : undefined;
      Promise.resolve().then(() => (${fn})(arg)).then(
        (value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;
    const answer = await this.#call('POST', '/execute/async', { script, args: arg === undefined ? [] : [arg] });
    if (answer.error !== undefined) throw new Error(answer.error);
    return answer.value;
  }

  async press(chord) {
    const { modifiers, key } = keyChord(chord);
    const codes = [...modifiers, key].map(keyCode);
    const actions = [
      ...codes.map((value) => ({ type: 'keyDown', value })),
      ...codes.reverse().map((value) => ({ type: 'keyUp', value })),
    ];
    await this.#call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  // A press and release at the point, by a mouse or a finger.
  async #pointAt(pointerType, x, y) {
    const actions = [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ];
    await this.#call('POST', '/actions', {
      actions: [{ type: 'pointer', id: pointerType, parameters: { pointerType }, actions }],
    });
  }

  clickAt(x, y) {
    return this.#pointAt('mouse', x, y);
  }

  tapAt(x, y) {
    return this.#pointAt('touch', x, y);
  }

  // The window is sized so that its page gets the size asked: the browser's own bar takes the
  // rest. The page hears of its new size a moment after the window has it.
  async setViewport(width, height) {
    const outer = await this.#call('GET', '/window/rect');
    const inner = await this.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    await this.#call('POST', '/window/rect', {
      width: width + outer.width - inner.width,
      height: height + outer.height - inner.height,
    });
    await this.waitFor(([w, h]) => innerWidth === w && innerHeight === h, [width, height], 5000);
  }

  async screenshot(path) {
    writeFileSync(path, Buffer.from(await this.#call('GET', '/screenshot'), 'base64'));
  }

  // WebDriver hands a file field its files by their paths, one a line.
  async upload(selector, files) {
    const element = await this.#call('POST', '/element', { using: 'css selector', value: selector });
    await this.#call('POST', `/element/${element[kElement]}/value`, { text: filesOnDisk(files).join('\n') });
  }

  download(trigger) {
    return downloadInto(this.downloads, trigger);
  }

  goto(url) {
    return this.#call('POST', '/url', { url });
  }

  reload() {
    return this.#call('POST', '/refresh', {});
  }

  // The session's first window stays open, so that closing a page never ends the session
  // (and with it the storage the next page of the context should find).
  async close() {
    await this.#call('DELETE', '/window');
    this.session.window = null;
    await this.session.use(this.session.first);
  }
}

// What the engine's driver cannot do, each with the reason a skipped case gives.
export const lacks = {
  compose: 'WebDriver drives no input method: no text is composed before it is committed',
  print: 'WebKitWebDriver has no print command, so nothing is printed to paper or PDF',
  requests: "WebKitWebDriver reports no network events: only the site's server sees the requests",
  touch: 'WebKitWebDriver presses a finger as a mouse: no touch events, a pointer of type mouse',
  pixelRatio: 'WebKitGTK on X scales by whole numbers only, set as the browser starts, not by its driver',
};

async function startSession(base, binary) {
  for (let tries = 0; ; tries++) {
    const ready = await fetch(`${base}/status`).then((r) => r.json()).then((r) => r.value.ready, () => false);
    if (ready) break;
    if (tries === 100) throw new Error('WebKitWebDriver did not start');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const started = await new Session(base, '').call('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary, args: ['--automation'] },
        // A page left with text not yet kept asks before it unloads; a reload goes on.
        unhandledPromptBehavior: 'accept',
      },
    },
  });
  const session = new Session(base, started.sessionId);
  session.first = await session.call('GET', '/window');
  session.window = session.first;
  return session;
}

export async function launch() {
  const xvfb = await startXvfb();
  // One home for the browser's caches; each context's downloads go to a folder of its own.
  const home = mkdtempSync(join(tmpdir(), 'dondon-webkit-'));
  const binary = process.env.DONDON_WEBKIT ||
    readdirSync('/usr/lib').map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`).find(existsSync);
  // Ended with the browser, also where a failed case left its context open.
  const drivers = new Set();
  return {
    async newContext({ pixelRatio = 1 } = {}) {
      if (pixelRatio !== 1) throw new Error(lacks.pixelRatio);
      const root = mkdtempSync(join(home, 'context-'));
      const downloads = join(root, 'downloads');
      mkdirSync(join(root, 'config'), { recursive: true });
      mkdirSync(downloads);
      writeFileSync(join(root, 'config/user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
      const port = await freePort();
      const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        stdio: 'ignore',
        env: { ...process.env, DISPLAY: xvfb.display, HOME: home, XDG_CONFIG_HOME: join(root, 'config') },
      });
      drivers.add(driver);
      const base = `http://127.0.0.1:${port}`;
      let session;
      try {
        session = await startSession(base, binary);
      } catch (error) {
        driver.kill();
        throw error;
      }
      return {
        async newPage() {
          const { handle } = await session.call('POST', '/window/new', { type: 'window' });
          const page = new WebKitPage(session, handle, downloads);
          await page.setViewport(1280, 720);
          return page;
        },
        requestLog: () => null,
        async close() {
          await session.call('DELETE', '').catch(() => {});
          driver.kill();
        },
      };
    },
    async close() {
      for (const driver of drivers) driver.kill();
      xvfb.stop();
      rmSync(home, { recursive: true, force: true, maxRetries: 3 });
    },
  };
}
