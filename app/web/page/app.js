// The page around the game: loading (with a clear message when the browser or the game
// file cannot run), the letterboxed canvas, the services the game asks of the page, the
// pause while the page is away, and window.birdclaw for tests and the console.
(function () {
  'use strict';
  const STAGE_W = 800, STAGE_H = 480;
  // Query settings, passed on as the window's options and checked by the same code.
  const SETTINGS = ['ad-unit', 'more-games-host', 'seed', 'cpu', 'no-ads'];

  const canvas = document.getElementById('game');
  const messageBox = document.getElementById('message');
  let M = null;  // the wasm module
  let closed = false;
  let resolveReady, rejectReady;
  const ready = new Promise((res, rej) => { resolveReady = res; rejectReady = rej; });
  ready.catch(() => {});

  function show(text) {
    messageBox.textContent = text;
    messageBox.hidden = false;
    canvas.hidden = true;
  }
  function fail(text) {
    show(text);
    rejectReady(new Error(text));
  }

  function settingsArgs() {
    const args = [];
    const query = new URLSearchParams(location.search);
    for (const [key, value] of query) {
      if (!SETTINGS.includes(key)) continue;
      if (key === 'no-ads') args.push('--no-ads');
      else args.push('--' + key, value);
    }
    if (!query.has('cpu')) args.push('--cpu', browserCpu());
    return args;
  }

  // Most phones are ARM; the browser says so in its platform or user agent.
  function browserCpu() {
    const ua = navigator.userAgent || '';
    const platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
    if (/arm|aarch64/i.test(platform + ' ' + ua) || /Android|iPhone|iPad|iPod/.test(ua)) return 'ARM';
    if (/x86_64|x64|Win64|WOW64|amd64|Intel/i.test(platform + ' ' + ua)) return 'x86_64';
    if (/i[3-6]86|x86/i.test(platform)) return 'x86';
    return 'unknown';
  }

  // ---- the letterbox: the 800x480 stage as large as fits inside the safe area
  const insetProbe = document.getElementById('safe');
  let box = {x: 0, y: 0, w: STAGE_W, h: STAGE_H};
  function layout() {
    const s = getComputedStyle(insetProbe);
    const l = parseFloat(s.paddingLeft) || 0, r = parseFloat(s.paddingRight) || 0;
    const t = parseFloat(s.paddingTop) || 0, b = parseFloat(s.paddingBottom) || 0;
    const vw = window.innerWidth, vh = window.innerHeight;
    const aw = Math.max(1, vw - l - r), ah = Math.max(1, vh - t - b);
    const scale = Math.min(aw / STAGE_W, ah / STAGE_H);
    const w = STAGE_W * scale, h = STAGE_H * scale;
    box = {x: l + (aw - w) / 2, y: t + (ah - h) / 2, w, h};
    canvas.style.left = box.x + 'px';
    canvas.style.top = box.y + 'px';
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    const dpr = window.devicePixelRatio || 1;
    const pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
    if (canvas.width !== pw || canvas.height !== ph) {
      canvas.width = pw;
      canvas.height = ph;
      if (M) M._bc_web_resize(pw, ph);
    }
    setAway();
  }
  function toStage(clientX, clientY) {
    return [(clientX - box.x) * STAGE_W / box.w, (clientY - box.y) * STAGE_H / box.h];
  }

  // ---- away: hidden, without the focus, or held upright
  let blurred = false;
  const portrait = window.matchMedia('(orientation: portrait)');
  function setAway() {
    if (!M || closed) return;
    const away = document.hidden || blurred || portrait.matches;
    M._bc_web_set_away(away ? 1 : 0);
    audio.suspend(away);
  }
  document.addEventListener('visibilitychange', setAway);
  window.addEventListener('blur', () => { blurred = true; setAway(); });
  window.addEventListener('focus', () => { blurred = false; setAway(); });
  window.addEventListener('resize', layout);
  if (portrait.addEventListener) portrait.addEventListener('change', layout);

  // ---- calls into the game
  function cstr(text, fn) {
    const n = M.lengthBytesUTF8(text) + 1;
    const p = M._malloc(n);
    M.stringToUTF8(text, p, n);
    try { return fn(p); } finally { M._free(p); }
  }
  const audio = new window.BirdclawAudio();
  let pageHistory = null;

  function close() {
    if (closed) return;
    closed = true;
    show('Game closed');
  }
  function afterInput(onTop) {
    if (!M._bc_web_exited() || closed) return;
    close();
    if (pageHistory.canLeave()) pageHistory.leave(onTop);
  }
  const sink = {
    pointer(action, x, y) {
      if (closed) return;
      M._bc_web_pointer(action, x, y);
      afterInput(true);
    },
    key(name) {
      if (closed) return;
      cstr(name, (p) => M._bc_web_key(p));
      afterInput(true);
    },
    // The phone's Back button: our history entry is already gone.
    historyBack() {
      if (closed) return;
      cstr('Back', (p) => M._bc_web_key(p));
      afterInput(false);
    },
    padButton(index) {
      if (closed) return;
      M._bc_web_pad_button(index);
      afterInput(true);
    },
    padStick(pad, x, y) {
      if (!closed) M._bc_web_pad_stick(pad, x, y);
    },
    gesture() { audio.unlock(); },
    closed: () => closed,
  };

  // ---- the frame loop
  const replayer = new window.BirdclawCanvas(canvas);
  let firstFrame = true;
  // How long each of the last frames took on the main thread, in ms (for the measuring
  // script), and when the first one was drawn.
  const frameTimes = [];
  let firstFrameAt = null;
  function frame(t) {
    if (closed) return;
    const began = performance.now();
    // Not before the first frame is up: the browser's first look for gamepads is slow.
    if (!firstFrame) window.BirdclawInput.pollPads(sink);
    if (closed) return;
    if (M._bc_web_frame(t / 1000)) {
      const buf = new Float32Array(M.HEAPF32.buffer, M._bc_web_buffer(), M._bc_web_buffer_size());
      const text = new Uint8Array(M.HEAPU8.buffer, M._bc_web_text(), M._bc_web_text_size());
      replayer.draw(buf, text);
    }
    audio.setMusic(M.UTF8ToString(M._bc_web_music()));
    if (firstFrame) {
      firstFrame = false;
      firstFrameAt = performance.now();
      mark('drawn');
      resolveReady();
    }
    frameTimes.push(performance.now() - began);
    if (frameTimes.length > 1200) frameTimes.splice(0, 600);
    if (M._bc_web_exited()) {
      afterInput(true);
      return;
    }
    requestAnimationFrame(frame);
  }

  function start(module) {
    M = module;
    const error = cstr(settingsArgs().join('\n'), (p) => M._bc_web_start(p, Math.floor(Math.random() * 4294967296)));
    mark('started');
    if (error) {
      fail('The game cannot start: ' + M.UTF8ToString(error) + '.');
      return;
    }
    audio.source = (name) => cstr(name, (p) => {
      const at = M._bc_web_cue(p);
      return new Float32Array(M.HEAPF32.buffer, at, M._bc_web_cue_size()).slice();
    });
    audio.source.rate = M._bc_web_sample_rate();
    audio.musicSource = (name) => cstr(name, (p) => {
      const at = M._bc_web_music_loop(p);
      return new Float32Array(M.HEAPF32.buffer, at, M._bc_web_music_loop_size()).slice();
    });
    audio.musicSource.rate = M._bc_web_music_rate();
    pageHistory = window.BirdclawInput.attach(document.documentElement, sink, toStage);
    layout();
    M._bc_web_resize(canvas.width, canvas.height);
    requestAnimationFrame(frame);
  }

  // ---- loading, with its steps marked (ms since navigation) for the measuring script
  const steps = {};
  function mark(step) { steps[step] = performance.now(); }
  function load() {
    mark('script');
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      fail('This browser cannot run the game: it has no WebAssembly. Try a current browser.');
      return;
    }
    if (typeof window.createBirdclaw !== 'function') {
      fail('The game could not be loaded: birdclaw.js is missing. Reload the page to try again.');
      return;
    }
    // The fonts load beside the game; a face that cannot be had leaves the fallback.
    const fonts = document.fonts
      ? Promise.race([Promise.all(window.BirdclawCanvas.fonts.map((f) => document.fonts.load(f))),
                      new Promise((res) => setTimeout(res, 1500))]).catch(() => {})
      : Promise.resolve();
    window.createBirdclaw({
      page: {
        playCue: (name) => audio.play(name),
        setVolume: (v) => audio.setVolume(v),
        openUrl: (url) => window.open(url, '_blank', 'noopener'),
        trace: (line) => console.debug(line),
      },
      instantiateWasm(imports, done) {
        const damaged = (e) => { throw new Error('damaged: the game file birdclaw.wasm is damaged (' + e.message + ')'); };
        window.birdclawWasm
          .then((module) => WebAssembly.instantiate(module, imports).catch(damaged).then((instance) => {
            mark('compiled');
            done(instance, module);
          }))
          .catch((e) => fail('The game could not be loaded: ' + e.message.replace(/^(missing|damaged): /, '') +
                             '. Reload the page to try again.'));
        return {};
      },
      onAbort: (what) => fail('The game stopped: ' + what),
    }).then((module) => {
      mark('instantiated');
      return fonts.then(() => {
        mark('fonts');
        start(module);
      });
    }, (e) => fail('The game could not be loaded: ' + e));
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    // Fonts fetched before the worker first took over went past it: fetched again once it
    // has (from the browser's cache), it keeps them for play offline.
    const keepFonts = () => {
      for (const e of performance.getEntriesByType('resource'))
        if (/\/fonts\/[^/]+\.woff2$/.test(new URL(e.name).pathname)) fetch(e.name).catch(() => {});
    };
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').then(() => {
      if (navigator.serviceWorker.controller) return;
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        (document.fonts ? document.fonts.ready : Promise.resolve()).then(keepFonts);
      }, {once: true});
    }).catch(() => {}));
  }

  function runLine(line) {
    const reply = M.UTF8ToString(cstr(line, (p) => M._bc_web_run(p)));
    const at = reply.lastIndexOf('\x01\n');
    const lines = reply.slice(0, at).split('\n').filter((l) => l.length);
    const [status, ...message] = reply.slice(at + 2).split('\n');
    if (status !== '0') throw new Error(message.join('\n'));
    return lines;
  }

  window.birdclaw = {
    ready,
    // The same JSON as the driver's dump; null when the path names nothing.
    dump(path) {
      const text = M.UTF8ToString(cstr(path || '/', (p) => M._bc_web_dump(p)));
      return text ? JSON.parse(text) : null;
    },
    // One line of the driver's script language; its output lines (an Error when it fails).
    run: runLine,
    // Where a stage point shows on the page, in CSS pixels.
    toPage: (x, y) => [box.x + x * box.w / STAGE_W, box.y + y * box.h / STAGE_H],
    // The music loop the game wants now ('' for none).
    music: () => M.UTF8ToString(M._bc_web_music()),
    audio,
    timing: () => ({firstFrameAt, steps: Object.assign({}, steps), frames: frameTimes.slice()}),
  };

  load();
})();
