#!/usr/bin/env python3
"""Writes the demo's sprites as small flat SVG files beside this script.

Every layer of the heroine is drawn in one shared 800 x 1400 figure space and
cut out of it with a viewBox, so the layers line up when a composite places
each one at the top-left corner of its viewBox (see README.md). Only plain
shapes, paths, gradients and opacity are used, so every SVG renderer draws the
same picture. Run it again after changing a drawing: python3 make_sprites.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Palette of the heroine.
SKIN, SKIN_SHADE, LINE = "#ffe6d8", "#f5c6b4", "#8a5646"
HAIR, HAIR_SHADE, HAIR_SHINE = "#8c5a45", "#6d4234", "#b98064"
IRIS_TOP, IRIS_BOTTOM, PUPIL = "#2f5f58", "#6fb3a3", "#1f3632"
BLOUSE, BLOUSE_SHADE, RIBBON = "#fffdf8", "#e9e0d6", "#ef7777"
CARDIGAN, CARDIGAN_SHADE, CARDIGAN_RIB = "#c9b3de", "#b29bc9", "#a188ba"
SKIRT, SKIRT_SHADE = "#93ad86", "#7c9770"
KNIT, KNIT_SHADE, KNIT_RIB = "#f1c36d", "#dca753", "#c9923f"
MOUTH, BLUSH = "#cf5c66", "#f49b9b"

# Canvas of the heroine and the cut-outs of her layers: (x, y, width, height).
FIGURE = (0, 0, 800, 1400)
FACE_BASE = (240, 90, 320, 420)
EXPRESSION = (270, 240, 260, 220)
BLUSH_BOX = (290, 360, 220, 60)
# A composite of two layers enlarges a first layer named "..._clothes" by
# 1.351351 (50/37); that sprite is therefore stored at 37/50 of its size.
CLOTHES_PIXELS = (592, 1036)


def svg(box, body, pixels=None, defs=""):
    x, y, w, h = box
    pw, ph = pixels or (w, h)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" '
            f'viewBox="{x} {y} {w} {h}">\n')
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + body + "</svg>\n"


def el(tag, **attrs):
    text = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f"  <{tag} {text}/>\n"


def path(d, fill="none", **attrs):
    return el("path", d=d, fill=fill, **attrs)


def stroke(d, color=LINE, width=4, **attrs):
    return path(d, stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attrs)


def outlined(d, fill, width=4, color=LINE):
    return path(d, fill=fill, stroke=color, stroke_width=width, stroke_linejoin="round")


def mirror_x(points):
    """Mirrors "x,y" pairs of a path around the figure's centre line x = 400."""
    out = []
    for token in points.split():
        if "," in token:
            px, py = token.split(",")
            out.append(f"{800 - float(px):g},{py}")
        else:
            out.append(token)
    return " ".join(out)


def linear(gid, top, bottom):
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


def radial(gid, inner, outer, inner_opacity=1, outer_opacity=0):
    return (f'    <radialGradient id="{gid}" cx="50%" cy="50%" r="50%">\n'
            f'      <stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>\n'
            f'      <stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/>\n'
            f'    </radialGradient>\n')


# ---------------------------------------------------------------- heroine

BACK_HAIR = ("M 400,104 C 262,104 214,214 222,372 C 228,480 204,590 214,690 "
             "C 230,730 262,700 276,724 C 296,748 320,706 340,716 L 460,716 "
             "C 480,706 504,748 524,724 C 538,700 570,730 586,690 "
             "C 596,590 572,480 578,372 C 586,214 538,104 400,104 Z")
NECK = "M 370,420 L 368,526 C 380,540 420,540 432,526 L 430,420 Z"
LEFT_LEG = "M 326,1230 C 322,1300 318,1360 316,1400 L 392,1400 C 394,1340 396,1290 396,1230 Z"


def legs():
    out = ""
    for d in (LEFT_LEG, mirror_x(LEFT_LEG)):
        out += outlined(d, SKIN)
    return out


