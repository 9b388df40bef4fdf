"""A small drawing kit in pure Python for the program's pictures: an RGBA canvas with
anti-aliased shapes, a stroke font for capital letters and digits, and PNG and GIF writers."""
import math
import struct
import zlib


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Canvas:
    def __init__(self, w, h, colour=(0, 0, 0), alpha=1.0):
        self.w, self.h = w, h
        self.px = [[float(colour[0]), float(colour[1]), float(colour[2]), float(alpha)] for _ in range(w * h)]

    # ---- compositing ----------------------------------------------------------------------
    def blend(self, x, y, colour, cover):
        if cover <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        cover = min(cover, 1.0)
        p = self.px[y * self.w + x]
        a = p[3]
        out_a = cover + a * (1 - cover)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * cover + p[i] * a * (1 - cover)) / out_a
        p[3] = out_a

    def coverage(self, x0, y0, x1, y1, fn, colour):
        """Blends colour over the box with the coverage fn(px, py) of each pixel centre."""
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)) + 1)):
                c = fn(x + 0.5, y + 0.5)
                if c > 0:
                    self.blend(x, y, colour, c)

    # ---- shapes ---------------------------------------------------------------------------
    def vgradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(max(0, y0), min(self.h, y1)):
            t = (y - y0) / max(1, y1 - y0 - 1)
            c = mix(top, bottom, t)
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = [c[0], c[1], c[2], 1.0]

    def hgradient(self, x0, y0, x1, y1, left, right):
        for x in range(max(0, x0), min(self.w, x1)):
            c = mix(left, right, (x - x0) / max(1, x1 - x0 - 1))
            for y in range(max(0, y0), min(self.h, y1)):
                self.px[y * self.w + x] = [c[0], c[1], c[2], 1.0]

    def rounded_rect(self, x0, y0, x1, y1, r, colour, opacity=1.0):
        def cover(px, py):
            qx = max(x0 + r - px, 0, px - (x1 - r))
            qy = max(y0 + r - py, 0, py - (y1 - r))
            d = math.hypot(qx, qy) - r
            return max(0.0, min(1.0, 0.5 - d)) * opacity
        self.coverage(x0 - 1, y0 - 1, x1 + 1, y1 + 1, cover, colour)

    def rounded_frame(self, x0, y0, x1, y1, r, width, colour, opacity=1.0):
        def cover(px, py):
            qx = max(x0 + r - px, 0, px - (x1 - r))
            qy = max(y0 + r - py, 0, py - (y1 - r))
            d = math.hypot(qx, qy) - r
            return max(0.0, min(1.0, 0.5 - abs(d + width / 2) + width / 2)) * opacity
        self.coverage(x0 - 1, y0 - 1, x1 + 1, y1 + 1, cover, colour)

    def disc(self, cx, cy, r, colour, opacity=1.0):
        self.coverage(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1,
                      lambda px, py: max(0.0, min(1.0, r + 0.5 - math.hypot(px - cx, py - cy))) * opacity, colour)

    def ring(self, cx, cy, r, width, colour, opacity=1.0):
        half = width / 2
        self.coverage(cx - r - width, cy - r - width, cx + r + width, cy + r + width,
                      lambda px, py: max(0.0, min(1.0, half + 0.5 - abs(math.hypot(px - cx, py - cy) - r))) * opacity,
                      colour)

    def line(self, x0, y0, x1, y1, width, colour, opacity=1.0):
        half = width / 2
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def cover(px, py):
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
            d = math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))
            return max(0.0, min(1.0, half + 0.5 - d)) * opacity
        self.coverage(min(x0, x1) - half - 1, min(y0, y1) - half - 1, max(x0, x1) + half + 1,
                      max(y0, y1) + half + 1, cover, colour)

    def polyline(self, points, width, colour, opacity=1.0):
        for (a, b) in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], width, colour, opacity)

    def polygon(self, points, colour, opacity=1.0):
        """Filled polygon, four samples a pixel."""
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        n = len(points)

        def inside(px, py):
            c = False
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                    c = not c
            return c

        def cover(px, py):
            k = sum(inside(px + ox, py + oy) for ox in (-0.25, 0.25) for oy in (-0.25, 0.25))
            return k / 4 * opacity
        self.coverage(min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1, cover, colour)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                p = other.px[y * other.w + x]
                self.blend(ox + x, oy + y, p[:3], p[3])

    # ---- text -----------------------------------------------------------------------------
    def text(self, s, x, y, height, colour, weight=None, spacing=1.6, opacity=1.0):
        """Draws s with its cap top at y; returns the x after the text."""
        scale = height / 6.0
        width = weight if weight is not None else max(1.0, height / 7.0)
        for ch in s.upper():
            strokes = GLYPHS.get(ch)
            if strokes is None:
                x += 3.2 * scale
                continue
            for stroke in strokes:
                pts = [(x + px * scale, y + py * scale) for (px, py) in stroke]
                if len(pts) == 1:
                    self.disc(pts[0][0], pts[0][1], width / 2, colour, opacity)
                self.polyline(pts, width, colour, opacity)
            x += (glyph_width(ch) + spacing) * scale
        return x

    def text_width(self, s, height, spacing=1.6):
        scale = height / 6.0
        w = 0.0
        for ch in s.upper():
            w += (3.2 if ch not in GLYPHS else glyph_width(ch) + spacing) * scale
        return w - spacing * scale

    def centred_text(self, s, cx, y, height, colour, **kw):
        self.text(s, cx - self.text_width(s, height, kw.get("spacing", 1.6)) / 2, y, height, colour, **kw)

    # ---- output ---------------------------------------------------------------------------
    def rgba_rows(self):
        for y in range(self.h):
            row = bytearray()
            for p in self.px[y * self.w:(y + 1) * self.w]:
                row += bytes((clamp(p[0]), clamp(p[1]), clamp(p[2]), clamp(p[3] * 255)))
            yield row

    def write_png(self, path, alpha=False):
        raw = bytearray()
        for row in self.rgba_rows():
            raw.append(0)
            raw += row if alpha else bytes(b for i, b in enumerate(row) if i % 4 != 3)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6 if alpha else 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                    + chunk(b"IEND", b""))

    def write_gif(self, path):
        """An opaque GIF with a palette of the most used colours (each colour rounded to 4 bits a
        channel to gather them) and every pixel mapped to its nearest palette entry."""
        colours = [tuple(clamp(v) for v in p[:3]) for p in self.px]
        counts = {}
        for c in colours:
            key = (c[0] >> 3, c[1] >> 3, c[2] >> 3)
            counts[key] = counts.get(key, 0) + 1
        keys = sorted(counts, key=lambda k: -counts[k])[:256]
        palette = [((k[0] << 3) | 4, (k[1] << 3) | 4, (k[2] << 3) | 4) for k in keys]
        nearest = {}

        def index(c):
            key = (c[0] >> 3, c[1] >> 3, c[2] >> 3)
            i = nearest.get(key)
            if i is None:
                i = min(range(len(palette)), key=lambda j: sum((palette[j][t] - c[t]) ** 2 for t in range(3)))
                nearest[key] = i
            return i
        indices = [index(c) for c in colours]
        palette += [(0, 0, 0)] * (256 - len(palette))
        with open(path, "wb") as f:
            f.write(b"GIF89a" + struct.pack("<HHBBB", self.w, self.h, 0xF7, 0, 0))
            f.write(b"".join(bytes(c) for c in palette))
            f.write(b"," + struct.pack("<HHHHB", 0, 0, self.w, self.h, 0))
            f.write(lzw(indices))
            f.write(b";")


