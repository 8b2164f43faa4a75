#!/usr/bin/env python3
"""Draws the spectrum and heat-exchange windows' pictures into
resources/pictures/tools2/:

- spectrumimage.svg: the 838 x 544 backdrop of the spectrum window, the strip of
  bands in x 90-675, y 176-257, longest waves at the left, each band where the
  window's slider names it;
- systembath.svg, twosystems.svg, twosystemsmask.svg: the heat-exchange window's
  pictures of a system in a bath and of two systems in contact.

Lettering is drawn with a small stroke font of our own, so nothing depends on the
fonts installed. Deterministic; only the standard library is needed.
"""

from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "resources" / "pictures" / "tools2"

# Stroke glyphs on a 4 x 6 grid (x right, y down); each a list of polylines.
GLYPHS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.5), (4, 3.5)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)],
          [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 0), (0, 0), (0, 6), (4, 6)]],
    "D": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 1), (3, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 0), (0, 0), (0, 6), (4, 6), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.5)], [(1.2, 2.6), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)]],
    "P": [[(0, 6), (0, 0), (4, 0), (4, 3), (0, 3)]],
    "R": [[(0, 6), (0, 0), (4, 0), (4, 3), (0, 3), (4, 6)]],
    "S": [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 6), (4, 6), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "0": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 0), (4, 0), (4, 3), (0, 3), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (4, 6), (0, 6)], [(1, 3), (4, 3)]],
    "4": [[(0, 0), (0, 3), (4, 3)], [(4, 0), (4, 6)]],
    "5": [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
    "6": [[(4, 0), (0, 0), (0, 6), (4, 6), (4, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (2, 6)]],
    "8": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)], [(0, 3), (4, 3)]],
    "9": [[(4, 3), (0, 3), (0, 0), (4, 0), (4, 6), (0, 6)]],
    "-": [[(0.5, 3), (3.5, 3)]],
    "+": [[(0, 3), (4, 3)], [(2, 1), (2, 5)]],
    "&": [[(4, 6), (0.5, 1.5), (1.5, 0), (2.5, 1.5), (0, 4.5), (1, 6), (2.5, 6), (4, 3.5)]],
    "<": [[(4, 1), (0, 3), (4, 5)]],
    ">": [[(0, 1), (4, 3), (0, 5)]],
    ".": [[(2, 5.6), (2, 6)]],
    " ": [],
}


def text_width(s, size):
    return len(s) * 6 * size / 6.0 - 2 * size / 6.0


def text(s, x, y, size, colour, width=1.2):
    """Polylines of a text whose top-left corner is (x, y); size is the glyph height."""
    out = []
    k = size / 6.0
    cx = x
    for ch in s:
        for line in GLYPHS[ch]:
            pts = " ".join(f"{cx + px * k:.1f},{y + py * k:.1f}" for px, py in line)
            out.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" '
                       f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')
        cx += 6 * k
    return "\n".join(out)


def centred(s, cx, y, size, colour, width=1.2):
    return text(s, cx - text_width(s, size) / 2, y, size, colour, width)


