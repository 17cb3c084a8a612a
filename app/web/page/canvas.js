// Replays the game's Canvas buffers (render/canvas_commands.h has the layout) on the page's
// canvas: only the areas that changed are repainted, each starting from the backdrop (the
// still scenery, drawn once into a canvas of its own) or from black.
(function () {
  'use strict';
  // The two faces of render/type_faces.h, with the vertical metrics cairo lays lines out
  // by in the window (ascent, descent, line height, per unit of size). The display face is
  // always set bold, whatever the text style asks.
  const FACES = [
    {family: '"DejaVu Sans", "Verdana", sans-serif', alwaysBold: false,
     ascent: 0.928, descent: 0.236, line: 1.164},
    {family: '"Comfortaa", "DejaVu Sans", sans-serif', alwaysBold: true,
     ascent: 0.881, descent: 0.234, line: 1.115},
  ];
  // The faces the game's texts use, loaded before the first frame (app.js).
  const FONTS = ['16px "DejaVu Sans"', 'bold 16px "DejaVu Sans"', 'bold 16px "Comfortaa"'];

  function rgba(b, i) {
    return 'rgba(' + Math.round(b[i] * 255) + ',' + Math.round(b[i + 1] * 255) + ',' +
        Math.round(b[i + 2] * 255) + ',' + b[i + 3] + ')';
  }

  class Replayer {
    constructor(canvas) {
      this.canvas = canvas;
      this.ctx = canvas.getContext('2d', {alpha: false});
      this.backdrop = document.createElement('canvas');
      this.bctx = this.backdrop.getContext('2d', {alpha: false});
      this.decoder = new TextDecoder();
      this.text = '';
      this.bytes = null;
    }

    // buf: Float32Array of one frame; bytes: the frame's UTF-8 text.
    draw(buf, bytes) {
      this.bytes = bytes;
      const w = this.canvas.width, h = this.canvas.height;
      this.sx = w / 800;
      this.sy = h / 480;
      let i = 0;
      // The backdrop again: within a few rects (what it took in or let go), or everywhere.
      const within = [];
      i = this.rects(buf, i, within);
      const backdropCommands = buf[i++];
      if (within.length || backdropCommands > 0) {
        const b = this.backdrop, bctx = this.bctx;
        if (!within.length && (b.width !== w || b.height !== h)) {
          b.width = w;
          b.height = h;
        }
        bctx.save();
        bctx.setTransform(1, 0, 0, 1, 0, 0);
        bctx.fillStyle = '#000';
        if (within.length) {
          bctx.beginPath();
          for (const r of within) bctx.rect(r[0], r[1], r[2], r[3]);
          bctx.clip();
          for (const r of within) bctx.fillRect(r[0], r[1], r[2], r[3]);
        } else {
          bctx.fillRect(0, 0, w, h);
        }
        i = this.commands(bctx, buf, i, backdropCommands);
        bctx.restore();
      }
      const rects = [];
      i = this.rects(buf, i, rects);
      const areas = rects.length;
      const fromBackdrop = buf[i++] === 1;
      const count = buf[i++];
      if (!areas) return;
      const ctx = this.ctx;
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      for (const r of rects) ctx.rect(r[0], r[1], r[2], r[3]);
      ctx.clip();
      ctx.fillStyle = '#000';
      for (const r of rects) {
        if (fromBackdrop) ctx.drawImage(this.backdrop, r[0], r[1], r[2], r[3], r[0], r[1], r[2], r[3]);
        else ctx.fillRect(r[0], r[1], r[2], r[3]);
      }
      this.commands(ctx, buf, i, count);
      ctx.restore();
    }

    // A count, then that many pixel rects x y w h, into out; answers where they end.
    rects(b, i, out) {
      const n = b[i++];
      for (let k = 0; k < n; k++, i += 4) out.push([b[i], b[i + 1], b[i + 2], b[i + 3]]);
      return i;
    }

    commands(ctx, b, i, n) {
      ctx.lineJoin = 'round';
      ctx.lineCap = 'round';
      const sx = this.sx, sy = this.sy;
      for (let k = 0; k < n; k++) {
        const op = b[i];
        ctx.setTransform(sx * b[i + 1], sy * b[i + 2], sx * b[i + 3], sy * b[i + 4],
                         sx * b[i + 5], sy * b[i + 6]);
        i += 7;
        i = op === 0 ? this.path(ctx, b, i) : this.textRun(ctx, b, i);
      }
      return i;
    }

    paint(ctx, b, i) {
      const kind = b[i++];
      if (kind === 0) return [null, i];
      if (kind === 1) return [rgba(b, i), i + 4];
      let g;
      if (kind === 2) {
        g = ctx.createLinearGradient(b[i], b[i + 1], b[i + 2], b[i + 3]);
        i += 4;
      } else {
        g = ctx.createRadialGradient(b[i], b[i + 1], b[i + 2], b[i + 3], b[i + 4], b[i + 5]);
        i += 6;
      }
      const stops = b[i++];
      for (let s = 0; s < stops; s++, i += 5) g.addColorStop(Math.min(1, Math.max(0, b[i])), rgba(b, i + 1));
      return [g, i];
    }

    path(ctx, b, i) {
      const ops = b[i++];
      ctx.beginPath();
      for (let k = 0; k < ops; k++) {
        switch (b[i++]) {
          case 0: ctx.moveTo(b[i], b[i + 1]); i += 2; break;
          case 1: ctx.lineTo(b[i], b[i + 1]); i += 2; break;
          case 2: ctx.bezierCurveTo(b[i], b[i + 1], b[i + 2], b[i + 3], b[i + 4], b[i + 5]); i += 6; break;
          default: ctx.closePath();
        }
      }
      let fill, stroke;
      [fill, i] = this.paint(ctx, b, i);
      [stroke, i] = this.paint(ctx, b, i);
      const width = b[i++];
      if (fill) {
        ctx.fillStyle = fill;
        ctx.fill();
      }
      if (stroke) {
        ctx.strokeStyle = stroke;
        ctx.lineWidth = width;
        ctx.stroke();
      }
      return i;
    }

    textRun(ctx, b, i) {
      const size = b[i], bold = b[i + 1] === 1, align = b[i + 2];
      const x0 = b[i + 3], y0 = b[i + 4], x1 = b[i + 5], y1 = b[i + 6];
      const color = rgba(b, i + 7), outline = b[i + 14] > 0 ? rgba(b, i + 11) : null;
      const outlineWidth = b[i + 15], first = b[i + 16], length = b[i + 17];
      const face = FACES[b[i + 18]] || FACES[0];
      i += 19;
      const all = this.decoder.decode(this.bytes.subarray(first, first + length));
      const lines = all.split('\n');
      ctx.font = (bold || face.alwaysBold ? 'bold ' : '') + size + 'px ' + face.family;
      ctx.textAlign = 'left';
      ctx.fontKerning = 'none';  // cairo's text in the window is not kerned either
      ctx.textBaseline = 'alphabetic';
      const lineHeight = face.line * size;
      const firstBaseline = (y0 + y1) / 2 + (face.ascent - face.descent) * size / 2 - (lines.length - 1) * lineHeight / 2;
      const outlined = outline && outlineWidth > 0;
      ctx.fillStyle = color;
      if (outlined) {
        ctx.strokeStyle = outline;
        ctx.lineWidth = 2 * outlineWidth;
      }
      lines.forEach((line, n) => {
        if (!line) return;
        const advance = ctx.measureText(line).width;
        const x = align === 0 ? x0 : align === 2 ? x1 - advance : (x0 + x1 - advance) / 2;
        const y = firstBaseline + n * lineHeight;
        if (outlined) ctx.strokeText(line, x, y);
        ctx.fillText(line, x, y);
      });
      return i;
    }
  }

  Replayer.fonts = FONTS;
  window.BirdclawCanvas = Replayer;
})();
