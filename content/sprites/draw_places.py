"""The rooms and places of the game, 1080 x 1920 portrait, and the props.

The heroine stands in the middle of the screen (about x 140-940, y 260-1660),
so every place keeps its busy details near the edges and on the floor, and a
quiet wall or sky behind her. The furniture pieces of the demo's room
(window, bookshelf, clock, lamp, fairy lights) are reused with a palette of
their own per room.
"""

import math

import make_sprites as demo
from make_sprites import LINE, el, linear, outlined, path, radial, stroke, svg
from shapes import heart_path, star_path

W, H = 1080, 1920
GOLD, GOLD_DARK, ROSE, ROSE_DARK, CREAM = "#f2c66d", "#c9923f", "#ef8a86", "#d56f6b", "#fffaf3"


def screen(body, defs=""):
    return svg((0, 0, W, H), body, defs=defs)


def rect(x, y, w, h, fill, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, fill=fill, **attrs)


def poly(points, fill, line=None, width=4, **attrs):
    d = "M " + " L ".join(f"{x:g},{y:g}" for x, y in points) + " Z"
    if line:
        return path(d, fill, stroke=line, stroke_width=width, stroke_linejoin="round", **attrs)
    return path(d, fill, **attrs)


def cloud(cx, cy, s, fill="#ffffff", opacity="0.9"):
    out = ""
    for dx, dy, r in ((0, 0, 46), (-44, 16, 32), (44, 14, 34), (20, -26, 30), (-22, -18, 26)):
        out += el("circle", cx=round(cx + dx * s), cy=round(cy + dy * s), r=round(r * s), fill=fill, opacity=opacity)
    return out


def plant(cx, base, s=1.0, pot="#e58a6e", pot_line="#c56c54", leaf="#7fb87a", leaf_dark="#5f9a5c"):
    """A leafy pot plant standing on `base`."""
    out = ""
    for i, (a, length) in enumerate(((-60, 150), (-30, 190), (0, 210), (28, 180), (58, 140), (-12, 160), (14, 170))):
        r = math.radians(a - 90)
        tx, ty = cx + math.cos(r) * length * s, base - 70 * s + math.sin(r) * length * s
        mx, my = cx + math.cos(r) * length * 0.5 * s, base - 70 * s + math.sin(r) * length * 0.5 * s
        out += path(f"M {cx:g},{base - 70 * s:g} Q {mx - 30 * s * math.sin(r):.1f},{my:.1f} {tx:.1f},{ty:.1f} "
                    f"Q {mx + 30 * s * math.sin(r) + 20 * s:.1f},{my + 10 * s:.1f} {cx:g},{base - 70 * s:g} Z",
                    leaf if i % 2 else leaf_dark, stroke=leaf_dark, stroke_width=2)
    out += poly([(cx - 50 * s, base - 80 * s), (cx + 50 * s, base - 80 * s), (cx + 38 * s, base), (cx - 38 * s, base)],
                pot, pot_line, 3)
    out += rect(cx - 56 * s, base - 90 * s, 112 * s, 16 * s, pot, stroke=pot_line, stroke_width=3, rx=5)
    return out


def frame_picture(x, y, w, h, inner, frame="#c48b5f", line="#a87148"):
    out = rect(x, y, w, h, frame, rx=6, stroke=line, stroke_width=4)
    out += rect(x + 12, y + 12, w - 24, h - 24, "#fffaf2")
    return out + inner


def landscape(x, y, w, h, sky="#bfe3f5", hill="#9ccf9a"):
    out = rect(x, y, w, h, sky)
    out += path(f"M {x},{y + h * 0.7:g} Q {x + w * 0.4:g},{y + h * 0.35:g} {x + w},{y + h * 0.65:g} "
                f"L {x + w},{y + h} L {x},{y + h} Z", hill)
    out += el("circle", cx=x + w * 0.75, cy=y + h * 0.3, r=min(w, h) * 0.12, fill=GOLD)
    return out


def rug(cx, cy, rx, ry, fill, edge):
    out = el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=edge, stroke_width=10)
    out += el("ellipse", cx=cx, cy=cy, rx=rx - 60, ry=ry - 28, fill="none", stroke=edge, stroke_width=4,
              stroke_dasharray="18 14")
    return out


def floorboards(top, plank, shade, bottom=H):
    out = ""
    y, step = top + 60, 70
    while y < bottom:
        out += rect(0, y, W, 4, plank, opacity="0.6")
        step += 18
        y += step
    out += rect(0, top - 6, W, 12, shade)
    return out


def wall(top_color, bottom_color, stripe, height, defs_id="wall"):
    defs = linear(defs_id, top_color, bottom_color)
    out = rect(0, 0, W, height, f"url(#{defs_id})")
    for x in range(60, W, 120):
        out += rect(x, 0, 36, height, stripe, opacity="0.45")
    return defs, out


# ------------------------------------------------------------ palettes

DAY_WINDOW = dict(demo.ROOM["day"])
EVENING_WINDOW = dict(demo.ROOM["evening"])


def room_palette(**changes):
    c = dict(DAY_WINDOW)
    c.update(changes)
    return c


# ---------------------------------------------------------- corridor

