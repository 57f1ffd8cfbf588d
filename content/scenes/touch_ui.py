#!/usr/bin/env python3
"""Writes the touch and wardrobe parts of the game scene (game.json): the touch regions over
the heroine in her two poses, the idle-line invoker and the swipe recogniser, the wardrobe with
its eight cards, its open and close buttons, and the potion window. It also makes the scene's
background, character and dialogue layers the game's own. The rest of game.json is left as it
is. Run it after changing the layout here, or the game's cards (content/game-facts.json):
python3 content/scenes/touch_ui.py

With --check it writes nothing and fails when startup.json or game.json is not what
screens_ui.py and this script write from their sources and the game's facts."""

import json
import os
import sys

import screens_ui
from screens_ui import back_panel, INK, PANEL, ROSE, ROSE_DARK, WHITE, DIM, caption_plate, image, node, rect, sprite, stretch, tall_panel, text, write

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "game.json")

TOUCH = "Canvas/Touch"
WARDROBE = "Canvas/Wardrobe"

# The touch areas of each pose, written by the sprite generator beside the pictures from the
# drawing itself (figure pixels from the top-left), and the handler of each region.
AREAS = os.path.join(HERE, "..", "sprites", "ellin_touch_areas.json")
HANDLERS = {"head": "OnHeadTouch", "lips": "OnLipTouch", "chest": "OnBoobTouch", "legs": "OnLegsTouch",
            "hand": "OnHandTouch", "hip": "OnHipTouch"}


def regions(objects):
    """Per pose holder, the regions (handler, name, x, y, w, h) in reference pixels from the
    stage's centre (y upward), where the heroine's picture lies: the character template's size,
    centred, as the character layer shows her."""
    with open(AREAS, encoding="utf-8") as f:
        areas = json.load(f)
    fw, fh = areas["figure"]
    template = find(objects, "Templates/DisplayableImage")
    tw, th = template["rect"]["sizeDelta"] if template else (fw, fh)
    sx, sy = tw / fw, th / fh
    out = {}
    for pose, parts in areas["poses"].items():
        kids = []
        for part, boxes in parts.items():
            method = HANDLERS[part]
            for i, (x, y, w, h) in enumerate(boxes):
                name = method[2:] + (str(i + 1) if i else "")
                kids.append((method, name, round((x + w / 2) * sx - tw / 2), round(th / 2 - (y + h / 2) * sy),
                             round(w * sx), round(h * sy)))
        out["Pose" + pose] = kids
    return out


# Cards: (target, card sprite, caption key, has a side-story button), two columns, in the order
# of the game's facts (the everyday outfit first).
FACTS = os.path.join(HERE, "..", "game-facts.json")
with open(FACTS, encoding="utf-8") as _f:
    CARDS = [(c["target"], c["sprite"], c["captionKey"], c["storyButton"]) for c in json.load(_f)["cards"]]

# Windows of the screens' part of the scene (when it has them).
OTHER_WINDOWS = ["Canvas/Screens/Settings", "Canvas/Screens/Debug", "Canvas/Screens/Gallery/Panel",
                 "Canvas/Screens/Gallery/FullScreen", "Canvas/Screens/Tutorial"]

POTIONS = [("Pink", "potion_pink", "LoadPortionPinkStory"), ("Yellow", "potion_yellow", "LoadPortionYellowStory"),
           ("Trans", "potion_trans", "LoadPortionTransStory")]


def clear():
    return [0, 0, 0, 0]


def click(path, handlers, color=WHITE, sprite_name=None):
    """An image at `path` with a button calling [(target, method)]."""
    return [image(color, sprite_name), {"type": "Button", "targetGraphic": path,
                                       "onClick": [{"target": t, "method": m} for t, m in handlers]}]


