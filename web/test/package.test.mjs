// The package as npm installed it: its files, its version, the entry node picks, and the entry
// for browsers, which fetches the module from beside itself.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import load from 'korean-lunisolar';

const installed = new URL('./node_modules/korean-lunisolar/', import.meta.url);
const manifest = JSON.parse(readFileSync(new URL('package.json', installed), 'utf8'));
// How node resolves the package's name (import.meta.resolve needs node 20).
const resolve = createRequire(import.meta.url).resolve;

test('the package holds its files and nothing else', () => {
  assert.deepEqual(readdirSync(installed).sort(), [
    'LICENSE', 'README.md', 'browser.js', 'calendar.js', 'index.d.ts', 'korean-lunisolar.wasm',
    'node.js', 'package.json',
  ]);
  assert.equal(manifest.name, 'korean-lunisolar');
  assert.equal(manifest.version, process.env.LUNISOLAR_VERSION);
  assert.equal(manifest.license, 'MIT');
  assert.equal(manifest.type, 'module');
  assert.match(readFileSync(new URL('LICENSE', installed), 'utf8'), /^MIT License/);
});

test('node takes the node entry; the types and the module are where the manifest says', () => {
  assert.equal(resolve('korean-lunisolar'), fileURLToPath(new URL('node.js', installed)));
  assert.deepEqual(Object.keys(manifest.exports['.']), ['types', 'node', 'default']);
  assert.equal(manifest.exports['.'].default, './browser.js');
  assert.equal(manifest.exports['.'].types, './index.d.ts');
  assert.equal(
    resolve('korean-lunisolar/korean-lunisolar.wasm'),
    fileURLToPath(new URL('korean-lunisolar.wasm', installed)),
  );
});

test('the module imports nothing', () => {
  const module = new WebAssembly.Module(readFileSync(new URL('korean-lunisolar.wasm', installed)));
  assert.deepEqual(WebAssembly.Module.imports(module), []);
});

test('the browser entry fetches the module from beside itself, streamed or not', async (t) => {
  const fetched = [];
  let type = 'application/wasm';
  let status = 200;
  t.mock.method(globalThis, 'fetch', async (url) => {
    fetched.push(String(url));
    if (status !== 200) return new Response('', { status });
    return new Response(readFileSync(url), { headers: { 'Content-Type': type } });
  });
  const streaming = t.mock.method(WebAssembly, 'instantiateStreaming');
  const browser = await import(new URL('browser.js?streamed', installed));
  const cal = await browser.default();
  assert.equal(await browser.default(), cal);
  assert.deepEqual(fetched, [String(new URL('korean-lunisolar.wasm', installed))]);
  assert.equal(streaming.mock.callCount(), 1);
  assert.deepEqual(cal.toSolar(2033, 11, 1, true), (await load()).toSolar(2033, 11, 1, true));
  assert.notEqual(cal, await load());

  // A server that names another type: read whole.
  type = 'application/octet-stream';
  const whole = await (await import(new URL('browser.js?whole', installed))).default();
  assert.equal(streaming.mock.callCount(), 1);
  assert.deepEqual(whole.calendarMonth(2027, 2), cal.calendarMonth(2027, 2));

  // A failed fetch fails the load, and a later call tries again.
  status = 404;
  const failing = await import(new URL('browser.js?failing', installed));
  await assert.rejects(failing.default(), /gave 404/);
  status = 200;
  assert.equal((await failing.default()).leapMonth(2033), 11);
});
