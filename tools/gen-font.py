#!/usr/bin/env python3
"""Writes src/screen/font_data.cpp, the glyph table of the screen font.

The glyphs come from the Shinonome bitmap fonts (public domain) as the Debian package
xfonts-shinonome installs them:
  shnmk16.pcf.gz    16x16 JIS X 0208 gothic: the full-width characters
  shnm8x16r.pcf.gz  8x16 JIS X 0201: the half-width bytes (0x5C is the yen sign, 0x7E the overline)
  shnmk12.pcf.gz    12x12 JIS X 0208 gothic and shnm6x12r.pcf.gz 6x12 JIS X 0201: the small
                    parts of the glyphs drawn here
The font has nothing for the paragraph mark (JIS 0x2B36, Shift-JIS 0x86 0x55), for the NEC
special characters of JIS row 13 (circled numbers, Roman numerals, unit symbols...) and for the
symbols at the end of row 92 (small Roman numerals, broken bar, full-width quotes), which input
methods produce; this script draws those itself, mostly from the small Shinonome glyphs. The
kanji of rows 89 to 92 have no glyph and show the replacement box.

Usage: tools/gen-font.py [--fonts DIR] [--preview PNG] [OUTPUT]
  --fonts DIR    where the .pcf.gz files are (default /usr/share/fonts/X11/misc)
  --preview PNG  also write a sheet of the glyphs drawn here, for looking at them
  OUTPUT         default src/screen/font_data.cpp beside this script
PCF is read through pcf2bdf (Debian package pcf2bdf).
"""

import argparse
import gzip
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SIZE = 16  # full-width glyphs are SIZE x SIZE, half-width ones 8 x SIZE


# ---------------------------------------------------------------------------------------------
# Reading the fonts


def read_font(path):
    """Glyphs of a gzipped PCF font: {encoding: list of rows, each a list of 0/1}."""
    with tempfile.TemporaryDirectory() as tmp:
        pcf = os.path.join(tmp, "font.pcf")
        with gzip.open(path) as src, open(pcf, "wb") as dst:
            dst.write(src.read())
        bdf = subprocess.run(["pcf2bdf", pcf], check=True, capture_output=True, text=True).stdout
    glyphs = {}
    font_box = None
    lines = iter(bdf.splitlines())
    for line in lines:
        fields = line.split()
        if not fields:
            continue
        if fields[0] == "FONTBOUNDINGBOX":
            font_box = [int(v) for v in fields[1:5]]
        elif fields[0] == "ENCODING":
            code = int(fields[1])
        elif fields[0] == "BBX":
            box = [int(v) for v in fields[1:5]]
        elif fields[0] == "BITMAP":
            rows = []
            for row in lines:
                if row.startswith("ENDCHAR"):
                    break
                rows.append(row.strip())
            glyphs[code] = place(rows, box, font_box)
    return glyphs


def place(hex_rows, box, font_box):
    """A glyph's bitmap rows placed in the font's bounding box."""
    width, height, left, bottom = box
    font_width, font_height, font_left, font_bottom = font_box
    pixels = [[0] * font_width for _ in range(font_height)]
    top = font_height - (bottom - font_bottom) - height
    for y, text in enumerate(hex_rows):
        bits = int(text, 16)
        total = len(text) * 4
        for x in range(width):
            if bits >> (total - 1 - x) & 1:
                pixels[top + y][left - font_left + x] = 1
    return pixels


# ---------------------------------------------------------------------------------------------
# Drawing


def blank(width=SIZE, height=SIZE):
    return [[0] * width for _ in range(height)]


def put(canvas, glyph, x0, y0):
    for y, row in enumerate(glyph):
        for x, bit in enumerate(row):
            if bit and 0 <= y0 + y < len(canvas) and 0 <= x0 + x < len(canvas[0]):
                canvas[y0 + y][x0 + x] = 1
    return canvas


def trim(glyph):
    """The glyph cut to the columns and rows that hold ink."""
    rows = [y for y, row in enumerate(glyph) if any(row)]
    cols = [x for x in range(len(glyph[0])) if any(row[x] for row in glyph)]
    if not rows:
        return [[0]]
    return [row[cols[0] : cols[-1] + 1] for row in glyph[rows[0] : rows[-1] + 1]]


def trim_columns(glyph):
    cols = [x for x in range(len(glyph[0])) if any(row[x] for row in glyph)]
    return [row[cols[0] : cols[-1] + 1] for row in glyph]


