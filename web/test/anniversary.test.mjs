// The page's anniversary against lunar-anniversary: for a table of anniversaries and for every
// month, day, leap month and custom over many years, the calendar that anniversary.js writes
// with ical.js, of the events that the program's C++ makes in page.wasm, holds the same
// lines as the program's --ics output, written with libical, for the same anniversary, customs,
// years and language (the program in LANGUAGE=ko or en), property by property after unfolding
// and octet by octet as folded, but for the product identifier that names the page; both keep
// RFC 5545's line rules; Python's icalendar reads both back alike. The dates that the module
// gives are the program's text lines'.
//   LUNISOLAR_ANNIVERSARY       the built lunar-anniversary
//   LUNISOLAR_ANNIVERSARY_WASM  the built page.wasm, the page's module
//   LUNISOLAR_SITE              web/site (anniversary.js, texts.js)
//   LUNISOLAR_ICAL              ical.js's ES module
//   LUNISOLAR_TEXTS_KO          the Korean texts, made by catalogue.mjs from the build's .mo
//   LUNISOLAR_VERSION           the project's version
// The package korean-lunisolar is installed beside this file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import load from 'korean-lunisolar';

const program = process.env.LUNISOLAR_ANNIVERSARY;
const site = process.env.LUNISOLAR_SITE;
const { default: ICAL } = await import(pathToFileURL(process.env.LUNISOLAR_ICAL).href);
const { anniversariesOf, productId } = await import(
  pathToFileURL(join(site, 'anniversary.js')).href
);
const wasm = readFileSync(process.env.LUNISOLAR_ANNIVERSARY_WASM);
const anniversaries = await anniversariesOf(async (imports) => {
  const { instance } = await WebAssembly.instantiate(wasm, imports);
  // As the page starts it: a module that derives its tables does so once, first.
  instance.exports._initialize?.();
  return instance;
});
const { textsOf } = await import(pathToFileURL(join(site, 'texts.js')).href);
const [major, minor] = process.env.LUNISOLAR_VERSION.split('.');

const cal = await load();
const languages = {
  ko: textsOf(JSON.parse(readFileSync(process.env.LUNISOLAR_TEXTS_KO, 'utf8'))),
  en: textsOf(undefined),
};
const epoch = 1800000000; // 2027-01-15T08:00:00Z, the calendars' DTSTAMP
const stamp = new Date(epoch * 1000);

// The program's run for a case: its standard output as bytes, its standard error, its status.
const environment = { ...process.env, LANG: 'C.UTF-8', SOURCE_DATE_EPOCH: String(epoch) };
for (const name of ['LC_ALL', 'LC_MESSAGES', 'LANGUAGE']) delete environment[name];

function argumentsOf(c, ics = true) {
  const args = ['--from', String(c.from), '--to', String(c.to)];
  if (ics) args.push('--ics');
  if (c.leap) args.push('--leap');
  if (c.keepLeap) args.push('--keep-leap');
  if (c.shortMonth) args.push(`--short-month=${c.shortMonth}`);
  if (c.eve) args.push('--eve');
  if (ics && c.remind) args.push(`--remind=${c.remind}`);
  if (c.title) args.push(`--summary=${c.title}`);
  if (ics && c.calendarName !== undefined) args.push(`--calendar-name=${c.calendarName}`);
  args.push('--', String(c.month), String(c.day));
  return args;
}

function run(c, ics = true) {
  return new Promise((resolve) => {
    execFile(
      program,
      argumentsOf(c, ics),
      { env: { ...environment, LANGUAGE: c.language }, encoding: 'buffer', maxBuffer: 1 << 26 },
      (error, stdout, stderr) => {
        resolve({ out: stdout, err: stderr.toString('utf8'), status: error ? error.code : 0 });
      },
    );
  });
}

