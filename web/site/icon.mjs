// The page's icon, drawn here and written as a PNG of SIZE pixels square: a wall calendar's sheet
// with its red band, and on it the crescent of a new month's moon, on the page's own background.
// What shows lies within the middle 80% of the square, so that the same image serves where a
// phone cuts the icon to a circle (the manifest's "maskable").
//   node icon.mjs SIZE OUT.png
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const BACKGROUND = [0xfa, 0xf8, 0xf3];
const SHEET = [0xff, 0xff, 0xff];
const EDGE = [0x88, 0x88, 0x88];
const BAND = [0xc8, 0x10, 0x2e];
const MOON = [0x1a, 0x4f, 0xc4];

// The colour at (x, y), both from 0 to 1 across the square.
function colourAt(x, y) {
  // The sheet: a rounded rectangle from 0.2 to 0.8 across, 0.18 to 0.82 down.
  const inRounded = (left, top, right, bottom, radius) => {
    const cx = Math.min(Math.max(x, left + radius), right - radius);
    const cy = Math.min(Math.max(y, top + radius), bottom - radius);
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2;
  };
  if (!inRounded(0.2, 0.18, 0.8, 0.82, 0.06)) return BACKGROUND;
  if (!inRounded(0.215, 0.195, 0.785, 0.805, 0.05)) return EDGE;
  if (y < 0.34) return BAND;
  // The crescent: a disc with a smaller disc taken out of its right side.
  const inDisc = (cx, cy, r) => (x - cx) ** 2 + (y - cy) ** 2 <= r ** 2;
  if (inDisc(0.5, 0.575, 0.17) && !inDisc(0.575, 0.54, 0.145)) return MOON;
  return SHEET;
}

// Each pixel the mean of 4 × 4 samples, so that the edges are smooth.
function pixels(size) {
  const samples = 4;
  const rgba = Buffer.alloc(size * size * 4);
  for (let row = 0; row < size; ++row) {
    for (let column = 0; column < size; ++column) {
      const sum = [0, 0, 0];
      for (let i = 0; i < samples; ++i) {
        for (let j = 0; j < samples; ++j) {
          const colour = colourAt((column + (j + 0.5) / samples) / size,
            (row + (i + 0.5) / samples) / size);
          for (let c = 0; c < 3; ++c) sum[c] += colour[c];
        }
      }
      const at = (row * size + column) * 4;
      for (let c = 0; c < 3; ++c) rgba[at + c] = Math.round(sum[c] / samples ** 2);
      rgba[at + 3] = 255;
    }
  }
  return rgba;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// A PNG of 8-bit RGBA, each row unfiltered.
export function png(size) {
  const rgba = pixels(size);
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let row = 0; row < size; ++row) {
    rgba.copy(rows, row * (size * 4 + 1) + 1, row * size * 4, (row + 1) * size * 4);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [size, output] = process.argv.slice(2);
if (!output || !/^[1-9]\d*$/.test(size)) {
  process.stderr.write('usage: node icon.mjs SIZE OUT.png\n');
  process.exit(2);
}
writeFileSync(output, png(Number(size)));
