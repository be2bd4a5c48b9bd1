// The page's month against lunar-cal's: every month the calendar shows, in Korean and in
// English, the markup that page.wasm makes with the texts the page makes from its
// catalogue, byte for byte the section that lunar-cal --html prints for it.
//   SITE=BUILD/web/site LUNAR_CAL=BUILD/lunar-cal/lunar-cal node --test month-markup.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const site = process.env.SITE;
const lunarCal = process.env.LUNAR_CAL;
assert.ok(site && lunarCal, 'SITE and LUNAR_CAL name the built site and lunar-cal');

const imported = (file) => import(pathToFileURL(join(site, file)).href);
const { calendarOf } = await imported('calendar.js');
const { textsOf } = await imported('texts.js');
const { monthTexts, monthViewOf } = await imported('month-view.js');

// The page's module, as the page makes it: the calendar and the month view over one instance.
const { instance } = await WebAssembly.instantiate(readFileSync(join(site, 'page.wasm')),
  { page: { translate: () => 0 } });
instance.exports._initialize?.();
const cal = calendarOf(instance);
const view = monthViewOf(instance);

// Today, for both: 2033-12-22, the first day of the leap eleventh month.
const today = { year: 2033, month: 12, day: 22 };
const epoch = String(Date.UTC(today.year, today.month - 1, today.day) / 1000);
// Every month from the table's first solar month to its last, 1881-01 to 2101-01.
const { firstSolarDay: first, lastSolarDay: last } = cal;
const MONTHS = (last.year - first.year) * 12 + last.month - first.month + 1;

// lunar-cal's months, each its <section>, in the language LANGUAGE names (none: English).
function lunarCalMonths(language) {
  const env = { PATH: process.env.PATH ?? '/usr/bin:/bin', LC_ALL: 'C.UTF-8', SOURCE_DATE_EPOCH: epoch };
  if (language) env.LANGUAGE = language;
  const page = execFileSync(lunarCal, ['--html', '--months', String(MONTHS), String(first.month), String(first.year)],
    { env, encoding: 'utf8', maxBuffer: 1 << 28 });
  return page.match(/<section class="month"[\s\S]*?<\/section>\n/g) ?? [];
}

const languages = [
  { name: 'Korean', language: 'ko', texts: () => textsOf(JSON.parse(readFileSync(join(site, 'texts/ko.json'), 'utf8'))) },
  { name: 'English', language: '', texts: () => textsOf(undefined) },
];

for (const { name, language, texts: textsFor } of languages) {
  test(`every month in ${name}, as lunar-cal --html shows it`, () => {
    const expected = lunarCalMonths(language);
    assert.equal(expected.length, MONTHS);
    const texts = textsFor();
    let marked = 0;
    for (let index = 0; index < MONTHS; ++index) {
      const year = first.year + Math.floor((first.month - 1 + index) / 12);
      const month = ((first.month - 1 + index) % 12) + 1;
      const markup = view.html(year, month, today, monthTexts(texts, cal, year, month));
      if (markup !== expected[index]) {
        assert.equal(markup, expected[index], `${year}-${month}`);
      }
      if (markup.includes(' today"') || markup.includes(' today ')) ++marked;
    }
    assert.equal(marked, 1, 'today is marked in its month alone');
  });
}

test('the Korean texts are those of the catalogue, not the English ones', () => {
  const texts = textsOf(JSON.parse(readFileSync(join(site, 'texts/ko.json'), 'utf8')));
  const february = monthTexts(texts, cal, 2027, 2);
  assert.equal(february.title, '2027년 2월');
  assert.equal(february.weekdays[0], '일');
  assert.equal(february.koreanNames, true);
  const english = monthTexts(textsOf(undefined), cal, 2027, 2);
  assert.equal(english.title, 'February 2027');
  assert.equal(english.koreanNames, false);
});

test('a month outside the calendar, or texts too long for the room, make no markup', () => {
  const texts = monthTexts(textsOf(undefined), cal, 2027, 2);
  assert.equal(view.html(1880, 12, null, texts), '');
  assert.equal(view.html(last.year + Math.floor(last.month / 12), (last.month % 12) + 1, null, texts), '');
  assert.equal(view.html(2027, 13, null, texts), '');
  assert.equal(view.html(2027, 2, null, { ...texts, title: 'x'.repeat(5000) }), '');
  assert.match(view.html(2027, 2, null, texts), /^<section class="month" data-month="2027-02">/);
});
