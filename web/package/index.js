// The calendar, for node, browsers and bundlers alike: the WebAssembly module, embedded in
// module.js, compiled and instantiated synchronously when this module is first imported, so the
// functions may be called at once (and a CommonJS require of the package works where node
// requires ES modules).
import { calendarOf } from './calendar.js';
import text from './module.js';

const bytes = new Uint8Array(text.length);
for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) ^ 64;
const instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), {});
// The module derives its tables from the compact ones it holds, once, before any other call.
instance.exports._initialize();
const calendar = calendarOf(instance);

export const {
  firstLunarYear, lastLunarYear, lastPublishedLunarYear, firstSolarDay, lastSolarDay,
  firstHolidayYear, lastHolidayYear,
  toLunar, toSolar, calendarDay, calendarMonth, leapMonth, lunarMonthDays, formatLunar, parseLunar,
  holidays, isHoliday, observance, solarTerms, solarTermOn, almanacNames,
  isComputed,
} = calendar;

// The calendar as one object, for those who load it as the package's first versions did: the
// same object on every call, already there.
export default function load() {
  return Promise.resolve(calendar);
}
