#!/usr/bin/env python3
# Draws the application icon, a small calculator in the window's colours, for every hicolor
# size and writes data/icons/quillet-<size>.png (RGBA, no time stamp or other metadata, so
# the same art always gives the same bytes). Every size has a layout of its own on its own
# pixel grid: the small ones are hard-edged pixel art, the large ones smooth their curves
# and captions by supersampling. Not part of the build: run it by hand after changing a
# layout and commit its output. With --out DIR it writes into DIR instead. The sizes in
# WINDOW_SIZES are also compiled into the program as the window's icon: draw_resources.py
# draws them from here, so run that script too after changing a layout.
import math
import os
import struct
import sys
import zlib

OUTLINE = (0, 80, 0)
BODY = (196, 255, 196)  # the window's back colour
STRIP = (0, 0, 0)  # the title strip
STRIP_LINE = (255, 255, 255)  # the line under the strip
TITLE_GREEN = (0, 255, 0)  # the title buttons' frames and marks
DISPLAY = (255, 255, 255)
DISPLAY_SHADE = (128, 128, 128)  # the sunken edge, top and left
DISPLAY_TEXT = (0, 0, 0)
KEY = (104, 104, 104)  # pad keys
KEY_LIGHT = (160, 160, 160)
KEY_DARK = (56, 56, 56)
CAPTION = (0, 255, 0)  # pad captions
TOOL = (0, 220, 0)  # the tool buttons' face: the "=" key
TOOL_LIGHT = (128, 255, 128)
TOOL_DARK = (0, 128, 0)
TOOL_CAPTION = (0, 64, 0)
SHADOW = (0, 0, 0)

# 3 x 5 pixel glyphs for the sizes where a caption has only a few pixels.
PIXEL_FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."], "-": ["...", "...", "###", "...", "..."],
    "*": ["...", "#.#", ".#.", "#.#", "..."], "/": ["..#", "..#", ".#.", "#..", "#.."],
    "=": ["...", "###", "...", "###", "..."], ".": [".", ".", ".", ".", "#"],
    ",": ["..", "..", "..", ".#", "#."],
}


