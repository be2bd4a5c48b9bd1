// Every function and constant of the package, as a TypeScript user writes them: tsc --strict
// checks this file against the package's declarations.
import load from 'korean-lunisolar';
import type { Calendar, CalendarDay, GanjiName, LunarDate, SolarDate, Weekday, YearName } from 'korean-lunisolar';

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
  const animal: string = yearName.animal + yearName.animalHangul;
  console.log(weekday, names.map((n) => n.romanized + n.hangul + n.hanja), animal, day.solar, day.lunar);
}
const month: CalendarDay[] = cal.calendarMonth(2027, 2);
const leapMonth: number = cal.leapMonth(2033);
const length: number = cal.lunarMonthDays(2033, 11, true) + cal.lunarMonthDays(2033, 11);
const range: number[] = [cal.firstLunarYear, cal.lastLunarYear, cal.firstSolarDay.year, cal.lastSolarDay.day];
console.log(again, solar, regular, month.length, leapMonth, length, range);

// @ts-expect-error: a year is a number
cal.toLunar('2016', 2, 8);
// @ts-expect-error: a leap mark is a boolean
cal.toSolar(2033, 11, 1, 1);
// @ts-expect-error: the range is read only
cal.firstLunarYear = 1;
