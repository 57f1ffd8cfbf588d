"""The nine ending pictures (1080 x 1920), each a warm scene with Ellin.

Ellin is drawn by the same code as her layers (draw_heroine), as one scaled
group, so she looks the same in the endings as in the story.
Foreground pieces (a hill, a blanket, a counter, the audience) are drawn
over her where a scene shows her from the waist up.
"""

import math
import random

import draw_heroine as ellin
from draw_places import (GOLD, H, LINE, ROSE, ROSE_DARK, W, cloud, el, linear, outlined, path, poly,
                         plant, radial, rect, stroke)
from draw_places import screen as places_screen
from shapes import heart_path, star_path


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


def gift(cx, cy):
    out = outlined(f"M {cx - 60},{cy - 50} L {cx + 60},{cy - 50} L {cx + 60},{cy + 40} L {cx - 60},{cy + 40} Z",
                   "#f6b7c6", 4)
    out += rect(cx - 10, cy - 50, 20, 90, GOLD)
    out += outlined(f"M {cx},{cy - 50} C {cx - 40},{cy - 90} {cx - 50},{cy - 40} {cx},{cy - 50} "
                    f"C {cx + 50},{cy - 40} {cx + 40},{cy - 90} {cx},{cy - 50} Z", GOLD, 3)
    return out + hands_over(cx, cy + 10)


def sparkles(points, color="#fff6c8"):
    return "".join(path(star_path(x, y, r, r * 0.4, 4), color, opacity="0.9") for x, y, r in points)


def mug(cx, cy, color="#ef8a86"):
    """A mug held in both hands, drawn in figure space over her clasped hands."""
    out = outlined(f"M {cx - 40},{cy - 50} L {cx + 40},{cy - 50} L {cx + 34},{cy + 30} L {cx - 34},{cy + 30} Z", color, 4)
    out += stroke(f"M {cx + 40},{cy - 34} C {cx + 70},{cy - 34} {cx + 70},{cy + 10} {cx + 38},{cy + 10}", LINE, 10)
    out += stroke(f"M {cx + 40},{cy - 34} C {cx + 66},{cy - 34} {cx + 66},{cy + 10} {cx + 38},{cy + 10}", color, 5)
    out += el("ellipse", cx=cx, cy=cy - 50, rx=40, ry=9, fill="#9a6a49", stroke=LINE, stroke_width=3)
    out += outlined(heart_path(cx, cy - 10, 14), "#ffffff", 2, "#ffffff")
    for dx in (-14, 12):
        out += stroke(f"M {cx + dx},{cy - 70} C {cx + dx - 10},{cy - 90} {cx + dx + 10},{cy - 104} {cx + dx},{cy - 124}",
                      "#ffffff", 5, opacity="0.7")
    return out


def held_letter(cx, cy):
    out = outlined(f"M {cx - 80},{cy - 56} L {cx + 80},{cy - 56} L {cx + 80},{cy + 44} L {cx - 80},{cy + 44} Z", "#fffaf0", 4)
    out += outlined(f"M {cx - 80},{cy - 56} L {cx},{cy + 4} L {cx + 80},{cy - 56} Z", "#fff3e2", 4)
    out += outlined(heart_path(cx, cy, 16), ROSE, 3, ROSE_DARK)
    return out + hands_over(cx, cy)


def hands_over(cx, cy):
    """Her two hands again, over something she holds in front of her."""
    out = el("ellipse", cx=cx - 44, cy=cy + 10, rx=24, ry=20, fill=ellin.SKIN, stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=cx + 44, cy=cy + 6, rx=24, ry=20, fill=ellin.SKIN, stroke=LINE, stroke_width=4)
    return out


def music_folder(cx, cy):
    out = outlined(f"M {cx - 90},{cy - 70} L {cx + 90},{cy - 70} L {cx + 90},{cy + 50} L {cx - 90},{cy + 50} Z",
                   "#8c3b4f", 4)
    out += outlined(f"M {cx - 78},{cy - 60} L {cx + 78},{cy - 60} L {cx + 78},{cy + 40} L {cx - 78},{cy + 40} Z",
                    "#fffaf0", 3)
    for y in range(cy - 44, cy + 30, 16):
        out += stroke(f"M {cx - 66},{y} L {cx + 66},{y}", "#c9bfb5", 2)
    out += el("ellipse", cx=cx - 30, cy=cy - 6, rx=8, ry=6, fill="#4a3a44")
    out += stroke(f"M {cx - 22},{cy - 6} L {cx - 22},{cy - 40}", "#4a3a44", 3)
    return out + hands_over(cx, cy + 10)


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