def arc(cx, cy, rx, ry, a0, a1, steps=10):
    """Points of an elliptic arc, angles in degrees, y pointing down, 0 to the right."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# Glyphs as polylines in a box 0..1 wide and 0..1 high, for the sizes drawn with strokes.
STROKE_FONT = {
    "0": [arc(0.5, 0.5, 0.5, 0.5, 0, 360, 24)],
    "1": [[(0.2, 0.25), (0.55, 0.0), (0.55, 1.0)]],
    "2": [arc(0.5, 0.28, 0.45, 0.28, 160, -40) + [(0.0, 1.0), (1.0, 1.0)]],
    "3": [arc(0.5, 0.26, 0.42, 0.26, 150, -90), arc(0.5, 0.73, 0.48, 0.27, 90, -150)],
    "4": [[(0.75, 1.0), (0.75, 0.0), (0.0, 0.7), (1.0, 0.7)]],
    "5": [[(0.95, 0.0), (0.15, 0.0), (0.08, 0.45)] + arc(0.48, 0.68, 0.48, 0.32, 130, -150)],
    "6": [arc(0.5, 0.68, 0.45, 0.32, 0, 360, 20), [(0.07, 0.62), (0.35, 0.15), (0.55, 0.0)]],
    "7": [[(0.0, 0.0), (1.0, 0.0), (0.35, 1.0)]],
    "8": [arc(0.5, 0.25, 0.4, 0.25, 0, 360, 20), arc(0.5, 0.73, 0.48, 0.27, 0, 360, 20)],
    "9": [arc(0.5, 0.32, 0.45, 0.32, 0, 360, 20), [(0.93, 0.38), (0.65, 0.85), (0.45, 1.0)]],
    "+": [[(0.5, 0.15), (0.5, 0.85)], [(0.0, 0.5), (1.0, 0.5)]],
    "-": [[(0.05, 0.5), (0.95, 0.5)]],
    "*": [[(0.5, 0.1), (0.5, 0.9)], [(0.12, 0.3), (0.88, 0.7)], [(0.12, 0.7), (0.88, 0.3)]],
    "/": [[(0.9, 0.0), (0.1, 1.0)]],
    "=": [[(0.05, 0.33), (0.95, 0.33)], [(0.05, 0.67), (0.95, 0.67)]],
    ".": [[(0.5, 0.95), (0.5, 0.95)]],
    ",": [[(0.55, 0.85), (0.35, 1.15)]],
}

# The keys of the 4-column pads, row by row; the last is the tool-green "=".
KEYS_4 = ["789/", "456*", "123-", "0.=+"]
DISPLAY_VALUE = "3,14"

# One layout per size, on that size's pixel grid. body: left, top, right, bottom (exclusive);
# strip: rows of the title strip from the top; display: its rectangle; keys: left, top, key
# width and height, column and row gap, columns, rows; caption: none, dash, pixel or stroke.
LAYOUTS = {
    16: dict(body=(1, 0, 15, 16), radius=2, outline=1, strip=2, buttons=0,
             display=(3, 3, 13, 5), text="rows", keys=(3, 6, 2, 2, 2, 1, 3, 3),
             caption="none", bevel=False, smooth=False, shadow=0),
    22: dict(body=(2, 0, 20, 22), radius=2, outline=1, strip=3, buttons=1,
             display=(4, 4, 18, 8), text="rows", keys=(4, 9, 4, 3, 1, 1, 3, 3),
             caption="dash", bevel=False, smooth=False, shadow=0),
    24: dict(body=(2, 0, 22, 24), radius=2, outline=1, strip=3, buttons=2,
             display=(4, 4, 20, 9), text="rows", keys=(4, 10, 4, 3, 2, 1, 3, 3),
             caption="dash", bevel=False, smooth=False, shadow=0),
    32: dict(body=(3, 0, 29, 32), radius=3, outline=1, strip=4, buttons=3,
             display=(5, 6, 27, 13), text="pixel", keys=(5, 14, 4, 3, 2, 1, 4, 4),
             caption="dash", bevel=False, smooth=False, shadow=0),
    48: dict(body=(4, 0, 44, 48), radius=4, outline=1, strip=5, buttons=3,
             display=(7, 7, 41, 14), text="pixel", keys=(7, 15, 7, 7, 2, 1, 4, 4),
             caption="pixel", bevel=True, smooth=True, shadow=0),
    64: dict(body=(6, 1, 58, 63), radius=5, outline=1, strip=8, buttons=4,
             display=(11, 11, 53, 24), text="pixel2", keys=(11, 26, 9, 7, 2, 2, 4, 4),
             caption="pixel", bevel=True, smooth=True, shadow=1),
    128: dict(body=(12, 4, 116, 124), radius=9, outline=2, strip=16, buttons=4,
              display=(18, 24, 110, 48), text="stroke", keys=(18, 53, 20, 14, 4, 3, 4, 4),
              caption="stroke", bevel=True, smooth=True, shadow=3),
    256: dict(body=(24, 8, 232, 248), radius=18, outline=3, strip=32, buttons=4,
              display=(36, 50, 220, 94), text="stroke", keys=(36, 104, 40, 27, 8, 8, 4, 4),
              caption="stroke", bevel=True, smooth=True, shadow=6),
}

# The sizes compiled into the program as the window's icon. Larger ones are only for the
# desktop's menu, which takes them from the installed theme.
WINDOW_SIZES = [16, 22, 24, 32, 48, 64]


class Canvas:
    def __init__(self, size, samples):
        self.size = size
        self.samples = samples
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0 or not (0 <= x < self.size and 0 <= y < self.size):
            return
        p = self.px[y * self.size + x]
        a = min(coverage, 1.0)
        out_a = a + p[3] * (1 - a)
        for k in range(3):
            c = colour[k] / 255
            p[k] = (c * a + p[k] * p[3] * (1 - a)) / out_a if out_a else 0
        p[3] = out_a

    def fill(self, inside, box, colour, alpha=1.0, convex=False):
        """Covers each pixel of box by the share of its samples for which inside(x, y) holds.
        For a convex shape whose straight edges lie on pixel edges, the pixel's corners decide
        the pixels that lie wholly inside or outside without sampling."""
        n = self.samples
        x0, y0 = max(0, math.floor(box[0])), max(0, math.floor(box[1]))
        x1, y1 = min(self.size, math.ceil(box[2])), min(self.size, math.ceil(box[3]))
        offsets = [(i + 0.5) / n for i in range(n)]
        eps = 1e-6
        for y in range(y0, y1):
            for x in range(x0, x1):
                if convex:
                    corners = sum(1 for cx, cy in ((x, y), (x + 1 - eps, y), (x, y + 1 - eps),
                                                   (x + 1 - eps, y + 1 - eps)) if inside(cx, cy))
                    if corners in (0, 4):
                        self.blend(x, y, colour, alpha * corners / 4)
                        continue
                hits = sum(1 for oy in offsets for ox in offsets if inside(x + ox, y + oy))
                self.blend(x, y, colour, alpha * hits / (n * n))

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.size, y1)):
            for x in range(max(0, x0), min(self.size, x1)):
                self.blend(x, y, colour, 1.0)

    def rgba(self, x, y):
        """The pixel's red, green, blue and alpha, 0 to 255, not premultiplied."""
        return tuple(round(v * 255) for v in self.px[y * self.size + x])

    def png(self):
        rows = []
        for y in range(self.size):
            row = bytearray(b"\0")
            for x in range(self.size):
                row += bytes(self.rgba(x, y))
            rows.append(bytes(row))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + \
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        head = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + \
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")


