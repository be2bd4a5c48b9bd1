// The package through the three bundlers a front-end developer reaches for, each as it comes,
// with no configuration: Vite (vite build, and its build for node, --ssr), esbuild (--bundle
// --minify) and webpack (its defaults: src/index.js to dist/main.js). The same small program,
// which imports the package's functions by name and calls them at once, is bundled by each; the
// bundle runs in node and in chromium (Debian's, driven by playwright-core, served from
// 127.0.0.1), where any error in the console fails it. The bundlers are installed into this
// scratch project by the runner, not into the package.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const { chromium } = createRequire(process.env.LUNISOLAR_TOOLS)('playwright-core');
const scratch = fileURLToPath(new URL('.', import.meta.url));
const bin = (name) => join(scratch, 'node_modules', '.bin', name);

const program = `import { toLunar, toSolar, holidays, observance } from 'korean-lunisolar';

const result = {
  lunar: toLunar(2033, 12, 22),
  solar: toSolar(2033, 11, 1, true),
  holiday: holidays(2027)[4].korean,
  refused: (() => { try { observance({ month: 1, day: 1 }, 2027, { keepleap: true }); } catch (e) { return e.name; } })(),
};
globalThis.result = result;
if (typeof document === 'undefined') console.log(JSON.stringify(result));
`;
const expected = {
  lunar: { year: 2033, month: 11, day: 1, leap: true },
  solar: { year: 2033, month: 12, day: 22 },
  holiday: '대체공휴일(설날)',
  refused: 'TypeError',
};
const page = (script) => `<!doctype html>
<html lang="en"><meta charset="utf-8"><title>bundled</title><link rel="icon" href="data:,">
<script src="${script}"></script></html>
`;

// Each bundler's folder: the program as src/index.js, bundled into dist/, and the bundle that
// node runs.
function source(name) {
  const dir = join(scratch, name);
  mkdirSync(join(dir, 'src'), { recursive: true });
  writeFileSync(join(dir, 'src', 'index.js'), program);
  return dir;
}
const run = (command, args, cwd) => execFileSync(command, args, { cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });

const bundlers = {
  vite(dir) {
    writeFileSync(join(dir, 'index.html'), '<!doctype html>\n<html lang="en"><meta charset="utf-8">' +
      '<title>bundled</title><link rel="icon" href="data:,"><script type="module" src="/src/index.js"></script></html>\n');
    run(bin('vite'), ['build', '--logLevel', 'warn'], dir);
    run(bin('vite'), ['build', '--logLevel', 'warn', '--ssr', 'src/index.js', '--outDir', 'dist-node'], dir);
    return { node: join(dir, 'dist-node', 'index.js') };
  },
  esbuild(dir) {
    run(bin('esbuild'), ['src/index.js', '--bundle', '--minify', '--outfile=dist/main.js', '--log-level=warning'], dir);
    writeFileSync(join(dir, 'dist', 'index.html'), page('main.js'));
    return { node: join(dir, 'dist', 'main.js') };
  },
  webpack(dir) {
    const script = `const webpack = require(${JSON.stringify(join(scratch, 'node_modules', 'webpack'))});
webpack({ context: ${JSON.stringify(dir)}, mode: 'production' }, (error, stats) => {
  if (error || stats.hasErrors() || stats.hasWarnings()) {
    console.error(error ?? stats.toString('errors-warnings'));
    process.exitCode = 1;
  }
});`;
    run(process.execPath, ['--input-type=commonjs', '-e', script], dir);
    writeFileSync(join(dir, 'dist', 'index.html'), page('main.js'));
    return { node: join(dir, 'dist', 'main.js') };
  },
};

// The server serves one bundler's dist/ at a time, from its root, as a site would.
let serving = null;
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript' };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
  try {
    if (path.split('/').includes('..')) throw new Error('not here');
    const file = join(serving, path.endsWith('/') ? `${path}index.html` : path);
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});

let browser;
before(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM });
});
after(async () => {
  await browser?.close();
  server.close();
});

for (const [name, bundle] of Object.entries(bundlers)) {
  test(`${name}, unconfigured: its bundle runs in node and in chromium`, async () => {
    const dir = source(name);
    let built;
    try {
      built = bundle(dir);
    } catch (error) {
      assert.fail(`${name} could not bundle the package: ${error.stderr || error.stdout || error.message}`);
    }
    // The module embedded: no file of the package's beside the bundle.
    assert.deepEqual(readdirSync(join(dir, 'dist'), { recursive: true }).filter((f) => /\.wasm$/.test(f)), []);
    assert.deepEqual(JSON.parse(run(process.execPath, [built.node], dir)), expected);

    const context = await browser.newContext();
    const tab = await context.newPage();
    const errors = [];
    tab.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') errors.push(message.text());
    });
    tab.on('pageerror', (error) => errors.push(String(error)));
    tab.on('requestfailed', (request) => errors.push(`${request.url()}: ${request.failure()?.errorText}`));
    serving = join(dir, 'dist');
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    await tab.waitForFunction(() => window.result !== undefined || document.readyState === 'complete', null,
      { timeout: 20_000 });
    const result = await tab.evaluate(() => window.result);
    assert.deepEqual(errors, []);
    assert.deepEqual(result, expected);
    await context.close();
  });
}
