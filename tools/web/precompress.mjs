// Puts FILE.br (brotli, quality 11) and FILE.gz (gzip -9) beside each file
// of a browser build that they make smaller, as static hosts with
// gzip_static and brotli_static serve them (tools/web/static_server.py
// does the same here); a host that compresses by itself needs none of
// them. A file that would gain less than 5 % keeps none: PNGs and
// archives, and some of the JPEGs.
//   node precompress.mjs FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// An encoding is kept when it is at most this share of the file.
const kWorthIt = 0.95;
const kEncodings = {
  '.br': (bytes) => zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                             [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
  '.gz': (bytes) => zlib.gzipSync(bytes, {level: 9}),
};

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node precompress.mjs FOLDER');
  process.exit(2);
}

const isEncoding = (file) => Object.keys(kEncodings).some((suffix) => file.endsWith(suffix));
let kept = 0;
for (const entry of fs.readdirSync(folder, {recursive: true, withFileTypes: true})) {
  if (!entry.isFile() || isEncoding(entry.name)) continue;
  const file = path.join(entry.parentPath ?? entry.path, entry.name);
  const bytes = fs.readFileSync(file);
  for (const [suffix, encode] of Object.entries(kEncodings)) {
    const encoded = encode(bytes);
    fs.rmSync(file + suffix, {force: true});
    if (encoded.length > bytes.length * kWorthIt) continue;
    fs.writeFileSync(file + suffix, encoded);
    kept++;
  }
}
console.log(`${folder}: ${kept} compressed copies`);
