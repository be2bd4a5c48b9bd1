// What the page's browser suites, its screenshots and its benchmark share: the built site served
// from 127.0.0.1 by node:http on a port the system picks, Debian's chromium driven by
// playwright-core (from web/node_modules), pages that record every console error or warning,
// page error and failed request, and the C++ library's answers read from every_day's lines.
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));

// playwright-core as web/package-lock.json pins it.
export function playwright(tools = process.env.LUNISOLAR_TOOLS ?? join(here, '..')) {
  return createRequire(resolve(tools, 'package.json'))('playwright-core');
}

// Debian's chromium, on PATH or named by CHROMIUM.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const directory of (process.env.PATH ?? '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(directory, name);
      try {
        if (statSync(path).isFile()) return path;
      } catch {
        // not in this directory
      }
    }
  }
  return undefined;
}

// axe-core's checks run in `page` as it stands, the experimental ones that concern the page among
// them (that a control's name begins with what it shows): what they find, a line a node.
let axeSource;
export async function axeViolations(page, tools = process.env.LUNISOLAR_TOOLS ?? join(here, '..')) {
  axeSource ??= readFileSync(createRequire(resolve(tools, 'package.json')).resolve('axe-core/axe.min.js'), 'utf8');
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const { violations } = await window.axe.run(document, {
      rules: { 'label-content-name-mismatch': { enabled: true } },
      resultTypes: ['violations'],
    });
    return violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}: ${n.failureSummary}`));
  });
}

export async function launch(tools) {
  const { chromium } = playwright(tools);
  return chromium.launch({ executablePath: chromiumPath() });
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// A static server of the folder `root`, as any static server would serve the built site: a
// folder's index.html for the folder, 404 for anything outside it or missing.
export async function serve(root) {
  const server = createServer((request, response) => {
    let path = '';
    try {
      path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    } catch {
      // a malformed escape: no such file
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = join(root, path);
    if (path === '' || !file.startsWith(normalize(root + sep))) {
      response.writeHead(404);
      response.end();
      return;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: (query = '') => `http://127.0.0.1:${port}/${query}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// A page in a context of its own, with everything that goes wrong in it recorded in `problems`:
// console errors and warnings, uncaught errors, failed requests and answers of 400 or more. The
// page's service worker is blocked, each request going to the server, unless `options` allow it
// (serviceWorkers: 'allow').
export async function openPage(browser, options = {}) {
  const { clock, ...contextOptions } = options;
  const context = await browser.newContext({
    locale: 'ko-KR',
    timezoneId: 'Asia/Seoul',
    viewport: { width: 1280, height: 800 },
    acceptDownloads: true,
    serviceWorkers: 'block',
    ...contextOptions,
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    // The block of the service worker, which is the suites' own doing.
    if (message.text() === 'Service Worker registration blocked by Playwright') return;
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error}`));
  page.on('requestfailed', (request) => {
    const failure = request.failure()?.errorText ?? '';
    // A download's navigation is ended by the browser once the file is taken.
    if (failure === 'net::ERR_ABORTED' && request.url().startsWith('blob:')) return;
    problems.push(`request failed: ${request.url()} ${failure}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  if (clock) await page.clock.setFixedTime(clock);
  return { context, page, problems };
}

// The suites' clock: a morning of Seollal's month, 2027-02-09, in Seoul.
export const clock = new Date('2027-02-09T09:30:00+09:00');

// The browser and the served site that a suite's tests share: started before its first test,
// closed after its last; `start` and `end`, when given, run just after the start and just
// before the end.
export function siteSession({ start, end } = {}) {
  const session = { browser: undefined, site: undefined };
  before(async () => {
    session.browser = await launch();
    session.site = await serve(process.env.LUNISOLAR_SITE);
    await start?.(session);
  });
  after(async () => {
    await end?.(session);
    await session.browser?.close();
    await session.site?.close();
  });
  return session;
}

// `body` run on a page of its own, opened at `url` with the suites' clock (and `options` for its
// context); nothing may go wrong in the page meanwhile.
export async function withPage(session, options, url, body) {
  const tab = await openPage(session.browser, { clock, ...options });
  try {
    await openMonth(tab.page, session.site.url(url));
    await body(tab.page, tab.context);
    assert.deepEqual(tab.problems, []);
  } finally {
    await tab.context.close();
  }
}

// Opens `url` and waits for the month it shows.
export async function openMonth(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

export async function shownMonth(page, month) {
  await page.waitForSelector(`#calendar[data-month="${month}"]`);
}

// The C++ library's answers, from every_day's lines.
const pad = (n, width = 2) => String(n).padStart(width, '0');
export const solarText = (year, month, day) => `${pad(year, 4)}-${pad(month)}-${pad(day)}`;
const solarOf = (text) => {
  const [year, month, day] = text.split('-').map(Number);
  return solarText(year, month, day);
};

// Every day of the table by its solar date (YYYY-MM-DD): its lunar date's text form, weekday,
// names, the length of its lunar month, the leap month of its lunar year, and whether its lunar
// date is computed (after the last year KASI published).
export function everyDay(file = process.env.LUNISOLAR_EVERY_DAY) {
  const days = new Map();
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (line === '') continue;
    const f = line.split('\t');
    const [year, month] = f[1].split('-');
    days.set(solarOf(f[0]), {
      lunar: f[17],
      lunarYear: Number(year),
      lunarMonth: Number.parseInt(month, 10),
      leap: month.endsWith('L'),
      lunarDay: Number(f[1].split('-')[2]),
      weekday: f[2],
      yearName: { romanized: f[3], hangul: f[4], hanja: f[5], revisedRomanization: f[19],
                  animalEnglish: f[20] },
      monthName: { romanized: f[8], hangul: f[9], hanja: f[10], revisedRomanization: f[21] },
      dayName: { romanized: f[11], hangul: f[12], hanja: f[13], revisedRomanization: f[22] },
      monthDays: Number(f[14]),
      leapMonth: Number(f[15]),
      holiday: f[16] === '1',
      computed: f[24] === '1',
    });
  }
  return days;
}

// Every holiday by its solar date: [{ kind, korean, english }], in the library's order.
export function everyHoliday(file = process.env.LUNISOLAR_HOLIDAYS) {
  const holidays = new Map();
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (line === '') continue;
    const [date, kind, korean, english] = line.split('\t');
    const key = solarOf(date);
    if (!holidays.has(key)) holidays.set(key, []);
    holidays.get(key).push({ kind, korean, english });
  }
  return holidays;
}

