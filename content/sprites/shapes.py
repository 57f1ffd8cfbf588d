"""Small shapes every picture of the game draws with: hearts, stars, five-petal flowers."""

import math

from make_sprites import el

GOLD = "#f2c66d"


def heart_path(cx, cy, s):
    """A heart centred on (cx, cy), about 2 * s wide."""
    def p(x, y):
        return f"{cx + x * s:g},{cy + y * s:g}"
    return (f"M {p(0, -0.45)} C {p(-0.25, -1.05)} {p(-1.05, -0.85)} {p(-0.95, -0.15)} "
            f"C {p(-0.85, 0.35)} {p(-0.3, 0.7)} {p(0, 1.0)} C {p(0.3, 0.7)} {p(0.85, 0.35)} {p(0.95, -0.15)} "
            f"C {p(1.05, -0.85)} {p(0.25, -1.05)} {p(0, -0.45)} Z")


def star_path(cx, cy, r_out, r_in, points=5):
    """A star with its first point straight up."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def flower(cx, cy, r, petal, edge, middle=GOLD):
    """Five round petals about a gold middle."""
    out = ""
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out += el("circle", cx=f"{cx + r * 0.9 * math.cos(a):.1f}", cy=f"{cy + r * 0.9 * math.sin(a):.1f}",
                  r=f"{r * 0.62:.1f}", fill=petal, stroke=edge, stroke_width=2)
    return out + el("circle", cx=cx, cy=cy, r=f"{r * 0.38:.1f}", fill=middle)
