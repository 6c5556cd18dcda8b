#!/usr/bin/env python3
"""Draws the neutral ingredient placeholder picture (128x128 RGBA PNG).

A light grey tile with a mid-grey ball and a soft highlight, drawn with 4x4
supersampling so the edges are smooth.  Standard library only.
"""

import os
import struct
import zlib

SIZE = 128
SS = 4
TILE = (236, 238, 240)
BORDER = (206, 210, 214)
BALL = (150, 156, 163)
SHINE = (196, 200, 205)


def inside_rounded(x, y, r):
    lo, hi = r, SIZE - r
    cx = min(max(x, lo), hi)
    cy = min(max(y, lo), hi)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(x, y):
    """Colour (RGBA) of one supersample at pixel coordinates x, y."""
    if not inside_rounded(x, y, 18):
        return (0, 0, 0, 0)
    if not inside_rounded(x, y, 16) or x < 2 or y < 2 or x > SIZE - 2 or y > SIZE - 2:
        return BORDER + (255,)
    dx, dy = x - 64, y - 68
    if dx * dx + dy * dy <= 34 * 34:
        hx, hy = x - 52, y - 55
        if hx * hx + hy * hy <= 10 * 10:
            return SHINE + (255,)
        return BALL + (255,)
    sx, sy = (x - 64) / 30.0, (y - 106) / 6.0
    if sx * sx + sy * sy <= 1.0:
        return (222, 224, 227, 255)
    return TILE + (255,)


def render():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    c = colour_at(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    for i in range(3):
                        acc[i] += c[i] * c[3]
                    acc[3] += c[3]
            a = acc[3] / (SS * SS)
            if acc[3]:
                row += bytes(int(round(acc[i] / acc[3])) for i in range(3)) + bytes([int(round(a))])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "resources", "images", "placeholder_ingredient.png")
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(render(), 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)
    print(f"wrote {out} ({len(png)} bytes)")


if __name__ == "__main__":
    main()
