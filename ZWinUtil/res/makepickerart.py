#!/usr/bin/env python3
"""Draws the object picker's art (plain shapes): one 16 by 16 image per
object type in a strip with magenta as the transparent colour, and the two
drag cursors. Run from this folder; the outputs are committed beside it."""
import struct

from makeart import bmp

MAGENTA = (255, 0, 255)
# One colour per type group, in group order.
COLOURS = [(40, 90, 200), (90, 150, 230), (220, 120, 20), (200, 40, 40), (150, 60, 160), (240, 180, 0),
           (170, 110, 30), (30, 150, 70), (110, 110, 110), (20, 150, 150), (200, 90, 150), (60, 60, 160),
           (90, 160, 40), (0, 110, 180)]


def type_strip(x, y):
    i, x = divmod(x, 16)
    if 2 <= x <= 13 and 2 <= y <= 13:
        if x in (2, 13) or y in (2, 13):
            return (0, 0, 0)
        # Each image gets a stripe pattern of its own besides its colour.
        if (x + y * (i % 3 + 1)) % (i % 4 + 3) == 0:
            return (255, 255, 255)
        return COLOURS[i]
    return MAGENTA


def cur(path, hot, shape):
    """A 32 by 32, 32-bit cursor; shape(x, y) -> (r, g, b, a)."""
    size = 32
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b, a = shape(x, y)
            xor += bytes((b, g, r, a))
    andmask = bytearray()
    for y in range(size - 1, -1, -1):
        bits = 0
        for x in range(size):
            if shape(x, y)[3] == 0:
                bits |= 1 << (31 - x)
        andmask += struct.pack(">I", bits)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
    data = info + bytes(xor) + bytes(andmask)
    head = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, hot[0], hot[1], len(data), 6 + 16)
    open(path, "wb").write(head + entry + data)


def arrow(x, y):
    # An arrow from the top-left corner, black with a white edge.
    if y < 17 and x <= y // 1 and x < 12 - max(0, y - 11):
        edge = x == 0 or x == y or y == 16
        return (255, 255, 255, 255) if edge else (0, 0, 0, 255)
    return (0, 0, 0, 0)


def related(x, y):
    # The arrow with a plus beside it: the related objects come along.
    if 18 <= x <= 28 and 20 <= y <= 22 or 22 <= x <= 24 and 16 <= y <= 26:
        return (0, 120, 0, 255)
    return arrow(x, y)


def no_drop(x, y):
    # A red ring with a bar: nothing to drop on here.
    d2 = (x - 15.5) ** 2 + (y - 15.5) ** 2
    if 100 <= d2 <= 160 or (d2 < 100 and abs((x - 15.5) - (y - 15.5)) < 2.2):
        return (200, 0, 0, 255)
    return (0, 0, 0, 0)


bmp("zobjtypes.bmp", 16 * 14, 16, type_strip)
cur("zrelateddrag.cur", (0, 0), related)
cur("znodrop.cur", (15, 15), no_drop)
