// The page shows, pixel for pixel, what dondon-replay draws for the same key script.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  canvasPixels, differingPixels, launch, openSite, play, pngPixels, putFiles, root, runReplay,
  scriptTokens, serveSite,
} from './support.mjs';

// The title screen, the editor, an analysis, the file browser and the special menu.
const kScenarios = [
  'start-screen',
  'kanji-analysis-result',
  'open-browse-and-save-unchanged',
  'whole-text-menu-panel',
];

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// Blinking text may be in its hidden phase when the canvas is read; the replay's picture shows
// it visible, so a frame is read again a little later before it counts as different.
async function framesDiffer(page, expected) {
  let differing = 0;
  for (let attempt = 0; attempt < 8; attempt++) {
    differing = differingPixels(await canvasPixels(page), expected);
    if (differing === 0) return 0;
    await page.waitForTimeout(120);
  }
  return differing;
}

for (const name of kScenarios) {
  test(`the canvas equals the replay's pictures: ${name}`, async () => {
    const folder = join(root, 'tests/scenarios', name);
    const script = join(folder, 'script.txt');
    const fixture = readdirSync(folder).includes('drive-a') ? join(folder, 'drive-a') : null;
    const { out } = runReplay(script, fixture);
    const context = await browser.newContext();
    try {
      const page = await openSite(context, server.url);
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