def rounded(x0, y0, x1, y1, r):
    """Whether a point lies inside the rectangle with corners rounded to radius r."""
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def near_polyline(points, half_width):
    """Whether a point lies within half_width of the polyline."""
    segments = list(zip(points, points[1:])) or [(points[0], points[0])]

    def inside(x, y):
        for (ax, ay), (bx, by) in segments:
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
            if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half_width * half_width:
                return True
        return False
    return inside


def pixel_text(canvas, text, right, top, colour, scale=1):
    """Writes text in the 3 x 5 font, its last column just left of right."""
    glyphs = [PIXEL_FONT[ch] for ch in text]
    x = right - (sum(len(g[0]) for g in glyphs) + len(text) - 1) * scale
    for glyph in glyphs:
        for gy, line in enumerate(glyph):
            for gx, on in enumerate(line):
                if on == "#":
                    canvas.rect(x + gx * scale, top + gy * scale,
                                x + (gx + 1) * scale, top + (gy + 1) * scale, colour)
        x += (len(glyph[0]) + 1) * scale


def stroke_glyph(canvas, ch, x, y, width, height, stroke, colour):
    for line in STROKE_FONT[ch]:
        points = [(x + px * width, y + py * height) for px, py in line]
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        box = (min(xs) - stroke, min(ys) - stroke, max(xs) + stroke + 1, max(ys) + stroke + 1)
        canvas.fill(near_polyline(points, stroke / 2), box, colour)


def stroke_text(canvas, text, right, top, height, stroke, colour):
    width = height * 0.55
    narrow = height * 0.2
    x = right
    for ch in reversed(text):
        w = narrow if ch in ".," else width
        x -= w
        stroke_glyph(canvas, ch, x, top, w, height, stroke, colour)
        x -= height * 0.22


