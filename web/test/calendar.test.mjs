// The package's API as its users call it: the documented answers, the refusal of arguments of
// the wrong type, and null (never a wrapped date) for numbers the calendar does not hold.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import load from 'korean-lunisolar';

const cal = await load();

test('the calendar loads once', async () => {
  assert.equal(await load(), cal);
  assert.ok(Object.isFrozen(cal));
});

test('the conversions, both ways', () => {
  assert.deepEqual(cal.toLunar(2016, 2, 8), { year: 2016, month: 1, day: 1, leap: false });
  assert.deepEqual(cal.toLunar(2033, 12, 22), { year: 2033, month: 11, day: 1, leap: true });
  assert.deepEqual(cal.toSolar(2033, 11, 1, true), { year: 2033, month: 12, day: 22 });
  assert.deepEqual(cal.toSolar(2033, 11, 1), { year: 2033, month: 11, day: 22 });
  assert.deepEqual(cal.toSolar(2033, 11, 1, false), cal.toSolar(2033, 11, 1));
  assert.deepEqual(cal.toSolar(1881, 1, 1), { year: 1881, month: 1, day: 30 });
  assert.deepEqual(cal.toLunar(2051, 2, 10), { year: 2050, month: 12, day: 29, leap: false });
  assert.deepEqual(cal.toLunar(2101, 1, 28), { year: 2100, month: 12, day: 29, leap: false });
});

test('dates that do not exist, or that the table does not hold, give null', () => {
  for (const [year, month, day] of [
    [2016, 2, 30], [2016, 0, 1], [2016, 13, 1], [2016, 1, 0], [2016, 1, 32], [2016, 1, -1],
    [1881, 1, 29], [1880, 12, 31], [2101, 1, 29], [0, 1, 1], [-1, 1, 1], [32767, 12, 31],
  ]) {
    assert.equal(cal.toLunar(year, month, day), null, `${year}-${month}-${day}`);
    assert.equal(cal.calendarDay(year, month, day), null, `${year}-${month}-${day}`);
  }
  for (const [year, month, day, leap] of [
    [2033, 11, 30, true], [2034, 11, 1, true], [2016, 1, 31, false], [2016, 0, 1, false],
    [2016, 13, 1, false], [2016, 1, 0, false], [1880, 12, 1, false], [2101, 1, 1, false],
  ]) {
    assert.equal(cal.toSolar(year, month, day, leap), null, `${year}-${month}-${day} ${leap}`);
  }
});

test('numbers beyond 32 bits give null, never a wrapped date', () => {
  const far = [2 ** 32, 2 ** 31, -(2 ** 31) - 1, 2 ** 53 - 1, -(2 ** 53 - 1), 2 ** 16, -(2 ** 16)];
  for (const n of far) {
    assert.equal(cal.toLunar(2016 + n, 2, 8), null, `year 2016 + ${n}`);
    assert.equal(cal.toLunar(2016, 2 + n, 8), null, `month 2 + ${n}`);
    assert.equal(cal.toLunar(2016, 2, 8 + n), null, `day 8 + ${n}`);
    assert.equal(cal.toSolar(2033 + n, 11, 1, true), null, `year 2033 + ${n}`);
    assert.equal(cal.toSolar(2033, 11 + n, 1, true), null, `month 11 + ${n}`);
    assert.equal(cal.toSolar(2033, 11, 1 + n, true), null, `day 1 + ${n}`);
    assert.equal(cal.calendarDay(2016 + n, 2, 8), null, `year 2016 + ${n}`);
    assert.equal(cal.calendarDay(2016, 2, 8 + n), null, `day 8 + ${n}`);
    assert.deepEqual(cal.calendarMonth(2027 + n, 2), [], `year 2027 + ${n}`);
    assert.deepEqual(cal.calendarMonth(2027, 2 + n), [], `month 2 + ${n}`);
    assert.equal(cal.leapMonth(2033 + n), 0, `year 2033 + ${n}`);
    assert.equal(cal.lunarMonthDays(2033 + n, 11, true), 0, `year 2033 + ${n}`);
    assert.equal(cal.lunarMonthDays(2033, 11 + n, true), 0, `month 11 + ${n}`);
  }
});

