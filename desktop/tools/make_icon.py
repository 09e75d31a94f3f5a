#!/usr/bin/env python3
"""Draws the program's icon, a 256 x 256 RGBA PNG: a rounded square in the
light theme's accent with a white lightning bolt. Run it to regenerate
desktop/data/icon.png:  python3 desktop/tools/make_icon.py desktop/data/icon.png
"""
import math
import struct
import sys
import zlib

SIZE = 256
ACCENT = (0xE0, 0x30, 0x6F)
RADIUS = 56
SAMPLES = 4  # per axis, for smooth edges

# The bolt as a polygon in icon coordinates.
BOLT = [(146, 34), (70, 142), (122, 142), (104, 222), (186, 108), (134, 108), (156, 34)]


def inside_rounded_square(x, y):
    m = 8
    lo, hi = m + RADIUS, SIZE - m - RADIUS
    cx = min(max(x, lo), hi)
    cy = min(max(y, lo), hi)
    if m <= x <= SIZE - m and m <= y <= SIZE - m:
        return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2
    return False


def inside_polygon(x, y, poly):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def pixel(px, py):
    square = bolt = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            if inside_rounded_square(x, y):
                square += 1
                if inside_polygon(x, y, BOLT):
                    bolt += 1
    n = SAMPLES * SAMPLES
    if square == 0:
        return (0, 0, 0, 0)
    w = bolt / square
    rgb = tuple(round(c * (1 - w) + 255 * w) for c in ACCENT)
    return rgb + (round(255 * square / n),)


def png(rows):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(sys.argv[1], "wb") as f:
        f.write(png(rows))


if __name__ == "__main__":
    main()