def skirt():
    """A plain sage midi skirt, falling past the knees with soft folds."""
    d = ("M 316,850 L 484,850 C 506,980 526,1160 540,1326 "
         "Q 400,1350 260,1326 C 274,1160 294,980 316,850 Z")
    out = outlined(d, SKIRT)
    for d in ("M 356,930 C 346,1060 338,1200 334,1320", "M 448,960 C 458,1090 464,1210 468,1324"):
        out += stroke(d, SKIRT_SHADE, 4, opacity="0.7")
    out += path("M 316,850 L 484,850 L 490,880 L 310,880 Z", SKIRT_SHADE)
    return out


def hands():
    """Both hands, clasped in front of the waist."""
    out = el("ellipse", cx=418, cy=896, rx=28, ry=23, fill=SKIN, stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=384, cy=900, rx=29, ry=23, fill=SKIN, stroke=LINE, stroke_width=4)
    for x in (392, 404):
        out += stroke(f"M {x},884 C {x + 6},890 {x + 6},902 {x + 2},910", SKIN_SHADE, 3)
    return out


def blouse():
    """A plain cream blouse with a small V neck under an open lilac cardigan."""
    torso = ("M 368,512 C 326,528 282,538 262,566 C 248,610 262,700 300,760 "
             "C 312,800 316,834 318,866 L 482,866 C 484,834 488,800 500,760 "
             "C 538,700 552,610 538,566 C 518,538 474,528 432,512 Z")
    sleeve = ("M 268,564 C 232,584 214,660 214,740 C 214,800 262,860 336,902 "
              "L 356,866 C 300,836 262,790 264,740 C 266,690 282,636 304,602 Z")
    # The blouse shows between the cardigan's open fronts.
    front = ("M 366,512 C 374,600 372,760 360,866 L 440,866 "
             "C 428,760 426,600 434,512 Z")
    placket = "M 366,512 C 374,600 372,760 360,866"
    side = "M 270,600 C 272,680 296,740 318,780 C 314,720 300,660 296,610 Z"
    out = outlined(torso, CARDIGAN)
    for d in (side, mirror_x(side)):
        out += path(d, CARDIGAN_SHADE)
    out += outlined(front, BLOUSE, 3)
    out += outlined("M 376,514 L 400,566 L 424,514 C 416,522 384,522 376,514 Z", SKIN, 3)
    out += stroke("M 400,566 L 400,860", BLOUSE_SHADE, 3)
    for y in (610, 680, 750, 820):
        out += el("circle", cx=400, cy=y, r=5, fill=BLOUSE_SHADE)
    for d in (placket, mirror_x(placket)):
        out += stroke(d, CARDIGAN_RIB, 10)
        out += stroke(d, CARDIGAN_SHADE, 3)
    for y in (640, 720, 800):
        out += el("circle", cx=368, cy=y, r=6, fill=BLOUSE, stroke=LINE, stroke_width=2)
    hem = "M 318,846 L 360,846 L 360,866 L 318,866 Z"
    for d in (hem, mirror_x(hem)):
        out += outlined(d, CARDIGAN_RIB, 3)
    for d in (sleeve, mirror_x(sleeve)):
        out += outlined(d, CARDIGAN)
    for cuff in ("M 336,902 L 356,866 L 340,854 L 318,890 Z",):
        out += outlined(cuff, CARDIGAN_RIB, 3)
        out += outlined(mirror_x(cuff), CARDIGAN_RIB, 3)
    return out


