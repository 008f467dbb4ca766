// What a page does the same way in every engine, built on the few things each engine's driver
// gives (evaluate, a key, a pointer press at a point). An engine's page extends this class.

// Playwright's key names, "Control+a" or "Shift+F6": the modifiers held, then the key.
export function keyChord(chord) {
  const parts = chord.split('+');
  return { modifiers: parts.slice(0, -1), key: parts.at(-1) };
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

export class BrowserPage {
  // Resolves with the function's value in the page once it is true, looking every 50 ms.
  async waitFor(fn, arg, timeout = 30000) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, arg);
      if (value) return value;
      if (Date.now() > until) throw new Error(`the page never came to: ${fn}`);
      await sleep(50);
    }
  }

  text(selector) {
    return this.evaluate((s) => document.querySelector(s).textContent, selector);
  }

  // The element's box in the viewport's CSS pixels, brought into view first.
  box(selector, text) {
    return this.evaluate(
      ([s, t]) => {
        const element = [...document.querySelectorAll(s)].find((e) => t === null || e.textContent === t);
        if (!element) return null;
        element.scrollIntoView({ block: 'nearest' });
        const { x, y, width, height } = element.getBoundingClientRect();
        return { x, y, width, height };
      },
      [selector, text ?? null],
    );
  }

  // A press of the pointer at the middle of the element (the first of `selector` whose text is
  // `text`, when given), as a finger or a mouse gives it.
  async click(selector, text) {
    const box = await this.box(selector, text);
    if (box === null) throw new Error(`nothing to click: ${selector} ${text ?? ''}`);
    await this.clickAt(box.x + box.width / 2, box.y + box.height / 2);
  }

  // Text as the input method commits it: one insertion into the focused field, as a commit
  // gives it, where the engine's driver has no input method of its own to drive.
  async commitText(text) {
    const taken = await this.evaluate((t) => document.execCommand('insertText', false, t), text);
    if (!taken) throw new Error(`the page took no text (is a field focused?): ${text}`);
  }
}

// An engine driven by a library whose page already does these (Playwright, puppeteer-core).
export class LibraryPage extends BrowserPage {
  constructor(page) {
    super();
    this.page = page;
    page.on('pageerror', (error) => console.error('page error:', error.message));
    if (process.env.DONDON_DEBUG) page.on('console', (message) => console.log('page:', message.text()));
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  clickAt(x, y) {
    return this.page.mouse.click(x, y);
  }

  tapAt(x, y) {
    return this.page.touchscreen.tap(x, y);
  }

  screenshot(path) {
    return this.page.screenshot({ path });
  }

  goto(url) {
    return this.page.goto(url);
  }

  reload() {
    return this.page.reload();
  }

  close() {
    return this.page.close();
  }
}
