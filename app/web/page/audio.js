// The game's synthesised cues through Web Audio. Browsers keep sound off until the player
// touches or types, so the context starts on the first gesture; cues before that are
// dropped. Every voice goes through one gain node that carries the global volume, so
// other sources (music, say) can join the same output later.
'use strict';

(function () {
  const VOICES = 12;  // as the window's mixer: the oldest voice gives way

  class Audio {
    constructor() {
      this.context = null;
      this.output = null;
      this.buffers = new Map();
      this.voices = [];
      this.volume = 1;
      this.source = null;  // (name) => Float32Array of mono samples, and .rate
    }

    // Called from the first touch, click or key.
    unlock() {
      if (this.context) {
        if (this.context.state === 'suspended') this.context.resume();
        return;
      }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || !this.source) return;
      this.context = new Context();
      this.output = this.context.createGain();
      this.output.gain.value = this.volume;
      this.output.connect(this.context.destination);
    }

    setVolume(v) {
      this.volume = v;
      if (this.output) this.output.gain.value = v;
    }

    buffer(name) {
      let b = this.buffers.get(name);
      if (b === undefined) {
        const samples = this.source(name);
        b = null;
        if (samples && samples.length) {
          b = this.context.createBuffer(1, samples.length, this.source.rate);
          b.copyToChannel(samples, 0);
        }
        this.buffers.set(name, b);
      }
      return b;
    }

    play(name) {
      if (!this.context || this.context.state !== 'running') return;
      const b = this.buffer(name);
      if (!b) return;
      if (this.voices.length >= VOICES) this.voices.shift().stop();
      const node = this.context.createBufferSource();
      node.buffer = b;
      node.connect(this.output);
      node.onended = () => {
        const at = this.voices.indexOf(node);
        if (at >= 0) this.voices.splice(at, 1);
      };
      this.voices.push(node);
      node.start();
    }

    suspend(away) {
      if (!this.context) return;
      if (away) this.context.suspend();
      else this.context.resume();
    }
  }

  window.BirdclawAudio = Audio;
})();
