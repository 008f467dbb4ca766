// Chromium (Debian's) driven by Playwright over the DevTools protocol: the one engine whose
// driver commits and composes text as an input method does.
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { LibraryPage } from './page.mjs';

class ChromiumPage extends LibraryPage {
  press(chord) {
    return this.page.keyboard.press(chord);
  }

  async #devTools(method, params) {
    const session = await this.page.context().newCDPSession(this.page);
    await session.send(method, params);
    await session.detach();
  }

  commitText(text) {
    return this.#devTools('Input.insertText', { text });
  }

  // The input method composing `text`, its caret at the end, nothing committed yet.
  compose(text) {
    return this.#devTools('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }

  setViewport(width, height) {
    return this.page.setViewportSize({ width, height });
  }

  upload(selector, files) {
    return this.page.setInputFiles(selector, files.map(({ name, bytes }) => ({ name, mimeType: 'text/plain', buffer: bytes })));
  }

  async download(trigger) {
    const [download] = await Promise.all([this.page.waitForEvent('download'), trigger()]);
    return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
  }

  pdf(path) {
    return this.page.pdf({ path, preferCSSPageSize: true });
  }
}

// Every case runs in Chromium.
export const lacks = {};

export async function launch() {
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  const browser = await chromium.launch({ executablePath: process.env.DONDON_CHROMIUM || '/usr/bin/chromium', args });
  return {
    async newContext({ touch = false, pixelRatio = 1 } = {}) {
      const context = await browser.newContext({ acceptDownloads: true, hasTouch: touch, deviceScaleFactor: pixelRatio });
      return {
        newPage: async () => new ChromiumPage(await context.newPage()),
        // Every request the context's pages and service workers make from now on.
        requestLog() {
          const urls = [];
          context.on('request', (request) => urls.push(request.url()));
          return urls;
        },
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
