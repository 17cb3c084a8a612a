// The game's synthesised cues and music loops through Web Audio. Browsers keep sound off
// until the player touches or types, so the context starts on the first gesture; cues
// before that are dropped, and the music starts then. Every voice goes through one gain
// node that carries the global volume; the music lies under the cues, and a new loop fades
// in as the old one fades out and steps back while a cue plays, as in the window's mixer;
// a limiter keeps the sum from clipping.
(function () {
  'use strict';
  const VOICES = 12;  // as the window's mixer: the oldest voice gives way
  const MUSIC_LEVEL = 0.4;  // of the cues' level, as in the window's mixer
  const DUCKED = 0.6;  // of the music's level while a cue plays
  const FADE = 0.6;  // seconds

  class Audio {
    constructor() {
      this.context = null;
      this.output = null;
      this.buffers = new Map();
      this.voices = [];
      this.volume = 1;
      this.source = null;  // (name) => Float32Array of mono samples, and .rate
      this.musicSource = null;  // the same for the music loops
      this.loops = new Map();
      this.music = null;  // {name, node, gain} of the loop playing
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
      const limiter = this.context.createDynamicsCompressor();
      limiter.threshold.value = -3;
      limiter.knee.value = 3;
      limiter.ratio.value = 20;
      limiter.attack.value = 0.002;
      limiter.release.value = 0.1;
      this.output.connect(limiter);
      limiter.connect(this.context.destination);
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
      if (this.music) {
        const now = this.context.currentTime;
        const g = this.music.gain.gain;
        g.cancelScheduledValues(now);
        g.setTargetAtTime(MUSIC_LEVEL * DUCKED, now, 0.02);
        g.setTargetAtTime(MUSIC_LEVEL, now + b.duration, 0.03);
      }
    }

    // The loop the game wants now, by name ('' for none); called every frame.
    setMusic(name) {
      if ((this.music ? this.music.name : '') === name) return;
      if (!this.context || this.context.state !== 'running' || !this.musicSource) return;
      const now = this.context.currentTime;
      if (this.music) {
        const old = this.music;
        old.gain.gain.cancelScheduledValues(now);
        old.gain.gain.setTargetAtTime(0, now, FADE / 4);
        old.node.stop(now + FADE);
      }
      this.music = null;
      if (!name) return;
      let b = this.loops.get(name);
      if (b === undefined) {
        const samples = this.musicSource(name);
        b = this.context.createBuffer(1, samples.length, this.musicSource.rate);
        b.copyToChannel(samples, 0);
        this.loops.set(name, b);
      }
      const gain = this.context.createGain();
      gain.gain.value = 0;
      gain.gain.setTargetAtTime(MUSIC_LEVEL, now, FADE / 4);
      gain.connect(this.output);
      const node = this.context.createBufferSource();
      node.buffer = b;
      node.loop = true;
      node.connect(gain);
      node.start();
      this.music = {name, node, gain};
    }

    suspend(away) {
      if (!this.context) return;
      if (away) this.context.suspend();
      else this.context.resume();
    }
  }

  window.BirdclawAudio = Audio;
})();
