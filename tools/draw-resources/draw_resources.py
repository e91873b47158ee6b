#!/usr/bin/env python3
# Draws the program's bitmaps and icon from the pixel art below and writes them into
# resources/ as uncompressed, bottom-up, paletted BMP files and a one-image ICO, and writes
# resources/pixels.cpp: the same pictures and the window's icon (drawn by draw_icons.py) as
# constant pixel data, which is what the program shows. Not part of the build: run it by
# hand after changing a picture and commit its output. With --out DIR it writes into DIR
# instead of resources/.
import os
import struct
import sys

import draw_icons

# The 16 colours of the classic VGA palette, in their usual order.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# The four small title-strip pictures share this frame with cut corners.
TITLE_FRAME = [
    ".GGGGGGGGGGGGGGGGGGGGGG.",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    "G......................G",
    ".GGGGGGGGGGGGGGGGGGGGGG.",
]


def in_title_frame(rows):
    """The title frame with rows 2..9 replaced inside columns 6..17 by the given 12-wide art."""
    out = list(TITLE_FRAME)
    for i, art in enumerate(rows):
        line = out[2 + i]
        out[2 + i] = line[:6] + art + line[18:]
    return out


TITLE_KEYS = {".": (0, 0, 0), "G": (0, 255, 0)}

PICTURES = {
    "TOPLINE": (4, TITLE_KEYS, ["..", ".."]),
    "CLOSEWIN": (4, TITLE_KEYS, in_title_frame([
        "..G......G..",
        "...G....G...",
        "....G..G....",
        ".....GG.....",
        ".....GG.....",
        "....G..G....",
        "...G....G...",
        "..G......G..",
    ])),
    "MINWIN": (4, TITLE_KEYS, in_title_frame([
        "............",
        "............",
        "............",
        "............",
        "............",
        "..GGGGGGGG..",
        "..GGGGGGGG..",
        "............",
    ])),
    "CMAX": (4, TITLE_KEYS, in_title_frame([
        "............",
        "............",
        "..GGGGGGGG..",
        "...GGGGGG...",
        "....GGGG....",
        ".....GG.....",
        "............",
        "............",
    ])),
    "CMIN": (4, TITLE_KEYS, in_title_frame([
        "............",
        "............",
        ".....GG.....",
        "....GGGG....",
        "...GGGGGG...",
        "..GGGGGGGG..",
        "............",
        "............",
    ])),
    "HEL": (4, TITLE_KEYS, in_title_frame([
        "....GGGG....",
        "...GG..GG...",
        ".......GG...",
        "......GG....",
        ".....GG.....",
        "............",
        ".....GG.....",
        ".....GG.....",
    ])),
    "CLEAR": (4, {"y": (255, 255, 0), "R": (255, 0, 0), "r": (128, 0, 0),
                  "s": (128, 128, 128), "l": (192, 192, 192)}, [
        "yyyyyyyyyyyyyyyy",
        "yyyyyyyyyyyyyyyy",
        "yyrryyyyyyyyrryy",
        "yyrRRyyyyyyrRRsy",
        "yyyRRRyyyyrRRRsy",
        "yyyyRRRyyrRRRsly",
        "yyyyyRRRrRRRslyy",
        "yyyyyyRRRRRslyyy",
        "yyyyyyrRRRRyyyyy",
        "yyyyyrRRRRRRyyyy",
        "yyyyrRRRsRRRRyyy",
        "yyyrRRRslsRRRRyy",
        "yyrRRRslyysRRRsy",
        "yyRRRslyyyysRRsy",
        "yyysslyyyyyyssly",
        "yyyyyyyyyyyyyyyy",
    ]),
    "CALCU": (8, {".": (0, 0, 0), "o": (160, 32, 96), "P": (255, 128, 192),
                  "p": (224, 96, 160), "d": (255, 224, 240), "k": (255, 255, 255),
                  "n": (128, 16, 64)}, [
        "................",
        "...oooooooooo...",
        "..oPPPPPPPPPPo..",
        "..oPddddddddpo..",
        "..oPdnnnndndpo..",
        "..oPddddddddpo..",
        "..oPppppppppPo..",
        "..oPkkPkkPkkpo..",
        "..oPppPppPpppo..",
        "..oPkkPkkPkkpo..",
        "..oPppPppPpppo..",
        "..oPkkPkkPkkpo..",
        "..oPppPppPpppo..",
        "..oPppppppppPo..",
        "...oooooooooo...",
        "................",
    ]),
    "MEM": (8, {".": (0, 239, 153), "R": (255, 0, 0), "r": (160, 0, 0),
                "Y": (255, 255, 128), "y": (255, 208, 64)}, [
        "................",
        "........R.......",
        "........RR......",
        "........RYR.....",
        "........RYYR....",
        "RRRRRRRRRYYYR...",
        "RYYYYYYYYYYYYR..",
        "RYYYYYYYYYYYYYR.",
        "RyyyyyyyyyyyyyR.",
        "RyyyyyyyyyyyyR..",
        "RRRRRRRRRyyyR...",
        "........RyyR....",
        "........RyR.....",
        "........RR......",
        "........R.......",
        "................",
    ]),
    "LOG": (8, {".": (0, 0, 0), "R": (255, 0, 0), "W": (255, 255, 255),
                "f": (192, 192, 192), "t": (64, 64, 64)}, [
        "................",
        "..RRRRRRRRR.....",
        "..RWWWWWWWRR....",
        "..RWWWWWWWRfR...",
        "..RWWWWWWWRffR..",
        "..RWWWWWWWRRRR..",
        "..RWttttttWWWR..",
        "..RWWWWWWWWWWR..",
        "..RWttttttttWR..",
        "..RWWWWWWWWWWR..",
        "..RWttttttttWR..",
        "..RWWWWWWWWWWR..",
        "..RWtttttWWWWR..",
        "..RWWWWWWWWWWR..",
        "..RRRRRRRRRRRR..",
        "................",
    ]),
}

