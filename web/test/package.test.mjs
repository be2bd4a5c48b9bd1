// The package as npm installed it: its files, its version, its one entry for every host, and
// its functions called at once, imported or required, with the module compiled when the package
// is first imported.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import load, * as named from 'korean-lunisolar';
import { toLunar, toSolar, observance } from 'korean-lunisolar';

const installed = new URL('./node_modules/korean-lunisolar/', import.meta.url);
const manifest = JSON.parse(readFileSync(new URL('package.json', installed), 'utf8'));
// How node resolves the package's name (import.meta.resolve needs node 20).
const require = createRequire(import.meta.url);

test('the package holds its files and nothing else', () => {
  assert.deepEqual(readdirSync(installed).sort(), [
    'CHANGELOG.md', 'LICENSE', 'README.md', 'calendar.js', 'index.d.ts', 'index.js', 'module.js',
    'package.json',
  ]);
  assert.equal(manifest.name, 'korean-lunisolar');
  assert.equal(manifest.version, process.env.LUNISOLAR_VERSION);
  assert.equal(manifest.license, 'MIT');
  assert.equal(manifest.type, 'module');
  assert.match(readFileSync(new URL('LICENSE', installed), 'utf8'), /^MIT License/);
  assert.match(readFileSync(new URL('CHANGELOG.md', installed), 'utf8'), /^# korean-lunisolar: what changed\n/);
});

test('every host takes the one entry; the types are where the manifest says', () => {
  assert.equal(require.resolve('korean-lunisolar'), fileURLToPath(new URL('index.js', installed)));
  assert.deepEqual(manifest.exports['.'], { types: './index.d.ts', default: './index.js' });
  assert.equal(manifest.main, './index.js');
});

test('the functions are called at once, and load() gives the calendar they belong to', async () => {
  assert.deepEqual(toLunar(2016, 2, 8), { year: 2016, month: 1, day: 1, leap: false });
  assert.deepEqual(toSolar(2033, 11, 1, true), { year: 2033, month: 12, day: 22 });
  assert.equal(observance({ month: 1, day: 1 }, 2027).solar.day, 7);
  const cal = await load();
  assert.equal(await load(), cal);
  // Every function and constant of the calendar is exported by its name, as itself.
  assert.deepEqual(Object.keys(named).filter((name) => name !== 'default').sort(), Object.keys(cal).sort());
  for (const [name, value] of Object.entries(cal)) assert.equal(named[name], value, name);
});

test('CommonJS requires the package, where node requires ES modules', { skip: !process.features.require_module && 'this node cannot require an ES module' }, () => {
  const required = require('korean-lunisolar');
  assert.equal(required.toLunar, toLunar);
  // In a program of its own, the package's first import: no top-level await to refuse.
  const out = execFileSync(process.execPath, ['--input-type=commonjs', '-e',
    "const { toLunar } = require('korean-lunisolar'); console.log(JSON.stringify(toLunar(2033, 12, 22)))"],
  { cwd: fileURLToPath(new URL('.', import.meta.url)), encoding: 'utf8' });
  assert.equal(out, '{"year":2033,"month":11,"day":1,"leap":true}\n');
});

test('the embedded module imports nothing', async () => {
  const { default: text } = await import(new URL('module.js', installed));
  const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0) ^ 64);
  assert.deepEqual([...bytes.subarray(0, 4)], [0, 0x61, 0x73, 0x6d]);  // \0asm
  assert.deepEqual(WebAssembly.Module.imports(new WebAssembly.Module(bytes)), []);
});
