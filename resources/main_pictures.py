"""The main program's pictures, drawn with picture_kit (see make_images.py)."""
import math
import os

from picture_kit import Canvas, mix

NAVY = (10, 27, 61)
NAVY_LIGHT = (24, 52, 104)
SAFFRON = (232, 140, 40)
GOLD = (240, 190, 90)
MAROON = (128, 32, 24)
ICE = (213, 234, 255)
WHITE = (255, 255, 255)
STRIP = (204, 204, 204)
INK = (40, 48, 64)
GREEN = (40, 150, 70)
RED = (200, 44, 32)

LANGUAGES = ["ENG", "MAL", "TAM", "HIN", "TEL", "KAN", "MAR", "BEN", "ORI"]
LANGUAGE_NAMES = {"ENG": "ENGLISH", "MAL": "MALAYALAM", "TAM": "TAMIL", "HIN": "HINDI", "TEL": "TELUGU",
                  "KAN": "KANNADA", "MAR": "MARATHI", "BEN": "BENGALI", "ORI": "ORIYA"}


def wheel(c, cx, cy, r, colour, opacity=1.0, width=1.6):
    """The twelve-house wheel: two rings, twelve spokes between them and a sun at the centre."""
    c.ring(cx, cy, r, width, colour, opacity)
    c.ring(cx, cy, r * 0.62, width * 0.8, colour, opacity)
    for k in range(12):
        a = math.radians(k * 30 + 15)
        c.line(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, cx + math.cos(a) * r, cy + math.sin(a) * r,
               width * 0.8, colour, opacity)
    c.disc(cx, cy, r * 0.22, SAFFRON, opacity)
    for k in range(8):
        a = math.radians(k * 45)
        c.line(cx + math.cos(a) * r * 0.28, cy + math.sin(a) * r * 0.28, cx + math.cos(a) * r * 0.42,
               cy + math.sin(a) * r * 0.42, width * 0.9, SAFFRON, opacity)


def stars(c, seed, count, colour, box):
    x0, y0, x1, y1 = box
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = x0 + state % (x1 - x0)
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = y0 + state % (y1 - y0)
        c.disc(x, y, 0.6 + (state % 3) * 0.35, colour, 0.35 + (state % 5) * 0.1)


def splash(path):
    c = Canvas(440, 290)
    c.vgradient(0, 0, 440, 290, (20, 44, 92), (6, 16, 38))
    stars(c, 7, 60, ICE, (0, 0, 440, 290))
    wheel(c, 364, 118, 64, GOLD, 0.9, 2.0)
    c.text("HORAVEL", 36, 64, 34, WHITE, weight=4.2, spacing=1.3)
    c.text("LITE", 38, 110, 18, SAFFRON, weight=2.6)
    c.text("VEDIC HOROSCOPE AND PREDICTIONS", 38, 146, 8, ICE, weight=1.2)
    c.line(36, 200, 300, 200, 1.2, SAFFRON, 0.8)
    c.text("VERSION", 30, 229, 7, ICE, weight=1.1)
    c.write_png(path)


def sidebar(path):
    c = Canvas(203, 252)
    c.vgradient(0, 0, 203, 252, (24, 52, 104), NAVY)
    stars(c, 11, 30, ICE, (0, 0, 203, 252))
    wheel(c, 101, 100, 66, GOLD, 0.95, 2.0)
    c.centred_text("HORAVEL LITE", 101, 196, 13, WHITE, weight=1.9)
    c.centred_text("STARTING", 101, 222, 8, ICE, weight=1.2)
    c.write_png(path)


def product_band(path):
    c = Canvas(994, 259)
    c.vgradient(0, 0, 994, 259, (22, 46, 94), NAVY)
    stars(c, 3, 160, ICE, (0, 0, 994, 259))
    wheel(c, 88, 150, 74, GOLD, 0.55, 1.8)
    wheel(c, 906, 150, 74, GOLD, 0.55, 1.8)
    c.text("HORAVEL LITE", 28, 14, 20, WHITE, weight=2.8)
    c.text("VEDIC HOROSCOPE AND PREDICTIONS", 30, 42, 8, GOLD, weight=1.2)
    c.write_png(path)


