// The Korean lunisolar calendar, exact for the lunar years 1881 to 2050 (solar 1881-01-30 to
// 2051-02-10), as the Korea Astronomy and Space Science Institute publishes it.

/** A date of the proleptic Gregorian calendar. */
export interface SolarDate {
  year: number;
  month: number;
  day: number;
}

/** A lunar date; `leap` marks a day of the leap month that follows the regular month `month`. */
export interface LunarDate {
  year: number;
  month: number;
  day: number;
  leap: boolean;
}

/** A name of the sexagenary cycle: "BYEONG-SIN", "병신", "丙申". */
export interface GanjiName {
  readonly romanized: string;
  readonly hangul: string;
  readonly hanja: string;
}

/** A lunar year's name, with its animal: "MONKEY", "원숭이". */
export interface YearName extends GanjiName {
  readonly animal: string;
  readonly animalHangul: string;
}

export type Weekday = 'SUN' | 'MON' | 'TUE' | 'WED' | 'THU' | 'FRI' | 'SAT';

/** What a calendar shows of a day. */
export interface CalendarDay {
  solar: SolarDate;
  lunar: LunarDate;
  weekday: Weekday;
  yearName: YearName;
  monthName: GanjiName;
  dayName: GanjiName;
}

export type HolidayKind = 'regular' | 'substitute' | 'election' | 'designated';

/** A public holiday of Korea: "설날", "Seollal"; "대체공휴일(어린이날)". */
export interface Holiday {
  date: SolarDate;
  kind: HolidayKind;
  korean: string;
  english: string;
}

/** A lunar date without its year, as an anniversary is kept; `leap` defaults to false. */
export interface LunarMonthDay {
  month: number;
  day: number;
  leap?: boolean;
}

/**
 * The customs for a date that a year lacks: a leap-month date is kept in the regular month of
 * its number unless `keepLeap` (then in the leap month where the year repeats it); day 30 of a
 * month of 29 days on its last day, or with `shortMonth: 'next'` on the day after.
 */
export interface Customs {
  keepLeap?: boolean;
  shortMonth?: 'last' | 'next';
}

/** The day on which a lunar date is kept in a year, and how the customs moved it there. */
export interface Observance {
  solar: SolarDate;
  kept: LunarDate;
  leapMove: 'none' | 'regular_month' | 'no_leap_month';
  dayMove: 'none' | 'last_day' | 'next_day';
}

/**
 * The calendar. Arguments of the wrong type (a string, a fraction, NaN, a missing argument, a
 * `leap` that is not a boolean) throw a TypeError that names the argument; a date that does not
 * exist, or that the table does not hold, gives null (an empty month, a length or leap month 0).
 */
export interface Calendar {
  readonly firstLunarYear: number;
  readonly lastLunarYear: number;
  readonly firstSolarDay: Readonly<SolarDate>;
  readonly lastSolarDay: Readonly<SolarDate>;

  /** The lunar date of a solar date. */
  toLunar(year: number, month: number, day: number): LunarDate | null;
  /** The solar date of a lunar date; `leap` defaults to false. */
  toSolar(year: number, month: number, day: number, leap?: boolean): SolarDate | null;
  /** A solar date's day as a calendar shows it. */
  calendarDay(year: number, month: number, day: number): CalendarDay | null;
  /** Every day of a solar month that the table holds, in order; [] for a month outside it. */
  calendarMonth(year: number, month: number): CalendarDay[];
  /** The month that the year's leap month follows, 1 to 12; 0 when the year has none. */
  leapMonth(year: number): number;
  /** The length of a lunar month, 29 or 30; 0 for a month the year lacks. */
  lunarMonthDays(year: number, month: number, leap?: boolean): number;
  /**
   * The text form of a lunar date, "2033-11L-01" (an L after the month of a leap month); null
   * for a date the calendar does not hold. `leap` defaults to false.
   */
  formatLunar(date: { year: number; month: number; day: number; leap?: boolean }): string | null;
  /** The lunar date that a whole text in that form names; null for any other text, or a date the calendar does not hold. */
  parseLunar(text: string): LunarDate | null;

  readonly firstHolidayYear: number;
  readonly lastHolidayYear: number;
  /** Every public holiday of a solar year in date order; [] outside the holiday years. */
  holidays(year: number): Holiday[];
  /** Whether the day is one that holidays(year) lists; a plain Sunday is not. */
  isHoliday(year: number, month: number, day: number): boolean;
  /**
   * The day on which `asked` is kept in `lunarYear`; null for a year outside the table, a date
   * that can never exist, or a day kept past the table's end.
   */
  observance(asked: LunarMonthDay, lunarYear: number, customs?: Customs): Observance | null;
}

/** Loads the calendar once; later calls give the same one. */
export default function load(): Promise<Calendar>;
