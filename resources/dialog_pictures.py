"""The pictures of the dialogs around the Generate road, drawn with picture_kit (see make_images.py):
the terms window's face (terms.png, 672 x 486, with a plain panel where the terms text lies and
room for the version label at x 140, y 109), its close mark (close.png) and the unexpected-error
window's heading picture (Error.gif)."""
import os

from picture_kit import Canvas
from main_pictures import GOLD, ICE, NAVY, SAFFRON, WHITE, stars, wheel

RED = (200, 44, 32)


def terms_face(path):
    c = Canvas(672, 486)
    c.vgradient(0, 0, 672, 486, (24, 52, 104), NAVY)
    stars(c, 19, 70, ICE, (0, 0, 672, 150))
    wheel(c, 590, 78, 52, GOLD, 0.8, 1.8)
    c.text("HORAVEL LITE", 50, 34, 22, WHITE, weight=3.0)
    c.text("TERMS AND CONDITIONS", 52, 74, 9, SAFFRON, weight=1.5)
    c.text("VERSION", 86, 110, 8, ICE, weight=1.2)
    c.rounded_rect(42, 152, 628, 408, 6, WHITE)
    c.line(50, 420, 622, 420, 1.0, GOLD, 0.6)
    c.write_png(path)


def close_mark(path):
    c = Canvas(20, 30, (0, 0, 0), 0.0)
    c.disc(10, 19, 8.5, RED)
    c.line(6.5, 15.5, 13.5, 22.5, 1.8, WHITE)
    c.line(13.5, 15.5, 6.5, 22.5, 1.8, WHITE)
    c.write_png(path, alpha=True)


def error_mark(path):
    c = Canvas(32, 32, WHITE)
    c.disc(16, 16, 14, RED)
    c.text("!", 13.5, 7, 18, WHITE, weight=3.2)
    c.write_gif(path)


def draw_dialog_pictures(folder):
    terms_face(os.path.join(folder, "terms.png"))
    close_mark(os.path.join(folder, "close.png"))
    error_mark(os.path.join(folder, "Error.gif"))