function page(c) {
  const reminders = c.remind === undefined
    ? {}
    : { reminders: anniversaries.reminders(languages[c.language], c.remind).minutes };
  return anniversaries.calendar(
    ICAL,
    languages[c.language],
    { month: c.month, day: c.day, leap: c.leap ?? false, title: c.title ?? '' },
    { keepLeap: c.keepLeap ?? false, shortMonth: c.shortMonth ?? 'last', eve: c.eve ?? false },
    { from: c.from, to: c.to },
    { stamp, ...reminders, ...(c.calendarName === undefined ? {} : { calendarName: c.calendarName }) },
  );
}

const name = (c) =>
  `${c.language} ${c.leap ? 'leap ' : ''}${c.month}-${c.day}` +
  `${c.keepLeap ? ' keep-leap' : ''}${c.shortMonth ? ` short-month=${c.shortMonth}` : ''}` +
  `${c.eve ? ' eve' : ''}${c.remind ? ` remind=${c.remind}` : ''}` +
  ` ${c.from}-${c.to}${c.title ? ` ${JSON.stringify(c.title)}` : ''}` +
  `${c.calendarName !== undefined ? ` calendar ${JSON.stringify(c.calendarName)}` : ''}`;

const utf8 = new TextDecoder('utf-8', { fatal: true });

// RFC 5545's lines, octet by octet: each ends in CRLF (no CR or LF alone), holds at most 75
// octets before it, is whole UTF-8 (no fold inside a character); a continuation begins with a
// space, the first line does not, and no line is empty. Gives the faults found.
function lineFaults(bytes) {
  const faults = [];
  let start = 0;
  let number = 0;
  while (start < bytes.length) {
    ++number;
    const end = bytes.indexOf(0x0a, start);
    if (end < 0) {
      faults.push('the last line does not end in CRLF');
      break;
    }
    const line = bytes.subarray(start, end > start && bytes[end - 1] === 0x0d ? end - 1 : end);
    if (line.length === end - start) faults.push(`line ${number}: an LF alone`);
    if (line.includes(0x0d)) faults.push(`line ${number}: a CR alone`);
    if (line.length > 75) faults.push(`line ${number}: ${line.length} octets`);
    if (line.length === 0) faults.push(`line ${number}: empty`);
    if (number === 1 && line[0] === 0x20) faults.push('the first line is a continuation');
    try {
      utf8.decode(line);
    } catch {
      faults.push(`line ${number}: folded inside a character`);
    }
    start = end + 1;
  }
  return faults;
}

// The content lines, unfolded.
const unfolded = (text) => text.replaceAll('\r\n ', '').split('\r\n').slice(0, -1);

const pageId = `-//korean-lunisolar//page ${major}.${minor}//EN`;
const programId = `-//korean-lunisolar//lunar-anniversary ${major}.${minor}//EN`;

// The page's calendar against the program's output: the faults found, and the events compared.
// The same octets, folded alike, but for the product identifier; where they differ, the first
// content line that differs, after unfolding.
function differences(text, programOut) {
  const faults = [];
  for (const fault of lineFaults(Buffer.from(text, 'utf8'))) {
    faults.push(`the page's calendar: ${fault}`);
  }
  const theirs = programOut.toString('utf8');
  const events = theirs.split('BEGIN:VEVENT\r\n').length - 1;
  if (text === theirs.replace(`PRODID:${programId}\r\n`, `PRODID:${pageId}\r\n`)) {
    return { faults, events };
  }
  for (const fault of lineFaults(programOut)) faults.push(`the program's calendar: ${fault}`);
  const mine = unfolded(text);
  const expected = unfolded(theirs).map((line) =>
    line === `PRODID:${programId}` ? `PRODID:${pageId}` : line);
  let event = 0;
  const first = mine.findIndex((line, i) => {
    if (line === 'BEGIN:VEVENT') ++event;
    return line !== expected[i];
  });
  if (first >= 0 || mine.length !== expected.length) {
    const at = first >= 0 ? first : Math.min(mine.length, expected.length);
    faults.push(`line ${at + 1} (event ${event}): ${JSON.stringify(mine[at])}, ` +
                `the program's ${JSON.stringify(expected[at])}`);
  } else {
    faults.push('the lines are folded otherwise');
  }
  return { faults, events };
}

test('the page names itself as the programs do, with the build\'s version', () => {
  assert.equal(productId, pageId);
});

