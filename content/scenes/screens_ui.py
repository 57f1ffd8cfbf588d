#!/usr/bin/env python3
"""Writes the screens' scene data: the start-up scene (startup.json) and the "Screens" subtree
of the game scene's canvas (in game.json, when that file exists; the rest of it is left as it
is). Run it after changing the layout here: python3 content/scenes/screens_ui.py"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Sprites made by the art pipeline; None until they exist, so plain coloured images stand in.
SPRITES_DIR = os.path.join(HERE, "..", "sprites")


def sprite(name):
    for ext in (".svg", ".png"):
        if os.path.exists(os.path.join(SPRITES_DIR, name + ext)):
            return name
    return None


# Palette
INK = [0.27, 0.17, 0.24, 1]
WHITE = [1, 1, 1, 1]
ROSE = [0.86, 0.47, 0.58, 1]
ROSE_DARK = [0.62, 0.30, 0.42, 1]
PANEL = [0.99, 0.95, 0.96, 0.98]
DIM = [0.08, 0.05, 0.09, 0.62]
MUTED = [0.55, 0.47, 0.52, 1]


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=(0, 0)):
    return rect((0, 0), (1, 1), (0, 0), (-inset[0], -inset[1]))


def node(name, r=None, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color=WHITE, sprite_name=None, raycast=True):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    s = sprite(sprite_name) if sprite_name else None
    if s:
        c["sprite"] = s
    return c


def text(value="", size=44, color=INK, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "wrap": wrap,
            "raycastTarget": False}


def label(name, key, r, size=44, color=INK, align="MiddleCenter", wrap=True):
    """A static text from the localization table."""
    return node(name, r, [text("", size, color, align, wrap), {"type": "LocalizedText", "key": key}])


def button(name, path, r, handlers, key=None, caption="", size=46, color=ROSE, text_color=WHITE,
           sprite_name="ui_button", extra=None, children=None):
    """A button at `path` (its own path) calling handlers [(target, method)]."""
    kids = []
    if key or caption:
        kids.append(node("Label", stretch((24, 8)),
                         [text(caption, size, text_color)] + ([{"type": "LocalizedText", "key": key}] if key else [])))
    kids += children or []
    return node(name, r, [image(color, sprite_name),
                          {"type": "Button", "targetGraphic": path,
                           "onClick": [{"target": t, "method": m} for t, m in handlers]}] + (extra or []), kids)


def canvas(name, components, children):
    return node(name, stretch(), [{"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                   "matchWidthOrHeight": 0.5}] + components, children)


# ---- the start-up scene ----

def startup_scene():
    L = "Loading"
    screen = node("Screen", stretch(), [image([0.18, 0.11, 0.17, 1], "ui_loading_bg")], [
        node("Logo", rect((0.5, 0.5), None, (0, 360), (760, 380)), [image(WHITE, "ui_logo")] if sprite("ui_logo") else [
            text("Mirel", 150, [1, 0.86, 0.9, 1])]),
        node("Progress", rect((0.5, 0.5), None, (0, -240), (760, 36)), [
            image([1, 1, 1, 0.18], "ui_slider_track", raycast=False),
            {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1},
            {"type": "SliderFill", "slider": L + "/Screen/Progress", "fill": L + "/Screen/Progress/Fill"}], [
            node("Fill", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image(ROSE, "ui_slider_fill", raycast=False)])]),
        node("Info", rect((0.5, 0.5), None, (0, -330), (900, 90)), [text("", 44, [1, 0.92, 0.95, 1]),
                                                                    {"type": "LocalizedText", "key": "loading"}]),
    ])
    popup = node("DownloadPopup", stretch(), [image(DIM)], [
        node("Panel", rect((0.5, 0.5), None, (0, 0), (860, 420)), [image(PANEL, "ui_popup_panel")], [
            label("Message", "loading", rect((0.5, 1), None, (0, -150), (760, 200)), 46)])], active=False)
    loading = canvas(L, [{"type": "DataDownloader", "downloadPopup": L + "/DownloadPopup",
                          "downloadInfoText": L + "/Screen/Info", "downloadProgressSlider": L + "/Screen/Progress",
                          "dataDownloadScreen": L + "/Screen"}], [screen, popup])
    return {"name": "startup", "objects": [
        node("Init Settings", None, [{"type": "InitSettings", "localizationFallBack": "localizationData"}]),
        node("PlayGame Manager", None, [{"type": "PlayGameManager"}]),
        loading,
    ]}


def write(path, document):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write(os.path.join(HERE, "startup.json"), startup_scene())
    return 0


if __name__ == "__main__":
    sys.exit(main())
