"""The nine ending pictures (1080 x 1920): each shows its own ending, all in
the spring the ending takes place in.

Ellin is drawn by the same code as her layers (draw_heroine), as one scaled
group, so she looks the same in the endings as in the story; what she holds
is drawn over her in figure space, with her hands again on top. Foreground
pieces (a flower bed, a table, boxes) are drawn over her where a scene shows
her from the waist up or far away.
"""

import math
import random

import draw_heroine as ellin
from draw_places import (GOLD, GOLD_DARK, H, LINE, ROSE, ROSE_DARK, W, cloud, el, linear, outlined, path, poly,
                         plant, radial, rect, stroke)
from draw_places import screen as places_screen
from shapes import heart_path


def figure(pose, expression, costume, x, y, scale, over=""):
    """Ellin's 800 x 1400 figure with its top-left corner at (x, y), scaled; `over` is drawn
    in her figure space on top of her (an apron, something held in her hands). Her eyes'
    gradient is among the defs that screen() below adds."""
    parts = ellin.figure_parts(pose, expression, costume)
    return f'  <g transform="translate({x} {y}) scale({scale})">\n{parts}{over}  </g>\n'


def screen(body, defs=""):
    return places_screen(body, defs + ellin.FACE_DEFS)


def blossom(cx, cy, r):
    out = ""
    for k in range(5):
        a = math.radians(-90 + k * 72)
        out += el("circle", cx=f"{cx + r * 0.8 * math.cos(a):.1f}", cy=f"{cy + r * 0.8 * math.sin(a):.1f}",
                  r=f"{r * 0.55:.1f}", fill="#ffffff", opacity="0.9")
    return out + el("circle", cx=f"{cx:.1f}", cy=f"{cy:.1f}", r=f"{r * 0.3:.1f}", fill="#f08aa6")


def big_window(x, y, frame, edge, w=800, h=1000):
    """A tall window frame with the scene's "sky" gradient behind the glass."""
    out = rect(x, y, w, h, frame, rx=16, stroke=edge, stroke_width=8)
    return out + rect(x + 30, y + 30, w - 60, h - 60, "url(#sky)")


def desk(top, wood, edge):
    """A table top across the front of the scene, seen from just above."""
    out = rect(-20, top, W + 40, 60, wood, stroke=LINE, stroke_width=5)
    out += rect(-20, top + 60, W + 40, H - top, edge, stroke=LINE, stroke_width=5)
    out += rect(-20, top + 8, W + 40, 10, "#ffffff", opacity="0.25")
    return out


def hands_over(cx, cy):
    """Her two hands again, over something she holds in front of her."""
    out = el("ellipse", cx=cx - 44, cy=cy + 10, rx=24, ry=20, fill=ellin.SKIN, stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=cx + 44, cy=cy + 6, rx=24, ry=20, fill=ellin.SKIN, stroke=LINE, stroke_width=4)
    return out


def apron():
    d = ("M 340,560 L 460,560 L 470,760 C 520,780 530,900 520,1060 L 280,1060 "
         "C 270,900 280,780 330,760 Z")
    out = outlined(d, "#fff6f0", 4)
    out += stroke("M 340,560 C 350,520 380,506 390,506 M 460,560 C 450,520 420,506 410,506", LINE, 4)
    out += outlined("M 330,760 L 470,760 L 472,784 L 328,784 Z", "#f6b7c6", 3)
    out += outlined(heart_path(400, 880, 34), "#f6b7c6", 3)
    for y in (1040,):
        out += stroke(f"M 284,{y} Q 400,{y + 16} 516,{y}", "#f6b7c6", 6)
    return out


def petals(seed, count, box, color="#f9c9d6"):
    """Cherry petals drifting over the box (x0, y0, x1, y1)."""
    rng = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        out += el("ellipse", cx=f"{x:.0f}", cy=f"{y:.0f}", rx=11, ry=6, fill=color, opacity="0.9",
                  transform=f"rotate({rng.randint(0, 180)} {x:.0f} {y:.0f})")
    return out


def cherry_crown(circles, seed, flowers=30):
    """A cherry tree's crown in full bloom: pink clouds with white blossoms on them."""
    out = ""
    for cx, cy, r in circles:
        out += el("circle", cx=cx, cy=cy, r=r, fill="#f9c9d6", stroke="#e8a0b4", stroke_width=5)
    rng = random.Random(seed)
    xs = [c[0] for c in circles]
    ys = [c[1] for c in circles]
    for _ in range(flowers):
        x, y = rng.uniform(min(xs) - 60, max(xs) + 60), rng.uniform(min(ys) - 60, max(ys) + 60)
        out += blossom(x, y, rng.uniform(9, 14))
    return out