// Hangul, commas, semicolons, backslashes, colons, quotes, a tab and a newline, characters
// beyond the BMP, and titles long enough to fold, through hangul and ASCII.
const longKorean =
  '할아버지와 할머니의 제사, 온 가족이 큰집에 모이는 날; 음식은 전날까지 준비할 것 \\ 잊지 말기. ' +
  '제사상은 홍동백서, 조율이시; 지방은 한지에 쓰고 \\ 축문은 큰아버지께서 읽으신다';
const longEnglish =
  "Grandfather's memorial rite, the whole family at the eldest's house; food made the day " +
  'before, the table set east to west: red fruit east, white west \\ the prayer read aloud';
const table = [
  { month: 3, day: 15, from: 2025, to: 2035 },
  { month: 3, day: 15, from: 2025, to: 2035, keepLeap: true, shortMonth: 'next' },
  { month: 11, day: 1, leap: true, from: 2030, to: 2040 },
  { month: 11, day: 1, leap: true, keepLeap: true, from: 2030, to: 2040 },
  { month: 6, day: 10, leap: true, keepLeap: true, from: 2030, to: 2040 },
  { month: 1, day: 30, from: 2020, to: 2035 },
  { month: 1, day: 30, shortMonth: 'next', from: 2020, to: 2035 },
  { month: 11, day: 30, leap: true, keepLeap: true, shortMonth: 'next', from: 2033, to: 2035 },
  { month: 11, day: 30, leap: true, keepLeap: true, shortMonth: 'last', from: 2030, to: 2040 },
  { month: 11, day: 30, leap: true, shortMonth: 'next', from: 2030, to: 2040 },
  { month: 12, day: 30, shortMonth: 'next', from: 2045, to: 2050 },
  { month: 12, day: 30, shortMonth: 'last', from: 2045, to: 2050 },
  { month: 1, day: 1, from: 1881, to: 1890 },
  { month: 5, day: 5, title: '할머니 기일', from: 2027, to: 2036 },
  { month: 5, day: 5, title: 'a,b;c\\d:e "f"', from: 2027, to: 2029 },
  { month: 8, day: 15, title: longKorean, from: 2027, to: 2031 },
  { month: 8, day: 15, title: longEnglish, from: 2027, to: 2031 },
  { month: 8, day: 15, title: `${'가'.repeat(24)}a${'가'.repeat(60)}`, from: 2027, to: 2028 },
  { month: 8, day: 15, title: 'x'.repeat(300), from: 2027, to: 2028 },
  { month: 2, day: 29, title: '🎂 생일 🎉 '.repeat(8), from: 2027, to: 2030 },
  { month: 2, day: 29, title: 'tab\there\nand a new line', from: 2027, to: 2030 },
  { month: 3, day: 15, title: 'lunar 3-15', from: 2027, to: 2029 },
  { month: 4, day: 8, calendarName: '우리 집, 제사; 기일\\생일', from: 2027, to: 2029 },
  { month: 4, day: 8, calendarName: `${longKorean}\n둘째 줄`, from: 2027, to: 2029 },
  { month: 9, day: 9, leap: true, title: longEnglish, calendarName: longEnglish, from: 2027,
    to: 2050 },
  // On the eve, across a year's end and the table's ends, and with reminders of every kind.
  { month: 1, day: 1, eve: true, from: 1881, to: 1885 },
  { month: 12, day: 30, eve: true, shortMonth: 'next', from: 2045, to: 2050 },
  { month: 11, day: 1, leap: true, keepLeap: true, eve: true, from: 2030, to: 2040 },
  { month: 2, day: 30, eve: true, title: '할머니 기일', from: 2027, to: 2036 },
  { month: 3, day: 15, remind: '1d', from: 2027, to: 2029 },
  { month: 3, day: 15, remind: '7d,9h,90m,1d,0m,366d,1500m,24h', from: 2027, to: 2029 },
  { month: 8, day: 15, eve: true, remind: '2d,30m', title: longKorean, from: 2027, to: 2030 },
].flatMap((c) => [{ ...c, language: 'ko' }, { ...c, language: 'en' }]);

