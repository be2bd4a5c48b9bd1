// The package's API over the calendar's WebAssembly module: the arguments checked, the packed
// numbers the module gives back unpacked into plain objects, the names looked up in the texts
// the module holds.

const NONE = -1;
// A day's calendar entry in the module's memory, and room for a month of them.
const DAY_FIELDS = 11;
const MONTH_DAYS = 31;
// A holiday there, and a day kept by the customs.
const HOLIDAY_FIELDS = 7;
const HOLIDAY_KINDS = ['regular', 'substitute', 'election', 'designated'];
const LEAP_MOVES = ['none', 'regular_month', 'no_leap_month'];
const DAY_MOVES = ['none', 'last_day', 'next_day'];
const SHORT_MONTHS = ['last', 'next'];
const CUSTOMS = ['keepLeap', 'shortMonth'];
// A solar term there: its index, its minute in UTC from 1970, its date and its minute of the day
// in Korea's calendar time.
const TERM_FIELDS = 6;
const TERMS = 24;
const MINUTE = 60000;

function shown(value) {
  if (typeof value === 'string') return JSON.stringify(value);
  if (typeof value === 'bigint') return `${value}n`;
  if (typeof value === 'symbol') return value.toString();
  if (value === null) return 'null';
  if (typeof value === 'object') return Array.isArray(value) ? 'an array' : 'an object';
  if (typeof value === 'function') return 'a function';
  return String(value);
}

// A TypeError that names the function and the argument.
function refused(fn, name, what, value) {
  return new TypeError(
    value === undefined
      ? `${fn}: ${name} is missing (${what})`
      : `${fn}: ${name} must be ${what}, not ${shown(value)}`,
  );
}

function integer(fn, name, value) {
  if (typeof value === 'number' && Number.isInteger(value)) return value;
  throw refused(fn, name, 'an integer', value);
}

// Whether a number reaches the module as itself: WebAssembly takes 32-bit integers, and wraps
// any other number round (2016 + 2 ** 32 would arrive as 2016). The calendar holds no day so
// far out, so such a number gives what a date that does not exist gives.
const fits = (n) => (n | 0) === n;

function unpackLunar(n) {
  return { year: n >> 10, month: (n >> 6) & 15, day: (n >> 1) & 31, leap: (n & 1) === 1 };
}

function unpackSolar(n) {
  return { year: n >> 9, month: (n >> 5) & 15, day: n & 31 };
}

function object(fn, name, value) {
  if (typeof value === 'object' && value !== null && !Array.isArray(value)) return value;
  throw refused(fn, name, 'an object', value);
}

// An optional argument or member: a boolean (false when missing), or one of `choices` (the
// first when missing).
// An options object whose keys are all among `keys`: another key, a misspelt one most often
// (keepleap), would be silently ignored, so it is refused by name.
function options(fn, name, value, keys) {
  object(fn, name, value);
  for (const key of Object.keys(value)) {
    if (!keys.includes(key)) {
      throw new TypeError(`${fn}: ${name} has no option ${shown(key)} (${keys.join(', ')})`);
    }
  }
  return value;
}

function flag(fn, name, value) {
  if (value === undefined) return false;
  if (typeof value === 'boolean') return value;
  throw refused(fn, name, 'a boolean', value);
}

// A lunar date's fields, as fn takes them from an object; null when a number is beyond what
// the module takes (no such date).
function lunarFields(fn, date) {
  const year = integer(fn, 'date.year', date.year);
  const month = integer(fn, 'date.month', date.month);
  const day = integer(fn, 'date.day', date.day);
  const leap = flag(fn, 'date.leap', date.leap);
  return fits(year) && fits(month) && fits(day) ? { year, month, day, leap } : null;
}

function choice(fn, name, value, choices) {
  if (value === undefined) return 0;
  const index = choices.indexOf(value);
  if (typeof value === 'string' && index >= 0) return index;
  const listed = choices.map((c) => `'${c}'`).join(' or ');
  throw new TypeError(`${fn}: ${name} must be ${listed}, not ${shown(value)}`);
}

