// Assembles the page in DST from the page's sources in SRC and the module in OUT (the
// script and the wasm emcc wrote): the scripts index.html names go inline, in one block and
// minified, so that a first visit asks for the page, the wasm and little else; the manifest
// loses its blanks; the service worker gets the build's version (a digest of everything it
// caches) and the list of files it keeps ahead. Every file that compresses gets a gzip copy
// beside it (FILE.gz), which the server sends to browsers that accept gzip: made by zopfli
// where it is installed (about 5 % smaller than zlib's best), else by zlib.
// usage: node page.mjs SRC OUT DST [TERSER_MODULE_DIR]
import {spawnSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import zlib from 'node:zlib';

const [src, out, dst, terserDir] = process.argv.slice(2);

// terser (pinned in tests/web/package-lock.json) when it is installed; else the scripts
// go in as written, which works the same and is only larger.
async function minifier() {
  try {
    const require = createRequire(path.join(path.resolve(terserDir || '.'), 'index.js'));
    const terser = require('terser');
    return async (code, options) => (await terser.minify(code, options)).code;
  } catch (e) {
    console.log('page.mjs: terser is not installed (scripts/web-test-deps.sh); the scripts are kept as written');
    return null;
  }
}

function copyTree(from, to, skip) {
  const copied = [];
  const walk = (rel) => {
    for (const e of fs.readdirSync(path.join(from, rel), {withFileTypes: true})) {
      const r = path.posix.join(rel, e.name);
      if (e.isDirectory()) {
        walk(r);
      } else if (!skip(r)) {
        fs.mkdirSync(path.dirname(path.join(to, r)), {recursive: true});
        fs.copyFileSync(path.join(from, r), path.join(to, r));
        copied.push(r);
      }
    }
  };
  walk('');
  return copied;
}

const minify = await minifier();
fs.rmSync(dst, {recursive: true, force: true});
fs.mkdirSync(dst, {recursive: true});

// index.html with its scripts inline: each run of script tags becomes one block (the
// module's script is the one file not in SRC).
let html = fs.readFileSync(path.join(src, 'index.html'), 'utf8');
const tags = [...html.matchAll(/<script src="([^"]+)"><\/script>\n?/g)];
const runs = [];
for (const t of tags) {
  const last = runs[runs.length - 1];
  if (last && last.end === t.index) last.tags.push(t);
  else runs.push({start: t.index, tags: [t]});
  runs[runs.length - 1].end = t.index + t[0].length;
}
for (const run of runs.reverse()) {
  // Each script keeps to its own scope and says 'use strict' inside it, so they join as one.
  let code = run.tags.map((m) => fs.readFileSync(path.join(fs.existsSync(path.join(src, m[1])) ? src : out, m[1]), 'utf8'))
    .join('\n;\n');
  if (minify) code = await minify(code, {ecma: 2020, compress: {passes: 2}, mangle: true});
  html = html.slice(0, run.start) + '<script>' + code.replace(/<\/script/gi, '<\\/script') + '</script>\n' + html.slice(run.end);
}
fs.writeFileSync(path.join(dst, 'index.html'), html);

const scripts = new Set(tags.map((m) => m[1]));
const files = copyTree(src, dst, (r) => r === 'index.html' || r === 'sw.js' || scripts.has(r));
fs.copyFileSync(path.join(out, 'birdclaw.wasm'), path.join(dst, 'birdclaw.wasm'));
files.push('birdclaw.wasm');
const manifest = path.join(dst, 'manifest.webmanifest');
if (fs.existsSync(manifest)) fs.writeFileSync(manifest, JSON.stringify(JSON.parse(fs.readFileSync(manifest, 'utf8'))));

// Kept ahead: what every visit needs, with the 192 px icon, which browsers ask for on every
// visit to offer the install. The large icons are for installing, which happens online; the
// fonts are there for browsers without the face, and kept when first used.
const ahead = ['index.html', ...files.filter((f) => !/(-512\.png|\.txt|\.woff2)$/.test(f))];
const digest = crypto.createHash('sha256');
for (const f of ['index.html', ...files.sort()]) digest.update(fs.readFileSync(path.join(dst, f)));
let sw = fs.readFileSync(path.join(src, 'sw.js'), 'utf8')
  .replace('@BUILD_VERSION@', digest.digest('hex').slice(0, 16))
  .replace('@BUILD_FILES@', ahead.map((f) => `'${f === 'index.html' ? './' : f}'`).join(', '));
if (minify) sw = await minify(sw, {ecma: 2020, compress: {passes: 2}, mangle: true});
fs.writeFileSync(path.join(dst, 'sw.js'), sw);

const zopfli = spawnSync('zopfli', ['-h']).error === undefined;
if (!zopfli) console.log('page.mjs: zopfli is not installed (scripts/packages/web.txt); gzip copies made by zlib');
for (const f of [...files, 'index.html', 'sw.js']) {
  const file = path.join(dst, f);
  const raw = fs.readFileSync(file);
  const gz = zopfli ? spawnSync('zopfli', ['-c', file], {maxBuffer: 1 << 26}).stdout : zlib.gzipSync(raw, {level: 9});
  if (gz.length < raw.length) fs.writeFileSync(file + '.gz', gz);
}
