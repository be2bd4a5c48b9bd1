// Every day of the table through the package, against the C++ library's own lines for the same
// days (every_day.cpp, its output in the file named by LUNISOLAR_EVERY_DAY): each month's days
// from calendarMonth, each day also from calendarDay and toLunar, and back through toSolar.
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
  ].join('\t');
}

test('every day of the table agrees with the C++ library', () => {
  const expected = readFileSync(process.env.LUNISOLAR_EVERY_DAY, 'utf8').split('\n');
  expected.pop();  // after the last line's end
  const lines = [];
  const { firstSolarDay: first, lastSolarDay: last } = cal;
  for (let year = first.year; year <= last.year; ++year) {
    for (let month = 1; month <= 12; ++month) {
      for (const day of cal.calendarMonth(year, month)) {
        const { solar: s, lunar: l } = day;
        assert.deepEqual(cal.calendarDay(s.year, s.month, s.day), day);
        assert.deepEqual(cal.toLunar(s.year, s.month, s.day), l);
        assert.deepEqual(cal.toSolar(l.year, l.month, l.day, l.leap), s);
        lines.push(line(day));
      }
    }
  }
  assert.equal(lines.length, expected.length, 'the number of days');
  for (let i = 0; i < lines.length; ++i) assert.equal(lines[i], expected[i]);
});

test('the range is the first and the last day that the table holds', () => {
  const expected = readFileSync(process.env.LUNISOLAR_EVERY_DAY, 'utf8').split('\n');
  const [first] = expected[0].split('\t');
  const [last] = expected[expected.length - 2].split('\t');
  const text = ({ year, month, day }) => `${year}-${month}-${day}`;
  assert.equal(text(cal.firstSolarDay), first);
  assert.equal(text(cal.lastSolarDay), last);
  assert.equal(cal.toLunar(cal.firstSolarDay.year, cal.firstSolarDay.month, cal.firstSolarDay.day - 1), null);
  assert.equal(cal.toLunar(cal.lastSolarDay.year, cal.lastSolarDay.month, cal.lastSolarDay.day + 1), null);
  assert.equal(cal.toLunar(cal.lastSolarDay.year, cal.lastSolarDay.month + 1, 1), null);
  assert.equal(cal.firstLunarYear, 1881);
  assert.equal(cal.lastLunarYear, 2050);
});
