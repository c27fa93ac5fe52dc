#!/usr/bin/env python3
"""Draws the Glyphbench icon: one 8 x 8 character cell, a pixel "G" of our own
drawing on its grid. Writes icons/glyphbench.svg and PNGs of the hicolor sizes.
Run it again after changing the glyph; the outputs are kept in the repository
so that building needs no Python."""
import os
import struct
import zlib

# Rows top to bottom, bit 7 the leftmost pixel, as the editor stores glyphs.
GLYPH = [0x7C, 0xC0, 0xC0, 0xDE, 0xC6, 0xC6, 0x7E, 0x00]
BACK = (0x16, 0x23, 0x31)
CELL_OFF = (0x2B, 0x3D, 0x52)
CELL_ON = (0xF2, 0xC1, 0x4E)
SIZES = [32, 48, 64, 128, 256]

# In a 64-unit square: a margin of 4, cells of 7 with a 1-unit gap.
MARGIN, STEP, BOX = 4, 7, 6


def lit(x, y):
    return GLYPH[y] >> (7 - x) & 1


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
             '<rect width="64" height="64" rx="8" fill="#%02x%02x%02x"/>' % BACK]
    for y in range(8):
        for x in range(8):
            color = CELL_ON if lit(x, y) else CELL_OFF
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="0.5" fill="#%02x%02x%02x"/>'
                         % (MARGIN + STEP * x, MARGIN + STEP * y, BOX, BOX, *color))
    parts.append('</svg>')
    return "\n".join(parts) + "\n"


def pixel(px, py, size):
    # Sample the 64-unit drawing at the centre of the pixel.
    u, v = (px + 0.5) * 64 / size, (py + 0.5) * 64 / size
    corner = 8
    dx, dy = max(corner - u, u - (64 - corner), 0), max(corner - v, v - (64 - corner), 0)
    if dx * dx + dy * dy > corner * corner:
        return (0, 0, 0, 0)
    cx, cy = int((u - MARGIN) // STEP), int((v - MARGIN) // STEP)
    inside = 0 <= cx < 8 and 0 <= cy < 8
    if inside and (u - MARGIN) % STEP < BOX and (v - MARGIN) % STEP < BOX:
        return (*(CELL_ON if lit(cx, cy) else CELL_OFF), 255)
    return (*BACK, 255)


def png(size):
    rows = b"".join(b"\0" + bytes(c for px in range(size) for c in pixel(px, py, size))
                    for py in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    with open(os.path.join(here, "glyphbench.svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(here, "glyphbench-%d.png" % size), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
