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


# Pictures drawn in nine pieces at any size: the picture pixels at their left, bottom, right
# and top edges that are not stretched (the rims, round ends and corner hearts; see
# ../sprites/README.md). Every other picture is shown at its own proportions.
BORDERS = {
    "ui_popup_panel": [90, 70, 100, 90],
    "ui_panel_tall": [90, 70, 100, 90],
    "ui_button": [66, 65, 72, 55],
    "ui_button_small": [50, 50, 54, 40],
    "ui_gauge_frame": [36, 36, 36, 36],
    "ui_gauge_fill": [18, 0, 18, 0],
}


def image(color=WHITE, sprite_name=None, raycast=True):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    s = sprite(sprite_name) if sprite_name else None
    if s:
        c["sprite"] = s
        if s in BORDERS:
            c["border"] = BORDERS[s]
    return c


def set_borders(n):
    """Gives every image of the subtree `n` whose picture is sliced its border."""
    for c in n.get("components", []):
        if c.get("type") == "Image":
            if c.get("sprite") in BORDERS:
                c["border"] = BORDERS[c["sprite"]]
            else:
                c.pop("border", None)
    for child in n.get("children", []):
        set_borders(child)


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


def back_panel(target, method):
    """Makes a panel one that the back key closes, with the handler that closes it."""
    return {"type": "BackPanel", "onBack": [{"target": target, "method": method}]}


