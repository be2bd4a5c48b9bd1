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

/**
 * A name of the sexagenary cycle: "BYEONG-SIN", "병신", "丙申", and in the Revised Romanization
 * of Korean, as one word, "Byeongsin".
 */
export interface GanjiName {
  readonly romanized: string;
  readonly hangul: string;
  readonly hanja: string;
  readonly revisedRomanization: string;
}

/** A lunar year's name, with its animal: "MONKEY", "원숭이", and by its usual English name, "Monkey". */
export interface YearName extends GanjiName {
  readonly animal: string;
  readonly animalHangul: string;
  readonly animalEnglish: string;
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
 * A solar term (절기): "입춘", "立春", "Beginning of Spring" at 315° of the Sun's apparent
 * ecliptic longitude. `index` runs in the order of the solar year from 0, 소한 (Minor Cold, 285°),
 * to 23, 동지 (Winter Solstice, 270°); the even ones are `sectional`, the twelve 절 that begin
 * the almanac's months. One frozen object for each term, the same in every year.
 */
export interface SolarTerm {
  readonly index: number;
  readonly hangul: string;
  readonly hanja: string;
  readonly english: string;
  readonly longitude: number;
  readonly sectional: boolean;
}

/** A time of day, 00:00 to 23:59. */
export interface TimeOfDay {
  hour: number;
  minute: number;
}

/**
 * A solar term of a year: its instant in UTC to the minute (as KASI publishes it, rounded to
 * the nearest minute), and its date and time in Korea's calendar time, UTC+8 before 1912 and
 * UTC+9 from 1912 on, as the lunar table reckons its months (the civil clocks of UTC+8:30 and the
 * summer times aside: show `instant` in them if you want them).
 */
export interface SolarTermTime {
  term: SolarTerm;
  instant: Date;
  date: SolarDate;
  time: TimeOfDay;
}

/**
 * The sexagenary year, month and day as an almanac (만세력) names them by the solar terms: the
 * year turns at 입춘, the month at each 절 (at its minute), the day at midnight (the name
 * calendarDay gives).
 */
export interface AlmanacNames {
  yearName: YearName;
  monthName: GanjiName;
  dayName: GanjiName;
}

/**
 * The calendar. Arguments of the wrong type (a string, a fraction, NaN, a missing argument, a
 * `leap` that is not a boolean, an option that `Customs` does not name) throw a TypeError that
 * names the argument; a date that does not
 * exist, or that the table does not hold, gives null (an empty month, a length or leap month 0).
 */
export interface Calendar {
  readonly firstLunarYear: number;
  readonly lastLunarYear: number;
  readonly firstSolarDay: Readonly<SolarDate>;
  readonly lastSolarDay: Readonly<SolarDate>;
  /** The last lunar year KASI published (2050); the years after it are computed. */
  readonly lastPublishedLunarYear: number;

  /**
   * Whether a lunar year, a lunar date or a solar date (as `toLunar` takes it) lies in a
   * computed year, after `lastPublishedLunarYear`; false for a published year, and for a date
   * that does not exist or that the table does not hold.
   */
  isComputed(lunarYear: number): boolean;
  isComputed(date: LunarDate): boolean;
  isComputed(year: number, month: number, day: number): boolean;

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

  /**
   * The 24 solar terms of a solar year in their order, from 소한 in January to 동지 in
   * December: all 24 for 1881 to 2050, those up to the table's last day for 2051 (소한, 대한,
   * 입춘), [] for other years.
   */
  solarTerms(year: number): SolarTermTime[];
  /** The solar term whose date (in Korea's calendar time) is the day; null when none is. */
  solarTermOn(year: number, month: number, day: number): SolarTermTime | null;
  /**
   * The almanac's names at a time (hour 0 to 23, minute 0 to 59) of a solar date, in Korea's
   * calendar time; null for a time outside the day, a date that does not exist, and before
   * 1881's 소한 or after the table's last day.
   */
  almanacNames(year: number, month: number, day: number, hour: number, minute: number): AlmanacNames | null;
}

// The calendar's functions and constants, each callable at once: the module is compiled when
// the package is first imported.
export declare const firstLunarYear: Calendar['firstLunarYear'];
export declare const lastLunarYear: Calendar['lastLunarYear'];
export declare const lastPublishedLunarYear: Calendar['lastPublishedLunarYear'];
export declare const isComputed: Calendar['isComputed'];
export declare const firstSolarDay: Calendar['firstSolarDay'];
export declare const lastSolarDay: Calendar['lastSolarDay'];
export declare const firstHolidayYear: Calendar['firstHolidayYear'];
export declare const lastHolidayYear: Calendar['lastHolidayYear'];
export declare const toLunar: Calendar['toLunar'];
export declare const toSolar: Calendar['toSolar'];
export declare const calendarDay: Calendar['calendarDay'];
export declare const calendarMonth: Calendar['calendarMonth'];
export declare const leapMonth: Calendar['leapMonth'];
export declare const lunarMonthDays: Calendar['lunarMonthDays'];
export declare const formatLunar: Calendar['formatLunar'];
export declare const parseLunar: Calendar['parseLunar'];
export declare const holidays: Calendar['holidays'];
export declare const isHoliday: Calendar['isHoliday'];
export declare const observance: Calendar['observance'];
export declare const solarTerms: Calendar['solarTerms'];
export declare const solarTermOn: Calendar['solarTermOn'];
export declare const almanacNames: Calendar['almanacNames'];

/**
 * The calendar as one object, the same on every call; the promise is resolved already (the
 * functions above need no wait).
 */
export default function load(): Promise<Calendar>;