# The program's icon: a small green calculator with a pale display and grey keys;
# "." is transparent.
MAIN_KEYS = {"o": (0, 64, 0), "B": (0, 220, 0), "b": (0, 160, 0), "h": (128, 255, 128),
             "d": (196, 255, 196), "n": (0, 96, 0), "K": (104, 104, 104),
             "k": (64, 64, 64), "g": (0, 255, 0), "E": (0, 140, 0), "e": (0, 90, 0)}


def main_art():
    digits = {"4": ["n.n", "n.n", "nnn", "..n", "..n"],
              "2": ["nnn", "..n", "nnn", "n..", "nnn"]}
    blank = "." * 32

    def body(inner):
        assert len(inner) == 18
        return "....ohB" + inner + "Bbo...."

    rows = [blank, "....." + "o" * 22 + ".....", "....o" + "h" * 22 + "o....",
            body("B" * 18), body("o" * 18)]
    for r in range(7):
        text = "d" * 16
        if 1 <= r <= 5:
            text = "d" * 8 + (digits["4"][r - 1] + "d" + digits["2"][r - 1]).replace(".", "d") + "d"
        rows.append(body("o" + text + "o"))
    rows += [body("o" * 18), body("B" * 18)]
    for _ in range(3):
        rows += [body("KKK" + "BB" + "KKK" + "BB" + "KKK" + "BB" + "EEE"),
                 body("KgK" + "BB" + "KgK" + "BB" + "KgK" + "BB" + "EgE"),
                 body("KKK" + "BB" + "KKK" + "BB" + "KKK" + "BB" + "EEE"),
                 body("kkk" + "BB" + "kkk" + "BB" + "kkk" + "BB" + "eee"),
                 body("B" * 18)]
    rows = rows[:-1]
    rows += [body("B" * 18), "....o" + "b" * 22 + "o....", "....." + "o" * 22 + ".....", blank]
    assert len(rows) == 32 and all(len(r) == 32 for r in rows), [len(r) for r in rows]
    return rows