test('a day as a calendar shows it', () => {
  const day = cal.calendarDay(2016, 2, 8);
  assert.deepEqual(day, {
    solar: { year: 2016, month: 2, day: 8 },
    lunar: { year: 2016, month: 1, day: 1, leap: false },
    weekday: 'MON',
    yearName: {
      romanized: 'BYEONG-SIN', hangul: '병신', hanja: '丙申', revisedRomanization: 'Byeongsin',
      animal: 'MONKEY', animalHangul: '원숭이', animalEnglish: 'Monkey',
    },
    monthName: { romanized: 'GYEONG-EEN', hangul: '경인', hanja: '庚寅', revisedRomanization: 'Gyeongin' },
    dayName: { romanized: 'GYEONG-SIN', hangul: '경신', hanja: '庚申', revisedRomanization: 'Gyeongsin' },
  });
  assert.ok(Object.isFrozen(day.yearName) && Object.isFrozen(day.dayName));
  // Each call gives dates of its own.
  day.solar.day = 9;
  day.lunar.leap = true;
  assert.deepEqual(cal.calendarDay(2016, 2, 8).solar, { year: 2016, month: 2, day: 8 });
  assert.equal(cal.calendarDay(2016, 2, 8).lunar.leap, false);
  // A leap month bears the name of the regular month before it.
  const leap = cal.calendarDay(2033, 12, 22);
  assert.equal(leap.weekday, 'THU');
  assert.deepEqual(leap.lunar, { year: 2033, month: 11, day: 1, leap: true });
  assert.equal(leap.monthName, cal.calendarDay(2033, 11, 22).monthName);
  assert.equal(leap.dayName.romanized, 'JEONG-MEE');
  assert.equal(leap.yearName.animal, 'COW');
});

test('a month of days, as far as the table holds it', () => {
  const february = cal.calendarMonth(2027, 2);
  assert.equal(february.length, 28);
  assert.deepEqual(february.map((d) => d.solar.day), Array.from({ length: 28 }, (_, i) => i + 1));
  assert.deepEqual(february[5], cal.calendarDay(2027, 2, 6));
  assert.deepEqual(cal.calendarMonth(2024, 2).length, 29);
  assert.deepEqual(cal.calendarMonth(1881, 1).map((d) => d.solar.day), [30, 31]);
  assert.deepEqual(cal.calendarMonth(2101, 1).map((d) => d.solar.day), Array.from({ length: 28 }, (_, i) => i + 1));
  for (const [year, month] of [[1880, 12], [2101, 2], [2027, 0], [2027, 13], [2027, -1]]) {
    assert.deepEqual(cal.calendarMonth(year, month), [], `${year}-${month}`);
  }
});

test('leap months and the lengths of months', () => {
  assert.equal(cal.leapMonth(2033), 11);
  assert.equal(cal.leapMonth(2023), 2);
  assert.equal(cal.leapMonth(2034), 0);
  assert.equal(cal.leapMonth(1880), 0);
  assert.equal(cal.leapMonth(2101), 0);
  assert.equal(cal.lunarMonthDays(2033, 11, true), 29);
  assert.equal(cal.lunarMonthDays(2033, 11), cal.lunarMonthDays(2033, 11, false));
  assert.equal(cal.lunarMonthDays(2034, 11, true), 0);
  assert.equal(cal.lunarMonthDays(2033, 0), 0);
  assert.equal(cal.lunarMonthDays(2033, 13), 0);
  assert.equal(cal.lunarMonthDays(1880, 1), 0);
  let days = 0;
  for (let month = 1; month <= 12; ++month) {
    days += cal.lunarMonthDays(2033, month) + cal.lunarMonthDays(2033, month, true);
  }
  assert.equal(days, 384);
});