def clamp(v):
    return max(0, min(255, int(round(v))))


def lzw(indices, min_code_size=8):
    """GIF LZW with a growing code table (reset at 4096 codes)."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    width = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    current = ()
    for i in indices:
        candidate = current + (i,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {(k,): k for k in range(clear)}
            next_code = end + 1
            width = min_code_size + 1
        current = (i,)
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray([min_code_size])
    for k in range(0, len(out), 255):
        block = out[k:k + 255]
        blocks += bytes([len(block)]) + block
    return bytes(blocks + b"\0")


def _glyphs(table_text):
    table = {}
    for ch, strokes in table_text.items():
        table[ch] = [[tuple(float(v) for v in pt.split(",")) for pt in s.split()] for s in strokes.split("|")]
    return table


_O = "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"
GLYPHS = _glyphs({
    "A": "0,6 2,0 4,6|0.7,4 3.3,4", "B": "0,3 3,3 4,4 4,5 3,6 0,6 0,0 3,0 4,1 4,2 3,3",
    "C": "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5", "D": "0,0 0,6 2.5,6 4,4.5 4,1.5 2.5,0 0,0",
    "E": "4,0 0,0 0,6 4,6|0,3 3,3", "F": "4,0 0,0 0,6|0,3 3,3",
    "G": "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.5 2.4,3.5", "H": "0,0 0,6|4,0 4,6|0,3 4,3",
    "I": "0.8,0 3.2,0|2,0 2,6|0.8,6 3.2,6", "J": "4,0 4,5 3,6 1,6 0,5", "K": "0,0 0,6|4,0 0,3.6|1.4,2.6 4,6",
    "L": "0,0 0,6 4,6", "M": "0,6 0,0 2,3.6 4,0 4,6", "N": "0,6 0,0 4,6 4,0", "O": _O,
    "P": "0,6 0,0 3,0 4,1 4,2 3,3 0,3", "Q": _O + "|2.6,4.6 4,6.2", "R": "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6",
    "S": "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5", "T": "0,0 4,0|2,0 2,6",
    "U": "0,0 0,5 1,6 3,6 4,5 4,0", "V": "0,0 2,6 4,0", "W": "0,0 1,6 2,2.4 3,6 4,0", "X": "0,0 4,6|4,0 0,6",
    "Y": "0,0 2,3 4,0|2,3 2,6", "Z": "0,0 4,0 0,6 4,6", "0": _O + "|3.6,0.9 0.4,5.1", "1": "0.9,1.2 2,0 2,6|0.8,6 3.2,6",
    "2": "0,1 1,0 3,0 4,1 4,2 0,6 4,6", "3": "0,1 1,0 3,0 4,1 4,2 3,3 1.5,3|3,3 4,4 4,5 3,6 1,6 0,5",
    "4": "3,6 3,0 0,4 4,4", "5": "4,0 0,0 0,3 3,3 4,4 4,5 3,6 1,6 0,5",
    "6": "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3", "7": "0,0 4,0 1.5,6",
    "8": "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3",
    "9": "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6 0,5", ".": "2,5.9", "-": "0.8,3.2 3.2,3.2",
    "!": "2,0 2,4.2|2,5.9", ":": "2,1.9|2,5.9", "/": "0,6 4,0", "'": "2,0 2,1.6", ",": "2,5.6 1.4,7",
    "+": "2,1.6 2,4.8|0.4,3.2 3.6,3.2", "?": "0,1 1,0 3,0 4,1 4,2 2,3.4 2,4.3|2,5.9",
})

_NARROW = {"I": 4, ".": 4, "!": 4, ":": 4, "'": 4, ",": 4, "1": 4}


def glyph_width(ch):
    return _NARROW.get(ch, 4)
