#!/usr/bin/env python3
"""shrink-png.py [--colours N] FILE...: rewrites 8-bit RGB(A) PNGs (as cairo writes them) as
palette PNGs of at most N colours (256 unless told), translucency kept per colour, so that
icons cost a few kilobytes."""
import struct
import sys
import zlib


def read_rgba(path):
    data = open(path, "rb").read()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                sys.exit(f"{path}: not an 8-bit RGB or RGBA PNG")
            channels = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    opaque = (255,) * (4 - channels)
    pixels = [tuple(r[i:i + channels]) + opaque for r in rows for i in range(0, stride, channels)]
    return width, height, pixels


def median_cut(counts, size):
    """Splits the colours (weighted by use) along their widest channel until there are size boxes."""
    boxes = [list(counts.items())]
    while len(boxes) < size:
        best, spread = None, 0
        for k, box in enumerate(boxes):
            if len(box) < 2: continue
            s = max(max(c[0][ch] for c in box) - min(c[0][ch] for c in box) for ch in range(4))
            if s > spread: best, spread = k, s
        if best is None: break
        box = boxes.pop(best)
        ch = max(range(4), key=lambda ch: max(c[0][ch] for c in box) - min(c[0][ch] for c in box))
        box.sort(key=lambda c: c[0][ch])
        total, run, cut = sum(c[1] for c in box), 0, 1
        for cut in range(1, len(box)):
            run += box[cut - 1][1]
            if run * 2 >= total: break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        w = sum(c[1] for c in box)
        palette.append(tuple(round(sum(c[0][ch] * c[1] for c in box) / w) for ch in range(4)))
    return palette


def write_indexed(path, width, height, pixels, palette):
    cache = {}
    def nearest(p):
        if p not in cache:
            # Alpha counts double: edges must keep their shape.
            cache[p] = min(range(len(palette)), key=lambda k: sum(
                (p[ch] - palette[k][ch]) ** 2 * (2 if ch == 3 else 1) for ch in range(4)))
        return cache[p]
    raw = b"".join(b"\0" + bytes(nearest(p) for p in pixels[y * width:(y + 1) * width])
                   for y in range(height))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))
    png += chunk(b"tRNS", bytes(c[3] for c in palette))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


args = sys.argv[1:]
colours = 256
if args[:1] == ["--colours"]:
    colours, args = int(args[1]), args[2:]
for path in args:
    w, h, px = read_rgba(path)
    # Fully clear pixels are all one colour.
    px = [p if p[3] else (0, 0, 0, 0) for p in px]
    counts = {}
    for p in px: counts[p] = counts.get(p, 0) + 1
    write_indexed(path, w, h, px, median_cut(counts, colours))
