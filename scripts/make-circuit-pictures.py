#!/usr/bin/env python3
"""Draws the circuit analyser's pictures (SVG Tiny 1.2, black on transparent) into
resources/pictures/circuit/. Each file is named after its picture, so no table
line is needed. Run from the repository's root."""

import os

OUT = os.path.join("resources", "pictures", "circuit")


def svg(name, w, h, body):
    text = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f'<g fill="none" stroke="#000000" stroke-width="2" stroke-linecap="butt">\n'
        f"{body}</g>\n</svg>\n"
    )
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def line(x1, y1, x2, y2, width=2):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke-width="{width}"/>\n'


def poly(points, width=2):
    p = " ".join(f"{x},{y}" for x, y in points)
    return f'<polyline points="{p}" stroke-width="{width}"/>\n'


def arrow_head(points):
    p = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{p}" fill="#000000" stroke="none"/>\n'


def circle(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" stroke-width="1.5"/>\n'


def letter_a(cx, cy):
    # The ammeter's "A", drawn as strokes so it needs no font.
    return poly([(cx - 4.5, cy + 5), (cx, cy - 5.5), (cx + 4.5, cy + 5)], 1.5) + line(
        cx - 2.6, cy + 1, cx + 2.6, cy + 1, 1.5
    )


def transpose(points):
    return [(y, x) for x, y in points]


def zigzag(x0, x1, y, amp=5.5, teeth=6):
    step = (x1 - x0) / teeth
    pts = [(x0, y)]
    for i in range(teeth):
        pts.append((round(x0 + step * (i + 0.5), 2), y - amp if i % 2 == 0 else y + amp))
    pts.append((x1, y))
    return pts


def horizontal_wire(w, y=15):
    return line(0, y, w, y)


def resistor_h(w, y):
    lead = (w - 30) / 2
    return line(0, y, lead, y) + poly(zigzag(lead, w - lead, y)) + line(w - lead, y, w, y)


def resistor_v(h, x):
    lead = (h - 30) / 2
    return (
        line(x, 0, x, lead)
        + poly(transpose(zigzag(lead, h - lead, x)))
        + line(x, h - lead, x, h)
    )


def source_h(w, y, right):
    # Long plate (+) and short plate (-); the arrow shows where the source drives.
    mid = w / 2
    long_x, short_x = (mid + 3, mid - 3) if right else (mid - 3, mid + 3)
    body = line(0, y, min(long_x, short_x), y) + line(max(long_x, short_x), y, w, y)
    body += line(long_x, y - 10, long_x, y + 10, 2)
    body += line(short_x, y - 5, short_x, y + 5, 3.5)
    ay = y + 13
    if right:
        body += line(mid - 9, ay, mid + 6, ay, 1.2) + arrow_head(
            [(mid + 10, ay), (mid + 5, ay - 2.5), (mid + 5, ay + 2.5)]
        )
    else:
        body += line(mid - 6, ay, mid + 9, ay, 1.2) + arrow_head(
            [(mid - 10, ay), (mid - 5, ay - 2.5), (mid - 5, ay + 2.5)]
        )
    return body


def source_v(h, x, up):
    mid = h / 2
    long_y, short_y = (mid - 3, mid + 3) if up else (mid + 3, mid - 3)
    body = line(x, 0, x, min(long_y, short_y)) + line(x, max(long_y, short_y), x, h)
    body += line(x - 10, long_y, x + 10, long_y, 2)
    body += line(x - 5, short_y, x + 5, short_y, 3.5)
    ax = x + 13
    if up:
        body += line(ax, mid + 9, ax, mid - 6, 1.2) + arrow_head(
            [(ax, mid - 10), (ax - 2.5, mid - 5), (ax + 2.5, mid - 5)]
        )
    else:
        body += line(ax, mid - 9, ax, mid + 6, 1.2) + arrow_head(
            [(ax, mid + 10), (ax - 2.5, mid + 5), (ax + 2.5, mid + 5)]
        )
    return body


def ammeter_h(w, y):
    cx = w / 2
    return line(0, y, cx - 9, y) + line(cx + 9, y, w, y) + circle(cx, y, 9) + letter_a(cx, y)


def ammeter_v(h, x):
    cy = h / 2
    return line(x, 0, x, cy - 9) + line(x, cy + 9, x, h) + circle(x, cy, 9) + letter_a(x, cy)


def main():
    os.makedirs(OUT, exist_ok=True)
    # Board positions: the wire runs through rows 14-15 (lying) or columns 15-16
    # (standing), where the board's wires meet the buttons.
    svg("lline", 54, 31, horizontal_wire(54))
    svg("llineside", 34, 53, line(16, 0, 16, 53))
    svg("resistor2", 54, 31, resistor_h(54, 15))
    svg("resistorside11", 34, 53, resistor_v(53, 16))
    svg("voltagehorizontalr", 54, 31, source_h(54, 12, True))
    svg("voltagehorizontall", 54, 31, source_h(54, 12, False))
    svg("voltageverticalup", 34, 53, source_v(53, 16, True))
    svg("voltageverticaldown", 34, 53, source_v(53, 16, False))
    svg("ampmeterH", 54, 31, ammeter_h(54, 15))
    svg("ampmeterV", 34, 53, ammeter_v(53, 16))
    # The editor's type pictures.
    svg("resistor1display", 60, 25, resistor_h(60, 12.5))
    svg("voltagehorizontalldisplay", 54, 30, source_h(54, 12, False))
    svg("ampmeterdisplaying", 87, 26, ammeter_h(87, 13))
    svg("llinedisplay", 65, 28, line(0, 14, 65, 14))
    # The fixed source on mesh 1's left side: the wire at columns 13-14, the
    # positive plate on top, as the source drives the mesh current upwards.
    src = line(14, 0, 14, 11) + line(14, 17, 14, 33)
    src += line(3, 11, 25, 11, 2) + line(8, 17, 20, 17, 3.5)
    svg("ampvolt1", 34, 33, src)


if __name__ == "__main__":
    main()
