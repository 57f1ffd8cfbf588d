#!/usr/bin/env python3
"""Writes the game's pictures as SVG files beside this script.

Interface pieces, wardrobe cards, potions, the heroine Ellin in two poses and
eight outfits (bodies, heads and expressions as separate layers), the rooms,
the props and the nine ending pictures. The drawing helpers and the look
(outlines, palette, gradients) are those of make_sprites.py, so the game's
pictures and the demo's belong together. Run it again after changing a
drawing: python3 make_game_sprites.py (it also rewrites the story's art
definitions, ../RPY/art.rpy and ../RPY_JPN/art.rpy). With --check it writes
nothing and fails when a generated file differs from what it would write;
with --preview DIR it also writes every heroine composite into DIR.
"""

import json
import os
import sys

import draw_endings
import draw_heroine
import draw_places
from make_sprites import HERE, LINE, el, linear, outlined, path, radial, stroke, svg
from shapes import flower, heart_path, star_path

# Shared interface palette (the dialogue panel and choice button of the demo use it too).
ROSE, ROSE_DARK, ROSE_LIGHT = "#ef8a86", "#d56f6b", "#f6cfc8"
CREAM, CREAM_SHADE, PLUM = "#fffaf3", "#f3e6da", "#7a4a5a"
GOLD, GOLD_DARK, MINT, SKY, LILAC = "#f2c66d", "#c9923f", "#9ccf9a", "#7fb3d5", "#b79ad6"


def heart(cx, cy, s, fill=ROSE, line=ROSE_DARK, width=3):
    out = outlined(heart_path(cx, cy, s), fill, width, line)
    out += el("ellipse", cx=f"{cx - 0.45 * s:g}", cy=f"{cy - 0.35 * s:g}", rx=f"{0.2 * s:g}",
              ry=f"{0.12 * s:g}", fill="#ffffff", opacity="0.7")
    return out


def group(body, transform):
    return f'  <g transform="{transform}">\n{body}  </g>\n'