def sweater():
    torso = ("M 366,510 C 320,526 272,536 252,566 C 236,620 250,720 284,790 "
             "C 294,850 292,910 290,958 L 510,958 C 508,910 506,850 516,790 "
             "C 550,720 564,620 548,566 C 528,536 480,526 434,510 Z")
    sleeve = ("M 258,560 C 214,584 196,670 198,750 C 200,812 254,874 330,914 "
              "L 360,866 C 300,836 266,790 268,744 C 270,690 290,636 312,600 Z")
    out = outlined(torso, KNIT)
    for x in range(304, 500, 24):
        out += stroke(f"M {x},600 L {x},930", KNIT_SHADE, 3, opacity="0.55")
    out += outlined("M 290,928 L 510,928 L 510,962 L 290,962 Z", KNIT_RIB)
    for d in (sleeve, mirror_x(sleeve)):
        out += outlined(d, KNIT)
    for cuff in ("M 330,914 L 360,866 L 340,852 L 308,902 Z",):
        out += outlined(cuff, KNIT_RIB, 3)
        out += outlined(mirror_x(cuff), KNIT_RIB, 3)
    # A ribbed crew neck and a small knitted heart on the chest.
    out += outlined("M 360,508 C 372,540 428,540 440,508 C 430,528 370,528 360,508 Z", KNIT_RIB, 3)
    out += outlined("M 460,660 C 452,646 432,650 436,666 C 440,678 460,690 460,690 "
                    "C 460,690 480,678 484,666 C 488,650 468,646 460,660 Z", RIBBON, 3)
    return out


def figure_back():
    return outlined(BACK_HAIR, HAIR_SHADE) + outlined(NECK, SKIN) + \
        path("M 370,470 C 390,492 410,492 430,470 L 430,500 C 410,516 390,516 370,500 Z", SKIN_SHADE)


def face_base():
    face = ("M 290,236 C 288,330 306,408 356,446 Q 400,472 444,446 "
            "C 494,408 512,330 510,236 Z")
    front = ("M 400,100 C 298,100 250,172 258,290 C 262,360 266,420 280,476 "
             "L 300,446 C 298,386 300,334 314,290 L 330,306 L 350,250 L 372,312 "
             "L 396,256 L 420,310 L 442,252 L 464,304 L 478,262 L 488,292 "
             "C 500,334 502,386 500,446 L 520,476 C 534,420 538,360 542,290 "
             "C 550,172 502,100 400,100 Z")
    out = ""
    for cx in (288, 512):
        out += el("ellipse", cx=cx, cy=336, rx=17, ry=27, fill=SKIN, stroke=LINE, stroke_width=4)
    out += outlined(face, SKIN)
    out += stroke("M 399,382 L 402,390", SKIN_SHADE, 4)
    out += outlined(front, HAIR)
    out += path("M 300,190 C 360,160 440,160 500,190 C 492,204 486,206 478,200 "
                "C 430,180 370,180 322,200 C 314,206 306,204 300,190 Z", HAIR_SHINE, opacity="0.8")
    out += stroke("M 276,330 C 282,380 288,420 296,452", HAIR_SHADE, 4)
    out += stroke("M 524,330 C 518,380 512,420 504,452", HAIR_SHADE, 4)
    # A small hair clip on the left side.
    out += outlined("M 300,228 L 336,210 L 342,224 L 306,242 Z", RIBBON, 3)
    return out


def mirel_body():
    return svg(FIGURE, figure_back() + legs() + skirt() + blouse() + hands())


def mirel_clothes():
    body = figure_back() + legs() + skirt() + sweater() + hands() + face_base()
    return svg(FIGURE, body, pixels=CLOTHES_PIXELS)


def mirel_face_base():
    return svg(FACE_BASE, face_base())


# ------------------------------------------------------------ expressions

EYE_DEFS = linear("iris", IRIS_TOP, IRIS_BOTTOM)


