// The service worker as the build writes it (precache.mjs): the list of the files it keeps, a
// version that changes with any file's contents, and a folder that holds only those files, the
// ones an earlier build made and this one no longer does removed.
//   SOURCES=web/site node --test precache.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const sources = process.env.SOURCES;
assert.ok(sources, 'SOURCES names the page\'s sources');

// The worker written for SITE, keeping FILES: its list and its version.
function written(site, files) {
  execFileSync(process.execPath, [join(sources, 'precache.mjs'), join(sources, 'sw.js'),
    join(site, 'sw.js'), site, ...files]);
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  return {
    files: JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]),
    version: worker.match(/^const VERSION = '(.*)';$/m)[1],
  };
}

function siteWith(files) {
  const site = mkdtempSync(join(tmpdir(), 'site-'));
  for (const [file, text] of Object.entries(files)) {
    mkdirSync(join(site, file, '..'), { recursive: true });
    writeFileSync(join(site, file), text);
  }
  return site;
}

function filesOf(site) {
  return readdirSync(site, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.path, entry.name).slice(site.length + 1))
    .sort();
}

test('the worker keeps the folder\'s page and every file named, each once, in order', (t) => {
  const site = siteWith({ 'index.html': '<p>', 'page.wasm': 'a', 'icons/icon-32.png': 'b' });
  t.after(() => rmSync(site, { recursive: true }));
  const { files, version } = written(site, ['page.wasm', 'index.html', 'icons/icon-32.png',
    'page.wasm']);
  assert.deepEqual(files, ['./', 'icons/icon-32.png', 'index.html', 'page.wasm']);
  assert.match(version, /^[0-9a-f]{16}$/);
});

test('the version changes with any file\'s contents', (t) => {
  const site = siteWith({ 'index.html': '<p>', 'page.wasm': 'a' });
  t.after(() => rmSync(site, { recursive: true }));
  const before = written(site, ['index.html', 'page.wasm']).version;
  assert.equal(written(site, ['index.html', 'page.wasm']).version, before);
  writeFileSync(join(site, 'page.wasm'), 'b');
  assert.notEqual(written(site, ['index.html', 'page.wasm']).version, before);
});

test('the files an earlier build left are removed, so the folder is what the worker keeps', (t) => {
  const site = siteWith({
    'index.html': '<p>', 'page.wasm': 'a', 'icons/icon-32.png': 'b',
    'month-view.wasm': 'old', 'module.js': 'old', 'icons/icon-64.png': 'old',
  });
  t.after(() => rmSync(site, { recursive: true }));
  const { files } = written(site, ['index.html', 'page.wasm', 'icons/icon-32.png']);
  assert.deepEqual(filesOf(site), ['icons/icon-32.png', 'index.html', 'page.wasm', 'sw.js']);
  assert.deepEqual(files.slice(1), filesOf(site).filter((file) => file !== 'sw.js'));
});