def bg_corridor():
    """The upstairs hallway in perspective: doors on both sides, a runner rug, a window at the end."""
    vx, vy = 540, 900
    defs = linear("wall", "#fdf3e8", "#f3ddc9") + linear("floor", "#c99d70", "#dcb48a")
    defs += linear("sky", "#8fcbf2", "#dff3fd") + radial("glow", "#fff6d8", "#fff6d8", 0.8, 0)
    back = (380, 640, 700, 1140)  # the far wall: x0, y0, x1, y1
    out = rect(0, 0, W, H, "url(#wall)")
    out += poly([(0, 0), (back[0], back[1]), (back[0], back[3]), (0, 1620)], "#f6e3d2", "#e2c6ad", 3)
    out += poly([(W, 0), (back[2], back[1]), (back[2], back[3]), (W, 1620)], "#f3dcc8", "#e2c6ad", 3)
    out += poly([(0, 0), (W, 0), (back[2], back[1]), (back[0], back[1])], "#fffaf3", "#e2c6ad", 3)
    out += poly([(0, 1620), (back[0], back[3]), (back[2], back[3]), (W, 1620), (W, H), (0, H)], "url(#floor)")
    for i in range(1, 9):
        t = i / 9
        y = back[3] + (H - back[3]) * t * t
        x0 = back[0] - (back[0]) * t * t
        out += stroke(f"M {x0:.0f},{y:.0f} L {W - x0:.0f},{y:.0f}", "#b98b5f", 3, opacity="0.5")
    out += rect(back[0], back[1], back[2] - back[0], back[3] - back[1], "#fbeee1", stroke="#e2c6ad", stroke_width=3)
    # The window at the end of the hall, sunlight pooling on the floor.
    out += rect(440, 700, 200, 300, "#ffffff", rx=6, stroke="#d9b897", stroke_width=5)
    out += rect(452, 712, 176, 276, "url(#sky)")
    out += cloud(500, 800, 0.5) + cloud(590, 900, 0.35)
    out += rect(536, 712, 8, 276, "#ffffff") + rect(452, 846, 176, 8, "#ffffff")
    out += el("ellipse", cx=540, cy=1240, rx=260, ry=80, fill="url(#glow)")
    # Runner rug down the middle.
    out += poly([(470, back[3] + 10), (610, back[3] + 10), (820, H), (260, H)], "#e98a7c", "#c96f62", 4)
    out += poly([(490, back[3] + 30), (590, back[3] + 30), (770, H), (310, H)], "none", "#fbd3c8", 4,
                stroke_dasharray="16 12")
    # Doors on the side walls.
    for side in (-1, 1):
        def sx(x):
            return x if side < 0 else W - x
        door = [(sx(90), 560), (sx(250), 700), (sx(250), 1250), (sx(90), 1390)]
        out += poly(door, "#d9a77c", "#a87148", 5)
        inset = [(sx(116), 620), (sx(226), 718), (sx(226), 1210), (sx(116), 1320)]
        out += poly(inset, "none", "#b98357", 4)
        out += el("circle", cx=sx(220), cy=990, r=10, fill=GOLD, stroke=GOLD_DARK, stroke_width=3)
    # Name plates on the doors: a heart on the right one, a star on the left.
    out += path(heart_path(W - 170, 780, 22), ROSE, stroke=ROSE_DARK, stroke_width=3)
    out += path(star_path(170, 780, 22, 10), GOLD, stroke=GOLD_DARK, stroke_width=3, stroke_linejoin="round")
    # Ceiling lamps.
    for x, y, r in ((540, 120, 70), (540, 420, 44)):
        out += stroke(f"M {x},{0 if y < 200 else 300} L {x},{y - r * 0.6:g}", "#9a8c84", 3)
        out += path(f"M {x - r},{y} Q {x},{y - r * 1.2:g} {x + r},{y} Z", "#ffe3a8", stroke="#d9a55c", stroke_width=3)
        out += el("circle", cx=x, cy=y + 10, r=r * 1.3, fill="url(#glow)", opacity="0.6")
    # Pictures on the side walls and a small table with flowers by the right door.
    out += frame_picture(300, 760, 60, 90, landscape(312, 772, 36, 66))
    out += frame_picture(W - 360, 760, 60, 90, landscape(W - 348, 772, 36, 66, "#f8d9c8", "#f3b6b0"))
    out += plant(110, 1600, 1.0)
    out += plant(W - 110, 1640, 1.1, pot="#7fb3d5", pot_line="#5f8fb5")
    return screen(out, defs)


# ---------------------------------------------------------- playroom