def open_eye(cx, cy, ry=28, pupil=12):
    """One open eye: iris, pupil, shine, lash line."""
    out = el("ellipse", cx=cx, cy=cy, rx=22, ry=ry, fill="url(#iris)")
    out += el("ellipse", cx=cx, cy=cy + 3, rx=pupil * 0.8, ry=pupil, fill=PUPIL)
    out += el("circle", cx=cx - 8, cy=cy - 10, r=7, fill="#ffffff")
    out += el("circle", cx=cx + 8, cy=cy + 12, r=3, fill="#ffffff")
    top = cy - ry - 2
    side = 1 if cx > 400 else -1
    out += stroke(f"M {cx - 30 * side},{top + 10} Q {cx},{top - 8} {cx + 30 * side},{top + 6} "
                  f"L {cx + 36 * side},{top}", "#3b2a26", 7)
    out += stroke(f"M {cx - 8},{cy + ry + 3} L {cx + 8},{cy + ry + 3}", LINE, 3, opacity="0.6")
    return out


def brows(inner_y, outer_y, bend=8):
    """Both brows; `bend` lifts their middle, a negative one lets it sag."""
    mid = (inner_y + outer_y) / 2 - bend
    out = stroke(f"M 324,{outer_y} Q 350,{mid:g} 376,{inner_y}", HAIR_SHADE, 5)
    out += stroke(f"M 476,{outer_y} Q 450,{mid:g} 424,{inner_y}", HAIR_SHADE, 5)
    return out


def expression(body):
    return svg(EXPRESSION, body, defs=EYE_DEFS)


def face_smile():
    body = brows(290, 292) + open_eye(352, 340) + open_eye(448, 340)
    body += outlined("M 382,408 Q 400,436 418,408 Q 400,416 382,408 Z", MOUTH, 3)
    return expression(body)


def face_surprised():
    body = brows(276, 282, bend=10) + open_eye(352, 338, ry=31, pupil=9) + open_eye(448, 338, ry=31, pupil=9)
    body += el("ellipse", cx=400, cy=420, rx=10, ry=13, fill=MOUTH, stroke=LINE, stroke_width=3)
    return expression(body)


def sad_eye(cx, cy, ry=27):
    """An eye under a lid that droops toward the outer corner, looking down, wet below."""
    side = 1 if cx > 400 else -1
    inner, outer, top = cx - 30 * side, cx + 30 * side, cy - ry - 2
    out = el("ellipse", cx=cx, cy=cy, rx=22, ry=ry, fill="url(#iris)")
    out += el("ellipse", cx=cx, cy=cy + 7, rx=9, ry=11, fill=PUPIL)
    out += el("circle", cx=cx - 7, cy=cy + 2, r=5, fill="#ffffff")
    out += path(f"M {inner},{top - 8} L {outer},{top - 8} L {outer},{top + 22} "
                f"Q {cx},{top + 8} {inner},{top + 6} Z", SKIN)
    out += stroke(f"M {inner},{top + 8} Q {cx},{top + 4} {outer},{top + 22} L {outer + 4 * side},{top + 30}",
                  "#3b2a26", 7)
    out += stroke(f"M {cx - 16},{cy + ry + 1} Q {cx},{cy + ry + 6} {cx + 16},{cy + ry + 1}", "#8fcbe8", 4)
    return out


def face_sad():
    body = brows(280, 298, bend=-3) + sad_eye(352, 344) + sad_eye(448, 344)
    body += stroke("M 386,422 Q 400,410 414,422", LINE, 4)
    body += path("M 326,382 C 320,394 318,402 326,406 C 334,402 332,394 326,382 Z", "#9fd6f2",
                 stroke="#5fa8cf", stroke_width=2)
    return expression(body)


def face_closed():
    body = brows(292, 294)
    for cx in (352, 448):
        body += stroke(f"M {cx - 28},{336} Q {cx},{362} {cx + 28},{336}", "#3b2a26", 6)
    body += outlined("M 386,410 Q 400,428 414,410 Q 400,416 386,410 Z", MOUTH, 3)
    return expression(body)


def blush():
    out = ""
    for cx in (338, 462):
        out += el("ellipse", cx=cx, cy=390, rx=32, ry=13, fill=BLUSH, opacity="0.6")
        for dx in (-14, 0, 14):
            out += stroke(f"M {cx + dx + 4},{382} L {cx + dx - 4},{396}", "#e77c7c", 3)
    return svg(BLUSH_BOX, out)