test('the holidays of a year', () => {
  const list = cal.holidays(2027);
  assert.equal(list.length, 24);
  assert.deepEqual(list[4], {
    date: { year: 2027, month: 2, day: 9 },
    kind: 'substitute',
    korean: '대체공휴일(설날)',
    english: 'Substitute holiday (Seollal)',
  });
  assert.deepEqual(list[2], { date: { year: 2027, month: 2, day: 7 }, kind: 'regular', korean: '설날', english: 'Seollal' });
  // Two holidays on one day, the lunar one first.
  assert.deepEqual(cal.holidays(2025).filter((h) => h.date.month === 5 && h.date.day === 5).map((h) => h.english),
    ["Buddha's Birthday", "Children's Day"]);
  assert.ok(cal.holidays(2016).some((h) => h.kind === 'election'));
  assert.equal(cal.firstHolidayYear, 1991);
  assert.equal(cal.lastHolidayYear, 2100);
  for (const year of [1990, 2101, 2027 + 2 ** 32, -(2 ** 53 - 1)]) assert.deepEqual(cal.holidays(year), [], `${year}`);
  // Each call gives dates of its own.
  list[0].date.day = 2;
  assert.equal(cal.holidays(2027)[0].date.day, 1);
});

test('whether a day is a holiday', () => {
  assert.equal(cal.isHoliday(2027, 2, 9), true);
  assert.equal(cal.isHoliday(2027, 2, 10), false);
  assert.equal(cal.isHoliday(2027, 2, 14), false);  // a plain Sunday
  assert.equal(cal.isHoliday(1990, 1, 1), false);
  assert.equal(cal.isHoliday(2027 + 2 ** 32, 2, 9), false);
  assert.equal(cal.isHoliday(2027, 2 + 2 ** 32, 9), false);
  assert.equal(cal.isHoliday(2027, 2, 9 + 2 ** 32), false);
  assert.equal(cal.isHoliday(2027, 2, 30), false);
});

test('the day on which a lunar date is kept', () => {
  assert.deepEqual(cal.observance({ month: 11, day: 30, leap: true }, 2033, { keepLeap: true, shortMonth: 'next' }), {
    solar: { year: 2034, month: 1, day: 20 },
    kept: { year: 2033, month: 12, day: 1, leap: false },
    leapMove: 'none',
    dayMove: 'next_day',
  });
  assert.deepEqual(cal.observance({ month: 11, day: 30, leap: true }, 2033), {
    solar: { year: 2033, month: 12, day: 21 },
    kept: { year: 2033, month: 11, day: 30, leap: false },
    leapMove: 'regular_month',
    dayMove: 'none',
  });
  assert.deepEqual(cal.observance({ month: 11, day: 30, leap: true }, 2033, {}), cal.observance({ month: 11, day: 30, leap: true }, 2033));
  assert.deepEqual(cal.observance({ month: 1, day: 1 }, 2027).solar, { year: 2027, month: 2, day: 7 });
  assert.equal(cal.observance({ month: 11, day: 30, leap: true }, 2033, { keepLeap: true }).dayMove, 'last_day');
  for (const [asked, year] of [
    [{ month: 1, day: 1 }, 1880], [{ month: 1, day: 1 }, 2101], [{ month: 13, day: 1 }, 2027],
    [{ month: 1, day: 31 }, 2027], [{ month: 0, day: 1 }, 2027], [{ month: 1, day: 0 }, 2027],
    [{ month: 1, day: 1 }, 2027 + 2 ** 32], [{ month: 1 + 2 ** 32, day: 1 }, 2027], [{ month: 1, day: 1 + 2 ** 32 }, 2027],
  ]) {
    assert.equal(cal.observance(asked, year), null, `${JSON.stringify(asked)} ${year}`);
  }
});