def canvas(name, components, children):
    return node(name, stretch(), [{"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                   "matchWidthOrHeight": 0.5}] + components, children)


# ---- the start-up scene ----

def startup_scene():
    L = "Loading"
    screen = node("Screen", stretch(), [image([0.18, 0.11, 0.17, 1], "ui_loading_bg")], [
        node("Logo", rect((0.5, 0.5), None, (0, 360), (760, 380)), [image(WHITE, "ui_logo")] if sprite("ui_logo") else [
            text("Mirel", 150, [1, 0.86, 0.9, 1])]),
        # The title on the logo's ribbon.
        node("Title", rect((0.5, 0.5), None, (0, 266), (520, 80)),
             [text("Mirel", 60, ROSE_DARK, wrap=False)] if sprite("ui_logo") else []),
        node("Progress", rect((0.5, 0.5), None, (0, -60), (760, 36)), [
            image([1, 1, 1, 0.18], "ui_slider_track", raycast=False),
            {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1},
            {"type": "SliderFill", "slider": L + "/Screen/Progress", "fill": L + "/Screen/Progress/Fill"}], [
            node("Fill", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image(ROSE, "ui_slider_fill", raycast=False)])]),
        node("Info", rect((0.5, 0.5), None, (0, -140), (900, 90)), [text("", 44, [1, 0.92, 0.95, 1]),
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


# ---- the game scene's screens (the subtree "Screens" of its canvas) ----

S = "Canvas/Screens"
PANEL_W = 940


def tall_panel():
    """The window picture for tall panels (the wide one when the tall one is not drawn yet)."""
    return sprite("ui_panel_tall") or "ui_popup_panel"


def panel_frame(name, path, height, title_key, children, close_handler):
    """A dimmed full-screen panel with a card, its title and a close button."""
    card = path + "/Card"
    return node(name, stretch(), [image(DIM), back_panel(*close_handler)], [
        node("Card", rect((0.5, 0.5), None, (0, 0), (PANEL_W, height)), [image(PANEL, tall_panel())], [
            label("Title", title_key, rect((0.5, 1), None, (0, -95), (PANEL_W - 260, 110)), 62, INK, wrap=False),
            button("Close", card + "/Close", rect((1, 1), None, (-90, -95), (110, 110)), [close_handler],
                   caption="" if sprite("ui_icon_close") else "X", color=WHITE if sprite("ui_icon_close") else ROSE,
                   sprite_name="ui_icon_close"),
        ] + children)], active=False)


def setting_row(name, key, y, control):
    return node(name, rect((0.5, 1), None, (0, y), (PANEL_W - 120, 110)), None, [
        label("Label", key, rect((0, 0.5), None, (0, 0), (380, 100), (0, 0.5)), 44, INK, "MiddleLeft", wrap=False),
        control])


def switch(path):
    return node("Switch", rect((1, 0.5), None, (0, 0), (180, 90), (1, 0.5)), [
        image(MUTED if not sprite("ui_switch_off") else WHITE, "ui_switch_off"),
        {"type": "Toggle", "targetGraphic": path + "/Switch", "checkmark": path + "/Switch/On", "isOn": True}], [
        node("On", stretch(), [image(ROSE if not sprite("ui_switch_on") else WHITE, "ui_switch_on", raycast=False)])])


def volume_slider(path):
    p = path + "/Slider"
    return node("Slider", rect((1, 0.5), None, (-40, 0), (420, 60), (1, 0.5)), [
        image([0.86, 0.80, 0.83, 1], "ui_slider_track"),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "handleRect": p + "/Handle"},
        {"type": "SliderFill", "slider": p, "fill": p + "/Fill", "handle": p + "/Handle"}], [
        node("Fill", rect((0, 0), (1, 1), (0, 0), (0, 0), (0, 0.5)), [image(ROSE, "ui_slider_fill", raycast=False)]),
        # The knob takes touches for the slider over its whole area, also where it stands out.
        node("Handle", rect((1, 0.5), None, (0, 0), (72, 72)), [image(WHITE, "ui_slider_handle")])])


def dropdown(path, options, keys):
    """A drop-down of the settings at `path`, in the row's right-hand end: a cream pill showing the
    choice; its list opens in the same framed picture, with the chosen option's item marked by
    a rose band and a heart."""
    return node("Dropdown", rect((1, 0.5), None, (0, 0), (380, 96), (1, 0.5)), [
        image([0.95, 0.88, 0.91, 1], "ui_button_small"),
        {"type": "Dropdown", "options": options, "captionText": path + "/Caption", "itemTemplate": path + "/Item",
         "itemMark": path + "/Item/Mark", "listTemplate": path + "/List", "listPadding": 18, "itemHeight": 96},
        {"type": "LocalizedOptions", "keys": keys}], [
        node("Caption", stretch((30, 0)), [text("", 42, INK)]),
        node("List", rect(size=(380, 96)), [image(WHITE, "ui_button_small")], active=False),
        node("Item", rect(size=(380, 96)), [image([1, 1, 1, 0])], [
            node("Mark", stretch((8, 8)), [image([0.98, 0.80, 0.86, 1], "ui_button_small", raycast=False)], [
                node("Heart", rect((0, 0.5), None, (30, 0), (40, 40), (0, 0.5)),
                     [image(WHITE, "ui_heart", raycast=False)])]),
            node("Text", stretch((20, 0)), [text("", 40, INK)])], active=False)])


def settings_panel():
    P = S + "/Settings"
    C = P + "/Card"
    rows = [
        setting_row("Music", "music", -240, switch(C + "/Music")),
        setting_row("MusicVolume", "music_volume", -360, volume_slider(C + "/MusicVolume")),
        setting_row("Voice", "voice", -480, switch(C + "/Voice")),
        setting_row("VoiceVolume", "voice_volume", -600, volume_slider(C + "/VoiceVolume")),
        setting_row("VoiceLanguage", "voice_language", -720,
                    dropdown(C + "/VoiceLanguage/Dropdown", ["JPN", "KOR"],
                             ["voice_language_japanese", "voice_language_korean"])),
    ] + reading_rows(C)
    buttons = [
        button("Preview", C + "/Preview", rect((0.5, 1), None, (0, -1210), (PANEL_W - 160, 110)),
               [(C + "/Preview", "Play")], key="voice_preview", color=ROSE_DARK,
               extra=[{"type": "PlayPreview", "m_AudioSource": S + "/PreviewPlayer"}]),
        button("Reset", C + "/Reset", rect((0.5, 1), None, (-195, -1350), (390, 110)),
               [(P, "ResetAndRestart")], key="reset_progress", size=36),
        button("Forum", C + "/Forum", rect((0.5, 1), None, (195, -1350), (390, 110)),
               [(P, "MoveToCommunity")], key="forum", size=36, color=ROSE_DARK),
        button("AudioDownload", C + "/AudioDownload", rect((0.5, 1), None, (0, -1480), (PANEL_W - 160, 100)),
               [(C + "/AudioDownload", "HandleClick")], key="audio_download", size=38, color=[0.95, 0.88, 0.91, 1],
               text_color=INK, sprite_name="ui_button_small", extra=[{"type": "AudioManualDownload"}]),
    ]
    frame = panel_frame("Settings", P, 1630, "settings_title", rows + buttons, (P, "ClosePannel"))
    frame["components"] += [
        {"type": "SettingScreen", "muteMusic": C + "/Music/Switch", "muteVoice": C + "/Voice/Switch",
         "musicSlider": C + "/MusicVolume/Slider", "voiceSlider": C + "/VoiceVolume/Slider"},
        {"type": "ToggleVoiceLanguage", "voiceDropDown": C + "/VoiceLanguage/Dropdown"},
        {"type": "ReadingSettingsControls", "textSpeedSlider": C + "/TextSpeed/Slider",
         "textSizeDropdown": C + "/TextSize/Dropdown", "autoDelaySlider": C + "/AutoDelay/Slider"}]
    return frame


def captioned_slider(path, low_key, high_key, low, high, value):
    """A slider of the reading rows with the meaning of its two ends written under them."""
    slider = volume_slider(path)
    slider["components"][1].update({"minValue": low, "maxValue": high, "value": value})
    slider["children"] += [
        label("Low", low_key, rect((0, 0), None, (0, -26), (200, 36), (0, 0.5)), 26, MUTED, "MiddleLeft", wrap=False),
        label("High", high_key, rect((1, 0), None, (0, -26), (200, 36), (1, 0.5)), 26, MUTED, "MiddleRight", wrap=False)]
    return slider


def reading_rows(card):
    """Text speed (its right end shows lines at once), text size and the automatic reading's wait."""
    size_path = card + "/TextSize/Dropdown"
    return [
        setting_row("TextSpeed", "text_speed", -840,
                    captioned_slider(card + "/TextSpeed", "text_speed_slow", "text_speed_instant", 0, 1, 0.5)),
        setting_row("TextSize", "text_size", -960,
                    dropdown(size_path, ["S", "M", "L"], ["text_size_small", "text_size_medium", "text_size_large"])),
        setting_row("AutoDelay", "auto_delay", -1080,
                    captioned_slider(card + "/AutoDelay", "auto_delay_short", "auto_delay_long", 0.5, 3, 1.2)),
    ]


def gallery_panel():
    P = S + "/Gallery"
    C = P + "/Panel/Card"
    cells = []
    for i in range(9):
        n = i + 1
        col, row = i % 3, i // 3
        path = C + "/Grid/Ending" + str(n)
        pic = sprite("CG_Ending_" + str(n))
        cells.append(node("Ending" + str(n), rect((0.5, 1), None, ((col - 1) * 280, -170 - row * 380), (250, 350)), [
            image([0.78, 0.70, 0.76, 1] if not pic else WHITE, "CG_Ending_" + str(n)),
            {"type": "Button", "targetGraphic": path, "onClick": [{"target": path, "method": "ClickHandler"}]},
            dict({"type": "PictureButton", "endingNumber": n, "button": path, "lockedCover": path + "/Locked"},
                 **({"targetSprite": pic} if pic else {}))], [
            node("Number", rect((0.5, 0), None, (0, 36), (230, 60)), [text(str(n), 40, WHITE)]),
            # Locked: a tap on the cover says which ending opens the picture.
            node("Locked", stretch(), [image([0.30, 0.22, 0.28, 1]),
                                       {"type": "Button", "onClick": [{"target": path, "method": "ExplainLocked"}]}], [
                node("Lock", rect((0.5, 0.5), None, (0, 60), (110, 110)),
                     [image(WHITE, "ui_lock", raycast=False)] if sprite("ui_lock") else [text("?", 90, WHITE)]),
                label("Hint", "gallery_locked_hint", rect((0.5, 0.5), None, (0, -40), (236, 70)), 24, [1, 1, 1, 0.9]),
                node("Number", rect((0.5, 0), None, (0, 36), (230, 60)), [text(str(n), 40, [1, 1, 1, 0.8])])])]))
    grid = node("Grid", rect((0.5, 1), None, (0, -200), (PANEL_W - 60, 1200), (0.5, 1)), None, cells)
    frame = panel_frame("Gallery", P + "/Panel", 1480, "gallery", [grid], (P, "SetActiveScreen"))
    full = node("FullScreen", stretch(), [image([0, 0, 0, 1]),
                                          {"type": "Button", "onClick": [{"target": P, "method": "HideFullscreen"}]},
                                          back_panel(P, "HideFullscreen")], [
        node("Picture", rect((0.5, 0.5), None, (0, 0), (1080, 1440)), [image(WHITE, raycast=False)])], active=False)
    frame["name"] = "Panel"
    return node("Gallery", stretch(), [
        {"type": "GalleryScreen", "screenHolder": P + "/Panel", "fullScreenHolder": P + "/FullScreen",
         "fullScreen": P + "/FullScreen/Picture"}], [frame, full])


def popup():
    P = S + "/Popup"
    R = P + "/Root"
    T = R + "/Card/Template"
    return node("Popup", stretch(), [
        {"type": "UIPopupDisplayer", "messageText": R + "/Card/Message", "popupButtonTemplate": T,
         "popupButtonsHolder": R + "/Card/Buttons", "popupRoot": R, "buttonSpacing": 40},
        {"type": "GameExit"}], [
        node("Root", stretch(), [image(DIM)], [
            node("Card", rect((0.5, 0.5), None, (0, 0), (900, 620)), [image(PANEL, "ui_popup_panel")], [
                node("Message", rect((0.5, 1), None, (0, -230), (800, 280)), [text("", 42, INK)]),
                node("Buttons", rect((0.5, 0), None, (0, 120), (840, 120))),
                node("Template", rect(size=(320, 120)), [
                    image(ROSE, "ui_button"),
                    {"type": "Button", "targetGraphic": T, "onClick": [{"target": T, "method": "OnPopupButtonClicked"}]},
                    {"type": "UIPopupButton", "buttonText": T + "/Label"}], [
                    node("Label", stretch((20, 8)), [text("", 44, WHITE, wrap=False)])], active=False)])])])


def tutorial():
    P = S + "/Tutorial"
    hints = [("Tap", "tutorial_tap", -340), ("Touch", "tutorial_touch", -470), ("Start", "tutorial_start", -610)]
    return node("Tutorial", stretch(), [image([0.06, 0.04, 0.07, 0.72]),
                                        {"type": "TutorialOverlay", "shiftingTargets": [P + "/Card"]},
                                        back_panel(P, "Hide")], [
        node("Card", rect((0.5, 1), None, (0, -150), (900, 760), (0.5, 1)), [image(PANEL, "ui_popup_panel", raycast=False)], [
            node("Picture", rect((0.5, 1), None, (0, -140), (200, 200)),
                 [image(WHITE, "ui_tutorial", raycast=False)] if sprite("ui_tutorial") else []),
        ] + [label(n, k, rect((0.5, 1), None, (0, y), (840, 120)), 38) for n, k, y in hints])])


def hud():
    """The settings, gallery and achievements buttons, a column near the right edge from 430
    from the top; the wardrobe's button takes the next place below them. The column's centre
    lies 110 from the edge, so the longest caption (the wardrobe's, six kana wide) stays clear
    of it."""
    H = S + "/Hud"
    items = [("Settings", "ui_icon_settings", "settings", (S + "/Hud/Settings", "OpenSettingsPannel"),
              [{"type": "SettingsOpenButton", "settingsPannel": S + "/Settings"}]),
             ("Gallery", "ui_icon_gallery", "gallery", (S + "/Hud/Gallery", "OpenGallery"), []),
             ("Achievements", "ui_icon_achievements", "achievements", (S + "/Hud/Achievements", "ShowAchivementUI"),
              [{"type": "AchivementButton"}])]
    kids = []
    for i, (name, icon, key, handler, extra) in enumerate(items):
        path = H + "/" + name
        if name == "Gallery":
            extra = [{"type": "GalleryOpenButton", "gallery": S + "/Gallery"}]
        kids.append(button(name, path, rect((1, 1), None, (-110, -430 - i * 170), (130, 130)), [handler],
                           color=WHITE if sprite(icon) else ROSE, sprite_name=icon, extra=extra, children=[
                               caption_plate(),
                               label("Caption", key, rect((0.5, 0), None, (0, -22), (190, 44)), 30, INK, wrap=False)]))
    return node("Hud", stretch(), None, kids)


def caption_plate():
    """The soft pill behind a round button's caption, so that it reads over any room."""
    return node("Plate", rect((0.5, 0), None, (0, -22), (192, 40)),
                [image(WHITE, "ui_caption_plate", raycast=False)] if sprite("ui_caption_plate") else [])


def debug_panel():
    P = S + "/Debug"
    C = P + "/Card"
    labels = ["intro"] + ["event_%d" % i for i in range(1, 11)]
    return [
        # Invisible, in the top-right corner, clear of the dialogue box and the buttons.
        node("DebugActivate", rect((1, 1), None, (0, 0), (140, 140), (1, 1)), [
            image([0, 0, 0, 0]),
            {"type": "Button", "onClick": [{"target": S + "/DebugActivate", "method": "OnDebugButtonClick"}]},
            {"type": "DebugActivateButton", "debugPannel": P}]),
        node("Debug", stretch(), [image(DIM), back_panel(S + "/DebugActivate", "HidePanel")], [
            node("Card", rect((0.5, 0.5), None, (0, 0), (840, 640)), [image(PANEL, "ui_popup_panel"),
                                                                      {"type": "Debug_LabelJump", "jumpTargets": labels},
                                                                      {"type": "Debug_UtilButton", "amount": 100}], [
                node("Title", rect((0.5, 1), None, (0, -80), (700, 90)), [text("Developer", 52, INK)]),
                node("Labels", rect((0.5, 1), None, (-130, -220), (420, 100)), [
                    image([0.95, 0.88, 0.91, 1], "ui_button_small"),
                    {"type": "Dropdown", "options": labels, "captionText": C + "/Labels/Caption", "itemHeight": 70,
                     "onValueChanged": [{"target": C, "method": "SelectJumpTarget"}]}], [
                    node("Caption", stretch((20, 0)), [text("intro", 40, INK)])]),
                button("Jump", C + "/Jump", rect((0.5, 1), None, (240, -220), (220, 100)), [(C, "Jump")], caption="Jump"),
                button("LovePlus", C + "/LovePlus", rect((0.5, 1), None, (0, -360), (420, 100)), [(C, "LovePlus")],
                       caption="+100", color=ROSE_DARK),
                button("Close", C + "/Close", rect((0.5, 0), None, (0, 90), (300, 100)),
                       [(S + "/DebugActivate", "HidePanel")], key="close")])], active=False),
    ]


# ---- the reading controls: the box's buttons, the history, the hidden box, the ending ----

BOX = "Canvas/Dialogue/DialogueWindow"
READING = S + "/Reading"
HISTORY_ROWS = 6


def box_controls():
    """Four pills along the top edge of the dialogue window, right of the name plate: history,
    auto, skip and hide. Auto and skip show a rose pill while they are on."""
    C = BOX + "/Controls"
    items = [("History", "box_history", "OpenHistory", False), ("Auto", "box_auto", "ToggleAuto", True),
             ("Skip", "box_skip", "ToggleSkip", True), ("Hide", "box_hide", "HideBox", False)]
    kids = []
    for i, (name, key, method, toggles) in enumerate(items):
        path = C + "/" + name
        extra = [node("On", stretch(), [image(ROSE, "ui_button_small", raycast=False)], [
            label("Label", key, stretch((24, 8)), 30, WHITE, wrap=False)], active=False)] if toggles else []
        pill = button(name, path, rect((0, 0.5), None, (i * 146, 0), (136, 72), (0, 0.5)), [(READING, method)],
                      key=key, size=30, color=[1, 0.97, 0.98, 1], text_color=ROSE_DARK,
                      sprite_name="ui_button_small", children=extra)
        for caption in [pill["children"][0]] + [k for e in extra for k in e["children"]]:
            caption["components"][0].update({"wrap": False, "minFontSize": 22})
        kids.append(pill)
    return node("Controls", rect((1, 1), None, (-30, 0), (4 * 146 - 10, 72), (1, 0.5)), None, kids)


def reading_node():
    hidden = ["Canvas/Dialogue", "Canvas/HUD", S + "/Hud", "Canvas/Wardrobe/OpenButton"]
    panels = [S + "/Settings", S + "/Gallery/Panel", S + "/Gallery/FullScreen", S + "/Tutorial", S + "/Debug",
              "Canvas/Wardrobe/Screen", "Canvas/Wardrobe/PotionWindow", S + "/Ending/Screen"]
    return [
        node("Reading", None, [{"type": "ReadingControls", "tapSurface": "Canvas/Stage/TapSurface",
                                "history": S + "/History", "autoIndicator": BOX + "/Controls/Auto/On",
                                "skipIndicator": BOX + "/Controls/Skip/On", "hiddenWithBox": hidden,
                                "showAgainCatcher": S + "/ShowAgain", "panels": panels, "skipFrames": 3}]),
        # While the box is hidden, a tap anywhere brings it back (and reaches nothing else).
        # ... and Back brings it back too, before any panel below it closes.
        node("ShowAgain", stretch(), [image([0, 0, 0, 0]),
                                      {"type": "Button", "onClick": [{"target": READING, "method": "TapToShowBox"}]},
                                      back_panel(READING, "ShowBox")],
             active=False),
    ]


def history_panel():
    P = S + "/History"
    C = P + "/Card"
    rows = []
    for i in range(HISTORY_ROWS):
        R = C + "/Row" + str(i)
        rows.append(node("Row" + str(i), rect((0.5, 1), None, (0, -200 - i * 210), (PANEL_W - 90, 200), (0.5, 1)), [
            {"type": "BacklogRow", "nameText": R + "/Name", "lineText": R + "/Line", "voiceButton": R + "/Voice"}], [
            node("Name", rect((0, 1), None, (10, -6), (560, 50), (0, 1)), [text("", 34, ROSE_DARK, "MiddleLeft", False)]),
            node("Line", rect((0, 0), (1, 1), (-50, -28), (-120, -66), (0.5, 0.5)), [
                dict(text("", 36, INK, "UpperLeft"), minFontSize=26, lineSpacing=1.1)]),
            button("Voice", R + "/Voice", rect((1, 0.5), None, (-10, 0), (92, 92), (1, 0.5)), [(R, "PlayVoice")],
                   caption="\u25b6", size=36, color=ROSE, sprite_name="ui_button_small"),
            node("Rule", rect((0, 0), (1, 0), (0, 0), (0, 3), (0.5, 0)), [image([0.86, 0.72, 0.78, 0.6], raycast=False)]),
        ]))
    arrows = [
        button("Older", C + "/Older", rect((0.5, 0), None, (-110, 70), (180, 86)), [(P, "ScrollUp")], caption="\u25b2",
               size=36, color=[0.95, 0.88, 0.91, 1], text_color=ROSE_DARK, sprite_name="ui_button_small"),
        button("Newer", C + "/Newer", rect((0.5, 0), None, (110, 70), (180, 86)), [(P, "ScrollDown")], caption="\u25bc",
               size=36, color=[0.95, 0.88, 0.91, 1], text_color=ROSE_DARK, sprite_name="ui_button_small"),
        label("Empty", "history_empty", rect((0.5, 0.5), None, (0, 0), (PANEL_W - 160, 120)), 40, MUTED),
    ]
    frame = panel_frame("History", P, 1620, "history_title", rows + arrows, (P, "Close"))
    frame["components"].append({"type": "BacklogScreen", "rows": [C + "/Row" + str(i) for i in range(HISTORY_ROWS)],
                                "emptyNotice": C + "/Empty", "dragStep": 90})
    return frame


def ending_screen():
    """"The End" with the ending's name and its unlock notices, then the new round's page."""
    E = S + "/Ending"
    SC = E + "/Screen"
    the_end = node("TheEnd", stretch(), None, [
        label("Title", "ending_the_end", rect((0.5, 0.5), None, (0, 330), (900, 200)), 120, WHITE, wrap=False),
        node("Name", rect((0.5, 0.5), None, (0, 160), (960, 110)), [text("", 58, [1, 0.88, 0.92, 1])]),
        node("Notice", rect((0.5, 0.5), None, (0, -80), (900, 240)), [
            dict(text("", 38, [0.96, 0.92, 0.95, 1]), lineSpacing=1.3)]),
        label("Hint", "ending_tap_hint", rect((0.5, 0), None, (0, 260), (900, 70)), 34, [0.85, 0.78, 0.84, 1])])
    new_round = node("NewRound", stretch(), None, [
        node("Card", rect((0.5, 0.5), None, (0, 0), (PANEL_W, 1000)), [image(PANEL, tall_panel(), raycast=False)], [
            label("Title", "new_round_title", rect((0.5, 1), None, (0, -120), (PANEL_W - 120, 110)), 54, INK, wrap=False),
            node("Text", rect((0.5, 1), None, (0, -230), (PANEL_W - 160, 520), (0.5, 1)), [
                dict(text("", 40, INK, "UpperLeft"), lineSpacing=1.3, minFontSize=30),
                {"type": "LocalizedText", "key": "new_round_text"}]),
            node("Start", rect((0.5, 0), None, (0, 110), (PANEL_W - 200, 120)), [image(ROSE, "ui_button", raycast=False)], [
                label("Label", "new_round_start", stretch((24, 8)), 44, WHITE, wrap=False)])])], active=False)
    screen = node("Screen", stretch(), [image([0.06, 0.04, 0.08, 0.94]),
                                        {"type": "Button", "onClick": [{"target": E, "method": "Next"}]}],
                  [the_end, new_round], active=False)
    return node("Ending", stretch(), [{"type": "EndingScreen", "screen": SC, "theEndPage": SC + "/TheEnd",
                                       "newRoundPage": SC + "/NewRound", "endingNameText": SC + "/TheEnd/Name",
                                       "noticeText": SC + "/TheEnd/Notice", "pageGuardSeconds": 0.8}], [screen])


def gauge_feedback():
    """"+N \u2665" beside the affection number, and the notice under the gauge."""
    G = "Canvas/HUD/LoveGauge"
    gain = node("Gain", rect((0, 0.5), None, (470, 0), (200, 60), (0, 0.5)),
                [text("", 40, ROSE_DARK, "MiddleLeft", False)], active=False)
    notice = node("Notice", rect((0, 0), None, (10, -20), (660, 84), (0, 1)),
                  [image(WHITE, "ui_caption_plate", raycast=False)], [
                      node("Text", stretch((30, 6)), [dict(text("", 32, ROSE_DARK), minFontSize=24)])], active=False)
    component = {"type": "LoveGainFeedback", "gainText": G + "/Gain", "heart": G + "/Heart",
                 "noticeHolder": G + "/Notice", "noticeText": G + "/Notice/Text", "gainSeconds": 1.6,
                 "noticeSeconds": 3.5}
    return gain, notice, component


def replace_child(parent, child):
    kids = parent.setdefault("children", [])
    for i, existing in enumerate(kids):
        if existing["name"] == child["name"]:
            kids[i] = child
            return
    kids.append(child)


def find(nodes, path):
    head, _, rest = path.partition("/")
    for n in nodes:
        if n["name"] == head:
            return find(n.get("children", []), rest) if rest else n
    return None


def place_reading_controls(scene):
    """The box's buttons into the dialogue window, the feedback into the affection gauge and the
    tap surface's swipe: parts of the scene outside the Screens subtree that these controls own."""
    window = find(scene["objects"], BOX)
    gauge = find(scene["objects"], "Canvas/HUD/LoveGauge")
    if window is None or gauge is None:
        return False
    replace_child(window, box_controls())
    gain, notice, component = gauge_feedback()
    replace_child(gauge, gain)
    replace_child(gauge, notice)
    gauge["components"] = [c for c in gauge.get("components", []) if c.get("type") != "LoveGainFeedback"] + [component]
    return True


def screens_subtree():
    return node("Screens", stretch(), None,
                # Started without the start-up scene (mirel --scene game), the game needs its settings.
                [node("Init Settings", None, [{"type": "InitSettings"}]),
                 hud()] + reading_node() + [settings_panel(), gallery_panel(), tutorial()] + debug_panel() + [
                    history_panel(), ending_screen(), node("PreviewPlayer", None, [{"type": "SoundPlayer"}]), popup()])


def write(path, document):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def place_screens(scene):
    """Puts the Screens subtree under the scene's canvas where the object "Screens" is (last
    when there is none); everything else of the scene stays as it is, but for the borders of
    its sliced pictures."""
    for root in scene["objects"]:
        set_borders(root)
    for root in scene["objects"]:
        if root["name"] == "Canvas":
            kids = root.setdefault("children", [])
            for i, child in enumerate(kids):
                if child["name"] == "Screens":
                    kids[i] = screens_subtree()
                    return True
            kids.append(screens_subtree())
            return True
    return False


def main():
    write(os.path.join(HERE, "startup.json"), startup_scene())
    game_path = os.path.join(HERE, "game.json")
    if os.path.exists(game_path):
        with open(game_path, encoding="utf-8") as f:
            scene = json.load(f)
        if not place_screens(scene):
            print("game.json has no Canvas root: the screens were not placed", file=sys.stderr)
            return 1
        if not place_reading_controls(scene):
            print("game.json has no dialogue window or affection gauge: the reading controls were not placed",
                  file=sys.stderr)
            return 1
        write(game_path, scene)
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        # A stand-alone scene of the screens over an empty stage, to look at them.
        write(sys.argv[2], {"name": "preview", "objects": [
            node("Audio", None, [{"type": "AudioManager"}]),
            canvas("Canvas", [], [screens_subtree()])]})
    return 0


if __name__ == "__main__":
    sys.exit(main())