def scale(glyph, width, height):
    """Resamples a bitmap to width x height: a pixel is set when ink covers enough of its area."""
    src_h, src_w = len(glyph), len(glyph[0])
    out = blank(width, height)
    for y in range(height):
        y_from, y_to = y * src_h / height, (y + 1) * src_h / height
        for x in range(width):
            x_from, x_to = x * src_w / width, (x + 1) * src_w / width
            ink = 0.0
            for sy in range(int(y_from), min(src_h, int(y_to + 0.999))):
                wy = min(y_to, sy + 1) - max(y_from, sy)
                for sx in range(int(x_from), min(src_w, int(x_to + 0.999))):
                    if glyph[sy][sx]:
                        ink += wy * (min(x_to, sx + 1) - max(x_from, sx))
            out[y][x] = 1 if ink >= 0.3 * (y_to - y_from) * (x_to - x_from) else 0
    return out


def hline(canvas, x1, x2, y):
    for x in range(x1, x2 + 1):
        canvas[y][x] = 1


def vline(canvas, x, y1, y2):
    for y in range(y1, y2 + 1):
        canvas[y][x] = 1


def line(canvas, x1, y1, x2, y2):
    steps = max(abs(x2 - x1), abs(y2 - y1))
    for i in range(steps + 1):
        canvas[round(y1 + (y2 - y1) * i / steps)][round(x1 + (x2 - x1) * i / steps)] = 1


def circle(canvas, cx, cy, radius):
    """An outline circle one pixel thick around (cx, cy), which may lie between pixels."""
    for y in range(len(canvas)):
        for x in range(len(canvas[0])):
            distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if abs(distance - radius) < 0.5:
                canvas[y][x] = 1
    return canvas


def row_of(parts, gap=1):
    """Bitmaps side by side, bottoms aligned, `gap` blank columns between them."""
    height = max(len(p) for p in parts)
    width = sum(len(p[0]) for p in parts) + gap * (len(parts) - 1)
    out = blank(width, height)
    x = 0
    for p in parts:
        put(out, p, x, height - len(p))
        x += len(p[0]) + gap
    return out


def centred(glyph, canvas):
    """The glyph put in the middle of a 16x16 canvas."""
    return put(canvas, glyph, (SIZE - len(glyph[0])) // 2, (SIZE - len(glyph)) // 2)


# Tiny 3x5 digits: the two-digit circled numbers and the square of ㎡ (single ones use the 6x12 font).
TINY_DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
}


def bitmap(strings):
    return [[1 if c == "1" else 0 for c in s] for s in strings]


class Sources:
    """The Shinonome glyphs the drawings are made of, looked up by character."""

    def __init__(self, fonts_dir):
        def load(name):
            return read_font(os.path.join(fonts_dir, name + ".pcf.gz"))

        self.full16 = load("shnmk16")
        self.half16 = load("shnm8x16r")
        self.full12 = load("shnmk12")
        self.half12 = load("shnm6x12r")

    @staticmethod
    def jis(char):
        """JIS X 0208 code of a character through its Shift-JIS form."""
        lead, trail = char.encode("cp932")
        row = (lead - (0x70 if lead < 0xA0 else 0xB0)) * 2 - (1 if trail < 0x9F else 0)
        cell = trail - (0x1F if trail < 0x7F else 0x20 if trail < 0x9F else 0x7E)
        return row << 8 | cell

    def kanji12(self, char):
        return self.full12[self.jis(char)]

    def kanji16(self, char):
        return self.full16[self.jis(char)]

    def letter12(self, char):
        return trim_columns(self.half12[ord(char)])


# ---------------------------------------------------------------------------------------------
# The glyphs drawn here


def paragraph_mark():
    """A return arrow: down from the top right, then left to an arrow head."""
    canvas = blank()
    vline(canvas, 12, 2, 10)
    vline(canvas, 13, 2, 10)
    hline(canvas, 4, 13, 10)
    hline(canvas, 4, 13, 11)
    for i in range(1, 5):
        vline(canvas, 4 + i - 1, 10 - i, 11 + i)
    return canvas


def circled_number(src, n):
    """A circle round the number: one digit of the small font, or two tiny ones."""
    canvas = circle(blank(), 7.5, 7.5, 7.2)
    if n < 10:
        digits = trim(src.half12[ord(str(n))])
    else:
        digits = row_of([bitmap(TINY_DIGITS[d]) for d in str(n)])
    return centred(digits, canvas)