// The program's --ics runs for many cases: a few shells, each running its share of them one
// after the other into files (a process started from node costs more than the program's run).
let batches = 0;
async function runAll(cases) {
  const folder = join(process.cwd(), `runs-${++batches}`);
  mkdirSync(folder, { recursive: true });
  const quoted = (text) => `'${text.replaceAll("'", "'\\''")}'`;
  const shells = Math.min(8, availableParallelism(), cases.length);
  const scripts = Array.from({ length: shells }, () => []);
  for (const [i, c] of cases.entries()) {
    const file = join(folder, String(i));
    scripts[i % shells].push(
      `LANGUAGE=${c.language} ${[program, ...argumentsOf(c)].map(quoted).join(' ')} ` +
      `>${quoted(`${file}.out`)} 2>${quoted(`${file}.err`)}; echo $? >${quoted(`${file}.status`)}`,
    );
  }
  await Promise.all(scripts.map((lines, k) => {
    const script = join(folder, `run-${k}.sh`);
    writeFileSync(script, `${lines.join('\n')}\n`);
    return new Promise((resolve, reject) => {
      execFile('/bin/sh', [script], { env: environment }, (error) =>
        error ? reject(error) : resolve());
    });
  }));
  return cases.map((c, i) => {
    const file = join(folder, String(i));
    return {
      out: readFileSync(`${file}.out`),
      err: readFileSync(`${file}.err`, 'utf8'),
      status: Number(readFileSync(`${file}.status`, 'utf8')),
    };
  });
}

// Each case's page calendar against the program's: the faults, each named by its case, and the
// events compared.
async function compareAll(cases) {
  const runs = await runAll(cases);
  const faults = [];
  let events = 0;
  for (const [i, c] of cases.entries()) {
    const found = compared(c, runs[i]);
    events += found.events;
    for (const fault of found.faults) faults.push(`${name(c)}: ${fault}`);
  }
  return { faults, events };
}

function compared(c, { out, err, status }) {
  if (status !== 0) return { faults: [`the program's status ${status}: ${err}`], events: 0 };
  const text = page(c);
  if (out.length === 0) {
    // The program writes no calendar without an event, and says so.
    const said = /nothing written/.test(err);
    if (text === '' && said) return { faults: [], events: 0 };
    return { faults: [`the page made ${JSON.stringify(text)}; the program ${err}`], events: 0 };
  }
  return differences(text, out);
}

test('a table of anniversaries: the page\'s calendar is the program\'s', async (t) => {
  const { faults, events } = await compareAll(table);
  assert.deepEqual(faults, []);
  t.diagnostic(`${table.length} calendars, ${events} events`);
});

test('the dates look at the table\'s years alone, and take integers only', () => {
  const asked = { month: 11, day: 1, leap: true };
  const customs = { keepLeap: true, shortMonth: 'last' };
  const whole = anniversaries.dates(asked, customs, { from: 1881, to: 2100 });
  assert.equal(whole.length, 220);
  assert.deepEqual(anniversaries.dates(asked, customs, { from: -1e15, to: 1e15 }), whole);
  assert.deepEqual(anniversaries.dates(asked, customs, { from: 2101, to: 1e15 }), []);
  assert.deepEqual(anniversaries.dates(asked, customs, { from: 2040, to: 2030 }), []);
  assert.deepEqual(anniversaries.dates(asked, customs, { from: 2033, to: 2033 }), [{
    lunarYear: 2033, solar: { year: 2033, month: 12, day: 22 },
    kept: { year: 2033, month: 11, day: 1, leap: true }, leapMove: 'none', dayMove: 'none',
    eve: false, moved: '',
  }]);
  for (const years of [{ from: '2027', to: 2030 }, { from: 2027, to: 2030.5 }, { from: 2027 },
                       { from: NaN, to: 2030 }, undefined]) {
    assert.throws(() => anniversaries.dates(asked, customs, years), TypeError,
                  JSON.stringify(years));
  }
  assert.equal(page({ month: 1, day: 1, from: 2101, to: 2110, language: 'ko' }), '');
});

