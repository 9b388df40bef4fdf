#!/usr/bin/env python3
"""Draws the program's own pictures of the resource archive (no outside artwork): the report
pages' logo (images/logo.bmp, a twelve-house wheel), the report run window's background
(images/bg.gif), and the main program's pictures: splash, start-up sidebar, product band, icon,
toolbar and menu pictures, the form's picture buttons, the 36 default promotion banners
(user type 0 to 3 by interface language) and the pictures of the terms and error windows. Run it again after changing the drawing."""
import math
import os
import struct

import picture_kit
from dialog_pictures import draw_dialog_pictures
from main_pictures import draw_main_pictures

HERE = os.path.dirname(os.path.abspath(__file__))

CREAM = (250, 244, 228)
MAROON = (128, 32, 24)
SAFFRON = (232, 140, 40)


def logo_pixels(w, h):
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r_out, r_in, r_sun = min(w, h) * 0.46, min(w, h) * 0.30, min(w, h) * 0.12
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            dx, dy = x - cx, y - cy
            d = math.hypot(dx, dy)
            angle = (math.degrees(math.atan2(dy, dx)) + 360) % 30
            c = CREAM
            if abs(d - r_out) < 1.6 or abs(d - r_in) < 1.2:
                c = MAROON
            elif r_in < d < r_out and (angle < 1.2 or angle > 28.8):
                c = MAROON  # the twelve house lines
            elif d < r_sun:
                c = SAFFRON
            row.append(c)
        rows.append(row)
    return rows


def write_bmp(path, rows):
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for (r, g, b) in row:
            line += bytes((b, g, r))
        data += line + b"\0" * (stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def write_gif(path, w, h, pixel):
    palette = [(int(250 - 28 * k / 255), int(244 - 36 * k / 255), int(228 - 52 * k / 255)) for k in range(256)]
    indices = [pixel(x, y) for y in range(h) for x in range(w)]
    with open(path, "wb") as f:
        f.write(b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF7, 0, 0))
        f.write(b"".join(bytes(c) for c in palette))
        f.write(b"," + struct.pack("<HHHHB", 0, 0, w, h, 0))
        f.write(picture_kit.lzw(indices))
        f.write(b";")


if __name__ == "__main__":
    write_bmp(os.path.join(HERE, "images", "logo.bmp"), logo_pixels(96, 96))
    write_gif(os.path.join(HERE, "images", "bg.gif"), 160, 120,
              lambda x, y: min(255, int(255 * (x + y) / (160 + 120))))
    draw_main_pictures(os.path.join(HERE, "images"))
    draw_dialog_pictures(os.path.join(HERE, "images"))
