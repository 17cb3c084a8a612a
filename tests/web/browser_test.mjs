// The browser build played in Debian's chromium as on a phone: landscape 844x390 at three
// device pixels a pixel, touch. Real taps go to the places the dump gives through the
// letterbox. usage: node browser_test.mjs SITE_DIR [SCREENSHOT_DIR]
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

async function serve() {
  const server = spawn('python3', [path.join(root, 'scripts/serve-web.py'), '--port', '0', site],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  // Also when a check throws: a server left running holds the test's output open.
  process.on('exit', () => server.kill());
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve(m[0]);
    });
    server.on('exit', (code) => reject(new Error('the server ended with ' + code)));
  });
  return {server, url};
}

async function until(page, fn, arg, what, timeout = 15000) {
  try {
    await page.waitForFunction(fn, arg, {timeout, polling: 50});
    return true;
  } catch (e) {
    console.log('  (' + what + ': ' + e.message.split('\n')[0] + ')');
    return false;
  }
}

// The centre of a clip on the page, in CSS pixels, from its dumped stage bounds, once the
// clip is there (a tap's answer may show on the next frame).
async function placeOf(page, clipPath) {
  await until(page, (p) => { const d = window.birdclaw.dump(p); return d !== null && d.bounds; }, clipPath, clipPath);
  return page.evaluate((p) => {
    const b = window.birdclaw.dump(p).bounds;
    return window.birdclaw.toPage((b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
  }, clipPath);
}

async function tap(page, clipPath) {
  const [x, y] = await placeOf(page, clipPath);
  await page.touchscreen.tap(x, y);
}

const field = (page, clipPath, name) =>
  page.evaluate(([p, n]) => window.birdclaw.dump(p).fields[n], [clipPath, name]);
const text = (page, clipPath) => page.evaluate((p) => window.birdclaw.dump(p).text, clipPath);

// Pages that must never start the game, and the end of the app on ARM; without a service
// worker, so that each page's own routes see its requests.
async function withoutWorker(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'birdclaw-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BIRDCLAW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
    serviceWorkers: 'block',
    ...PHONE,
  });
  try {
    const message = (page) => page.evaluate(() => {
      const m = document.getElementById('message');
      return m.hidden ? '' : m.textContent;
    });
    const cases = [
      ['without WebAssembly', (page) => page.addInitScript(() => { delete window.WebAssembly; }), /no WebAssembly/],
      ['with the wasm file missing', (page) => page.route('**/birdclaw.wasm', (r) => r.fulfill({status: 404, body: ''})),
       /birdclaw\.wasm was not found/],
      ['with the wasm file damaged', (page) => page.route('**/birdclaw.wasm', (r) =>
        r.fulfill({status: 200, contentType: 'application/wasm', body: Buffer.from('\0asm garbage')})),
       /birdclaw\.wasm is damaged/],
    ];
    for (const [what, setUp, expected] of cases) {
      const page = await context.newPage();
      await setUp(page);
      await page.goto(url);
      await until(page, () => !document.getElementById('message').hidden, null, what);
      const text = await message(page);
      check(expected.test(text), what + ', the page says: ' + text);
      await page.close();
    }

    // On ARM the Back key ends the app at once: the page goes back where it came from,
    // or, as the first page of its tab, says the game is closed.
    const opener = await context.newPage();
    await opener.goto(url + 'manifest.webmanifest');
    const [first] = await Promise.all([context.waitForEvent('page'),
                                       opener.evaluate((u) => { window.open(u); }, url + '?cpu=ARM')]);
    await first.waitForLoadState();
    await first.evaluate(() => window.birdclaw.ready);
    await first.keyboard.press('Escape');
    await until(first, () => document.getElementById('message').textContent === 'Game closed', null, 'closed');
    check(await message(first) === 'Game closed', 'ARM: Back on the first page of a tab shows "Game closed"');
    await first.close();
    await opener.close();
    const second = await context.newPage();
    await second.goto(url + 'manifest.webmanifest');
    await second.goto(url + '?cpu=ARM');
    await second.evaluate(() => window.birdclaw.ready);
    await second.keyboard.press('Escape');
    await second.waitForURL(/manifest\.webmanifest$/, {timeout: 5000}).catch(() => {});
    check(second.url().endsWith('manifest.webmanifest'), 'ARM: Back goes back to the page before (' + second.url() + ')');
    await second.close();
  } finally {
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

async function main() {
  const {server, url} = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'birdclaw-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BIRDCLAW_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
    ...PHONE,
  });
  const errors = [];
  const watch = (page) => {
    page.on('console', (m) => { if (m.type() === 'error') errors.push(page.url() + ': ' + m.text()); });
    page.on('pageerror', (e) => errors.push(page.url() + ': ' + e.message));
    // Names what a bare "Failed to load resource" was.
    page.on('requestfailed', (r) => console.log('  (' + r.url() + ': ' + (r.failure() ? r.failure().errorText : '?') + ')'));
  };
  // The page reaches nothing but the local server; anything else gets a stand-in page.
  const elsewhere = [];
  await context.route('**/*', (route) => {
    const u = new URL(route.request().url());
    if (u.hostname === '127.0.0.1') return route.continue();
    elsewhere.push(u.href);
    return route.fulfill({status: 200, contentType: 'text/html', body: '<!doctype html><title>elsewhere</title>'});
  });
  const encodings = {};
  context.on('response', (r) => { encodings[new URL(r.url()).pathname] = r.headers()['content-encoding']; });
  try {
    const page = context.pages()[0] || await context.newPage();
    watch(page);
    await page.goto(url);
    await page.evaluate(() => window.birdclaw.ready);
    check(encodings['/birdclaw.wasm'] === 'gzip' && encodings['/'] === 'gzip',
          'the page and the wasm come gzip-encoded (' + encodings['/'] + ', ' + encodings['/birdclaw.wasm'] + ')');
    check(await page.evaluate(() => window.birdclaw.dump('AppRoot/menustart') !== null), 'the menu appears');
    // The replayer draws its backdrop again within the rects a buffer gives, and only there.
    const replayed = await page.evaluate(() => {
      const canvas = document.createElement('canvas');
      canvas.width = 100;
      canvas.height = 60;
      const r = new window.BirdclawCanvas(canvas);
      // The whole stage filled with one colour, as a path command.
      const fill = (red, green, blue) => [0, 1, 0, 0, 1, 0, 0, 5, 0, 0, 0, 1, 800, 0, 1, 800, 480,
                                          1, 0, 480, 3, 1, red, green, blue, 1, 0, 0];
      const everywhere = [1, 0, 0, 100, 60, 1, 0];  // repaint all from the backdrop
      r.draw(new Float32Array([0, 1, ...fill(1, 0, 0), ...everywhere]), new Uint8Array());
      r.draw(new Float32Array([1, 10, 20, 30, 10, 1, ...fill(0, 0, 1), ...everywhere]), new Uint8Array());
      const at = (x, y) => Array.from(canvas.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3));
      return [at(5, 5), at(20, 25), at(45, 25), at(95, 55)];
    });
    check(JSON.stringify(replayed) === JSON.stringify([[255, 0, 0], [0, 0, 255], [255, 0, 0], [255, 0, 0]]),
          'a backdrop drawn again within a rect changes there only (' + JSON.stringify(replayed) + ')');
    await page.waitForTimeout(300);
    if (shots) await page.screenshot({path: path.join(shots, 'web-menu.png'), scale: 'css'});

    // More games: exactly one new page, at exactly the address.
    const expected = 'https://moregames.example.com/?utm_source=app&utm_medium=moregames&utm_campaign=Telvori';
    const opened = [];
    context.on('page', (p) => opened.push(p));
    await tap(page, 'AppRoot/menustart/Symbol7');
    await page.waitForTimeout(1000);
    check(opened.length === 1, 'More games opens one new page (' + opened.length + ')');
    check(await page.evaluate(() => { const c = window.birdclaw.audio.context; return c !== null && c.state === 'running'; }),
          'the first touch starts the sound');
    if (opened.length) {
      await opened[0].waitForLoadState().catch(() => {});
      const address = opened[0].url();
      check(address === expected, 'at the more-games address: ' + address);
      await opened[0].close();
    }

    // The sound toggle mutes, and a second tap gives the sound back.
    const volume = () => page.evaluate(() => window.birdclaw.dump('/').platform.volume);
    await tap(page, 'ijunkt');
    check(await until(page, () => window.birdclaw.dump('/').platform.volume === 0, null, 'mute'),
          'the sound toggle mutes (volume ' + await volume() + ', gain ' +
          await page.evaluate(() => window.birdclaw.audio.volume) + ')');
    await tap(page, 'isjunkt');
    check(await until(page, () => window.birdclaw.dump('/').platform.volume === 1, null, 'unmute'), 'and unmutes');

    // A real tap on Play starts level 1.
    await tap(page, 'AppRoot/menustart/go');
    const level = 'AppRoot/Zaidimas/Levelis1';
    check(await until(page, (p) => window.birdclaw.dump(p) !== null, level, 'level 1'), 'a tap on Play starts level 1');
    // Its banner ends play's wait after 44 ticks; then the clock runs and the rope swings.
    await until(page, (p) => window.birdclaw.dump(p).fields.Timeris < 1430, level, 'play');
    await page.waitForTimeout(500);
    if (shots) await page.screenshot({path: path.join(shots, 'web-level.png'), scale: 'css'});

    // A tap on fire sends the rope out; playing on, a catch raises the points.
    await tap(page, level + '/sageatajos');
    // The swing stops and the rope runs out (TraukimoGreitis, its speed, is set).
    check(await until(page, (p) => window.birdclaw.dump(p).fields.TraukimoGreitis !== 0, level, 'rope'),
          'a tap on fire sends the rope out');
    let points = 0;
    for (let shot = 0; shot < 15 && points === 0; shot++) {
      // Back at the machine, the rope swings again.
      await until(page, (p) => window.birdclaw.dump(p).fields.SukiojimoGreitis !== 0, level, 'rope back', 20000);
      points = Number(await text(page, level + '/Score'));
      if (points > 0) break;
      await page.waitForTimeout(150 + 90 * shot);  // a different angle each time
      await tap(page, level + '/sageatajos');
    }
    check(points > 0, 'a catch raises the points (' + points + ')');

    // Played on to the market, through the one script interpreter.
    const reached = await page.evaluate(() => {
      for (let i = 0; i < 4000; i++) {
        window.birdclaw.run('autoplay 1');
        if (window.birdclaw.dump('AppRoot/Zaidimas').frame === 2) return true;
      }
      return false;
    });
    check(reached, 'play goes on to the market');
    // The house advert card comes over it, with the game paused beneath until it closes.
    await page.waitForTimeout(1800);
    const before = await page.evaluate(() => window.birdclaw.dump('/').platform.tick);
    await page.waitForTimeout(500);
    const after = await page.evaluate(() => window.birdclaw.dump('/').platform.tick);
    check(before === after, 'no tick reaches the game under the advert card (' + before + ', ' + after + ')');
    let ticking = after;
    for (let i = 0; i < 20 && ticking === after; i++) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(300);
      ticking = await page.evaluate(() => window.birdclaw.dump('/').platform.tick);
    }
    check(ticking > after, 'Escape closes the card and the game goes on');
    if (shots) await page.screenshot({path: path.join(shots, 'web-market.png'), scale: 'css'});

    // The market without a pointer: its music, a focus the arrows move (a good it is on
    // lights up as under the pointer), and a standard gamepad's D-pad doing the same.
    check(await page.evaluate(() => window.birdclaw.music()) === 'market', 'the market has its music');
    // Where the browser has no sound running there is nothing to hear.
    const [state, playing] = await page.evaluate(() => {
      const a = window.birdclaw.audio;
      const running = a.context && a.context.state === 'running';
      return [a.context ? a.context.state : 'no context', running ? (a.music ? a.music.name : '') : 'market'];
    });
    check(playing === 'market', 'and Web Audio plays it (' + state + ')');
    const lit = (name) => page.evaluate((n) => window.birdclaw.dump('AppRoot/Zaidimas/turgus1/' + n).frame, name);
    await page.keyboard.press('ArrowUp');  // the first key shows the focus, on Continue
    await page.keyboard.press('ArrowUp');
    check(await lit('Zerkles') === 2, 'the arrows move the focus onto a good, which lights up');
    await page.evaluate(() => {
      const pad = {index: 0, mapping: 'standard', axes: [0, 0, 0, 0],
                   buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
      navigator.getGamepads = () => [pad];
      window.testPad = pad;
    });
    await page.waitForTimeout(100);
    await page.evaluate(() => { window.testPad.buttons[14].pressed = true; });
    await page.waitForTimeout(200);
    await page.evaluate(() => { window.testPad.buttons[14].pressed = false; });
    check(await lit('Sienas') === 2 && await lit('Zerkles') === 1, "a gamepad's D-pad moves the focus on");

    // run() answers in the driver's language.
    const lines = await page.evaluate(() => window.birdclaw.run('dump ijunkt'));
    check(lines.length === 1 && JSON.parse(lines[0]).name === 'ijunkt', 'run() gives the dump line');
    const refused = await page.evaluate(() => {
      try { window.birdclaw.run('click no/such/clip'); return ''; } catch (e) { return e.message; }
    });
    check(refused.includes('no clip at no/such/clip'), 'run() refuses a bad line: ' + refused);

    // Without the focus the game waits under the window's "Paused" note, and plays on after.
    const tickNow = () => page.evaluate(() => window.birdclaw.dump('/').platform.tick);
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await page.waitForTimeout(200);
    const pausedAt = await tickNow();
    await page.waitForTimeout(500);
    check(await tickNow() === pausedAt, 'no tick while the page has lost the focus');
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await page.waitForTimeout(500);
    check(await tickNow() > pausedAt, 'and play goes on when it comes back');

    // Upright, the note asks to turn the phone.
    await page.setViewportSize({width: 390, height: 844});
    await page.waitForTimeout(200);
    check(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'),
          'in portrait the note to turn the phone shows');
    await page.setViewportSize(PHONE.viewport);

    // Offline: the service worker is active and a reload without a network plays on.
    check(await page.evaluate(async () => {
      const r = await navigator.serviceWorker.ready;
      return r.active !== null && r.active.state === 'activated';
    }), 'the service worker is active');
    await until(page, () => navigator.serviceWorker.controller !== null, null, 'controller');
    await context.setOffline(true);
    await page.reload();
    const offline = await page.evaluate(() => window.birdclaw.ready.then(() => window.birdclaw.dump('AppRoot/menustart') !== null));
    check(offline, 'a reload offline reaches the menu');
    await context.setOffline(false);

    // A bad setting stops the start with one clear message.
    const bad = await context.newPage();
    watch(bad);
    await bad.goto(url + '?ad-unit=bad');
    await until(bad, () => !document.getElementById('message').hidden, null, 'message');
    const message = await bad.evaluate(() => document.getElementById('message').textContent);
    check(message.includes('ad-unit') && message.includes('ca-app-pub-'), '?ad-unit=bad shows: ' + message);
    check(await bad.evaluate(() => window.birdclaw.ready.then(() => false, () => true)), 'and the game does not start');
    await bad.close();

    check(errors.length === 0, 'no console or page error' + (errors.length ? ': ' + errors.join(' | ') : ''));
    check(elsewhere.every((u) => u === expected), 'nothing but the more-games page was asked of the network');
  } finally {
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  try {
    await withoutWorker(url);
  } finally {
    server.kill();
  }
  if (failures) {
    console.log(failures + ' check(s) failed');
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