test('the arguments of observance are checked, and the TypeError names the one at fault', () => {
  const asked = { month: 11, day: 30, leap: true };
  const cases = [
    [[undefined, 2033], /^observance: asked is missing/],
    [['11-30', 2033], /^observance: asked must be an object/],
    [[null, 2033], /^observance: asked must be an object/],
    [[[11, 30], 2033], /^observance: asked must be an object/],
    [[{ day: 30 }, 2033], /^observance: asked\.month is missing/],
    [[{ month: '11', day: 30 }, 2033], /^observance: asked\.month must be an integer/],
    [[{ month: 11, day: 30.5 }, 2033], /^observance: asked\.day must be an integer/],
    [[{ month: 11, day: 30, leap: 1 }, 2033], /^observance: asked\.leap must be a boolean/],
    [[asked], /^observance: lunarYear is missing/],
    [[asked, NaN], /^observance: lunarYear must be an integer/],
    [[asked, 2033, null], /^observance: customs must be an object/],
    [[asked, 2033, true], /^observance: customs must be an object/],
    [[asked, 2033, { keepLeap: 'yes' }], /^observance: customs\.keepLeap must be a boolean/],
    [[asked, 2033, { shortMonth: 'first' }], /^observance: customs\.shortMonth must be 'last' or 'next'/],
    [[asked, 2033, { shortMonth: 1 }], /^observance: customs\.shortMonth must be 'last' or 'next'/],
    // An option misspelt is refused by its name, not ignored.
    [[asked, 2033, { keepleap: true }], /^observance: customs has no option "keepleap" \(keepLeap, shortMonth\)/],
    [[asked, 2033, { keepLeap: true, short_month: 'next' }], /^observance: customs has no option "short_month"/],
    [[asked, 2033, { leap: true }], /^observance: customs has no option "leap"/],
  ];
  for (const [args, message] of cases) {
    assert.throws(() => cal.observance(...args), { name: 'TypeError', message }, String(message));
  }
});

test('the text form of a lunar date, both ways', () => {
  assert.equal(cal.formatLunar({ year: 2033, month: 11, day: 1, leap: true }), '2033-11L-01');
  assert.equal(cal.formatLunar({ year: 2033, month: 11, day: 1, leap: false }), '2033-11-01');
  assert.equal(cal.formatLunar({ year: 2016, month: 1, day: 1 }), '2016-01-01');
  assert.deepEqual(cal.parseLunar('2033-11L-01'), { year: 2033, month: 11, day: 1, leap: true });
  assert.deepEqual(cal.parseLunar('2016-01-01'), { year: 2016, month: 1, day: 1, leap: false });
  assert.deepEqual(cal.parseLunar('2100-12-29'), { year: 2100, month: 12, day: 29, leap: false });
  // Dates the calendar does not hold.
  for (const date of [
    { year: 2033, month: 12, day: 1, leap: true }, { year: 2033, month: 11, day: 30, leap: true },
    { year: 1880, month: 12, day: 1 }, { year: 2101, month: 1, day: 1 }, { year: 2016, month: 13, day: 1 },
    { year: 2016, month: 1, day: 0 }, { year: 2016 + 2 ** 32, month: 1, day: 1 }, { year: 2016, month: 1 + 2 ** 32, day: 1 },
  ]) {
    assert.equal(cal.formatLunar(date), null, JSON.stringify(date));
  }
  // Texts that are not the form whole, or name no date of the calendar.
  for (const text of [
    '', '2033', '2033-11L-01 ', ' 2033-11L-01', '2033-11L-01x', '2033/11/01', '2033-12L-01', '2033-11L-30',
    '1880-12-01', '2101-01-01', '2016-13-01', '2016-01-00', '+2016-01-01', '２０１６-01-01', '2016-01-01\n',
    '2016\u000001-01', '9'.repeat(100), '2016-01-01'.repeat(10),
  ]) {
    assert.equal(cal.parseLunar(text), null, JSON.stringify(text));
  }
  assert.throws(() => cal.formatLunar(), { name: 'TypeError', message: /^formatLunar: date is missing/ });
  assert.throws(() => cal.formatLunar('2033-11L-01'), { name: 'TypeError', message: /^formatLunar: date must be an object/ });
  assert.throws(() => cal.formatLunar({ year: '2033', month: 11, day: 1 }), { name: 'TypeError', message: /^formatLunar: date\.year must be an integer/ });
  assert.throws(() => cal.formatLunar({ year: 2033, day: 1 }), { name: 'TypeError', message: /^formatLunar: date\.month is missing/ });
  assert.throws(() => cal.formatLunar({ year: 2033, month: 11, day: 1.5 }), { name: 'TypeError', message: /^formatLunar: date\.day must be an integer/ });
  assert.throws(() => cal.formatLunar({ year: 2033, month: 11, day: 1, leap: 1 }), { name: 'TypeError', message: /^formatLunar: date\.leap must be a boolean/ });
  assert.throws(() => cal.parseLunar(), { name: 'TypeError', message: /^parseLunar: text is missing/ });
  assert.throws(() => cal.parseLunar(20331101), { name: 'TypeError', message: /^parseLunar: text must be a string/ });
  assert.throws(() => cal.parseLunar(null), { name: 'TypeError', message: /^parseLunar: text must be a string/ });
});

