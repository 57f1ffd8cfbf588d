"""Ellin, the game's heroine, as layers of one 800 x 1400 figure space.

Four kinds of layer make up every picture of her, each cut out of the figure
space by its viewBox (so a composite places a layer at the corner of its box):

  ellin_<P>_body[_<costume>]  the whole figure without the front of the head:
                              back hair, neck, outfit, arms and hands
  ellin_<P>_head              ears, face, nose, front hair and side locks
  ellin_<P>_<expression>      brows, eyes, mouth (and blush or a tear)
  ellin_<P>_top_<costume>     what a costume wears over the head (hood, hats,
                              veil, hair ornaments)

<P> is the pose, A (hands folded in front) or B (head tilted, a hand on her
chest). Heads
and expressions are shared by every costume of a pose.
"""

import json
import math
import os

from make_sprites import LINE, SKIN, SKIN_SHADE, el, linear, mirror_x, outlined, path, stroke, svg
from shapes import flower, heart_path, star_path

HAIR, HAIR_SHADE, HAIR_SHINE, HAIR_LINE = "#6a4336", "#4f2f26", "#97654f", "#43271f"
IRIS_TOP, IRIS_BOTTOM, PUPIL, LASH = "#6b3f22", "#d49a55", "#3b2216", "#2f1c16"
MOUTH, BLUSH, TEAR = "#cf5c66", "#f49b9b", "#9fd6f2"
GOLD, GOLD_DARK, WHITE = "#f2c66d", "#c9923f", "#ffffff"

FIGURE = (0, 0, 800, 1400)
# Cut-outs of the shared layers per pose: (x, y, width, height).
HEAD_BOX = {"A": (240, 120, 320, 540), "B": (230, 100, 370, 580)}
FACE_BOX = {"A": (300, 270, 200, 170), "B": (290, 250, 230, 200)}
TOP_BOX = {"A": (180, 0, 440, 640), "B": (180, 0, 480, 660)}

# The head of pose B leans toward her waving hand, turned about the neck.
TILT = {"A": 0, "B": 5}
NECK_PIVOT = (400, 450)

EXPRESSIONS = ["default", "smile", "laugh", "shy", "surprised", "sad", "pout", "sleepy"]
# The costumes, by their suffixes in the game's facts (content/game-facts.json, which the game
# writes): each has an outfit and a top below.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game-facts.json"), encoding="utf-8") as _f:
    COSTUMES = [c["suffix"][1:] for c in json.load(_f)["costumes"] if c["suffix"]]
POSES = ["A", "B"]


def tilted(body, pose):
    if not TILT[pose]:
        return body
    return f'  <g transform="rotate({TILT[pose]} {NECK_PIVOT[0]} {NECK_PIVOT[1]})">\n{body}  </g>\n'


def limb(points, fill, width, line=LINE, opacity=None, cap="round"):
    """A band along the points, outlined like every other shape."""
    d = "M " + " L ".join(f"{x:g},{y:g}" for x, y in points)
    extra = {"opacity": opacity} if opacity else {}
    out = path(d, stroke=line, stroke_width=width + 8, stroke_linecap=cap, stroke_linejoin="round", **extra)
    out += path(d, stroke=fill, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **extra)
    return out


