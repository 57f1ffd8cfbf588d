#!/usr/bin/env python3
"""The content check's game rules on small content folders: a sound one passes, and each broken
one is reported with the message that names its fault."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_content as cc  # noqa: E402

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"/>'
VARIANTS = "".join(f'    defineDisplayable("pic", "A_smile{s}", "ellin")\n' for s in cc.COSTUME_SUFFIXES)
# A sound Korean edition; SPEAKER is replaced per edition.
STORY = '''label init:
    defineDisplayable("pic", "A_smile", "ellin")
''' + VARIANTS + '''    defineDisplayable("pic", "room", "bg")
    defineDisplayable("pic", "cup", "prop")

label intro:
    scene "room"
    music "tune"
    show "A_smile"
    voice "hello"
    SPEAKER "TEXT"
    if loveHigh:
        show "cup"
        hide "prop"
    menu:
        "TEXT":
            show "cup"
        "TEXT":
            show "cup"
    hide "prop"
    saveInt("intro", 1)

label dlc_tea_1:
    show "A_smile"
    SPEAKER "TEXT"
    saveInt("dlc_tea_progress", 2)

label dlc_tea_2:
    "TEXT"
    saveInt("dlc_tea_progress", 3)

label dlc_tea_3:
    SPEAKER "TEXT"
    menu:
        "TEXT":
            SPEAKER "TEXT"
    saveInt("dlc_tea_progress", 0)
'''
REQUIRED = ["init", "intro", "dlc_tea_1"]


class GameRules(unittest.TestCase):
    def setUp(self):
        self.content = tempfile.mkdtemp(prefix="content_fixture_")
        self.addCleanup(shutil.rmtree, self.content)
        for folder in ("sprites", "audio/game", "audio/voice/KOR", "audio/voice/JPN", "RPY", "RPY_JPN"):
            os.makedirs(os.path.join(self.content, folder))
        self.write("sprites/pic.svg", SVG)
        self.write("audio/dummyVoice.wav", "")
        for clip in ("audio/game/tune.ogg", "audio/voice/KOR/hello.ogg", "audio/voice/JPN/hello.ogg"):
            self.write(clip, "OggS")

    def write(self, path, text):
        with open(os.path.join(self.content, path), "w", encoding="utf-8") as f:
            f.write(text)

    def problems(self, korean=STORY, japanese=None):
        """Writes both editions (the Japanese one from `japanese`, else like the Korean one) and
        returns what the checks report."""
        japanese = korean if japanese is None else japanese
        self.write("RPY/story.rpy", korean.replace("SPEAKER", "엘린").replace("TEXT", "안녕"))
        self.write("RPY_JPN/story.rpy", japanese.replace("SPEAKER", "エリン").replace("TEXT", "こんにちは"))
        problems = cc.Problems()
        editions = cc.compare_editions(self.content, cc.GAME, problems)
        definitions = cc.check_story_references(self.content, editions, problems)
        cc.check_game_rules(editions, definitions, problems, required=REQUIRED, stories=("tea",))
        return problems

    def test_sound_content_passes(self):
        self.assertEqual(self.problems(), [])

    def test_each_broken_rule_is_reported(self):
        cases = [
            # (what is broken, replace this, by this, expected words of the report)
            ("a label the game forms is missing", "label intro:", "label intro_old:", "missing: intro"),
            ("a costume variant is missing", '"A_smile_kimono"', '"A_smile_yukata"', "no costume variant 'A_smile_kimono'"),
            ("a shown displayable is not defined", 'show "cup"\n        hide', 'show "mug"\n        hide',
             "displayable 'mug' is not defined"),
            ("a sprite has no file", 'defineDisplayable("pic", "room"', 'defineDisplayable("pict", "room"',
             "no sprite sprites/pict.svg"),
            ("a voice clip has no file", 'voice "hello"', 'voice "goodbye"', "no file for the voice clip 'goodbye'"),
            ("a music clip has no file", 'music "tune"', 'music "song"', "no file for the music clip 'song'"),
            ("a hide of a tag shown on one choice path only", '        "TEXT":\n            show "cup"\n    hide',
             '        "TEXT":\n            pass\n    hide', "hides 'prop', which this path has not shown"),
            ("an endless loop", '    saveInt("intro", 1)', '    while True:\n        "TEXT"', "'while True' without a return"),
            ("a call of a missing label", '    saveInt("intro", 1)', '    call nowhere', "call to 'nowhere'"),
            ("a chapter writes its key before its first line",
             '    SPEAKER "TEXT"\n    saveInt("dlc_tea_progress", 2)', '    saveInt("dlc_tea_progress", 2)\n    SPEAKER "TEXT"',
             "before the chapter's first line"),
            ("a chapter moves its key to the wrong chapter", '"dlc_tea_progress", 3', '"dlc_tea_progress", 5',
             "sets dlc_tea_progress to 5"),
            ("the last chapter sets its key only on one path",
             '            SPEAKER "TEXT"\n    saveInt("dlc_tea_progress", 0)', '            saveInt("dlc_tea_progress", 0)',
             "does not set dlc_tea_progress to 0"),
            ("a side story of two chapters", 'label dlc_tea_3:', 'label tea_epilogue:', "2 chapters, fewer than three"),
            ("a condition the game does not bind", "if loveHigh:", "if loveHi:", "condition 'loveHi' is not one the game binds"),
            ("a call of a name that is no game function", 'saveInt("intro", 1)', 'saveFloat("intro", 1)',
             "'saveFloat' is no action or function of the game"),
        ]
        for what, old, new, expected in cases:
            with self.subTest(what):
                self.assertIn(old, STORY)
                found = self.problems(STORY.replace(old, new, 1))
                self.assertTrue(any(expected in p for p in found), f"{expected!r} not in {found}")

    def test_editions_that_differ_in_logic_are_reported(self):
        found = self.problems(japanese=STORY.replace('SPEAKER "TEXT"\n    if', 'SPEAKER "안녕"\n    if', 1))
        self.assertTrue(any("RPY_JPN/story.rpy" in p and "the other edition's language" in p for p in found), found)
        for what, old, new in [("a different saved value", '("intro", 1)', '("intro", 2)'),
                               ("a missing menu choice", '        "TEXT":\n            show "cup"\n    hide', '    hide'),
                               ("another condition", "if loveHigh:", "if loveMid:")]:
            with self.subTest(what):
                found = self.problems(japanese=STORY.replace(old, new, 1))
                self.assertTrue(any("RPY_JPN/story.rpy" in p and ("does not match" in p or "lines, RPY has" in p)
                                    for p in found), found)


    def test_a_label_that_differs_is_reported_once_and_the_labels_after_it_not_at_all(self):
        for what, old, new in [("a line more", '    SPEAKER "TEXT"\n    if', '    SPEAKER "TEXT"\n    "TEXT"\n    if'),
                               ("a line less", '    show "A_smile"\n    voice', '    voice')]:
            with self.subTest(what):
                found = [p for p in self.problems(japanese=STORY.replace(old, new, 1)) if "structure" in p]
                self.assertEqual(len(found), 1, found)
                self.assertIn("label intro differs in structure", found[0])


def lines_of(text):
    """A source text as the (number, indentation, text) lines the checks read."""
    out = []
    for number, raw in enumerate(text.splitlines(), 1):
        if raw.strip():
            out.append((number, len(raw) - len(raw.lstrip(" ")), raw.strip()))
    return out


class StoryTexts(unittest.TestCase):
    """What a reader meets: repeats, the answers to boundary touches, ruled-out words."""

    def check(self, files_ko, files_ja=None):
        editions = {"RPY": {n: lines_of(t) for n, t in files_ko.items()},
                    "RPY_JPN": {n: lines_of(t) for n, t in (files_ja or {}).items()}}
        problems = cc.Problems()
        figures = cc.check_story_texts(editions, problems)
        return problems, figures

    def test_a_text_used_more_than_six_times_is_reported(self):
        for what, uses, file, reported in [("six times", 6, "touch.rpy", False),
                                           ("seven times", 7, "touch.rpy", True),
                                           ("seven times in a table-made file", 7, "dialogues.rpy", False)]:
            with self.subTest(what):
                story = "label a:\n" + '    엘린 "또 왔네."\n' * uses
                problems, _ = self.check({file: story})
                self.assertEqual(any("is used 7 times, more than 6" in p for p in problems), reported, problems)

    def test_the_share_of_lines_whose_text_is_used_at_most_twice(self):
        story = 'label a:\n    "하나"\n    "하나"\n    엘린 "둘"\n    show "A_smile"\n' + '    엘린 "셋"\n' * 3
        _, figures = self.check({"x.rpy": story})
        self.assertEqual(figures["RPY"], (6, 3, 3))

    def test_a_boundary_touch_reaction_must_say_no_and_never_not_yet(self):
        narration = '    "손을 뻗자 엘린이 물러섰다."\n'
        cases = [
            # (what, label, her reply, reported words or None)
            ("a lips reaction that says no", "action_3_2_1", "입은 안 돼.", None),
            ("a chest reaction that only laughs", "action_0_3_0", "아하하, 간지러워!", "never says no"),
            ("a hip reaction that says no by a narration only", "action_9_7_3", None, "never says no"),
            ("a legs reaction that says not yet", "action_5_4_2", "그건 아직 안 돼.", "says '아직'"),
            ("a head pat needs no refusal", "action_0_1_0", "헤헤, 고마워.", None),
            ("an idle line needs no refusal", "action_0_0_1", "심심하다.", None),
        ]
        for what, label, reply, reported in cases:
            with self.subTest(what):
                story = f"label {label}:\n" + narration + (f'    엘린 "{reply}"\n' if reply else "")
                problems, _ = self.check({"touch.rpy": story})
                if reported is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(label in p and reported in p for p in problems), problems)

    def test_each_edition_has_its_own_refusals_and_ruled_out_words(self):
        ja = {"touch.rpy": 'label action_2_3_0:\n    エリン "線を越えるのはいや。"\n'
                           'label action_2_4_0:\n    エリン "くすぐったい！"\n'}
        ko = {"touch.rpy": 'label action_2_3_0:\n    엘린 "그만해."\nlabel action_2_4_0:\n    엘린 "다리는 안 돼."\n'}
        problems, _ = self.check(ko, ja)
        self.assertEqual(sorted(p.split(": ", 1)[1] for p in problems),
                         ["'線を越え' is ruled out by the style sheet",
                          "the boundary reaction action_2_4_0 never says no (だめ, ダメ, やめて, いや。, いやだ, 触らないで)"])


class SceneTexts(unittest.TestCase):
    def test_a_scene_text_key_missing_from_the_table_is_reported(self):
        content = tempfile.mkdtemp(prefix="content_fixture_")
        self.addCleanup(shutil.rmtree, content)
        os.makedirs(os.path.join(content, "scenes"))
        row = {"key": "hello", "value": {"koreanText": "안녕", "japaneseText": "こんにちは"}}
        with open(os.path.join(content, "localizationData.json"), "w", encoding="utf-8") as f:
            f.write(cc.json.dumps({"items": [row]}))
        for texts, expected in [(["hello"], []), (["hello", "bye", ""], ["scenes/s.json: Canvas/Card: the text key 'bye'"])]:
            with self.subTest(texts):
                cards = [{"name": "Card", "components": [{"type": "LocalizedText", "key": k}]} for k in texts]
                with open(os.path.join(content, "scenes", "s.json"), "w", encoding="utf-8") as f:
                    f.write(cc.json.dumps({"objects": [{"name": "Canvas", "children": cards}]}))
                problems = cc.Problems()
                cc.check_localization(content, problems)
                self.assertEqual(len(problems), len(expected), problems)
                for words, found in zip(expected, problems):
                    self.assertIn(words, found)


class NamePlates(unittest.TestCase):
    def test_a_name_colour_that_does_not_read_on_its_plate_is_reported(self):
        content = tempfile.mkdtemp(prefix="content_fixture_")
        self.addCleanup(shutil.rmtree, content)
        os.makedirs(os.path.join(content, "scenes"))
        os.makedirs(os.path.join(content, "sprites"))
        with open(os.path.join(content, "sprites", "plate.svg"), "w", encoding="utf-8") as f:
            # A translucent shadow and highlight around a salmon face.
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="360" height="96">'
                    '<rect width="352" height="84" fill="#000000" opacity="0.25"/>'
                    '<rect width="352" height="84" fill="#ef8a86"/><rect width="300" height="20" fill="#ffffff"/></svg>')
        ink, white, blue, navy = [0.27, 0.17, 0.24, 1], [1, 1, 1, 1], [0.22, 0.4, 0.86, 1], [0.13, 0.17, 0.45, 1]
        for what, text_colour, heroine_colour, expected in [
                ("dark names", ink, navy, []),
                ("a white name text", white, navy, ["Canvas/NamePlate/Name: the name colour [1, 1, 1]"]),
                ("a light blue heroine", ink, blue, ["Canvas/Dialogue heroineColor: the name colour [0.22, 0.4, 0.86]"])]:
            with self.subTest(what):
                scene = {"objects": [{"name": "Canvas", "children": [
                    {"name": "Dialogue", "components": [{"type": "Speaker", "nameDisplayer": "Canvas/NamePlate/Name",
                                                         "heroineColor": heroine_colour}]},
                    {"name": "NamePlate", "components": [{"type": "Image", "sprite": "plate"}], "children": [
                        {"name": "Name", "components": [{"type": "Text", "color": text_colour}]}]}]}]}
                with open(os.path.join(content, "scenes", "s.json"), "w", encoding="utf-8") as f:
                    f.write(cc.json.dumps(scene))
                problems = cc.Problems()
                cc.check_name_plates(content, problems)
                self.assertEqual(len(problems), len(expected), problems)
                for words, found in zip(expected, problems):
                    self.assertIn(words, found)

    def test_contrast_ratio_spans_one_to_twenty_one(self):
        self.assertAlmostEqual(cc.contrast([0, 0, 0], [1, 1, 1]), 21)
        self.assertAlmostEqual(cc.contrast([0.5, 0.5, 0.5], [0.5, 0.5, 0.5]), 1)


class TheGameLabels(unittest.TestCase):
    def test_every_kind_of_label_the_game_forms_is_required(self):
        labels = set(cc.game_labels())
        for label in ("init", "intro", "event_1", "event_10", "dialogue_0_18", "dialogue_2_30", "dialogue_9_24",
                      "extra_dialogue_41", "action_9_7_3", "action_0_0_1", "dlc_med_trans_1"):
            self.assertIn(label, labels)
        for label in ("dialogue_0_19", "dialogue_9_25", "action_0_5_0", "action_0_0_2", "extra_dialogue_42"):
            self.assertNotIn(label, labels)


if __name__ == "__main__":
    unittest.main()