# --------------------------------------------------------------- scenes

def ending_stars():
    """1: stargazing on the hill behind the house, a telescope and a shooting star."""
    defs = linear("sky", "#161a44", "#5b5a9c") + radial("glow", "#fff2c8", "#fff2c8", 0.7, 0)
    out = rect(0, 0, W, H, "url(#sky)")
    for i in range(60):
        x, y = (i * 197) % W, (i * 131) % 1200
        out += el("circle", cx=x, cy=y, r=2 + i % 3, fill="#fff6e0", opacity=f"{0.5 + (i % 5) / 10:.1f}")
    out += sparkles([(180, 220, 22), (860, 160, 26), (620, 420, 16), (300, 560, 14), (960, 620, 18)])
    out += stroke("M 720,300 L 980,180", "#fff6c8", 6, opacity="0.8")
    out += path(star_path(720, 300, 26, 10), "#fff6c8")
    out += el("circle", cx=200, cy=900, r=240, fill="url(#glow)", opacity="0.5")
    out += figure("B", "smile", "", 170, 640, 0.95)
    out += path("M 0,1450 C 300,1360 760,1380 1080,1470 L 1080,1920 L 0,1920 Z", "#2f4a5e")
    out += path("M 0,1560 C 360,1500 760,1520 1080,1600 L 1080,1920 L 0,1920 Z", "#3d5e6e")
    # The telescope on its tripod at the right.
    out += stroke("M 870,1390 L 800,1640 M 870,1390 L 940,1640 M 870,1390 L 872,1660", "#c9c0b8", 8)
    out += poly([(760, 1380), (980, 1300), (996, 1344), (776, 1424)], "#7fb3d5", LINE, 5)
    out += rect(830, 1370, 60, 40, "#f2c66d", stroke=LINE, stroke_width=4, rx=6)
    for x, y in ((120, 1700), (300, 1800), (980, 1820)):
        out += el("circle", cx=x, cy=y, r=8, fill="#fff6a8", opacity="0.9")
        out += el("circle", cx=x, cy=y, r=24, fill="url(#glow)")
    return screen(out, defs)


def ending_picnic():
    """2: a picnic in the garden under a blossoming tree."""
    defs = linear("sky", "#8fd0f5", "#eaf8ff") + linear("lawn", "#b4e09c", "#86c46f")
    out = rect(0, 0, W, H, "url(#sky)")
    out += cloud(250, 240, 1.1) + cloud(820, 380, 0.8)
    out += rect(0, 1120, W, 800, "url(#lawn)")
    out += path("M 860,1200 C 870,1000 860,900 840,820 L 920,820 C 910,920 920,1040 940,1200 Z", "#a87148",
                stroke=LINE, stroke_width=5)
    for cx, cy, r in ((820, 660, 170), (980, 620, 160), (900, 500, 150), (1060, 760, 130), (740, 780, 120)):
        out += el("circle", cx=cx, cy=cy, r=r, fill="#f9c9d6", stroke="#e8a0b4", stroke_width=5)
    rng = random.Random(5)
    for _ in range(40):
        x, y = rng.uniform(640, 1080), rng.uniform(380, 880)
        out += blossom(x, y, rng.uniform(9, 14))
    out += figure("B", "laugh", "", 120, 560, 0.95)
    # The checked blanket in front of her, a basket and sandwiches on it.
    out += poly([(-40, 1500), (1120, 1440), (1120, 1920), (-40, 1920)], "#ef8a86", ROSE_DARK, 5)
    for i in range(0, 1200, 120):
        out += poly([(i - 40, 1500 - i * 0.05), (i + 20, 1497 - i * 0.05), (i + 60, 1920), (i, 1920)], "#ffffff",
                    opacity="0.5")
    for y in (1600, 1720, 1840):
        out += rect(-40, y, 1160, 50, "#ffffff", opacity="0.35")
    out += outlined("M 700,1560 L 940,1560 L 910,1720 L 730,1720 Z", "#d9a77c", 5)
    out += stroke("M 740,1560 Q 820,1440 900,1560", "#a87148", 10)
    for x in range(736, 920, 36):
        out += stroke(f"M {x},1570 L {x + 6},1710", "#c48b5f", 3)
    for x, y in ((260, 1640), (380, 1680)):
        out += poly([(x - 60, y + 30), (x + 60, y + 30), (x, y - 40)], "#fff3d0", LINE, 4)
        out += stroke(f"M {x - 44},{y + 18} L {x + 44},{y + 18}", "#9ccf9a", 6)
    for x, y in ((100, 300), (540, 200), (640, 900), (200, 1100), (980, 1000)):
        out += el("ellipse", cx=x, cy=y, rx=10, ry=6, fill="#f9c9d6", transform=f"rotate(30 {x} {y})")
    return screen(out, defs)