// The UIDs are the same in every language, and the same for customs that cannot move the date,
// so that a calendar imported again, in the other language too, updates its events.
test('the UIDs do not depend on the language, nor on customs that cannot move the date', () => {
  const uids = (c) => page(c).split('\r\n').filter((line) => line.startsWith('UID:'));
  for (const c of table.filter((t) => t.language === 'ko')) {
    assert.deepEqual(uids({ ...c, language: 'en' }), uids(c), name(c));
  }
  const years = { from: 2027, to: 2040, language: 'ko' };
  assert.deepEqual(uids({ month: 3, day: 15, ...years }),
                   uids({ month: 3, day: 15, keepLeap: true, shortMonth: 'next', ...years }));
  assert.deepEqual(uids({ month: 6, day: 29, leap: true, ...years }),
                   uids({ month: 6, day: 29, leap: true, shortMonth: 'next', ...years }));
  assert.notDeepEqual(uids({ month: 6, day: 30, leap: true, ...years }),
                      uids({ month: 6, day: 30, leap: true, shortMonth: 'next', ...years }));
  assert.notDeepEqual(uids({ month: 6, day: 1, leap: true, ...years }),
                      uids({ month: 6, day: 1, leap: true, keepLeap: true, ...years }));
});

test('the table\'s dates are the program\'s text lines\'', async () => {
  for (const c of table) {
    const { out, status, err } = await run(c, false);
    assert.equal(status, 0, `${name(c)}: ${err}`);
    // The dates' lines, the line before the first date of a computed year aside.
    const lines = out.toString('utf8').split('\n').slice(0, -1)
      .filter((line) => !line.startsWith('# ')).map((line) => line.split('\t'));
    const dates = anniversaries.dates(
      { month: c.month, day: c.day, leap: c.leap ?? false, title: c.title ?? '' },
      { keepLeap: c.keepLeap ?? false, shortMonth: c.shortMonth ?? 'last', eve: c.eve ?? false },
      { from: c.from, to: c.to },
      languages[c.language],
    );
    const two = (n) => String(n).padStart(2, '0');
    assert.deepEqual(
      dates.map((d) => [`${d.solar.year}-${two(d.solar.month)}-${two(d.solar.day)}`,
                        cal.formatLunar(d.kept)]),
      lines.map((fields) => [fields[0], fields[2]]),
      name(c),
    );
    // A line names the custom that moved its date, as a date's leapMove, dayMove and eve do, in
    // the words of the date's `moved`.
    for (const [i, d] of dates.entries()) {
      const moved = d.leapMove !== 'none' || d.dayMove !== 'none' || d.eve;
      assert.ok(d.lunarYear >= c.from && d.lunarYear <= c.to, name(c));
      assert.equal(d.eve, c.eve ?? false, name(c));
      assert.equal(lines[i].length, moved ? 5 : 4, `${name(c)}: ${lines[i].join(' ')}`);
      assert.equal(d.moved, moved ? lines[i][4] : '', `${name(c)}: ${lines[i].join(' ')}`);
    }
  }
});

// The titles and names that the program refuses, the page refuses alike, with the same words:
// the page says why before it makes a calendar, and anniversaries.calendar makes none.
const badTitles = [
  '', ' ', '\u3000\t\n', 'a\u0001b', 'a\rb', 'x\u007f', '가\u0085', '\ufeffa', '할머니\u202e일기',
  '\u2066x', 'a\u2028', 'b\u2029', '\ufdd0', 'x\uffff', '🎂\u{1fffe}', '가나다\u{10ffff}',
  // Titles that show nothing: default-ignorable characters alone, or with white space.
  '\u200b', '\u200e\u200f', '\u00ad', '\u3164', '\uffa0', '\u115f\u1160', ' \u2060\u00a0',
  '\u{e0020}',
  // Longer than the program takes, in ASCII and in hangul.
  'x'.repeat(65537), '가'.repeat(21845) + 'ab',
];