# ------------------------------------------------------------------ props

def prop_teacup():
    out = el("ellipse", cx=120, cy=176, rx=100, ry=20, fill="#ffffff", stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=120, cy=172, rx=60, ry=9, fill="#e9e0d6")
    out += outlined("M 182,104 C 226,100 228,150 180,150", "none", 9)
    out += stroke("M 182,104 C 226,100 228,150 180,150", "#ffffff", 4)
    out += outlined("M 52,88 L 188,88 C 186,140 160,170 120,170 C 80,170 54,140 52,88 Z", "#ffffff")
    out += el("ellipse", cx=120, cy=88, rx=68, ry=12, fill="#c98a5a", stroke=LINE, stroke_width=4)
    out += outlined("M 120,128 C 114,118 100,120 102,132 C 104,140 120,150 120,150 "
                    "C 120,150 136,140 138,132 C 140,120 126,118 120,128 Z", RIBBON, 3)
    for x in (96, 128):
        out += stroke(f"M {x},66 C {x - 12},50 {x + 12},38 {x},20", "#c9c3d6", 5, opacity="0.8")
    return svg((0, 0, 240, 200), out)


# ------------------------------------------------------------ backgrounds

ROOM = {
    "day": dict(wall_top="#fdf3e8", wall_bottom="#f8e6d6", stripe="#f3dccb",
                panel="#ecd7c3", rail="#d9b897", floor_top="#dcb48a", floor_bottom="#c99d70",
                plank="#b98b5f", sky_top="#8fcbf2", sky_bottom="#dff3fd", frame="#ffffff",
                curtain="#f5b7a8", curtain_shade="#e49a8b", shelf="#c48b5f",
                shelf_shade="#a87148", rug="#f3cbc3", rug_edge="#e4a79c", light="#fffbe8",
                light_opacity="0.28", shade="#2a2140", shade_opacity="0"),
    "evening": dict(wall_top="#e7c2b6", wall_bottom="#d8a793", stripe="#dcb2a2",
                    panel="#c99582", rail="#a8705a", floor_top="#b9865f", floor_bottom="#9a6a49",
                    plank="#85583b", sky_top="#5d5a9c", sky_bottom="#f7a66b", frame="#f6e2d6",
                    curtain="#d98f86", curtain_shade="#bd7169", shelf="#9d6842",
                    shelf_shade="#7f5133", rug="#d9a49d", rug_edge="#c4847c", light="#ffc27a",
                    light_opacity="0.22", shade="#2a2140", shade_opacity="0.12"),
}

BOOKS = ["#e98a7c", "#7fb3d5", "#f2c66d", "#9ccf9a", "#b79ad6", "#f0a3c0", "#6f9cc7"]


def background(name):
    c = ROOM[name]
    defs = linear("wall", c["wall_top"], c["wall_bottom"])
    defs += linear("floor", c["floor_top"], c["floor_bottom"])
    defs += linear("sky", c["sky_top"], c["sky_bottom"])
    defs += radial("glow", "#ffd27f", "#ffd27f", 0.75, 0)
    out = el("rect", x=0, y=0, width=1080, height=1340, fill="url(#wall)")
    for x in range(60, 1080, 120):
        out += el("rect", x=x, y=0, width=36, height=1150, fill=c["stripe"], opacity="0.5")
    out += el("rect", x=0, y=1150, width=1080, height=190, fill=c["panel"])
    out += el("rect", x=0, y=1140, width=1080, height=16, fill=c["rail"])
    out += el("rect", x=0, y=1340, width=1080, height=580, fill="url(#floor)")
    for y in (1400, 1480, 1580, 1700, 1840):
        out += el("rect", x=0, y=y, width=1080, height=4, fill=c["plank"], opacity="0.6")
    out += el("rect", x=0, y=1334, width=1080, height=12, fill=c["rail"])
    out += window(c, name)
    out += bookshelf(c)
    out += clock(c)
    out += el("ellipse", cx=540, cy=1690, rx=440, ry=120, fill=c["rug"], stroke=c["rug_edge"],
              stroke_width=10)
    out += el("ellipse", cx=540, cy=1690, rx=380, ry=92, fill="none", stroke=c["rug_edge"],
              stroke_width=4, stroke_dasharray="18 14")
    out += side_table(c)
    out += cushion(c)
    out += path("M 220,980 L 640,980 L 860,1900 L 20,1900 Z", c["light"], opacity=c["light_opacity"])
    if name == "evening":
        out += el("circle", cx=915, cy=520, r=150, fill="url(#glow)")
        out += lamp()
        out += fairy_lights()
    out += el("rect", x=0, y=0, width=1080, height=1920, fill=c["shade"], opacity=c["shade_opacity"])
    return svg((0, 0, 1080, 1920), out, defs=defs)