def trunk(x, top, bottom, width=60):
    return path(f"M {x - width / 2:g},{bottom} C {x - width / 2 + 10:g},{(top + bottom) / 2:g} {x - width / 3:g},{top + 60} "
                f"{x - width / 4:g},{top} L {x + width / 4:g},{top} C {x + width / 3:g},{top + 60} "
                f"{x + width / 2 - 10:g},{(top + bottom) / 2:g} {x + width / 2:g},{bottom} Z", "#a87148",
                stroke=LINE, stroke_width=5)


def ivy(x0, y0, x1, y1, seed, density=70):
    """Ivy leaves climbing over a wall."""
    rng = random.Random(seed)
    out = ""
    for _ in range(density):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        col = ("#6fae66", "#5f9a5c", "#88c07a", "#a6d38f")[rng.randrange(4)]
        r = rng.uniform(14, 24)
        out += path(f"M {x:.0f},{y + r:.0f} C {x - r * 1.2:.0f},{y:.0f} {x - r * 0.4:.0f},{y - r:.0f} {x:.0f},{y - r * 0.5:.0f} "
                    f"C {x + r * 0.4:.0f},{y - r:.0f} {x + r * 1.2:.0f},{y:.0f} {x:.0f},{y + r:.0f} Z", col,
                    stroke="#4f8a4c", stroke_width=2)
    return out


def house_front(x, y, w, h, wall="#fbe8d6", roof="#e98a7c"):
    """The ivy house seen from the front garden: a wall, a roof, a window, the front door."""
    out = poly([(x - 40, y + 10), (x + w / 2, y - 200), (x + w + 40, y + 10)], roof, LINE, 5)
    out += rect(x, y, w, h, wall, stroke=LINE, stroke_width=5)
    return out