// How the library keeps a lunar date in each lunar year: key "M[L]-D YEAR keep|'' last|next".
export function everyObservance(file = process.env.LUNISOLAR_OBSERVANCES) {
  const kept = new Map();
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (line === '') continue;
    const [date, year, keep, short, solar, lunar, leapMove, dayMove] = line.split('\t');
    kept.set(`${date} ${year} ${keep} ${short}`,
             solar === 'none' ? null : { solar: solarOf(solar), lunar, leapMove, dayMove });
  }
  return kept;
}

// Every solar term, in order: its instant (an ISO string of UTC), its date (YYYY-MM-DD) and time
// (HH:MM) in Korea's calendar time,
// its names, whether it is a 절, and the almanac's year and month from its minute on (those of the
// minute before in `before`), each { romanized, hangul, hanja, revisedRomanization }.
export function everyTerm(file = process.env.LUNISOLAR_TERMS) {
  const terms = [];
  // The names at `at`, those in the Revised Romanization at `revised`, the line's last four.
  const almanac = (f, at, revised) => f[at] === 'none'
    ? null
    : { year: { romanized: f[at], hangul: f[at + 1], hanja: f[at + 2],
                revisedRomanization: f.at(revised) },
        month: { romanized: f[at + 3], hangul: f[at + 4], hanja: f[at + 5],
                 revisedRomanization: f.at(revised + 1) } };
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    if (line === '') continue;
    const f = line.split('\t');
    const [hour, minute] = f[8].split(':').map(Number);
    const [utc, clock] = f[6].slice(0, -1).split('T');
    const [y, mo, d] = utc.split('-').map(Number);
    const [h, mi] = clock.split(':').map(Number);
    terms.push({
      instant: new Date(Date.UTC(y, mo - 1, d, h, mi)).toISOString(),
      index: Number(f[0]), hangul: f[1], hanja: f[2], english: f[3], sectional: f[5] === '1',
      date: solarOf(f[7]), time: `${pad(hour)}:${pad(minute)}`,
      at: almanac(f, 10, -4), before: almanac(f, 20, -2),
    });
  }
  return terms;
}

// The days of a solar month.
export function monthDays(year, month) {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}
