#!/usr/bin/env python3
"""Writes both editions of the game's story: content/RPY (Korean) and content/RPY_JPN (Japanese).

  make_story.py            writes every generated .rpy file of both editions and voices.tsv
  make_story.py --check    writes nothing; exit 1 naming each file that differs from what it
                           would write (the editions were edited by hand or not regenerated)

Two kinds of source feed it, both bilingual so that the two editions always share their labels
and their logic line for line:

- scenes/*.scene: the scenes written by hand (intro, events, the ending, side stories). Each
  line is either structure, copied to both editions as it stands (labels, scene/show commands,
  menus, conditions, function calls), or a text line with a marker:
      @e TEXT_KO || TEXT_JA          the heroine speaks
      @e:clip TEXT_KO || TEXT_JA     the heroine speaks with the voice clip "clip"
      @n TEXT_KO || TEXT_JA          narration
      @d NAME TEXT_KO || TEXT_JA     a defined name, for [NAME] in texts
      @s:KO_TAG:JA_TAG TEXT_KO || TEXT_JA   another speaker
      ? TEXT_KO || TEXT_JA           a menu choice (the line ends with ":" in the output)
      ? if COND: TEXT_KO || TEXT_JA  a choice offered only when COND holds
- phrases.py: the phrase tables the everyday dialogues are built from (see the functions
  below); a label a scene writes by hand is not
  made from the tables.

Every voiced line is listed in voices.tsv (clip, Korean text, Japanese text), which
make_voices.py turns into the clips of content/audio/voice/KOR and JPN.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import phrases as P  # noqa: E402

EDITIONS = (("RPY", 0, "엘린"), ("RPY_JPN", 1, "エリン"))
GROUP_SIZES = (19, 20, 31, 30, 26, 28, 23, 28, 17, 25)
HEADER = "# Written by content/story/make_story.py; edit the tables or scenes there, then run it.\n"


class Writer:
    """Accumulates the same story in both languages, with one list of lines per edition."""

    def __init__(self):
        self.lines = ([], [])
        self.voices = []

    def raw(self, indent, text):
        for out in self.lines:
            out.append(" " * indent + text)

    def show(self, indent, name, state):
        """Shows the heroine as `name` unless `state` (a one-item list) says she already is."""
        if state[0] != name:
            self.raw(indent, f'show "{name}"')
        state[0] = name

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
# Labels the scenes write by hand: the tables make no label of these names.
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


# ---------------------------------------------------------------------------------------------
# Generated labels


def mood_of(group):
    """The mood band of an affection group: 0 new housemates .. 4 very close."""
    return min(group // 2, 4)


def pick(table, index):
    return table[index % len(table)]


def write_dialogues(writer):
    """dialogue_G_N: room, her look, an opening, a topic, sometimes a question or a confession,
    a closing in the group's mood."""
    for group, size in enumerate(GROUP_SIZES):
        mood = mood_of(group)
        questions = P.QUESTION_PLACES.get(group, {})
        confessions = P.CONFESSION_PLACES.get(group, {})
        writer.raw(0, f"# Everyday dialogues, affection group {group}")
        for n in range(size):
            if f"dialogue_{group}_{n}" in WRITTEN:
                continue
            seed = group * 7 + n
            room = pick(P.ROOMS_BY_GROUP[group], n)
            pose = "A" if (n + group) % 3 else "B"
            writer.raw(0, f"label dialogue_{group}_{n}:")
            writer.raw(4, f'scene "{room}"')
            topic = pick_topic(group, n)
            look = [None]
            writer.show(4, f'{pose}_{topic["look"]}', look)
            writer.say(4, pick(P.OPENINGS[room], seed), "n")
            writer.say(4, pick(P.GREETINGS[mood], n + group), "e")
            write_topic(writer, topic, pose, mood, look)
            if n in questions:
                write_question(writer, questions[n], pose, look)
            if n in confessions:
                write_confession(writer, confessions[n], pose, look)
            closing = pick(P.CLOSINGS[mood], n * 3 + group)
            writer.show(4, f"{pose}_{closing[0]}", look)
            writer.say(4, closing[1:], "e")
            writer.blank()


def pick_topic(group, n):
    """The topic of dialogue n of a group: every talk of a group has its own; from group 4 on
    the topics of two close people are mixed in."""
    if group < 4:
        return P.TOPICS[(n * 5 + group * 3) % len(P.TOPICS)]
    topics = P.TOPICS + P.CLOSE_TOPICS
    return topics[(n * 7 + group * 3) % len(topics)]


def write_topic(writer, topic, pose, mood, look):
    for step in topic["lines"]:
        if step[0] == "menu":
            writer.raw(4, "menu:")
            for choice in step[1]:
                writer.choice(8, choice["text"])
                if "look" in choice:
                    writer.raw(12, f'show "{pose}_{choice["look"]}"')
                for reply in choice["replies"]:
                    writer.say(12, reply, "e")
            look[0] = None
            continue
        face, who, ko, ja = step
        if face:
            writer.show(4, f"{pose}_{face}", look)
        writer.say(4, (ko, ja), who)
    tail = topic.get("mood")
    if tail:
        writer.say(4, tail[mood], "e")


def write_question(writer, number, pose, look):
    q = P.QUESTIONS[number]
    writer.show(4, f'{pose}_{q["look"]}', look)
    writer.say(4, q["ask"], "e", clip=f"q{number:02d}")
    writer.raw(4, "menu:")
    for text, reply in q["answers"]:
        writer.choice(8, text)
        writer.say(12, reply, "e")
    look[0] = None
    writer.raw(4, f"DoneQ({number})")
    writer.say(4, q["after"], "e")


def write_confession(writer, number, pose, look):
    c = P.CONFESSIONS[number]
    writer.show(4, f"{pose}_shy", look)
    writer.say(4, c["lead"], "n")
    writer.say(4, c["line"], "e", clip=f"confess{number}")
    writer.raw(4, f"CompleteConfession({number})")
    writer.say(4, c["after"], "e")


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
    for name, build in (("dialogues.rpy", write_dialogues),):
        writer = Writer()
        build(writer)
        write_file(name, writer)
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
