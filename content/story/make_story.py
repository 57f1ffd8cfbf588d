#!/usr/bin/env python3
"""Writes both editions of the game's story: content/RPY (Korean) and content/RPY_JPN (Japanese).

  make_story.py            writes every generated .rpy file of both editions and voices.tsv
  make_story.py --check    writes nothing; exit 1 naming each file that differs from what it
                           would write (the editions were edited by hand or not regenerated)

Its source is scenes/*.scene, the scenes written by hand (intro, everyday talks, touch reactions,
extra dialogues, events, the ending, side stories), bilingual so that the two editions always
share their labels and their logic line for line. Each line is either structure, copied to both
editions as it stands (labels, scene/show commands, menus, conditions, function calls), or a text
line with a marker:
      @e TEXT_KO || TEXT_JA          the heroine speaks
      @e:clip TEXT_KO || TEXT_JA     the heroine speaks with the voice clip "clip"
      @n TEXT_KO || TEXT_JA          narration
      @d NAME TEXT_KO || TEXT_JA     a defined name, for [NAME] in texts
      @s:KO_TAG:JA_TAG TEXT_KO || TEXT_JA   another speaker
      ? TEXT_KO || TEXT_JA           a menu choice (the line ends with ":" in the output)
      ? if COND: TEXT_KO || TEXT_JA  a choice offered only when COND holds

Every voiced line is listed in voices.tsv (clip, Korean text, Japanese text), which
make_voices.py turns into the clips of content/audio/voice/KOR and JPN.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

EDITIONS = (("RPY", 0, "엘린"), ("RPY_JPN", 1, "エリン"))
HEADER = "# Written by content/story/make_story.py; edit the scenes there, then run it.\n"


class Writer:
    """Accumulates the same story in both languages, with one list of lines per edition."""

    def __init__(self):
        self.lines = ([], [])
        self.voices = []

    def raw(self, indent, text):
        for out in self.lines:
            out.append(" " * indent + text)

    def say(self, indent, pair, speaker="e", clip=None):
        if clip:
            self.raw(indent, f'voice "{clip}"')
            self.voices.append((clip, pair[0], pair[1]))
        for lang, out in enumerate(self.lines):
            text = quote(pair[lang])
            if speaker == "e":
                out.append(" " * indent + f'{EDITIONS[lang][2]} "{text}"')
            elif speaker == "n":
                out.append(" " * indent + f'"{text}"')
            else:
                out.append(" " * indent + f'{speaker[lang]} "{text}"')

    def choice(self, indent, pair, condition=None):
        for lang, out in enumerate(self.lines):
            tail = f" if {condition}" if condition else ""
            out.append(" " * indent + f'"{quote(pair[lang])}"{tail}:')

    def blank(self):
        self.raw(0, "")


# Names defined by the scenes ([NAME] in a text), per language; voiced lines are spoken with them.
DEFINES = {}
# Labels the scenes have written so far: a label written twice is an error.
WRITTEN = set()
LABEL = re.compile(r"^label (\w+):$")


def spoken(text, lang):
    return re.sub(r"\[(\w+)\]", lambda m: DEFINES[m.group(1)][lang] if m.group(1) in DEFINES else m.group(1), text)


def quote(text):
    return text.replace('"', '\\"')


# ---------------------------------------------------------------------------------------------
# Hand-written scenes

SAY = re.compile(r"^@(e|n|s)(?::([^ ]+))? (.+?) \|\| (.+)$")
CHOICE = re.compile(r"^\? (?:if (\w+): )?(.+?) \|\| (.+)$")
DEFINE = re.compile(r"^@d (\w+) (.+?) \|\| (.+)$")


def convert_scene(path, writer):
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip()
            stripped = line.lstrip(" ")
            indent = len(line) - len(stripped)
            where = f"{os.path.relpath(path, CONTENT)}:{number}"
            if not stripped:
                writer.blank()
                continue
            if stripped.startswith("#"):
                writer.raw(indent, stripped)
                continue
            m = LABEL.match(stripped)
            if m and indent == 0:
                if m.group(1) in WRITTEN:
                    raise SystemExit(f"{where}: label {m.group(1)} is written twice")
                WRITTEN.add(m.group(1))
            m = DEFINE.match(stripped)
            if m:
                DEFINES[m.group(1)] = (m.group(2), m.group(3))
                for lang, out in enumerate(writer.lines):
                    out.append(f'define {m.group(1)} = "{quote(m.group(2 + lang))}"')
                continue
            m = SAY.match(stripped)
            if m:
                kind, extra, ko, ja = m.groups()
                if kind == "s":
                    tags = extra.split(":")
                    if len(tags) != 2:
                        raise SystemExit(f"{where}: @s needs @s:KO_TAG:JA_TAG")
                    writer.say(indent, (ko, ja), speaker=tags)
                else:
                    writer.say(indent, (ko, ja), speaker=kind, clip=extra)
                continue
            m = CHOICE.match(stripped)
            if m:
                writer.choice(indent, (m.group(2), m.group(3)), m.group(1))
                continue
            if "||" in stripped or stripped.startswith("@") or stripped.startswith("?"):
                raise SystemExit(f"{where}: malformed text line '{stripped}'")
            writer.raw(indent, stripped)


OUTPUT = {}  # path: text of every file this run makes


def write_file(name, writer):
    for (folder, _, _), lines in zip(EDITIONS, writer.lines):
        OUTPUT[os.path.join(CONTENT, folder, name)] = HEADER + "\n".join(lines).rstrip("\n") + "\n"


def main():
    check = sys.argv[1:] == ["--check"]
    voices = []
    scenes = sorted(n for n in os.listdir(os.path.join(HERE, "scenes")) if n.endswith(".scene"))
    for name in scenes:
        writer = Writer()
        convert_scene(os.path.join(HERE, "scenes", name), writer)
        write_file(name[:-len(".scene")] + ".rpy", writer)
        voices += writer.voices
    seen = {}
    for clip, ko, ja in voices:
        if clip in seen and seen[clip] != (ko, ja):
            raise SystemExit(f"voice clip {clip} names two different lines")
        seen[clip] = (ko, ja)
    OUTPUT[os.path.join(HERE, "voices.tsv")] = "".join(
        f"{clip}\t{spoken(ko, 0)}\t{spoken(ja, 1)}\n" for clip, (ko, ja) in sorted(seen.items()))
    stale = []
    for path, text in sorted(OUTPUT.items()):
        current = open(path, encoding="utf-8").read() if os.path.isfile(path) else None
        if check:
            if current != text:
                stale.append(os.path.relpath(path, CONTENT))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if check:
        for path in stale:
            print(f"make_story: {path} is not what make_story.py writes; run it (and make_voices.py)")
        return 1 if stale else 0
    print(f"make_story: {len(scenes)} scene files, {len(seen)} voice clips")
    return 0


if __name__ == "__main__":
    sys.exit(main())
