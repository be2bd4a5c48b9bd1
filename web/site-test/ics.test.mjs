// The calendar file the page makes for an anniversary, downloaded as a user downloads it, read
// back by Python's icalendar and held against what `lunar-anniversary --ics` writes for the same
// anniversary, customs and years, in the same language: the same events (UIDs, dates, titles,
// descriptions, TRANSP, CATEGORIES), the same calendar name, and iCalendar's line rules kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  siteSession, clock, openPage, openMonth,
} from './harness.mjs';

const reader = fileURLToPath(new URL('./read_ics.py', import.meta.url));
const program = process.env.LUNISOLAR_ANNIVERSARY;

const session = siteSession();
let scratch;
before(() => {
  scratch = mkdtempSync(join(tmpdir(), 'site-ics-'));
});
after(() => {
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const read = (file) => JSON.parse(execFileSync('/usr/bin/python3', [reader, file], { encoding: 'utf8' }));

// The program's output for the anniversary, in the page's language as LANGUAGE chooses it: its
// calendar, or with `ics` false its text lines.
function programOutput(a, lang, ics) {
  const args = ['--from', String(a.from), '--to', String(a.to)];
  if (ics) args.push('--ics');
  if (a.leap) args.push('--leap');
  if (a.keepLeap) args.push('--keep-leap');
  args.push(`--short-month=${a.shortMonth}`);
  if (a.eve) args.push('--eve');
  // The page takes spaces around the commas, the program none.
  if (ics && a.remind) args.push(`--remind=${a.remind.replaceAll(' ', '')}`);
  if (a.title !== '') args.push('--summary', a.title);
  args.push(String(a.month), String(a.day));
  const env = { ...process.env };
  delete env.LC_ALL;
  delete env.LC_MESSAGES;
  Object.assign(env, lang === 'ko' ? { LANG: 'ko_KR.UTF-8', LANGUAGE: 'ko' } : { LC_ALL: 'C', LANGUAGE: '' });
  return execFileSync(program, args, { env });
}

function programCalendar(a, lang) {
  const file = join(scratch, `program-${lang}-${a.month}-${a.day}.ics`);
  writeFileSync(file, programOutput(a, lang, true));
  return read(file);
}

// The program's text lines: the solar date and, when a custom moved it, which one; not the
// line (a '#' first) that says the dates from it on are computed, which the page leaves out.
const programLines = (a, lang) => programOutput(a, lang, false).toString('utf8').split('\n')
  .slice(0, -1).filter((line) => !line.startsWith('#')).map((line) => line.split('\t')).map((f) => ({ solar: f[0], moved: f[4] ?? '' }));

// The page's calendar for the anniversary: the form filled, submitted, the file downloaded.
async function pageCalendar(a, lang) {
  const tab = await openPage(session.browser, { clock, locale: lang === 'ko' ? 'ko-KR' : 'en-US' });
  try {
    const { page } = tab;
    await openMonth(page, session.site.url());
    assert.equal(await page.getAttribute('html', 'lang'), lang);
    await page.selectOption('#anniversary-month', String(a.month));
    await page.setChecked('#anniversary-leap', a.leap);
    await page.fill('#anniversary-day', String(a.day));
    await page.fill('#anniversary-title', a.title);
    await page.setChecked('#anniversary-keep-leap', a.keepLeap);
    await page.selectOption('#anniversary-short-month', a.shortMonth);
    await page.setChecked('#anniversary-eve', a.eve ?? false);
    await page.fill('#anniversary-from', String(a.from));
    await page.fill('#anniversary-to', String(a.to));
    await page.fill('#anniversary-remind', a.remind ?? '');
    await page.press('#anniversary-to', 'Enter');
    await page.waitForFunction(() => document.querySelector('#anniversary-ics')?.getAttribute('href')?.startsWith('blob:'));
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#anniversary-ics')]);
    assert.match(download.suggestedFilename(), /\.ics$/);
    const file = join(scratch, `page-${lang}-${a.month}-${a.day}.ics`);
    await download.saveAs(file);
    assert.deepEqual(tab.problems, []);
    const listed = await page.$$eval('#anniversary-dates li', (items) => items.map((li) =>
      ({ solar: li.dataset.solar, moved: li.querySelector('.moved')?.textContent ?? '' })));
    return { calendar: read(file), bytes: readFileSync(file), listed };
  } finally {
    await tab.context.close();
  }
}

// Everything of an event but its stamp, which says when the file was made.
const withoutStamp = ({ properties, alarms }) => {
  const { DTSTAMP, ...rest } = properties;
  return { properties: rest, alarms, stamped: DTSTAMP?.length === 1 && /^\d{8}T\d{6}Z$/.test(DTSTAMP[0]) };
};

const anniversaries = [
  { month: 11, leap: true, day: 30, title: '할머니 생신', keepLeap: true, shortMonth: 'next', from: 2033, to: 2040 },
  { month: 11, leap: true, day: 30, title: '', keepLeap: false, shortMonth: 'last', from: 2030, to: 2036 },
  { month: 3, leap: false, day: 15, title: "Grandfather's jesa, with a title long enough to be folded over two lines; 제사", keepLeap: false, shortMonth: 'last', from: 2027, to: 2029 },
  { month: 12, leap: false, day: 30, title: '', keepLeap: false, shortMonth: 'next', from: 2045, to: 2050 },
  { month: 2, leap: false, day: 30, title: '할머니 기일', keepLeap: false, shortMonth: 'last', eve: true,
    remind: '1d, 9h,30m', from: 2027, to: 2036 },
  { month: 6, leap: true, day: 30, title: '', keepLeap: true, shortMonth: 'next', eve: false,
    remind: '7d', from: 2020, to: 2035 },
];

for (const lang of ['ko', 'en']) {
  test(`the page's .ics (${lang}) holds the events lunar-anniversary --ics writes`, async () => {
    for (const a of anniversaries) {
      const expected = programCalendar(a, lang);
      const { calendar: actual, bytes, listed } = await pageCalendar(a, lang);
      const what = `${lang} ${JSON.stringify(a)}`;
      assert.deepEqual(actual.lines, [], `${what}: the page's lines`);
      assert.deepEqual(expected.lines, [], `${what}: the program's lines`);
      assert.notEqual(bytes.subarray(0, 3).toString('hex'), 'efbbbf', 'no byte order mark');
      const { PRODID: pageId, ...pageCalendarProperties } = actual.calendar;
      const { PRODID: programId, ...programCalendarProperties } = expected.calendar;
      assert.equal(pageId?.length, 1, 'the page names its product');
      assert.equal(programId?.length, 1);
      assert.deepEqual(pageCalendarProperties, programCalendarProperties, `${what}: the calendar's properties`);
      assert.deepEqual(actual.others, expected.others);
      assert.ok(expected.events.length > 0);
      assert.deepEqual(actual.events.map(withoutStamp), expected.events.map(withoutStamp), what);
      // The dates listed, each with why it moved in the program's words, where a custom moved it.
      assert.deepEqual(listed, programLines(a, lang), what);
    }
  });
}
