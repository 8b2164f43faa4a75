#!/usr/bin/env python3
"""Draws the help and about windows' pictures into resources/pictures/help/:

- circuitexample.svg (CIrcuitexample): the three-loop example circuit of the help's
  circuit analysis page, with its resistors, batteries and loop currents;
- vectorquadrant.svg: the four quadrants, the blue arrow 30 degrees above +x, the red
  arrow 30 degrees below -x, and the signs of the component sums in each quadrant;
- v7aboutsplash.svg: the about window's 798 x 354 splash.

Lettering is drawn with a small stroke font of our own, so nothing depends on the
fonts installed. Deterministic; only the standard library is needed.
"""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "resources" / "pictures" / "help"

# Stroke glyphs on a 4 x 6 grid (x right, y down); each a list of polylines.
GLYPHS = {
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
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "i": [[(2, 2), (2, 6)], [(2, 0.4), (2, 0.8)]],
    "x": [[(0, 2), (4, 6)], [(4, 2), (0, 6)]],
    "y": [[(0, 2), (2, 5)], [(4, 2), (1, 8)]],
    "+": [[(0, 3), (4, 3)], [(2, 1), (2, 5)]],
    "-": [[(0, 3), (4, 3)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.5), (4, 6)], [(1.2, 2.6), (4, 6)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "R": [[(0, 6), (0, 0), (4, 0), (4, 3), (0, 3), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "S": [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
    "W": [[(0, 0), (1, 6), (2, 2), (3, 6), (4, 0)]],
    "O": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)]],
    "o": [[(0.5, 0), (2, 0), (2, 1.5), (0.5, 1.5), (0.5, 0)]],  # the degree sign
    # Omega: an open ring on two feet.
    "W~": [[(0, 6), (1.3, 6), (0.2, 4), (0.2, 1.5), (1.2, 0), (2.8, 0), (3.8, 1.5), (3.8, 4),
            (2.7, 6), (4, 6)]],
    " ": [],
}


def text(s, x, y, size, colour, width=1.2, sub=None):
    """Polylines of a text: size is the glyph height in pixels; '~' after W makes
    an omega; digits after '_' are drawn as subscripts."""
    out = []
    scale = size / 6.0
    i = 0
    cx = x
    while i < len(s):
        ch = s[i]
        small = False
        if ch == "_":
            i += 1
            ch = s[i]
            small = True
        if ch == "W" and i + 1 < len(s) and s[i + 1] == "~":
            ch = "W~"
            i += 1
        k = scale * (0.6 if small else 1.0)
        dy = (size * 0.45) if small else 0
        for line in GLYPHS[ch]:
            pts = " ".join(f"{cx + px * k:.1f},{y + dy + py * k:.1f}" for px, py in line)
            out.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" '
                       f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')
        cx += (4 + 2) * k
        i += 1
    return "\n".join(out)


def svg(w, h, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


# ---- the example circuit ---------------------------------------------------------

def resistor_h(x, y, length=36):
    """A horizontal zig-zag resistor centred on (x, y)."""
    pts = [(x - length / 2 - 6, y), (x - length / 2, y)]
    n = 6
    for k in range(n):
        pts.append((x - length / 2 + (k + 0.5) * length / n, y + (-5 if k % 2 == 0 else 5)))
    pts += [(x + length / 2, y), (x + length / 2 + 6, y)]
    p = " ".join(f"{a:.1f},{b:.1f}" for a, b in pts)
    return (f'<rect x="{x - length / 2 - 6}" y="{y - 7}" width="{length + 12}" height="14" '
            f'fill="#ffffff" stroke="none"/>\n'
            f'<polyline points="{p}" fill="none" stroke="#000000" stroke-width="1.5"/>')


def resistor_v(x, y, length=36):
    pts = [(x, y - length / 2 - 6), (x, y - length / 2)]
    n = 6
    for k in range(n):
        pts.append((x + (-5 if k % 2 == 0 else 5), y - length / 2 + (k + 0.5) * length / n))
    pts += [(x, y + length / 2), (x, y + length / 2 + 6)]
    p = " ".join(f"{a:.1f},{b:.1f}" for a, b in pts)
    return (f'<rect x="{x - 7}" y="{y - length / 2 - 6}" width="14" height="{length + 12}" '
            f'fill="#ffffff" stroke="none"/>\n'
            f'<polyline points="{p}" fill="none" stroke="#000000" stroke-width="1.5"/>')


def battery_v(x, y, plus_up=True):
    """A vertical cell centred on (x, y): long plate positive."""
    long_y, short_y = (y - 3, y + 3) if plus_up else (y + 3, y - 3)
    return (f'<rect x="{x - 10}" y="{y - 6}" width="20" height="12" fill="#ffffff" stroke="none"/>\n'
            f'<line x1="{x - 9}" y1="{long_y}" x2="{x + 9}" y2="{long_y}" stroke="#000000" '
            f'stroke-width="1.5"/>\n'
            f'<line x1="{x - 5}" y1="{short_y}" x2="{x + 5}" y2="{short_y}" stroke="#000000" '
            f'stroke-width="3"/>')


def battery_h(x, y, plus_left=True):
    long_x, short_x = (x - 3, x + 3) if plus_left else (x + 3, x - 3)
    return (f'<rect x="{x - 6}" y="{y - 10}" width="12" height="20" fill="#ffffff" stroke="none"/>\n'
            f'<line x1="{long_x}" y1="{y - 9}" x2="{long_x}" y2="{y + 9}" stroke="#000000" '
            f'stroke-width="1.5"/>\n'
            f'<line x1="{short_x}" y1="{y - 5}" x2="{short_x}" y2="{y + 5}" stroke="#000000" '
            f'stroke-width="3"/>')


def loop_arrow(cx, cy, colour):
    r = 14
    a0, a1 = math.radians(210), math.radians(-60)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    head = f"{x1 + 5:.1f},{y1 - 1:.1f} {x1:.1f},{y1:.1f} {x1 - 1:.1f},{y1 - 6:.1f}"
    return (f'<path d="M {x0:.1f} {y0:.1f} A {r} {r} 0 1 1 {x1:.1f} {y1:.1f}" fill="none" '
            f'stroke="{colour}" stroke-width="1.5"/>\n'
            f'<polyline points="{head}" fill="none" stroke="{colour}" stroke-width="1.5"/>')


def circuit():
    xs = [14, 112, 210, 304]
    top, bottom = 24, 150
    ink = "#000000"
    b = []
    b.append('<rect x="0" y="0" width="317" height="171" fill="#ffffff"/>')
    b.append(f'<polyline points="{xs[0]},{top} {xs[3]},{top} {xs[3]},{bottom} {xs[0]},{bottom} '
             f'{xs[0]},{top}" fill="none" stroke="{ink}" stroke-width="1.5"/>')
    for x in xs[1:3]:
        b.append(f'<line x1="{x}" y1="{top}" x2="{x}" y2="{bottom}" stroke="{ink}" '
                 f'stroke-width="1.5"/>')
    for x in xs:
        for y in (top, bottom):
            if x in xs[1:3]:
                b.append(f'<circle cx="{x}" cy="{y}" r="2.5" fill="{ink}"/>')
    red, blue = "#c00000", "#0040c0"
    # Loop one: 7 V and 6 ohms on the left, 10 ohms and 3 V along the bottom.
    b.append(battery_v(xs[0], 60, plus_up=True))
    b.append(text("7V", xs[0] + 12, 54, 9, red))
    b.append(resistor_v(xs[0], 112, 30))
    b.append(text("6W~", xs[0] + 10, 108, 9, blue))
    b.append(resistor_h(48, bottom, 26))
    b.append(text("10W~", 34, bottom + 9, 9, blue))
    b.append(battery_h(86, bottom, plus_left=False))
    b.append(text("3V", 80, bottom + 9, 9, red))
    # Shared by loops one and two: 15 ohms and the 2 V cell.
    b.append(resistor_v(xs[1], 60, 30))
    b.append(text("15W~", xs[1] + 9, 55, 9, blue))
    b.append(battery_v(xs[1], 118, plus_up=False))
    b.append(text("2V", xs[1] + 12, 112, 9, red))
    # Loop two: 20 ohms on top, 25 ohms along the bottom.
    b.append(resistor_h(161, top, 30))
    b.append(text("20W~", 147, top - 17, 9, blue))
    b.append(resistor_h(161, bottom, 30))
    b.append(text("25W~", 147, bottom + 9, 9, blue))
    # Shared by loops two and three: 11 ohms.
    b.append(resistor_v(xs[2], 87, 30))
    b.append(text("11W~", xs[2] + 9, 82, 9, blue))
    # Loop three: 15 ohms on top, 25 ohms on the right, the 8 V cell along the bottom.
    b.append(resistor_h(257, top, 30))
    b.append(text("15W~", 243, top - 17, 9, blue))
    b.append(resistor_v(xs[3], 87, 30))
    b.append(text("25W~", xs[3] - 36, 100, 9, blue))
    b.append(battery_h(257, bottom, plus_left=True))
    b.append(text("8V", 251, bottom + 9, 9, red))
    # Loop currents, clockwise.
    for k, cx in enumerate((63, 161, 257)):
        b.append(loop_arrow(cx, 87, "#208020"))
        b.append(text(f"i_{k + 1}", cx - 5, 82, 9, "#208020"))
    return svg(317, 171, "\n".join(b))


# ---- the quadrants ---------------------------------------------------------------

def arrow(x0, y0, x1, y1, colour, width=2.5):
    ang = math.atan2(y1 - y0, x1 - x0)
    hx1 = x1 - 10 * math.cos(ang - 0.4)
    hy1 = y1 - 10 * math.sin(ang - 0.4)
    hx2 = x1 - 10 * math.cos(ang + 0.4)
    hy2 = y1 - 10 * math.sin(ang + 0.4)
    return (f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{colour}" '
            f'stroke-width="{width}"/>\n'
            f'<polygon points="{x1:.1f},{y1:.1f} {hx1:.1f},{hy1:.1f} {hx2:.1f},{hy2:.1f}" '
            f'fill="{colour}"/>')


def quadrants():
    w, h = 319, 229
    cx, cy = 160, 114
    ink = "#000000"
    b = ['<rect x="0" y="0" width="319" height="229" fill="#ffffff"/>']
    b.append(arrow(cx, cy, w - 8, cy, ink, 1.2))
    b.append(arrow(cx, cy, 8, cy, ink, 1.2))
    b.append(arrow(cx, cy, cx, 8, ink, 1.2))
    b.append(arrow(cx, cy, cx, h - 8, ink, 1.2))
    b.append(text("+x", w - 26, cy + 6, 9, ink))
    b.append(text("-x", 10, cy + 6, 9, ink))
    b.append(text("+y", cx + 6, 6, 9, ink))
    b.append(text("-y", cx + 6, h - 16, 9, ink))
    # Quadrant numbers and the signs of the component sums.
    grey = "#606060"
    for label, sx, sy, x, y in (("I", "+x", "+y", 250, 30), ("II", "-x", "+y", 30, 30),
                                ("III", "-x", "-y", 30, 170), ("IV", "+x", "-y", 250, 170)):
        b.append(text(label, x, y, 12, grey, 1.5))
        b.append(text(sx + " " + sy, x, y + 20, 9, grey))
    # Blue: 30 degrees above +x. Red: 30 degrees below -x (a standard angle of 210).
    r = 105
    a = math.radians(30)
    b.append(arrow(cx, cy, cx + r * math.cos(a), cy - r * math.sin(a), "#0030ff"))
    b.append(arrow(cx, cy, cx - r * math.cos(a), cy + r * math.sin(a), "#ff0000"))
    ra = 40
    b.append(f'<path d="M {cx + ra} {cy} A {ra} {ra} 0 0 0 {cx + ra * math.cos(a):.1f} '
             f'{cy - ra * math.sin(a):.1f}" fill="none" stroke="#0030ff" stroke-width="1.2"/>')
    b.append(text("30o", cx + 44, cy - 18, 8, "#0030ff"))
    b.append(f'<path d="M {cx - ra} {cy} A {ra} {ra} 0 0 0 {cx - ra * math.cos(a):.1f} '
             f'{cy + ra * math.sin(a):.1f}" fill="none" stroke="#ff0000" stroke-width="1.2"/>')
    b.append(text("30o", cx - 68, cy + 10, 8, "#ff0000"))
    return svg(w, h, "\n".join(b))


# ---- the about splash ------------------------------------------------------------

def splash():
    w, h = 798, 354
    b = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#0b1f4a"/><stop offset="1" stop-color="#2a6fb0"/>'
         '</linearGradient></defs>',
         f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>']
    # An orbit with its planet, a projectile's path and a damped wave.
    b.append('<ellipse cx="600" cy="120" rx="150" ry="62" fill="none" stroke="#9fc6ff" '
             'stroke-width="1.5"/>')
    b.append('<circle cx="640" cy="120" r="16" fill="#ffd24a"/>')
    b.append('<circle cx="470" cy="98" r="7" fill="#e8f1ff"/>')
    path = []
    for k in range(0, 61):
        t = k / 60
        path.append(f"{40 + 420 * t:.1f},{300 - 230 * t + 230 * t * t:.1f}")
    b.append(f'<polyline points="{" ".join(path)}" fill="none" stroke="#ffb347" '
             f'stroke-width="2" stroke-dasharray="6,5"/>')
    wave = []
    for k in range(0, 241):
        x = 480 + k * 1.2
        y = 290 - 30 * math.exp(-k / 110) * math.sin(k / 9)
        wave.append(f"{x:.1f},{y:.1f}")
    b.append(f'<polyline points="{" ".join(wave)}" fill="none" stroke="#7fe0a0" stroke-width="2"/>')
    b.append(text("KELVARA", 60, 120, 60, "#ffffff", 6))
    b.append(text("7", 470, 150, 36, "#ffd24a", 5))
    return svg(w, h, "\n".join(b))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "circuitexample.svg").write_text(circuit())
    (OUT / "vectorquadrant.svg").write_text(quadrants())
    (OUT / "v7aboutsplash.svg").write_text(splash())


if __name__ == "__main__":
    main()
