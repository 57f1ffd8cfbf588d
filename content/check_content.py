#!/usr/bin/env python3
"""Checks the content for the mistakes a story author or artist can make unseen.

  check_content.py CONTENT_DIR [--compiler VELLUM_COMPILE [--built BUILT_CONTENT_DIR] [--every-label]]

Two pairs of editions are checked: the engine scene's sample story (DEMO_KOR, DEMO_JPN) and the
game's story (RPY, RPY_JPN). For both:

- The two editions have the same files and, label for label, the same structure: the same
  statements, labels, command lines and function calls; only texts, speaker names and the
  values of definitions may differ. A label that differs is reported once, at its first
  difference.
- The sample story uses every statement kind, every engine command word and every engine
  function; the game's story uses no condition, action or function beyond the engine's and the
  game's own.
- Every displayable the story shows is defined in "init", every sprite it names is a file in
  sprites/, and every composite places each layer at the corner of the layer's viewBox; every
  clip a command line names has its file (the sample story's in audio/, the game's below), and
  "dummyVoice" is in audio/.
- Every colour a speaker's name takes on a name plate of a scene contrasts with the plate's
  face at 4.5:1 or more.
- Sprite and clip names are word characters only; clips are 16-bit mono PCM at 22050 or
  44100 Hz and all of them together stay under 3 MB; the localization table has unique keys
  and both texts for each.
- The game's rules (check_game_rules): no Hangul in the Japanese edition and no kana in the
  Korean one; every label the game can form exists; every heroine
  displayable (tag containing "ellin") has its seven costume variants; every voice clip is in
  audio/voice/KOR and audio/voice/JPN, every music and sound clip in audio/game; every label
  ends on every choice path (no endless loop, no jump or call to a missing label, no hide of a
  tag the path has not shown); each side story has at least three chapters, and each chapter
  moves its progress key on (to the next chapter, the last one to 0) after its first line.
- The game's texts (check_story_texts): no text is said or narrated more than six times in an
  edition (texts of files still made from phrase tables, TABLE_MADE, excepted); every touch
  reaction on lips, chest, legs or hip says no in one of the words of REFUSALS and none says
  "not yet"; no word the style sheets rule out is used. The summary gives, per edition, the
  share of spoken and narrated lines whose text is used at most twice.
- With --compiler: each edition compiles, and each label plays to its end along every listed
  choice path, calling no name outside the vocabulary; in the game's story every hand-written
  label is played along all its choice paths, the first table-made label of each kind and group
  (every one with --every-label) along its first path, and the ending along the condition
  paths of ENDING_PATHS, each reaching exactly its own ending.
- With --built (the build's content folder): each edition's compiled files there play every
  played label exactly as the sources do (in the game's story along the first path).

Prints one line per problem and exits 1 when there is any, else prints a summary and exits 0.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import wave
import xml.etree.ElementTree as ET

DEMO = ("DEMO_KOR", "DEMO_JPN")
GAME = ("RPY", "RPY_JPN")
EDITION_PAIRS = (DEMO, GAME)
COMMAND_WORDS = ("scene", "show", "hide", "effect", "voice", "music", "play")


def read_vocabulary(name):
    """(conditions, actions, functions) a story driver binds, from the vocabulary file the game
    writes (`mirel --write-vocabulary`), kept beside this script."""
    kinds = {"condition": [], "action": [], "function": []}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and words[0] in kinds:
                kinds[words[0]].append(words[1])
    return tuple(tuple(kinds[k]) for k in ("condition", "action", "function"))


# What the engine scene's driver binds, and what the game's driver adds to it.
ENGINE_CONDITIONS, ENGINE_ACTIONS, ENGINE_FUNCTIONS = read_vocabulary("vocabulary-engine.txt")
GAME_CONDITIONS, GAME_ACTIONS, GAME_FUNCTIONS = (
    tuple(n for n in names if n not in engine)
    for names, engine in zip(read_vocabulary("vocabulary-game.txt"),
                             (ENGINE_CONDITIONS, ENGINE_ACTIONS, ENGINE_FUNCTIONS)))

STATEMENT_KINDS = ("label", "define", "narration", "speech", "menu", "timed menu", "anonymous choice",
                   "named choice", "conditional choice", "if", "elif", "else", "while", "jump", "call",
                   "return", "pass", "action", "function", "interpolation", "escaped bracket")
# Menu picks (choice indexes) that walk every branch of each label in the terminal player.
PLAY_PATHS = {
    "init": [[]], "intro": [[0], [1], [3]], "tea_time": [[]], "dialogue_0_0": [[0], [1]],
    "dialogue_0_1": [[1], [0, 1]], "hum_song": [[]], "event_1": [[0], [1]], "stage_reload": [[]],
}

WORD = re.compile(r"^\w+$")
LINE = re.compile(r'^(?:(\w+) )?"(.+)"$')
CHOICE = re.compile(r'^(?:(\w+) )?"(.+)"(?: if (\w+))?:$')
DEFINE = re.compile(r'^define\s+(\w+)\s+=\s+(?:"(.*)"|(\d+(?:\.\d+)?))\s*$')
CALL = re.compile(r"^(\w+)\s*(?:\((.*)\))?$")


class Problems(list):
    def add(self, where, message):
        self.append(f"{where}: {message}")


def source_lines(path):
    """(line number, indentation, text) of the meaningful lines of a source file."""
    out = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\r\n").rstrip()
            stripped = text.strip()
            if not stripped or stripped.startswith("#"):
                continue
            out.append((number, len(text) - len(text.lstrip(" ")), stripped))
    return out


def parse_args(text):
    args = []
    for item in text.split(","):
        item = item.strip()
        if item[:1] in "\"'":
            args.append(item[1:-1])
        elif re.fullmatch(r"\d+", item):
            args.append(int(item))
        else:
            args.append(item)
    return args


def skeleton(text, uses):
    """The edition-independent form of one line, recording what kind of statement it is."""
    m = DEFINE.match(text)
    if m:
        uses.add("define")
        return f"define {m.group(1)}"
    if re.search(r"(?<!\\)\[\w+\]", text):
        uses.add("interpolation")
    if "\\[" in text:
        uses.add("escaped bracket")
    m = CHOICE.match(text)
    if m:
        uses.add("named choice" if m.group(1) else "anonymous choice")
        if m.group(3):
            uses.add("conditional choice")
        return f"choice {m.group(1) or ''} if {m.group(3) or ''}"
    words = text.split(" ")
    if words[0] in ("label", "jump", "call") or text in ("return", "pass", "else:"):
        uses.add(words[0].rstrip(":"))
        return text
    head = words[0].rstrip(":")
    if text.endswith(":") and head in ("if", "elif", "while", "menu"):
        uses.add(head)
        if head == "menu" and len(words) == 2:
            uses.add("timed menu")
        return text
    m = LINE.match(text)
    if m:
        tag = m.group(1) or ""
        if tag in COMMAND_WORDS:
            uses.add(tag)
            return text
        uses.add("speech" if tag else "narration")
        return "say" if tag else "narrate"
    m = CALL.match(text.replace(" ", ""))
    if m:
        uses.add("function" if m.group(2) else "action")
        uses.add(m.group(1))
        return text.replace(" ", "")
    return "?" + text


def condition_of(text):
    """The condition an if, elif, while or conditional choice line names, if any."""
    m = CHOICE.match(text)
    if m:
        return m.group(3)
    words = text.rstrip(":").split(" ")
    return words[1] if words[0] in ("if", "elif", "while") and len(words) == 2 else None


def read_edition(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".rpy"):
            files[name] = source_lines(os.path.join(folder, name))
    return files


def compare_editions(content, pair, problems):
    """Reads both editions of `pair` and reports where they differ in structure; the sample story
    must use the whole engine vocabulary, the game's story nothing beyond the game's."""
    editions = {e: read_edition(os.path.join(content, e)) for e in pair}
    first, second = pair
    if sorted(editions[first]) != sorted(editions[second]):
        problems.add(second, f"files differ from {first}: {sorted(editions[second])} vs {sorted(editions[first])}")
    for name in sorted(set(editions[first]) & set(editions[second])):
        compare_labels(f"{first}/{name}", by_label(editions[first][name]),
                       f"{second}/{name}", by_label(editions[second][name]), problems)
    game = pair == GAME
    conditions = ENGINE_CONDITIONS + (GAME_CONDITIONS if game else ())
    callables = set(ENGINE_ACTIONS + ENGINE_FUNCTIONS + (GAME_ACTIONS + GAME_FUNCTIONS if game else ()))
    for edition, files in editions.items():
        uses = set()
        for name, lines in files.items():
            for number, indent, text in lines:
                where = f"{edition}/{name}:{number}"
                if indent % 4:
                    problems.add(where, f"indentation of {indent} spaces in '{text}'")
                if skeleton(text, uses).startswith("?"):
                    problems.add(where, f"unrecognised line '{text}'")
                condition = condition_of(text)
                if condition and condition not in conditions:
                    problems.add(where, f"condition '{condition}' is not one the {'game' if game else 'engine'} binds")
                m = CALL.match(text.replace(" ", ""))
                if game and m and not LINE.match(text) and text.split(" ")[0] not in ("label", "jump", "call") \
                        and text not in ("return", "pass") and m.group(1) not in callables:
                    problems.add(where, f"'{m.group(1)}' is no action or function of the game")
        if not game:
            for needed in STATEMENT_KINDS + COMMAND_WORDS + ENGINE_ACTIONS + ENGINE_FUNCTIONS:
                if needed not in uses:
                    problems.add(edition, f"never uses {needed}")
    return editions


def by_label(lines):
    """The lines of one file grouped by the label they belong to, in order; the lines before
    the first label are grouped under None."""
    groups, name = {None: []}, None
    for line in lines:
        if line[1] == 0 and line[2].startswith("label "):
            name = line[2][len("label "):].rstrip(":")
            groups.setdefault(name, [])
        groups[name].append(line)
    return groups


def compare_labels(first, a, second, b, problems):
    """Reports each label of file `second` whose structure (statements, their order, indentation
    and logic) differs from the same label of `first`, once, at its first difference."""
    for name in [n for n in a if n not in b]:
        problems.add(second, f"label {name} is missing; {first} has it")
    for name in [n for n in b if n not in a]:
        problems.add(f"{second}:{b[name][0][0]}", f"label {name} is not in {first}")
    for name in [n for n in b if n in a]:
        what = f"label {name}" if name else "the lines before the first label"
        la, lb = a[name], b[name]
        for (na, ia, ta), (nb, ib, tb) in zip(la, lb):
            if ia != ib or skeleton(ta, set()) != skeleton(tb, set()):
                problems.add(f"{second}:{nb}", f"{what} differs in structure: '{tb}' does not match {first}:{na} '{ta}'")
                break
        else:
            if len(la) != len(lb):
                where = f"{second}:{lb[0][0]}" if lb else second
                problems.add(where, f"{what} differs in structure: {len(lb)} lines, {first.split('/')[0]} has {len(la)}")


def view_box(path):
    root = ET.parse(path).getroot()
    x, y, w, h = (float(v) for v in root.get("viewBox").split())
    return (x, y, w, h), (float(root.get("width")), float(root.get("height")))


VOICE_FOLDERS = {"RPY": "KOR", "RPY_JPN": "JPN"}


def clip_file(content, edition, kind, name):
    """The file a command line's clip names, or None when there is none. The sample story's clips
    are WAV files in audio/; the game's voices are OGG files in audio/voice/<KOR or JPN>, its
    music and sound effects OGG or WAV files in audio/game."""
    if edition in VOICE_FOLDERS:
        if kind == "voice":
            candidates = [os.path.join("audio", "voice", VOICE_FOLDERS[edition], name + ".ogg")]
        else:
            candidates = [os.path.join("audio", "game", name + ext) for ext in (".ogg", ".wav")]
    else:
        candidates = [os.path.join("audio", name + ".wav")]
    for candidate in candidates:
        if os.path.isfile(os.path.join(content, candidate)):
            return candidate
    return None


def check_story_references(content, editions, problems):
    """Reports shown displayables that are not defined, sprites and clips without a file and
    composite layers off their viewBox; returns each edition's defined displayables (name: tag)."""
    sprites = {n[:-4] for n in os.listdir(os.path.join(content, "sprites")) if n.endswith(".svg")}
    clips = {n[:-4] for n in os.listdir(os.path.join(content, "audio")) if n.endswith(".wav")}
    for name in sorted(sprites | clips):
        if not WORD.match(name):
            problems.add("names", f"'{name}' is not made of word characters")
    if "dummyVoice" not in clips:
        problems.add("audio", "the placeholder voice dummyVoice is missing")
    definitions = {}
    for edition, files in editions.items():
        defined, shown = {}, []
        for name, lines in files.items():
            for number, _, text in lines:
                where = f"{edition}/{name}:{number}"
                m = LINE.match(text)
                if m and m.group(1) in ("scene", "show"):
                    shown.append((where, m.group(2)))
                if m and m.group(1) in ("voice", "music", "play") and not clip_file(content, edition, m.group(1), m.group(2)):
                    problems.add(where, f"no file for the {m.group(1)} clip '{m.group(2)}'")
                m = CALL.match(text.replace(" ", ""))
                if not m or not m.group(2):
                    continue
                args = parse_args(m.group(2))
                if m.group(1) == "defineDisplayable":
                    layers, defined_name, tag = [(args[0], 0, 0)], args[1], args[2]
                elif m.group(1).startswith("composite"):
                    count = int(m.group(1)[-1])
                    layers = [tuple(args[2 + 3 * i:5 + 3 * i]) for i in range(count)]
                    defined_name, tag = args[2 + 3 * count], args[3 + 3 * count]
                else:
                    continue
                if defined_name in defined:
                    problems.add(where, f"displayable '{defined_name}' is defined twice")
                defined[defined_name] = tag
                for sprite, x, y in layers:
                    if sprite not in sprites:
                        problems.add(where, f"no sprite sprites/{sprite}.svg")
                    elif m.group(1).startswith("composite"):
                        (vx, vy, _, _), _ = view_box(os.path.join(content, "sprites", sprite + ".svg"))
                        if (vx, vy) != (x, y):
                            problems.add(where, f"{sprite} placed at ({x}, {y}), its viewBox starts at ({vx:g}, {vy:g})")
        for where, name in shown:
            if name not in defined:
                problems.add(where, f"displayable '{name}' is not defined in init")
        definitions[edition] = defined
    return definitions


