#!/usr/bin/env python3
"""Joins PNG frames (the headless driver's `shot`s) into one animated PNG.

Usage: scripts/preview.py OUT.png FPS FRAME.png [FRAME.png ...]

Each frame is halved in size, and after the first only the box that changed since the
frame before is stored, so a few seconds of play stay small. Python's standard library
only: the driver makes the pictures, this merely packs them.
"""
import struct
import sys
import zlib


def chunks(data):
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Rows of RGB bytes, one bytearray per row."""
    with open(path, "rb") as f:
        data = f.read()
    idat = b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                sys.exit("%s: only 8-bit RGB or RGBA pictures" % path)
        elif kind == b"IDAT":
            idat += body
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up_left = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + paeth(left, prev[i], up_left)) & 0xFF
        rows.append(line)
        prev = line
    if bpp == 4:  # drop alpha: the stage is opaque
        rows = [bytearray(b for i, b in enumerate(r) if i % 4 != 3) for r in rows]
    return width, height, rows


def halve(width, height, rows):
    """Each 2x2 block of pixels averaged into one."""
    w, h = width // 2, height // 2
    out = []
    for y in range(h):
        a, b = rows[2 * y], rows[2 * y + 1]
        line = bytearray(3 * w)
        for x in range(w):
            i = 6 * x
            for c in range(3):
                line[3 * x + c] = (a[i + c] + a[i + 3 + c] + b[i + c] + b[i + 3 + c] + 2) >> 2
        out.append(line)
    return w, h, out


def changed_box(prev, rows, width):
    """The box (x0, y0, x1, y1) where rows differ from prev, or None."""
    ys = [y for y in range(len(rows)) if rows[y] != prev[y]]
    if not ys:
        return None
    x0, x1 = width, 0
    for y in ys:
        a, b = prev[y], rows[y]
        left = 0
        while a[left] == b[left]:
            left += 1
        right = len(a) - 1
        while a[right] == b[right]:
            right -= 1
        x0, x1 = min(x0, left // 3), max(x1, right // 3 + 1)
    return x0, ys[0], x1, ys[-1] + 1


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def pixels(rows, box):
    x0, y0, x1, y1 = box
    out = bytearray()
    for y in range(y0, y1):
        out += b"\x00" + rows[y][3 * x0:3 * x1]
    return zlib.compress(bytes(out), 9)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out, fps, paths = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    frames = [halve(*read_png(p)) for p in paths]
    width, height, _ = frames[0]
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"acTL", struct.pack(">II", len(frames), 0))
    seq = 0
    prev = None
    for n, (_, _, rows) in enumerate(frames):
        box = (0, 0, width, height) if prev is None else changed_box(prev, rows, width)
        if box is None:  # nothing moved: one pixel, drawn again
            box = (0, 0, 1, 1)
        x0, y0, x1, y1 = box
        png += chunk(b"fcTL", struct.pack(">IIIIIHHBB", seq, x1 - x0, y1 - y0, x0, y0, 1, fps,
                                          0, 0))
        seq += 1
        data = pixels(rows, box)
        if n == 0:
            png += chunk(b"IDAT", data)
        else:
            png += chunk(b"fdAT", struct.pack(">I", seq) + data)
            seq += 1
        prev = rows
    png += chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