def roman_numeral(n):
    """Strokes of I, V and X between a rule at the top and one at the bottom."""
    letters = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"][n - 1]
    top, bottom = 2, 13
    height = bottom - top + 1
    strokes = {"I": bitmap(["1"] * height)}
    v_width = 7 if len(letters) <= 2 else 5
    for name, width in (("V", v_width), ("X", 7)):
        stroke = blank(width, height)
        if name == "V":
            line(stroke, 0, 0, width // 2, height - 1)
            line(stroke, width - 1, 0, width // 2, height - 1)
        else:
            line(stroke, 0, 0, width - 1, height - 1)
            line(stroke, width - 1, 0, 0, height - 1)
        strokes[name] = stroke
    body = row_of([strokes[c] for c in letters], gap=2)
    canvas = blank()
    x0 = (SIZE - len(body[0])) // 2
    put(canvas, body, x0, top)
    hline(canvas, x0 - 1, x0 + len(body[0]), top)
    hline(canvas, x0 - 1, x0 + len(body[0]), bottom)
    return canvas


def stacked_kana(src, lines):
    """Katakana words in two short lines, each character shrunk to fit (the unit symbols)."""
    canvas = blank()
    top = 0 if len(lines) > 1 else 4
    for i, text in enumerate(lines):
        width = min(8, SIZE // len(text))
        body = row_of([scale(src.kanji12(c), width, 8) for c in text], gap=0)
        put(canvas, body, (SIZE - len(body[0])) // 2, top + 8 * i)
    return canvas


def latin_word(src, text, superscript=None):
    """Letters of the small font side by side, as in the unit symbols mm, kg, K.K., TEL."""
    parts = [src.letter12(c) for c in text]
    body = row_of(parts, gap=1 if sum(len(p[0]) + 1 for p in parts) <= SIZE + 1 else 0)
    if len(body[0]) > SIZE:
        body = scale(body, SIZE, len(body))
    if superscript:
        body = row_of([body, put(blank(3, len(body)), bitmap(TINY_DIGITS[superscript]), 0, 1)])
    return put(blank(), body, (SIZE - len(body[0])) // 2, 2)


def era_name(src, text):
    """Two kanji squeezed side by side into one square (the era names)."""
    return row_of([scale(src.kanji16(c), 8, SIZE) for c in text], gap=0)


def circled_kanji(src, char):
    canvas = circle(blank(), 7.5, 7.5, 7.2)
    return put(canvas, scale(trim(src.kanji12(char)), 9, 9), 4, 4)


def parenthesised_kanji(src, char):
    canvas = blank()
    for y, x in ((3, 1), (4, 0), (5, 0), (6, 0), (7, 0), (8, 0), (9, 0), (10, 0), (11, 0), (12, 1)):
        canvas[y][x] = 1
        canvas[y][SIZE - 1 - x] = 1
    return put(canvas, scale(trim(src.kanji12(char)), 10, 11), 3, 2)


def numero():
    canvas = blank()
    n = bitmap(
        [
            "1000001",
            "1100001",
            "1010001",
            "1010001",
            "1001001",
            "1000101",
            "1000101",
            "1000011",
            "1000001",
        ]
    )
    put(canvas, n, 1, 3)
    put(canvas, bitmap(["0110", "1001", "1001", "0110"]), 10, 4)
    hline(canvas, 10, 13, 10)
    return canvas


def double_prime_quote(opening):
    """Two short slanting strokes, two pixels thick: top left opening, bottom right closing."""
    canvas = blank()
    for x in (3, 4, 7, 8) if opening else (9, 10, 13, 14):
        if opening:
            line(canvas, x, 2, x + 2, 7)
        else:
            line(canvas, x - 2, 8, x, 13)
    return canvas


def contour_integral(src):
    canvas = [row[:] for row in src.kanji16("∫")]
    return put(canvas, circle(blank(7, 7), 3, 3, 2.6), 4, 5)


def sigma():
    canvas = blank()
    hline(canvas, 3, 12, 2)
    hline(canvas, 3, 12, 13)
    line(canvas, 4, 3, 8, 7)
    line(canvas, 8, 8, 4, 12)
    vline(canvas, 12, 2, 3)
    vline(canvas, 12, 12, 13)
    return canvas


def right_angle():
    canvas = blank()
    vline(canvas, 2, 2, 13)
    hline(canvas, 2, 13, 13)
    return canvas


def right_triangle():
    canvas = blank()
    line(canvas, 2, 13, 13, 2)
    vline(canvas, 13, 2, 13)
    hline(canvas, 2, 13, 13)
    return canvas


def small_roman_numeral(src, n):
    letters = ["i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"][n - 1]
    body = row_of([src.letter12(c) for c in letters])
    if len(body[0]) > SIZE - 2:
        body = scale(body, SIZE - 2, len(body))
    return put(blank(), body, (SIZE - len(body[0])) // 2, 2)


def broken_bar():
    canvas = blank()
    vline(canvas, 7, 1, 6)
    vline(canvas, 7, 9, 14)
    return canvas


def full_width_quote(strokes):
    """The full-width apostrophe (one stroke) and double quote (two)."""
    canvas = blank()
    for x in (7,) if strokes == 1 else (5, 9):
        vline(canvas, x, 1, 5)
        vline(canvas, x + 1, 1, 5)
    return canvas


def own_glyphs(src):
    """{JIS code: bitmap} of every glyph drawn here, with the character it shows."""
    drawings = {}
    for n in range(1, 21):
        drawings[chr(0x2460 + n - 1)] = circled_number(src, n)
    for n in range(1, 11):
        drawings[chr(0x2160 + n - 1)] = roman_numeral(n)
    units = {
        "㍉": ["ミリ"], "㌔": ["キロ"], "㌢": ["セン", "チ"], "㍍": ["メー", "トル"],
        "㌘": ["グラ", "ム"], "㌧": ["トン"], "㌃": ["アー", "ル"], "㌶": ["ヘク", "タール"],
        "㍑": ["リッ", "トル"], "㍗": ["ワッ", "ト"], "㌍": ["カロ", "リー"], "㌦": ["ドル"],
        "㌣": ["セン", "ト"], "㌫": ["パー", "セント"], "㍊": ["ミリ", "バール"], "㌻": ["ペー", "ジ"],
    }  # fmt: skip
    for char, lines in units.items():
        drawings[char] = stacked_kana(src, lines)
    for char, text in (("㎜", "mm"), ("㎝", "cm"), ("㎞", "km"), ("㎎", "mg"), ("㎏", "kg")):
        drawings[char] = latin_word(src, text)
    drawings["㏄"] = latin_word(src, "cc")
    drawings["㎡"] = latin_word(src, "m", superscript="2")
    drawings["㏍"] = latin_word(src, "K.K.")
    drawings["℡"] = latin_word(src, "TEL")
    drawings["№"] = numero()
    drawings["〝"] = double_prime_quote(True)
    drawings["〟"] = double_prime_quote(False)
    for char, kanji in (("㍻", "平成"), ("㍾", "明治"), ("㍽", "大正"), ("㍼", "昭和")):
        drawings[char] = era_name(src, kanji)
    for char, kanji in zip("㊤㊥㊦㊧㊨", "上中下左右"):
        drawings[char] = circled_kanji(src, kanji)
    for char, kanji in zip("㈱㈲㈹", "株有代"):
        drawings[char] = parenthesised_kanji(src, kanji)
    drawings["∮"] = contour_integral(src)
    drawings["∑"] = sigma()
    drawings["∟"] = right_angle()
    drawings["⊿"] = right_triangle()

    for n in range(1, 11):
        drawings[chr(0x2170 + n - 1)] = small_roman_numeral(src, n)
    drawings["￤"] = broken_bar()
    drawings["＇"] = full_width_quote(1)
    drawings["＂"] = full_width_quote(2)

    glyphs = {0x2B36: ("↵", paragraph_mark())}
    symbols_of_row_92 = range(0x7C71, 0x7C7F)
    for code in list(range(0x2D21, 0x2D7F)) + list(symbols_of_row_92):
        try:
            char = jis_to_sjis(code).decode("cp932")
        except UnicodeDecodeError:
            continue
        if char in drawings:
            glyphs[code] = (char, drawings[char])
        else:  # the entries that repeat a character of row 2 take its glyph
            glyphs[code] = (char, src.full16[Sources.jis(char)])
    missing = set(drawings) - {char for char, _ in glyphs.values()}
    if missing:
        sys.exit("drawn but not placed: " + "".join(sorted(missing)))
    return glyphs


def jis_to_sjis(code):
    row, cell = code >> 8, code & 0xFF
    lead = (row + 1) // 2 + (0x70 if row <= 0x5E else 0xB0)
    if row % 2:
        trail = cell + (0x1F if cell <= 0x5F else 0x20)
    else:
        trail = cell + 0x7E
    return bytes([lead, trail])


# ---------------------------------------------------------------------------------------------
# Output


def to_hex(glyph, width):
    digits = width // 4
    return "".join(
        format(sum(bit << (width - 1 - x) for x, bit in enumerate(row)), "0%dX" % digits)
        for row in glyph
    )


def hollow_box(width):
    """The glyph of a character the font cannot show."""
    canvas = blank(width, SIZE)
    hline(canvas, 1, width - 2, 1)
    hline(canvas, 1, width - 2, 13)
    vline(canvas, 1, 1, 13)
    vline(canvas, width - 2, 1, 13)
    return canvas


def half_width_glyphs(src):
    """All 256 bytes: JIS X 0201 at 0x20-0x7E and 0xA1-0xDF, control bytes blank, and a hollow
    box for the bytes that are no character on their own (a lead byte left alone)."""
    glyphs = []
    for byte in range(256):
        if 0x20 <= byte <= 0x7E or 0xA1 <= byte <= 0xDF:
            glyphs.append(src.half16[byte])
        elif byte < 0x20 or byte == 0x7F:
            glyphs.append(blank(8, SIZE))
        else:
            glyphs.append(hollow_box(8))
    return glyphs


def write_source(path, src, own):
    full = {
        code: glyph
        for code, glyph in src.full16.items()
        if 0x21 <= code >> 8 <= 0x7E and 0x21 <= code & 0xFF <= 0x7E
    }
    clash = set(full) & set(own)
    if clash:
        sys.exit("the font already has %s" % ", ".join("0x%04X" % c for c in sorted(clash)))
    out = [
        "// The glyph table of the screen font. Generated by tools/gen-font.py; do not edit.",
        "//",
        "// Glyphs from the Shinonome bitmap fonts (public domain), as Debian's xfonts-shinonome",
        "// installs them: the full-width characters from shnmk16 (16x16 JIS X 0208 gothic), the",
        "// half-width bytes from shnm8x16r (8x16 JIS X 0201). The generator draws the glyphs of",
        "// kOwn (the paragraph mark, JIS row 13 and the symbols of row 92), the replacement box",
        "// and the half-width boxes for bytes that are no character on their own, partly from",
        "// the 12x12 and 6x12 Shinonome glyphs.",
        "//",
        "// Each glyph is 16 rows in hex, the leftmost pixel in the highest bit.",
        "// clang-format off",
        '#include "screen/font_data.h"',
        "",
        "namespace screen::font_data {",
        "",
        "const HalfWidthSource kHalfWidthGlyphs[256] = {",
    ]
    for byte, glyph in enumerate(half_width_glyphs(src)):
        out.append('    {"%s"},  // 0x%02X' % (to_hex(glyph, 8), byte))
    out += ["};", ""]
    out.append('const FullWidthSource kReplacementGlyph = {0, "%s"};' % to_hex(hollow_box(SIZE), 16))
    out += ["", "namespace {", "", "const FullWidthSource kShinonome[] = {"]
    for code in sorted(full):
        out.append('    {0x%04X, "%s"},' % (code, to_hex(full[code], 16)))
    out += ["};", "", "const FullWidthSource kOwn[] = {"]
    for code in sorted(own):
        char, glyph = own[code]
        out.append('    {0x%04X, "%s"},  // %s' % (code, to_hex(glyph, 16), char))
    out += ["};", "", "}  // namespace", ""]
    out += ["const std::span<const FullWidthSource> kShinonomeGlyphs = kShinonome;"]
    out += ["const std::span<const FullWidthSource> kOwnGlyphs = kOwn;", ""]
    out += ["}  // namespace screen::font_data", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def write_preview(path, own):
    """A PNG sheet of the drawn glyphs, 16 to a row, each scaled by 4 with a grey border."""
    glyphs = [glyph for _, (_, glyph) in sorted(own.items())]
    zoom, pitch, per_row = 4, 16 * 4 + 4, 16
    width = per_row * pitch
    height = ((len(glyphs) + per_row - 1) // per_row) * pitch
    pixels = [[160] * width for _ in range(height)]
    for i, glyph in enumerate(glyphs):
        x0, y0 = (i % per_row) * pitch + 2, (i // per_row) * pitch + 2
        for y in range(64):
            for x in range(64):
                pixels[y0 + y][x0 + x] = 0 if glyph[y // zoom][x // zoom] else 255
    raw = b"".join(b"\0" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fonts", default="/usr/share/fonts/X11/misc")
    parser.add_argument("--preview")
    parser.add_argument("output", nargs="?", default=os.path.join(here, "..", "src", "screen", "font_data.cpp"))
    args = parser.parse_args()
    src = Sources(args.fonts)
    own = own_glyphs(src)
    write_source(args.output, src, own)
    if args.preview:
        write_preview(args.preview, own)


if __name__ == "__main__":
    main()
