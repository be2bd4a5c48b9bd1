// Every day of the library's table, 1881-01-30 to 2101-01-28, against ICU's Korean (Dangi)
// calendar as node reports it: the days as calendar_days writes them (the solar date, then the
// lunar date, tab-separated, one a line), each held to ICU's lunar date of that day. They must
// agree but for the runs of days listed below, each with its reason; any other departure, or a
// listed one that no longer departs, fails:
//     calendar_days > days.tsv; node library_months_icu.mjs days.tsv
// ICU 78 or newer is needed (older ICU computes the years after 2050 otherwise); with an older
// one the check is skipped (77), but under CI=true it fails.
import { readFileSync } from 'node:fs';

// Each run of days where ICU's date is not ours: its first and last day, and our date and ICU's
// on its first day.
const EXPECTED = [
  // ICU puts a leap month at the end of 1889, where KASI's table has one after 1890-2: it names
  // our 1890-1, 1890-2 and leap 1890-2 as leap 1889-12, 1890-1 and 1890-2.
  '1890-01-21 to 1890-04-18: 1890-1-1, ICU 1889-윤12-1',
  // The new moon of 1896-02-13 fell near midnight in UTC+8, KASI's time then; ICU begins 1896-1
  // on the day after.
  '1896-02-13 to 1896-03-13: 1896-1-1, ICU 1895-12-30',
  // The new moon of 2017-02-26 fell at 23:58 in Korea; ICU begins 2017-2 on the day after.
  '2017-02-26 to 2017-03-27: 2017-2-1, ICU 2017-1-30',
  // The computed years. ICU reckons the new moons by its own computation: where one falls within
  // minutes of midnight in Korea it may begin the month on the day next to ours.
  // 2051-7: the new moon at 00:05:13 on 08-07 (Swiss Ephemeris 00:05:08); ICU begins it on 08-06.
  '2051-08-06 to 2051-09-04: 2051-6-30, ICU 2051-7-1',
  // 2051-10: the new moon at 23:59:27 on 11-03 (Swiss Ephemeris 23:59:25); ICU begins it on 11-04.
  '2051-11-03 to 2051-12-02: 2051-10-1, ICU 2051-9-30',
  // 2074-7: the new moon at 00:00:30 on 08-23 (Swiss Ephemeris 00:00:24); ICU begins it on 08-22.
  '2074-08-22 to 2074-09-20: 2074-윤6-30, ICU 2074-7-1',
];

const icu = Number.parseInt(process.versions.icu ?? '0', 10);
if (icu < 78) {
  console.log(`node's ICU is ${process.versions.icu ?? 'missing'}, older than 78: this check does not run`);
  process.exit(process.env.CI === 'true' ? 1 : 77);
}

const lines = readFileSync(process.argv[2], 'utf8').split('\n').filter((line) => line !== '');
const DAY = 86_400_000;
const format = new Intl.DateTimeFormat('ko-KR-u-ca-dangi', {
  year: 'numeric', month: 'numeric', day: 'numeric', timeZone: 'UTC',
});
// ICU's lunar date of a solar date as "YEAR-MONTH-DAY", a leap month as 윤MONTH.
const dangi = (iso) => {
  const parts = Object.fromEntries(format.formatToParts(new Date(`${iso}T00:00:00Z`)).map((p) => [p.type, p.value]));
  return `${parts.relatedYear}-${parts.month}-${parts.day}`;
};
// Our lunar date, 2074-06L-30, in the same form.
const ours = (text) => {
  const [, year, month, leap, day] = text.match(/^(\d{4})-(\d{2})(L?)-(\d{2})$/);
  return `${year}-${leap ? '윤' : ''}${Number(month)}-${Number(day)}`;
};

const departures = [];
let run = null;
let previous = null;
for (const line of lines) {
  const [solar, lunar] = line.split('\t');
  if (previous !== null && Date.parse(solar) - Date.parse(previous) !== DAY) {
    console.log(`${process.argv[2]}: ${solar} does not follow ${previous}`);
    process.exit(1);
  }
  previous = solar;
  const mine = ours(lunar);
  const theirs = dangi(solar);
  if (mine === theirs) {
    run = null;
    continue;
  }
  if (run === null) {
    run = { first: solar, last: solar, mine, theirs };
    departures.push(run);
  }
  run.last = solar;
}
const first = lines[0]?.split('\t')[0];
if (first !== '1881-01-30' || previous !== '2101-01-28') {
  console.log(`${process.argv[2]}: the days run from ${first} to ${previous}, not the table's`);
  process.exit(1);
}

const listed = departures.map((r) => `${r.first} to ${r.last}: ${r.mine}, ICU ${r.theirs}`);
console.log(`${lines.length} days, ICU ${process.versions.icu}; runs of days departing: ${listed.length}`);
for (const d of listed) console.log(`  ${d}`);
const unexpected = listed.filter((d) => !EXPECTED.includes(d));
const gone = EXPECTED.filter((d) => !listed.includes(d));
for (const d of unexpected) console.log(`not expected: ${d}`);
for (const d of gone) console.log(`expected, but agrees now: ${d}`);
process.exit(unexpected.length + gone.length === 0 ? 0 : 1);