def program_icon(path):
    c = Canvas(64, 64, (0, 0, 0), 0.0)
    c.disc(32, 32, 30, NAVY)
    wheel(c, 32, 32, 25, GOLD, 1.0, 2.2)
    c.write_png(path, alpha=True)


def strip_button(path, kind, hover):
    c = Canvas(76, 58, STRIP)
    face = (60, 90, 150) if kind == "like" else (150, 40, 60)
    if hover:
        face = mix(face, WHITE, 0.18)
    c.rounded_rect(2, 4, 74, 56, 8, mix(face, (0, 0, 0), 0.25))
    c.rounded_rect(2, 3, 74, 54, 8, face)
    if kind == "like":
        # A heart.
        c.disc(32, 19, 6.5, WHITE)
        c.disc(44, 19, 6.5, WHITE)
        c.polygon([(26.2, 22), (49.8, 22), (38, 34)], WHITE)
        c.centred_text("LIKE US", 38, 40, 8, WHITE, weight=1.5)
    else:
        c.ring(32, 21, 8, 2.4, GOLD)
        c.ring(44, 21, 8, 2.4, WHITE)
        c.centred_text("SOULMATE", 38, 37, 7, WHITE, weight=1.3)
        c.centred_text("REPORT", 38, 46, 6, GOLD, weight=1.2)
    c.write_png(path)


def tool_base(hover, transparent=False):
    c = Canvas(63, 63, STRIP, 0.0 if transparent else 1.0)
    if hover:
        c.rounded_rect(2, 2, 61, 61, 7, (232, 238, 248))
        c.rounded_frame(2, 2, 61, 61, 7, 1.2, (140, 160, 205))
    return c


def page(c, x0, y0, w, h, lines=True, colour=WHITE, edge=INK):
    fold = 7
    c.polygon([(x0, y0), (x0 + w - fold, y0), (x0 + w, y0 + fold), (x0 + w, y0 + h), (x0, y0 + h)], colour)
    c.polyline([(x0, y0), (x0 + w - fold, y0), (x0 + w, y0 + fold), (x0 + w, y0 + h), (x0, y0 + h), (x0, y0)],
               1.3, edge)
    c.polyline([(x0 + w - fold, y0), (x0 + w - fold, y0 + fold), (x0 + w, y0 + fold)], 1.1, edge)
    if lines:
        for k in range(4):
            c.line(x0 + 5, y0 + 12 + k * 5, x0 + w - 5, y0 + 12 + k * 5, 1.0, mix(edge, WHITE, 0.45))


def disk(c, x0, y0, s, colour):
    c.rounded_rect(x0, y0, x0 + s, y0 + s, 3, colour)
    c.rounded_rect(x0 + s * 0.22, y0 + 2, x0 + s * 0.78, y0 + s * 0.36, 1.5, (225, 230, 240))
    c.rounded_rect(x0 + s * 0.58, y0 + 4, x0 + s * 0.7, y0 + s * 0.3, 1, colour)
    c.rounded_rect(x0 + s * 0.16, y0 + s * 0.52, x0 + s * 0.84, y0 + s - 2, 1.5, WHITE)


def power(c, cx, cy, r, colour):
    c.coverage(cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2, lambda px, py: (
        max(0.0, min(1.0, 1.6 + 0.5 - abs(math.hypot(px - cx, py - cy) - r)))
        if math.degrees(math.atan2(px - cx, -(py - cy))) % 360 > 35 and math.degrees(math.atan2(px - cx, -(py - cy))) % 360 < 325
        else 0.0), colour)
    c.line(cx, cy - r - 3, cx, cy - 2, 3.2, colour)


