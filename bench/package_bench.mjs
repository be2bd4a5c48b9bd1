// The JavaScript package's cost per call under node, its start and its size: toLunar, toSolar,
// calendarDay, calendarMonth, solarTermOn and almanacNames over the same 4,096 dates, drawn at
// random (fixed seed) from the table's range, and the module's own exports called directly beside
// them; the module's start, _initialize, which derives the calendar's tables from the compact
// ones it holds; and the size, each .js and .wasm file that the package ships (its manifest's
// files) gzipped (gzip -9), summed. It fails (status 1) where toLunar or toSolar takes more than
// CALL_BUDGET, the start more than START_BUDGET, or the code more than CODE_BUDGET.
//   node bench/package_bench.mjs build/web/package build/web/korean-lunisolar-1.2.0.tgz
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipped } from './gzipped.mjs';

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
const compiled = new WebAssembly.Module(wasm);
const raw = new WebAssembly.Instance(compiled, {}).exports;
raw._initialize();

// The same dates on every run: a linear congruential generator with a fixed seed.
let seed = 20160208;
const random = (n) => {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return seed % n;
};
const SIZE = 4096;
// The package's code: 25 kB. With its tables derived at the start it is 21.6 kB (21,592 bytes, as
// summed below) for the years 1881-2100 and the terms 1881-2101, where it was 71.6 kB (71,594)
// for the years to 2050 with the tables written out; the years 2051-2100, 50 rows of 4 bytes and
// 1,200 terms of a byte, added 793 bytes to the 20,799 of the years to 2050.
const CODE_BUDGET = 25_600;
// A call of toLunar or toSolar, the median of its runs, and the module's start.
const CALL_BUDGET = 100;
const START_BUDGET = 1;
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
const medians = {};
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
  medians[name] = runs[4];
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

for (const name of ['toLunar', 'toSolar']) {
  if (medians[name] > CALL_BUDGET) {
    console.error(`${name} takes ${medians[name].toFixed(1)} ns a call, over its ${CALL_BUDGET} ns`);
    process.exitCode = 1;
  }
}

// The module's start, in milliseconds: _initialize on fresh instances of the compiled module, the
// median of 101; and, once, what the package's first import does (decoding module.js's bytes,
// compiling, instantiating and starting the module), which the start is part of.
const starts = [];
for (let run = 0; run < 101; ++run) {
  const instance = new WebAssembly.Instance(compiled, {});
  const start = process.hrtime.bigint();
  instance.exports._initialize();
  starts.push(Number(process.hrtime.bigint() - start) / 1e6);
}
starts.sort((a, b) => a - b);
const startMedian = starts[50];
const firstStart = process.hrtime.bigint();
{
  // As index.js decodes them.
  const bytes = new Uint8Array(embedded.length);
  for (let i = 0; i < embedded.length; ++i) bytes[i] = embedded.charCodeAt(i) ^ 64;
  new WebAssembly.Instance(new WebAssembly.Module(bytes), {}).exports._initialize();
}
const firstImport = Number(process.hrtime.bigint() - firstStart) / 1e6;
console.log(`the module's start (_initialize): ${startMedian.toFixed(3)} ms (${starts[0].toFixed(3)} to ${starts[100].toFixed(3)}), budget ${START_BUDGET} ms`);
console.log(`decoding, compiling, instantiating and starting it once: ${firstImport.toFixed(2)} ms`);
if (startMedian > START_BUDGET) {
  console.error(`the module's start takes ${startMedian.toFixed(3)} ms, over its ${START_BUDGET} ms`);
  process.exitCode = 1;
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
