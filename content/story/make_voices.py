#!/usr/bin/env python3
"""Speaks the heroine's voiced lines into content/audio/voice/KOR and JPN.

  make_voices.py [--only CLIP ...]

Reads voices.tsv (written by make_story.py: clip, Korean line, Japanese line), synthesizes each
line with espeak-ng (Korean "ko", Japanese "ja", a female variant with a raised pitch) and
encodes it as mono OGG Vorbis at 16 kHz and the lowest quality setting with oggenc, which keeps a clip at a few kilobytes per
second. Also writes the two preview clips of the settings screen, voice_preview_kor and
voice_preview_jpn, into content/audio/voice/. Clips no longer listed are removed.
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
VOICE = os.path.join(os.path.dirname(HERE), "audio", "voice")
LANGUAGES = (("KOR", "ko+f2"), ("JPN", "ja+f2"))
PITCH, SPEED = "68", "150"
PREVIEWS = {
    "voice_preview_kor": ("ko+f2", "안녕, 나는 엘린이야. 이 목소리로 이야기할게."),
    "voice_preview_jpn": ("ja+f2", "こんにちは、エリンです。この声でお話しするね。"),
}


def speak(voice, text, target):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "line.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-p", PITCH, "-s", SPEED, "-w", wav, text], check=True)
        subprocess.run(["oggenc", "-Q", "-q", "-1", "--resample", "16000", "-o", target, wav],
                       check=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", nargs="*", help="speak only these clips")
    args = parser.parse_args(argv[1:])
    lines = []
    with open(os.path.join(HERE, "voices.tsv"), encoding="utf-8") as f:
        for row in f:
            clip, korean, japanese = row.rstrip("\n").split("\t")
            lines.append((clip, korean, japanese))
    for folder, _ in LANGUAGES:
        os.makedirs(os.path.join(VOICE, folder), exist_ok=True)
        listed = {clip for clip, _, _ in lines}
        for name in os.listdir(os.path.join(VOICE, folder)):
            if name.endswith(".ogg") and name[:-4] not in listed:
                os.remove(os.path.join(VOICE, folder, name))
    for clip, korean, japanese in lines:
        if args.only and clip not in args.only:
            continue
        for (folder, voice), text in zip(LANGUAGES, (korean, japanese)):
            speak(voice, text, os.path.join(VOICE, folder, clip + ".ogg"))
    for clip, (voice, text) in PREVIEWS.items():
        if not args.only or clip in args.only:
            speak(voice, text, os.path.join(VOICE, clip + ".ogg"))
    total = sum(os.path.getsize(os.path.join(root, n)) for root, _, names in os.walk(VOICE) for n in names)
    print(f"make_voices: {len(lines)} clips in each language, {total // 1024} KB in audio/voice")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