def draw_title_buttons(canvas, L, x1, y0):
    """Small green-framed squares at the right of the strip, as the window's title buttons."""
    count = L["buttons"]
    if not count:
        return
    strip = L["strip"]
    size = L["size"]
    if size < 32:
        # Only a mark or two of green: the frames have no room yet.
        for i in range(count):
            x = x1 - 3 - i * 3 - (1 if size == 24 else 0)
            canvas.rect(x - 1, y0 + strip - 2, x + 1, y0 + strip - 1, TITLE_GREEN)
        return
    h = strip - 2 if size < 128 else round(strip * 0.56)
    w = h + (h + 1) // 2 if size < 128 else round(h * 1.35)
    gap = max(1, size // 64)
    top = y0 + (strip - h) // 2 + (1 if size >= 128 else 0)
    line = max(1, size // 128)
    right = x1 - L["outline"] - gap - max(0, size // 64)
    for i in range(count):
        bx1 = right - i * (w + gap)
        bx0 = bx1 - w
        canvas.rect(bx0, top, bx1, top + h, TITLE_GREEN)
        canvas.rect(bx0 + line, top + line, bx1 - line, top + h - line, STRIP)
        if size < 128:
            continue
        # The marks: close, minimise, the panel's triangle, help.
        cx, cy = (bx0 + bx1) / 2, top + h / 2
        m = (h - 2 * line) * 0.28
        sw = max(1.0, size / 96)
        marks = [
            [[(cx - m, cy - m), (cx + m, cy + m)], [(cx - m, cy + m), (cx + m, cy - m)]],
            [[(cx - m * 1.3, cy + m * 0.6), (cx + m * 1.3, cy + m * 0.6)]],
            [[(cx - m * 1.3, cy - m * 0.6), (cx, cy + m * 0.8), (cx + m * 1.3, cy - m * 0.6),
              (cx - m * 1.3, cy - m * 0.6)]],
            [arc(cx, cy - m * 0.35, m * 0.7, m * 0.6, 160, -90, 8) + [(cx, cy + m * 0.45)],
             [(cx, cy + m * 1.05), (cx, cy + m * 1.05)]],
        ]
        for poly in marks[i % 4]:
            canvas.fill(near_polyline(poly, sw / 2), (bx0, top, bx1, top + h), TITLE_GREEN)


def draw_key(canvas, L, x, y, w, h, label, tool):
    face, light, dark = (TOOL, TOOL_LIGHT, TOOL_DARK) if tool else (KEY, KEY_LIGHT, KEY_DARK)
    canvas.rect(x, y, x + w, y + h, face)
    size = L["size"]
    if L["bevel"]:
        t = max(1, size // 96)
        canvas.rect(x, y, x + w, y + t, light)
        canvas.rect(x, y, x + t, y + h, light)
        canvas.rect(x, y + h - t, x + w, y + h, dark)
        canvas.rect(x + w - t, y, x + w, y + h, dark)
    colour = TOOL_CAPTION if tool else CAPTION
    style = L["caption"]
    if style == "dash":
        cx = x + (w - 2) // 2
        canvas.rect(cx, y + h // 2, cx + 2, y + h // 2 + 1, colour)
    elif style == "pixel":
        glyph_w = len(PIXEL_FONT[label][0])
        pixel_text(canvas, label, x + (w - glyph_w) // 2 + glyph_w, y + (h - 5) // 2, colour)
    elif style == "stroke":
        gh = h * 0.52
        gw = gh * (0.2 if label in ".," else 0.6)
        stroke = max(1.5, gh * 0.17)
        stroke_glyph(canvas, label, x + (w - gw) / 2, y + (h - gh) / 2, gw, gh, stroke, colour)


def draw(size):
    L = dict(LAYOUTS[size], size=size)
    canvas = Canvas(size, 4 if L["smooth"] else 1)
    x0, y0, x1, y1 = L["body"]
    r = L["radius"]
    ow = L["outline"]
    if L["shadow"]:
        s = L["shadow"]
        for i in range(s):
            grow = s - i
            canvas.fill(rounded(x0 - grow + s, y0 - grow + 2 * s, x1 + grow - s + s // 2,
                                y1 + grow, r + grow),
                        (0, 0, size, size), SHADOW, 0.07, convex=True)
    outer = rounded(x0, y0, x1, y1, r)
    canvas.fill(outer, (x0, y0, x1, y1), OUTLINE, convex=True)
    canvas.fill(rounded(x0 + ow, y0 + ow, x1 - ow, y1 - ow, max(0, r - ow)), (x0, y0, x1, y1), BODY,
                convex=True)
    strip = L["strip"]
    canvas.fill(lambda x, y: y < y0 + strip and outer(x, y), (x0, y0, x1, y0 + strip), STRIP,
                convex=True)
    if size >= 48:
        line = max(1, size // 128)
        canvas.rect(x0 + ow, y0 + strip - line, x1 - ow, y0 + strip, STRIP_LINE)
    draw_title_buttons(canvas, L, x1, y0)

    dx0, dy0, dx1, dy1 = L["display"]
    canvas.rect(dx0, dy0, dx1, dy1, DISPLAY)
    # The sunken edge; at 16 pixels the display is too thin to spare a row for it.
    edge = 0 if size == 16 else max(1, size // 128)
    canvas.rect(dx0, dy0, dx1, dy0 + edge, DISPLAY_SHADE)
    canvas.rect(dx0, dy0, dx0 + edge, dy1, DISPLAY_SHADE)
    text = L["text"]
    if text == "rows":
        # Too small for digits: short runs of dark pixels at the right read as a number.
        row = dy1 - 1 if size == 16 else dy0 + edge + 1
        right = dx1 - (1 if size == 16 else 2)
        for i, on in enumerate(reversed("#.##" if size == 16 else "##.#.##")):
            if on == "#":
                canvas.rect(right - i - 1, row, right - i, row + (1 if size == 16 else 2),
                            DISPLAY_TEXT)
    elif text in ("pixel", "pixel2"):
        scale = 2 if text == "pixel2" else 1
        pixel_text(canvas, DISPLAY_VALUE, dx1 - 2 * scale,
                   dy0 + edge + (dy1 - dy0 - edge - 5 * scale + 1) // 2, DISPLAY_TEXT, scale)
    else:
        height = (dy1 - dy0) * 0.56
        stroke_text(canvas, DISPLAY_VALUE, dx1 - (dy1 - dy0) * 0.3,
                    dy0 + (dy1 - dy0 - height) / 2 + edge / 2, height, height * 0.16,
                    DISPLAY_TEXT)

    kx, ky, kw, kh, gx, gy, cols, rows = L["keys"]
    labels = KEYS_4 if cols == 4 else ["789", "456", "123"]
    for row in range(rows):
        for col in range(cols):
            tool = row == rows - 1 and col == cols - (2 if cols == 4 else 1)
            draw_key(canvas, L, kx + col * (kw + gx), ky + row * (kh + gy), kw, kh,
                     labels[row][col], tool)
    return canvas


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "data", "icons")
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        out = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: draw_icons.py [--out DIR]")
    os.makedirs(out, exist_ok=True)
    for size in LAYOUTS:
        with open(os.path.join(out, f"quillet-{size}.png"), "wb") as f:
            f.write(draw(size).png())


if __name__ == "__main__":
    main()
