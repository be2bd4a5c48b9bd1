// The JavaScript package's cost per call under node, and its size: toLunar, toSolar,
// calendarDay, calendarMonth, solarTermOn and almanacNames over the same 4,096 dates, drawn at
// random (fixed seed) from the table's range, and the module's own exports called directly beside
// them. The size is each .js and .wasm file that the package ships (its manifest's files)
// gzipped (gzip -9), summed; it fails (status 1) above the budget, CODE_BUDGET below.
//   node bench/package_bench.mjs build/web/package build/web/korean-lunisolar-1.2.0.tgz
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const [packageDir, tarball] = process.argv.slice(2);
if (!packageDir) {
  console.error('usage: node bench/package_bench.mjs PACKAGE_DIR [TARBALL]');
  process.exit(2);
}
const { default: load } = await import(pathToFileURL(join(packageDir, 'index.js')));
const cal = await load();
// The module as the package embeds it, each byte b as the character b ^ 64.
const { default: embedded } = await import(pathToFileURL(join(packageDir, 'module.js')));
const wasm = Uint8Array.from(embedded, (c) => c.charCodeAt(0) ^ 64);
const raw = (await WebAssembly.instantiate(wasm, {})).instance.exports;
raw._initialize?.();

// The same dates on every run: a linear congruential generator with a fixed seed.
let seed = 20160208;
const random = (n) => {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return seed % n;
};
const SIZE = 4096;
// The package's code before the solar terms (61.8 kB, as summed below), and the 10 kB they may
// add.
const CODE_BUDGET = 61_796 + 10_240;
const solar = [];
const lunar = [];
const months = [];
while (solar.length < SIZE) {
  const year = cal.firstLunarYear + random(cal.lastLunarYear - cal.firstLunarYear + 1);
  const day = cal.calendarDay(year, 1 + random(12), 1 + random(31));
  if (!day) continue;
  solar.push(day.solar);
  lunar.push(day.lunar);
  months.push([day.solar.year, day.solar.month]);
}

// Nanoseconds a call: the median of 9 runs, each of enough calls to take a while.
function measure(name, calls, body) {
  const runs = [];
  let sink = 0;
  for (let run = 0; run < 10; ++run) {
    const start = process.hrtime.bigint();
    for (let k = 0; k < calls; ++k) sink += body(k & (SIZE - 1)) ? 1 : 0;
    const ns = Number(process.hrtime.bigint() - start) / calls;
    if (run > 0) runs.push(ns);  // the first run warms up
  }
  runs.sort((a, b) => a - b);
  console.log(`${name.padEnd(34)} ${runs[4].toFixed(1).padStart(8)} ns  (${runs[0].toFixed(1)} to ${runs[8].toFixed(1)})${sink < 0 ? '' : ''}`);
}

console.log(`node ${process.version}, the median of 9 runs, ns a call`);
measure('toLunar', 2_000_000, (i) => cal.toLunar(solar[i].year, solar[i].month, solar[i].day));
measure('toSolar', 2_000_000, (i) => cal.toSolar(lunar[i].year, lunar[i].month, lunar[i].day, lunar[i].leap));
measure('calendarDay', 1_000_000, (i) => cal.calendarDay(solar[i].year, solar[i].month, solar[i].day));
measure('calendarMonth', 100_000, (i) => cal.calendarMonth(months[i][0], months[i][1]).length);
measure('solarTermOn', 2_000_000, (i) => cal.solarTermOn(solar[i].year, solar[i].month, solar[i].day));
measure('almanacNames', 2_000_000, (i) => cal.almanacNames(solar[i].year, solar[i].month, solar[i].day, 12, i & 63));
measure('the module\'s to_lunar, directly', 2_000_000, (i) => raw.to_lunar(solar[i].year, solar[i].month, solar[i].day));
measure('the module\'s calendar_month, directly', 200_000, (i) => raw.calendar_month(months[i][0], months[i][1]));
measure('the module\'s solar_term_on, directly', 2_000_000, (i) => raw.solar_term_on(solar[i].year, solar[i].month, solar[i].day));

// The bytes as gzip -9 writes them (node's zlib packs a module some 6% larger at its level 9): by
// the gzip program, or by zlib where there is none.
function gzipped(bytes) {
  try {
    return execFileSync('gzip', ['-9', '-n', '-c'], { input: bytes, maxBuffer: 1 << 26 }).length;
  } catch {
    return gzipSync(bytes, { level: 9 }).length;
  }
}

// What npm packs: the manifest's files, and the manifest, README and LICENSE it always takes.
const manifest = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));
const shipped = [...manifest.files, 'package.json', 'README.md', 'LICENSE'];
let unpacked = 0;
for (const file of shipped) unpacked += statSync(join(packageDir, file)).size;
const kb = (n) => `${(n / 1000).toFixed(1)} kB`;
console.log(`the module: ${kb(wasm.length)}, gzipped ${kb(gzipped(wasm))} (embedded in module.js)`);
console.log(`the package's files: ${kb(unpacked)}`);
if (tarball) console.log(`packed (npm pack, gzipped): ${kb(statSync(tarball).size)}`);
let code = 0;
for (const file of shipped.filter((f) => /\.(js|wasm)$/.test(f)).sort()) {
  const size = gzipped(readFileSync(join(packageDir, file)));
  console.log(`  ${file.padEnd(24)} ${String(size).padStart(7)} bytes gzipped`);
  code += size;
}
console.log(`the package's code (.js and .wasm, gzip -9, summed): ${code} bytes, budget ${CODE_BUDGET}`);
if (code > CODE_BUDGET) {
  console.error(`the package's code is over its budget by ${code - CODE_BUDGET} bytes`);
  process.exitCode = 1;
}