def part_of(points, t):
    """The first fraction t of a polyline, measured along its length."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    left = t * sum(lengths)
    out = [points[0]]
    for (a, b), n in zip(zip(points, points[1:]), lengths):
        if left >= n:
            out.append(b)
            left -= n
            continue
        f = left / n
        out.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
        break
    return out


def end_direction(points):
    (ax, ay), (bx, by) = points[-2], points[-1]
    n = math.dist((ax, ay), (bx, by)) or 1
    return (bx - ax) / n, (by - ay) / n


# ------------------------------------------------------------ arms, hands

# Shoulder, elbow, wrist of each arm; left and right as the viewer sees them.
ARMS = {
    "A": [[(294, 550), (262, 742), (362, 866)], [(506, 550), (538, 742), (438, 866)]],
    "B": [[(294, 550), (270, 748), (298, 902)], [(506, 550), (552, 746), (466, 676)]],
}
ARM_WIDTH = 44


def sleeve(points, fill, t, width, cuff=None):
    """A sleeve over the first fraction t of the arm, square at its end, with an optional cuff band."""
    part = part_of(points, t)
    sx, sy = part[0]
    out = el("circle", cx=sx, cy=sy, r=width / 2 + 4, fill=LINE)
    out += limb(part, fill, width, cap="butt")
    out += el("circle", cx=sx, cy=sy, r=width / 2, fill=fill)
    dx, dy = end_direction(part)
    ex, ey = part[-1]
    nx, ny = -dy * (width / 2 + 3), dx * (width / 2 + 3)
    if cuff:
        a = (ex - dx * 16, ey - dy * 16)
        out += path(f"M {a[0]:g},{a[1]:g} L {ex:g},{ey:g}", stroke=cuff, stroke_width=width,
                    stroke_linecap="butt")
    out += stroke(f"M {ex + nx:.1f},{ey + ny:.1f} L {ex - nx:.1f},{ey - ny:.1f}", LINE, 4)
    return out


def hands(pose):
    if pose == "A":
        out = el("ellipse", cx=420, cy=878, rx=26, ry=22, fill=SKIN, stroke=LINE, stroke_width=4)
        out += el("ellipse", cx=384, cy=884, rx=27, ry=22, fill=SKIN, stroke=LINE, stroke_width=4)
        for x in (394, 405):
            out += stroke(f"M {x},868 C {x + 6},874 {x + 6},888 {x + 2},896", SKIN_SHADE, 3)
        return out
    # A hand resting at her side, and the other laid on her chest.
    out = outlined("M 284,900 C 280,930 288,952 304,952 C 318,952 322,932 316,900 Z", SKIN)
    out += stroke("M 296,930 L 298,946", SKIN_SHADE, 3)
    palm = ("M 494,690 C 480,706 446,708 424,694 C 406,682 402,658 414,646 "
            "C 426,634 458,638 478,652 C 490,662 500,678 494,690 Z")
    out += limb([(474, 654), (456, 630)], SKIN, 13)
    out += outlined(palm, SKIN)
    for d in ("M 424,652 C 416,664 416,678 426,688", "M 438,648 C 430,662 430,680 440,694"):
        out += stroke(d, SKIN_SHADE, 3)
    return out


def bare_arms(pose):
    return "".join(limb(points, SKIN, ARM_WIDTH) for points in ARMS[pose])


def sleeves(pose, fill, t, width=ARM_WIDTH + 10, cuff=None):
    """Sleeves over bare arms, so a sleeve that stops short of the wrist shows the forearm."""
    return bare_arms(pose) + "".join(sleeve(points, fill, t, width, cuff) for points in ARMS[pose])


def wide_sleeves(pose, fill, shade, trim, drop=120):
    """Long hanging sleeves (kimono): a broad band along the arm and the cloth falling from the forearm."""
    out = ""
    for shoulder, elbow, wrist in ARMS[pose]:
        ex, ey = elbow
        wx, wy = wrist
        if wy < ey:
            # A raised forearm: the sleeve falls from the elbow.
            drape = (f"M {ex - 34:g},{ey - 10:g} L {ex + 30:g},{ey - 10:g} L {ex + 26:g},{ey + drop:g} "
                     f"Q {ex - 4:g},{ey + drop + 26:g} {ex - 30:g},{ey + drop - 10:g} Z")
        else:
            drape = (f"M {ex:g},{ey - 10:g} L {wx:g},{wy - 10:g} L {wx:g},{wy + drop:g} "
                     f"Q {(ex + wx) / 2:g},{max(ey, wy) + drop + 30:g} {ex:g},{ey + drop:g} Z")
        out += outlined(drape, shade, 5)
        out += sleeve([shoulder, elbow, wrist], fill, 1.0, 72, cuff=trim)
    return out


# ----------------------------------------------------------------- hair

BACK_HAIR_LONG = ("M 400,146 C 300,146 260,228 266,360 C 270,470 248,600 256,722 "
                  "C 272,752 298,732 312,750 C 330,768 352,736 370,744 L 430,744 "
                  "C 448,736 470,768 488,750 C 502,732 528,752 544,722 "
                  "C 552,600 530,470 534,360 C 540,228 500,146 400,146 Z")
BACK_HAIR_SHORT = ("M 400,146 C 300,146 262,228 268,360 C 272,430 276,480 300,520 L 500,520 "
                   "C 524,480 528,430 532,360 C 538,228 500,146 400,146 Z")
NECK = "M 380,400 L 378,520 C 388,532 412,532 422,520 L 420,400 Z"


def back_hair(pose, long=True):
    d = BACK_HAIR_LONG if long else BACK_HAIR_SHORT
    out = outlined(d, HAIR_SHADE, 4, HAIR_LINE)
    if long:
        out += stroke("M 290,420 C 286,520 280,620 284,720", HAIR, 5, opacity="0.6")
        out += stroke(mirror_x("M 290,420 C 286,520 280,620 284,720"), HAIR, 5, opacity="0.6")
    return tilted(out, pose)


def neck():
    out = outlined(NECK, SKIN)
    out += path("M 380,452 C 392,472 408,472 420,452 L 420,486 C 408,500 392,500 380,486 Z", SKIN_SHADE)
    return out


FACE = ("M 322,250 C 318,330 330,394 368,428 Q 400,450 432,428 "
        "C 470,394 482,330 478,250 Z")
FRONT_HAIR = ("M 400,148 C 320,148 282,212 286,304 C 288,340 292,380 298,420 "
              "L 316,368 L 318,318 L 332,264 L 352,232 "
              "C 356,252 366,266 380,276 C 386,262 390,252 394,246 "
              "C 404,264 414,278 428,286 C 432,274 436,266 438,260 "
              "C 448,280 460,294 474,304 C 478,296 480,290 482,284 "
              "L 486,330 L 488,376 L 504,424 C 510,380 514,340 514,304 "
              "C 518,212 480,148 400,148 Z")
SIDE_LOCK = ("M 298,320 C 284,400 292,470 280,560 C 276,600 284,620 290,634 "
             "C 300,610 316,590 318,540 C 322,470 318,400 318,330 Z")


def head_parts(pose):
    out = ""
    for cx in (322, 478):
        out += el("ellipse", cx=cx, cy=346, rx=12, ry=20, fill=SKIN, stroke=LINE, stroke_width=4)
    out += outlined(FACE, SKIN)
    out += stroke("M 399,366 L 402,374", SKIN_SHADE, 4)
    # The side locks fall in front of her shoulders; their tops tuck under the front hair.
    for d in (SIDE_LOCK, mirror_x(SIDE_LOCK)):
        out += outlined(d, HAIR, 4, HAIR_LINE)
    out += stroke("M 302,400 C 300,460 298,520 290,600", HAIR_SHADE, 3)
    out += stroke(mirror_x("M 302,400 C 300,460 298,520 290,600"), HAIR_SHADE, 3)
    out += outlined(FRONT_HAIR, HAIR, 4, HAIR_LINE)
    out += path("M 330,196 C 372,172 430,172 470,194 C 464,206 458,208 450,204 "
                "C 418,190 382,190 350,204 C 342,208 336,206 330,196 Z", HAIR_SHINE, opacity="0.8")
    out += stroke("M 352,232 C 372,210 410,200 444,212", HAIR_SHADE, 4)
    # A slim gold hairpin above her left temple, as she always wears it.
    out += stroke("M 454,250 L 492,236", GOLD_DARK, 7)
    out += stroke("M 454,250 L 492,236", GOLD, 4)
    return tilted(out, pose)


def head_layer(pose):
    return svg(HEAD_BOX[pose], head_parts(pose))


# ---------------------------------------------------------- expressions

EYES = (357, 443)
EYE_Y = 334
FACE_DEFS = linear("ellin_iris", IRIS_TOP, IRIS_BOTTOM)


def eye(cx, cy=EYE_Y, ry=21, look=0, pupil=10, lid=0):
    """An open eye; `look` moves the iris sideways, `lid` lowers the upper lid by that many pixels."""
    side = 1 if cx > 400 else -1
    ix = cx + look
    out = el("ellipse", cx=ix, cy=cy, rx=16, ry=ry, fill="url(#ellin_iris)")
    out += el("ellipse", cx=ix, cy=cy + 3, rx=pupil * 0.75, ry=pupil, fill=PUPIL)
    out += el("circle", cx=ix - 6, cy=cy - 9, r=6, fill=WHITE)
    out += el("circle", cx=ix + 6, cy=cy + 10, r=2.5, fill=WHITE)
    top = cy - ry - 2 + lid
    if lid:
        out += path(f"M {cx - 26},{cy - ry - 10} L {cx + 26},{cy - ry - 10} L {cx + 26},{top + 2} "
                    f"L {cx - 26},{top + 2} Z", SKIN)
    out += stroke(f"M {cx - 24 * side},{top + 8} Q {cx},{top - 6} {cx + 24 * side},{top + 4} "
                  f"L {cx + 31 * side},{top - 3}", LASH, 6)
    out += stroke(f"M {cx - 7},{cy + ry + 3} L {cx + 7},{cy + ry + 3}", LINE, 3, opacity="0.6")
    return out


def closed_eye(cx, cy=EYE_Y, smiling=True):
    bend = -16 if smiling else 10
    return stroke(f"M {cx - 22},{cy + 4} Q {cx},{cy + 4 + bend} {cx + 22},{cy + 4}", LASH, 6)


def brows(inner, outer, bend=6):
    mid = (inner + outer) / 2 - bend
    out = stroke(f"M 334,{outer} Q 356,{mid:g} 378,{inner}", HAIR_SHADE, 5)
    out += stroke(f"M 466,{outer} Q 444,{mid:g} 422,{inner}", HAIR_SHADE, 5)
    return out


def cheeks(strong=False):
    out = ""
    for cx in (346, 454):
        out += el("ellipse", cx=cx, cy=378, rx=24, ry=9, fill=BLUSH, opacity="0.75" if strong else "0.5")
        if strong:
            for dx in (-10, 0, 10):
                out += stroke(f"M {cx + dx + 3},372 L {cx + dx - 3},384", "#e77c7c", 2.5)
    return out


def mouth_fill(d):
    return outlined(d, MOUTH, 3)


def expression_parts(name):
    l, r = EYES
    if name == "default":
        return (brows(300, 302) + eye(l) + eye(r) + cheeks()
                + stroke("M 388,400 Q 400,408 412,400", LINE, 4))
    if name == "smile":
        return (brows(298, 300) + eye(l, lid=3) + eye(r, lid=3) + cheeks()
                + mouth_fill("M 384,396 Q 400,420 416,396 Q 400,402 384,396 Z"))
    if name == "laugh":
        return (brows(294, 298, bend=8) + closed_eye(l) + closed_eye(r) + cheeks(True)
                + mouth_fill("M 380,392 Q 400,432 420,392 Q 400,398 380,392 Z")
                + el("ellipse", cx=400, cy=414, rx=9, ry=5, fill="#f29aa0"))
    if name == "shy":
        return (brows(298, 302, bend=4) + eye(l, look=7, lid=6) + eye(r, look=7, lid=6) + cheeks(True)
                + stroke("M 390,401 Q 400,408 410,401", LINE, 3.5))
    if name == "surprised":
        return (brows(286, 290, bend=8) + eye(l, ry=24, pupil=7) + eye(r, ry=24, pupil=7)
                + el("ellipse", cx=400, cy=406, rx=8, ry=10, fill=MOUTH, stroke=LINE, stroke_width=3))
    if name == "sad":
        out = brows(294, 306, bend=-3) + eye(l, lid=8, pupil=9) + eye(r, lid=8, pupil=9)
        out += stroke("M 388,408 Q 400,398 412,408", LINE, 4)
        out += path("M 336,366 C 330,378 328,386 336,390 C 344,386 342,378 336,366 Z", TEAR,
                    stroke="#5fa8cf", stroke_width=2)
        return out
    if name == "pout":
        out = stroke("M 336,298 Q 358,300 378,308", HAIR_SHADE, 5) + stroke("M 464,298 Q 442,300 422,308", HAIR_SHADE, 5)
        out += eye(l, lid=5) + eye(r, lid=5) + cheeks(True)
        out += mouth_fill("M 392,404 Q 400,396 408,404 Q 400,410 392,404 Z")
        return out
    if name == "sleepy":
        out = brows(302, 302, bend=3)
        for cx in EYES:
            out += eye(cx, lid=16, pupil=9)
        out += el("ellipse", cx=400, cy=404, rx=6, ry=7, fill=MOUTH, stroke=LINE, stroke_width=3)
        return out
    raise KeyError(name)


def expression_layer(pose, name):
    return svg(FACE_BOX[pose], tilted(expression_parts(name), pose), defs=FACE_DEFS)


# ---------------------------------------------------------------- torsos

# The base torso: neck opening at y 506, shoulders at y 540, waist 770, down to y 806.
TORSO = ("M 372,506 C 340,512 300,518 284,542 C 272,590 290,650 306,700 "
         "C 316,740 322,770 320,806 L 480,806 C 478,770 484,740 494,700 "
         "C 510,650 528,590 516,542 C 500,518 460,512 428,506 Z")


def torso(fill, bottom=806, neckline=None):
    d = TORSO.replace("806", str(bottom))
    out = outlined(d, fill)
    if neckline:
        out += neckline
    return out


def skin_legs(top=980):
    left = f"M 320,{top} C 318,1200 322,1300 326,1400 L 392,1400 C 394,1300 396,1200 396,{top} Z"
    return outlined(left, SKIN) + outlined(mirror_x(left), SKIN)


def trousers(fill, shade, seam=None):
    d = ("M 320,790 L 480,790 C 496,840 506,900 504,960 L 494,1400 L 408,1400 L 402,990 "
         "L 398,990 L 392,1400 L 306,1400 L 296,960 C 294,900 304,840 320,790 Z")
    out = outlined(d, fill)
    out += stroke("M 400,820 L 400,990", shade, 4)
    for x0, x1 in ((340, 346), (460, 454)):
        out += stroke(f"M {x0},1000 L {x1},1400", shade, 4, opacity="0.6")
    if seam:
        out += stroke("M 326,830 C 340,840 356,842 368,836", seam, 3)
        out += stroke(mirror_x("M 326,830 C 340,840 356,842 368,836"), seam, 3)
    return out


def open_front(fill, shade, bottom, edge_color=None, buttons=None):
    """The two front panels of an open shirt or cardigan, from the shoulders to `bottom`."""
    left = (f"M 372,508 C 340,512 300,518 284,542 C 270,600 284,680 296,760 "
            f"C 300,820 298,{bottom - 60} 296,{bottom} L 356,{bottom} C 352,{bottom - 100} 346,760 352,660 "
            f"C 356,600 364,550 372,508 Z")
    out = ""
    for d in (left, mirror_x(left)):
        out += outlined(d, fill)
    out += stroke(f"M 300,{bottom - 20} L 354,{bottom - 20}", shade, 6)
    out += stroke(f"M 500,{bottom - 20} L 446,{bottom - 20}", shade, 6)
    if edge_color:
        out += stroke(f"M 372,512 C 362,560 354,610 352,660 C 348,760 352,{bottom - 100} 356,{bottom}", edge_color, 5)
    for y in buttons or ():
        out += el("circle", cx=360, cy=y, r=6, fill=shade, stroke=LINE, stroke_width=2)
    return out


def skirt(fill, shade, top, hem, width=170, folds=3):
    d = (f"M 322,{top} L 478,{top} C {478 + width * 0.25:g},{top + (hem - top) * 0.45:g} "
         f"{480 + width * 0.55:g},{hem - 60} {400 + width:g},{hem} "
         f"Q 400,{hem + 40} {400 - width:g},{hem} C {320 - width * 0.55:g},{hem - 60} "
         f"{322 - width * 0.25:g},{top + (hem - top) * 0.45:g} 322,{top} Z")
    out = outlined(d, fill)
    for i in range(folds):
        f = (i + 1) / (folds + 1)
        x0 = 330 + 140 * f
        x1 = 400 - width + 2 * width * f
        out += stroke(f"M {x0:g},{top + 30} L {x1:g},{hem + 14}", shade, 5)
    return out


# ----------------------------------------------------------- outfits

def outfit_base(pose):
    """Everyday clothes: a white tee, a sage cardigan, light jeans with a tan belt."""
    sage, sage_shade = "#a9c7a0", "#8caf83"
    out = trousers("#9dbde0", "#7d9fc8", seam="#7d9fc8")
    out += torso("#fffdf8", neckline=stroke("M 376,512 Q 400,540 424,512", "#e9e0d6", 4))
    out += outlined("M 320,786 L 480,786 L 482,806 L 318,806 Z", "#c98a5a", 3)
    out += el("rect", x=392, y=784, width=18, height=24, rx=3, fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    out += stroke("M 382,514 Q 400,570 418,514", GOLD_DARK, 2)
    out += outlined(heart_path(400, 572, 9), GOLD, 2, GOLD_DARK)
    out += open_front(sage, sage_shade, 900, buttons=(620, 700, 780))
    out += sleeves(pose, sage, 0.93, cuff=sage_shade)
    return out


def outfit_doggy(pose):
    """A cosy caramel hoodie (its hood, with dog ears, is the top layer) and soft grey joggers."""
    coat, coat_shade = "#e4b783", "#c99a66"
    out = trousers("#c3bfcc", "#a6a1b2")
    d = ("M 372,506 C 332,512 290,516 276,544 C 262,600 276,680 288,760 "
         "C 292,840 288,910 286,968 L 514,968 C 512,910 508,840 512,760 "
         "C 524,680 538,600 524,544 C 510,516 468,512 428,506 Z")
    out += outlined(d, coat)
    out += outlined("M 288,936 L 512,936 L 514,970 L 286,970 Z", coat_shade, 3)
    out += outlined("M 330,800 L 470,800 C 486,840 490,880 488,920 L 312,920 C 310,880 314,840 330,800 Z",
                    "#ebc596", 4)
    # A paw print on the pocket.
    out += el("ellipse", cx=400, cy=872, rx=16, ry=13, fill="#a9754f")
    for dx, dy in ((-20, -18), (-7, -28), (7, -28), (20, -18)):
        out += el("circle", cx=400 + dx, cy=872 + dy, r=6, fill="#a9754f")
    for x in (382, 418):
        out += stroke(f"M {x},530 L {x + (-4 if x < 400 else 4)},640", "#fff3e2", 5)
        out += el("circle", cx=x + (-4 if x < 400 else 4), cy=646, r=6, fill="#fff3e2", stroke=LINE, stroke_width=2)
    out += sleeves(pose, coat, 1.0, width=ARM_WIDTH + 16, cuff=coat_shade)
    return out


def outfit_bikini(pose):
    """Summer: a polka-dot one-piece swimsuit under a long open shirt, denim shorts."""
    out = skin_legs(960)
    out += outlined("M 320,790 L 480,790 C 494,850 502,920 504,990 L 408,990 L 400,930 L 392,990 "
                    "L 296,990 C 298,920 306,850 320,790 Z", "#86acd9")
    out += stroke("M 300,976 L 396,976 M 404,976 L 500,976", "#6f94c4", 5)
    suit = ("M 356,530 L 444,530 C 470,560 492,620 494,700 C 486,740 482,770 480,800 "
            "L 320,800 C 318,770 314,740 306,700 C 308,620 330,560 356,530 Z")
    out += outlined("M 380,506 L 420,506 L 422,540 L 378,540 Z", SKIN, 3)
    out += outlined(suit, "#5fb3c4")
    out += stroke("M 360,536 Q 400,556 440,536", "#4d99aa", 4)
    for x, y in ((356, 600), (420, 620), (380, 680), (446, 700), (350, 750), (410, 760)):
        out += el("circle", cx=x, cy=y, r=6, fill=WHITE, opacity="0.85")
    out += open_front("#ffffff", "#d7e9f2", 1060, edge_color="#9fd0e6")
    for x0 in (314, 486):
        out += stroke(f"M {x0},600 L {x0 + (6 if x0 < 400 else -6)},1030", "#cfe6f1", 5)
    out += bare_arms(pose)
    out += sleeves(pose, "#ffffff", 0.5, width=ARM_WIDTH + 14, cuff="#d7e9f2")
    return out


def outfit_dress(pose):
    """An elegant periwinkle party dress with a gold sash, sheer sleeves and a pearl necklace."""
    blue, blue_shade = "#7383cc", "#5c6cb6"
    out = skin_legs(1180)
    out += skirt(blue, blue_shade, 770, 1250, width=200, folds=4)
    for x, y in ((300, 1060), (360, 1180), (470, 1010), (520, 1160), (410, 1110), (250, 1210)):
        out += path(star_path(x, y, 9, 4), "#e9ecff", opacity="0.9")
    out += torso(blue, bottom=790, neckline=stroke("M 322,528 Q 400,552 478,528", blue_shade, 4))
    out += outlined("M 380,506 C 360,512 340,518 322,526 Q 400,550 478,526 C 460,518 440,512 420,506 Z", SKIN, 3)
    out += outlined("M 318,764 L 482,764 L 484,796 L 316,796 Z", GOLD, 3, GOLD_DARK)
    out += outlined("M 452,780 C 430,760 424,796 452,784 C 480,796 474,760 452,780 Z", GOLD, 3, GOLD_DARK)
    out += stroke("M 448,786 L 436,830 M 456,786 L 470,826", GOLD_DARK, 5)
    for i in range(9):
        x = 372 + i * 7
        y = 520 + 10 * math.sin(math.pi * i / 8)
        out += el("circle", cx=x, cy=f"{y:.1f}", r=4, fill="#fffaf0", stroke="#d9cfc4", stroke_width=1.5)
    out += bare_arms(pose)
    for points in ARMS[pose]:
        out += limb(part_of(points, 0.92), "#dfe4ff", ARM_WIDTH + 6, line="#b7c0ef", opacity="0.55")
        out += limb(part_of(points, 0.18), blue, ARM_WIDTH + 18)
    return out


def outfit_witch(pose):
    """A festival witch: purple dress with an orange zigzag hem, a cape, a white collar, striped tights."""
    purple, purple_shade, orange = "#7a65b5", "#5f4d98", "#f2a65a"
    cape = ("M 300,520 C 250,640 214,900 200,1300 L 600,1300 C 586,900 550,640 500,520 Z")
    out = outlined(cape, "#4b3d73")
    out += path("M 226,1200 L 574,1200 L 600,1300 L 200,1300 Z", orange, opacity="0.9")
    left = "M 320,1100 C 318,1250 322,1320 326,1400 L 392,1400 C 394,1320 396,1250 396,1100 Z"
    for d in (left, mirror_x(left)):
        out += outlined(d, "#fbe6c6")
    for y in range(1120, 1400, 44):
        out += path(f"M 318,{y} L 396,{y} L 396,{y + 20} L 318,{y + 20} Z", purple_shade, opacity="0.9")
        out += path(f"M 404,{y} L 482,{y} L 482,{y + 20} L 404,{y + 20} Z", purple_shade, opacity="0.9")
    out += skirt(purple, purple_shade, 770, 1130, width=150, folds=3)
    zig = " ".join(f"L {250 + i * 25},{1128 + (12 if i % 2 else -6)}" for i in range(13))
    out += stroke(f"M 250,1122 {zig}", orange, 6)
    out += torso(purple, bottom=790)
    for y in (660, 700, 740):
        out += stroke(f"M 384,{y} L 416,{y + 16} M 416,{y} L 384,{y + 16}", orange, 4)
    out += outlined("M 400,512 C 370,510 322,526 318,556 C 340,584 384,580 400,540 "
                    "C 416,580 460,584 482,556 C 478,526 430,510 400,512 Z", "#fffaf3", 4)
    out += outlined("M 400,548 L 374,534 L 376,566 Z M 400,548 L 426,534 L 424,566 Z", orange, 3)
    out += sleeves(pose, purple, 0.9, cuff=orange)
    return out


def long_gown(waist, hem):
    """A gown from the shoulders to the bottom of the picture; `waist` and `hem` are the left
    edge's x at the waist (y 800) and at the bottom, the right edge mirrors them."""
    return (f"M 372,506 C 336,512 296,518 282,542 C 270,600 284,700 {waist},800 "
            f"C {waist - 2},1000 {hem + (waist - hem) // 3},1200 {hem},1400 L {800 - hem},1400 "
            f"C {800 - hem - (waist - hem) // 3},1200 {802 - waist},1000 {800 - waist},800 "
            f"C 516,700 530,600 518,542 C 504,518 464,512 428,506 Z")


