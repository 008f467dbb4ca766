// The guide's pictures of the pages, taken in Chromium as a child and a teacher see them: the
// child's page on a tablet of 1024x768 with a composition begun and its on-screen keys, and the teacher's page at
// 1366x768 with the report's fixture class brought in as a ZIP. Written into docs/screenshots/.
//   node tests/web/guide-screenshots.mjs   (the site built into build-web/site, or DONDON_SITE)
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, root, serveSite, waitIdle, zipFolder } from './support.mjs';

const shots = join(root, 'docs/screenshots');
const server = await serveSite();
const browser = await launch();
const scratch = mkdtempSync(join(tmpdir(), 'dondon-guide-'));
try {
  const child = await browser.newContext({ touch: true });
  const page = await child.newPage();
  await page.setViewport(1024, 768);
  await page.goto(server.url);
  await waitIdle(page);
  await page.commitText('2');
  await page.evaluate(() => window.dondonPage.whenIdle());
  await page.commitText('えんそく');
  await page.press('Enter');
  await page.commitText('きのう、みんなで山へ行きました。');
  // A touch brings back the on-screen keys the typing put away.
  await page.tapAt(512, 300);
  await page.evaluate(() => window.dondonPage.whenIdle());
  await page.screenshot(join(shots, 'web-tablet.png'));
  await child.close();

  const zip = join(scratch, '3-1.zip');
  zipFolder(join(root, 'tests/report/class'), zip);
  const teacher = await browser.newContext();
  const sensei = await teacher.newPage();
  await sensei.setViewport(1366, 768);
  await sensei.goto(server.url + 'sensei.html');
  await sensei.waitFor(() => window.teacherPage && window.teacherPage.ready);
  await sensei.evaluate(() => { document.getElementById('grade').value = '3'; });
  await sensei.upload('#zip-picker', [{ name: '3-1.zip', bytes: readFileSync(zip) }]);
  await sensei.waitFor(() => window.teacherPage.state.runs > 0);
  await sensei.screenshot(join(shots, 'web-teacher.png'));
  await teacher.close();
} finally {
  rmSync(scratch, { recursive: true, force: true });
  await browser.close();
  server.close();
}