test('the titles the program refuses, the page refuses, in the same words', async () => {
  for (const language of ['ko', 'en']) {
    const texts = languages[language];
    for (const title of badTitles) {
      for (const [option, member] of [['summary', 'title'], ['calendar-name', 'calendarName']]) {
        const { status, err } = await new Promise((resolve) => {
          execFile(program, ['--ics', `--${option}=${title}`, '1', '1'],
            { env: { ...environment, LANGUAGE: language } },
            (error, out, stderr) => resolve({ status: error?.code ?? 0, err: stderr }));
        });
        const fault = anniversaries.titleFault(texts, title);
        assert.equal(status, 2, JSON.stringify(title));
        assert.equal(err, `lunar-anniversary: --${option}: ${fault}\n`, JSON.stringify(title));
        if (title === '' && member === 'title') continue; // the page's default title
        const c = { month: 1, day: 1, from: 2027, to: 2028, language, [member]: title };
        assert.throws(() => page(c), (error) => error instanceof RangeError &&
          error.message.endsWith(`: ${fault}`), JSON.stringify(title));
      }
    }
    for (const c of table) {
      if (c.title) assert.equal(anniversaries.titleFault(texts, c.title), '', name(c));
      if (c.calendarName) {
        assert.equal(anniversaries.titleFault(texts, c.calendarName), '', name(c));
      }
    }
  }
  // A lone surrogate, which UTF-8 cannot hold, as the program's bytes that are not UTF-8.
  const { stdout } = await new Promise((resolve) => {
    execFile('/bin/sh', ['-c', '"$0" --ics --summary="$(printf \'ab\\355\\240\\200c\')" 1 1 2>&1',
      program], { env: { ...environment, LANGUAGE: 'ko' } },
      (error, out) => resolve({ stdout: out }));
  });
  const fault = anniversaries.titleFault(languages.ko, 'ab\ud800c');
  assert.equal(stdout, `lunar-anniversary: --summary: ${fault}\n`);
  assert.equal(anniversaries.titleFault(languages.en, 'ab\udc00'),
               'the title is not valid UTF-8 at byte 3');
});

// The reminders the program takes, the page takes alike, and those it refuses, the page refuses
// with the same reminder named: the program's words but for the option's name.
test('the reminders are read as --remind reads them', async () => {
  const said = {
    empty: /^--remind needs a time/,
    not_a_time: /^--remind (.*) is not a number and a unit, d, h or m \(1d, 9h, 30m\)$/,
    too_early: /^--remind (.*) is more than 366 days before the day$/,
  };
  const cases = ['1d', '9h', '30m', '0m', '1d,1d,24h,1440m', '366d', '8784h', '527040m', '367d',
    '8785h', '527041m', '99999999999999999999d', '', 'd', '1', '1x', '1d,', ',1d', '1d,,2h',
    '-1d', '+1d', '1 d', '1D', '1.5d', '１d', '1d,2x', `${'9'.repeat(60)}m`, '가d'];
  for (const text of cases) {
    const { status, err } = await new Promise((resolve) => {
      execFile(program, ['--ics', `--remind=${text}`, '1', '1'],
        { env: { ...environment, LANGUAGE: 'en' }, encoding: 'utf8' },
        (error, out, stderr) => resolve({ status: error?.code ?? 0, err: stderr }));
    });
    const read = anniversaries.reminders(languages.en, text);
    if (status === 0) {
      assert.ok(Array.isArray(read.minutes), `${JSON.stringify(text)}: ${JSON.stringify(read)}`);
      assert.equal(new Set(read.minutes).size, read.minutes.length, JSON.stringify(text));
      continue;
    }
    const message = err.replace(/^lunar-anniversary: /, '').replace(/\n$/, '');
    const match = said[read.fault]?.exec(message);
    assert.ok(match, `${JSON.stringify(text)}: ${JSON.stringify(read)}, the program ${message}`);
    if (read.fault !== 'empty') assert.equal(read.value, match[1], JSON.stringify(text));
  }
  assert.deepEqual(anniversaries.reminders(languages.en, '7d,9h,90m,1d,0m,7d').minutes,
    [10080, 540, 90, 1440, 0]);
  for (const reminders of [['1d'], [-1], [1.5], 1440]) {
    assert.throws(() => anniversaries.calendar(ICAL, languages.en, { month: 1, day: 1 }, {},
      { from: 2027, to: 2028 }, { stamp, reminders }), TypeError, JSON.stringify(reminders));
  }
});

