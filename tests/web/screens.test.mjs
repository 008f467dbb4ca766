// The page shows, pixel for pixel, what dondon-replay draws for the same key script.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  framesDiffer, lacks, openSite, play, playedAsReplay, pngPixels, putFiles, root, runReplay,
  scriptTokens, siteAndBrowser,
} from './support.mjs';

// The title screen, the editor, an analysis, the file browser, the special menu, and a save
// under a new name followed by a save over that file (its stamp taken in the browser's storage).
const kScenarios = [
  'start-screen',
  'kanji-analysis-result',
  'open-browse-and-save-unchanged',
  'whole-text-menu-panel',
  'rename-then-save-under-new-name',
];

const site = siteAndBrowser();

for (const name of kScenarios) {
  test(`the canvas equals the replay's pictures: ${name}`, async () => {
    const folder = join(root, 'tests/scenarios', name);
    const script = join(folder, 'script.txt');
    const fixture = readdirSync(folder).includes('drive-a') ? join(folder, 'drive-a') : null;
    const { out } = runReplay(script, fixture);
    const context = await site.browser.newContext();
    try {
      const page = await openSite(context, site.server.url);
      if (fixture) {
        await putFiles(page, readdirSync(fixture).map((file) => ({ name: file, bytes: readFileSync(join(fixture, file)) })));
      }
      const compared = [];
      await play(page, scriptTokens(readFileSync(script, 'utf8')), async (snap) => {
        const differing = await framesDiffer(page, pngPixels(join(out, `${snap}.png`)));
        assert.equal(differing, 0, `${snap}: ${differing} pixels differ`);
        compared.push(snap);
      });
      assert.ok(compared.length > 0);
      const differing = await framesDiffer(page, pngPixels(join(out, 'final.png')));
      assert.equal(differing, 0, `final: ${differing} pixels differ`);
    } finally {
      await context.close();
    }
  });
}

const sameAsReplay = (script, playInPage) => playedAsReplay(site, script, playInPage);

test('a tap on a box of the function-key strip and the on-screen keys press their keys', async () => {
  await sameAsReplay('"2" "あい" <Enter> "う" <Left> <F3>', async (page) => {
    await page.commitText('2');
    await page.commitText('あい');
    await page.click('#keys button[data-key="Enter"]');
    await page.commitText('う');
    await page.click('#keys button[data-key="ArrowLeft"]');
    // The F3 box: the third of the strip's boxes along the bottom of the screen.
    const box = await page.box('#screen');
    const scale = box.width / 640;
    await page.clickAt(box.x + (2 + 2 * 64 + 24) * scale, box.y + 368 * scale);
  });
});

test('keys pressed while the input method composes are its own; the committed text is one read', { skip: lacks('compose') }, async () => {
  await sameAsReplay('"2" "運動会" <Enter> "x"', async (page) => {
    await page.commitText('2');
    await page.compose('うんどうかい');
    for (const key of ['Enter', 'Backspace', 'ArrowLeft', 'F3']) await page.press(key);
    await page.commitText('運動会');
    await page.press('Enter');
    await page.commitText('x');
  });
});

test('after the program\'s end the page says so, and a key starts it again', async () => {
  const { out } = runReplay(join(root, 'tests/scenarios/start-screen/script.txt'), null);
  await sameAsReplay('"3"', async (page) => {
    await page.commitText('3');
    await page.waitFor(() => document.getElementById('notice').textContent.includes('おわりました'));
  });
  const context = await site.browser.newContext();
  try {
    const page = await openSite(context, site.server.url);
    await page.commitText('3');
    await page.evaluate(() => window.dondonPage.whenIdle());
    await page.press('Enter');
    await page.evaluate(() => window.dondonPage.whenIdle());
    const differing = await framesDiffer(page, pngPixels(join(out, 'start.png')));
    assert.equal(differing, 0, `${differing} pixels differ`);
    assert.equal(await page.text('#notice'), '');
  } finally {
    await context.close();
  }
});

test('the keys a browser keeps for itself (F5, Backspace, Tab, Ctrl+letters) reach the program', async () => {
  let origin;
  await sameAsReplay('"2" "あいう" <Tab> <BS> <Left> <C-A> "え" <C-F> <F5>', async (page) => {
    origin = await page.evaluate(() => performance.timeOrigin);
    await page.commitText('2');
    await page.commitText('あいう');
    for (const key of ['Tab', 'Backspace', 'ArrowLeft', 'Control+a']) await page.press(key);
    await page.commitText('え');
    await page.press('Control+f');
    await page.press('F5');
    await page.evaluate(() => window.dondonPage.whenIdle());
    assert.equal(await page.evaluate(() => performance.timeOrigin), origin, 'F5 reloaded the page');
  });
});

// An input method left on where keys are read (the browser's password field does not always
// turn it off): what it commits is read as keys, a full-width digit or y/n as that key.
const kKeysCommitted = [
  { name: 'a full-width 1 at the main menu', script: '"1"', commits: ['１'] },
  { name: 'a full-width 2 then 4 at the closing question', script: '"2" "あ" <F1> "4"', commits: ['２', 'あ', 'F1', '４'] },
  { name: 'a full-width n at a y/n question', script: '"2" "あいう。" <F4> "n"', commits: ['２', 'あいう。', 'F4', 'ｎ'] },
  { name: 'y and n committed at once, one answer each', script: '"2" "あいう。" <F4> "y" "n"', commits: ['２', 'あいう。', 'F4', 'ｙｎ'] },
];

for (const { name, script, commits } of kKeysCommitted) {
  test(`committed text where keys are read is keys: ${name}`, async () => {
    await sameAsReplay(script, async (page) => {
      for (const commit of commits) {
        if (/^F\d+$/.test(commit)) await page.press(commit);
        else await page.commitText(commit);
        await page.evaluate(() => window.dondonPage.whenIdle());
      }
    });
  });
}

test('a tap on the strip while a word is being converted commits the word, then presses the key', { skip: lacks('compose') }, async () => {
  await sameAsReplay('"2" "うん" <F3>', async (page) => {
    await page.commitText('2');
    await page.evaluate(() => window.dondonPage.whenIdle());
    await page.compose('うん');
    await page.evaluate(() => window.dondonPage.whenIdle());
    const box = await page.box('#screen');
    const scale = box.width / 640;
    await page.clickAt(box.x + (2 + 2 * 64 + 24) * scale, box.y + 368 * scale);
  });
});
