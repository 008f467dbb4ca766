// Opens the class report's pages in headless Chromium as a teacher would: on a desktop and on a
// phone, on screen and in print. Exits 1 when something is wrong.
//   node pages_in_chromium.mjs REPORT-DIR PNG-DIR
// Leaves what Chromium showed as PNG files in PNG-DIR.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';

const [reportDir, pngDir] = process.argv.slice(2);
const url = (name) => pathToFileURL(`${reportDir}/${name}`).href;
const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); };

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});

// A page that asks for anything but its own file, or that logs an error, is wrong.
async function open(name, viewport) {
  const page = await browser.newPage({ viewport });
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`${name}: console error ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`${name}: ${error.message}`));
  await page.route('**/*', (route) => {
    const asked = route.request().url();
    if (asked !== url(name)) problems.push(`${name} asked for ${asked}`);
    return asked === url(name) ? route.continue() : route.abort();
  });
  await page.goto(url(name));
  return page;
}

// The class table sorts by the column whose heading is clicked, up and then down.
const index = await open('index.html', { width: 1000, height: 900 });
const column = await index.$$eval('table.sortable th', (headings) =>
  headings.findIndex((h) => h.textContent.trim() === '字数'));
check(column >= 0, 'the class table has no column 字数');
const lengths = () => index.$$eval('table.sortable tbody tr', (rows, i) =>
  rows.map((row) => Number(row.cells[i].textContent)), column);
const heading = index.locator('table.sortable th').nth(column);
await heading.click();
const up = await lengths();
check(up.length > 1 && up.every((n, i) => i === 0 || up[i - 1] <= n), `not sorted up: ${up}`);
await heading.click();
const down = await lengths();
check(down.every((n, i) => i === 0 || down[i - 1] >= n), `not sorted down: ${down}`);
check((await index.$$('svg.chart')).length === 4, 'the class page does not show its four charts');
await index.screenshot({ path: `${pngDir}/index-desktop.png`, fullPage: true });

// The first composition on a phone: nothing wider than the screen but the tables that scroll,
// every finding number leads to a finding and every finding to its sentence.
const phone = await open('composition-001.html', { width: 390, height: 800 });
const overflow = await phone.evaluate(() => document.documentElement.scrollWidth);
check(overflow <= 390, `the composition page is ${overflow}px wide on a 390px phone`);
const links = await phone.evaluate(() => {
  const ids = (selector) => Array.from(document.querySelectorAll(selector),
    (a) => a.getAttribute('href').slice(1));
  const missing = [...ids('sup.fn a'), ...ids('ol.findings a')]
    .filter((id) => !document.getElementById(id));
  return { findings: document.querySelectorAll('ol.findings li').length,
           numbers: new Set(ids('sup.fn a')).size, missing };
});
check(links.findings > 0, 'the fixture composition shows no finding');
check(links.numbers === links.findings,
  `${links.numbers} finding numbers in the text for ${links.findings} findings`);
check(links.missing.length === 0, `links lead nowhere: ${links.missing}`);
await phone.screenshot({ path: `${pngDir}/composition-phone.png`, fullPage: true });

// In print the links back to the class are left out.
await phone.emulateMedia({ media: 'print' });
check(await phone.locator('.noprint').first().isHidden(), 'the link back is printed');
await phone.screenshot({ path: `${pngDir}/composition-print.png`, fullPage: true });

await browser.close();
for (const problem of problems) console.error(problem);
process.exit(problems.length === 0 ? 0 : 1);