// Every character alone: blank by the module exactly when it is white space or default-ignorable
// by this JavaScript engine's Unicode, unless it is refused for being what it is.
test('a title that shows nothing is blank by the engine\'s Unicode properties too', () => {
  const showsNothing = /^[\p{White_Space}\p{Default_Ignorable_Code_Point}]$/u;
  const blank = anniversaries.titleFault(languages.en, ' ');
  const differing = [];
  for (let c = 0; c <= 0x10ffff; ++c) {
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const character = String.fromCodePoint(c);
    const fault = anniversaries.titleFault(languages.en, character);
    const invisible = showsNothing.test(character);
    if (invisible ? fault === '' : fault === blank) differing.push(c.toString(16));
  }
  assert.deepEqual(differing, []);
});

// Every month and day, regular and leap, by every custom that can move it: 1116 anniversaries a
// language, untitled (their default titles), Korean over the whole table, English over years
// with three leap months.
function everyAnniversary(language, from, to) {
  const cases = [];
  for (let month = 1; month <= 12; ++month) {
    for (let day = 1; day <= 30; ++day) {
      for (const leap of [false, true]) {
        for (const keepLeap of leap ? [false, true] : [false]) {
          for (const shortMonth of day === 30 ? ['last', 'next'] : [undefined]) {
            cases.push({ language, month, day, leap, keepLeap, shortMonth, from, to });
          }
        }
      }
    }
  }
  return cases;
}

test('every anniversary, ko, 1881-2050: the page\'s calendar is the program\'s', async (t) => {
  const cases = everyAnniversary('ko', 1881, 2050);
  const { faults, events } = await compareAll(cases);
  assert.deepEqual(faults.slice(0, 10), []);
  t.diagnostic(`${cases.length} calendars, ${events} events`);
});

// The events of a calendar, each from its BEGIN:VEVENT to its END:VEVENT, by their UIDs.
function eventsOf(text) {
  const events = new Map();
  for (const block of text.split('BEGIN:VEVENT\r\n').slice(1)) {
    const event = block.slice(0, block.indexOf('END:VEVENT\r\n'));
    events.set(/^UID:(.*)\r\n/m.exec(event)[1], event);
  }
  return events;
}

// In English an anniversary given no title is the one given its default title ("lunar 3-15"):
// the program writes the same events for both. So English runs the program once, on a list of
// every anniversary, and each of the page's calendars holds, octet by octet, the events of the
// program's calendar that are its anniversary's.
test('every anniversary, en, 2030-2040: the page\'s events are the program\'s', async (t) => {
  const cases = everyAnniversary('en', 2030, 2040);
  const list = cases.map((c) => {
    const words = [c.leap ? 'leap' : '', c.keepLeap ? 'keep-leap' : '',
                   c.shortMonth ? `short-month=${c.shortMonth}` : ''].filter((w) => w !== '');
    return `${c.leap ? 'lunar leap' : 'lunar'} ${c.month}-${c.day}\t${c.month}\t${c.day}` +
           `\t${words.join(',')}\n`;
  });
  const file = join(process.cwd(), 'every-anniversary.tsv');
  writeFileSync(file, list.join(''));
  const out = await new Promise((resolve, reject) => {
    execFile(program, ['--ics', '--from', '2030', '--to', '2040', '--file', file],
      { env: { ...environment, LANGUAGE: 'en' }, encoding: 'buffer', maxBuffer: 1 << 26 },
      (error, stdout, stderr) => (error ? reject(new Error(stderr.toString())) : resolve(stdout)));
  });
  assert.deepEqual(lineFaults(out), []);
  const theirs = eventsOf(out.toString('utf8'));
  const faults = [];
  let events = 0;
  for (const c of cases) {
    const text = page(c);
    for (const fault of lineFaults(Buffer.from(text, 'utf8'))) faults.push(`${name(c)}: ${fault}`);
    for (const [uid, event] of eventsOf(text)) {
      ++events;
      if (theirs.get(uid) !== event) {
        faults.push(`${name(c)}: ${JSON.stringify(event)}, the program's ` +
                    `${JSON.stringify(theirs.get(uid))}`);
      }
    }
  }
  assert.deepEqual(faults.slice(0, 10), []);
  assert.equal(events, theirs.size);
  t.diagnostic(`${cases.length} calendars, ${events} events`);
});

