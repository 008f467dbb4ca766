// Opens the class report's pages in headless Chromium as a teacher would: on a desktop, on a
// laptop and on a phone, on screen and in print. Exits 1 when something is wrong.
//   node pages_in_chromium.mjs REPORT-DIR LONG-REPORT-DIR PNG-DIR
// LONG-REPORT-DIR is the report of compositions longer than a printed page. Leaves what
// Chromium showed as PNG files in PNG-DIR, and what it printed as PDF files.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';

const [reportDir, longReportDir, pngDir] = process.argv.slice(2);
const url = (name, dir = reportDir) => pathToFileURL(`${dir}/${name}`).href;
const problems = [];
const check = (ok, what) => { if (!ok) problems.push(what); };

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});

// A page that asks for anything but its own file, or that logs an error, is wrong.
async function open(name, viewport, dir = reportDir) {
  const page = await browser.newPage({ viewport });
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`${name}: console error ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`${name}: ${error.message}`));
  await page.route('**/*', (route) => {
    const asked = route.request().url();
    if (asked !== url(name, dir)) problems.push(`${name} asked for ${asked}`);
    return asked === url(name, dir) ? route.continue() : route.abort();
  });
  await page.goto(url(name, dir));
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

// On a laptop's 1366x768 the index needs no sideways scrolling, its table neither, and the
// findings stand on the first screen's width.
const laptop = await open('index.html', { width: 1366, height: 768 });
const widths = await laptop.evaluate(() => ({
  page: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
  scrolls: Array.from(document.querySelectorAll('.scroll'), (d) => [d.scrollWidth, d.clientWidth]),
  findings: Array.from(document.querySelectorAll('table.sortable th'))
    .find((h) => h.textContent.startsWith('なおしたい'))?.getBoundingClientRect().right,
}));
check(widths.page[0] <= widths.page[1], `the index is ${widths.page[0]}px wide at 1366px`);
widths.scrolls.forEach(([scroll, client], i) =>
  check(scroll <= client, `table ${i + 1} of the index scrolls sideways: ${scroll}px in ${client}px`));
check(widths.findings !== undefined && widths.findings <= 1366 / 2,
  `the findings column ends at ${widths.findings}px`);
await laptop.screenshot({ path: `${pngDir}/index-laptop.png` });

// Printed, no page but the last ends high: a long text or table starts on the page its heading
// is on instead of leaving that page empty. pdftotext tells where each page's last word is.
for (const name of ['index.html', 'composition-001.html']) {
  const page = await open(name, { width: 1000, height: 900 }, longReportDir);
  const pdf = `${pngDir}/long-${name.replace('.html', '.pdf')}`;
  await page.pdf({ path: pdf, format: 'A4' });
  const boxes = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  const pages = boxes.split('<page ').slice(1).map((text) => {
    const height = Number(/height="([\d.]+)"/.exec(text)[1]);
    const bottoms = Array.from(text.matchAll(/yMax="([\d.]+)"/g), (m) => Number(m[1]));
    return Math.max(0, ...bottoms) / height;
  });
  check(pages.length > 1, `${name} of the long class prints on ${pages.length} page`);
  pages.slice(0, -1).forEach((filled, i) => check(filled > 0.8,
    `${name} of the long class: printed page ${i + 1} ends at ${Math.round(filled * 100)}%`));
}

await browser.close();
for (const problem of problems) console.error(problem);
process.exit(problems.length === 0 ? 0 : 1);