def ending_festival():
    """3: the summer festival at night, lanterns and fireworks, Ellin in her kimono."""
    defs = linear("sky", "#1b1f4a", "#4a3f7a") + radial("glow", "#ffcf8a", "#ffcf8a", 0.8, 0)
    out = rect(0, 0, W, H, "url(#sky)")
    for cx, cy, r, col in ((260, 300, 180, "#ffb3c7"), (820, 220, 150, "#bfe6ff"), (640, 520, 110, "#ffe08a")):
        for k in range(16):
            a = math.radians(k * 22.5)
            out += stroke(f"M {cx + math.cos(a) * r * 0.3:.0f},{cy + math.sin(a) * r * 0.3:.0f} "
                          f"L {cx + math.cos(a) * r:.0f},{cy + math.sin(a) * r:.0f}", col, 6, opacity="0.85")
            out += el("circle", cx=f"{cx + math.cos(a) * r * 1.08:.0f}", cy=f"{cy + math.sin(a) * r * 1.08:.0f}", r=6,
                      fill=col)
    out += stroke("M 0,820 Q 540,960 1080,820", "#3a2f44", 3)
    for i in range(1, 10):
        x = i * 108
        y = 820 + 140 * (1 - ((x - 540) / 540) ** 2)
        out += el("circle", cx=x, cy=y + 50, r=60, fill="url(#glow)")
        out += el("ellipse", cx=x, cy=y + 50, rx=28, ry=36, fill="#ff8a6a" if i % 2 else "#ffd06a",
                  stroke=LINE, stroke_width=3)
        out += stroke(f"M {x - 28},{y + 50} L {x + 28},{y + 50}", "#c9583a", 2)
    # Stall roofs at the edges.
    for x, col in ((-60, "#e8607a"), (860, "#7fb3d5")):
        out += poly([(x, 1160), (x + 280, 1160), (x + 250, 1240), (x + 30, 1240)], col, LINE, 4)
        out += rect(x + 30, 1240, 220, 500, "#5a4a66", stroke=LINE, stroke_width=4)
        out += rect(x + 50, 1300, 180, 120, "#ffe3a8", opacity="0.9")
    out += rect(0, 1700, W, 220, "#3a3350")
    out += figure("B", "smile", "kimono", 140, 520, 1.0)
    out += sparkles([(120, 1000, 14), (980, 1100, 16), (540, 1840, 12)], "#ffe08a")
    return screen(out, defs)


def ending_letter():
    """4: a letter by the window at sunset, read and held close."""
    defs = linear("wall", "#f3d3c4", "#e4b4a4") + linear("sky", "#f7a66b", "#ffd9a8")
    defs += radial("glow", "#ffcf8a", "#ffcf8a", 0.8, 0)
    out = rect(0, 0, W, H, "url(#wall)") + big_window(140, 200, "#fff0e6", "#c99582")
    out += el("circle", cx=540, cy=1000, r=140, fill="#ffe29a")
    out += rect(170, 1000, 740, 170, "#e48a8a", opacity="0.45")
    out += cloud(320, 420, 0.9, "#fff0e0") + cloud(760, 560, 0.7, "#fff0e0")
    out += rect(534, 230, 12, 940, "#fff0e6") + rect(170, 690, 740, 12, "#fff0e6")
    out += el("circle", cx=540, cy=900, r=520, fill="url(#glow)", opacity="0.6")
    out += figure("A", "shy", "", 140, 500, 1.0, over=held_letter(400, 868))
    out += desk(1560, "#c48b5f", "#a87148")
    out += plant(900, 1560, 0.8)
    for k in range(3):
        out += poly([(150 + k * 8, 1540 - k * 14), (330 + k * 8, 1530 - k * 14), (336 + k * 8, 1556 - k * 14),
                     (156 + k * 8, 1566 - k * 14)], ("#fffaf0", "#fde2e8", "#e3f2dc")[k], LINE, 3)
    for x, y in ((200, 1500), (880, 1420), (760, 1700)):
        out += path(heart_path(x, y, 22), "#ffb3b3", opacity="0.85")
    return screen(out, defs)