// Python's icalendar (Debian's python3-icalendar) reads each calendar of the table back: the
// page's as the program's, with the titles, dates and UIDs the page means.
const reader = `
import json, sys, icalendar
for path in sys.argv[1:]:
    calendar = icalendar.Calendar.from_ical(open(path, 'rb').read())
    events = []
    for e in calendar.walk('VEVENT'):
        events.append({
            'uid': str(e['UID']), 'summary': str(e['SUMMARY']),
            'description': str(e['DESCRIPTION']),
            'start': e.decoded('DTSTART').isoformat(), 'end': e.decoded('DTEND').isoformat(),
            'transp': str(e['TRANSP']), 'categories': [str(c) for c in e['CATEGORIES'].cats],
        })
    print(json.dumps({'name': str(calendar.get('X-WR-CALNAME')), 'events': events}))
`;

test('Python\'s icalendar reads the page\'s calendars as the program\'s', async () => {
  const folder = join(process.cwd(), 'calendars');
  mkdirSync(folder, { recursive: true });
  const files = [];
  const made = [];
  for (const [i, c] of table.entries()) {
    const { out } = await run(c);
    if (out.length === 0) continue;
    writeFileSync(join(folder, `page-${i}.ics`), page(c));
    writeFileSync(join(folder, `program-${i}.ics`), out);
    files.push(join(folder, `page-${i}.ics`), join(folder, `program-${i}.ics`));
    made.push(c);
  }
  const stdout = await new Promise((resolve, reject) => {
    execFile('/usr/bin/python3', ['-c', reader, ...files], { maxBuffer: 1 << 26 },
      (error, out, err) => (error ? reject(new Error(err)) : resolve(out)));
  });
  const read = stdout.split('\n').slice(0, -1).map((line) => JSON.parse(line));
  assert.equal(read.length, files.length);
  const iso = ({ year, month, day }) =>
    `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
  for (const [k, c] of made.entries()) {
    const [mine, theirs] = [read[2 * k], read[2 * k + 1]];
    assert.deepEqual(mine, theirs, name(c));
    const texts = languages[c.language];
    const title = c.title ||
      texts.tr(c.leap ? 'lunar leap {month}-{day}' : 'lunar {month}-{day}')
        .replace('{month}', c.month).replace('{day}', c.day);
    assert.equal(mine.name, c.calendarName ?? texts.tr('Lunar anniversaries'), name(c));
    const dates = anniversaries.dates({ month: c.month, day: c.day, leap: c.leap ?? false },
      { keepLeap: c.keepLeap ?? false, shortMonth: c.shortMonth ?? 'last', eve: c.eve ?? false },
      { from: c.from, to: c.to });
    assert.equal(mine.events.length, dates.length, name(c));
    const uids = new Set();
    for (const [j, e] of mine.events.entries()) {
      assert.equal(e.summary, title, name(c));
      assert.equal(e.start, iso(dates[j].solar), name(c));
      const { year, month, day } = dates[j].solar;
      const after = new Date(Date.UTC(year, month - 1, day + 1));
      assert.equal(e.end, after.toISOString().slice(0, 10), name(c));
      const uid = `^lunar-anniversary-${dates[j].lunarYear}-[0-9a-f]{16}@korean-lunisolar\\.invalid$`;
      assert.match(e.uid, new RegExp(uid), name(c));
      uids.add(e.uid);
      assert.equal(e.transp, 'TRANSPARENT');
      assert.deepEqual(e.categories, ['ANNIVERSARY']);
    }
    assert.equal(uids.size, mine.events.length, `${name(c)}: a UID twice`);
  }
});
