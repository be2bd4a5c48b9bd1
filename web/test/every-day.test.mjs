// Every day of the table through the package, against the C++ library's own lines for the same
// days (every_day.cpp, its output in the file named by LUNISOLAR_EVERY_DAY): each month's days
// from calendarMonth, each day also from calendarDay and toLunar, and back through toSolar. And
// likewise every holiday (LUNISOLAR_HOLIDAYS), every case of the customs of observance
// (LUNISOLAR_OBSERVANCES), and every solar term with the almanac's names at its minute and at the
// minute before (LUNISOLAR_TERMS).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import load from 'korean-lunisolar';

const cal = await load();

function line(day) {
  const { solar: s, lunar: l, yearName: y, monthName: m, dayName: d } = day;
  return [
    `${s.year}-${s.month}-${s.day}`,
    `${l.year}-${l.month}${l.leap ? 'L' : ''}-${l.day}`,
    day.weekday,
    y.romanized, y.hangul, y.hanja, y.animal, y.animalHangul,
    m.romanized, m.hangul, m.hanja,
    d.romanized, d.hangul, d.hanja,
    cal.lunarMonthDays(l.year, l.month, l.leap),
    cal.leapMonth(l.year),
    cal.isHoliday(s.year, s.month, s.day) ? 1 : 0,
    cal.formatLunar(l),
    cal.solarTermOn(s.year, s.month, s.day)?.term.index ?? '',
    y.revisedRomanization, y.animalEnglish, m.revisedRomanization, d.revisedRomanization,
    cal.isComputed(s.year, s.month, s.day) ? 1 : 0,
    cal.isComputed(l) ? 1 : 0,
    cal.isComputed(l.year) ? 1 : 0,
  ].join('\t');
}

// The lines of a file that every_day wrote.
function linesOf(variable) {
  const lines = readFileSync(process.env[variable], 'utf8').split('\n');
  lines.pop();  // after the last line's end
  return lines;
}

function sameLines(actual, expected, what) {
  assert.equal(actual.length, expected.length, `the number of ${what}`);
  for (let i = 0; i < actual.length; ++i) {
    if (actual[i] !== expected[i]) assert.equal(actual[i], expected[i], `line ${i + 1} of ${what}`);
  }
}

const solarText = ({ year, month, day }) => `${year}-${month}-${day}`;
const lunarText = ({ year, month, day, leap }) => `${year}-${month}${leap ? 'L' : ''}-${day}`;

test('every day of the table agrees with the C++ library', () => {
  const expected = linesOf('LUNISOLAR_EVERY_DAY');
  const lines = [];
  const { firstSolarDay: first, lastSolarDay: last } = cal;
  for (let year = first.year; year <= last.year; ++year) {
    for (let month = 1; month <= 12; ++month) {
      for (const day of cal.calendarMonth(year, month)) {
        const { solar: s, lunar: l } = day;
        assert.deepEqual(cal.calendarDay(s.year, s.month, s.day), day);
        assert.deepEqual(cal.toLunar(s.year, s.month, s.day), l);
        assert.deepEqual(cal.toSolar(l.year, l.month, l.day, l.leap), s);
        assert.deepEqual(cal.parseLunar(cal.formatLunar(l)), l);
        lines.push(line(day));
      }
    }
  }
  sameLines(lines, expected, 'days');
});

test('every holiday agrees with the C++ library', () => {
  const lines = [];
  for (let year = cal.firstHolidayYear - 1; year <= cal.lastHolidayYear + 1; ++year) {
    for (const { date, kind, korean, english } of cal.holidays(year)) {
      assert.ok(cal.isHoliday(date.year, date.month, date.day));
      lines.push([solarText(date), kind, korean, english].join('\t'));
    }
  }
  sameLines(lines, linesOf('LUNISOLAR_HOLIDAYS'), 'holidays');
});