def star(c, cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    c.polygon(pts, colour)


def gift(c, cx, cy, s, colour, ribbon):
    c.rounded_rect(cx - s, cy - s * 0.35, cx + s, cy + s, 2, colour)
    c.rounded_rect(cx - s - 2, cy - s * 0.75, cx + s + 2, cy - s * 0.3, 2, mix(colour, WHITE, 0.15))
    c.rounded_rect(cx - 2.5, cy - s * 0.75, cx + 2.5, cy + s, 1, ribbon)
    c.ring(cx - 5, cy - s * 0.95, 4.5, 2.2, ribbon)
    c.ring(cx + 5, cy - s * 0.95, 4.5, 2.2, ribbon)


def toolbar(folder):
    grey = (150, 150, 150)
    for hover in (False, True):
        n = "2" if hover else "1"
        c = tool_base(hover)
        page(c, 20, 9, 22, 30)
        c.disc(41, 36, 7.5, GREEN)
        c.line(41, 32, 41, 40, 2.2, WHITE)
        c.line(37, 36, 45, 36, 2.2, WHITE)
        c.centred_text("NEW", 31.5, 50, 7, INK, weight=1.3)
        c.write_gif(os.path.join(folder, "icon_new%s.gif" % n))

        c = tool_base(hover)
        disk(c, 18, 9, 28, (40, 70, 130))
        c.centred_text("SAVE", 31.5, 50, 7, INK, weight=1.3)
        c.write_gif(os.path.join(folder, "icon_save%s.gif" % n))

        c = tool_base(hover)
        power(c, 31.5, 25, 12, RED)
        c.centred_text("EXIT", 31.5, 50, 7, INK, weight=1.3)
        c.write_gif(os.path.join(folder, "icon_exit%s.gif" % n))

        c = tool_base(hover, transparent=True)
        gift(c, 31.5, 26, 12, SAFFRON if not hover else mix(SAFFRON, WHITE, 0.2), MAROON)
        c.centred_text("OFFERS", 31.5, 50, 7, INK, weight=1.3)
        c.write_png(os.path.join(folder, "offers%s.png" % ("" if not hover else "2")), alpha=True)

    c = tool_base(False)
    page(c, 20, 8, 24, 32, colour=(236, 236, 236), edge=grey)
    c.centred_text("1 PAGE", 31.5, 50, 7, grey, weight=1.3)
    c.write_gif(os.path.join(folder, "icon_singlepage-g.gif"))

    c = tool_base(False)
    for k in range(3):
        c.rounded_frame(16, 10 + k * 10, 23, 17 + k * 10, 1, 1.2, grey)
        c.line(27, 13.5 + k * 10, 47, 13.5 + k * 10, 1.6, grey)
    c.line(17.5, 13.5, 19.5, 15.5, 1.4, grey)
    c.line(19.5, 15.5, 22.5, 11, 1.4, grey)
    c.centred_text("SETUP", 31.5, 50, 7, grey, weight=1.3)
    c.write_gif(os.path.join(folder, "icon_reportsetup-g.gif"))

    for name, colour, hover in (("review", GOLD, False), ("review-d", mix(GOLD, WHITE, 0.25), True)):
        c = tool_base(hover, transparent=True)
        star(c, 31.5, 25, 15, colour)
        c.centred_text("REVIEW", 31.5, 50, 7, INK, weight=1.3)
        c.write_png(os.path.join(folder, name + ".png"), alpha=True)


def form_buttons(folder):
    c = Canvas(200, 36, (235, 235, 235))
    c.rounded_rect(2, 3, 198, 35, 7, (70, 30, 90))
    c.rounded_rect(2, 2, 198, 33, 7, (110, 50, 140))
    c.ring(22, 17.5, 7, 2.0, GOLD)
    c.ring(31, 17.5, 7, 2.0, WHITE)
    c.text("MATCH HOROSCOPE", 46, 13, 9, WHITE, weight=1.6)
    c.write_png(os.path.join(folder, "bttn_matchhoro.png"))

    c = Canvas(200, 44, (235, 235, 235))
    c.rounded_rect(2, 4, 198, 43, 8, (120, 20, 14))
    for y in range(2, 41):
        t = (y - 2) / 38
        col = mix((226, 66, 48), (166, 26, 18), t)
        c.coverage(2, y, 198, y, lambda px, py, y=y: (
            max(0.0, min(1.0, 0.5 - (math.hypot(max(10 - px, 0, px - 190), max(10 - py, 0, py - 32)) - 8)))
            if int(py) == y else 0.0), col)
    star(c, 20, 21.5, 8, GOLD)
    c.text("GENERATE HOROSCOPE", 34, 17, 9, WHITE, weight=1.7)
    c.write_png(os.path.join(folder, "bttn_red_generatehoro.png"))


def menu_icons(folder):
    def icon(name, draw):
        c = Canvas(16, 16, (0, 0, 0), 0.0)
        draw(c)
        c.write_png(os.path.join(folder, name), alpha=True)

    def mini_page(c, colour=WHITE, edge=INK):
        c.polygon([(3, 1.5), (10, 1.5), (13, 4.5), (13, 14.5), (3, 14.5)], colour)
        c.polyline([(3, 1.5), (10, 1.5), (13, 4.5), (13, 14.5), (3, 14.5), (3, 1.5)], 1.0, edge)

    def folder_shape(c):
        c.polygon([(1, 4), (6, 4), (7.5, 5.5), (15, 5.5), (15, 14), (1, 14)], (230, 170, 60))
        c.polyline([(1, 4), (6, 4), (7.5, 5.5), (15, 5.5), (15, 14), (1, 14), (1, 4)], 1.0, (150, 100, 30))

    def mini_disk(c):
        c.rounded_rect(1.5, 1.5, 14.5, 14.5, 1.5, (40, 70, 130))
        c.rounded_rect(4, 2, 12, 6, 0.5, (225, 230, 240))
        c.rounded_rect(3.5, 8.5, 12.5, 14, 0.5, WHITE)

    icon("new.png", lambda c: (mini_page(c), c.disc(12, 12, 3.6, GREEN), c.line(12, 10, 12, 14, 1.3, WHITE),
                               c.line(10, 12, 14, 12, 1.3, WHITE)))
    icon("open.png", folder_shape)
    icon("save.png", mini_disk)
    icon("saveas.png", lambda c: (mini_disk(c), c.line(9, 14, 15, 8, 2.4, SAFFRON), c.line(8.4, 14.6, 9.4, 13.6, 1.2, INK)))
    icon("preference.png", lambda c: [
        (c.line(2, y, 14, y, 1.2, INK), c.rounded_rect(x - 1.8, y - 1.8, x + 1.8, y + 1.8, 0.8, SAFFRON))
        for (x, y) in ((5, 3.5), (10, 8), (6.5, 12.5))])
    icon("reportsetup.png", lambda c: [(c.rounded_frame(1.5, y - 1.5, 4.5, y + 1.5, 0.5, 1.0, (150, 150, 150)),
                                        c.line(6.5, y, 14, y, 1.2, (150, 150, 150))) for y in (3.5, 8, 12.5)])
    icon("exit.png", lambda c: power(c, 8, 8.8, 5.2, RED))
    icon("nazhikaconverter.png", lambda c: (
        c.polygon([(3, 1.5), (13, 1.5), (8, 8), (13, 14.5), (3, 14.5), (8, 8)], (240, 200, 120)),
        c.polyline([(3, 1.5), (13, 1.5), (8, 8), (13, 14.5), (3, 14.5), (8, 8), (3, 1.5)], 1.0, MAROON)))
    icon("citydatabase.png", lambda c: (c.disc(8, 6, 4.8, RED), c.polygon([(4, 8), (12, 8), (8, 15)], RED),
                                        c.disc(8, 6, 1.9, WHITE)))
    icon("calander.png", lambda c: (c.rounded_rect(1.5, 2.5, 14.5, 14.5, 1.5, WHITE),
                                    c.rounded_frame(1.5, 2.5, 14.5, 14.5, 1.5, 1.0, INK),
                                    c.rounded_rect(1.5, 2.5, 14.5, 6, 1, RED),
                                    [c.disc(4.5 + 3.5 * (k % 3), 8.8 + 3 * (k // 3), 0.9, INK) for k in range(6)]))
    icon("content.png", lambda c: (c.disc(8, 8, 7, (40, 90, 170)), c.text("?", 5.6, 3.4, 9, WHITE, weight=1.6)))
    icon("feedback_new.png", lambda c: (c.rounded_rect(1, 2, 15, 11, 2.5, (60, 140, 90)),
                                        c.polygon([(4, 10), (8, 10), (4, 14.5)], (60, 140, 90)),
                                        [c.disc(x, 6.5, 1.0, WHITE) for x in (5, 8, 11)]))
    icon("about.png", lambda c: (c.disc(8, 8, 7, NAVY), c.disc(8, 4.6, 1.1, WHITE), c.line(8, 7.2, 8, 12, 1.8, WHITE)))
    icon("register.png", lambda c: (mini_page(c), c.line(5, 9, 7.2, 11.5, 1.6, GREEN), c.line(7.2, 11.5, 11.5, 6, 1.6, GREEN)))


PROMOTIONS = {
    0: ("THE FULL EDITION OF HORAVEL", "DETAILED REPORTS IN %s AND EIGHT MORE LANGUAGES", (20, 60, 120), (8, 24, 58)),
    1: ("HORAVEL FOR ASTROLOGERS", "PROFESSIONAL CHARTS AND REPORTS IN %s", (110, 30, 24), (56, 12, 10)),
    2: ("HORAVEL FOR BUSINESS", "REPORTS FOR YOUR CLIENTS IN %s", (20, 90, 70), (6, 40, 32)),
    3: ("HORAVEL PERSONAL EDITION", "YOUR COMPLETE HOROSCOPE IN %s", (90, 40, 110), (40, 14, 58)),
}


def promotion(path, user_type, code):
    title, line, top, bottom = PROMOTIONS[user_type]
    c = Canvas(669, 89)
    c.vgradient(0, 0, 669, 89, top, bottom)
    stars(c, 5 + user_type, 50, ICE, (0, 0, 669, 89))
    wheel(c, 46, 44.5, 34, GOLD, 0.95, 1.6)
    c.text(title, 96, 16, 17, WHITE, weight=2.5)
    c.text(line % LANGUAGE_NAMES[code], 97, 45, 8, GOLD, weight=1.3)
    c.text("DASA PERIODS - YOGAS - PANCHANGA - CHARTS IN FIVE STYLES", 97, 63, 7, ICE, weight=1.1)
    c.rounded_rect(540, 28, 650, 60, 9, SAFFRON)
    c.centred_text("KNOW MORE", 595, 39, 9, (60, 20, 10), weight=1.7)
    c.write_gif(path)


def form_controls(folder):
    """The combo-box arrow and the radio-button marks of the skin."""
    c = Canvas(9, 6, (0, 0, 0), 0.0)
    c.polygon([(0.5, 0.5), (8.5, 0.5), (4.5, 5.5)], INK)
    c.write_png(os.path.join(folder, "combo_arrow.png"), alpha=True)
    for name, on in (("radio_off.png", False), ("radio_on.png", True)):
        c = Canvas(14, 14, (0, 0, 0), 0.0)
        c.disc(7, 7, 6.2, WHITE)
        c.ring(7, 7, 5.9, 1.1, (110, 110, 110))
        if on:
            c.disc(7, 7, 3.2, (36, 65, 122))
        c.write_png(os.path.join(folder, name), alpha=True)


def online_icon(path):
    """The place search's web-search mark: a small globe."""
    c = Canvas(16, 16, (0, 0, 0), 0.0)
    c.disc(8, 8, 6.8, (40, 110, 200))
    c.ring(8, 8, 6.8, 1.0, NAVY)
    c.line(1.5, 8, 14.5, 8, 0.9, ICE)
    c.line(8, 1.5, 8, 14.5, 0.9, ICE)
    c.ring(8, 8, 3.4, 0.8, ICE)
    c.write_png(path, alpha=True)


def about_screen(path):
    """The about box's background: the link at the top right, version and details on the left."""
    c = Canvas(560, 330)
    c.vgradient(0, 0, 560, 330, (20, 44, 92), (6, 16, 38))
    stars(c, 23, 70, ICE, (0, 0, 560, 330))
    wheel(c, 470, 85, 48, GOLD, 0.35, 2.0)
    c.text("HORAVEL", 50, 40, 26, WHITE, weight=3.4, spacing=1.3)
    c.text("LITE", 52, 76, 14, SAFFRON, weight=2.2)
    c.line(50, 132, 300, 132, 1.0, SAFFRON, 0.8)
    c.write_png(path)


def select_report(path):
    """The report selection pop-up: two drawn choices under its click areas (40,18 350x50 and
    40,105 360x50) and a quiet corner for its "[Close x]" mark at 380,3."""
    c = Canvas(431, 179, WHITE)
    c.vgradient(0, 0, 431, 179, ICE, WHITE)
    c.rounded_frame(0, 0, 430, 178, 4, 1.5, NAVY_LIGHT)
    c.rounded_rect(376, 2, 427, 18, 3, WHITE)
    for (x0, y0, w, label, colour, icon) in ((40, 18, 350, "VIEW A SAMPLE DETAILED REPORT", NAVY_LIGHT, "page"),
                                              (40, 105, 360, "GENERATE YOUR FREE HOROSCOPE", MAROON, "star")):
        c.rounded_rect(x0 + 1, y0 + 3, x0 + w + 1, y0 + 51, 9, (150, 160, 180), opacity=0.6)
        c.rounded_rect(x0, y0, x0 + w, y0 + 48, 9, colour)
        c.rounded_rect(x0 + 2, y0 + 2, x0 + w - 2, y0 + 20, 8, WHITE, opacity=0.12)
        if icon == "page":
            page(c, x0 + 14, y0 + 9, 22, 30, colour=WHITE, edge=GOLD)
        else:
            star(c, x0 + 26, y0 + 24, 13, GOLD)
        c.text(label, x0 + 50, y0 + 18.5, 11, WHITE, weight=1.9)
    c.text("OR", 205, 80, 9, INK, weight=1.5)
    c.write_png(path)


def draw_main_pictures(folder):
    online_icon(os.path.join(folder, "online.png"))
    about_screen(os.path.join(folder, "aboutscreen.png"))
    form_controls(folder)
    splash(os.path.join(folder, "splash.png"))
    sidebar(os.path.join(folder, "sidebar.png"))
    product_band(os.path.join(folder, "bg.png"))
    program_icon(os.path.join(folder, "Horavel.png"))
    for hover in (False, True):
        strip_button(os.path.join(folder, "facebook%d.png" % (2 if hover else 1)), "like", hover)
        strip_button(os.path.join(folder, "soulmatereport%d.png" % (2 if hover else 1)), "soulmate", hover)
    toolbar(folder)
    form_buttons(folder)
    select_report(os.path.join(folder, "SelectReport.png"))
    menu_icons(folder)
    for user_type in range(4):
        for code in LANGUAGES:
            promotion(os.path.join(folder, "%d%s.gif" % (user_type, code.lower())), user_type, code)