def ending_cooking():
    """5: baking a cake together in the kitchen."""
    defs = linear("wall", "#fff8e6", "#fbe6c0") + radial("glow", "#ffe7a8", "#ffe7a8", 0.8, 0)
    out = rect(0, 0, W, H, "url(#wall)")
    for y in range(900, 1400, 80):
        for x in range((y // 80 % 2) * 40, W, 80):
            out += rect(x, y, 76, 76, "#ffffff", stroke="#e9dcc6", stroke_width=3, rx=6)
    for x in (80, 760):
        out += rect(x, 160, 240, 300, "#f7e1c4", stroke="#c99a5e", stroke_width=5, rx=8)
        out += stroke(f"M {x + 120},160 L {x + 120},460", "#c99a5e", 4)
        out += el("circle", cx=x + 104, cy=320, r=8, fill=GOLD) + el("circle", cx=x + 136, cy=320, r=8, fill=GOLD)
    for i, x in enumerate((120, 200, 880, 960)):
        out += stroke(f"M {x},520 L {x},560", "#9a8c84", 3)
        out += outlined(f"M {x - 20},560 L {x + 20},560 L {x + 14},620 L {x - 14},620 Z",
                        ("#ef8a86", "#7fb3d5", "#f2c66d")[i % 3], 3)
    out += el("circle", cx=540, cy=700, r=420, fill="url(#glow)", opacity="0.6")
    out += figure("A", "laugh", "", 140, 380, 1.0, over=apron() + hands_over(400, 880))
    # The counter across the front with the finished cake and mixing bowl.
    out += rect(-20, 1400, 1120, 60, "#f3e6da", stroke=LINE, stroke_width=5)
    out += rect(-20, 1460, 1120, 480, "#c48b5f", stroke=LINE, stroke_width=5)
    for x in (80, 440, 800):
        out += rect(x, 1520, 300, 340, "#d9a77c", stroke="#a87148", stroke_width=4, rx=10)
        out += el("circle", cx=x + 150, cy=1560, r=9, fill=GOLD)
    out += outlined("M 360,1290 L 720,1290 L 720,1400 L 360,1400 Z", "#fff3e2", 4)
    out += path("M 360,1336 L 720,1336 L 720,1356 L 360,1356 Z", "#f2a6b8")
    out += el("ellipse", cx=540, cy=1290, rx=180, ry=30, fill="#ffffff", stroke=LINE, stroke_width=4)
    for x in (420, 480, 540, 600, 660):
        out += outlined(f"M {x - 16},1276 C {x - 18},1258 {x + 18},1258 {x + 16},1276 C {x + 12},1292 {x - 12},1292 "
                        f"{x - 16},1276 Z", "#e8485a", 3)
    out += outlined("M 780,1310 C 780,1410 960,1410 960,1310 Z", "#bfe0f0", 5)
    out += stroke("M 900,1300 L 980,1180", "#c9c0b8", 10)
    out += el("ellipse", cx=870, cy=1310, rx=90, ry=16, fill="#fff6e8", stroke=LINE, stroke_width=4)
    return screen(out, defs)


def ending_concert():
    """6: the choir concert, Ellin singing her solo in the spotlight."""
    defs = linear("back", "#3b2a4e", "#6a3f5e") + radial("spot", "#fff3c8", "#fff3c8", 0.75, 0)
    out = rect(0, 0, W, H, "url(#back)")
    for x in range(0, W, 120):
        out += path(f"M {x},0 Q {x + 60},60 {x + 120},0 L {x + 120},1300 Q {x + 60},1330 {x},1300 Z", "#7a3850",
                    opacity="0.55")
    out += rect(0, 0, W, 120, "#9a3a52")
    for x in range(0, W, 90):
        out += path(f"M {x},120 Q {x + 45},170 {x + 90},120 Z", "#9a3a52")
        out += el("circle", cx=x + 45, cy=150, r=8, fill=GOLD)
    out += poly([(380, 0), (700, 0), (1000, 1500), (80, 1500)], "#fff3c8", opacity="0.18")
    out += el("ellipse", cx=540, cy=1460, rx=420, ry=90, fill="url(#spot)")
    out += rect(0, 1440, W, 480, "#8c5a45")
    out += rect(0, 1440, W, 20, "#b98064")
    out += figure("A", "smile", "sister", 140, 300, 1.0, over=music_folder(400, 840))
    for x, y, s in ((180, 520, 1.0), (900, 460, 1.2), (830, 760, 0.8), (240, 860, 0.9)):
        out += el("ellipse", cx=x, cy=y + 40 * s, rx=14 * s, ry=10 * s, fill=GOLD)
        out += stroke(f"M {x + 13 * s:g},{y + 40 * s:g} L {x + 13 * s:g},{y - 10 * s:g} L {x + 36 * s:g},{y:g}", GOLD, 5)
    # The audience in front: rows of heads and raised light sticks.
    for row, y in enumerate((1700, 1820)):
        for i, x in enumerate(range(-20 + row * 60, W + 60, 120)):
            out += el("circle", cx=x, cy=y, r=56, fill="#2a2036" if row else "#3a2c48")
            out += rect(x - 70, y + 40, 140, 200, "#2a2036" if row else "#3a2c48", rx=50)
            if (i + row) % 3 == 0:
                out += stroke(f"M {x + 40},{y - 20} L {x + 70},{y - 130}", ("#ffb3c7", "#bfe6ff", "#ffe08a")[i % 3], 12)
    return screen(out, defs)


def ending_beach():
    """7: a walk along the beach at sunset."""
    defs = linear("sky", "#f49a7c", "#ffe0a8") + linear("sea", "#c96f8a", "#f6b28c")
    defs += linear("sand", "#f6d8b0", "#e8bd8a")
    out = rect(0, 0, W, 1100, "url(#sky)")
    out += el("circle", cx=540, cy=1040, r=200, fill="#ffe49a")
    out += cloud(220, 320, 1.0, "#ffe8d8") + cloud(860, 240, 0.8, "#ffe8d8")
    out += rect(0, 1040, W, 380, "url(#sea)")
    for y in (1100, 1170, 1260, 1360):
        for x in range(-40, W, 170):
            out += stroke(f"M {x},{y} q 40,-14 80,0", "#ffe0c8", 4, opacity="0.7")
    out += path("M 0,1420 C 300,1380 700,1460 1080,1400 L 1080,1920 L 0,1920 Z", "url(#sand)")
    out += figure("B", "laugh", "bikini", 140, 520, 1.0)
    for i in range(6):
        x, y = 180 + i * 140, 1860 - i * 40
        out += el("ellipse", cx=x, cy=y, rx=18, ry=10, fill="#d9a67a", opacity="0.7")
    out += path(star_path(900, 1800, 40, 18), "#f4a06a", stroke="#d5804c", stroke_width=4, stroke_linejoin="round")
    for x, y in ((120, 200), (200, 250)):
        out += stroke(f"M {x},{y} q 14,-14 28,0 q 14,-14 28,0", "#7a5c6e", 4)
    return screen(out, defs)


def ending_snow():
    """8: a snowy evening indoors, cocoa by the window."""
    defs = linear("wall", "#f5dcc8", "#e6bfa6") + linear("sky", "#3a4a7a", "#8a9cc8")
    defs += radial("glow", "#ffb870", "#ffb870", 0.7, 0)
    out = rect(0, 0, W, H, "url(#wall)") + big_window(120, 160, "#fffaf3", "#c48b5f", 840)
    out += path("M 150,980 C 360,920 700,960 930,900 L 930,1130 L 150,1130 Z", "#f4f6ff")
    rng = random.Random(8)
    for i in range(50):
        x, y = rng.uniform(160, 920), rng.uniform(200, 1120)
        out += el("circle", cx=x, cy=y, r=4 + i % 4, fill="#ffffff", opacity="0.85")
    for x in (260, 800):
        out += poly([(x - 50, 980), (x, 860), (x + 50, 980)], "#5f9a7c")
        out += poly([(x - 40, 920), (x, 820), (x + 40, 920)], "#6fb08c")
    out += rect(534, 190, 12, 940, "#fffaf3") + rect(150, 650, 780, 12, "#fffaf3")
    out += el("circle", cx=980, cy=1500, r=420, fill="url(#glow)", opacity="0.7")
    out += figure("A", "smile", "doggy", 140, 460, 1.0, over=mug(400, 860))
    out += desk(1600, "#b98064", "#8c5a45")
    out += el("ellipse", cx=760, cy=1590, rx=110, ry=22, fill="#ffffff", stroke=LINE, stroke_width=4)
    for x in (710, 760, 810):
        out += el("circle", cx=x, cy=1578, r=20, fill="#e0a060", stroke=LINE, stroke_width=3)
        out += el("circle", cx=x - 5, cy=1574, r=4, fill="#6d4234")
    # A knitted blanket draped over the sofa arm at the left, fairy lights at the top.
    out += outlined("M -20,1380 C 120,1360 220,1400 260,1480 L 260,1700 L -20,1700 Z", "#e8607a", 5)
    for y in range(1420, 1700, 40):
        out += stroke(f"M 0,{y} L 250,{y}", "#f6b7c6", 4, opacity="0.7")
    out += stroke("M 0,110 Q 540,220 1080,110", "#7a5c4e", 3)
    for i in range(10):
        x = 60 + i * 108
        y = 110 + 110 * (1 - ((x - 540) / 540) ** 2)
        out += el("circle", cx=x, cy=y + 12, r=8, fill=("#ffe08a", "#ffb3a7", "#bfe6ff")[i % 3])
    return screen(out, defs)


def ending_party():
    """9: the evening party under fairy lights, Ellin in her party dress."""
    defs = linear("back", "#4a3a6e", "#a46a8e") + radial("glow", "#ffe7a8", "#ffe7a8", 0.85, 0)
    out = rect(0, 0, W, H, "url(#back)")
    for row in range(4):
        y0 = 140 + row * 220
        out += stroke(f"M 0,{y0} Q 540,{y0 + 140} 1080,{y0}", "#5a4a66", 3)
        for i in range(12):
            x = 45 + i * 90
            y = y0 + 140 * (1 - ((x - 540) / 540) ** 2)
            out += el("circle", cx=x, cy=y + 10, r=26, fill="url(#glow)")
            out += el("circle", cx=x, cy=y + 10, r=8, fill=("#ffe08a", "#ffb3a7", "#bfe6ff", "#d8f5b0")[(i + row) % 4])
    out += figure("A", "smile", "dress", 140, 520, 1.0, over=gift(400, 850))
    # A table with the party cake at the right, balloons at the left.
    out += rect(760, 1500, 340, 420, "#fffaf3", stroke=LINE, stroke_width=5)
    out += outlined("M 780,1380 L 1020,1380 L 1020,1500 L 780,1500 Z", "#fff3e2", 4)
    out += el("ellipse", cx=900, cy=1380, rx=120, ry=24, fill="#ffffff", stroke=LINE, stroke_width=4)
    for x in (850, 900, 950):
        out += rect(x - 5, 1320, 10, 50, "#9fd0e6", stroke=LINE, stroke_width=2)
        out += path(f"M {x},1296 C {x - 8},1308 {x - 6},1318 {x},1320 C {x + 6},1318 {x + 8},1308 {x},1296 Z", "#ffb45a")
    for x, y, col in ((90, 700, ROSE), (190, 600, "#7fb3d5"), (130, 480, GOLD)):
        out += stroke(f"M {x},{y + 70} Q {x + 20},{y + 300} {x - 10},{y + 600}", "#e6d9ee", 3)
        out += outlined(f"M {x},{y - 70} C {x + 60},{y - 70} {x + 60},{y + 60} {x},{y + 70} "
                        f"C {x - 60},{y + 60} {x - 60},{y - 70} {x},{y - 70} Z", col, 4)
    out += sparkles([(300, 1700, 18), (700, 1800, 14), (980, 1200, 16), (60, 1300, 14)], "#ffe08a")
    return screen(out, defs)


SPRITES = {
    "CG_Ending_1": ending_stars,
    "CG_Ending_2": ending_picnic,
    "CG_Ending_3": ending_festival,
    "CG_Ending_4": ending_letter,
    "CG_Ending_5": ending_cooking,
    "CG_Ending_6": ending_concert,
    "CG_Ending_7": ending_beach,
    "CG_Ending_8": ending_snow,
    "CG_Ending_9": ending_party,
}