test('the computed years, after the last that KASI published', () => {
  assert.equal(cal.lastPublishedLunarYear, 2050);
  const cases = [
    // A lunar year, a lunar date, a solar date (lunar 2051-01-01 is solar 2051-02-11).
    [[2050], false], [[2051], true], [[2100], true], [[1880], false], [[2101], false],
    [[2051 + 2 ** 32], false],
    [[{ year: 2050, month: 12, day: 29, leap: false }], false],
    [[{ year: 2051, month: 1, day: 1 }], true],
    [[{ year: 2051, month: 1, day: 31 }], false],
    [[{ year: 2051, month: 2, day: 1, leap: true }], cal.leapMonth(2051) === 2],
    [[{ year: 2101, month: 1, day: 1 }], false],
    [[2051, 2, 10], false], [[2051, 2, 11], true],
    [[cal.lastSolarDay.year, cal.lastSolarDay.month, cal.lastSolarDay.day], true],
    [[cal.lastSolarDay.year, cal.lastSolarDay.month, cal.lastSolarDay.day + 1], false],
    [[2051, 2, 30], false], [[2051 + 2 ** 32, 2, 11], false],
  ];
  for (const [args, computed] of cases) {
    assert.equal(cal.isComputed(...args), computed, JSON.stringify(args));
  }
  const refusals = [
    [[], /^isComputed: year is missing/],
    [['2051'], /^isComputed: year must be an integer or a lunar date/],
    [[null], /^isComputed: year must be an integer or a lunar date/],
    [[2051.5], /^isComputed: year must be an integer/],
    [[2051, 2], /^isComputed: day is missing/],
    [[2051, '2', 11], /^isComputed: month must be an integer/],
    [[{ year: 2051, day: 1 }], /^isComputed: date\.month is missing/],
    [[{ year: 2051, month: 1, day: 1, leap: 1 }], /^isComputed: date\.leap must be a boolean/],
  ];
  for (const [args, message] of refusals) {
    assert.throws(() => cal.isComputed(...args), { name: 'TypeError', message }, String(message));
  }
});

