// The service worker that the page serves: sw.js with the list of the files it keeps and a digest
// of their names and contents written in, so that each build's worker differs from the last
// build's as soon as one file does.
//   node precache.mjs SW_TEMPLATE OUT_SW SITE FILE...
// FILE is a path inside SITE (icons/icon-192.png); the folder itself ('./', its index.html) is
// kept too. Any other file in SITE, left by an earlier build that made it, is removed: the folder
// holds what is served, and the worker keeps all of it.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';

const [template, output, site, ...files] = process.argv.slice(2);
if (!site || files.length === 0) {
  process.stderr.write('usage: node precache.mjs SW_TEMPLATE OUT_SW SITE FILE...\n');
  process.exit(2);
}
const kept = ['./', ...[...new Set(files)].sort()];
const digest = createHash('sha256');
for (const file of kept.slice(1)) {
  digest.update(`${file}\0`);
  digest.update(readFileSync(join(site, file)));
}
let source = readFileSync(template, 'utf8');
for (const [line, value] of [
  ['const FILES = [];', `const FILES = ${JSON.stringify(kept)};`],
  ["const VERSION = '';", `const VERSION = '${digest.digest('hex').slice(0, 16)}';`],
]) {
  if (!source.includes(line)) throw new Error(`${template}: no line ${line}`);
  source = source.replace(line, value);
}
writeFileSync(output, source);

const made = new Set([...kept.slice(1), relative(site, resolve(output))]);
for (const entry of readdirSync(site, { recursive: true, withFileTypes: true })) {
  const file = relative(site, join(entry.path, entry.name));
  if (entry.isFile() && !made.has(file)) rmSync(join(site, file));
}