def bg_playroom():
    """The sunny living room where they play: a window, a bookshelf of games, a sofa, toys on the rug."""
    c = room_palette(wall_top="#fff4e0", wall_bottom="#fde4c4", stripe="#f8dcb4", rail="#d9a56c",
                     curtain="#a8d5c2", curtain_shade="#86bca6", shelf="#c48b5f", shelf_shade="#a87148")
    defs = linear("wall", c["wall_top"], c["wall_bottom"]) + linear("floor", "#dcb48a", "#c99d70")
    defs += linear("sky", c["sky_top"], c["sky_bottom"]) + radial("glow", "#ffd27f", "#ffd27f", 0.75, 0)
    out = rect(0, 0, W, 1340, "url(#wall)")
    for y in range(120, 1140, 160):
        for x in range(80 + (y // 160 % 2) * 80, W, 160):
            out += path(star_path(x, y, 12, 5), "#ffffff", opacity="0.55")
    out += rect(0, 1150, W, 190, "#f6d3a8") + rect(0, 1140, W, 16, c["rail"])
    out += rect(0, 1340, W, 580, "url(#floor)") + floorboards(1340, "#b98b5f", c["rail"])
    out += demo.window(c, "day")
    out += demo.bookshelf(c)
    # Board game boxes stacked on top of the shelf.
    for i, (w, col) in enumerate(((200, "#7fb3d5"), (180, "#f0a3c0"), (150, "#9ccf9a"))):
        out += rect(815 + i * 10, 560 - i * 34, w, 34, col, rx=4, stroke=LINE, stroke_width=3)
    out += demo.clock(c)
    out += rug(540, 1700, 460, 130, "#bfe0d2", "#93c4b0")
    # A sofa along the wall at the left edge and a bean bag at the right.
    out += outlined("M 0,1180 L 170,1180 C 200,1180 210,1200 210,1230 L 210,1420 L 0,1420 Z", "#f3a6a0", 5)
    out += outlined("M 0,1300 L 230,1300 C 250,1300 256,1320 256,1340 L 256,1460 L 0,1460 Z", "#ef8a86", 5)
    out += el("ellipse", cx=120, cy=1250, rx=60, ry=40, fill="#fff3c8", stroke=LINE, stroke_width=4)
    out += path(heart_path(120, 1250, 18), ROSE)
    out += outlined("M 870,1560 C 850,1470 920,1420 980,1430 C 1050,1440 1080,1500 1080,1560 "
                    "C 1080,1600 880,1610 870,1560 Z", "#b79ad6", 5)
    # Toy blocks and a plush bear on the rug.
    for x, y, col, letter in ((300, 1700, "#f2c66d", 0), (370, 1720, "#7fb3d5", 1), (334, 1650, "#e98a7c", 2)):
        out += rect(x, y, 64, 64, col, rx=8, stroke=LINE, stroke_width=4)
        out += path(star_path(x + 32, y + 32, 16, 7) if letter == 0 else heart_path(x + 32, y + 32, 14)
                    if letter == 1 else star_path(x + 32, y + 32, 16, 12, 4), "#ffffff", opacity="0.85")
    out += teddy(760, 1710, 1.0)
    out += path("M 220,980 L 640,980 L 860,1900 L 20,1900 Z", c["light"], opacity="0.25")
    return screen(out, defs)


def teddy(cx, base, s):
    fur, muzzle = "#d9a77c", "#f6dcc0"
    out = ""
    for dx in (-34, 34):
        out += el("circle", cx=cx + dx * s, cy=base - 150 * s, r=18 * s, fill=fur, stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=cx, cy=base - 50 * s, rx=56 * s, ry=50 * s, fill=fur, stroke=LINE, stroke_width=4)
    out += el("circle", cx=cx, cy=base - 124 * s, r=46 * s, fill=fur, stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=cx, cy=base - 110 * s, rx=20 * s, ry=15 * s, fill=muzzle)
    out += el("circle", cx=cx, cy=base - 116 * s, r=5 * s, fill="#4a2c24")
    for dx in (-16, 16):
        out += el("circle", cx=cx + dx * s, cy=base - 134 * s, r=5 * s, fill="#4a2c24")
    out += outlined(f"M {cx - 20 * s:g},{base - 80 * s:g} L {cx + 20 * s:g},{base - 80 * s:g} "
                    f"L {cx},{base - 66 * s:g} Z", ROSE, 3)
    return out


# ------------------------------------------------------------- bedroom

def bg_bed():
    """Her bedroom in soft lilac: the bed with a patchwork quilt, a night lamp, a round window."""
    defs = linear("wall", "#f3ecff", "#e2d6f5") + linear("floor", "#d2b08f", "#b9936f")
    defs += linear("sky", "#9fd0f2", "#e8f6ff") + radial("glow", "#ffe0a0", "#ffe0a0", 0.8, 0)
    out = rect(0, 0, W, 1360, "url(#wall)")
    for y in range(80, 1200, 120):
        for x in range(60 + (y // 120 % 2) * 60, W, 120):
            out += el("circle", cx=x, cy=y, r=6, fill="#ffffff", opacity="0.7")
    out += rect(0, 1200, W, 160, "#d8c8ee") + rect(0, 1190, W, 14, "#b7a2d8")
    out += rect(0, 1360, W, 560, "url(#floor)") + floorboards(1360, "#a9825e", "#b7a2d8")
    # A round window with a crescent-shaped curtain tie and stars painted around it.
    out += el("circle", cx=540, cy=520, r=250, fill="#ffffff", stroke="#b7a2d8", stroke_width=8)
    out += el("circle", cx=540, cy=520, r=226, fill="url(#sky)")
    out += cloud(460, 470, 0.8) + cloud(640, 600, 0.6)
    out += rect(534, 294, 12, 452, "#ffffff") + rect(314, 514, 452, 12, "#ffffff")
    for x, y in ((220, 300), (860, 260), (250, 820), (840, 840), (120, 560), (960, 560)):
        out += path(star_path(x, y, 18, 8), GOLD, opacity="0.8")
    # The bed along the right edge: headboard, pillows, quilt.
    out += outlined("M 640,1100 C 640,1000 700,960 860,960 C 1020,960 1080,1000 1080,1100 L 1080,1500 L 640,1500 Z",
                    "#c9a27e", 6)
    out += outlined("M 600,1280 L 1080,1280 L 1080,1700 L 560,1700 Z", "#fff6f0", 5)
    colors = ("#f6b7c6", "#bfe0d2", "#fde2a6", "#c8d6f5")
    for row in range(3):
        for col in range(4):
            x, y = 590 + col * 124 - row * 10, 1330 + row * 120
            out += poly([(x, y), (x + 124, y), (x + 114, y + 120), (x - 10, y + 120)], colors[(row + col) % 4],
                        "#e6b8b0", 3)
    out += outlined("M 680,1190 C 680,1150 720,1140 800,1140 C 880,1140 900,1160 900,1200 C 900,1250 680,1250 680,1190 Z",
                    "#ffffff", 5)
    out += outlined("M 900,1200 C 900,1160 940,1150 1000,1150 C 1070,1150 1080,1170 1080,1210 "
                    "C 1080,1260 900,1260 900,1200 Z", "#fdeef4", 5)
    # The night stand and lamp at the left, a slipper pair and a book on the rug.
    out += outlined("M 40,1260 L 250,1260 L 250,1500 L 40,1500 Z", "#c48b5f", 5)
    out += stroke("M 40,1380 L 250,1380", "#a87148", 4)
    out += el("circle", cx=145, cy=1320, r=8, fill=GOLD) + el("circle", cx=145, cy=1440, r=8, fill=GOLD)
    out += el("circle", cx=145, cy=1130, r=120, fill="url(#glow)")
    out += outlined("M 125,1260 L 165,1260 L 160,1180 L 130,1180 Z", "#d9c3a5", 3)
    out += outlined("M 80,1190 L 210,1190 L 180,1090 L 110,1090 Z", "#ffe3a8", 4)
    out += rug(420, 1760, 330, 100, "#f3cbdc", "#e0a4bd")
    for x in (330, 400):
        out += outlined(f"M {x},1740 C {x},1710 {x + 50},1710 {x + 50},1740 L {x + 50},1790 "
                        f"C {x + 50},1810 {x},1810 {x},1790 Z", "#ffffff", 4)
        out += el("circle", cx=x + 25, cy=1735, r=10, fill=ROSE)
    return screen(out, defs)


# -------------------------------------------------------- dining room

def bg_dining_room():
    """The dining room: a lace-clothed table with flowers, a pendant lamp, shelves of plates."""
    defs = linear("wall", "#fff8e6", "#f9e7c2") + linear("floor", "#cfa57c", "#b98d63")
    defs += linear("sky", "#8fcbf2", "#dff3fd") + radial("glow", "#ffe7a8", "#ffe7a8", 0.85, 0)
    out = rect(0, 0, W, 1300, "url(#wall)")
    for x in range(0, W, 90):
        out += rect(x, 0, 45, 1100, "#f5e1b8", opacity="0.5")
    out += rect(0, 1100, W, 200, "#eed7a8") + rect(0, 1092, W, 14, "#c99a5e")
    for x in range(30, W, 80):
        out += rect(x, 1120, 50, 160, "none", stroke="#d9bd86", stroke_width=3, rx=4)
    out += rect(0, 1300, W, 620, "url(#floor)")
    for y in range(1340, H, 110):
        for x in range(-60 + (y // 110 % 2) * 70, W, 140):
            out += rect(x, y, 136, 106, "none", stroke="#a97e56", stroke_width=3, opacity="0.5")
    # Windows at both sides with checked curtains.
    for x in (60, 800):
        out += rect(x, 260, 220, 460, "#ffffff", rx=8, stroke="#c99a5e", stroke_width=5)
        out += rect(x + 16, 276, 188, 428, "url(#sky)")
        out += cloud(x + 80, 380, 0.45)
        out += rect(x + 106, 276, 8, 428, "#ffffff")
        out += rect(x - 20, 240, 260, 70, "#f7c1b5", rx=10, stroke="#e49a8b", stroke_width=4)
        for dx in range(0, 260, 40):
            out += rect(x - 20 + dx, 240, 20, 70, "#ffffff", opacity="0.45")
    # Shelves with plates and cups between the windows.
    for y in (420, 600):
        out += rect(360, y, 360, 18, "#c48b5f", rx=4)
        for i, x in enumerate(range(390, 700, 70)):
            if i % 2:
                out += el("ellipse", cx=x + 20, cy=y - 44, rx=30, ry=40, fill="#ffffff", stroke="#8fb3d5", stroke_width=5)
                out += el("circle", cx=x + 20, cy=y - 44, r=14, fill="none", stroke="#f2a6a0", stroke_width=3)
            else:
                out += outlined(f"M {x},{y - 50} L {x + 44},{y - 50} C {x + 42},{y - 10} {x + 2},{y - 10} {x},{y - 50} Z",
                                "#fff0d0", 3)
    # Pendant lamp.
    out += stroke("M 540,0 L 540,180", "#8c7f88", 4)
    out += el("circle", cx=540, cy=300, r=220, fill="url(#glow)")
    out += outlined("M 440,260 Q 540,140 640,260 Z", "#f2c66d", 5)
    out += el("ellipse", cx=540, cy=264, rx=40, ry=12, fill="#fff6d0")
    # The table across the bottom, with a cloth, a vase of tulips and two plates.
    out += outlined("M -20,1460 L 1100,1460 L 1100,1920 L -20,1920 Z", "#d9a77c", 5)
    out += outlined("M -20,1440 L 1100,1440 L 1100,1600 C 1000,1640 900,1600 800,1640 C 700,1600 600,1640 540,1610 "
                    "C 480,1640 380,1600 280,1640 C 180,1600 80,1640 -20,1600 Z", "#ffffff", 5)
    for x in range(20, W, 80):
        out += el("circle", cx=x, cy=1604 + (x // 80 % 2) * 18, r=8, fill="none", stroke="#f2c6c0", stroke_width=3)
    for cx in (200, 880):
        out += el("ellipse", cx=cx, cy=1500, rx=110, ry=30, fill="#ffffff", stroke="#8fb3d5", stroke_width=5)
        out += el("ellipse", cx=cx, cy=1500, rx=70, ry=18, fill="none", stroke="#f2a6a0", stroke_width=3)
    out += outlined("M 510,1480 L 570,1480 L 580,1400 C 580,1380 500,1380 500,1400 Z", "#bfe0f0", 4)
    for dx, col in ((-40, "#ef8a86"), (0, "#f2c66d"), (40, "#f0a3c0")):
        out += stroke(f"M 540,1390 Q {540 + dx * 0.5:g},1340 {540 + dx},1300", "#6fa86a", 5)
        out += outlined(f"M {540 + dx - 16},1300 L {540 + dx - 16},1270 L {540 + dx - 6},1282 L {540 + dx},1266 "
                        f"L {540 + dx + 6},1282 L {540 + dx + 16},1270 L {540 + dx + 16},1300 "
                        f"C {540 + dx + 16},1316 {540 + dx - 16},1316 {540 + dx - 16},1300 Z", col, 3)
    return screen(out, defs)


# ---------------------------------------------------------------- stair

def bg_stair():
    """The staircase: steps rising from the lower right to the landing window, a banister, photos."""
    defs = linear("wall", "#fdf0e4", "#f1d9c4") + linear("sky", "#f9c58a", "#fde9c8")
    defs += radial("glow", "#fff0c8", "#fff0c8", 0.8, 0)
    out = rect(0, 0, W, H, "url(#wall)")
    for x in range(0, W, 140):
        out += rect(x, 0, 70, H, "#f6e2cf", opacity="0.5")
    # The landing window with late-afternoon light.
    out += rect(120, 240, 340, 520, "#ffffff", rx=170, stroke="#c99a6e", stroke_width=6)
    out += rect(140, 260, 300, 480, "url(#sky)", rx=150)
    out += rect(284, 260, 12, 480, "#ffffff") + rect(140, 470, 300, 12, "#ffffff")
    out += el("circle", cx=290, cy=520, r=260, fill="url(#glow)")
    # Steps: each a tread and a riser, climbing toward the upper left.
    steps = 11
    for i in range(steps):
        x0 = 1080 - i * 70
        y0 = 1920 - i * 86
        out += poly([(x0 - 640, y0 - 86), (x0, y0 - 86), (x0, y0), (x0 - 640, y0)], "#d9a77c", "#a87148", 4)
        out += poly([(x0 - 660, y0 - 100), (x0 + 10, y0 - 100), (x0, y0 - 86), (x0 - 640, y0 - 86)], "#e8bd92",
                    "#a87148", 3)
    out += poly([(0, 1920 - steps * 86 - 14), (1080 - steps * 70 - 640 + 40, 1920 - steps * 86 - 14),
                 (1080 - steps * 70 - 640 + 40, 1920 - steps * 86 + 60), (0, 1920 - steps * 86 + 60)], "#e8bd92",
                "#a87148", 3)
    # A runner up the middle of the steps.
    out += poly([(760, 1920), (980, 1920), (980 - steps * 70, 1920 - steps * 86), (760 - steps * 70, 1920 - steps * 86)],
                "#c96f8a", opacity="0.75")
    # Banister and balusters along the right edge of the steps.
    rail = [(1080, 1560), (1080 - steps * 70, 1560 - steps * 86)]
    for i in range(steps + 1):
        x = 1080 - i * 70
        y_top = 1560 - i * 86
        out += rect(x - 8, y_top, 16, 300, "#fffaf3", stroke="#c99a6e", stroke_width=3)
    out += stroke(f"M {rail[0][0]},{rail[0][1]} L {rail[1][0]},{rail[1][1]}", "#a87148", 26)
    out += stroke(f"M {rail[0][0]},{rail[0][1]} L {rail[1][0]},{rail[1][1]}", "#c48b5f", 16)
    # Family-style photo frames climbing with the stairs (landscapes, hearts).
    for i, (x, y) in enumerate(((760, 700), (900, 560), (640, 880))):
        inner = landscape(x + 12, y + 12, 96, 116, "#cfe8f7" if i % 2 else "#fde1d8",
                          "#9ccf9a" if i % 2 else "#f3b6b0")
        out += frame_picture(x, y, 120, 140, inner)
    out += plant(90, 1900, 1.2)
    return screen(out, defs)


# ---------------------------------------------------------------- beach

def bg_beach():
    defs = linear("sky", "#6fc0ef", "#e3f6ff") + linear("sea", "#3fa9d6", "#7fd3e6")
    defs += linear("sand", "#f9e3b8", "#f0cd92") + radial("sun", "#fff6c8", "#fff6c8", 1, 0)
    out = rect(0, 0, W, 1040, "url(#sky)")
    out += el("circle", cx=830, cy=260, r=200, fill="url(#sun)")
    out += el("circle", cx=830, cy=260, r=80, fill="#fff3b0")
    out += cloud(220, 300, 1.2) + cloud(560, 520, 0.9) + cloud(960, 640, 0.6)
    out += path("M 680,1040 Q 760,930 860,1040 Z", "#8fc7a8")
    out += rect(0, 1030, W, 400, "url(#sea)")
    for y in (1090, 1160, 1250, 1350):
        for x in range(-40, W, 160):
            out += stroke(f"M {x},{y} q 40,-16 80,0", "#ffffff", 4, opacity="0.6")
    out += path("M 0,1400 C 260,1340 700,1460 1080,1380 L 1080,1920 L 0,1920 Z", "url(#sand)")
    out += path("M 0,1400 C 260,1340 700,1460 1080,1380 L 1080,1420 C 700,1500 260,1380 0,1440 Z", "#ffffff",
                opacity="0.8")
    # A parasol at the left with a striped towel, shells and a starfish on the sand.
    out += stroke("M 160,1300 L 230,1800", "#a87148", 10)
    umbrella = "M -40,1360 Q 150,1100 380,1260 Z"
    out += outlined(umbrella, "#ef8a86", 5)
    for t in (0.25, 0.5, 0.75):
        x = -40 + 420 * t
        out += stroke(f"M 160,1160 L {x:g},{1360 - 100 * t:g}", "#ffffff", 8, opacity="0.8")
    out += poly([(60, 1820), (420, 1760), (470, 1900), (110, 1920)], "#7fb3d5", "#5f8fb5", 4)
    for i in range(1, 4):
        out += stroke(f"M {60 + 90 * i},{1820 - 15 * i} L {110 + 90 * i},{1920 - 5 * i}", "#ffffff", 10)
    out += path(star_path(880, 1760, 44, 20), "#f4a06a", stroke="#d5804c", stroke_width=4, stroke_linejoin="round")
    out += outlined("M 720,1840 C 700,1800 760,1780 780,1830 Z", "#fde2e8", 4)
    out += outlined("M 960,1600 C 940,1560 1010,1550 1010,1600 Z", "#fff6e0", 4)
    for x, y in ((300, 160), (380, 200)):
        out += stroke(f"M {x},{y} q 14,-14 28,0 q 14,-14 28,0", "#5f6f80", 4)
    return screen(out, defs)


# --------------------------------------------------------------- garden

def bg_garden():
    defs = linear("sky", "#8fd0f5", "#e7f7ff") + linear("lawn", "#a5d88e", "#7fbf6a")
    out = rect(0, 0, W, 1200, "url(#sky)")
    out += cloud(260, 260, 1.1) + cloud(800, 420, 0.9)
    # The house wall at the right edge, with a window box of flowers.
    out += rect(820, 300, 300, 1000, "#fbe8d6", stroke=LINE, stroke_width=5)
    out += poly([(790, 320), (960, 180), (1100, 300), (1100, 340)], "#e98a7c", LINE, 5)
    out += rect(880, 560, 150, 200, "#cfe8f7", stroke="#ffffff", stroke_width=10)
    out += rect(860, 760, 190, 50, "#c48b5f", rx=6, stroke=LINE, stroke_width=4)
    for x in range(880, 1040, 30):
        out += el("circle", cx=x, cy=748, r=14, fill=ROSE if x % 60 else GOLD, stroke=LINE, stroke_width=2)
    # A big tree at the left edge.
    out += path("M 120,1300 C 130,1100 120,960 100,880 L 180,880 C 170,980 180,1120 200,1300 Z", "#a87148",
                stroke=LINE, stroke_width=5)
    for cx, cy, r in ((60, 700, 170), (220, 640, 160), (130, 520, 150), (280, 800, 120), (-20, 880, 130)):
        out += el("circle", cx=cx, cy=cy, r=r, fill="#7fbf6a", stroke="#5f9a5c", stroke_width=5)
    for cx, cy in ((120, 620), (240, 720), (40, 800), (200, 520)):
        out += el("circle", cx=cx, cy=cy, r=14, fill="#f6b7c6")
    out += rect(0, 1180, W, 740, "url(#lawn)")
    # A white picket fence along the back of the lawn.
    for x in range(0, W, 64):
        out += poly([(x + 8, 1220), (x + 28, 1190), (x + 48, 1220), (x + 48, 1340), (x + 8, 1340)], "#ffffff",
                    "#c9c0b8", 3)
    out += rect(0, 1250, W, 18, "#ffffff", stroke="#c9c0b8", stroke_width=3)
    out += rect(0, 1310, W, 18, "#ffffff", stroke="#c9c0b8", stroke_width=3)
    # Flower beds in front and a stone path.
    for i, x in enumerate(range(30, W, 70)):
        y = 1420 + (i % 3) * 24
        col = ("#ef8a86", "#f2c66d", "#b79ad6", "#ffffff")[i % 4]
        out += stroke(f"M {x},{y + 60} L {x},{y}", "#5f9a5c", 5)
        for k in range(5):
            a = math.radians(-90 + k * 72)
            out += el("circle", cx=f"{x + 14 * math.cos(a):.1f}", cy=f"{y + 14 * math.sin(a):.1f}", r=10, fill=col,
                      stroke="#d9a0a0", stroke_width=2)
        out += el("circle", cx=x, cy=y, r=7, fill=GOLD)
    for i, (x, y, rx) in enumerate(((540, 1600, 110), (470, 1720, 130), (600, 1850, 150))):
        out += el("ellipse", cx=x, cy=y, rx=rx, ry=rx * 0.35, fill="#e4ddd4", stroke="#bfb5aa", stroke_width=4)
    # A garden bench at the right and a watering can at the left.
    out += rect(780, 1560, 280, 22, "#c48b5f", rx=6, stroke=LINE, stroke_width=4)
    out += rect(780, 1500, 280, 22, "#c48b5f", rx=6, stroke=LINE, stroke_width=4)
    for x in (800, 1030):
        out += rect(x, 1580, 16, 90, "#a87148", stroke=LINE, stroke_width=3)
    out += outlined("M 130,1700 L 250,1700 L 240,1800 L 140,1800 Z", "#7fb3d5", 4)
    out += stroke("M 250,1720 L 320,1660", "#7fb3d5", 10)
    out += stroke("M 150,1700 Q 190,1640 230,1700", LINE, 6)
    for x, y, col in ((420, 980, "#f6b7c6"), (680, 900, "#fde2a6")):
        out += el("ellipse", cx=x - 12, cy=y, rx=14, ry=10, fill=col, stroke=LINE, stroke_width=2)
        out += el("ellipse", cx=x + 12, cy=y, rx=14, ry=10, fill=col, stroke=LINE, stroke_width=2)
    return screen(out, defs)


# --------------------------------------------------------------- street

def bg_street():
    """A small shopping street in the late afternoon: a row of shop fronts, lamps and cobbles."""
    defs = linear("sky", "#f7b98c", "#fde9d2") + linear("road", "#d9c6b4", "#c4ad98")
    defs += radial("glow", "#ffe3a0", "#ffe3a0", 0.9, 0)
    out = rect(0, 0, W, H, "url(#sky)")
    out += cloud(540, 200, 1.0, "#fff3e8") + cloud(860, 330, 0.6, "#fff3e8")
    # Three shops side by side: a bakery, a flower shop and a bookshop.
    shops = [
        (0, 360, "#f7d6d0", "#ef8a86", "#e98a7c", "bakery"),
        (360, 420, "#e3f2dc", "#9ccf9a", "#7fb87a", "flowers"),
        (720, 360, "#d6ecf7", "#7fb3d5", "#6f9cc7", "books"),
    ]
    signs = ""
    for x, w, wall_col, awning, roof, kind in shops:
        top = 520 if kind == "flowers" else 440
        out += poly([(x - 10, top + 40), (x + w / 2, top - 60), (x + w + 10, top + 40)], roof, LINE, 5)
        out += rect(x, top + 40, w, 1440 - top - 40, wall_col, stroke=LINE, stroke_width=5)
        for k in range(2):
            wx = x + w * (0.18 + 0.42 * k)
            out += rect(wx, top + 110, w * 0.24, 150, "#fff4c8", stroke="#ffffff", stroke_width=8)
            out += rect(wx - 10, top + 262, w * 0.24 + 20, 26, "#c48b5f", rx=5, stroke=LINE, stroke_width=3)
            for f in range(4):
                out += el("circle", cx=f"{wx + 8 + f * w * 0.06:.0f}", cy=top + 256, r=11,
                          fill=(ROSE, GOLD, "#ffffff", "#b79ad6")[(f + k) % 4], stroke=LINE, stroke_width=2)
        # The awning: scalloped stripes.
        ay = 960
        out += rect(x + 10, ay - 80, w - 20, 80, awning, stroke=LINE, stroke_width=4)
        for sx in range(int(x + 10), int(x + w - 10), 40):
            out += rect(sx, ay - 80, 20, 80, "#ffffff", opacity="0.6")
            out += path(f"M {sx},{ay} a 20,20 0 0 0 40,0 Z", awning, stroke=LINE, stroke_width=3)
        # Shop window and door under the awning.
        out += rect(x + 30, ay + 60, w * 0.5, 300, "#fff6dc", stroke="#ffffff", stroke_width=10)
        out += rect(x + w * 0.62, ay + 40, w * 0.3, 440, "#c48b5f", stroke=LINE, stroke_width=5, rx=8)
        out += rect(x + w * 0.66, ay + 80, w * 0.22, 160, "#fff4c8", stroke=LINE, stroke_width=3)
        out += el("circle", cx=f"{x + w * 0.86:.0f}", cy=ay + 280, r=8, fill=GOLD)
        wx0, wy0 = x + 30, ay + 60
        if kind == "bakery":
            for i in range(3):
                cx = wx0 + 40 + i * 50
                out += el("ellipse", cx=cx, cy=wy0 + 240, rx=24, ry=14, fill="#e0a060", stroke=LINE, stroke_width=3)
                out += el("ellipse", cx=cx, cy=wy0 + 150, rx=20, ry=20, fill="#fff0f0", stroke=LINE, stroke_width=3)
                out += el("circle", cx=cx, cy=wy0 + 134, r=6, fill="#e8485a")
        elif kind == "flowers":
            for i in range(4):
                cx = wx0 + 30 + i * 48
                out += stroke(f"M {cx},{wy0 + 270} L {cx},{wy0 + 170}", "#6fa86a", 5)
                out += el("circle", cx=cx, cy=wy0 + 160, r=20, fill=(ROSE, GOLD, "#b79ad6", "#f0a3c0")[i],
                          stroke=LINE, stroke_width=3)
                out += rect(cx - 18, wy0 + 240, 36, 40, "#e58a6e", stroke=LINE, stroke_width=3)
        else:
            for i in range(7):
                out += rect(wx0 + 20 + i * 22, wy0 + 160 + (i % 3) * 10, 18, 110 - (i % 3) * 10,
                            ("#e98a7c", "#7fb3d5", "#f2c66d", "#9ccf9a", "#b79ad6")[i % 5], stroke=LINE, stroke_width=2)
        # A hanging sign on an arm.
        signs += stroke(f"M {x + w - 20},{ay - 200} L {x + w - 100},{ay - 200}", "#5f5f70", 6)
        signs += el("circle", cx=x + w - 80, cy=ay - 150, r=34, fill=CREAM, stroke=LINE, stroke_width=4)
        glyph = heart_path(x + w - 80, ay - 150, 16) if kind != "books" else star_path(x + w - 80, ay - 150, 18, 8)
        signs += path(glyph, awning)
    out += signs
    # Pavement and the cobbled road.
    out += rect(0, 1440, W, 90, "#e8ddd0", stroke=LINE, stroke_width=4)
    for x in range(0, W, 120):
        out += stroke(f"M {x},1440 L {x},1530", "#cdbfae", 3)
    out += rect(0, 1530, W, 390, "url(#road)")
    for row, y in enumerate(range(1560, H, 70)):
        for x in range(-40 + (row % 2) * 60, W, 120):
            out += el("ellipse", cx=x, cy=y, rx=52, ry=24, fill="#e3d3c2", stroke="#b39c86", stroke_width=3)
    # Street lamps at both edges.
    for x in (70, 1010):
        out += stroke(f"M {x},760 L {x},1500", "#5f5f70", 14)
        out += el("circle", cx=x, cy=740, r=120, fill="url(#glow)")
        out += outlined(f"M {x - 34},760 L {x + 34},760 L {x + 22},700 L {x - 22},700 Z", "#ffe9a8", 4, "#5f5f70")
    # Bunting across the street.
    out += stroke("M 0,380 Q 540,520 1080,380", "#8c7f88", 3)
    for i in range(1, 14):
        x = i * 1080 / 14
        y = 380 + 140 * (1 - ((x - 540) / 540) ** 2)
        out += poly([(x - 22, y - 4), (x + 22, y - 4), (x, y + 40)], (ROSE, GOLD, "#7fb3d5", "#9ccf9a")[i % 4], LINE, 2)
    return screen(out, defs)


# ---------------------------------------------------------------- night

def bg_night():
    """The balcony at night: a deep sky full of stars, the moon, town lights below, fairy lights."""
    defs = linear("sky", "#1e2350", "#5b5a9c") + radial("glow", "#ffe7a8", "#ffe7a8", 0.8, 0)
    defs += radial("moon", "#fffbe0", "#fffbe0", 0.6, 0)
    out = rect(0, 0, W, H, "url(#sky)")
    seeds = [(97, 130), (230, 260), (410, 90), (620, 200), (760, 80), (930, 240), (1010, 420), (160, 480),
             (350, 380), (520, 520), (700, 430), (880, 600), (60, 720), (290, 650), (980, 780), (450, 760)]
    for i, (x, y) in enumerate(seeds):
        if i % 3 == 0:
            out += path(star_path(x, y, 14, 5), "#fff6c8")
        else:
            out += el("circle", cx=x, cy=y, r=3 + i % 3, fill="#fff6e0", opacity="0.9")
    out += el("circle", cx=800, cy=330, r=200, fill="url(#moon)")
    out += el("circle", cx=800, cy=330, r=80, fill="#fff3c0")
    # Rooftops of the town with lit windows.
    roofs = [(0, 1180, 200), (180, 1120, 160), (330, 1200, 220), (540, 1140, 180), (700, 1210, 200), (880, 1150, 220)]
    for x, y, w in roofs:
        out += poly([(x, y + 60), (x + w / 2, y), (x + w, y + 60), (x + w, 1400), (x, 1400)], "#2f325e", "#23264a", 3)
        for k in range(2):
            out += rect(x + w * 0.25 + k * w * 0.3, y + 110, w * 0.16, 44, "#ffd98a", opacity="0.9")
    # The balcony: floor, railing and a hanging line of lights.
    out += rect(0, 1400, W, 520, "#6d5a78")
    for y in range(1460, H, 90):
        out += rect(0, y, W, 4, "#5a4a66")
    out += rect(0, 1240, W, 22, "#e8dff0", stroke="#b8a9c8", stroke_width=3)
    for x in range(20, W, 60):
        out += rect(x, 1262, 14, 150, "#e8dff0", stroke="#b8a9c8", stroke_width=2)
    out += rect(0, 1400, W, 16, "#e8dff0")
    out += stroke("M 0,160 Q 270,260 540,170 Q 810,260 1080,160", "#7a5c4e", 3)
    colors = ["#ffe08a", "#ffb3a7", "#bfe6ff", "#d8f5b0"]
    for i in range(11):
        x = 50 + i * 98
        t = (x % 540) / 540
        y = 170 + 80 * 4 * t * (1 - t)
        out += el("circle", cx=x, cy=y + 12, r=22, fill="url(#glow)")
        out += el("circle", cx=x, cy=y + 12, r=8, fill=colors[i % 4])
    out += plant(120, 1640, 1.0, pot="#c9a0c4", pot_line="#a47a9f", leaf="#5f9a7c", leaf_dark="#4a7f64")
    out += el("circle", cx=960, cy=1500, r=100, fill="url(#glow)")
    out += outlined("M 930,1620 L 990,1620 L 985,1520 L 935,1520 Z", "#fff2c8", 4, "#c9a05e")
    out += el("ellipse", cx=960, cy=1560, rx=12, ry=20, fill="#ffb45a")
    return screen(out, defs)


# ---------------------------------------------------------------- props

def prop_letter():
    w, h = 260, 190
    out = el("ellipse", cx=130, cy=176, rx=110, ry=10, fill="#7a4a5a", opacity="0.15")
    out += outlined("M 14,30 L 246,30 L 246,170 L 14,170 Z", "#fffaf0", 5)
    out += stroke("M 14,170 L 110,96 M 246,170 L 150,96", "#e6d9c6", 4)
    out += outlined("M 14,30 L 130,116 L 246,30 Z", "#fff3e2", 5)
    out += outlined(heart_path(130, 112, 24), ROSE, 3, ROSE_DARK)
    return svg((0, 0, w, h), out)


def prop_cake():
    w, h = 280, 260
    out = el("ellipse", cx=140, cy=236, rx=130, ry=20, fill="#ffffff", stroke=LINE, stroke_width=4)
    out += outlined("M 40,120 L 240,120 L 240,220 C 200,236 80,236 40,220 Z", "#fff3e2", 4)
    out += path("M 40,160 L 240,160 L 240,176 L 40,176 Z", "#f2a6b8")
    out += el("ellipse", cx=140, cy=120, rx=100, ry=24, fill="#ffffff", stroke=LINE, stroke_width=4)
    for x in (70, 105, 140, 175, 210):
        out += el("circle", cx=x, cy=118 - (4 if x == 140 else 0), r=11, fill="#ffffff", stroke="#eadfd8", stroke_width=2)
    for x in (88, 140, 192):
        out += outlined(f"M {x - 14},{100} C {x - 16},{84} {x + 16},{84} {x + 14},{100} "
                        f"C {x + 10},{114} {x - 10},{114} {x - 14},{100} Z", "#e8485a", 3)
        out += path(f"M {x - 6},{86} L {x},{78} L {x + 6},{86} Z", "#6fa86a")
    out += rect(134, 40, 12, 50, "#9fd0e6", stroke=LINE, stroke_width=2)
    out += path("M 140,14 C 130,28 132,38 140,40 C 148,38 150,28 140,14 Z", "#ffb45a")
    return svg((0, 0, w, h), out)


SPRITES = {
    "BG_Corridor": bg_corridor,
    "BG_Playroom": bg_playroom,
    "BG_Bed": bg_bed,
    "BG_DiningRoom": bg_dining_room,
    "BG_Stair": bg_stair,
    "BG_Beach": bg_beach,
    "BG_Garden": bg_garden,
    "BG_Street": bg_street,
    "BG_Night": bg_night,
    "prop_letter": prop_letter,
    "prop_cake": prop_cake,
}