def outfit_sister(pose):
    """A long blue choir robe with a wide white collar; the veil falls behind (its front is the top layer)."""
    navy, navy_shade = "#4f5f9e", "#40508a"
    out = outlined(long_gown(292, 250), navy)
    for x0, x1 in ((350, 320), (400, 400), (450, 480)):
        out += stroke(f"M {x0},860 L {x1},1400", navy_shade, 5)
    out += outlined("M 292,800 L 508,800 L 510,824 L 290,824 Z", navy_shade, 3)
    collar = ("M 400,510 C 350,510 296,522 286,560 C 300,620 360,640 400,600 "
              "C 440,640 500,620 514,560 C 504,522 450,510 400,510 Z")
    out += outlined(collar, "#fbfaff", 4)
    out += outlined("M 388,600 L 412,600 L 408,632 L 392,632 Z", "#e1dcf0", 3)
    # A small gold brooch shaped like a quaver.
    out += el("ellipse", cx=394, cy=668, rx=9, ry=7, fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    out += stroke("M 402,666 L 402,640 L 414,648", GOLD_DARK, 3)
    out += sleeves(pose, navy, 0.95, width=ARM_WIDTH + 22, cuff="#fbfaff")
    return out


def veil_back(pose):
    d = ("M 400,150 C 300,150 264,230 262,340 C 256,520 236,700 226,880 "
         "Q 400,920 574,880 C 564,700 544,520 538,340 C 536,230 500,150 400,150 Z")
    out = outlined(d, "#f4f1fb", 4, "#b9b2d0")
    out += stroke("M 280,420 C 270,600 258,760 250,870", "#dcd6ec", 4)
    out += stroke(mirror_x("M 280,420 C 270,600 258,760 250,870"), "#dcd6ec", 4)
    return tilted(out, pose)


def outfit_hanbok(pose):
    """A festive hanbok: a coral chima from high on the chest, a cream jeogori with jade trim, a red ribbon."""
    coral, coral_shade = "#ef7f94", "#d9627a"
    chima = ("M 318,640 L 482,640 C 520,800 560,1100 590,1400 L 210,1400 "
             "C 240,1100 280,800 318,640 Z")
    out = outlined(chima, coral)
    for x0, x1 in ((350, 290), (400, 400), (450, 510)):
        out += stroke(f"M {x0},660 L {x1},1400", coral_shade, 5)
    out += stroke("M 226,1300 Q 400,1330 574,1300", "#f7b3c0", 5)
    jeogori = ("M 372,506 C 340,512 300,518 284,542 C 272,590 286,630 296,670 "
               "L 504,670 C 514,630 528,590 516,542 C 500,518 460,512 428,506 Z")
    out += outlined(jeogori, "#fff0b8")
    out += outlined("M 372,506 L 400,560 L 428,506 L 440,510 L 400,588 L 360,510 Z", "#ffffff", 3)
    out += stroke("M 358,512 L 402,596 L 470,600", "#6fb4e6", 6)
    out += outlined("M 452,600 C 430,586 424,620 450,610 C 478,620 474,586 452,600 Z", "#d8455f", 3)
    out += outlined("M 446,610 L 428,800 L 442,800 L 452,612 Z", "#d8455f", 3)
    out += outlined("M 456,610 L 468,760 L 482,758 L 460,610 Z", "#d8455f", 3)
    out += sleeves(pose, "#fff0b8", 0.95, width=ARM_WIDTH + 14, cuff="#6fb4e6")
    return out


def outfit_kimono(pose):
    """A festive kimono, sky blue with white blossoms, a red obi with a gold cord and long sleeves."""
    blue, blue_shade = "#8bb8e8", "#6f9fd6"
    out = outlined(long_gown(300, 292), blue)
    out += stroke("M 430,800 C 420,1000 412,1200 410,1400", blue_shade, 5)
    for x, y in ((330, 900), (460, 960), (360, 1100), (470, 1200), (330, 1320), (430, 1330), (470, 600), (330, 620)):
        out += flower(x, y, 14, "#ffffff", "#f6c2d2")
    out += outlined("M 372,506 L 400,560 L 428,506 L 436,510 L 400,584 L 364,510 Z", "#ffffff", 3)
    out += stroke("M 436,510 C 420,580 400,640 376,700", "#5f8fc6", 5)
    out += outlined("M 296,690 L 504,690 L 504,800 L 296,800 Z", "#e8607a")
    out += stroke("M 296,745 L 504,745", GOLD, 6)
    out += outlined("M 382,734 L 418,734 L 418,756 L 382,756 Z", GOLD, 2, GOLD_DARK)
    out += wide_sleeves(pose, blue, blue_shade, "#e8607a")
    return out


def outfit_sweater(pose):
    """An autumn day out: a cream cable-knit sweater with ribbed hem and cuffs, dark jeans and
    short brown boots."""
    cream, cream_shade = "#f3e6cf", "#d9c6a5"
    out = trousers("#4f6a9a", "#3d557f", seam="#c98a5a")
    for x0 in (306, 408):
        out += outlined(f"M {x0},1310 L {x0 + 86},1310 L {x0 + 88},1400 L {x0 - 2},1400 Z", "#8a5a3b", 4)
        out += stroke(f"M {x0 + 2},1330 L {x0 + 84},1330", "#6e452c", 4)
    out += torso(cream, bottom=846, neckline=outlined("M 366,500 L 434,500 L 438,540 Q 400,556 362,540 Z", cream_shade, 3))
    out += outlined("M 300,818 L 500,818 L 502,850 L 298,850 Z", cream_shade, 3)
    for x in range(310, 500, 16):
        out += stroke(f"M {x},822 L {x},846", "#c8b28e", 2)
    # Three cables down the front, each a chain of crossing strokes.
    for cx in (344, 400, 456):
        for y in range(570, 800, 36):
            out += stroke(f"M {cx - 10},{y} C {cx + 12},{y + 12} {cx + 12},{y + 24} {cx - 10},{y + 36}", cream_shade, 4)
            out += stroke(f"M {cx + 10},{y} C {cx - 12},{y + 12} {cx - 12},{y + 24} {cx + 10},{y + 36}", cream_shade, 4)
    out += sleeves(pose, cream, 1.0, width=ARM_WIDTH + 14, cuff=cream_shade)
    return out


OUTFITS = {
    "": (outfit_base, True),
    "doggy": (outfit_doggy, False),
    "bikini": (outfit_bikini, True),
    "dress": (outfit_dress, True),
    "witch": (outfit_witch, True),
    "sister": (outfit_sister, False),
    "hanbok": (outfit_hanbok, True),
    "kimono": (outfit_kimono, True),
    "sweater": (outfit_sweater, True),
}


def body_parts(pose, costume=""):
    draw, long_hair = OUTFITS[costume]
    out = veil_back(pose) if costume == "sister" else back_hair(pose, long_hair)
    out += neck()
    out += draw(pose)
    out += hands(pose)
    return out


def body_layer(pose, costume=""):
    return svg(FIGURE, body_parts(pose, costume))


# --------------------------------------------------------------- tops

HOOD_OPENING = ("M 400,178 C 322,178 286,232 284,304 C 282,384 290,452 306,520 "
                "L 494,520 C 510,452 518,384 516,304 C 514,232 478,178 400,178 Z")


def hood_shape(fill, edge, outer_top=122, bottom=600):
    outer = (f"M 400,{outer_top} C 296,{outer_top} 248,200 250,320 C 252,430 256,500 280,{bottom} "
             f"Q 400,{bottom + 24} 520,{bottom} C 544,500 548,430 550,320 C 552,200 504,{outer_top} 400,{outer_top} Z")
    return path(outer + " " + HOOD_OPENING, fill, stroke=edge, stroke_width=4, fill_rule="evenodd",
                stroke_linejoin="round")


def top_doggy():
    out = ""
    for side in (-1, 1):
        ear = (f"M {400 + side * 80},150 C {400 + side * 150},140 {400 + side * 168},250 {400 + side * 150},300 "
               f"C {400 + side * 132},280 {400 + side * 110},230 {400 + side * 60},170 Z")
        out += outlined(ear, "#9b6c4e", 4)
        inner = (f"M {400 + side * 92},172 C {400 + side * 134},170 {400 + side * 146},238 {400 + side * 140},270 "
                 f"C {400 + side * 124},250 {400 + side * 108},216 {400 + side * 84},180 Z")
        out += path(inner, "#f2b8a8")
    out += hood_shape("#e4b783", LINE, bottom=560)
    out += path(HOOD_OPENING, "none", stroke="#c99a66", stroke_width=10)
    return out


def top_bikini():
    out = el("ellipse", cx=400, cy=196, rx=190, ry=40, fill="#f3d9a0", stroke=LINE, stroke_width=4)
    out += el("ellipse", cx=400, cy=190, rx=150, ry=26, fill="#ead08e")
    out += outlined("M 300,192 C 300,120 340,96 400,96 C 460,96 500,120 500,192 Z", "#f3d9a0")
    out += outlined("M 302,170 C 360,182 440,182 498,170 L 500,194 C 440,206 360,206 300,194 Z", "#5fb3c4", 3)
    out += outlined("M 478,184 C 500,168 520,190 500,200 C 520,212 500,232 480,200 Z", "#5fb3c4", 3)
    for x in range(240, 570, 30):
        out += stroke(f"M {x},200 L {x + 10},214", "#d9bd7d", 2)
    return out


def top_dress():
    out = ""
    for x, y in ((462, 240), (478, 232), (494, 226)):
        out += el("circle", cx=x, cy=y, r=9, fill="#fffaf0", stroke="#cfc4b8", stroke_width=2)
    out += outlined("M 500,214 C 520,200 536,218 520,230 C 536,244 516,258 504,236 Z", "#7383cc", 3)
    return out


def top_witch():
    base = 200
    brim = (f"M {400 - 150},{base} C {400 - 80},{base - 28} {400 + 80},{base - 28} {400 + 150},{base} "
            f"C {400 + 110},{base + 26} {400 - 110},{base + 26} {400 - 150},{base} Z")
    cone = (f"M {400 - 74},{base - 10} C {400 - 54},{base - 100} {400 - 14},{base - 190} {400 + 70},{base - 170} "
            f"C {400 + 40},{base - 130} {400 + 52},{base - 90} {400 + 74},{base - 10} Z")
    out = outlined(brim, "#5b4a86", 5)
    out += outlined(cone, "#6a58a0", 5)
    out += outlined(f"M {400 - 72},{base - 18} C 380,{base - 34} 420,{base - 34} {400 + 72},{base - 18} "
                    f"L {400 + 66},{base - 44} C 420,{base - 58} 380,{base - 58} {400 - 66},{base - 44} Z", "#f2a65a", 4)
    out += path(star_path(420, base - 100, 16, 7), GOLD, stroke=GOLD_DARK, stroke_width=3, stroke_linejoin="round")
    out += el("circle", cx=470, cy=base - 170, r=12, fill="#f2a65a", stroke=LINE, stroke_width=3)
    return out


def top_sister():
    out = hood_shape("#f4f1fb", "#b9b2d0", outer_top=136, bottom=548)
    out += path(HOOD_OPENING, "none", stroke="#e1dcf0", stroke_width=12)
    out += path("M 320,214 C 360,190 440,190 480,214", "none", stroke=GOLD, stroke_width=5)
    return out


def top_hanbok():
    out = flower(480, 232, 18, "#f6a5b8", "#d9627a")
    out += flower(458, 214, 11, "#fff0b8", "#e0c070")
    out += stroke("M 470,250 L 510,290", "#6fb4e6", 5)
    return out


def top_kimono():
    out = ""
    for x, y in ((484, 228), (462, 210)):
        out += flower(x, y, 16, "#f9c9d6", "#e08aa4")
    for i, x in enumerate((476, 490, 504)):
        out += stroke(f"M {x},244 L {x + 4},{290 + i * 10}", GOLD_DARK, 2)
        out += el("circle", cx=x + 4, cy=294 + i * 10, r=5, fill="#e8607a")
    return out


def top_sweater():
    """A rust-coloured knit beret worn to one side, with a short stalk."""
    out = outlined("M 278,200 C 282,130 360,104 430,110 C 500,116 536,150 530,196 "
                   "C 500,214 320,220 278,200 Z", "#c0603a", 4)
    out += stroke("M 290,196 C 360,210 460,208 522,190", "#9e4a2c", 6)
    for x in range(320, 520, 28):
        out += stroke(f"M {x},140 L {x - 6},196", "#a95232", 2, opacity="0.7")
    out += outlined("M 404,112 L 410,92 L 420,94 L 416,114 Z", "#9e4a2c", 3)
    return out


TOPS = {"doggy": top_doggy, "bikini": top_bikini, "dress": top_dress, "witch": top_witch,
        "sister": top_sister, "hanbok": top_hanbok, "kimono": top_kimono, "sweater": top_sweater}


def top_parts(pose, costume):
    return tilted(TOPS[costume](), pose)


def top_layer(pose, costume):
    return svg(TOP_BOX[pose], top_parts(pose, costume))


def figure_parts(pose, expression, costume=""):
    """The whole picture drawn in figure space, without cut-outs (for scenes that show her)."""
    out = body_parts(pose, costume) + head_parts(pose) + tilted(expression_parts(expression), pose)
    if costume:
        out += top_parts(pose, costume)
    return out


# ----------------------------------------------------------- sprites

def sprites():
    out = {}
    for pose in POSES:
        out[f"ellin_{pose}_body"] = lambda p=pose: body_layer(p)
        for c in COSTUMES:
            out[f"ellin_{pose}_body_{c}"] = lambda p=pose, c=c: body_layer(p, c)
            out[f"ellin_{pose}_top_{c}"] = lambda p=pose, c=c: top_layer(p, c)
        out[f"ellin_{pose}_head"] = lambda p=pose: head_layer(p)
        for e in EXPRESSIONS:
            out[f"ellin_{pose}_{e}"] = lambda p=pose, e=e: expression_layer(p, e)
    return out


# ------------------------------------------------------------ touch areas

# Where the player may touch her, in figure pixels from the top-left (x, y, width, height), taken
# from the shapes above so that they follow the drawing: the head and the mouth turn with the
# head of pose B; the hands are where each pose draws them. Every costume keeps the pose's
# outline, so the areas hold for all of them. Listed bottom first: a later area lies over an
# earlier one where they overlap (the mouth over the head, the hands over chest and hip).
MOUTH_CENTRE = (400, 404)


def _turned(points, pose):
    """The points turned with the head of the pose."""
    a = math.radians(TILT[pose])
    px, py = NECK_PIVOT
    return [(px + (x - px) * math.cos(a) - (y - py) * math.sin(a),
             py + (x - px) * math.sin(a) + (y - py) * math.cos(a)) for x, y in points]


def _box(points, pad=0):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    x0, y0 = min(xs) - pad, min(ys) - pad
    return [round(x0), round(y0), round(max(xs) + pad - x0), round(max(ys) + pad - y0)]


def _hand_points(pose):
    if pose == "A":
        # The two clasped hands in front of her (the ellipses of hands("A")).
        return [[(384 - 27, 884 - 22), (420 + 26, 878 + 22), (384 - 27, 884 + 22), (420 + 26, 878 - 22)]]
    # The palm laid on her chest, and the hand resting at her side.
    return [[(402, 634), (500, 710)], [(280, 900), (322, 952)]]


def touch_areas(pose):
    """The touch areas of a pose: region name -> list of boxes, bottom first."""
    head = [(282, 146), (518, 146), (282, 450), (518, 450)]
    mx, my = MOUTH_CENTRE
    mouth = [(mx - 26, my - 18), (mx + 26, my + 18)]
    return {
        "legs": [_box([(300, 960), (500, 1400)])],
        "hip": [_box([(296, 790), (504, 960)])],
        "chest": [_box([(292, 520), (508, 720)])],
        "head": [_box(_turned(head, pose))],
        "lips": [_box(_turned(mouth, pose))],
        "hand": [_box(points, 12) for points in _hand_points(pose)],
    }


def layers(pose, expression, costume=""):
    """The sprite names and positions of one heroine picture, bottom layer first."""
    body = f"ellin_{pose}_body" + (f"_{costume}" if costume else "")
    out = [(body, 0, 0), (f"ellin_{pose}_head",) + HEAD_BOX[pose][:2],
           (f"ellin_{pose}_{expression}",) + FACE_BOX[pose][:2]]
    if costume:
        out.append((f"ellin_{pose}_top_{costume}",) + TOP_BOX[pose][:2])
    return out
