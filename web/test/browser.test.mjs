// The package in a real browser: chromium (found on PATH or through CHROMIUM) driven by
// playwright-core, a page that imports the package by its name through an import map (and calls
// it at once: the module is compiled synchronously, as the package is imported), served
// from 127.0.0.1 by node:http on a port the system picks. The page walks every day of the table
// (with its solar term) and every holiday through the package and compares them with the C++
// library's lines; any error in the page's console fails the test.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const { chromium } = createRequire(process.env.LUNISOLAR_TOOLS)('playwright-core');
const installed = fileURLToPath(new URL('./node_modules/korean-lunisolar/', import.meta.url));

const page = `<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>korean-lunisolar in a browser</title>
<link rel="icon" href="data:,">
<script type="importmap">{ "imports": { "korean-lunisolar": "/korean-lunisolar/index.js" } }</script>
<script type="module">
import load, { toLunar } from 'korean-lunisolar';

// The module compiled as the package was imported: its functions at once.
const loaded = performance.now();
const direct = toLunar(2033, 12, 22);
const cal = await load();
const text = async (name) => (await (await fetch(name)).text()).split('\\n').slice(0, -1);
const solarText = ({ year, month, day }) => year + '-' + month + '-' + day;

const days = [];
for (let year = cal.firstSolarDay.year; year <= cal.lastSolarDay.year; ++year) {
  for (let month = 1; month <= 12; ++month) {
    for (const d of cal.calendarMonth(year, month)) {
      const { solar: s, lunar: l, yearName: y, monthName: m, dayName: n } = d;
      days.push([
        solarText(s), l.year + '-' + l.month + (l.leap ? 'L' : '') + '-' + l.day, d.weekday,
        y.romanized, y.hangul, y.hanja, y.animal, y.animalHangul,
        m.romanized, m.hangul, m.hanja, n.romanized, n.hangul, n.hanja,
        cal.lunarMonthDays(l.year, l.month, l.leap), cal.leapMonth(l.year),
        cal.isHoliday(s.year, s.month, s.day) ? 1 : 0, cal.formatLunar(l),
        cal.solarTermOn(s.year, s.month, s.day)?.term.index ?? '',
        y.revisedRomanization, y.animalEnglish, m.revisedRomanization, n.revisedRomanization,
        cal.isComputed(s.year, s.month, s.day) ? 1 : 0, cal.isComputed(l) ? 1 : 0,
        cal.isComputed(l.year) ? 1 : 0,
      ].join('\\t'));
    }
  }
}
const holidays = [];
for (let year = cal.firstHolidayYear - 1; year <= cal.lastHolidayYear + 1; ++year) {
  for (const h of cal.holidays(year)) holidays.push([solarText(h.date), h.kind, h.korean, h.english].join('\\t'));
}
const differing = (actual, expected) => {
  for (let i = 0; i < Math.max(actual.length, expected.length); ++i) {
    if (actual[i] !== expected[i]) return { line: i + 1, actual: actual[i], expected: expected[i] };
  }
  return null;
};
let wrapped = null;
try { cal.toLunar('2016', 2, 8); } catch (error) { wrapped = error.constructor.name + ': ' + error.message; }
window.result = {
  loaded,
  days: days.length,
  dayDiffers: differing(days, await text('/every-day.tsv')),
  holidays: holidays.length,
  holidayDiffers: differing(holidays, await text('/holidays.tsv')),
  far: cal.toLunar(2016 + 2 ** 32, 2, 8),
  wrapped,
  same: (await load()) === cal && toLunar === cal.toLunar,
  direct,
};
</script>
</html>
`;

const types = { '.js': 'text/javascript', '.wasm': 'application/wasm', '.tsv': 'text/plain; charset=utf-8' };
const server = createServer((request, response) => {
  const path = normalize(new URL(request.url, 'http://localhost').pathname);
  let file = null;
  if (path === '/') {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(page);
    return;
  }
  if (path.startsWith('/korean-lunisolar/')) file = join(installed, path.slice('/korean-lunisolar/'.length));
  if (path === '/every-day.tsv') file = process.env.LUNISOLAR_EVERY_DAY;
  if (path === '/holidays.tsv') file = process.env.LUNISOLAR_HOLIDAYS;
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});

let browser;
before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM });
});
after(async () => {
  await browser?.close();
  server.close();
});

test('the package in chromium agrees with the C++ library on every day and every holiday', async () => {
  const context = await browser.newContext();
  const tab = await context.newPage();
  const errors = [];
  tab.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') errors.push(message.text());
  });
  tab.on('pageerror', (error) => errors.push(String(error)));
  const { port } = server.address();
  await tab.goto(`http://127.0.0.1:${port}/`);
  await tab.waitForFunction(() => window.result !== undefined, null, { timeout: 60_000 });
  const result = await tab.evaluate(() => window.result);
  assert.deepEqual(errors, []);
  const expectedDays = readFileSync(process.env.LUNISOLAR_EVERY_DAY, 'utf8').split('\n').length - 1;
  assert.equal(result.days, expectedDays);
  assert.equal(result.dayDiffers, null);
  assert.ok(result.holidays > 1000);
  assert.equal(result.holidayDiffers, null);
  assert.equal(result.far, null);
  assert.match(result.wrapped, /^TypeError: toLunar: year /);
  assert.equal(result.same, true);
  assert.deepEqual(result.direct, { year: 2033, month: 11, day: 1, leap: true });
  console.log(`chromium ${browser.version()}: the calendar ready ${result.loaded.toFixed(1)} ms after the page began`);
  await context.close();
});