test('every case of the customs agrees with the C++ library', () => {
  const lines = [];
  for (let year = cal.firstLunarYear - 1; year <= cal.lastLunarYear + 1; ++year) {
    for (let month = 1; month <= 12; ++month) {
      for (const leap of [false, true]) {
        for (let day = 1; day <= 30; ++day) {
          for (const keepLeap of [false, true]) {
            for (const shortMonth of ['last', 'next']) {
              const kept = cal.observance({ month, day, leap }, year, { keepLeap, shortMonth });
              const asked = [`${month}${leap ? 'L' : ''}-${day}`, year, keepLeap ? 'keep' : '', shortMonth];
              const result = kept === null
                ? ['none']
                : [solarText(kept.solar), lunarText(kept.kept), kept.leapMove, kept.dayMove];
              lines.push([...asked, ...result].join('\t'));
            }
          }
        }
      }
    }
  }
  sameLines(lines, linesOf('LUNISOLAR_OBSERVANCES'), 'cases');
});

// A date and time of Korea's calendar time, and the almanac's names then, as every_day writes
// them.
function almanacLine(year, month, day, hour, minute) {
  const found = cal.almanacNames(year, month, day, hour, minute);
  const names = found === null
    ? ['none']
    : [found.yearName, found.monthName, found.dayName].flatMap((n) => [n.romanized, n.hangul, n.hanja]);
  return [`${year}-${month}-${day}T${hour}:${minute}`, ...names];
}
const almanacRevised = (year, month, day, hour, minute) => {
  const found = cal.almanacNames(year, month, day, hour, minute);
  return [found?.yearName.revisedRomanization ?? '', found?.monthName.revisedRomanization ?? ''];
};

test('every solar term agrees with the C++ library, and so do the almanac\'s names at its minute and the minute before', () => {
  const lines = [];
  const seen = new Map();  // each term's names, one frozen object for every year
  for (let year = cal.firstLunarYear - 1; year <= cal.lastSolarDay.year + 1; ++year) {
    const terms = cal.solarTerms(year);
    terms.forEach((found, i) => {
      const { term, instant, date, time } = found;
      if (!seen.has(term.index)) seen.set(term.index, term);
      assert.equal(term, seen.get(term.index));
      assert.ok(Object.isFrozen(term));
      assert.ok(instant.getTime() % 60000 === 0, `${year} ${term.english}: a whole minute`);
      if (i > 0) assert.equal(term.index, terms[i - 1].term.index + 1, `${year}: the terms in order`);
      assert.deepEqual(cal.solarTermOn(date.year, date.month, date.day), found);
      // The minute before, a date and time of the same calendar time.
      const before = new Date(Date.UTC(date.year, date.month - 1, date.day, time.hour, time.minute - 1));
      lines.push([
        term.index, term.hangul, term.hanja, term.english, term.longitude, term.sectional ? 1 : 0,
        `${instant.getUTCFullYear()}-${instant.getUTCMonth() + 1}-${instant.getUTCDate()}` +
          `T${instant.getUTCHours()}:${instant.getUTCMinutes()}Z`,
        solarText(date), `${time.hour}:${time.minute}`,
        ...almanacLine(date.year, date.month, date.day, time.hour, time.minute),
        ...almanacLine(before.getUTCFullYear(), before.getUTCMonth() + 1, before.getUTCDate(),
          before.getUTCHours(), before.getUTCMinutes()),
        ...almanacRevised(date.year, date.month, date.day, time.hour, time.minute),
        ...almanacRevised(before.getUTCFullYear(), before.getUTCMonth() + 1, before.getUTCDate(),
          before.getUTCHours(), before.getUTCMinutes()),
      ].join('\t'));
    });
  }
  sameLines(lines, linesOf('LUNISOLAR_TERMS'), 'terms');
});

test('the range is the first and the last day that the table holds', () => {
  const expected = linesOf('LUNISOLAR_EVERY_DAY');
  const [first] = expected[0].split('\t');
  const [last] = expected[expected.length - 1].split('\t');
  assert.equal(solarText(cal.firstSolarDay), first);
  assert.equal(solarText(cal.lastSolarDay), last);
  assert.equal(cal.toLunar(cal.firstSolarDay.year, cal.firstSolarDay.month, cal.firstSolarDay.day - 1), null);
  assert.equal(cal.toLunar(cal.lastSolarDay.year, cal.lastSolarDay.month, cal.lastSolarDay.day + 1), null);
  assert.equal(cal.toLunar(cal.lastSolarDay.year, cal.lastSolarDay.month + 1, 1), null);
  assert.equal(cal.firstLunarYear, 1881);
  assert.equal(cal.lastLunarYear, 2100);
});