def check_audio(content, problems):
    total = 0
    for name in sorted(os.listdir(os.path.join(content, "audio"))):
        if not name.endswith(".wav"):
            continue
        path = os.path.join(content, "audio", name)
        total += os.path.getsize(path)
        with wave.open(path) as w:
            if w.getsampwidth() != 2 or w.getnchannels() != 1 or w.getframerate() not in (22050, 44100):
                problems.add(f"audio/{name}", "not 16-bit mono PCM at 22050 or 44100 Hz")
            if w.getnframes() == 0:
                problems.add(f"audio/{name}", "empty clip")
    if total > 3 * 1024 * 1024:
        problems.add("audio", f"{total} bytes of clips, more than 3 MB")


def check_localization(content, problems):
    with open(os.path.join(content, "localizationData.json"), encoding="utf-8") as f:
        items = json.load(f)["items"]
    seen = set()
    for item in items:
        key = item["key"]
        if key in seen:
            problems.add("localizationData.json", f"key '{key}' occurs twice")
        seen.add(key)
        for field in ("koreanText", "japaneseText"):
            if not item["value"].get(field):
                problems.add("localizationData.json", f"'{key}' has no {field}")
    # Every text of a scene that is looked up in the table has its row there.
    scenes = os.path.join(content, "scenes")
    for name in sorted(os.listdir(scenes)) if os.path.isdir(scenes) else []:
        if not name.endswith(".json"):
            continue
        with open(os.path.join(scenes, name), encoding="utf-8") as f:
            scene = json.load(f)
        for path, component in scene_components(scene.get("objects", []), ""):
            key = component.get("key", "")
            if component.get("type") == "LocalizedText" and key and key not in seen:
                problems.add(f"scenes/{name}", f"{path}: the text key '{key}' is not in localizationData.json")


