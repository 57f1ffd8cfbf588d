#!/usr/bin/env python3
"""Checks the demo content for the mistakes a story author or artist can make unseen.

  check_content.py CONTENT_DIR [--compiler VELLUM_COMPILE [--built BUILT_CONTENT_DIR]]

- The two editions have the same files and, line for line, the same structure: the same
  statements, labels, command lines and function calls; only texts, speaker names and the
  values of definitions may differ.
- Each edition uses every statement kind, every engine command word and every engine function.
- Every displayable the story shows is defined in "init", every sprite it names is a file in
  sprites/, and every composite places each layer at the corner of the layer's viewBox; every
  clip a command line names is a file in audio/, "dummyVoice" included.
- Sprite and clip names are word characters only; clips are 16-bit mono PCM at 22050 or
  44100 Hz and all of them together stay under 3 MB; the localization table has unique keys
  and both texts for each.
- With --compiler: each edition compiles, and each label plays to its end along every listed
  choice path, calling no name outside the engine's vocabulary.
- With --built (the build's content folder): each edition's compiled files there play every
  label exactly as the sources do.

Prints one line per problem and exits 1 when there is any, else prints a summary and exits 0.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import wave
import xml.etree.ElementTree as ET

EDITIONS = ("DEMO_KOR", "DEMO_JPN")
COMMAND_WORDS = ("scene", "show", "hide", "effect", "voice", "music", "play")
ENGINE_ACTIONS = ("stop",)
ENGINE_FUNCTIONS = ("saveBool", "saveInt", "playEffect", "setPivot", "setAnchor", "loadStageScene",
                    "setSize", "setScale", "move", "setPosition", "defineDisplayable", "composite2",
                    "composite3", "composite4")
ENGINE_CONDITIONS = ("True", "False")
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


def compare_editions(content, problems):
    editions = {e: read_edition(os.path.join(content, e)) for e in EDITIONS}
    first, second = EDITIONS
    if sorted(editions[first]) != sorted(editions[second]):
        problems.add(second, f"files differ from {first}: {sorted(editions[second])} vs {sorted(editions[first])}")
    for name in sorted(set(editions[first]) & set(editions[second])):
        a, b = editions[first][name], editions[second][name]
        if len(a) != len(b):
            problems.add(f"{second}/{name}", f"{len(b)} lines, {first} has {len(a)}")
        for (la, ia, ta), (lb, ib, tb) in zip(a, b):
            sa, sb = skeleton(ta, set()), skeleton(tb, set())
            if ia != ib or sa != sb:
                problems.add(f"{second}/{name}:{lb}", f"'{tb}' does not match {first}/{name}:{la} '{ta}'")
    for edition, files in editions.items():
        uses = set()
        for lines in files.values():
            for _, indent, text in lines:
                if indent % 4:
                    problems.add(edition, f"indentation of {indent} spaces in '{text}'")
                if skeleton(text, uses).startswith("?"):
                    problems.add(edition, f"unrecognised line '{text}'")
                condition = condition_of(text)
                if condition and condition not in ENGINE_CONDITIONS:
                    problems.add(edition, f"condition '{condition}' is not one the engine binds")
        for needed in STATEMENT_KINDS + COMMAND_WORDS + ENGINE_ACTIONS + ENGINE_FUNCTIONS:
            if needed not in uses:
                problems.add(edition, f"never uses {needed}")
    return editions


def view_box(path):
    root = ET.parse(path).getroot()
    x, y, w, h = (float(v) for v in root.get("viewBox").split())
    return (x, y, w, h), (float(root.get("width")), float(root.get("height")))


def check_story_references(content, editions, problems):
    sprites = {n[:-4] for n in os.listdir(os.path.join(content, "sprites")) if n.endswith(".svg")}
    clips = {n[:-4] for n in os.listdir(os.path.join(content, "audio")) if n.endswith(".wav")}
    for name in sorted(sprites | clips):
        if not WORD.match(name):
            problems.add("names", f"'{name}' is not made of word characters")
    if "dummyVoice" not in clips:
        problems.add("audio", "the placeholder voice dummyVoice is missing")
    for edition, files in editions.items():
        defined, shown = set(), []
        for name, lines in files.items():
            for number, _, text in lines:
                where = f"{edition}/{name}:{number}"
                m = LINE.match(text)
                if m and m.group(1) in ("scene", "show"):
                    shown.append((where, m.group(2)))
                if m and m.group(1) in ("voice", "music", "play") and m.group(2) not in clips:
                    problems.add(where, f"no clip audio/{m.group(2)}.wav")
                m = CALL.match(text.replace(" ", ""))
                if not m or not m.group(2):
                    continue
                args = parse_args(m.group(2))
                if m.group(1) == "defineDisplayable":
                    layers, defined_name = [(args[0], 0, 0)], args[1]
                elif m.group(1).startswith("composite"):
                    count = int(m.group(1)[-1])
                    layers = [tuple(args[2 + 3 * i:5 + 3 * i]) for i in range(count)]
                    defined_name = args[2 + 3 * count]
                else:
                    continue
                defined.add(defined_name)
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


def play(compiler, folder, label, path):
    cmd = [compiler, "--play", label, "--trace-unbound"]
    if path:
        cmd += ["--choose", ",".join(map(str, path))]
    return subprocess.run(cmd + [folder], capture_output=True, text=True)


def check_with_compiler(content, editions, compiler, built, problems):
    vocabulary = set(ENGINE_ACTIONS + ENGINE_FUNCTIONS)
    for edition in EDITIONS:
        folder = os.path.join(content, edition)
        run = subprocess.run([compiler, "--check", folder], capture_output=True, text=True)
        if run.returncode != 0:
            problems.add(edition, f"does not compile: {run.stderr.strip()}")
            continue
        labels = [t.split(" ")[1][:-1] for lines in editions[edition].values()
                  for _, _, t in lines if t.startswith("label ")]
        for label in labels:
            for path in PLAY_PATHS.get(label, [[]]):
                run = play(compiler, folder, label, path)
                where = f"{edition} {label} {path}"
                if built:
                    compiled = play(compiler, os.path.join(built, edition), label, path)
                    if (compiled.returncode, compiled.stdout) != (run.returncode, run.stdout):
                        problems.add(where, f"the compiled edition plays differently: {compiled.stderr.strip()}")
                if run.returncode != 0 or not run.stdout.rstrip().endswith("RETURN"):
                    problems.add(where, f"does not play to its end: {run.stderr.strip()}")
                for line in run.stdout.splitlines():
                    if line.startswith("> ") and line[2:].split("(")[0] not in vocabulary:
                        problems.add(where, f"calls a name outside the engine's vocabulary: {line}")


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the demo content.")
    parser.add_argument("content", help="the content folder of the sources")
    parser.add_argument("--compiler", help="vellum-compile, to compile and play every edition")
    parser.add_argument("--built", help="the build's content folder with the compiled editions")
    args = parser.parse_args(argv[1:])
    if args.built and not args.compiler:
        parser.error("--built needs --compiler")
    content = args.content
    problems = Problems()
    editions = compare_editions(content, problems)
    check_story_references(content, editions, problems)
    check_audio(content, problems)
    check_localization(content, problems)
    if args.compiler:
        check_with_compiler(content, editions, args.compiler, args.built, problems)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    labels = sum(1 for lines in editions[EDITIONS[0]].values() for _, _, t in lines if t.startswith("label "))
    print(f"content: {len(EDITIONS)} editions, {labels} labels each, no problems")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