def window(c, name):
    out = el("rect", x=150, y=250, width=560, height=740, rx=12, fill=c["frame"], stroke=c["rail"],
             stroke_width=6)
    out += el("rect", x=180, y=280, width=500, height=680, fill="url(#sky)")
    if name == "day":
        for cx, cy, s in ((300, 420, 1.0), (560, 560, 0.8), (380, 700, 0.6)):
            for dx, dy, r in ((0, 0, 46), (-44, 16, 32), (44, 14, 34), (20, -26, 30)):
                out += el("circle", cx=round(cx + dx * s), cy=round(cy + dy * s), r=round(r * s),
                          fill="#ffffff", opacity="0.9")
    else:
        out += el("circle", cx=520, cy=900, r=90, fill="#ffd98a", opacity="0.95")
        out += el("rect", x=180, y=900, width=500, height=60, fill="#c9728a", opacity="0.55")
        for cx, cy in ((260, 380), (330, 330), (600, 360), (470, 420)):
            out += el("circle", cx=cx, cy=cy, r=4, fill="#fff7d6")
    out += el("rect", x=424, y=280, width=12, height=680, fill=c["frame"])
    out += el("rect", x=180, y=614, width=500, height=12, fill=c["frame"])
    out += el("rect", x=130, y=980, width=600, height=28, rx=6, fill=c["frame"], stroke=c["rail"],
              stroke_width=4)
    # Wind chime hanging at the top of the window.
    out += stroke("M 330,280 L 330,330", "#9a8c84", 3)
    out += path("M 306,362 C 306,334 354,334 354,362 Z", "#bfe3f0", stroke="#7fb0c6", stroke_width=3)
    out += stroke("M 330,362 L 330,400", "#9a8c84", 2)
    out += el("rect", x=320, y=400, width=20, height=34, rx=3, fill="#f7d7e0", stroke="#d99aac",
              stroke_width=2)
    out += curtains(c)
    out += daisy_pot(290, 980)
    return out


def curtains(c):
    left = "M 110,230 L 250,230 C 230,420 210,560 246,700 C 210,820 170,900 150,1010 L 110,1010 Z"
    out = ""
    for d in (left, mirror_x_room(left)):
        out += path(d, c["curtain"], stroke=c["curtain_shade"], stroke_width=4)
    for x in (150, 190):
        out += stroke(f"M {x},250 C {x - 6},450 {x + 6},640 {x - 10},990", c["curtain_shade"], 4)
        out += stroke(f"M {860 - x},250 C {866 - x},450 {854 - x},640 {870 - x},990", c["curtain_shade"], 4)
    out += el("rect", x=90, y=214, width=680, height=20, rx=10, fill=c["rail"])
    for cx in (234, 626):
        out += el("ellipse", cx=cx, cy=700, rx=22, ry=12, fill=RIBBON)
    return out


def mirror_x_room(points):
    out = []
    for token in points.split():
        if "," in token:
            px, py = token.split(",")
            out.append(f"{860 - float(px):g},{py}")
        else:
            out.append(token)
    return " ".join(out)


