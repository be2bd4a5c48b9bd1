// Every function and constant of the package, as a TypeScript user writes them: tsc --strict
// checks this file against the package's declarations.
import load, { toLunar } from 'korean-lunisolar';
import * as by from 'korean-lunisolar';
import type {
  AlmanacNames, Calendar, CalendarDay, Customs, GanjiName, Holiday, HolidayKind, LunarDate, LunarMonthDay, Observance,
  SolarDate, SolarTerm, SolarTermTime, TimeOfDay, Weekday, YearName,
} from 'korean-lunisolar';

const cal: Calendar = await load();
const again: Promise<Calendar> = load();

const lunar: LunarDate | null = cal.toLunar(2016, 2, 8);
if (lunar !== null) {
  const { year, month, day, leap }: { year: number; month: number; day: number; leap: boolean } = lunar;
  console.log(year + month + day, leap);
}
const solar: SolarDate | null = cal.toSolar(2033, 11, 1, true);
const regular: SolarDate | null = cal.toSolar(2033, 11, 1);
const day: CalendarDay | null = cal.calendarDay(2016, 2, 8);
if (day) {
  const weekday: Weekday = day.weekday;
  const yearName: YearName = day.yearName;
  const names: GanjiName[] = [day.monthName, day.dayName, yearName];
  const animal: string = yearName.animal + yearName.animalHangul + yearName.animalEnglish + yearName.revisedRomanization;
  console.log(weekday, names.map((n) => n.romanized + n.hangul + n.hanja), animal, day.solar, day.lunar);
}
const month: CalendarDay[] = cal.calendarMonth(2027, 2);
const leapMonth: number = cal.leapMonth(2033);
const length: number = cal.lunarMonthDays(2033, 11, true) + cal.lunarMonthDays(2033, 11);
const range: number[] = [cal.firstLunarYear, cal.lastLunarYear, cal.firstSolarDay.year, cal.lastSolarDay.day];
const computed: boolean[] = [cal.isComputed(2051), cal.isComputed({ year: 2051, month: 1, day: 1, leap: false }),
  cal.isComputed(2051, 2, 11), cal.lastPublishedLunarYear === 2050];
console.log(again, solar, regular, month.length, leapMonth, length, range, computed);

const holidays: Holiday[] = cal.holidays(2027);
const kinds: HolidayKind[] = holidays.map((h) => h.kind);
const texts: string[] = holidays.map((h) => `${h.date.year}-${h.date.month}-${h.date.day} ${h.korean} ${h.english}`);
const off: boolean = cal.isHoliday(2027, 2, 9);
const asked: LunarMonthDay = { month: 11, day: 30, leap: true };
const customs: Customs = { keepLeap: true, shortMonth: 'next' };
const kept: Observance | null = cal.observance(asked, 2033, customs);
const plain: Observance | null = cal.observance({ month: 1, day: 1 }, 2027);
if (kept) {
  const moves: string[] = [kept.leapMove, kept.dayMove];
  console.log(kept.solar.day, kept.kept.leap, moves);
}
console.log(kinds, texts, off, plain, cal.firstHolidayYear + cal.lastHolidayYear);

const formatted: string | null = cal.formatLunar({ year: 2033, month: 11, day: 1, leap: true });
const parsed: LunarDate | null = cal.parseLunar(formatted ?? '2016-01-01');
console.log(parsed, cal.formatLunar({ year: 2016, month: 1, day: 1 }));

const terms: SolarTermTime[] = cal.solarTerms(2024);
const spring: SolarTermTime | null = cal.solarTermOn(2024, 2, 4);
if (spring) {
  const term: SolarTerm = spring.term;
  const names: string[] = [term.hangul, term.hanja, term.english];
  const degrees: number = term.longitude + term.index;
  const sectional: boolean = term.sectional;
  const utc: string = spring.instant.toISOString();
  const date: SolarDate = spring.date;
  const time: TimeOfDay = spring.time;
  console.log(names, degrees, sectional, utc, date.day, time.hour * 60 + time.minute);
}
const almanac: AlmanacNames | null = cal.almanacNames(2024, 2, 4, 17, 27);
if (almanac) {
  const year: YearName = almanac.yearName;
  const months: GanjiName[] = [almanac.monthName, almanac.dayName];
  console.log(year.animal, months.map((n) => n.hangul));
}
console.log(terms.length);

// @ts-expect-error: a term's names are read only
terms[0].term.hangul = '';
// @ts-expect-error: the almanac's names need the time
cal.almanacNames(2024, 2, 4);
// @ts-expect-error: a year is a number
cal.toLunar('2016', 2, 8);
// @ts-expect-error: a leap mark is a boolean
cal.toSolar(2033, 11, 1, 1);
// @ts-expect-error: a custom for short months is 'last' or 'next'
cal.observance(asked, 2033, { shortMonth: 'first' });
// @ts-expect-error: a text to parse is a string
cal.parseLunar(20331101);
// @ts-expect-error: the range is read only
cal.firstLunarYear = 1;

// The functions by name, called at once, typed as the calendar's methods.
const now: LunarDate | null = toLunar(2016, 2, 8);
const back: SolarDate | null = by.toSolar(2033, 11, 1, true);
const today: CalendarDay | null = by.calendarDay(2016, 2, 8);
const days: CalendarDay[] = by.calendarMonth(2027, 2);
const lengths: number[] = [by.leapMonth(2033), by.lunarMonthDays(2033, 11, true)];
const text: string | null = by.formatLunar({ year: 2033, month: 11, day: 1, leap: true });
const read: LunarDate | null = by.parseLunar('2033-11L-01');
const offDays: Holiday[] = by.holidays(2027);
const kept2: Observance | null = by.observance({ month: 1, day: 1 }, 2027, { keepLeap: true });
const termTimes: SolarTermTime[] = by.solarTerms(2024);
const termDay: SolarTermTime | null = by.solarTermOn(2024, 2, 4);
const almanacNow: AlmanacNames | null = by.almanacNames(2024, 2, 4, 17, 27);
const bounds: number[] = [by.firstLunarYear, by.lastLunarYear, by.firstSolarDay.year, by.lastSolarDay.day, by.firstHolidayYear, by.lastHolidayYear];
console.log(now, back, today, days, lengths, text, read, offDays, kept2, termTimes, termDay, almanacNow, bounds,
  by.isHoliday(2027, 2, 9));
// @ts-expect-error: a year is a number, called by name too
toLunar('2016', 2, 8);
// @ts-expect-error: the table's first day is read only
by.firstSolarDay.year = 1;
// @ts-expect-error: an option the customs do not name
by.observance({ month: 1, day: 1 }, 2027, { keepleap: true });
