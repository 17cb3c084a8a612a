// Measures the browser build against its budgets in Debian's chromium; prints one line a
// figure and a JSON summary. usage: node measure.mjs SITE_DIR (see scripts/measure-web.sh)
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const pct = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

// Bytes each file takes on the wire as the server sends it to a browser that accepts gzip
// (the build's FILE.gz where there is one, else the file), and zlib's best gzip of it for
// comparison.
function sizes() {
  const out = {}, zlibBest = {};
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, {withFileTypes: true})) {
      const f = path.join(dir, e.name);
      if (e.isDirectory()) walk(f);
      else if (!f.endsWith('.gz')) {
        const rel = path.relative(site, f);
        out[rel] = fs.statSync(fs.existsSync(f + '.gz') ? f + '.gz' : f).size;
        zlibBest[rel] = zlib.gzipSync(fs.readFileSync(f), {level: 9}).length;
      }
    }
  };
  walk(site);
  return {out, zlibBest};
}

async function serve() {
  const server = spawn('python3', [path.join(root, 'scripts/serve-web.py'), '--port', '0', site],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await new Promise((resolve) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve(m[0]);
    });
  });
  return {server, url};
}

async function browser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'birdclaw-measure-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BIRDCLAW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: (process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []).concat(['--enable-precise-memory-info']),
    ...PHONE,
  });
  return {context, profile};
}

async function main() {
  const {out: files, zlibBest} = sizes();
  const {server, url} = await serve();
  const result = {};
  try {
    // What a first visit loads: the page's own requests and the service worker's.
    {
      const {context, profile} = await browser();
      const loaded = new Set();
      context.on('request', (r) => {
        const u = new URL(r.url());
        if (u.hostname === '127.0.0.1') loaded.add(u.pathname.slice(1) || 'index.html');
      });
      const page = context.pages()[0] || await context.newPage();
      await page.goto(url);
      await page.evaluate(() => window.birdclaw.ready.then(() => navigator.serviceWorker.ready));
      await page.waitForTimeout(500);
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
      let total = 0, totalZlib = 0;
      for (const f of [...loaded].sort((a, b) => (files[b] || 0) - (files[a] || 0))) {
        total += files[f] || 0;
        totalZlib += zlibBest[f] || 0;
        console.log(`gzip ${f}: ${((files[f] || 0) / 1024).toFixed(1)} KB`);
      }
      result.gzipKB = +(total / 1024).toFixed(1);
      console.log(`gzip, everything the page loads: ${result.gzipKB} KB (budget 150 KB)`);
      result.zlibBestKB = +(totalZlib / 1024).toFixed(1);
      console.log(`(the same files through zlib's gzip -9: ${result.zlibBestKB} KB)`);
      const all = Object.values(files).reduce((a, b) => a + b, 0);
      console.log(`(the whole build, large install icons included: ${(all / 1024).toFixed(1)} KB)`);
    }
    // Cold: a fresh profile each time, nothing cached, no service worker yet.
    const firsts = [];
    const steps = {};
    for (let i = 0; i < 5; i++) {
      const {context, profile} = await browser();
      const page = context.pages()[0] || await context.newPage();
      await page.goto(url);
      const t = await page.evaluate(() => window.birdclaw.ready.then(() => window.birdclaw.timing()));
      firsts.push(t.firstFrameAt);
      for (const [step, at] of Object.entries(t.steps || {})) (steps[step] = steps[step] || []).push(at);
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
    result.firstFrameMs = +median(firsts).toFixed(1);
    console.log(`navigation to first frame, cold: median ${result.firstFrameMs} ms of ${firsts.map((x) => x.toFixed(0)).join(', ')} (budget 200 ms)`);
    // Where the time goes: the page's load steps, ms since navigation (medians).
    console.log('  the steps: ' + Object.entries(steps).map(([step, ats]) => `${step} ${median(ats).toFixed(0)}`).join(', '));

    // Steady play in level 1 at 844x390x3: the rope swings, shots go out now and then.
    const {context, profile} = await browser();
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    await page.evaluate(() => window.birdclaw.ready);
    await page.evaluate(() => window.birdclaw.run('click AppRoot/menustart/go'));
    await page.waitForTimeout(2500);
    await page.evaluate(() => window.birdclaw.timing());
    const start = await page.evaluate(() => window.birdclaw.timing().frames.length);
    for (let i = 0; i < 8; i++) {
      await page.waitForTimeout(700);
      await page.evaluate(() => window.birdclaw.run('key Down'));
    }
    const frames = (await page.evaluate(() => window.birdclaw.timing().frames)).slice(start);
    result.frameMedianMs = +median(frames).toFixed(2);
    result.frameP95Ms = +pct(frames, 0.95).toFixed(2);
    console.log(`steady play, main thread per frame over ${frames.length} frames: median ${result.frameMedianMs} ms (budget 4), 95th percentile ${result.frameP95Ms} ms (budget 8)`);
    const heap = await page.evaluate(() => performance.memory ? performance.memory.usedJSHeapSize : null);
    result.jsHeapMB = heap === null ? null : +(heap / 1048576).toFixed(1);
    console.log(`JS heap: ${result.jsHeapMB} MB (budget 32 MB)`);
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  } finally {
    server.kill();
  }
  console.log(JSON.stringify(result));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