test('the solar terms of a year, to the minute', () => {
  const terms = cal.solarTerms(2024);
  assert.equal(terms.length, 24);
  assert.deepEqual(terms[2], {
    term: { index: 2, hangul: '입춘', hanja: '立春', english: 'Beginning of Spring', longitude: 315, sectional: true },
    instant: new Date('2024-02-04T08:27Z'),
    date: { year: 2024, month: 2, day: 4 },
    time: { hour: 17, minute: 27 },
  });
  assert.deepEqual(terms.map((t) => t.term.hangul), [
    '소한', '대한', '입춘', '우수', '경칩', '춘분', '청명', '곡우', '입하', '소만', '망종', '하지',
    '소서', '대서', '입추', '처서', '백로', '추분', '한로', '상강', '입동', '소설', '대설', '동지']);
  assert.deepEqual(terms.map((t) => t.term.longitude).slice(0, 6), [285, 300, 315, 330, 345, 0]);
  assert.deepEqual([terms[5].term.english, terms[23].term.hanja, terms[23].term.longitude], ['Spring Equinox', '冬至', 270]);
  // 한로 computes to 03:59:57 and is given as KASI prints it, rounded to 04:00.
  assert.deepEqual([terms[18].date, terms[18].time], [{ year: 2024, month: 10, day: 8 }, { hour: 4, minute: 0 }]);
  // Rounded up across midnight, onto the next day.
  const rainWater = cal.solarTerms(2030)[3];
  assert.deepEqual([rainWater.date, rainWater.time, rainWater.instant.toISOString()],
    [{ year: 2030, month: 2, day: 19 }, { hour: 0, minute: 0 }, '2030-02-18T15:00:00.000Z']);
  assert.deepEqual(cal.solarTerms(1950)[1].date, { year: 1950, month: 1, day: 21 });
  // UTC+8 before 1912, UTC+9 from then on.
  const before = cal.solarTerms(1911)[23];
  assert.deepEqual([before.instant.toISOString(), before.date, before.time],
    ['1911-12-22T22:53:00.000Z', { year: 1911, month: 12, day: 23 }, { hour: 6, minute: 53 }]);
  const after = cal.solarTerms(1912)[0];
  assert.deepEqual([after.instant.toISOString(), after.date, after.time],
    ['1912-01-06T16:07:00.000Z', { year: 1912, month: 1, day: 7 }, { hour: 1, minute: 7 }]);
  // The years the terms are known: 1881 whole, 2101 up to the table's last day.
  assert.deepEqual(cal.solarTerms(1881)[0].date, { year: 1881, month: 1, day: 5 });
  assert.deepEqual(cal.solarTerms(2101).map((t) => t.term.hangul), ['소한', '대한']);
  for (const year of [1880, 2102, 0, -1, 2024 + 2 ** 32, -(2 ** 53 - 1)]) assert.deepEqual(cal.solarTerms(year), [], `${year}`);
  // Each call gives dates of its own; the term's names are one frozen object.
  terms[2].date.day = 5;
  terms[2].instant.setTime(0);
  assert.deepEqual(cal.solarTerms(2024)[2].date, { year: 2024, month: 2, day: 4 });
  assert.equal(cal.solarTerms(2024)[2].instant.toISOString(), '2024-02-04T08:27:00.000Z');
  assert.equal(cal.solarTerms(2025)[2].term, terms[2].term);
  assert.ok(Object.isFrozen(terms[2].term));
});

test('the solar term on a day', () => {
  assert.deepEqual(cal.solarTermOn(2024, 2, 4), cal.solarTerms(2024)[2]);
  assert.deepEqual(cal.solarTermOn(2030, 2, 19), cal.solarTerms(2030)[3]);
  assert.deepEqual(cal.solarTermOn(1881, 1, 5), cal.solarTerms(1881)[0]);
  assert.deepEqual(cal.solarTermOn(2101, 1, 20), cal.solarTerms(2101)[1]);
  for (const [year, month, day] of [
    [2024, 2, 3], [2024, 2, 5], [2030, 2, 18], [1881, 1, 1], [1880, 12, 21], [2101, 2, 3], [2101, 3, 5],
    [2024, 2, 30], [2024, 0, 4], [2024, 13, 4], [2024, 2, 0], [2024 + 2 ** 32, 2, 4], [2024, 2 + 2 ** 32, 4],
    [2024, 2, 4 + 2 ** 32],
  ]) {
    assert.equal(cal.solarTermOn(year, month, day), null, `${year}-${month}-${day}`);
  }
});