def touch_subtree(objects):
    poses = []
    for pose, kids in regions(objects).items():
        holder = TOUCH + "/" + pose
        kids = [node(name, rect(pos=(x, y), size=(w, h)), click(holder + "/" + name, [(TOUCH, method)], clear()))
                for method, name, x, y, w, h in kids]
        poses.append(node(pose, stretch(), None, kids))
    return node("Touch", stretch(), [
        {"type": "CanvasGroup", "alpha": 1},
        {"type": "BodyTouchPannel", "bodyPoseAHolder": TOUCH + "/PoseA", "bodyPoseBHolder": TOUCH + "/PoseB",
         "touchGroup": TOUCH},
        {"type": "WaitingDailogueInvoke"},
    ], poses)


def localized(key, size, color, wrap=True):
    return [text("", size, color, wrap=wrap), {"type": "LocalizedText", "key": key}]


# The cards are shown at this part of their pictures' size (420 x 330), five rows to the panel.
CARD_SCALE = 0.8


def card(index, target, sprite_name, caption, has_story):
    path = WARDROBE + "/Screen/Cards/" + target
    k = CARD_SCALE
    x = -200 if index % 2 == 0 else 200
    y = 672 - (index // 2) * 336
    kids = [node("Indicator", rect((1, 1), None, (-24, -24), (68, 68)), [image(WHITE, "ui_indicator", raycast=False)])]
    if caption:
        kids.append(node("Caption", rect((0.5, 0), None, (0, round(50 * k)), (round(400 * k), round(60 * k))),
                         localized(caption, 28, INK)))
    fields = {"type": "CostumeButton", "cardTarget": target, "activatedIndicator": path + "/Indicator"}
    if has_story:
        story = path + "/Story"
        kids.append(node("Story", rect((0.5, 0), None, (0, -22), (300, 76)),
                         click(story, [(story, "OnDLCButtonClicked")], ROSE_DARK, "ui_button_small") +
                         [{"type": "DLCStoryLoadButton"}],
                         [node("Label", stretch((16, 6)), localized("wardrobe_side_story", 28, WHITE, wrap=False))]))
        fields["sideStoryButton"] = story
    return node(target, rect(pos=(x, y), size=(round(420 * k), round(330 * k))),
                click(path, [(path, "OnCostumeButtonClick")], WHITE, sprite_name) + [fields], kids)


def potion_window():
    path = WARDROBE + "/PotionWindow"
    buttons = []
    for i, (name, sprite_name, method) in enumerate(POTIONS):
        b = path + "/Panel/" + name
        buttons.append(node(name, rect(pos=(-280 + i * 280, 20), size=(240, 300)),
                            click(b, [(b, method), (path, "CloseWindow")], WHITE, sprite_name) +
                            [{"type": "PortionDLCButton"}]))
    close = path + "/Panel/Close"
    buttons.append(node("Close", rect((1, 1), None, (-75, -75), (90, 90)),
                        click(close, [(path, "CloseWindow")], WHITE, "ui_icon_close")))
    return node("PotionWindow", stretch(), [image(DIM), {"type": "PortionDLCButton", "window": path},
                                            back_panel(path, "CloseWindow")], [
        node("Panel", rect(pos=(0, 0), size=(960, 560)), [image(PANEL, tall_panel())], buttons)], active=False)


def wardrobe_subtree():
    screen = WARDROBE + "/Screen"
    close = screen + "/Close"
    cards = [card(i, *c) for i, c in enumerate(CARDS)]
    return node("Wardrobe", stretch(), [
        {"type": "WardrobeScreen", "screen": screen, "openButton": WARDROBE + "/OpenButton",
         "hiddenWhileOpen": ["Canvas/Screens/Hud"], "potionWindow": WARDROBE + "/PotionWindow"},
        {"type": "DragRecog", "overlayUIs": [screen, WARDROBE + "/PotionWindow"],
         "onDragUp": [{"target": WARDROBE, "method": "OnOpenButtonClick"}],
         "onScreenClick": [{"target": TOUCH, "method": "OnScreenClick"}]},
    ], [
        # The next slot of the screens' column of round buttons at the top right (one every 170
        # from 430 down), clear of the achievements button and its caption; sized and named
        # like them.
        node("OpenButton", rect((1, 1), None, (-110, -940), (130, 130)),
             click(WARDROBE + "/OpenButton", [(WARDROBE, "OnOpenButtonClick")], WHITE, "ui_icon_wardrobe"),
             [caption_plate(),
              node("Label", rect((0.5, 0), None, (0, -22), (240, 44)), localized("wardrobe", 30, INK, wrap=False))],
             active=False),  # shown by the wardrobe between scenes, once the scene's texts are set up
        node("Screen", stretch(), [image(DIM), back_panel(WARDROBE, "OnCloseButtonClick")], [
            node("Panel", rect(pos=(0, 0), size=(1000, 1760)), [image(PANEL, tall_panel())]),
            node("Cards", stretch(), None, cards),
            # Clear of the developer panel's hidden corner button at the top right.
            node("Close", rect((1, 1), None, (-110, -200), (110, 110)),
                 click(close, [(WARDROBE, "OnCloseButtonClick")], WHITE, "ui_icon_close")),
        ], active=False),
        potion_window(),
    ])


def find(objects, path):
    names = path.split("/")
    level = objects
    found = None
    for name in names:
        found = next((o for o in level if o["name"] == name), None)
        if found is None:
            return None
        level = found.get("children", [])
    return found


def replace(objects, path, subtree):
    parent = find(objects, path.rsplit("/", 1)[0])
    siblings = parent.setdefault("children", [])
    for i, o in enumerate(siblings):
        if o["name"] == subtree["name"]:
            siblings[i] = subtree
            return
    siblings.append(subtree)


def walk(objects, prefix=""):
    for o in objects:
        path = prefix + o["name"]
        yield path, o
        yield from walk(o.get("children", []), path + "/")


def popup_subtree():
    """The message popup, for a scene that has none of its own yet."""
    path = WARDROBE + "/Popup"
    template = path + "/Root/Panel/ButtonTemplate"
    return node("Popup", stretch(), [{"type": "UIPopupDisplayer", "messageText": path + "/Root/Panel/Message",
                                      "popupButtonTemplate": template, "popupButtonsHolder": path + "/Root/Panel/Buttons",
                                      "popupRoot": path + "/Root", "portionSelectionWindow": WARDROBE + "/PotionWindow"}], [
        node("Root", stretch(), [image(DIM)], [
            node("Panel", rect(pos=(0, 0), size=(900, 520)), [image(PANEL, "ui_popup_panel")], [
                node("Message", rect((0.5, 1), None, (0, -170), (800, 260)), [text("", 42, INK)]),
                node("Buttons", rect((0.5, 0), None, (0, 100), (800, 120))),
                node("ButtonTemplate", rect(pos=(0, 0), size=(280, 110)),
                     click(template, [(template, "OnPopupButtonClicked")], ROSE, "ui_button") +
                     [{"type": "UIPopupButton", "buttonText": template + "/Label"}],
                     [node("Label", stretch((20, 10)), [text("", 40, WHITE)])], active=False),
            ])], active=False)])


def connect_popup(objects):
    """The scene's popup opens the potion window; it and the other windows stop swipes while open."""
    popups = [(p, o) for p, o in walk(objects) for c in o.get("components", []) if c["type"] == "UIPopupDisplayer"
              and not p.startswith(WARDROBE + "/")]
    wardrobe = find(objects, WARDROBE)
    if not popups:
        wardrobe.setdefault("children", []).append(popup_subtree())
        popups = [(WARDROBE + "/Popup", wardrobe["children"][-1])]
    popup = next(c for c in popups[0][1]["components"] if c["type"] == "UIPopupDisplayer")
    popup["portionSelectionWindow"] = WARDROBE + "/PotionWindow"
    recog = next(c for c in wardrobe["components"] if c["type"] == "DragRecog")
    if popup.get("popupRoot"):
        recog["overlayUIs"].append(popup["popupRoot"])
    # The other windows of the scene's screens stop swipes too while they are open.
    for path in OTHER_WINDOWS:
        if find(objects, path) is not None:
            recog["overlayUIs"].append(path)


def game_layers(objects):
    """The game's own background, character and dialogue layers in place of the engine's."""
    for o in [find(objects, "Canvas/Stage/Background"), find(objects, "Canvas/Stage/Characters"),
              find(objects, "Canvas/Dialogue")]:
        for c in (o or {}).get("components", []):
            if c["type"] in ("BackgroundDisplayer", "DisplayableDisplayer", "TextDisplayer"):
                c["type"] = "Mirel" + c["type"]
            if c["type"] == "MirelTextDisplayer":
                c.setdefault("defaultColor", [0.27, 0.17, 0.24, 1])
                c.setdefault("ellinColor", [0.13, 0.17, 0.45, 1])  # deep blue: reads on the rose name plate


def side_story_notice(objects):
    """A notice under the affection gauge, shown while a side story runs; the gauge and its
    number stay in view above it."""
    gauge = find(objects, "Canvas/HUD/LoveGauge")
    if gauge is None:
        return
    path = "Canvas/HUD/LoveGauge/SideStory"
    # Below the place of the gauge's passing notices ("Notice"), so the two never overlap.
    notice = node("SideStory", rect((0, 0), None, (70, -112), (360, 48), (0, 1)),
                  [image(WHITE, "ui_caption_plate", raycast=False)] if sprite("ui_caption_plate") else [],
                  [node("Label", stretch((12, 2)), [text("", 28, ROSE_DARK, wrap=False)])], active=False)
    replace(objects, path, notice)
    for c in gauge.get("components", []):
        if c["type"] == "UI_LovePointDisplayer":
            c["sideStoryNotice"] = path


def menu_question(objects):
    """A plate above the choice buttons that keeps the line asking the question readable while
    the menu shows (the menu places it over its top button)."""
    menu = find(objects, "Canvas/Menu")
    if menu is None:
        return
    path = "Canvas/Menu/Question"
    replace(objects, path, node("Question", rect(size=(940, 200), pivot=(0.5, 0)), [image(PANEL, "ui_popup_panel", raycast=False)],
                                [node("Text", stretch((90, 36)), [dict(text("", 38, INK), minFontSize=28)])],
                                active=False))
    for c in menu.get("components", []):
        if c["type"] == "MenuDisplayer":
            c["questionHolder"] = path
            c["questionText"] = path + "/Text"


def place_touch_ui(scene):
    """The touch and wardrobe parts put into `scene`; False when it has no place for them."""
    objects = scene["objects"]
    if find(objects, TOUCH) is None or find(objects, WARDROBE) is None:
        print("touch_ui.py: game.json has no " + TOUCH + " or " + WARDROBE, file=sys.stderr)
        return False
    replace(objects, TOUCH, touch_subtree(objects))
    replace(objects, WARDROBE, wardrobe_subtree())
    connect_popup(objects)
    game_layers(objects)
    side_story_notice(objects)
    menu_question(objects)
    return True


def text_of(document):
    return json.dumps(document, ensure_ascii=False, indent=1) + "\n"


def check():
    """Both scenes as the generators would write them, compared with the files."""
    stale = []
    with open(GAME, encoding="utf-8") as f:
        written = f.read()
    scene = json.loads(written)
    if not (screens_ui.place_screens(scene) and screens_ui.place_reading_controls(scene) and place_touch_ui(scene)):
        return 1
    if text_of(scene) != written:
        stale.append("game.json")
    with open(os.path.join(HERE, "startup.json"), encoding="utf-8") as f:
        if f.read() != text_of(screens_ui.startup_scene()):
            stale.append("startup.json")
    for name in stale:
        print(f"touch_ui.py --check: content/scenes/{name} is not what screens_ui.py and touch_ui.py write; "
              "run python3 content/scenes/screens_ui.py, then python3 content/scenes/touch_ui.py", file=sys.stderr)
    return 1 if stale else 0


def main():
    if sys.argv[1:] == ["--check"]:
        return check()
    game = sys.argv[1] if len(sys.argv) > 1 else GAME
    with open(game, encoding="utf-8") as f:
        scene = json.load(f)
    if not place_touch_ui(scene):
        return 1
    write(game, scene)
    return 0


if __name__ == "__main__":
    sys.exit(main())
