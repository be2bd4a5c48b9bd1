// Sizes as the benchmarks of the JavaScript package count them (package_bench.mjs,
// peers_bench.mjs).
import { execFileSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';

// The bytes as gzip -9 writes them (node's zlib packs a module some 6% larger at its level 9): by
// the gzip program, or by zlib where there is none.
export function gzipped(bytes) {
  try {
    return execFileSync('gzip', ['-9', '-n', '-c'], { input: bytes, maxBuffer: 1 << 26 }).length;
  } catch {
    return gzipSync(bytes, { level: 9 }).length;
  }
}
