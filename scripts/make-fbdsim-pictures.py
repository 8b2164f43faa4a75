#!/usr/bin/env python3
"""Draws the free body simulator's pictures into resources/pictures/fbdsim/:

- eight icons for the diagram types (70 x 55): the situation alone;
- eight diagrams at their canvas sizes: the situation with its force arrows
  (weight and tension red, normal force blue, friction orange, motion green);
- fbdbackdrop.svg: the panel behind the diagram area;
- arrow.svg: the small bent arrow in front of the indented Conditions rows.

Every picture stands on a transparent ground and carries no lettering.
Deterministic; only the standard library is needed.
"""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "resources" / "pictures" / "fbdsim"

INK = "#333333"
BLOCK = "#8fb3d9"
HANG = "#d9b38f"
ROPE = "#7a5230"
RED = "#c8281e"
BLUE = "#1e50c8"
ORANGE = "#e08a00"
GREEN = "#1e9628"

# Scenes are drawn on a 200 x 160 plane and scaled into each picture.
VIEW_W, VIEW_H = 200, 160


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def line(x1, y1, x2, y2, color=INK, width=2):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{color}" '
            f'stroke-width="{f(width)}" stroke-linecap="round"/>')


def poly(points, fill, stroke=INK, width=2):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return (f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{f(width)}" '
            'stroke-linejoin="round"/>')


def circle(cx, cy, r, fill="none", stroke=INK, width=2):
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{f(width)}"/>')


def arrow(x1, y1, x2, y2, color, width=2.5):
    """A force arrow from (x1, y1) to its head at (x2, y2)."""
    ang = math.atan2(y2 - y1, x2 - x1)
    head = 8
    left = (x2 - head * math.cos(ang - 0.45), y2 - head * math.sin(ang - 0.45))
    right = (x2 - head * math.cos(ang + 0.45), y2 - head * math.sin(ang + 0.45))
    back = (x2 - head * 0.8 * math.cos(ang), y2 - head * 0.8 * math.sin(ang))
    return line(x1, y1, back[0], back[1], color, width) + poly([(x2, y2), left, right], color, color, 1)


def block(cx, cy, w, h, angle=0.0, fill=BLOCK):
    """A block centred on (cx, cy), turned by angle (radians, counter-clockwise on screen)."""
    c, s = math.cos(angle), math.sin(angle)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * c + dy * s, cy - dx * s + dy * c))
    return poly(pts, fill)


def ground(y, x1=10, x2=190):
    out = [line(x1, y, x2, y, INK, 2)]
    for x in range(int(x1) + 6, int(x2), 12):
        out.append(line(x, y, x - 6, y + 6, INK, 1))
    return "".join(out)


SLOPE = math.radians(30)


def ramp():
    # The ramp's high end at the left, its foot at the right.
    return poly([(20, 140), (180, 140), (20, 140 - 160 * math.tan(SLOPE))], "#d8d8d8")


def slope_point(dist_from_top, lift):
    """A point on the ramp's surface, measured down the slope from its top, lift above it."""
    top = (20, 140 - 160 * math.tan(SLOPE))
    down = (math.cos(SLOPE), math.sin(SLOPE))
    normal = (math.sin(SLOPE), -math.cos(SLOPE))
    return (top[0] + down[0] * dist_from_top + normal[0] * lift,
            top[1] + down[1] * dist_from_top + normal[1] * lift)


def slope_vec(length, downhill=True):
    d = 1 if downhill else -1
    return (d * math.cos(SLOPE) * length, d * math.sin(SLOPE) * length)


