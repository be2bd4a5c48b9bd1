// The computed months of the lunar years 2051-2100 (data/computed_months.h) against ICU's Korean
// (Dangi) calendar as node reports it: for every month, ICU's date of its first day and of its
// last. They must agree but for the months listed below, each with its reason; any other
// departure, or a listed one that no longer departs, fails:
//     node computed_months_icu.mjs data/computed_months.h
// ICU 78 or newer is needed (older ICU computes these years otherwise); with an older one the
// check is skipped (77), but under CI=true it fails.
import { readFileSync } from 'node:fs';

// ICU reckons the new moons by its own computation: where one falls within minutes of midnight
// in Korea it may begin the month on the day next to ours. Three months, each a day apart:
const EXPECTED = [
  // 2051-7: the new moon at 00:05:13 on 08-07 (Swiss Ephemeris 00:05:08); ICU begins it on 08-06.
  '2051-08-06: 2051-6-30, ICU 2051-7-1',
  '2051-08-07: 2051-7-1, ICU 2051-7-2',
  '2051-09-04: 2051-7-29, ICU 2051-7-30',
  // 2051-10: the new moon at 23:59:27 on 11-03 (Swiss Ephemeris 23:59:25); ICU begins it on 11-04.
  '2051-11-03: 2051-10-1, ICU 2051-9-30',
  '2051-12-02: 2051-10-30, ICU 2051-10-29',
  // 2074-7: the new moon at 00:00:30 on 08-23 (Swiss Ephemeris 00:00:24); ICU begins it on 08-22.
  '2074-08-22: 2074-윤6-30, ICU 2074-7-1',
  '2074-08-23: 2074-7-1, ICU 2074-7-2',
  '2074-09-20: 2074-7-29, ICU 2074-7-30',
];

const icu = Number.parseInt(process.versions.icu ?? '0', 10);
if (icu < 78) {
  console.log(`node's ICU is ${process.versions.icu ?? 'missing'}, older than 78: this check does not run`);
  process.exit(process.env.CI === 'true' ? 1 : 77);
}

const text = readFileSync(process.argv[2], 'utf8');
const rows = [...text.matchAll(/^ {4}\{(\d{4}), "([0-4]{13})"\}, {2}\/\/ (\d{4}-\d{2}-\d{2})$/gm)];
const end = text.match(/Lunar 2101-01-01, which ends these years, is solar (\d{4}-\d{2}-\d{2})\./);
if (rows.length !== 50 || !end) {
  console.log(`${process.argv[2]}: not 50 rows and the end of the range`);
  process.exit(1);
}

const DAY = 86_400_000;
const day = (iso) => Date.parse(`${iso}T00:00:00Z`) / DAY;
const iso = (d) => new Date(d * DAY).toISOString().slice(0, 10);
const format = new Intl.DateTimeFormat('ko-KR-u-ca-dangi', {
  year: 'numeric', month: 'numeric', day: 'numeric', timeZone: 'UTC',
});
// ICU's lunar date of a day as "YEAR-MONTH-DAY", a leap month as 윤MONTH.
const dangi = (d) => {
  const parts = Object.fromEntries(format.formatToParts(new Date(d * DAY)).map((p) => [p.type, p.value]));
  return `${parts.relatedYear}-${parts.month}-${parts.day}`;
};

const departures = [];
let months = 0;
for (const [index, [, year, codes, newYear]] of rows.entries()) {
  let first = day(newYear);
  let number = 0;
  for (const code of codes) {
    if (code === '0') continue;
    const leap = code === '3' || code === '4';
    if (!leap) number += 1;
    const days = code === '2' || code === '4' ? 30 : 29;
    const name = `${year}-${leap ? '윤' : ''}${number}`;
    for (const [d, dayOfMonth] of [[first, 1], [first + days - 1, days]]) {
      const ours = `${name}-${dayOfMonth}`;
      const theirs = dangi(d);
      if (theirs !== ours) departures.push(`${iso(d)}: ${ours}, ICU ${theirs}`);
    }
    first += days;
    months += 1;
  }
  const next = index + 1 < rows.length ? rows[index + 1][3] : end[1];
  if (first !== day(next)) {
    console.log(`${year}: its months end on ${iso(first - 1)}, the next year begins ${next}`);
    process.exit(1);
  }
}

if (dangi(day(end[1])) !== '2101-1-1') departures.push(`${end[1]}: 2101-1-1, ICU ${dangi(day(end[1]))}`);
console.log(`${months} months, ICU ${process.versions.icu}; departing: ${departures.length}`);
for (const d of departures) console.log(`  ${d}`);
const unexpected = departures.filter((d) => !EXPECTED.includes(d));
const gone = EXPECTED.filter((d) => !departures.includes(d));
for (const d of unexpected) console.log(`not expected: ${d}`);
for (const d of gone) console.log(`expected, but agrees now: ${d}`);
process.exit(unexpected.length + gone.length === 0 ? 0 : 1);