def door(x, y, w=170, h=300, plates=2):
    """The front door with its name plate; `plates` name cards under it (drawn as lines)."""
    out = rect(x, y, w, h, "#b67a52", rx=10, stroke=LINE, stroke_width=5)
    out += rect(x + 20, y + 24, w - 40, h / 2 - 40, "#c98c62", rx=6, stroke="#8c5a3c", stroke_width=3)
    out += rect(x + 20, y + h / 2, w - 40, h / 2 - 40, "#c98c62", rx=6, stroke="#8c5a3c", stroke_width=3)
    out += el("circle", cx=x + w - 28, cy=y + h / 2 + 10, r=9, fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    px, py = x + w + 24, y + 40
    out += rect(px, py, 90, 40 + 28 * plates, "#fffaf0", rx=6, stroke=LINE, stroke_width=4)
    for k in range(plates):
        out += stroke(f"M {px + 16},{py + 32 + 28 * k} L {px + 74},{py + 32 + 28 * k}", "#8a5646", 6)
    return out


def flower_row(x0, x1, y, colors, step=70, r=10):
    out = ""
    for i, x in enumerate(range(x0, x1, step)):
        yy = y + (i % 3) * 18
        col = colors[i % len(colors)]
        out += stroke(f"M {x},{yy + 60} L {x},{yy}", "#5f9a5c", 5)
        for k in range(5):
            a = math.radians(-90 + k * 72)
            out += el("circle", cx=f"{x + r * 1.4 * math.cos(a):.1f}", cy=f"{yy + r * 1.4 * math.sin(a):.1f}", r=r,
                      fill=col, stroke="#d9a0a0", stroke_width=2)
        out += el("circle", cx=x, cy=yy, r=r * 0.7, fill=GOLD)
    return out


def flower_bed(x, y, w, h=110):
    """A bed edged with bricks, dark soil inside."""
    out = rect(x, y, w, h, "#8a6248", rx=10, stroke=LINE, stroke_width=4)
    for bx in range(x, x + w, 60):
        out += rect(bx, y + h - 26, 58, 26, "#d98b6a", stroke="#b56a4e", stroke_width=3)
    return out


def strawberry_plant(cx, base):
    out = ""
    for a in (-50, -15, 20, 55):
        r = math.radians(a - 90)
        tx, ty = cx + math.cos(r) * 70, base + math.sin(r) * 70
        out += stroke(f"M {cx},{base} L {tx:.0f},{ty:.0f}", "#5f9a5c", 4)
        out += el("ellipse", cx=f"{tx:.0f}", cy=f"{ty:.0f}", rx=22, ry=16, fill="#6fae66", stroke="#4f8a4c", stroke_width=2)
    for dx in (-30, 26):
        out += blossom(cx + dx, base - 40, 12)
    return out


def sprout(cx, base, s=1.0):
    out = stroke(f"M {cx},{base} L {cx},{base - 50 * s:g}", "#5f9a5c", 5)
    out += path(f"M {cx},{base - 44 * s:g} C {cx - 40 * s:g},{base - 70 * s:g} {cx - 50 * s:g},{base - 40 * s:g} {cx},{base - 44 * s:g} Z",
                "#88c07a", stroke="#4f8a4c", stroke_width=2)
    out += path(f"M {cx},{base - 50 * s:g} C {cx + 40 * s:g},{base - 80 * s:g} {cx + 52 * s:g},{base - 46 * s:g} {cx},{base - 50 * s:g} Z",
                "#a6d38f", stroke="#4f8a4c", stroke_width=2)
    return out


def bench(x, y, w=320):
    out = rect(x, y, w, 22, "#c48b5f", rx=6, stroke=LINE, stroke_width=4)
    out += rect(x, y + 60, w, 22, "#c48b5f", rx=6, stroke=LINE, stroke_width=4)
    for bx in (x + 20, x + w - 36):
        out += rect(bx, y + 80, 16, 100, "#a87148", stroke=LINE, stroke_width=3)
    return out


def teacup(cx, cy, color="#fffaf0"):
    out = outlined(f"M {cx - 34},{cy - 30} L {cx + 34},{cy - 30} C {cx + 32},{cy + 10} {cx + 20},{cy + 20} {cx},{cy + 20} "
                   f"C {cx - 20},{cy + 20} {cx - 32},{cy + 10} {cx - 34},{cy - 30} Z", color, 4)
    out += el("ellipse", cx=cx, cy=cy + 24, rx=50, ry=10, fill=color, stroke=LINE, stroke_width=3)
    out += stroke(f"M {cx - 8},{cy - 44} C {cx - 18},{cy - 60} {cx + 2},{cy - 70} {cx - 8},{cy - 88}", "#ffffff", 4, opacity="0.8")
    return out


def question_mark(cx, cy, s, color):
    d = (f"M {cx - 22 * s:g},{cy - 20 * s:g} C {cx - 22 * s:g},{cy - 52 * s:g} {cx + 26 * s:g},{cy - 56 * s:g} "
         f"{cx + 24 * s:g},{cy - 20 * s:g} C {cx + 22 * s:g},{cy} {cx},{cy} {cx},{cy + 18 * s:g}")
    return stroke(d, color, 9 * s) + el("circle", cx=cx, cy=f"{cy + 38 * s:g}", r=f"{6 * s:g}", fill=color)


def notebook(cx, cy):
    """An open notebook held in both hands: question marks on the left page, a circle on the right."""
    out = outlined(f"M {cx - 130},{cy - 70} L {cx},{cy - 56} L {cx + 130},{cy - 70} L {cx + 130},{cy + 60} "
                   f"L {cx},{cy + 74} L {cx - 130},{cy + 60} Z", "#fffaf0", 4)
    out += stroke(f"M {cx},{cy - 56} L {cx},{cy + 74}", "#c9bfb5", 3)
    for y in range(cy - 34, cy + 50, 22):
        out += stroke(f"M {cx + 20},{y} L {cx + 110},{y - 4}", "#d9cfc5", 2)
    out += question_mark(cx - 86, cy - 14, 0.7, "#8c5a7a") + question_mark(cx - 40, cy - 4, 0.55, "#d56f6b")
    out += el("circle", cx=cx + 62, cy=cy - 24, r=20, fill="none", stroke=ROSE_DARK, stroke_width=5)
    return out + hands_over(cx, cy + 30)


def sealed_letter(cx, cy):
    out = outlined(f"M {cx - 90},{cy - 60} L {cx + 90},{cy - 60} L {cx + 90},{cy + 50} L {cx - 90},{cy + 50} Z", "#dff0fb", 4)
    out += stroke(f"M {cx - 90},{cy - 60} L {cx},{cy} L {cx + 90},{cy - 60}", "#9cc4dc", 4)
    out += el("circle", cx=cx, cy=cy, r=20, fill="#d9627a", stroke="#a8445a", stroke_width=3)
    out += blossom(cx, cy, 10)
    out += stroke(f"M {cx + 30},{cy + 30} L {cx + 76},{cy + 30}", "#7a8c9c", 4)
    return out + hands_over(cx, cy + 10)


def photo_album(cx, cy):
    out = outlined(f"M {cx - 150},{cy - 80} L {cx + 150},{cy - 80} L {cx + 150},{cy + 80} L {cx - 150},{cy + 80} Z", "#7a5c8e", 4)
    out += rect(cx - 140, cy - 70, 136, 140, "#fffaf0") + rect(cx + 4, cy - 70, 136, 140, "#fffaf0")
    for x, y, col in ((cx - 128, cy - 58, "#bfe3f5"), (cx - 70, cy - 4, "#f9d3a8"), (cx + 16, cy - 58, "#f9c9d6")):
        out += rect(x, y, 52, 58, col, stroke="#c9bfb5", stroke_width=2)
        out += el("circle", cx=x + 26, cy=y + 24, r=10, fill="#8c5a45")
    out += rect(cx + 74, cy - 4, 52, 58, "#ffffff", stroke="#c9bfb5", stroke_width=2, stroke_dasharray="6 5")
    return out + hands_over(cx, cy + 50)


def seedling_pot(cx, cy):
    out = poly([(cx - 46, cy - 30), (cx + 46, cy - 30), (cx + 34, cy + 50), (cx - 34, cy + 50)], "#e58a6e", "#c56c54", 4)
    out += rect(cx - 52, cy - 40, 104, 16, "#e58a6e", rx=5, stroke="#c56c54", stroke_width=3)
    out += sprout(cx, cy - 36, 1.3)
    return out + hands_over(cx, cy + 20)


def leaf_keyring(cx, cy):
    out = el("circle", cx=cx, cy=cy - 56, r=14, fill="none", stroke=GOLD_DARK, stroke_width=5)
    out += stroke(f"M {cx},{cy - 42} L {cx},{cy - 26}", GOLD_DARK, 4)
    out += path(f"M {cx},{cy + 20} C {cx - 34},{cy} {cx - 14},{cy - 30} {cx},{cy - 24} "
                f"C {cx + 14},{cy - 30} {cx + 34},{cy} {cx},{cy + 20} Z", "#6fae66", stroke="#4f8a4c", stroke_width=3)
    out += path(f"M {cx + 26},{cy - 20} L {cx + 70},{cy - 20} L {cx + 70},{cy - 8} L {cx + 56},{cy - 8} L {cx + 56},{cy} "
                f"L {cx + 46},{cy} L {cx + 46},{cy - 8} L {cx + 26},{cy - 8} Z", GOLD, stroke=GOLD_DARK, stroke_width=2)
    return out + hands_over(cx, cy + 30)


def loaf(cx, cy, s=1.0, crust="#d9944f"):
    out = path(f"M {cx - 50 * s:g},{cy + 20 * s:g} C {cx - 56 * s:g},{cy - 30 * s:g} {cx - 20 * s:g},{cy - 40 * s:g} "
               f"{cx},{cy - 36 * s:g} C {cx + 20 * s:g},{cy - 40 * s:g} {cx + 56 * s:g},{cy - 30 * s:g} {cx + 50 * s:g},{cy + 20 * s:g} Z",
               crust, stroke="#a8652f", stroke_width=3)
    for dx in (-20, 0, 20):
        out += stroke(f"M {cx + (dx - 8) * s:g},{cy - 20 * s:g} L {cx + (dx + 8) * s:g},{cy - 6 * s:g}", "#f2c48a", 4 * s)
    return out


def box(x, y, w, h):
    out = rect(x, y, w, h, "#d9a77c", stroke="#a8724c", stroke_width=4)
    out += rect(x + w / 2 - 20, y, 40, h, "#e8c9a0", opacity="0.8")
    out += stroke(f"M {x},{y + 20} L {x + w},{y + 20}", "#a8724c", 3)
    return out


def suitcase(x, y, w=170, h=230, color="#7fb3d5"):
    out = stroke(f"M {x + w / 2 - 30:g},{y} L {x + w / 2 - 30:g},{y - 40} L {x + w / 2 + 30:g},{y - 40} L {x + w / 2 + 30:g},{y}", "#5a5a6a", 8)
    out += rect(x, y, w, h, color, rx=20, stroke=LINE, stroke_width=5)
    for dx in (w / 3, 2 * w / 3):
        out += stroke(f"M {x + dx:g},{y + 10} L {x + dx:g},{y + h - 10}", "#5f93b5", 5)
    out += el("circle", cx=x + 30, cy=y + h + 10, r=12, fill="#5a5a6a") + el("circle", cx=x + w - 30, cy=y + h + 10, r=12, fill="#5a5a6a")
    return out


def photo_border():
    """A white border over the whole picture, wider at the bottom, as on a printed photo."""
    return path(f"M 0,0 L {W},0 L {W},{H} L 0,{H} Z M 50,50 L 50,1680 L {W - 50},1680 L {W - 50},50 Z", "#fffdf8",
                fill_rule="evenodd", stroke="#e0d6cc", stroke_width=4)


# --------------------------------------------------------------- scenes

def ending_house():
    """1: spring at the ivy house: a second name on the door, strawberries and sunflowers in the bed,
    Ellin at the door with the leaf keyring."""
    defs = linear("sky", "#8fd0f5", "#e7f7ff") + linear("lawn", "#a5d88e", "#7fbf6a")
    out = rect(0, 0, W, H, "url(#sky)") + cloud(220, 200, 1.0) + cloud(880, 130, 0.7)
    out += house_front(120, 420, 840, 1080)
    out += ivy(120, 440, 420, 1480, 11, 120) + ivy(780, 440, 960, 1300, 12, 70)
    out += rect(640, 560, 200, 220, "#cfe8f7", stroke="#ffffff", stroke_width=12)
    out += stroke("M 740,560 L 740,780 M 640,670 L 840,670", "#ffffff", 8)
    out += door(640, 1180, 170, 320, plates=2)
    out += rect(0, 1480, W, 440, "url(#lawn)")
    out += trunk(60, 380, 1500, 70)
    out += cherry_crown(((0, 260, 200), (160, 200, 160), (60, 420, 150), (230, 360, 110)), 21)
    out += figure("A", "laugh", "", 190, 820, 0.62, over=leaf_keyring(400, 860))
    out += flower_bed(40, 1640, 1000)
    for x in range(100, 520, 110):
        out += strawberry_plant(x, 1680)
    for x in range(600, 1020, 90):
        out += sprout(x, 1680, 1.2)
    out += flower_row(60, 1040, 1800, ("#ef8a86", "#ffffff", "#f2c66d"), 90, 9)
    out += petals(1, 40, (0, 100, W, 1900))
    return screen(out, defs)


def ending_bakery():
    """2: the bakery the two opened, on its first morning: the shop window full of bread,
    the sign over the door, Ellin in her apron."""
    defs = linear("sky", "#ffe1b8", "#fff6e6") + linear("pave", "#e8d9c8", "#d6c3ae")
    out = rect(0, 0, W, H, "url(#sky)")
    out += rect(40, 260, 1000, 1360, "#fbeee0", stroke=LINE, stroke_width=5)
    # The sign board: a loaf and a heart, the two names as two lines beneath.
    out += rect(240, 300, 600, 170, "#8c5a45", rx=16, stroke=LINE, stroke_width=5)
    out += loaf(470, 390, 1.2) + outlined(heart_path(610, 380, 30), ROSE, 3, ROSE_DARK)
    out += stroke("M 330,440 L 480,440 M 600,440 L 750,440", "#fff3d0", 6)
    # A striped awning.
    for i, x in enumerate(range(40, 1040, 100)):
        out += poly([(x, 500), (x + 100, 500), (x + 110, 640), (x - 10, 640)], ROSE if i % 2 else "#fffaf0", LINE, 4)
        out += path(f"M {x - 10},640 Q {x + 50},690 {x + 110},640 Z", ROSE if i % 2 else "#fffaf0", stroke=LINE, stroke_width=4)
    # The shop window at the left with shelves of bread, the door at the right.
    out += rect(80, 720, 520, 560, "#d8eef8", stroke="#8c5a45", stroke_width=14)
    for y in (900, 1080, 1250):
        out += rect(90, y, 500, 14, "#c48b5f")
        for k, x in enumerate(range(150, 560, 110)):
            out += loaf(x, y - 30, 0.8, ("#d9944f", "#e8b06a", "#c97f3f")[k % 3])
    out += rect(760, 760, 220, 520, "#b67a52", rx=10, stroke=LINE, stroke_width=5)
    out += rect(790, 800, 160, 220, "#d8eef8", stroke="#8c5a45", stroke_width=6)
    out += el("circle", cx=950, cy=1060, r=10, fill=GOLD)
    out += el("circle", cx=870, cy=740, r=18, fill=GOLD, stroke=GOLD_DARK, stroke_width=3)
    out += rect(0, 1600, W, 320, "url(#pave)")
    out += plant(690, 1620, 0.9) + plant(1020, 1620, 0.7)
    out += figure("A", "smile", "", 250, 900, 0.66, over=apron() + hands_over(400, 880))
    out += rect(60, 1720, 300, 160, "#fffaf0", rx=12, stroke=LINE, stroke_width=4)
    for x in (120, 210, 300):
        out += loaf(x, 1800, 0.7)
    out += petals(2, 18, (0, 0, W, 700))
    return screen(out, defs)


def ending_questions():
    """3: a spring evening on the garden bench: the notebook of questions, two cups of tea."""
    defs = linear("sky", "#f6a77c", "#ffe3c0") + linear("lawn", "#95c47e", "#6fa560")
    defs += radial("glow", "#ffe7a8", "#ffe7a8", 0.8, 0)
    out = rect(0, 0, W, H, "url(#sky)")
    out += el("circle", cx=820, cy=980, r=120, fill="#ffe49a", opacity="0.9")
    out += cloud(240, 300, 1.0, "#ffe8d8") + cloud(780, 220, 0.8, "#ffe8d8")
    out += rect(0, 1100, W, 820, "url(#lawn)")
    for x in range(0, W, 64):
        out += poly([(x + 8, 1140), (x + 28, 1110), (x + 48, 1140), (x + 48, 1260), (x + 8, 1260)], "#fff3ea", "#c9a898", 3)
    out += trunk(980, 420, 1180, 60)
    out += cherry_crown(((960, 300, 170), (1080, 400, 140), (860, 420, 120)), 31, 24)
    for k, (x, y, s) in enumerate(((180, 520, 1.3), (860, 700, 1.0), (140, 880, 0.9), (940, 1380, 0.8))):
        out += question_mark(x, y, s, ("#fff6e0", "#fff0f3")[k % 2])
    out += el("circle", cx=540, cy=1000, r=480, fill="url(#glow)", opacity="0.5")
    out += figure("A", "laugh", "", 210, 520, 0.82, over=notebook(400, 880))
    out += bench(600, 1560, 440)
    out += teacup(700, 1530, "#fffaf0") + teacup(900, 1530, "#fde2e8")
    out += flower_row(40, 560, 1720, ("#ef8a86", "#f2c66d", "#ffffff"), 80, 9)
    out += petals(3, 24, (0, 200, W, 1900))
    return screen(out, defs)


def ending_sealed_letter():
    """4: under the cherry tree at dusk, Ellin holds out the sealed letter for next spring."""
    defs = linear("sky", "#4a4f8e", "#e9a7b8") + linear("lawn", "#6f9a78", "#4f7a60")
    out = rect(0, 0, W, H, "url(#sky)")
    for i in range(24):
        out += el("circle", cx=(i * 173) % W, cy=60 + (i * 97) % 520, r=2 + i % 3, fill="#fff6e0", opacity="0.8")
    out += el("circle", cx=860, cy=220, r=60, fill="#fff3d0")
    out += el("circle", cx=884, cy=204, r=56, fill="#6a6aa4", opacity="0.55")
    out += rect(0, 1380, W, 540, "url(#lawn)")
    out += trunk(200, 560, 1420, 90)
    out += cherry_crown(((60, 420, 220), (260, 330, 200), (440, 420, 170), (130, 620, 160), (380, 600, 140),
                         (620, 360, 130)), 41, 50)
    out += figure("A", "shy", "", 330, 500, 0.86, over=sealed_letter(400, 870))
    out += petals(4, 60, (0, 300, W, 1900))
    for x, y in ((120, 1700), (900, 1780), (600, 1860)):
        out += el("ellipse", cx=x, cy=y, rx=60, ry=14, fill="#f9c9d6", opacity="0.8")
    return screen(out, defs)


def ending_photo():
    """5: the same place as on moving day, a year on: a photo taken on the timer under the
    cherry tree, the first photo (stiff, with a suitcase) tucked in its corner."""
    defs = linear("sky", "#9fd8f5", "#eef9ff") + linear("lawn", "#a5d88e", "#7fbf6a")
    out = rect(0, 0, W, H, "url(#sky)") + cloud(820, 240, 0.9)
    out += house_front(560, 620, 560, 900)
    out += ivy(560, 640, 1080, 1500, 51, 110)
    out += door(720, 1180, 170, 320, plates=1)
    out += rect(0, 1480, W, 440, "url(#lawn)")
    out += trunk(150, 460, 1520, 80)
    out += cherry_crown(((60, 320, 200), (240, 260, 170), (120, 520, 160), (330, 450, 120)), 52)
    out += figure("B", "laugh", "", 220, 560, 0.8)
    out += flower_bed(60, 1560, 960, 100)
    # The phone standing on the bricks, its timer light on.
    out += rect(700, 1440, 80, 140, "#3a3a4a", rx=12, stroke=LINE, stroke_width=4)
    out += el("circle", cx=740, cy=1468, r=12, fill="#ff6a6a")
    out += petals(5, 40, (0, 100, W, 1700))
    out += photo_border()
    # The first photo, a year old, tucked into the bottom corner.
    old = rect(720, 1580, 300, 280, "#fffdf8", stroke="#c9bfb5", stroke_width=4, transform="rotate(-6 870 1720)")
    old += rect(740, 1600, 260, 200, "#d8e8f0", transform="rotate(-6 870 1720)")
    for dx, col in ((820, "#8c5a45"), (900, "#5a4a3a")):
        old += el("circle", cx=dx, cy=1660, r=18, fill=col, transform="rotate(-6 870 1720)")
        old += rect(dx - 20, 1680, 40, 80, "#c9b3de" if dx == 820 else "#7f9ab5", rx=10, transform="rotate(-6 870 1720)")
    old += rect(940, 1730, 40, 50, "#7fb3d5", rx=6, transform="rotate(-6 870 1720)")
    out += old
    out += stroke("M 120,1760 L 520,1760", "#d9cfc5", 6) + stroke("M 120,1810 L 400,1810", "#e6ddd4", 6)
    return screen(out, defs)


def ending_albums():
    """6: at night on the stair landing under the lamp, two albums side by side; Ellin shows hers."""
    defs = linear("wall", "#e9c9a8", "#c99a78") + radial("glow", "#ffe2a0", "#ffe2a0", 0.85, 0)
    out = rect(0, 0, W, H, "url(#wall)")
    out += rect(60, 200, 300, 420, "#2f3a66", stroke="#8c5a45", stroke_width=14)
    for i in range(12):
        out += el("circle", cx=90 + (i * 67) % 250, cy=230 + (i * 53) % 360, r=2 + i % 3, fill="#fff6e0")
    out += stroke("M 210,200 L 210,620 M 60,410 L 360,410", "#8c5a45", 8)
    # The lamp on the wall and its warm light.
    out += el("circle", cx=820, cy=520, r=520, fill="url(#glow)", opacity="0.8")
    out += rect(800, 380, 40, 70, "#c9923f", stroke=LINE, stroke_width=3)
    out += path("M 740,460 L 900,460 L 860,360 L 780,360 Z", "#fff3d0", stroke=LINE, stroke_width=4)
    # The banister and the steps going up at the right.
    for k in range(6):
        out += rect(660 + k * 70, 1380 - k * 90, 500, 90, "#c48b5f", stroke=LINE, stroke_width=4)
    for x in range(60, 640, 80):
        out += rect(x, 1180, 18, 200, "#a87148", stroke=LINE, stroke_width=3)
    out += rect(40, 1160, 620, 26, "#8c5a45", rx=10, stroke=LINE, stroke_width=4)
    out += figure("A", "smile", "", 200, 520, 0.8, over=photo_album(400, 860))
    out += rect(0, 1560, W, 360, "#b98064", stroke=LINE, stroke_width=4)
    for x in range(0, W, 180):
        out += stroke(f"M {x},1560 L {x},1920", "#a06a4e", 3)
    # The second album open on the floor, its last page still empty.
    out += poly([(520, 1700), (980, 1660), (1000, 1820), (540, 1860)], "#6a8c7a", LINE, 4)
    out += poly([(540, 1708), (760, 1690), (770, 1830), (556, 1848)], "#fffaf0")
    out += poly([(770, 1688), (980, 1670), (990, 1810), (780, 1828)], "#fffaf0")
    for x, y in ((570, 1720), (660, 1760), (800, 1700)):
        out += poly([(x, y), (x + 60, y - 4), (x + 64, y + 56), (x + 4, y + 60)], "#f9d3a8", "#c9bfb5", 2)
    out += poly([(880, 1720), (940, 1716), (944, 1776), (884, 1780)], "none", "#c9bfb5", 3)
    return screen(out, defs)


def ending_second_spring():
    """7: a second spring in the garden: a sprout nobody planted beside last year's flowers, and the
    new seedling Ellin brings to set next to it."""
    defs = linear("sky", "#bfe8f8", "#fff6f0") + linear("lawn", "#b4e09c", "#86c46f")
    out = rect(0, 0, W, H, "url(#sky)") + cloud(200, 240, 0.9) + cloud(760, 160, 0.7)
    out += el("circle", cx=900, cy=300, r=90, fill="#fff3c0", opacity="0.9")
    out += rect(0, 1180, W, 740, "url(#lawn)")
    for x in range(0, W, 64):
        out += poly([(x + 8, 1220), (x + 28, 1190), (x + 48, 1220), (x + 48, 1340), (x + 8, 1340)], "#ffffff", "#c9c0b8", 3)
    out += trunk(90, 560, 1240, 60) + trunk(990, 600, 1240, 56)
    out += cherry_crown(((40, 460, 170), (170, 420, 130), (60, 640, 120)), 71, 22)
    out += cherry_crown(((1040, 480, 170), (900, 460, 120), (1020, 660, 120)), 72, 22)
    out += figure("A", "smile", "", 220, 470, 0.8, over=seedling_pot(400, 880))
    out += flower_bed(60, 1600, 960, 140)
    out += flower_row(110, 520, 1560, ("#ef8a86", "#f2c66d"), 100, 11)
    out += sprout(660, 1640, 1.1) + sprout(760, 1650, 0.8)
    out += stroke("M 700,1700 C 760,1760 860,1760 900,1700", "#ffffff", 4, opacity="0.8", stroke_dasharray="8 8")
    out += outlined("M 860,1760 L 980,1760 L 970,1860 L 870,1860 Z", "#7fb3d5", 4)
    out += stroke("M 980,1780 L 1040,1720", "#7fb3d5", 10)
    for x, y in ((150, 1080), (940, 980)):
        out += el("ellipse", cx=x - 12, cy=y, rx=14, ry=10, fill="#fde2a6", stroke=LINE, stroke_width=2)
        out += el("ellipse", cx=x + 12, cy=y, rx=14, ry=10, fill="#fde2a6", stroke=LINE, stroke_width=2)
    out += petals(7, 36, (0, 200, W, 1900))
    return screen(out, defs)


def ending_dinner():
    """8: a spring evening at the dining table, good friends under one roof: two bowls, two pairs of
    chopsticks, carrots cut into blossoms, a cherry branch in the window."""
    defs = linear("wall", "#fbe6cf", "#efc9a8") + linear("sky", "#f2a27e", "#fbd3b0")
    defs += radial("glow", "#ffd890", "#ffd890", 0.85, 0)
    out = rect(0, 0, W, H, "url(#wall)") + big_window(140, 180, "#fff6ea", "#c48b5f", 800, 760)
    out += el("circle", cx=700, cy=820, r=90, fill="#ffe29a")
    out += rect(534, 210, 12, 700, "#fff6ea") + rect(170, 540, 740, 12, "#fff6ea")
    out += stroke("M 170,320 C 300,300 400,360 520,330", "#8c5a45", 10)
    for x, y in ((230, 300), (310, 330), (400, 330), (470, 320), (350, 290)):
        out += blossom(x, y, 16)
    # The pendant lamp over the table.
    out += stroke("M 540,0 L 540,120", "#7a5c4e", 4)
    out += path("M 460,200 L 620,200 L 580,120 L 500,120 Z", "#f2c66d", stroke=LINE, stroke_width=4)
    out += el("circle", cx=540, cy=700, r=560, fill="url(#glow)", opacity="0.6")
    out += figure("B", "laugh", "", 190, 560, 0.85)
    out += desk(1500, "#c48b5f", "#a87148")
    for cx in (300, 780):
        out += el("ellipse", cx=cx, cy=1560, rx=110, ry=26, fill="#ffffff", stroke=LINE, stroke_width=4)
        out += path(f"M {cx - 110},1560 C {cx - 100},1650 {cx + 100},1650 {cx + 110},1560 Z", "#fffaf0", stroke=LINE, stroke_width=4)
        out += el("ellipse", cx=cx, cy=1556, rx=90, ry=18, fill="#fff3e2")
        out += stroke(f"M {cx + 140},1540 L {cx + 150},1680 M {cx + 162},1540 L {cx + 170},1680", "#8c5a45", 6)
    out += el("ellipse", cx=540, cy=1720, rx=150, ry=34, fill="#ffffff", stroke=LINE, stroke_width=4)
    for x, y in ((480, 1712), (540, 1728), (600, 1710)):
        for k in range(5):
            a = math.radians(-90 + k * 72)
            out += el("circle", cx=f"{x + 12 * math.cos(a):.1f}", cy=f"{y + 12 * math.sin(a):.1f}", r=10, fill="#f08a4a",
                      stroke="#c96a30", stroke_width=2)
        out += el("circle", cx=x, cy=y, r=5, fill="#ffd08a")
    return screen(out, defs)


def ending_moving_out():
    """9: the morning she moves out: boxes stacked at the ivy house's gate under falling petals,
    Ellin with her suitcase at the corner of the lane, looking back at the house before she waves."""
    defs = linear("sky", "#bfe3f5", "#fff4ea") + linear("road", "#d8d0c6", "#c2b8ac")
    out = rect(0, 0, W, H, "url(#sky)") + cloud(760, 200, 0.9) + cloud(300, 120, 0.6)
    # The lane runs away between walls to a corner at the back.
    out += poly([(0, 1000), (420, 1000), (420, 1920), (0, 1920)], "#fbe8d6", LINE, 5)
    out += ivy(0, 1010, 400, 1500, 91, 90)
    out += poly([(640, 1020), (1080, 980), (1080, 1920), (760, 1920)], "#f2dcc8", LINE, 5)
    out += poly([(420, 1920), (460, 1180), (620, 1180), (760, 1920)], "url(#road)")
    out += trunk(960, 560, 1000, 50)
    out += cherry_crown(((940, 440, 150), (1060, 520, 120), (840, 520, 110)), 92, 20)
    # The gate of the house: two posts and the open wooden door.
    out += rect(300, 1240, 40, 420, "#a87148", stroke=LINE, stroke_width=4)
    out += rect(440, 1240, 40, 420, "#a87148", stroke=LINE, stroke_width=4)
    out += poly([(340, 1260), (400, 1290), (400, 1640), (340, 1660)], "#c98c62", LINE, 4)
    # Ellin at the corner, small in the distance, her suitcase standing beside her.
    out += figure("A", "smile", "", 470, 820, 0.3)
    out += suitcase(640, 1140, 70, 100)
    # The boxes at the gate in front.
    out += box(40, 1560, 260, 200) + box(70, 1400, 220, 160) + box(560, 1680, 240, 200)
    out += petals(9, 50, (0, 300, W, 1900))
    return screen(out, defs)


SPRITES = {
    "CG_Ending_1": ending_house,
    "CG_Ending_2": ending_bakery,
    "CG_Ending_3": ending_questions,
    "CG_Ending_4": ending_sealed_letter,
    "CG_Ending_5": ending_photo,
    "CG_Ending_6": ending_albums,
    "CG_Ending_7": ending_second_spring,
    "CG_Ending_8": ending_dinner,
    "CG_Ending_9": ending_moving_out,
}
