#!/usr/bin/env python3
"""Draws the accounts and about art of the library (plain shapes, no
borrowed pictures): the server list's enabled/disabled images, the two
preference-server icons and the about box's two pictures. Run from this
folder; the outputs are committed beside it."""
import math
import struct


def bmp(path, w, h, pixel):
    """24-bit bottom-up BMP; pixel(x, y) -> (r, g, b) with y from the top."""
    stride = (w * 3 + 3) & ~3
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (stride - w * 3)
        rows.append(bytes(row))
    data = b"".join(rows)
    head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, "wb").write(head + info + data)


def ico(path, size, pixel):
    """One 32-bit image; pixel(x, y) -> (r, g, b, a)."""
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b, a = pixel(x, y)
            xor += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    andmask = bytearray()
    for y in range(size - 1, -1, -1):
        bits = 0
        row = bytearray(mask_stride)
        for x in range(size):
            if pixel(x, y)[3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        andmask += row
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
    image = info + bytes(xor) + bytes(andmask)
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    open(path, "wb").write(head + entry + image)


def disc(cx, cy, r, x, y):
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def server_images(x, y):
    # Image 0 (x < 16): a green lamp, on. Image 1: a grey lamp with a red bar, off.
    white = (255, 255, 255)
    lx = x % 16
    if not disc(8, 8, 6, lx, y):
        return white
    if x < 16:
        return (40, 170, 60) if not disc(6, 6, 2, lx, y) else (170, 240, 170)
    if abs(lx - y) <= 1:
        return (200, 30, 30)
    return (150, 150, 150)


def pref_icon(on):
    def pixel(x, y):
        # A tower (the server) and, when a preference server is active, a star.
        if 8 <= x < 22 and 4 <= y < 28:
            edge = x in (8, 21) or y in (4, 27)
            if edge:
                return (40, 40, 60, 255)
            if y % 6 == 0:
                return (90, 90, 110, 255)
            return (180, 190, 210, 255)
        if on and disc(24, 24, 6, x, y):
            return (240, 190, 20, 255)
        if not on and disc(24, 24, 6, x, y) and not disc(24, 24, 4, x, y):
            return (160, 160, 160, 255)
        return (0, 0, 0, 0)
    return pixel


def product_mark(x, y, w, h):
    """A blue band fading to light blue, a white wave and three rising
    bars: the product picture, drawn for a w by h picture."""
    t = y / float(h)
    base = (int(20 + 60 * t), int(60 + 100 * t), int(140 + 100 * t))
    bar_width = w * 36 // 580
    for i, height in enumerate((0.31, 0.50, 0.69)):
        left = w * 300 // 580 + i * (w * 50 // 580)
        top = int(h * (0.94 - height))
        if left <= x < left + bar_width and top <= y < int(h * 0.94):
            return (250, 250, 255) if (x - left) > 2 else (200, 210, 240)
    wave = h * 0.62 + h * 0.12 * math.sin(x * 580.0 / w / 40.0)
    if abs(y - wave) < max(1.0, h / 80.0):
        return (255, 255, 255)
    return base


def product_picture(x, y):
    # Drawn at the proportions of the box's picture control (329 by 106
    # dialog units); the control stretches it to its own size.
    return product_mark(x, y, 580, 187)


def second_picture(x, y):
    # The mark small, framed by a thin dark border, for the box's foot.
    w, h = 136, 42
    if x in (0, w - 1) or y in (0, h - 1):
        return (20, 50, 110)
    return product_mark(x, y, w, h)


bmp("zaccounts.bmp", 32, 16, server_images)
bmp("zabout.bmp", 580, 187, product_picture)
bmp("zaboutsmall.bmp", 136, 42, second_picture)
ico("zprefon.ico", 32, pref_icon(True))
ico("zprefoff.ico", 32, pref_icon(False))