def daisy_pot(cx, base):
    out = stroke(f"M {cx},{base - 60} C {cx - 10},{base - 110} {cx - 30},{base - 140} {cx - 36},{base - 160}",
                 "#6fa86a", 5)
    out += stroke(f"M {cx},{base - 60} C {cx + 8},{base - 120} {cx + 26},{base - 150} {cx + 30},{base - 176}",
                  "#6fa86a", 5)
    out += path(f"M {cx - 8},{base - 100} C {cx - 40},{base - 110} {cx - 44},{base - 86} {cx - 8},{base - 90} Z",
                "#86bf7f")
    for fx, fy in ((cx - 36, base - 166), (cx + 30, base - 182)):
        for i in range(8):
            dx = [0, 14, 20, 14, 0, -14, -20, -14][i]
            dy = [-20, -14, 0, 14, 20, 14, 0, -14][i]
            out += el("ellipse", cx=fx + dx, cy=fy + dy, rx=9, ry=9, fill="#ffffff", stroke="#e6ddd2",
                      stroke_width=2)
        out += el("circle", cx=fx, cy=fy, r=9, fill="#f7c948")
    out += path(f"M {cx - 40},{base - 64} L {cx + 40},{base - 64} L {cx + 30},{base} L {cx - 30},{base} Z",
                "#e58a6e", stroke="#c56c54", stroke_width=3)
    return out


def bookshelf(c):
    out = el("rect", x=790, y=600, width=250, height=740, rx=8, fill=c["shelf"])
    out += el("rect", x=808, y=620, width=214, height=700, fill=c["shelf_shade"])
    for row, y in enumerate((780, 960, 1140, 1320)):
        out += el("rect", x=800, y=y, width=230, height=18, fill=c["shelf"])
        x = 816
        i = row * 2
        while x < 1000 and row < 3:
            w = 22 + (i * 7) % 14
            h = 120 + (i * 13) % 40
            out += el("rect", x=x, y=y - h, width=w, height=h, rx=3, fill=BOOKS[i % len(BOOKS)])
            x += w + 4
            i += 1
    out += el("circle", cx=970, cy=1290, r=22, fill="#f3a6b8")
    out += el("circle", cx=945, cy=1300, r=16, fill="#c8e6f2")
    return out


def clock(c):
    out = el("circle", cx=930, cy=380, r=70, fill="#fffaf2", stroke=c["rail"], stroke_width=8)
    for dx, dy in ((0, -52), (52, 0), (0, 52), (-52, 0)):
        out += el("circle", cx=930 + dx, cy=380 + dy, r=5, fill=c["rail"])
    out += stroke("M 930,380 L 930,336", "#5a4038", 6)
    out += stroke("M 930,380 L 962,398", "#5a4038", 5)
    out += el("circle", cx=930, cy=380, r=7, fill=RIBBON)
    return out


def side_table(c):
    out = outlined("M 120,1392 L 108,1560 L 126,1560 L 150,1400 Z", c["shelf_shade"], 3, c["rail"])
    out += outlined("M 290,1392 L 302,1560 L 284,1560 L 260,1400 Z", c["shelf_shade"], 3, c["rail"])
    out += el("ellipse", cx=205, cy=1392, rx=130, ry=22, fill=c["shelf_shade"])
    out += el("ellipse", cx=205, cy=1380, rx=130, ry=26, fill=c["shelf"], stroke=c["rail"],
              stroke_width=4)
    return out


def cushion(c):
    out = el("ellipse", cx=905, cy=1446, rx=120, ry=34, fill=c["rug_edge"], opacity="0.6")
    out += el("ellipse", cx=905, cy=1420, rx=116, ry=40, fill=c["curtain"], stroke=c["curtain_shade"],
              stroke_width=4)
    out += el("ellipse", cx=905, cy=1412, rx=70, ry=18, fill="#ffffff", opacity="0.25")
    out += el("circle", cx=905, cy=1418, r=7, fill=c["curtain_shade"])
    return out


