// The page's input to the game, with the window's meaning: pointer events for touch, pen
// and mouse (a mouse leaving the page and a lifted finger leave no pointer behind), the
// window's keys (Escape is the Back key, Space fires or presses, Tab moves the focus), the
// phone's Back button through the page history, and standard gamepads read once a frame.
(function () {
  'use strict';
  const KEYS = {
    Enter: 'Enter', NumpadEnter: 'Enter', ArrowUp: 'Up', ArrowDown: 'Down',
    ArrowLeft: 'Left', ArrowRight: 'Right', Escape: 'Back', BrowserBack: 'Back',
    Space: 'Confirm', ' ': 'Confirm',
  };
  const MOVE = 0, PRESS = 1, RELEASE = 2, GONE = 3;

  // sink: {pointer(action, stageX, stageY), key(name), historyBack(), gesture(), closed()};
  // toStage(clientX, clientY) gives stage coordinates.
  function attach(target, sink, toStage) {
    let down = false;
    const send = (action, e) => {
      const p = toStage(e.clientX, e.clientY);
      sink.pointer(action, p[0], p[1]);
    };
    target.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      e.preventDefault();
      sink.gesture();
      down = true;
      if (target.setPointerCapture) target.setPointerCapture(e.pointerId);
      send(PRESS, e);
    });
    target.addEventListener('pointermove', (e) => {
      if (!e.isPrimary) return;
      if (e.pointerType !== 'mouse' && !down) return;
      send(MOVE, e);
    });
    target.addEventListener('pointerup', (e) => {
      if (!e.isPrimary || !down) return;
      e.preventDefault();
      down = false;
      send(RELEASE, e);
      if (e.pointerType !== 'mouse') sink.pointer(GONE, 0, 0);
    });
    target.addEventListener('pointercancel', (e) => {
      if (!e.isPrimary) return;
      down = false;
      sink.pointer(GONE, 0, 0);
    });
    document.documentElement.addEventListener('pointerleave', (e) => {
      if (e.pointerType === 'mouse' && !down) sink.pointer(GONE, 0, 0);
    });
    // No long-press menu, no double-tap zoom, no selection.
    for (const type of ['contextmenu', 'selectstart', 'dblclick', 'gesturestart']) {
      target.addEventListener(type, (e) => e.preventDefault());
    }
    window.addEventListener('keydown', (e) => {
      const name = e.key === 'Tab' ? (e.shiftKey ? 'Previous' : 'Next') : KEYS[e.code] || KEYS[e.key];
      if (!name) return;
      e.preventDefault();
      sink.gesture();
      if (!e.repeat) sink.key(name);
    });
    // The phone's Back button: an entry of our own stays on top of the page's history;
    // going back from it is the Back key, and the entry comes back for the next press.
    const startLength = history.length;
    history.pushState({birdclaw: true}, '');
    window.addEventListener('popstate', () => {
      if (sink.closed()) return;
      sink.historyBack();
      if (!sink.closed()) history.pushState({birdclaw: true}, '');
    });
    // Where the page can go back once the game ends: false when it was the first page.
    return {
      canLeave: () => startLength > 1,
      // Leaves the page for the one before it; onTop: whether our entry is still on top.
      leave: (onTop) => history.go(onTop ? -2 : -1),
    };
  }

  // Standard gamepads, once a frame: each button newly down goes by its index, the left
  // stick as it stands (the game decides what a push means). sink: {padButton(index),
  // padStick(pad, x, y), gesture()}.
  const padsDown = new Map();
  function pollPads(sink) {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const pad of pads) {
      if (!pad || pad.mapping !== 'standard') continue;
      const was = padsDown.get(pad.index) || [];
      const now = pad.buttons.map((b) => b.pressed);
      now.forEach((down, i) => {
        if (!down || was[i]) return;
        sink.gesture();
        sink.padButton(i);
      });
      padsDown.set(pad.index, now);
      if (pad.axes.length >= 2) sink.padStick(pad.index, pad.axes[0], pad.axes[1]);
    }
  }

  window.BirdclawInput = {attach, pollPads, MOVE, PRESS, RELEASE, GONE};
})();