def panel(w, h, r, fill=CREAM, edge=ROSE, edge_width=6, shadow=True, dashed=True):
    """The game's window shape: a soft shadow, a cream body with a rose rim, a dashed inner seam."""
    out = ""
    if shadow:
        out += el("rect", x=8, y=12, width=w - 14, height=h - 16, rx=r, fill=PLUM, opacity="0.18")
    out += el("rect", x=4, y=4, width=w - 14, height=h - 16, rx=r, fill=fill, stroke=edge,
              stroke_width=edge_width)
    if dashed:
        inset = max(14, r // 2)
        out += el("rect", x=4 + inset, y=4 + inset, width=w - 14 - 2 * inset, height=h - 16 - 2 * inset,
                  rx=max(4, r - inset), fill="none", stroke=ROSE_LIGHT, stroke_width=3,
                  stroke_dasharray="14 10")
    return out


# ---------------------------------------------------------------------- UI

def window(w, h, right_heart=True):
    """A message window: the panel with a tab at the top middle and a heart in the upper left
    corner, and one in the upper right unless a close button sits there."""
    out = panel(w, h, 48)
    out += el("rect", x=(w - 14) // 2 - 143, y=4, width=286, height=20, rx=10, fill=ROSE_LIGHT)
    for x in (60, w - 74) if right_heart else (60,):
        out += heart(x, 60, 18)
    return svg((0, 0, w, h), out)


def ui_popup_panel():
    return window(900, 600)


def ui_panel_tall():
    # For the windows with a close button in the upper right corner (settings, gallery,
    # wardrobe, potions); tall, so that the dashes of its long sides keep their length.
    return window(940, 1480, right_heart=False)


def ui_button():
    w, h = 480, 130
    defs = linear("btn", "#f6a39f", ROSE)
    out = el("rect", x=6, y=12, width=w - 12, height=h - 18, rx=56, fill=PLUM, opacity="0.2")
    out += el("rect", x=4, y=4, width=w - 12, height=h - 18, rx=56, fill="url(#btn)", stroke=ROSE_DARK,
              stroke_width=5)
    out += el("rect", x=34, y=16, width=w - 72, height=30, rx=15, fill="#ffffff", opacity="0.3")
    return svg((0, 0, w, h), out, defs=defs)


def ui_button_small():
    w, h = 240, 100
    out = el("rect", x=6, y=12, width=w - 12, height=h - 18, rx=40, fill=PLUM, opacity="0.2")
    out += el("rect", x=4, y=4, width=w - 12, height=h - 18, rx=40, fill=CREAM, stroke=ROSE,
              stroke_width=5)
    out += el("rect", x=26, y=14, width=w - 56, height=22, rx=11, fill=ROSE_LIGHT, opacity="0.5")
    return svg((0, 0, w, h), out)


def ui_gauge_frame():
    w, h = 640, 72
    out = el("rect", x=4, y=8, width=w - 8, height=h - 10, rx=30, fill=PLUM, opacity="0.2")
    out += el("rect", x=4, y=4, width=w - 8, height=h - 12, rx=30, fill="#fff3ef", stroke=ROSE_DARK,
              stroke_width=5)
    out += el("rect", x=20, y=16, width=w - 40, height=36, rx=18, fill="#f7e1dc")
    return svg((0, 0, w, h), out)


def ui_gauge_fill():
    w, h = 600, 36
    defs = linear("fill", "#ffb1ae", "#e8706e")
    out = el("rect", x=0, y=0, width=w, height=h, rx=18, fill="url(#fill)")
    out += el("rect", x=10, y=5, width=w - 20, height=9, rx=4, fill="#ffffff", opacity="0.45")
    return svg((0, 0, w, h), out, defs=defs)


def ui_heart():
    return svg((0, 0, 96, 96), heart(48, 50, 42, width=4))


def icon_badge(glyph, color=ROSE):
    """A round 128 x 128 badge with a white glyph."""
    out = el("circle", cx=66, cy=68, r=58, fill=PLUM, opacity="0.2")
    out += el("circle", cx=64, cy=64, r=58, fill=color, stroke="#ffffff", stroke_width=6)
    out += el("ellipse", cx=64, cy=30, rx=36, ry=14, fill="#ffffff", opacity="0.25")
    return svg((0, 0, 128, 128), out + glyph)


WHITE_LINE = dict(color="#ffffff", width=8)


def ui_icon_start():
    return icon_badge(outlined("M 50,36 L 96,64 L 50,92 Z", "#ffffff", 6, "#ffffff"))


def ui_icon_settings():
    teeth = ""
    for i in range(8):
        teeth += el("rect", x=56, y=24, width=16, height=22, rx=4, fill="#ffffff",
                    transform=f"rotate({i * 45} 64 64)")
    glyph = teeth + el("circle", cx=64, cy=64, r=28, fill="#ffffff")
    glyph += el("circle", cx=64, cy=64, r=12, fill=SKY)
    return icon_badge(glyph, SKY)


def ui_icon_wardrobe():
    hanger = stroke("M 64,40 C 64,30 76,30 76,38 C 76,46 64,46 64,54", **WHITE_LINE)
    hanger += stroke("M 64,54 L 28,86 L 100,86 Z", **WHITE_LINE)
    return icon_badge(hanger, LILAC)


def ui_icon_gallery():
    glyph = el("rect", x=28, y=36, width=72, height=56, rx=8, fill="#ffffff")
    glyph += path("M 34,86 L 54,60 L 68,76 L 78,66 L 94,86 Z", MINT)
    glyph += el("circle", cx=82, cy=50, r=7, fill=GOLD)
    return icon_badge(glyph, MINT)


def ui_icon_achievements():
    glyph = path(star_path(64, 60, 34, 15), "#ffffff", stroke="#ffffff", stroke_width=4,
                 stroke_linejoin="round")
    glyph += el("rect", x=50, y=92, width=28, height=12, rx=4, fill="#ffffff")
    return icon_badge(glyph, GOLD)


def ui_icon_close():
    out = el("circle", cx=50, cy=50, r=42, fill=PLUM, opacity="0.2")
    out += el("circle", cx=48, cy=48, r=42, fill=ROSE, stroke="#ffffff", stroke_width=5)
    out += stroke("M 32,32 L 64,64 M 64,32 L 32,64", "#ffffff", 9)
    return svg((0, 0, 96, 96), out)


def ui_slider_track():
    out = el("rect", x=2, y=2, width=596, height=28, rx=14, fill="#f7e1dc", stroke=ROSE_LIGHT,
             stroke_width=3)
    return svg((0, 0, 600, 32), out)


def ui_slider_fill():
    defs = linear("fill", "#ffb1ae", "#e8706e")
    out = el("rect", x=2, y=2, width=596, height=28, rx=14, fill="url(#fill)")
    out += el("rect", x=12, y=6, width=576, height=7, rx=3, fill="#ffffff", opacity="0.45")
    return svg((0, 0, 600, 32), out, defs=defs)


def ui_slider_handle():
    out = el("circle", cx=38, cy=40, r=30, fill=PLUM, opacity="0.2")
    out += el("circle", cx=36, cy=36, r=30, fill="#ffffff", stroke=ROSE_DARK, stroke_width=5)
    out += heart(36, 37, 14, width=2)
    return svg((0, 0, 72, 72), out)


def switch(on):
    track = ROSE if on else "#d9cfc9"
    out = el("rect", x=4, y=8, width=136, height=64, rx=32, fill=PLUM, opacity="0.15")
    out += el("rect", x=4, y=4, width=136, height=64, rx=32, fill=track, stroke="#ffffff", stroke_width=4)
    knob_x = 104 if on else 40
    out += el("circle", cx=knob_x, cy=36, r=26, fill="#ffffff", stroke=ROSE_DARK if on else "#b8aca5",
              stroke_width=3)
    if on:
        out += heart(knob_x, 37, 12, width=2)
    return svg((0, 0, 144, 76), out)


def ui_card_frame():
    w, h = CARD_W, CARD_H
    out = el("rect", x=8, y=12, width=w - 14, height=h - 16, rx=28, fill=PLUM, opacity="0.2")
    out += el("rect", x=4, y=4, width=w - 14, height=h - 16, rx=28, fill="none", stroke=ROSE,
              stroke_width=10)
    out += el("rect", x=18, y=18, width=w - 42, height=h - 44, rx=18, fill="none", stroke="#ffffff",
              stroke_width=4, stroke_dasharray="12 9")
    for cx, cy in ((30, 30), (w - 36, 30), (30, h - 38), (w - 36, h - 38)):
        out += heart(cx, cy, 12, width=2)
    return svg((0, 0, w, h), out)


def ui_caption_plate():
    w, h = 192, 40
    out = el("rect", x=0, y=0, width=w, height=h, rx=20, fill=CREAM, opacity="0.82")
    return svg((0, 0, w, h), out)


def ui_indicator():
    out = el("circle", cx=34, cy=36, r=28, fill=PLUM, opacity="0.2")
    out += el("circle", cx=32, cy=32, r=28, fill=MINT, stroke="#ffffff", stroke_width=4)
    out += stroke("M 18,33 L 28,43 L 47,22", "#ffffff", 7)
    return svg((0, 0, 64, 64), out)


def pointing_hand(x, y, s=1.0):
    """A friendly white glove pointing up, its fingertip at (x, y)."""
    d = ("M 0,0 C 10,0 16,6 16,16 L 16,60 C 30,54 44,58 46,68 C 60,64 72,70 72,82 "
         "C 86,80 94,90 92,104 L 88,150 C 84,176 66,190 40,190 L 10,190 C -14,190 -28,172 -34,150 "
         "L -52,96 C -58,80 -44,70 -30,80 L -16,98 L -16,16 C -16,6 -10,0 0,0 Z")
    body = outlined(d, "#ffffff", 5, LINE)
    for line in ("M 16,60 L 16,96", "M 46,68 L 46,100", "M 72,82 L 72,108"):
        body += stroke(line, "#d9cfc9", 4)
    return group(body, f"translate({x} {y}) scale({s})")


def ui_tutorial():
    w, h = 900, 1100
    out = panel(w, h, 56)
    # A small phone with a heart on its screen, a ripple where the finger taps.
    out += el("rect", x=300, y=150, width=290, height=500, rx=40, fill="#fff3ef", stroke=LINE,
              stroke_width=6)
    out += el("rect", x=324, y=200, width=242, height=400, rx=12, fill="#fde3dd")
    out += heart(445, 360, 60, width=4)
    for r, o in ((70, "0.5"), (100, "0.3"), (130, "0.15")):
        out += el("circle", cx=445, cy=470, r=r, fill="none", stroke=ROSE, stroke_width=6, opacity=o)
    out += pointing_hand(445, 470, 1.3)
    # The page is the only one: no page marks or arrows to other pages.
    return svg((0, 0, w, h), out)


def ui_loading_bg():
    w, h = 1080, 1920
    defs = linear("sky", "#fde6e1", "#f8c8c9") + radial("glow", "#ffffff", "#ffffff", 0.8, 0)
    out = el("rect", x=0, y=0, width=w, height=h, fill="url(#sky)")
    out += el("circle", cx=540, cy=820, r=520, fill="url(#glow)")
    seeds = [(120, 260, 26), (930, 340, 34), (220, 1500, 30), (880, 1380, 22), (160, 900, 18),
             (960, 1000, 28), (470, 220, 16), (640, 1660, 24), (360, 1780, 14), (780, 180, 18)]
    for x, y, s in seeds:
        out += path(heart_path(x, y, s), "#ffffff", opacity="0.55")
    # A little house on a hill: the home the story is set in.
    out += path("M 0,1460 C 300,1380 780,1380 1080,1460 L 1080,1920 L 0,1920 Z", "#f3b6b0")
    out += path("M 0,1560 C 360,1500 720,1500 1080,1560 L 1080,1920 L 0,1920 Z", "#ee9e9b")
    out += outlined("M 430,1420 L 430,1300 L 540,1210 L 650,1300 L 650,1420 Z", CREAM, 5, LINE)
    out += outlined("M 410,1310 L 540,1196 L 670,1310 L 650,1322 L 540,1228 L 430,1322 Z", ROSE, 5, LINE)
    out += el("rect", x=516, y=1340, width=48, height=80, rx=6, fill=GOLD, stroke=LINE, stroke_width=4)
    out += el("rect", x=456, y=1318, width=40, height=36, rx=4, fill="#fff1b8", stroke=LINE, stroke_width=4)
    out += el("rect", x=584, y=1318, width=40, height=36, rx=4, fill="#fff1b8", stroke=LINE, stroke_width=4)
    return svg((0, 0, w, h), out, defs=defs)


def ui_logo():
    w, h = 800, 400
    out = el("ellipse", cx=400, cy=370, rx=300, ry=18, fill=PLUM, opacity="0.15")
    # A big heart holding a small house, on a blank ribbon the title text is laid over.
    out += heart(400, 170, 150, width=8)
    out += outlined("M 340,220 L 340,160 L 400,112 L 460,160 L 460,220 Z", CREAM, 5, LINE)
    out += outlined("M 326,166 L 400,100 L 474,166 L 462,174 L 400,122 L 338,174 Z", GOLD, 4, LINE)
    out += el("rect", x=388, y=180, width=24, height=40, rx=4, fill=ROSE_DARK)
    ribbon = ("M 90,250 L 710,250 L 680,300 L 710,350 L 90,350 L 120,300 Z")
    out += outlined(ribbon, CREAM, 6, ROSE_DARK)
    out += el("rect", x=130, y=266, width=540, height=68, rx=10, fill="none", stroke=ROSE_LIGHT,
              stroke_width=3, stroke_dasharray="12 8")
    for x, y in ((130, 110), (680, 90), (700, 200), (110, 210)):
        out += path(star_path(x, y, 22, 9), GOLD, stroke=GOLD_DARK, stroke_width=3, stroke_linejoin="round")
    return svg((0, 0, w, h), out)


def ui_lock():
    out = el("ellipse", cx=50, cy=92, rx=34, ry=6, fill=PLUM, opacity="0.2")
    out += stroke("M 28,44 L 28,30 C 28,8 72,8 72,30 L 72,44", "#8c7f88", 10)
    out += el("rect", x=16, y=42, width=68, height=48, rx=10, fill=GOLD, stroke=GOLD_DARK, stroke_width=4)
    out += el("circle", cx=50, cy=62, r=8, fill=GOLD_DARK)
    out += el("rect", x=46, y=64, width=8, height=14, rx=3, fill=GOLD_DARK)
    return svg((0, 0, 100, 100), out)


# ------------------------------------------------------------ wardrobe cards

CARD_W, CARD_H = 420, 330
# The pictures below are drawn in a field of 300 x 340; the card shows them at this scale,
# centred above its name strip.
PICTURE_SCALE = 0.8


def card(bg_top, bg_bottom, picture):
    """A wardrobe card: a tinted field with one picture and a cream name strip at the bottom."""
    defs = linear("field", bg_top, bg_bottom)
    out = el("rect", x=8, y=12, width=CARD_W - 14, height=CARD_H - 16, rx=28, fill=PLUM, opacity="0.2")
    out += el("rect", x=4, y=4, width=CARD_W - 14, height=CARD_H - 16, rx=28, fill="url(#field)",
              stroke="#ffffff", stroke_width=6)
    for i, (x, y) in enumerate(((50, 50), (360, 64), (64, 200), (356, 214))):
        out += path(star_path(x, y, 10 if i % 2 else 14, 5), "#ffffff", opacity="0.6")
    s = PICTURE_SCALE
    out += group(picture, f"translate({(CARD_W - 10) / 2 - 148 * s:g},{246 - 330 * s:g}) scale({s:g})")
    out += el("rect", x=24, y=252, width=CARD_W - 54, height=56, rx=20, fill=CREAM, opacity="0.92")
    return svg((0, 0, CARD_W, CARD_H), out, defs=defs)


def card_doggy():
    hood = "M 70,270 C 60,160 100,96 148,96 C 196,96 236,160 226,270 Z"
    p = outlined(hood, "#c99a72", 5)
    p += outlined("M 100,270 C 96,190 118,146 148,146 C 178,146 200,190 196,270 Z", "#f3dcc4", 4)
    for side in (-1, 1):
        ear = f"M {148 + side * 50},112 C {148 + side * 96},100 {148 + side * 104},180 {148 + side * 84},200 " \
              f"C {148 + side * 70},180 {148 + side * 58},150 {148 + side * 40},122 Z"
        p += outlined(ear, "#8c6248", 5)
    p += outlined("M 60,300 C 60,262 92,250 148,250 C 204,250 236,262 236,300 Z", "#c99a72", 5)
    for x in (132, 164):
        p += stroke(f"M {x},256 L {x - 4},296", "#f3dcc4", 5)
    p += el("ellipse", cx=148, cy=196, rx=14, ry=10, fill="#5a3b35")
    return card("#ffe9c9", "#f6c995", p)


def card_dress():
    dress = ("M 126,110 L 170,110 L 182,160 C 176,180 172,196 174,210 "
             "C 210,250 236,290 246,320 Q 148,344 50,320 C 60,290 86,250 122,210 "
             "C 124,196 120,180 114,160 Z")
    p = outlined(dress, "#8fa7e0", 5)
    p += outlined("M 114,160 C 130,170 166,170 182,160 L 178,178 C 162,188 134,188 118,178 Z", "#f4d9a4", 4)
    for x0, x1 in ((140, 110), (156, 186)):
        p += stroke(f"M {x0},214 L {x1},330", "#7089c9", 4)
    p += stroke("M 126,110 L 120,82 M 170,110 L 176,82", LINE, 4)
    p += path(star_path(148, 196, 9, 4), "#ffffff")
    return card("#e3e9ff", "#b7c5f2", p)


def card_bikini():
    shirt = "M 86,110 L 210,110 L 246,300 L 200,300 L 190,170 L 106,170 L 96,300 L 50,300 Z"
    p = outlined(shirt, "#ffffff", 5)
    for x in (70, 226):
        p += stroke(f"M {x},150 L {x + (12 if x < 148 else -12)},290", "#9fd0e6", 5)
    suit = "M 112,120 L 184,120 C 192,180 190,230 182,290 L 114,290 C 106,230 104,180 112,120 Z"
    p += outlined(suit, "#67b7c9", 5)
    for y in (160, 200, 240):
        p += el("circle", cx=130, cy=y, r=6, fill="#ffffff", opacity="0.8")
        p += el("circle", cx=166, cy=y + 20, r=6, fill="#ffffff", opacity="0.8")
    p += outlined("M 86,110 L 128,110 L 118,150 Z", "#f3f3f3", 4)
    p += outlined("M 210,110 L 168,110 L 178,150 Z", "#f3f3f3", 4)
    p += el("circle", cx=238, cy=70, r=26, fill=GOLD, opacity="0.9")
    return card("#d7f3fb", "#8fd3e6", p)


def witch_hat(cx, base, s=1.0, band="#f2a65a"):
    d = (f"M {cx - 110 * s},{base} C {cx - 60 * s},{base - 20 * s} {cx + 60 * s},{base - 20 * s} "
         f"{cx + 110 * s},{base} C {cx + 80 * s},{base + 18 * s} {cx - 80 * s},{base + 18 * s} "
         f"{cx - 110 * s},{base} Z")
    cone = (f"M {cx - 56 * s},{base - 8 * s} C {cx - 40 * s},{base - 80 * s} {cx - 10 * s},{base - 150 * s} "
            f"{cx + 50 * s},{base - 180 * s} C {cx + 30 * s},{base - 140 * s} {cx + 40 * s},{base - 80 * s} "
            f"{cx + 56 * s},{base - 8 * s} Z")
    out = outlined(d, "#5b4a86", 5)
    out += outlined(cone, "#6a58a0", 5)
    out += outlined(f"M {cx - 54 * s},{base - 16 * s} C {cx - 20 * s},{base - 30 * s} {cx + 20 * s},{base - 30 * s} "
                    f"{cx + 54 * s},{base - 16 * s} L {cx + 50 * s},{base - 36 * s} "
                    f"C {cx + 20 * s},{base - 48 * s} {cx - 20 * s},{base - 48 * s} {cx - 50 * s},{base - 36 * s} Z",
                    band, 4)
    out += path(star_path(cx + 16 * s, base - 80 * s, 14 * s, 6 * s), GOLD, stroke=GOLD_DARK,
                stroke_width=3, stroke_linejoin="round")
    return out


def card_witch():
    p = witch_hat(148, 250, 1.0)
    for i in range(5):
        x = 80 + i * 34
        p += el("circle", cx=x, cy=294 + (i % 2) * 8, r=9, fill="#ffb45a", stroke=LINE, stroke_width=3)
    return card("#ece1ff", "#b49ce0", p)


def card_sister():
    veil = "M 148,90 C 90,90 70,150 66,220 C 62,270 60,300 56,320 L 240,320 C 236,300 234,270 230,220 C 226,150 206,90 148,90 Z"
    p = outlined(veil, "#f7f4ff", 5)
    p += outlined("M 148,118 C 108,118 96,160 96,200 L 200,200 C 200,160 188,118 148,118 Z", "#e1dcf0", 4)
    p += outlined("M 100,130 C 120,108 176,108 196,130 L 192,144 C 170,126 126,126 104,144 Z", GOLD, 3)
    p += outlined("M 96,230 C 120,250 176,250 200,230 L 204,320 L 92,320 Z", "#6f7bb8", 4)
    p += outlined("M 130,232 L 166,232 L 148,268 Z", "#ffffff", 3)
    for cx, cy in ((236, 86), (252, 130)):
        p += stroke(f"M {cx},{cy} L {cx},{cy - 30} L {cx + 18},{cy - 36} L {cx + 18},{cy - 8}", PLUM, 4)
        p += el("ellipse", cx=cx - 6, cy=cy, rx=8, ry=6, fill=PLUM)
        p += el("ellipse", cx=cx + 12, cy=cy - 8, rx=8, ry=6, fill=PLUM)
    return card("#f1f0ff", "#c8cbee", p)


def card_potions():
    p = potion_bottle(96, 300, 0.62, "pink") + potion_bottle(200, 300, 0.62, "yellow")
    p += potion_bottle(148, 260, 0.72, "trans")
    return card("#fff0f6", "#f5c6dc", p)


def card_hanbok():
    jeogori = "M 92,120 L 204,120 L 232,170 L 212,184 L 196,164 L 196,196 L 100,196 L 100,164 L 84,184 L 64,170 Z"
    chima = "M 98,192 L 198,192 C 222,240 240,280 246,322 Q 148,340 50,322 C 56,280 74,240 98,192 Z"
    p = outlined(chima, "#e8607a", 5)
    for x0, x1 in ((130, 108), (166, 188)):
        p += stroke(f"M {x0},200 L {x1},326", "#cf4b66", 4)
    p += outlined(jeogori, "#fff1c4", 5)
    for x0, x1 in ((64, 84), (232, 212)):
        p += outlined(f"M {x0},170 L {x1},184 L {x1 + (6 if x0 < 148 else -6)},176 L {x0 + (6 if x0 < 148 else -6)},162 Z",
                      "#6fb4e6", 3)
    p += outlined("M 124,120 L 148,164 L 172,120 L 164,120 L 148,150 L 132,120 Z", "#ffffff", 3)
    p += outlined("M 148,168 C 130,168 126,186 140,186 C 150,186 152,176 148,168 Z", "#d8455f", 3)
    p += stroke("M 146,184 C 140,220 132,240 126,262 M 152,184 C 156,214 164,236 170,254", "#d8455f", 5)
    return card("#fff0e6", "#f7c7b2", p)


def card_kimono():
    body = "M 98,110 L 198,110 L 250,160 L 228,250 L 200,236 L 204,328 L 92,328 L 96,236 L 68,250 L 46,160 Z"
    p = outlined(body, "#8bb8e8", 5)
    for cx, cy in ((86, 190), (210, 196), (130, 290), (176, 270), (120, 150)):
        p += flower(cx, cy, 12, "#ffffff", "#f6c2d2")
    p += outlined("M 126,110 L 148,170 L 170,110 L 160,110 L 148,146 L 136,110 Z", "#ffffff", 3)
    p += outlined("M 96,200 L 200,200 L 200,236 L 96,236 Z", "#e8607a", 4)
    p += outlined("M 132,196 L 164,196 L 170,240 L 126,240 Z", "#f2c66d", 3)
    return card("#e8f2ff", "#a9c9ef", p)


def card_sweater():
    """The autumn outfit: a cream cable-knit sweater folded over dark jeans, a rust beret."""
    p = outlined("M 70,210 L 226,210 L 232,330 L 64,330 Z", "#4f6a9a", 5)
    p += stroke("M 148,214 L 148,326", "#3d557f", 4)
    body = "M 96,112 L 200,112 L 248,150 L 232,232 L 206,224 L 208,268 L 88,268 L 90,224 L 64,232 L 48,150 Z"
    p += outlined(body, "#f3e6cf", 5)
    p += outlined("M 126,106 L 170,106 L 172,128 Q 148,138 124,128 Z", "#d9c6a5", 3)
    p += outlined("M 88,252 L 208,252 L 208,270 L 88,270 Z", "#d9c6a5", 3)
    for cx in (118, 148, 178):
        for y in range(142, 246, 26):
            p += stroke(f"M {cx - 8},{y} C {cx + 8},{y + 8} {cx + 8},{y + 18} {cx - 8},{y + 26}", "#d9c6a5", 3)
            p += stroke(f"M {cx + 8},{y} C {cx - 8},{y + 8} {cx - 8},{y + 18} {cx + 8},{y + 26}", "#d9c6a5", 3)
    p += outlined("M 196,58 C 200,28 244,20 268,34 C 286,46 284,70 266,76 C 240,84 204,80 196,58 Z", "#c0603a", 4)
    return card("#fbf1e4", "#e6cfae", p)


def card_everyday():
    """Her own clothes: the sage cardigan open over the cream blouse, the gold heart pendant."""
    cardigan = "M 96,110 L 200,110 L 248,170 L 224,250 L 204,236 L 206,326 L 90,326 L 92,236 L 72,250 L 48,170 Z"
    p = outlined(cardigan, "#a7c89b", 5)
    p += outlined("M 118,110 L 178,110 L 172,326 L 124,326 Z", "#fbf6ec", 4)
    p += outlined("M 126,110 L 148,172 L 170,110 L 160,110 L 148,146 L 136,110 Z", "#fbf6ec", 3)
    p += stroke("M 136,116 C 140,140 144,156 148,164 C 152,156 156,140 160,116", GOLD_DARK, 2)
    p += path(heart_path(148, 178, 9), GOLD, stroke=GOLD_DARK, stroke_width=2)
    for y in (212, 252, 292):
        p += el("circle", cx=106, cy=y, r=5, fill="#7c9a70")
    p += stroke("M 96,236 L 72,250 M 200,236 L 224,250", "#8fb384", 4)
    return card("#eef7e8", "#bcdcae", p)


# ------------------------------------------------------------------ potions

POTION = {
    "pink": ("#ffb3cf", "#f07aa6", "#ffffff"),
    "yellow": ("#ffe28a", "#f2b53c", "#ffffff"),
    "trans": ("#eef7ff", "#c4dcf0", "#a8c8e8"),
}


def potion_bottle(cx, bottom, s, kind):
    """A round flask with a cork and a tag, standing with its bottom centre at (cx, bottom)."""
    top, low, spark = POTION[kind]
    gid = f"potion_{kind}"
    body = (f"M {cx - 30 * s},{bottom - 200 * s} L {cx - 30 * s},{bottom - 150 * s} "
            f"C {cx - 96 * s},{bottom - 130 * s} {cx - 100 * s},{bottom - 10 * s} {cx - 50 * s},{bottom} "
            f"L {cx + 50 * s},{bottom} C {cx + 100 * s},{bottom - 10 * s} {cx + 96 * s},{bottom - 130 * s} "
            f"{cx + 30 * s},{bottom - 150 * s} L {cx + 30 * s},{bottom - 200 * s} Z")
    out = f'  <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">' \
          f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{low}"/></linearGradient>\n'
    out += outlined(body, f"url(#{gid})", 5)
    out += path(f"M {cx - 70 * s},{bottom - 90 * s} C {cx - 30 * s},{bottom - 110 * s} "
                f"{cx + 30 * s},{bottom - 70 * s} {cx + 72 * s},{bottom - 92 * s} "
                f"C {cx + 80 * s},{bottom - 40 * s} {cx + 50 * s},{bottom - 4 * s} {cx},{bottom - 4 * s} "
                f"C {cx - 50 * s},{bottom - 4 * s} {cx - 80 * s},{bottom - 40 * s} {cx - 70 * s},{bottom - 90 * s} Z",
                low, opacity="0.55")
    out += path(f"M {cx - 54 * s},{bottom - 110 * s} C {cx - 70 * s},{bottom - 80 * s} "
                f"{cx - 66 * s},{bottom - 50 * s} {cx - 50 * s},{bottom - 34 * s}", "none",
                stroke="#ffffff", stroke_width=f"{8 * s:.1f}", stroke_linecap="round", opacity="0.7")
    out += outlined(f"M {cx - 24 * s},{bottom - 236 * s} L {cx + 24 * s},{bottom - 236 * s} "
                    f"L {cx + 20 * s},{bottom - 196 * s} L {cx - 20 * s},{bottom - 196 * s} Z", "#c98a5a", 4)
    out += outlined(heart_path(cx + 40 * s, bottom - 170 * s, 16 * s), CREAM, 3, LINE)
    for dx, dy, r in ((-16, -60, 6), (18, -84, 4), (4, -40, 3)):
        out += el("circle", cx=f"{cx + dx * s:.1f}", cy=f"{bottom + dy * s:.1f}", r=f"{r * s:.1f}", fill=spark,
                  opacity="0.8")
    return out


def potion_picture(kind):
    w, h = 240, 300
    defs = radial("halo", POTION[kind][0], POTION[kind][0], 0.7, 0)
    out = el("circle", cx=120, cy=170, r=118, fill="url(#halo)")
    out += el("ellipse", cx=120, cy=284, rx=70, ry=10, fill=PLUM, opacity="0.15")
    out += potion_bottle(120, 282, 1.0, kind)
    return svg((0, 0, w, h), out, defs=defs)


SPRITES = {
    "ui_popup_panel": ui_popup_panel,
    "ui_panel_tall": ui_panel_tall,
    "ui_button": ui_button,
    "ui_button_small": ui_button_small,
    "ui_gauge_frame": ui_gauge_frame,
    "ui_gauge_fill": ui_gauge_fill,
    "ui_heart": ui_heart,
    "ui_icon_start": ui_icon_start,
    "ui_icon_settings": ui_icon_settings,
    "ui_icon_wardrobe": ui_icon_wardrobe,
    "ui_icon_gallery": ui_icon_gallery,
    "ui_icon_achievements": ui_icon_achievements,
    "ui_icon_close": ui_icon_close,
    "ui_slider_track": ui_slider_track,
    "ui_slider_fill": ui_slider_fill,
    "ui_slider_handle": ui_slider_handle,
    "ui_switch_on": lambda: switch(True),
    "ui_switch_off": lambda: switch(False),
    "ui_card_frame": ui_card_frame,
    "ui_indicator": ui_indicator,
    "ui_caption_plate": ui_caption_plate,
    "ui_tutorial": ui_tutorial,
    "ui_loading_bg": ui_loading_bg,
    "ui_logo": ui_logo,
    "ui_lock": ui_lock,
    "card_doggy": card_doggy,
    "card_dress": card_dress,
    "card_bikini": card_bikini,
    "card_witch": card_witch,
    "card_sister": card_sister,
    "card_potions": card_potions,
    "card_hanbok": card_hanbok,
    "card_kimono": card_kimono,
    "card_everyday": card_everyday,
    "card_sweater": card_sweater,
    "potion_pink": lambda: potion_picture("pink"),
    "potion_yellow": lambda: potion_picture("yellow"),
    "potion_trans": lambda: potion_picture("trans"),
}


def prop_potion(kind):
    """The potion as a small prop to stand on a table: the flask alone."""
    out = el("ellipse", cx=90, cy=232, rx=60, ry=8, fill=PLUM, opacity="0.15")
    return svg((0, 0, 180, 240), out + potion_bottle(90, 230, 0.8, kind))


for _kind in POTION:
    SPRITES[f"prop_potion_{_kind}"] = lambda k=_kind: prop_potion(k)
SPRITES.update(draw_places.SPRITES)
SPRITES.update(draw_endings.SPRITES)
SPRITES.update(draw_heroine.sprites())


ROOMS = ["BG_Corridor", "BG_Playroom", "BG_Bed", "BG_DiningRoom", "BG_Stair",
         "BG_Beach", "BG_Garden", "BG_Street", "BG_Night"]
ENDINGS = [f"CG_Ending_{n}" for n in range(1, 10)]
PROPS = ["prop_teacup", "prop_potion_pink", "prop_potion_yellow", "prop_potion_trans", "prop_letter", "prop_cake"]

ART_HEADER = """# The game's pictures as displayables, by sprite name: the rooms (tag bg), the ending
# pictures (tag cg), the props (tag prop) and Ellin (tag ellin) in two poses with eight
# expressions, each also in her seven costumes. Written by content/sprites/make_game_sprites.py:
# change the drawings or this list there, not here. Layer positions: content/sprites/README.md.

label init_art:
"""


def art_script():
    """The label that defines every picture of the game; the story's init calls it."""
    lines = [ART_HEADER]
    for names, tag in ((ROOMS, "bg"), (ENDINGS, "cg"), (PROPS, "prop")):
        for name in names:
            lines.append(f'    defineDisplayable("{name}", "{name}", "{tag}")\n')
    for pose in draw_heroine.POSES:
        for costume in [""] + draw_heroine.COSTUMES:
            for e in draw_heroine.EXPRESSIONS:
                parts = draw_heroine.layers(pose, e, costume)
                name = f"{pose}_{e}" + (f"_{costume}" if costume else "")
                args = ", ".join(f'"{sprite}", {x}, {y}' for sprite, x, y in parts)
                lines.append(f'    composite{len(parts)}(800, 1400, {args}, "{name}", "ellin")\n')
    return "".join(lines)


def composite_preview(layer_list, width=800, height=1400):
    """One SVG that stacks the given layers the way a composite displayable does (for looking only)."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n']
    for name, x, y in layer_list:
        with open(os.path.join(HERE, name + ".svg"), encoding="utf-8") as f:
            text = f.read()
        out.append(text.replace("<svg ", f'<svg x="{x}" y="{y}" ', 1))
    out.append("</svg>\n")
    return "".join(out)


TOUCH_AREAS_FILE = "ellin_touch_areas.json"


def touch_areas_text():
    """The touch areas of both poses beside the pictures, for the scene generator."""
    x, y, w, h = draw_heroine.FIGURE
    document = {"figure": [w, h], "poses": {pose: draw_heroine.touch_areas(pose) for pose in draw_heroine.POSES}}
    return json.dumps(document, indent=1) + "\n"


def outputs():
    """Every file this generator writes: path -> text."""
    out = {os.path.join(HERE, name + ".svg"): draw() for name, draw in SPRITES.items()}
    out[os.path.join(HERE, TOUCH_AREAS_FILE)] = touch_areas_text()
    script = art_script()
    for edition in ("RPY", "RPY_JPN"):
        out[os.path.normpath(os.path.join(HERE, "..", edition, "art.rpy"))] = script
    return out


def stale_files(files):
    """The generated files whose text on disk differs from what the generator writes now."""
    stale = []
    for path_name, text in files.items():
        try:
            with open(path_name, encoding="utf-8", newline="") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            stale.append(os.path.relpath(path_name, os.path.join(HERE, "..")))
    return stale


def write_previews(target):
    os.makedirs(target, exist_ok=True)
    for pose in draw_heroine.POSES:
        for costume in [""] + draw_heroine.COSTUMES:
            for e in draw_heroine.EXPRESSIONS:
                name = f"{pose}_{e}" + (f"_{costume}" if costume else "")
                with open(os.path.join(target, name + ".svg"), "w", encoding="utf-8") as f:
                    f.write(composite_preview(draw_heroine.layers(pose, e, costume)))


def main(argv):
    files = outputs()
    if argv[1:2] == ["--check"]:
        stale = stale_files(files)
        for name in stale:
            print(f"{name}: differs from what make_game_sprites.py writes; run it and commit the result")
        return 1 if stale else 0
    for path_name, text in files.items():
        with open(path_name, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if argv[1:2] == ["--preview"] and len(argv) > 2:
        write_previews(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