def lamp():
    out = outlined("M 880,600 L 950,600 L 940,566 L 890,566 Z", "#8c6b5a", 3, "#5f4538")
    out += outlined("M 906,566 L 924,566 L 922,500 L 908,500 Z", "#d9c3a5", 2, "#8c6b5a")
    out += outlined("M 860,504 L 970,504 L 946,430 L 884,430 Z", "#ffe3a8", 3, "#d9a55c")
    return out


def fairy_lights():
    out = stroke("M 40,150 Q 270,230 500,150 Q 730,230 1040,140", "#7a5c4e", 3)
    colors = ["#ffe08a", "#ffb3a7", "#bfe6ff", "#d8f5b0"]
    points = [(80, 164), (170, 186), (270, 196), (370, 184), (460, 162), (560, 170),
              (660, 192), (760, 192), (860, 174), (960, 154)]
    for i, (x, y) in enumerate(points):
        out += el("circle", cx=x, cy=y + 12, r=16, fill="url(#glow)")
        out += el("circle", cx=x, cy=y + 12, r=7, fill=colors[i % len(colors)])
    return out


# ---------------------------------------------------------------------- UI

def ui_dialogue_panel():
    out = el("rect", x=8, y=14, width=984, height=376, rx=40, fill="#7a4a5a", opacity="0.18")
    out += el("rect", x=4, y=4, width=984, height=376, rx=40, fill="#fffaf6", opacity="0.92",
              stroke="#f1a9a0", stroke_width=8)
    out += el("rect", x=26, y=26, width=940, height=332, rx=26, fill="none", stroke="#f6cfc8",
              stroke_width=3, stroke_dasharray="14 10")
    return svg((0, 0, 1000, 400), out)


def ui_name_plate():
    out = el("rect", x=4, y=8, width=352, height=84, rx=42, fill="#b9525a", opacity="0.25")
    out += el("rect", x=2, y=2, width=352, height=84, rx=42, fill="#ef8a86")
    out += el("rect", x=22, y=10, width=312, height=28, rx=14, fill="#ffffff", opacity="0.25")
    return svg((0, 0, 360, 96), out)


def ui_choice_button():
    out = el("rect", x=6, y=12, width=828, height=112, rx=56, fill="#7a4a5a", opacity="0.18")
    out += el("rect", x=4, y=4, width=828, height=112, rx=56, fill="#fffaf3", stroke="#ef8a86",
              stroke_width=6)
    out += outlined("M 70,58 C 62,44 42,48 46,64 C 50,76 70,88 70,88 C 70,88 90,76 94,64 "
                    "C 98,48 78,44 70,58 Z", "#ef8a86", 2, "#d56f6b")
    return svg((0, 0, 840, 130), out)


def ui_tap_indicator():
    out = outlined("M 30,20 C 24,8 6,10 8,26 C 10,38 30,52 30,52 C 30,52 50,38 52,26 "
                   "C 54,10 36,8 30,20 Z", "#ef8a86", 3, "#c8605c")
    out += el("ellipse", cx=20, cy=22, rx=5, ry=3, fill="#ffffff", opacity="0.7")
    return svg((0, 0, 60, 60), out)


SPRITES = {
    "bg_room_day": lambda: background("day"),
    "bg_room_evening": lambda: background("evening"),
    "mirel_body": mirel_body,
    "mirel_clothes": mirel_clothes,
    "mirel_face_base": mirel_face_base,
    "mirel_face_smile": face_smile,
    "mirel_face_surprised": face_surprised,
    "mirel_face_sad": face_sad,
    "mirel_face_closed": face_closed,
    "mirel_blush": blush,
    "prop_teacup": prop_teacup,
    "ui_dialogue_panel": ui_dialogue_panel,
    "ui_name_plate": ui_name_plate,
    "ui_choice_button": ui_choice_button,
    "ui_tap_indicator": ui_tap_indicator,
}


def main():
    for name, draw in SPRITES.items():
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
