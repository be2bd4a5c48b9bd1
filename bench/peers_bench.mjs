// The JavaScript package beside three lunar calendars of npm, in one run: the size of the code
// each loads and the cost of a conversion each way, and on how many days of 1900-2050 each gives
// the package's lunar date.
//   node bench/peers_bench.mjs BUILD_DIR
// The peers, at the versions below, are installed by npm into a scratch folder of the build tree
// (BUILD_DIR/bench-peers), never into the package's dependencies; where npm cannot install them
// (no registry), the run says so and stops with status 0.
//
// Size: the package's code as bench/package_bench.mjs sums it (each .js and .wasm file it ships,
// gzip -9); a peer's, each file that node loads to require it, gzip -9, summed. Speed: the median
// of 9 runs over the same 4,096 dates, drawn at random (fixed seed) from 1900-2050, the years all
// four hold; korean-lunar-calendar is called as its README shows, setting a date on one
// calendar object and reading the other.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipped } from './gzipped.mjs';

const [buildDir] = process.argv.slice(2);
if (!buildDir) {
  console.error('usage: node bench/peers_bench.mjs BUILD_DIR');
  process.exit(2);
}
const packageDir = resolve(buildDir, 'web/package');
const scratch = resolve(buildDir, 'bench-peers');
const PEERS = { 'korean-lunar-calendar': '0.4.0', solarlunar: '3.1.0', 'lunar-javascript': '1.7.7' };

// The peers, installed once into the scratch folder (again only when a version changes).
mkdirSync(scratch, { recursive: true });
const installed = (name) => {
  const manifest = join(scratch, 'node_modules', name, 'package.json');
  return existsSync(manifest) && JSON.parse(readFileSync(manifest, 'utf8')).version === PEERS[name];
};
if (!Object.keys(PEERS).every(installed)) {
  writeFileSync(join(scratch, 'package.json'), '{ "private": true }\n');
  try {
    execFileSync('npm', ['install', '--no-audit', '--no-fund', '--loglevel=error', '--no-save',
      ...Object.entries(PEERS).map(([name, version]) => `${name}@${version}`)],
    { cwd: scratch, stdio: ['ignore', 'pipe', 'pipe'], timeout: 120_000 });
  } catch (error) {
    const reason = String(error.stderr || error.message).trim().split('\n')[0];
    console.log(`skipped: npm could not install the peers (${reason})`);
    process.exit(0);
  }
}

const cal = await import(pathToFileURL(join(packageDir, 'index.js')));
const require = createRequire(join(scratch, 'package.json'));

// The package's code, as package_bench.mjs sums it.
const manifest = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));
const ownCode = manifest.files.filter((f) => /\.(js|wasm)$/.test(f))
  .reduce((sum, file) => sum + gzipped(readFileSync(join(packageDir, file))), 0);

// A peer, required, and the files that requiring it loaded.
function load(name) {
  const before = new Set(Object.keys(require.cache));
  const module = require(name);
  const files = Object.keys(require.cache).filter((f) => !before.has(f));
  return { module, code: files.reduce((sum, f) => sum + gzipped(readFileSync(f)), 0) };
}