def scene(kind, forces):
    out = []
    if kind == 1:
        out.append(ground(120))
        out.append(block(80, 105, 50, 30))
        rope_end = (80 + 25 + 60 * math.cos(math.radians(30)), 95 - 60 * math.sin(math.radians(30)))
        out.append(line(105, 95, rope_end[0], rope_end[1], ROPE, 2.5))
        if forces:
            out.append(arrow(105, 95, 105 + 45 * math.cos(math.radians(30)),
                             95 - 45 * math.sin(math.radians(30)), RED))
            out.append(arrow(80, 105, 80, 155, RED))
            out.append(arrow(70, 90, 70, 45, BLUE))
            out.append(arrow(55, 112, 15, 112, ORANGE))
            out.append(arrow(110, 140, 160, 140, GREEN))
    elif kind in (2, 3, 4):
        out.append(ramp())
        cx, cy = slope_point(85, 14)
        out.append(block(cx, cy, 40, 28, -SLOPE))
        if kind in (3, 4):
            # The rope leaves the block along the slope, down it (3) or up it (4).
            sx, sy = slope_vec(20 + 55, kind == 3)
            ex, ey = slope_vec(20, kind == 3)
            out.append(line(cx + ex, cy + ey, cx + sx, cy + sy, ROPE, 2.5))
        if forces:
            out.append(arrow(cx, cy, cx, cy + 50, RED))
            nx, ny = math.sin(SLOPE), -math.cos(SLOPE)
            out.append(arrow(cx, cy, cx + nx * 45, cy + ny * 45, BLUE))
            fx, fy = slope_vec(40, kind == 4)
            out.append(arrow(cx, cy, cx + fx, cy + fy, ORANGE))
            if kind in (3, 4):
                tx, ty = slope_vec(70, kind == 3)
                out.append(arrow(cx + tx * 0.4, cy + ty * 0.4, cx + tx, cy + ty, RED))
            mx, my = slope_vec(35, kind != 4)
            px, py = slope_point(85 + (45 if kind != 4 else -45), 36)
            out.append(arrow(px, py, px + mx, py + my, GREEN))
    elif kind in (5, 6):
        out.append(ramp())
        top = (20, 140 - 160 * math.tan(SLOPE))
        pulley = (top[0] - 2, top[1] - 10)
        out.append(line(top[0], top[1], pulley[0], pulley[1], INK, 2))
        out.append(circle(pulley[0], pulley[1], 8, "#ffffff"))
        cx, cy = slope_point(80, 14)
        out.append(block(cx, cy, 40, 28, -SLOPE))
        rx, ry = slope_point(60, 14)
        out.append(line(rx, ry, pulley[0] + 4, pulley[1] - 7, ROPE, 2.5))
        out.append(line(pulley[0] - 8, pulley[1], pulley[0] - 8, 110, ROPE, 2.5))
        out.append(block(pulley[0] - 8, 122, 16, 24, fill=HANG))
        if forces:
            down = kind == 5
            mx, my = slope_vec(40, down)
            out.append(arrow(cx, cy, cx + mx, cy + my, GREEN))
            out.append(arrow(cx, cy, cx, cy + 48, RED))
            fx, fy = slope_vec(30, not down)
            px, py = slope_point(80, 40)
            out.append(arrow(px, py, px + fx, py + fy, ORANGE))
            hx = pulley[0] - 8
            out.append(arrow(hx, 98 if down else 140, hx, 78 if down else 158, GREEN))
    elif kind == 7:
        out.append(line(40, 14, 160, 14, INK, 3))
        out.append(line(100, 14, 100, 34, INK, 2))
        out.append(circle(100, 44, 14, "#ffffff"))
        out.append(line(86, 44, 86, 100, ROPE, 2.5))
        out.append(line(114, 44, 114, 80, ROPE, 2.5))
        out.append(block(86, 115, 30, 34, fill=HANG))
        out.append(block(114, 92, 22, 24, fill=BLOCK))
        if forces:
            out.append(arrow(60, 100, 60, 140, GREEN))
            out.append(arrow(140, 100, 140, 60, GREEN))
            out.append(arrow(86, 80, 86, 56, RED))
            out.append(arrow(114, 72, 114, 56, RED))
    elif kind == 8:
        out.append(line(20, 14, 180, 14, INK, 3))
        for x in range(26, 180, 12):
            out.append(line(x, 14, x - 6, 8, INK, 1))
        knot = (118, 70)
        out.append(line(40, 14, knot[0], knot[1], ROPE, 2.5))
        out.append(line(165, 14, knot[0], knot[1], ROPE, 2.5))
        out.append(line(knot[0], knot[1], knot[0], 110, ROPE, 2.5))
        out.append(block(knot[0], 125, 34, 30, fill=HANG))
        out.append(circle(knot[0], knot[1], 3, ROPE, ROPE, 1))
        if forces:
            for far in ((40, 14), (165, 14)):
                dx, dy = far[0] - knot[0], far[1] - knot[1]
                n = math.hypot(dx, dy)
                out.append(arrow(knot[0], knot[1], knot[0] + dx / n * 40, knot[1] + dy / n * 40, RED))
            out.append(arrow(knot[0], knot[1], knot[0], knot[1] + 34, RED))
            out.append(arrow(knot[0] + 30, 118, knot[0] + 30, 152, RED))
    return "".join(out)


def svg(width, height, body, view=(VIEW_W, VIEW_H)):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {view[0]} {view[1]}">\n'
            f'{body}\n</svg>\n')


ICONS = [("flat", 70), ("downhill", 70), ("tensiondownhill", 70), ("tensionuphill", 71),
         ("dualmassdown", 71), ("dualmassup", 70), ("atwoodicon", 71), ("hangingpicture", 71)]

DIAGRAMS = [("flatimage", 220, 221), ("slidedown", 248, 233), ("tpulldowngraphic", 331, 227),
            ("tupramp", 314, 311), ("dualmassdowndowngraphic111", 340, 287),
            ("dualmassdowngraphic", 332, 281), ("atwoodgraphic", 317, 204),
            ("picturehanginggraphic", 326, 284)]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for kind, (name, width) in enumerate(ICONS, start=1):
        (OUT / f"{name}.svg").write_text(svg(width, 55, scene(kind, False)))
    for kind, (name, width, height) in enumerate(DIAGRAMS, start=1):
        (OUT / f"{name}.svg").write_text(svg(width, height, scene(kind, True)))
    backdrop = ('<rect x="1" y="1" width="364" height="345" rx="10" fill="#fafafa" '
                'stroke="#b4b4b4" stroke-width="2"/>')
    (OUT / "fbdbackdrop.svg").write_text(svg(366, 347, backdrop, (366, 347)))
    bent = (line(5, 2, 5, 12, INK, 2) + line(5, 12, 14, 12, INK, 2) +
            poly([(20, 12), (13, 8), (13, 16)], INK, INK, 1))
    (OUT / "arrow.svg").write_text(svg(23, 20, bent, (23, 20)))


if __name__ == "__main__":
    main()