test('the almanac\'s year and month turn at 입춘 and at each 절, to the minute', () => {
  const names = (found) => found && [found.yearName.hangul, found.monthName.hangul, found.dayName.hangul];
  // 2024 입춘 at 17:27.
  assert.deepEqual(names(cal.almanacNames(2024, 2, 4, 17, 26)), ['계묘', '을축', '무술']);
  assert.deepEqual(names(cal.almanacNames(2024, 2, 4, 17, 27)), ['갑진', '병인', '무술']);
  const turned = cal.almanacNames(2024, 2, 4, 17, 27);
  assert.deepEqual(turned.yearName, cal.calendarDay(2024, 6, 1).yearName);
  assert.equal(turned.yearName.romanized, 'GAP-JIN');
  assert.equal(turned.monthName.romanized, 'BYEONG-EEN');
  assert.equal(turned.dayName, cal.calendarDay(2024, 2, 4).dayName);
  // A January day belongs to the year before; the day's name turns at midnight.
  assert.deepEqual(names(cal.almanacNames(2024, 1, 20, 0, 0)), ['계묘', '을축', cal.calendarDay(2024, 1, 20).dayName.hangul]);
  // 2030 우수 rounds to 00:00 of the 19th, and 경칩 begins the 卯 month.
  assert.deepEqual(names(cal.almanacNames(2030, 3, 5, 23, 59)).slice(0, 2), ['경술', '기묘']);
  // Before 1881's 소한 and after the table's last day, and a time outside the day: null.
  for (const [year, month, day, hour, minute] of [
    [1881, 1, 5, 11, 26], [1881, 1, 1, 0, 0], [2101, 1, 29, 0, 0], [2024, 2, 30, 0, 0], [2024, 2, 4, 24, 0],
    [2024, 2, 4, -1, 0], [2024, 2, 4, 0, 60], [2024, 2, 4, 0, -1], [2024, 2, 4, 2 ** 32, 0],
    [2024 + 2 ** 32, 2, 4, 0, 0], [2024, 2 + 2 ** 32, 4, 0, 0], [2024, 2, 4 + 2 ** 32, 0, 0],
  ]) {
    assert.equal(cal.almanacNames(year, month, day, hour, minute), null, `${year}-${month}-${day} ${hour}:${minute}`);
  }
  assert.deepEqual(names(cal.almanacNames(1881, 1, 5, 11, 27)), ['경진', '기축', '기해']);
});

// Each function with arguments of the wrong type, and the argument its TypeError must name.
const wrong = ['2016', 2016.5, NaN, Infinity, -Infinity, null, 2016n, {}, [2016], true];
const calls = {
  toLunar: [2016, 2, 8],
  toSolar: [2033, 11, 1],
  calendarDay: [2016, 2, 8],
  calendarMonth: [2027, 2],
  leapMonth: [2033],
  lunarMonthDays: [2033, 11],
  holidays: [2027],
  isHoliday: [2027, 2, 9],
  solarTerms: [2024],
  solarTermOn: [2024, 2, 4],
  almanacNames: [2024, 2, 4, 17, 27],
};
const argumentNames = {
  toLunar: ['year', 'month', 'day'],
  toSolar: ['year', 'month', 'day'],
  calendarDay: ['year', 'month', 'day'],
  calendarMonth: ['year', 'month'],
  leapMonth: ['year'],
  lunarMonthDays: ['year', 'month'],
  holidays: ['year'],
  isHoliday: ['year', 'month', 'day'],
  solarTerms: ['year'],
  solarTermOn: ['year', 'month', 'day'],
  almanacNames: ['year', 'month', 'day', 'hour', 'minute'],
};

test('arguments of the wrong type throw a TypeError that names the argument', () => {
  for (const [fn, good] of Object.entries(calls)) {
    assert.doesNotThrow(() => cal[fn](...good), fn);
    argumentNames[fn].forEach((name, i) => {
      const message = new RegExp(`^${fn}: ${name} `);
      for (const value of wrong) {
        const args = good.slice();
        args[i] = value;
        assert.throws(() => cal[fn](...args), { name: 'TypeError', message }, `${fn} ${name} ${String(value)}`);
      }
      // A missing argument, and one given as undefined.
      assert.throws(() => cal[fn](...good.slice(0, i)), { name: 'TypeError', message: new RegExp(`^${fn}: ${name} is missing`) });
    });
  }
});

test('a leap mark must be a boolean, and defaults to false', () => {
  for (const [fn, good] of [['toSolar', [2033, 11, 1]], ['lunarMonthDays', [2033, 11]]]) {
    for (const value of [1, 0, 'true', 'false', null, NaN, {}]) {
      assert.throws(() => cal[fn](...good, value), { name: 'TypeError', message: new RegExp(`^${fn}: leap must be a boolean`) }, `${fn} ${String(value)}`);
    }
    assert.deepEqual(cal[fn](...good, undefined), cal[fn](...good, false));
    assert.notDeepEqual(cal[fn](...good, true), cal[fn](...good, false));
  }
});