MAIN_ART = main_art()


def palette_for(depth, colours):
    if depth == 4:
        for c in colours:
            if c not in VGA16:
                sys.exit(f"colour {c} is not in the 16-colour palette")
        return list(VGA16)
    pal = []
    for c in colours:
        if c not in pal:
            pal.append(c)
    # Fill the rest with a grey ramp so the palette has its full 256 entries.
    while len(pal) < 256:
        v = len(pal)
        pal.append((v, v, v))
    return pal


def pack_rows(indices, width, depth):
    """Pixel rows, bottom row first, each padded to a multiple of 4 bytes."""
    stride = (width * depth + 31) // 32 * 4
    out = bytearray()
    for row in reversed(indices):
        line = bytearray()
        if depth == 8:
            line.extend(row)
        elif depth == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                line.append(hi << 4 | lo)
        elif depth == 1:
            for x in range(0, width, 8):
                b = 0
                for bit in range(8):
                    if x + bit < width and row[x + bit]:
                        b |= 0x80 >> bit
                line.append(b)
        line.extend(b"\0" * (stride - len(line)))
        out.extend(line)
    return bytes(out)


def info_header(width, height, depth, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, image_size, 0, 0, 0, 0)


def palette_bytes(pal):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in pal)


def indexed(art, keys, pal):
    rows = []
    for line in art:
        rows.append([pal.index(keys[ch]) for ch in line])
    return rows


def bmp(depth, keys, art):
    width, height = len(art[0]), len(art)
    assert all(len(line) == width for line in art)
    pal = palette_for(depth, [keys[ch] for line in art for ch in line])
    pixels = pack_rows(indexed(art, keys, pal), width, depth)
    offset = 14 + 40 + 4 * len(pal)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info_header(width, height, depth, len(pixels)) + palette_bytes(pal) + pixels


def icon_indexed(keys, art):
    """The icon's palette and rows of indices; "." is index 0, black, and masked out."""
    colours = [(0, 0, 0)] + [keys[ch] for line in art for ch in line if ch != "."]
    pal = palette_for(8, colours)
    rows = [[pal.index(keys[ch]) if ch != "." else 0 for ch in line] for line in art]
    return pal, rows


def ico(keys, art):
    width, height = len(art[0]), len(art)
    pal, rows = icon_indexed(keys, art)
    mask = [[1 if ch == "." else 0 for ch in line] for line in art]
    data = pack_rows(rows, width, 8) + pack_rows(mask, width, 1)
    image = info_header(width, 2 * height, 8, len(data)) + palette_bytes(pal) + data
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, 1, 8, len(image), 6 + 16)
    return head + entry + image


def argb(colour, alpha=255):
    r, g, b = colour
    return alpha << 24 | r << 16 | g << 8 | b


def bitmap_pixels(depth, keys, art):
    """The BMP's palette, without the entries past the last one used, and its indices."""
    pal = palette_for(depth, [keys[ch] for line in art for ch in line])
    rows = indexed(art, keys, pal)
    used = max(max(row) for row in rows) + 1
    return [argb(c) for c in pal[:used]], rows


def main_icon_pixels(keys, art):
    """The ICO's palette and indices, its masked-out index 0 a transparent entry."""
    pal, rows = icon_indexed(keys, art)
    used = max(max(row) for row in rows) + 1
    return [0] + [argb(c) for c in pal[1:used]], rows