// Each calendar as two functions: a solar date to its lunar date ({year, month, day, leap}), and
// back; null where it gives none.
const calendars = [{
  name: `korean-lunisolar ${manifest.version}`,
  code: ownCode,
  toLunar: (y, m, d) => cal.toLunar(y, m, d),
  toSolar: (y, m, d, leap) => cal.toSolar(y, m, d, leap),
}];
{
  const { module, code } = load('korean-lunar-calendar');
  const Calendar = module.default ?? module;
  const c = new Calendar();
  calendars.push({
    name: `korean-lunar-calendar ${PEERS['korean-lunar-calendar']}`,
    code,
    toLunar: (y, m, d) => {
      if (!c.setSolarDate(y, m, d)) return null;
      const l = c.getLunarCalendar();
      return { year: l.year, month: l.month, day: l.day, leap: l.intercalation };
    },
    toSolar: (y, m, d, leap) => (c.setLunarDate(y, m, d, leap) ? c.getSolarCalendar() : null),
  });
}
{
  const { module, code } = load('solarlunar');
  const s = module.default ?? module;
  calendars.push({
    name: `solarlunar ${PEERS.solarlunar}`,
    code,
    toLunar: (y, m, d) => {
      const l = s.solar2lunar(y, m, d);
      return l === -1 ? null : { year: l.lYear, month: l.lMonth, day: l.lDay, leap: l.isLeap };
    },
    toSolar: (y, m, d, leap) => {
      const o = s.lunar2solar(y, m, d, leap);
      return o === -1 ? null : { year: o.cYear, month: o.cMonth, day: o.cDay };
    },
  });
}
{
  const { module, code } = load('lunar-javascript');
  const { Solar, Lunar } = module;
  calendars.push({
    name: `lunar-javascript ${PEERS['lunar-javascript']}`,
    code,
    toLunar: (y, m, d) => {
      const l = Solar.fromYmd(y, m, d).getLunar();
      return { year: l.getYear(), month: Math.abs(l.getMonth()), day: l.getDay(), leap: l.getMonth() < 0 };
    },
    toSolar: (y, m, d, leap) => {
      const s = Lunar.fromYmd(y, leap ? -m : m, d).getSolar();
      return { year: s.getYear(), month: s.getMonth(), day: s.getDay() };
    },
  });
}

// Every day from lunar 1900-01-01 (solar 1900-01-31), where solarlunar begins, to solar
// 2050-12-31, and 4,096 of them at random (the same on every run: a linear congruential
// generator with a fixed seed).
const days = [];
for (let year = 1900; year <= 2050; ++year) {
  for (const day of Array.from({ length: 12 }, (_, m) => cal.calendarMonth(year, m + 1)).flat()) {
    if (day.lunar.year >= 1900) days.push(day);
  }
}
let seed = 20160208;
const random = (n) => {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return seed % n;
};
const SIZE = 4096;
const sample = Array.from({ length: SIZE }, () => days[random(days.length)]);

const sameLunar = (a, b) => a !== null && a.year === b.year && a.month === b.month &&
  a.day === b.day && Boolean(a.leap) === b.leap;

function median(calls, body) {
  const runs = [];
  let sink = 0;
  for (let run = 0; run < 10; ++run) {
    const start = process.hrtime.bigint();
    for (let k = 0; k < calls; ++k) sink += body(k & (SIZE - 1)) ? 1 : 0;
    if (run > 0) runs.push(Number(process.hrtime.bigint() - start) / calls);
  }
  runs.sort((a, b) => a - b);
  return sink < 0 ? NaN : runs[4];
}

console.log(`node ${process.version}; ${days.length} days, 1900-01-31 to 2050-12-31; ns a call, the median of 9 runs`);
console.log(`${'calendar'.padEnd(30)} ${'code, gzip -9'.padStart(14)} ${'toLunar'.padStart(10)} ${'toSolar'.padStart(10)}  same lunar date as korean-lunisolar`);
for (const c of calendars) {
  let same = 0;
  for (const day of days) {
    let lunar = null;
    try {
      lunar = c.toLunar(day.solar.year, day.solar.month, day.solar.day);
    } catch {
      // a day the calendar does not hold
    }
    if (sameLunar(lunar, day.lunar)) ++same;
  }
  // Back from the lunar dates the calendar itself gives (the peers that reckon China's months
  // refuse some of the package's). Few calls of a slow calendar are enough to measure it.
  const lunar = sample.map((d) => c.toLunar(d.solar.year, d.solar.month, d.solar.day));
  const probe = median(1000, (i) => c.toLunar(sample[i].solar.year, sample[i].solar.month, sample[i].solar.day));
  const calls = Math.max(1000, Math.min(2_000_000, Math.round(5e7 / probe)));
  const toLunar = median(calls, (i) => c.toLunar(sample[i].solar.year, sample[i].solar.month, sample[i].solar.day));
  const toSolar = median(calls, (i) => c.toSolar(lunar[i].year, lunar[i].month, lunar[i].day, lunar[i].leap));
  console.log(`${c.name.padEnd(30)} ${`${c.code} bytes`.padStart(14)} ${toLunar.toFixed(1).padStart(10)} ${toSolar.toFixed(1).padStart(10)}  ${same} of ${days.length} days`);
}