def svg(w, h, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def slider_x(v):
    """Where the window's marker stands for slider value v (exact arithmetic)."""
    return 585 - 585 * (v / 1000 + 0.05) + 120


def spectrum():
    ink = "#202020"
    top, bottom = 176, 257
    b = ['<rect x="0" y="0" width="838" height="544" fill="#ECECEC"/>',
         '<rect x="60" y="40" width="718" height="330" fill="#FFFFFF" stroke="#B0B0B0"/>']
    b.append(centred("ELECTROMAGNETIC SPECTRUM", 419, 60, 14, ink, 1.8))
    # Bands from the longest waves (left) to the shortest; each edge halfway between
    # the slider values that name the neighbouring bands.
    edges = [1000, 984.5, 941.5, 841.5, 755.5, 655.5, 512.5, 341.5, 319.5, 198.5, 0]
    colours = ["#9A9A9A", "#7A4A2A", "#9A6A3A", "#B08A3A", "#8A9A4A", "#C23A2A",
               None, "#5A3AB0", "#3A2A8A", "#202050"]
    names = ["", "AM RADIO", "SHORTWAVE", "TV & FM", "MICROWAVES", "TELEMETRY",
             "INFRARED", "VISIBLE", "ULTRAVIOLET", "X-RAYS & GAMMA"]
    names = [n for n in names]
    # The infrared band runs from the telemetry edge to the visible light.
    colours[6] = "#E04A2A"
    for i in range(10):
        x0 = slider_x(edges[i])
        x1 = slider_x(edges[i + 1])
        if x0 < 90:
            x0 = 90
        if x1 > 675:
            x1 = 675
        if i == 7:
            # Visible light: red at the long-wave side to violet.
            b.append('<linearGradient id="visible" x1="0" y1="0" x2="1" y2="0" '
                     'gradientUnits="objectBoundingBox">'
                     '<stop offset="0" stop-color="#FF0000"/><stop offset="0.2" stop-color="#FF9900"/>'
                     '<stop offset="0.4" stop-color="#FFFF00"/><stop offset="0.6" stop-color="#00CC00"/>'
                     '<stop offset="0.8" stop-color="#0044FF"/><stop offset="1" stop-color="#8800CC"/>'
                     '</linearGradient>')
            b.append(f'<rect x="{x0:.2f}" y="{top}" width="{x1 - x0:.2f}" height="{bottom - top}" '
                     f'fill="url(#visible)"/>')
        else:
            b.append(f'<rect x="{x0:.2f}" y="{top}" width="{x1 - x0:.2f}" height="{bottom - top}" '
                     f'fill="{colours[i]}"/>')
        if i > 0:
            b.append(f'<line x1="{x0:.2f}" y1="{top}" x2="{x0:.2f}" y2="{bottom}" '
                     f'stroke="#FFFFFF" stroke-width="0.8"/>')
    b.append(f'<rect x="90" y="{top}" width="585" height="{bottom - top}" fill="none" '
             f'stroke="{ink}" stroke-width="1"/>')
    # Names above the strip, in two rows, each led down to its band's middle.
    for i in range(1, 10):
        x0 = max(90, slider_x(edges[i]))
        x1 = min(675, slider_x(edges[i + 1]))
        mid = (x0 + x1) / 2
        row = 0 if i % 2 else 1
        y = 112 + row * 26
        tx = min(max(mid, 90 + text_width(names[i], 8) / 2), 675 - text_width(names[i], 8) / 2)
        b.append(centred(names[i], tx, y, 8, ink, 1.1))
        b.append(f'<line x1="{mid:.1f}" y1="{y + 11}" x2="{mid:.1f}" y2="{top - 2}" '
                 f'stroke="#909090" stroke-width="0.8"/>')
    # Wavelength scale under the strip: one tick per power of ten of metres.
    for e in range(-11, 4):
        v = (e + 11) * 1000 / 14
        x = slider_x(v)
        b.append(f'<line x1="{x:.1f}" y1="{bottom}" x2="{x:.1f}" y2="{bottom + 6}" '
                 f'stroke="{ink}" stroke-width="1"/>')
        if e % 2 == 1:
            b.append(centred(f"1E{e}" if e < 0 else f"1E+{e}", x, bottom + 10, 7, ink, 1.0))
    b.append(centred("WAVELENGTH IN METRES", 382, bottom + 28, 8, ink, 1.1))
    b.append(text("< LONGER WAVES", 90, 320, 8, ink, 1.1))
    b.append(text("SHORTER WAVES >", 675 - text_width("SHORTER WAVES >", 8), 320, 8, ink, 1.1))
    return svg(838, 544, "\n".join(b))


def block(x, y, w, h, fill, label, ink="#202020"):
    """A body: a shaded block with its letter in the middle."""
    b = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{ink}" '
         f'stroke-width="2"/>']
    b.append(centred(label, x + w / 2, y + h / 2 - 9, 18, ink, 2.4))
    return "\n".join(b)


def arrows(x0, x1, y, colour):
    """Heat flow from x0 to x1: three short arrows."""
    b = []
    for dy in (-22, 0, 22):
        b.append(f'<line x1="{x0}" y1="{y + dy}" x2="{x1}" y2="{y + dy}" stroke="{colour}" '
                 f'stroke-width="3"/>')
        tip = x1 + (-8 if x1 > x0 else 8)
        b.append(f'<polygon points="{x1},{y + dy} {tip},{y + dy - 6} {tip},{y + dy + 6}" '
                 f'fill="{colour}"/>')
    return "\n".join(b)


def systembath():
    ink = "#202020"
    b = ['<rect x="6" y="6" width="390" height="229" rx="14" fill="#BFD9F2" stroke="#4A78A8" '
         'stroke-width="3"/>']
    # Wavy water lines of the bath.
    for y in (30, 205):
        pts = " ".join(f"{x},{y + (4 if (x // 20) % 2 else -4)}" for x in range(20, 385, 10))
        b.append(f'<polyline points="{pts}" fill="none" stroke="#7FA8D0" stroke-width="2"/>')
    b.append(block(150, 70, 100, 100, "#F2B27A", "A"))
    b.append(text("HEAT BATH B", 292, 214, 9, ink, 1.4))
    # The contact: the block's walls.
    b.append('<rect x="146" y="66" width="108" height="108" fill="none" stroke="#808080" '
             'stroke-width="2" stroke-dasharray="6,4"/>')
    return svg(402, 241, "\n".join(b))


def twosystems(mask=False):
    ink = "#000000" if mask else "#202020"
    fa = "#000000" if mask else "#F2B27A"
    fb = "#000000" if mask else "#9CC7EE"
    b = []
    if mask:
        b.append('<rect x="0" y="0" width="402" height="241" fill="#FFFFFF"/>')
    b.append(block(50, 55, 140, 130, fa, "A", ink))
    b.append(block(212, 55, 140, 130, fb, "B", ink))
    # The contact between them.
    b.append(f'<rect x="190" y="55" width="22" height="130" fill="{"#000000" if mask else "#C8C8C8"}" '
             f'stroke="{ink}" stroke-width="2"/>')
    if not mask:
        b.append(text("CONTACT", 201 - text_width("CONTACT", 8) / 2, 196, 8, ink, 1.2))
    return svg(402, 241, "\n".join(b))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "spectrumimage.svg").write_text(spectrum())
    (OUT / "systembath.svg").write_text(systembath())
    (OUT / "twosystems.svg").write_text(twosystems())
    (OUT / "twosystemsmask.svg").write_text(twosystems(mask=True))


if __name__ == "__main__":
    main()
