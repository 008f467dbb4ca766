// Firefox ESR (Debian's) driven by puppeteer-core over WebDriver BiDi, the standard protocol it
// speaks itself, so that no driver of its own is downloaded.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { downloadInto, filesOnDisk } from './files.mjs';
import { keyChord, LibraryPage } from './page.mjs';

class FirefoxPage extends LibraryPage {
  constructor(page, { downloads, requests, pixelRatio }) {
    super(page);
    this.pixelRatio = pixelRatio;
    this.downloads = downloads;
    page.on('request', (request) => requests.forEach((log) => log.push(request.url())));
  }

  async press(chord) {
    const { modifiers, key } = keyChord(chord);
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  setViewport(width, height) {
    return this.page.setViewport({ width, height, deviceScaleFactor: this.pixelRatio });
  }

  async upload(selector, files) {
    const picker = await this.page.$(selector);
    await picker.uploadFile(...filesOnDisk(files));
  }

  download(trigger) {
    return downloadInto(this.downloads, trigger);
  }

  // On A4, as the paper of a school's printer: the driver takes no size from the page.
  pdf(path) {
    return this.page.pdf({ path, format: 'a4' });
  }
}

// What the engine's driver cannot do, each with the reason a skipped case gives.
export const lacks = {
  compose: 'WebDriver BiDi drives no input method: no text is composed before it is committed',
  pageSize: "WebDriver BiDi prints on the paper it is given, never on the page's own (@page size)",
};

export async function launch() {
  // Playwright's default size, so that a page is laid out as in Chromium.
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.DONDON_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    defaultViewport: { width: 1280, height: 720 },
  });
  return {
    async newContext({ pixelRatio = 1 } = {}) {
      const downloads = mkdtempSync(join(tmpdir(), 'dondon-downloads-'));
      const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
      const requests = [];
      return {
        async newPage() {
          const page = new FirefoxPage(await context.newPage(), { downloads, requests, pixelRatio });
          if (pixelRatio !== 1) await page.setViewport(1280, 720);
          return page;
        },
        // The requests of the context's pages from now on.
        requestLog() {
          const urls = [];
          requests.push(urls);
          return urls;
        },
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
