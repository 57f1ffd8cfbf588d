#!/usr/bin/env python3
"""Stages the built content for the browser build.

  stage_content.py --content BUILT_CONTENT --font CJK_TTC --sources PROJECT_ROOT --out STAGE

STAGE/start/ gets what the game needs before its first frame: scene data, the localization
table, the start-up scene's pictures and fonts/ with the Japanese and Korean faces of the CJK
font cut to the characters in use. The page loads the rest after the first frame: STAGE/audio/
(the sounds), STAGE/story/ (the compiled editions) and one of STAGE/pictures-0.5x/ and
STAGE/pictures-1x/ (the other pictures at the density its screen needs; the 2x bitmaps are left
out, a phone's canvas never needs them). Each later package holds a file arrived/NAME (audio,
story, pictures), by which the page sees that it is all there.
STAGE/characters.txt lists the characters the fonts keep: those of every text file of the content
(both editions' text tables, scene data, the localization table), of the UI texts in the code,
and printable ASCII.
"""
import argparse
import json
import pathlib
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

LATER_PACKAGES = ("audio", "story", "pictures-0.5x", "pictures-1x")
FACES = {"NotoSansCJKjp.otf": "Noto Sans CJK JP", "NotoSansCJKkr.otf": "Noto Sans CJK KR"}
TEXT_SUFFIXES = {".bytes", ".json", ".scene", ".tsv", ".txt"}
CODE_DIRS = ("app", "engine", "game", "platform", "screens")


def sprite_names(value):
    """The values of every "sprite" field of scene data."""
    if isinstance(value, dict):
        for key, item in value.items():
            if key == "sprite" and isinstance(item, str):
                yield item
            else:
                yield from sprite_names(item)
    elif isinstance(value, list):
        for item in value:
            yield from sprite_names(item)


def picture_name(path: pathlib.Path) -> str:
    stem = path.stem
    return stem[: -len("@0.5x")] if stem.endswith("@0.5x") else stem


def characters(content: pathlib.Path, sources: pathlib.Path) -> set:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    files = [p for p in content.rglob("*") if p.is_file() and p.suffix in TEXT_SUFFIXES]
    for d in CODE_DIRS:
        files += [p for p in (sources / d).rglob("*") if p.suffix in (".cpp", ".h")]
    for path in files:
        chars |= set(path.read_bytes().decode("utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable() or c == "\u3000"}


def cut_font(ttc: pathlib.Path, family: str, chars: set, out: pathlib.Path) -> None:
    collection = TTCollection(str(ttc))
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            break
    else:
        sys.exit(f"stage_content: {ttc} has no face \"{family}\"")
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(str(ttc), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in chars))
    subsetter.subset(font)
    subset.save_font(font, str(out), options)


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", type=pathlib.Path, required=True)
    parser.add_argument("--font", type=pathlib.Path, required=True)
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--fonts-only", action="store_true", help="write only STAGE/fonts/ (the tests' copy)")
    args = parser.parse_args()

    if args.fonts_only:
        chars = characters(args.content, args.sources)
        (args.out / "fonts").mkdir(parents=True, exist_ok=True)
        for name, family in FACES.items():
            cut_font(args.font, family, chars, args.out / "fonts" / name)
        return

    # The start-up scene's pictures come with the first package; the rest with the later ones.
    startup = json.loads((args.content / "scenes" / "startup.json").read_text(encoding="utf-8"))
    first_pictures = set(sprite_names(startup))
    shutil.rmtree(args.out, ignore_errors=True)
    for path in sorted(args.content.rglob("*")):
        if not path.is_file() or path.name.endswith("@2x.png"):
            continue
        relative = path.relative_to(args.content)
        if relative.parts[0] == "audio":
            package = "audio"
        elif (args.content / relative.parts[0] / "script.bytes").is_file():
            package = "story"  # a compiled edition: read when the game scene starts
        elif relative.parts[0] == "sprites" and path.suffix == ".png" and picture_name(path) not in first_pictures:
            package = "pictures-0.5x" if path.stem.endswith("@0.5x") else "pictures-1x"
        else:
            package = "start"
        target = args.out / package / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(path, target)
    # The page knows that a later package is all there once its marker file, arrived/NAME, is.
    for package in LATER_PACKAGES:
        (args.out / package / "arrived").mkdir(parents=True, exist_ok=True)
        (args.out / package / "arrived" / package.split("-")[0]).write_text("")

    start = args.out / "start"
    chars = characters(args.content, args.sources)
    (args.out / "characters.txt").write_text("".join(sorted(chars)), encoding="utf-8")
    (start / "fonts").mkdir(parents=True, exist_ok=True)
    for name, family in FACES.items():
        cut_font(args.font, family, chars, start / "fonts" / name)
    (args.out / "stamp").write_text("")
    print(f"stage_content: {len(chars)} characters", file=sys.stderr)


if __name__ == "__main__":
    main()