def app_icon_pixels(size):
    """One size of the window's icon as a palette of its colours and their indices."""
    canvas = draw_icons.draw(size)
    words = [[argb(canvas.rgba(x, y)[:3], canvas.rgba(x, y)[3]) for x in range(size)]
             for y in range(size)]
    pal = []
    for row in words:
        for w in row:
            if w not in pal:
                pal.append(w)
    if len(pal) > 256:
        sys.exit(f"the {size}-pixel icon has more than 256 colours")
    return pal, [[pal.index(w) for w in row] for row in words]


INDICES_A_LINE = 24
PALETTE_A_LINE = 8


def cpp_picture(name, palette, rows):
    """The C++ arrays of one picture: its palette, and its rows each padded to 4 bytes."""
    stride = (len(rows[0]) + 3) // 4 * 4
    out = [f"constexpr std::uint32_t k{name}Palette[] = {{"]
    for i in range(0, len(palette), PALETTE_A_LINE):
        out.append("    " + " ".join(f"0x{w:08x}," for w in palette[i:i + PALETTE_A_LINE]))
    out += ["};", f"alignas(4) constexpr std::uint8_t k{name}Indices[] = {{"]
    for row in rows:
        padded = row + [0] * (stride - len(row))
        for i in range(0, stride, INDICES_A_LINE):
            out.append("    " + " ".join(f"{v:2}," for v in padded[i:i + INDICES_A_LINE]))
    out += ["};", ""]
    return out


def cpp_entry(name, rows):
    return f"{{{len(rows[0])}, {len(rows)}, k{name}Indices, k{name}Palette}}"


def pixels_cpp():
    out = [
        "// File: pixels.cpp",
        "// Written by tools/draw-resources/draw_resources.py from the pixel art there and in",
        "// draw_icons.py: change the art and run the script rather than editing this file.",
        '#include "resources/pixels.h"',
        "",
        "// Laid out by the script, a picture row at a time.",
        "// clang-format off",
        "namespace quillet::resources::pixels {",
        "namespace {",
        "",
    ]
    bitmaps = []
    for name, (depth, keys, art) in PICTURES.items():
        palette, rows = bitmap_pixels(depth, keys, art)
        cname = name.capitalize()
        out += cpp_picture(cname, palette, rows)
        bitmaps.append(f'    {{"{name}", {cpp_entry(cname, rows)}}},')
    main_palette, main_rows = main_icon_pixels(MAIN_KEYS, MAIN_ART)
    out += cpp_picture("Main", main_palette, main_rows)
    icons = []
    for size in draw_icons.WINDOW_SIZES:
        palette, rows = app_icon_pixels(size)
        out += cpp_picture(f"AppIcon{size}", palette, rows)
        icons.append(f"    {cpp_entry(f'AppIcon{size}', rows)},")
    out += ["constexpr NamedPicture kBitmapTable[] = {"] + bitmaps + ["};", ""]
    out += ["constexpr Picture kAppIconTable[] = {"] + icons + ["};", ""]
    out += [
        "} // namespace",
        "",
        "const std::span<const NamedPicture> kBitmaps = kBitmapTable;",
        f"const Picture kMainIcon = {cpp_entry('Main', main_rows)};",
        "const std::span<const Picture> kAppIcon = kAppIconTable;",
        "",
        "} // namespace quillet::resources::pixels",
    ]
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "resources")
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        out = sys.argv[2]
    elif len(sys.argv) != 1:
        sys.exit("usage: draw_resources.py [--out DIR]")
    bitmaps = os.path.join(out, "bitmaps")
    os.makedirs(bitmaps, exist_ok=True)
    for name, (depth, keys, art) in PICTURES.items():
        with open(os.path.join(bitmaps, name + ".bmp"), "wb") as f:
            f.write(bmp(depth, keys, art))
    with open(os.path.join(bitmaps, "MAIN.ico"), "wb") as f:
        f.write(ico(MAIN_KEYS, MAIN_ART))
    with open(os.path.join(out, "pixels.cpp"), "w", encoding="ascii", newline="\n") as f:
        f.write(pixels_cpp())


if __name__ == "__main__":
    main()