export function calendarOf(instance) {
  const m = instance.exports;
  const memory = m.memory.buffer;
  const entries = new Int32Array(memory, m.entries(), DAY_FIELDS * MONTH_DAYS);

  // For each place of the sexagenary cycle its seven texts, then the weekdays from Sunday.
  const texts = new TextDecoder()
    .decode(new Uint8Array(memory, m.texts(), m.texts_size()))
    .split('\0');
  const yearNames = [];
  const names = [];
  for (let place = 0; place < 60; ++place) {
    const [romanized, hangul, hanja, animal, animalHangul, revisedRomanization, animalEnglish] =
      texts.slice(7 * place, 7 * place + 7);
    names.push(Object.freeze({ romanized, hangul, hanja, revisedRomanization }));
    yearNames.push(Object.freeze({
      romanized, hangul, hanja, revisedRomanization, animal, animalHangul, animalEnglish,
    }));
  }
  const weekdays = texts.slice(420, 427);
  // The terms from 소한 (285°) to 동지 (270°); the even ones are the 절 that begin the almanac's
  // months.
  const terms = [];
  for (let index = 0; index < TERMS; ++index) {
    const [hangul, hanja, english] = texts.slice(427 + 3 * index, 430 + 3 * index);
    terms.push(Object.freeze({
      index, hangul, hanja, english, longitude: (285 + 15 * index) % 360, sectional: index % 2 === 0,
    }));
  }

  const textRoom = m.date_text_room();
  const textBytes = new Uint8Array(memory, m.date_text(), textRoom);
  const encoder = new TextEncoder();

  // The holidays' names, decoded once each where they lie in the module's memory.
  const decoder = new TextDecoder();
  const holidayNames = new Map();
  function holidayName(address, size) {
    let name = holidayNames.get(address);
    if (name === undefined) {
      name = decoder.decode(new Uint8Array(memory, address, size));
      holidayNames.set(address, name);
    }
    return name;
  }

  function entryAt(i) {
    const at = i * DAY_FIELDS;
    return {
      solar: { year: entries[at], month: entries[at + 1], day: entries[at + 2] },
      lunar: {
        year: entries[at + 3],
        month: entries[at + 4],
        day: entries[at + 5],
        leap: entries[at + 6] === 1,
      },
      weekday: weekdays[entries[at + 7]],
      yearName: yearNames[entries[at + 8]],
      monthName: names[entries[at + 9]],
      dayName: names[entries[at + 10]],
    };
  }

  function termAt(i) {
    const at = i * TERM_FIELDS;
    const minute = entries[at + 5];
    return {
      term: terms[entries[at]],
      instant: new Date(entries[at + 1] * MINUTE),
      date: { year: entries[at + 2], month: entries[at + 3], day: entries[at + 4] },
      time: { hour: Math.floor(minute / 60), minute: minute % 60 },
    };
  }

  const calendar = {
    firstLunarYear: m.first_lunar_year(),
    lastLunarYear: m.last_lunar_year(),
    firstSolarDay: Object.freeze(unpackSolar(m.first_solar_day())),
    lastSolarDay: Object.freeze(unpackSolar(m.last_solar_day())),

    lastPublishedLunarYear: m.last_published_lunar_year(),

    // Whether a lunar year (one number), a lunar date (an object, as formatLunar takes) or a
    // solar date (three numbers, as toLunar takes) lies in a computed year, after the last
    // that KASI published; false for a published year and outside the table.
    isComputed(year, month, day) {
      if (typeof year === 'object' && year !== null && !Array.isArray(year)) {
        const date = lunarFields('isComputed', year);
        return date !== null &&
          m.is_computed_lunar(date.year, date.month, date.day, date.leap ? 1 : 0) === 1;
      }
      if (typeof year !== 'number') {
        throw refused('isComputed', 'year', 'an integer or a lunar date', year);
      }
      integer('isComputed', 'year', year);
      if (month === undefined && day === undefined) {
        return fits(year) && m.is_computed_year(year) === 1;
      }
      integer('isComputed', 'month', month);
      integer('isComputed', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return false;
      return m.is_computed_solar(year, month, day) === 1;
    },

    toLunar(year, month, day) {
      integer('toLunar', 'year', year);
      integer('toLunar', 'month', month);
      integer('toLunar', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      const n = m.to_lunar(year, month, day);
      return n === NONE ? null : unpackLunar(n);
    },

    toSolar(year, month, day, leap) {
      integer('toSolar', 'year', year);
      integer('toSolar', 'month', month);
      integer('toSolar', 'day', day);
      const isLeap = flag('toSolar', 'leap', leap);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      const n = m.to_solar(year, month, day, isLeap ? 1 : 0);
      return n === NONE ? null : unpackSolar(n);
    },

    calendarDay(year, month, day) {
      integer('calendarDay', 'year', year);
      integer('calendarDay', 'month', month);
      integer('calendarDay', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      return m.calendar_day(year, month, day) === 1 ? entryAt(0) : null;
    },

    calendarMonth(year, month) {
      integer('calendarMonth', 'year', year);
      integer('calendarMonth', 'month', month);
      if (!fits(year) || !fits(month)) return [];
      const count = m.calendar_month(year, month);
      const days = new Array(count);
      for (let i = 0; i < count; ++i) days[i] = entryAt(i);
      return days;
    },

    firstHolidayYear: m.first_holiday_year(),
    lastHolidayYear: m.last_holiday_year(),

    holidays(year) {
      integer('holidays', 'year', year);
      if (!fits(year)) return [];
      const count = m.holidays(year);
      const list = new Array(count);
      for (let i = 0; i < count; ++i) {
        const at = i * HOLIDAY_FIELDS;
        list[i] = {
          date: { year, month: entries[at], day: entries[at + 1] },
          kind: HOLIDAY_KINDS[entries[at + 2]],
          korean: holidayName(entries[at + 3], entries[at + 4]),
          english: holidayName(entries[at + 5], entries[at + 6]),
        };
      }
      return list;
    },

    isHoliday(year, month, day) {
      integer('isHoliday', 'year', year);
      integer('isHoliday', 'month', month);
      integer('isHoliday', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return false;
      return m.is_holiday(year, month, day) === 1;
    },

    observance(asked, lunarYear, customs) {
      object('observance', 'asked', asked);
      const month = integer('observance', 'asked.month', asked.month);
      const day = integer('observance', 'asked.day', asked.day);
      const leap = flag('observance', 'asked.leap', asked.leap);
      integer('observance', 'lunarYear', lunarYear);
      let keepLeap = false;
      let shortMonth = 0;
      if (customs !== undefined) {
        options('observance', 'customs', customs, CUSTOMS);
        keepLeap = flag('observance', 'customs.keepLeap', customs.keepLeap);
        shortMonth = choice('observance', 'customs.shortMonth', customs.shortMonth, SHORT_MONTHS);
      }
      if (!fits(month) || !fits(day) || !fits(lunarYear)) return null;
      if (m.observance(month, day, leap ? 1 : 0, lunarYear, keepLeap ? 1 : 0, shortMonth) !== 1) {
        return null;
      }
      return {
        solar: { year: entries[0], month: entries[1], day: entries[2] },
        kept: { year: entries[3], month: entries[4], day: entries[5], leap: entries[6] === 1 },
        leapMove: LEAP_MOVES[entries[7]],
        dayMove: DAY_MOVES[entries[8]],
      };
    },

    formatLunar(date) {
      object('formatLunar', 'date', date);
      const fields = lunarFields('formatLunar', date);
      if (fields === null) return null;
      const { year, month, day, leap } = fields;
      const length = m.format_lunar(year, month, day, leap ? 1 : 0);
      return length === 0 ? null : decoder.decode(textBytes.subarray(0, length));
    },

    parseLunar(text) {
      if (typeof text !== 'string') throw refused('parseLunar', 'text', 'a string', text);
      // Longer than the room is longer than any date's form.
      if (text.length >= textRoom) return null;
      const { written } = encoder.encodeInto(text, textBytes);
      if (m.parse_lunar(written) !== 1) return null;
      return { year: entries[0], month: entries[1], day: entries[2], leap: entries[3] === 1 };
    },

    solarTerms(year) {
      integer('solarTerms', 'year', year);
      if (!fits(year)) return [];
      const count = m.solar_terms(year);
      const list = new Array(count);
      for (let i = 0; i < count; ++i) list[i] = termAt(i);
      return list;
    },

    solarTermOn(year, month, day) {
      integer('solarTermOn', 'year', year);
      integer('solarTermOn', 'month', month);
      integer('solarTermOn', 'day', day);
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      return m.solar_term_on(year, month, day) === 1 ? termAt(0) : null;
    },

    almanacNames(year, month, day, hour, minute) {
      integer('almanacNames', 'year', year);
      integer('almanacNames', 'month', month);
      integer('almanacNames', 'day', day);
      integer('almanacNames', 'hour', hour);
      integer('almanacNames', 'minute', minute);
      if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return null;
      if (!fits(year) || !fits(month) || !fits(day)) return null;
      const n = m.almanac_names(year, month, day, hour * 60 + minute);
      if (n === NONE) return null;
      return { yearName: yearNames[n >> 12], monthName: names[(n >> 6) & 63], dayName: names[n & 63] };
    },

    leapMonth(year) {
      integer('leapMonth', 'year', year);
      return fits(year) ? m.leap_month(year) : 0;
    },

    lunarMonthDays(year, month, leap) {
      integer('lunarMonthDays', 'year', year);
      integer('lunarMonthDays', 'month', month);
      const isLeap = flag('lunarMonthDays', 'leap', leap);
      if (!fits(year) || !fits(month)) return 0;
      return m.lunar_month_days(year, month, isLeap ? 1 : 0);
    },
  };
  return Object.freeze(calendar);
}