def luminance(rgb):
    """Relative luminance of an sRGB colour (components 0..1)."""
    lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb[:3]]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    """Contrast ratio of two sRGB colours, 1 to 21."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def plate_colour(svg_path):
    """The colour of a plate picture's face: the fill of its largest opaque rectangle."""
    best, colour = -1.0, None
    for rect in ET.parse(svg_path).getroot().iter("{http://www.w3.org/2000/svg}rect"):
        fill = rect.get("fill", "")
        if rect.get("opacity") or not re.fullmatch(r"#[0-9a-fA-F]{6}", fill):
            continue
        area = float(rect.get("width", 0)) * float(rect.get("height", 0))
        if area > best:
            best, colour = area, [int(fill[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    return colour


MIN_NAME_CONTRAST = 4.5


def check_name_plates(content, problems):
    """Every colour a speaker's name can take (the name text's own and any colour field of a
    component that sets it) reads on its plate at a contrast of at least 4.5:1."""
    scenes = os.path.join(content, "scenes")
    for name in sorted(os.listdir(scenes)) if os.path.isdir(scenes) else []:
        if not name.endswith(".json"):
            continue
        with open(os.path.join(scenes, name), encoding="utf-8") as f:
            components = list(scene_components(json.load(f).get("objects", []), ""))
        for path, component in components:
            sprite = component.get("sprite")
            if component.get("type") != "Image" or not path.endswith("/NamePlate") or not sprite:
                continue
            svg = os.path.join(content, "sprites", sprite + ".svg")
            plate = plate_colour(svg) if os.path.isfile(svg) else None
            if plate is None:
                problems.add(f"scenes/{name}", f"{path}: no face colour found in sprites/{sprite}.svg")
                continue
            label = path + "/Name"
            colours = [(label, c["color"]) for p, c in components if p == label and c.get("type") == "Text" and "color" in c]
            colours += [(f"{p} {field}", value) for p, c in components if c.get("nameDisplayer") == label
                        for field, value in c.items() if field.endswith("Color") and isinstance(value, list)]
            for where, colour in colours:
                ratio = contrast(colour, plate)
                if ratio < MIN_NAME_CONTRAST:
                    problems.add(f"scenes/{name}", f"{where}: the name colour {colour[:3]} on the plate of "
                                 f"sprites/{sprite}.svg has a contrast of {ratio:.2f}:1, less than {MIN_NAME_CONTRAST}:1")


def scene_components(objects, prefix):
    """(object path, component) of every component below `objects`."""
    for o in objects:
        path = prefix + o.get("name", "")
        for component in o.get("components", []):
            yield path, component
        yield from scene_components(o.get("children", []), path + "/")


# ---------------------------------------------------------------------------------------------
# The game's rules

def read_facts(path=os.path.join(os.path.dirname(os.path.abspath(__file__)), "game-facts.json")):
    """The game's facts as `mirel --write-facts` writes them (content/game-facts.json)."""
    with open(path, encoding="utf-8") as f:
        return json.load(f)


FACTS = read_facts()
COSTUME_SUFFIXES = tuple(c["suffix"] for c in FACTS["costumes"] if c["suffix"])
DIALOGUE_GROUP_SIZES = tuple(g["size"] for g in FACTS["dialogueGroups"])
TOUCH_LINES = {r["region"]: r["lines"] for r in FACTS["touchRegions"]}
TOUCH_REGIONS = tuple(r for r in TOUCH_LINES if r != 0)
SIDE_STORIES = tuple(s["name"] for s in FACTS["sideStories"])


def formed(pattern, *values):
    """A label of one of the manifest's patterns ("dialogue_{0}_{1}")."""
    return pattern.format(*values)


def game_labels(facts=FACTS):
    """Every label the game forms by its rules (side-story chapters beyond the first excepted:
    their number follows from the chapters themselves)."""
    names = facts["labels"]
    labels = [names["init"], names["intro"]] + [e["label"] for e in facts["events"]] + [names["ending"]]
    for group, row in enumerate(facts["dialogueGroups"]):
        labels += [formed(facts["dialogueLabel"], group, n) for n in range(row["size"])]
    extras = sorted({n for band in facts["extraDialogues"] for n in range(band["first"], band["last"] + 1)})
    labels += [facts["extraLabelPrefix"] + str(n) for n in extras]
    for group in range(len(facts["dialogueGroups"])):
        for region in facts["touchRegions"]:
            labels += [formed(facts["reactionLabel"], group, region["region"], line) for line in range(region["lines"])]
    labels += [story["labelPrefix"] + "1" for story in facts["sideStories"]]
    return labels


class Node:
    def __init__(self, where, text):
        self.where, self.text, self.children = where, text, []


def label_trees(edition, files):
    """The statements of every label as a tree by indentation: {label: (where, [nodes])}."""
    labels = {}
    for name, lines in files.items():
        stack = None
        for number, indent, text in lines:
            where = f"{edition}/{name}:{number}"
            if indent == 0:
                stack = None
                if text.startswith("label "):
                    root = Node(where, text)
                    labels[text[len("label "):].rstrip(":")] = root
                    stack = [(0, root)]
                continue
            if stack is None:
                continue
            while len(stack) > 1 and stack[-1][0] >= indent:
                stack.pop()
            node = Node(where, text)
            stack[-1][1].children.append(node)
            stack.append((indent, node))
    return labels


def is_spoken(text):
    m = LINE.match(text)
    return bool(m) and m.group(1) not in COMMAND_WORDS


def contains_return(node):
    return any(child.text == "return" or contains_return(child) for child in node.children)


class PathWalk:
    """Follows every choice and condition path of a label, with the set of tags the path has
    surely shown, and reports what would keep the label from ending."""

    def __init__(self, labels, defined, problems):
        self.labels, self.defined, self.problems, self.active = labels, defined, problems, []

    def label(self, name, shown):
        if name in self.active:  # a call back into a label being walked: no new knowledge
            return shown
        self.active.append(name)
        result = self.block(self.labels[name].children, shown)
        self.active.pop()
        return result

    def block(self, nodes, shown):
        """Tags surely shown after `nodes`, or None when every path ended the run."""
        i = 0
        while i < len(nodes):
            if shown is None:
                return None
            node, text = nodes[i], nodes[i].text
            words = text.rstrip(":").split(" ")
            m = LINE.match(text)
            if text == "return":
                return None
            if m and m.group(1) in ("show", "scene"):
                tag = self.defined.get(m.group(2))
                shown = shown | {tag} if tag else shown
            elif m and m.group(1) == "hide":
                if m.group(2) not in shown:
                    self.problems.add(node.where, f"hides '{m.group(2)}', which this path has not shown: the story "
                                                  "would stop here")
                shown = shown - {m.group(2)}
            elif words[0] in ("jump", "call") and len(words) == 2:
                if words[1] not in self.labels:
                    self.problems.add(node.where, f"{words[0]} to '{words[1]}', which no label has")
                else:
                    shown = self.label(words[1], shown)
            elif words[0] == "menu":
                shown = self.merge([self.block(choice.children, shown) for choice in node.children])
            elif words[0] == "if":
                branches, has_else = [self.block(node.children, shown)], False
                while i + 1 < len(nodes) and nodes[i + 1].text.split(" ")[0].rstrip(":") in ("elif", "else"):
                    i += 1
                    branches.append(self.block(nodes[i].children, shown))
                    has_else = nodes[i].text == "else:"
                if not has_else:
                    branches.append(shown)
                shown = self.merge(branches)
            elif words[0] == "while" and len(words) == 2:
                if words[1] == "True" and not contains_return(node):
                    self.problems.add(node.where, "'while True' without a return: the label never ends")
                elif words[1] != "False":
                    self.block(node.children, shown)
            i += 1
        return shown

    @staticmethod
    def merge(results):
        ended = [r for r in results if r is not None]
        if not ended:
            return None
        out = ended[0]
        for r in ended[1:]:
            out = out & r
        return out


def check_side_story(story, trees, problems, edition):
    row = next((s for s in FACTS["sideStories"] if s["name"] == story), None)
    prefix, key = (row["labelPrefix"], row["progressKey"]) if row else (f"dlc_{story}_", f"dlc_{story}_progress")
    numbers = sorted(int(m.group(1)) for name in trees for m in [re.fullmatch(re.escape(prefix) + r"(\d+)", name)] if m)
    if numbers != list(range(1, len(numbers) + 1)):
        problems.add(edition, f"the chapters of the side story '{story}' are not numbered 1 to {len(numbers)}: {numbers}")
    if len(numbers) < 3:
        problems.add(edition, f"the side story '{story}' has {len(numbers)} chapters, fewer than three")
    last = numbers[-1] if numbers else 0
    for number in numbers:
        root = trees[f"{prefix}{number}"]
        expected = 0 if number == last else number + 1
        first_line = next((i for i, node in enumerate(root.children) if is_spoken(node.text)), None)
        if first_line is None:
            problems.add(root.where, "this chapter says nothing")
            continue
        moved = False
        for i, node in enumerate(root.children):
            for write in [node] + list(descendants(node)):
                m = re.fullmatch(rf'saveInt\("{key}",(\d+)\)', write.text.replace(" ", ""))
                if not m:
                    continue
                if i < first_line:
                    problems.add(write.where, f"writes {key} before the chapter's first line, where the start of the "
                                              "side story overwrites it")
                elif int(m.group(1)) != expected:
                    problems.add(write.where, f"sets {key} to {m.group(1)}; this chapter moves it on to {expected}")
                elif write is node:
                    moved = True
        if not moved:
            problems.add(root.where, f"does not set {key} to {expected} after its first line on every path")


def descendants(node):
    for child in node.children:
        yield child
        yield from descendants(child)


# Letters that belong to the other edition's language: Hangul in the Japanese edition, kana in
# the Korean one.
FOREIGN_LETTERS = {"RPY": re.compile(r"[\u3040-\u30ff]"),
                   "RPY_JPN": re.compile(r"[\u1100-\u11ff\u3130-\u318f\uac00-\ud7a3]")}


def check_languages(edition, files, problems):
    letters = FOREIGN_LETTERS.get(edition)
    for name, lines in files.items() if letters else ():
        for number, _, text in lines:
            found = letters.search(text)
            if found:
                problems.add(f"{edition}/{name}:{number}", f"'{found.group(0)}' belongs to the other edition's language")


# Touch regions where she sets a boundary, and the words a reply there must hold one of.
BOUNDARY_REGIONS = tuple(r["region"] for r in FACTS["touchRegions"] if r["refused"])
REFUSALS = {"RPY": ("안 돼", "하지 마", "싫어", "그만", "만지지 마"),
            "RPY_JPN": ("だめ", "ダメ", "やめて", "いや。", "いやだ", "触らないで")}
# Words a boundary reply must not use: they promise the touch for later.
NOT_YET = {"RPY": ("아직",), "RPY_JPN": ("まだ",)}
# Words neither edition uses anywhere (see the style sheets of README.md).
RULED_OUT = {"RPY": ("수녀복",), "RPY_JPN": ("線を越え", "線は越え", "線を守", "線は守", "お仕置き", "プライベートゾーン",
                                             "シスター服")}
MOST_USES = 6  # a text said or narrated more often than this in one edition is reported
# Files still made from phrase tables: their texts count in the figures, but their repeats are
# not reported until their labels are written by hand.
TABLE_MADE = ("dialogues.rpy",)
BOUNDARY_LABEL = re.compile(r"^action_(\d+)_(\d+)_(\d+)$")


def check_story_texts(editions, problems):
    """The texts of the game's story as a reader meets them: no text comes back more than
    MOST_USES times in an edition, every boundary touch reaction says no (and not "not yet"),
    and no ruled-out word is used. Returns, per edition, (spoken and narrated lines, those whose
    text is used at most twice, the most uses of one text)."""
    figures = {}
    for edition, files in editions.items():
        uses, first_use, table_only = {}, {}, {}
        for name, lines in files.items():
            for number, _, text in lines:
                m = LINE.match(text)
                if not m or m.group(1) in COMMAND_WORDS:
                    continue
                said = m.group(2)
                uses[said] = uses.get(said, 0) + 1
                first_use.setdefault(said, f"{edition}/{name}:{number}")
                table_only[said] = table_only.get(said, True) and name in TABLE_MADE
                for word in RULED_OUT.get(edition, ()):
                    if word in said:
                        problems.add(f"{edition}/{name}:{number}", f"'{word}' is ruled out by the style sheet")
        for said, count in uses.items():
            if count > MOST_USES and not table_only[said]:
                problems.add(first_use[said], f"'{said}' is used {count} times, more than {MOST_USES}")
        total = sum(uses.values())
        figures[edition] = (total, sum(c for c in uses.values() if c <= 2), max(uses.values(), default=0))
        for label, root in label_trees(edition, files).items():
            m = BOUNDARY_LABEL.match(label)
            if not m or int(m.group(2)) not in BOUNDARY_REGIONS:
                continue
            replies = [LINE.match(n.text).group(2) for n in descendants(root)
                       if LINE.match(n.text) and LINE.match(n.text).group(1) not in COMMAND_WORDS + (None,)]
            if not any(word in reply for reply in replies for word in REFUSALS.get(edition, ())):
                problems.add(root.where, f"the boundary reaction {label} never says no ({', '.join(REFUSALS[edition])})")
            for reply in replies:
                for word in NOT_YET.get(edition, ()):
                    if word in reply:
                        problems.add(root.where, f"the boundary reaction {label} says '{word}': '{reply}'")
    return figures


def check_game_rules(editions, definitions, problems, required=None, stories=SIDE_STORIES):
    """The rules the game's code relies on, for each edition of the game's story; `required`
    (the labels that must exist) and `stories` (the side stories) default to the game's."""
    required = game_labels() if required is None else required
    for edition, files in editions.items():
        check_languages(edition, files, problems)
        trees = label_trees(edition, files)
        missing = [label for label in required if label not in trees]
        if missing:
            shown = ", ".join(missing[:12]) + (f" and {len(missing) - 12} more" if len(missing) > 12 else "")
            problems.add(edition, f"{len(missing)} labels the game forms are missing: {shown}")
        defined = definitions.get(edition, {})
        for name, tag in sorted(defined.items()):
            if "ellin" not in tag or name.endswith(COSTUME_SUFFIXES):
                continue
            for suffix in COSTUME_SUFFIXES:
                if "ellin" not in defined.get(name + suffix, ""):
                    problems.add(edition, f"the heroine displayable '{name}' has no costume variant '{name + suffix}'")
        walk = PathWalk(trees, defined, problems)
        for name in trees:
            walk.label(name, frozenset())
        for story in stories:
            check_side_story(story, trees, problems, edition)


# ---------------------------------------------------------------------------------------------
# Playing with the compiler

# Condition answers and choices that lead the ending to each of its nine endings.
_HIGH = {"loveHigh": True}
ENDING_PATHS = (
    (dict(_HIGH, WasCompleteAllConfessions=True, doneAllQ=True), [0], 1),
    (dict(_HIGH, WasCompleteAllConfessions=True, doneAllQ=True), [1], 2),
    (dict(_HIGH, WasCompleteAllConfessions=True, WasCompleteConfession4=True), [], 3),
    (dict(_HIGH, doneAllQ=True, completed=True), [], 4),
    (dict(_HIGH, doneAllQ1=True, DoneQ1=True), [], 5),
    (dict(_HIGH, doneAllQ2=True, DoneQ12=True), [], 6),
    (dict(_HIGH, completed=True), [], 7),
    (dict(_HIGH), [0], 8),
    (dict(loveMid=True), [], 8),
    (dict(_HIGH), [1], 9),
    ({}, [], 9),
)
PATH_LIMIT = 64  # choice paths played per label at most
MENU = re.compile(r"^MENU: (.*)$")


def play(compiler, folder, label, path, conditions=None):
    cmd = [compiler, "--play", label, "--trace-unbound"]
    if path:
        cmd += ["--choose", ",".join(map(str, path))]
    for name, answer in (conditions or {}).items():
        cmd += ["--set", f"{name}={'true' if answer else 'false'}"]
    return subprocess.run(cmd + [folder], capture_output=True, text=True)


def menus_of(stdout):
    """The offered choice indexes of each menu a play met, in order."""
    return [[int(i) for i in re.findall(r"\[(\d+)\]", m.group(1))]
            for m in map(MENU.match, stdout.splitlines()) if m]


def choice_paths(compiler, folder, label, conditions=None):
    """Plays `label` along every choice path (at most PATH_LIMIT); yields (path, run)."""
    pending, seen = [[]], 0
    while pending and seen < PATH_LIMIT:
        prefix = pending.pop()
        run = play(compiler, folder, label, prefix, conditions)
        seen += 1
        yield prefix, run
        menus = menus_of(run.stdout)
        taken = list(prefix)
        for k in range(len(prefix), len(menus)):
            if not menus[k]:
                break
            for option in menus[k][1:]:
                pending.append(taken + [option])
            taken.append(menus[k][0])


def check_run(where, run, vocabulary, problems):
    if run.returncode != 0 or not run.stdout.rstrip().endswith("RETURN"):
        problems.add(where, f"does not play to its end: {run.stderr.strip() or run.stdout.strip().splitlines()[-1:]}")
    for line in run.stdout.splitlines():
        if line.startswith("> ") and line[2:].split("(")[0] not in vocabulary:
            problems.add(where, f"calls a name outside the vocabulary: {line}")


def check_with_compiler(content, editions, compiler, built, problems, tmp, every_label=False):
    """Compiles each edition and plays its labels, see the module's description."""
    game = set(editions) == set(GAME)
    vocabulary = set(ENGINE_ACTIONS + ENGINE_FUNCTIONS)
    if game:
        vocabulary |= set(GAME_ACTIONS + GAME_FUNCTIONS + GAME_CONDITIONS)
    for edition in editions:
        folder = os.path.join(content, edition)
        compiled = os.path.join(tmp, edition)
        run = subprocess.run([compiler, folder, "--out", compiled], capture_output=True, text=True)
        if run.returncode != 0:
            problems.add(edition, f"does not compile: {run.stderr.strip()}")
            continue
        labels = [t.split(" ")[1][:-1] for lines in editions[edition].values()
                  for _, _, t in lines if t.startswith("label ")]
        sampled = {t.split(" ")[1][:-1] for name, lines in editions[edition].items() if name in TABLE_MADE
                   for _, _, t in lines if t.startswith("label ")}

        def play_label(label):
            found = Problems()
            if not game:
                runs = [(path, play(compiler, compiled, label, path)) for path in PLAY_PATHS.get(label, [[]])]
            elif label in sampled:
                if not every_label and not label.endswith("_0"):
                    return found
                runs = [([], play(compiler, compiled, label, []))]
            else:
                runs = list(choice_paths(compiler, compiled, label))
            for path, run in runs:
                where = f"{edition} {label} {path}"
                check_run(where, run, vocabulary, found)
                if built and (not game or not path):
                    again = play(compiler, os.path.join(built, edition), label, path)
                    if (again.returncode, again.stdout) != (run.returncode, run.stdout):
                        found.add(where, f"the compiled edition of the build plays differently: {again.stderr.strip()}")
                if game and label == "event_10" and len(re.findall(r"^> endGame\(", run.stdout, re.M)) != 1:
                    found.add(where, "this path of the ending does not call endGame exactly once")
            return found

        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for found in pool.map(play_label, labels):
                problems.extend(found)
        if game:
            check_endings(compiler, compiled, edition, vocabulary, problems)


def check_endings(compiler, compiled, edition, vocabulary, problems):
    reached = set()
    for conditions, path, ending in ENDING_PATHS:
        run = play(compiler, compiled, "event_10", path, conditions)
        where = f"{edition} event_10 {path} {sorted(k for k, v in conditions.items() if v)}"
        check_run(where, run, vocabulary, problems)
        calls = re.findall(r"^> endGame\((\d+)\)", run.stdout, re.M)
        if calls != [str(ending)] or f"show: CG_Ending_{ending}" not in run.stdout.splitlines():
            problems.add(where, f"should reach ending {ending} and show CG_Ending_{ending}; it calls endGame {calls}")
        reached.add(ending)
    for ending in sorted(set(range(1, 10)) - reached):
        problems.add(edition, f"no path of ENDING_PATHS reaches ending {ending}")


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the content of the sample story and the game.")
    parser.add_argument("content", help="the content folder of the sources")
    parser.add_argument("--compiler", help="vellum-compile, to compile and play every edition")
    parser.add_argument("--built", help="the build's content folder with the compiled editions")
    parser.add_argument("--every-label", action="store_true",
                        help="play every table-made label of the game, not only the first of each kind")
    args = parser.parse_args(argv[1:])
    if args.built and not args.compiler:
        parser.error("--built needs --compiler")
    content = args.content
    problems = Problems()
    labels, figures = {}, {}
    for pair in EDITION_PAIRS:
        editions = compare_editions(content, pair, problems)
        definitions = check_story_references(content, editions, problems)
        if pair == GAME:
            check_game_rules(editions, definitions, problems)
            figures = check_story_texts(editions, problems)
            for preview in ("voice_preview_kor", "voice_preview_jpn"):
                if not os.path.isfile(os.path.join(content, "audio", "voice", preview + ".ogg")):
                    problems.add("audio/voice", f"the preview clip {preview}.ogg is missing")
        if args.compiler:
            with tempfile.TemporaryDirectory() as tmp:
                check_with_compiler(content, editions, args.compiler, args.built, problems, tmp, args.every_label)
        labels[pair] = sum(1 for lines in editions[pair[0]].values() for _, _, t in lines if t.startswith("label "))
    check_audio(content, problems)
    check_localization(content, problems)
    check_name_plates(content, problems)
    for edition, (total, rare, most) in figures.items():
        print(f"content: {edition}: {total} spoken and narrated lines, {100 * rare / max(total, 1):.1f} % of them"
              f" texts used at most twice; the most used text {most} times")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("content: " + ", ".join(f"{' and '.join(pair)} with {count} labels each" for pair, count in labels.items())
          + ", no problems")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
