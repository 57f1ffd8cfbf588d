#!/usr/bin/env python3
"""Synthesizes the demo's sound clips as 16-bit mono WAV files beside this script.

Room music beds loop seamlessly: every note is written into a ring buffer whose
length is a whole number of bars, so a tail that runs past the end sounds again
at the start. Effects and voice stand-ins are short one-shots. The output is
the same on every run (the voice murmurs draw from fixed seeds).
Run it again after changing a sound: python3 make_sounds.py
"""

import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 22050
TAU = 2 * math.pi


def note_hz(name):
    """Frequency of a note name such as "C4", "F#3" or "Bb5" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + (int(rest) - 4) * 12) / 12)


class Track:
    """A float sample buffer; with `loop` set, writes past the end wrap around."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.loop = loop

    def add(self, start, values):
        n = len(self.samples)
        first = int(round(start * RATE))
        for i, v in enumerate(values):
            j = first + i
            if self.loop:
                self.samples[j % n] += v
            elif 0 <= j < n:
                self.samples[j] += v

    def write(self, name, peak=0.7):
        top = max(1e-9, max(abs(s) for s in self.samples))
        gain = peak / top
        frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * gain)) * 32767)))
                          for s in self.samples)
        with wave.open(os.path.join(HERE, name + ".wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(frames)


def envelope(i, n, attack, release):
    """Linear attack, then a smooth fall to silence at sample n."""
    t = i / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall_start = n - int(release * RATE)
    fall = 1.0 if i < fall_start else max(0.0, (n - i) / max(1, n - fall_start))
    return rise * fall * fall


def tone(freq, seconds, partials=((1, 1.0),), attack=0.01, release=0.1, decay=0.0, vibrato=0.0):
    """Additive tone: `partials` are (ratio, level); `decay` is an exponential rate per second."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        wobble = 1 + vibrato * math.sin(TAU * 5.5 * t)
        v = sum(level * math.sin(TAU * freq * ratio * wobble * t) for ratio, level in partials)
        out.append(v * envelope(i, n, attack, release) * math.exp(-decay * t))
    return out


PIANO = ((1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05))
BELL = ((1, 1.0), (2.76, 0.4), (5.4, 0.18), (8.9, 0.06))
PAD = ((1, 1.0), (2, 0.2), (1.003, 0.6))


# ------------------------------------------------------------------ music

def room_music(name, bpm, chords, arpeggio, timbre, beats_per_bar=4):
    beat = 60.0 / bpm
    bar = beat * beats_per_bar
    track = Track(bar * len(chords), loop=True)
    for b, chord in enumerate(chords):
        start = b * bar
        tones = [note_hz(n) for n in chord]
        for f in tones[1:]:
            track.add(start, [0.10 * v for v in tone(f, bar * 1.25, PAD, attack=0.6, release=0.7)])
        track.add(start, [0.22 * v for v in tone(tones[0] / 2, beat * 1.8, PIANO, release=0.4, decay=1.5)])
        track.add(start + 2 * beat, [0.16 * v for v in tone(tones[0] / 2, beat * 1.6, PIANO, release=0.4,
                                                             decay=1.5)])
        step = bar / len(arpeggio)
        for k, index in enumerate(arpeggio):
            f = tones[index % len(tones)] * (2 if index >= len(tones) else 1)
            level = 0.16 if k % 2 == 0 else 0.11
            track.add(start + k * step, [level * v for v in tone(f * 2, step * 2.5, timbre, release=step,
                                                                  decay=2.2)])
    track.write(name, peak=0.55)


# ---------------------------------------------------------------- effects

def chime():
    track = Track(1.8)
    for k, n in enumerate(["G6", "C7", "E6", "A6", "D7"]):
        track.add(0.06 + k * 0.11, [0.3 * v for v in tone(note_hz(n), 1.4, BELL, attack=0.002,
                                                          release=0.5, decay=3.0)])
    track.write("sfx_chime")


def knock():
    track = Track(0.75)
    rng = random.Random(7)
    for start in (0.0, 0.24):
        n = int(0.12 * RATE)
        low, values = 0.0, []
        for i in range(n):
            t = i / RATE
            low += 0.18 * (rng.uniform(-1, 1) - low)
            body = math.sin(TAU * (190 - 300 * t) * t)
            values.append((0.7 * body + 1.6 * low) * math.exp(-38 * t))
        track.add(start, values)
    track.write("sfx_knock")


def pop():
    n = int(0.16 * RATE)
    values, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (520 + 9000 * t) / RATE
        values.append(math.sin(phase) * math.exp(-30 * t) * min(1.0, t / 0.003))
    track = Track(0.2)
    track.add(0.0, values)
    track.write("sfx_pop")


def ui_click():
    track = Track(0.06)
    track.add(0.0, tone(1800, 0.05, ((1, 1.0), (2.1, 0.3)), attack=0.001, release=0.03, decay=60))
    track.write("ui_click", peak=0.5)


def ui_select():
    track = Track(0.22)
    track.add(0.0, tone(note_hz("E6"), 0.09, PIANO, attack=0.002, release=0.04, decay=12))
    track.add(0.07, tone(note_hz("A6"), 0.14, PIANO, attack=0.002, release=0.08, decay=10))
    track.write("ui_select", peak=0.5)


# ---------------------------------------------------------- voice murmurs

def murmur(name, seed, syllables, base, spread, contour, gap=0.03, length=None):
    """A run of vowel-like blips: pitch from `base`, a random step within `spread`
    semitones and the `contour` (semitones over the phrase, start to end)."""
    rng = random.Random(seed)
    plan, t = [], 0.02
    for k in range(syllables):
        dur = rng.uniform(0.07, 0.12)
        drift = contour[0] + (contour[1] - contour[0]) * k / max(1, syllables - 1)
        plan.append((t, dur, base * 2 ** ((drift + rng.uniform(-spread, spread)) / 12)))
        t += dur + gap
    track = Track(length or t + 0.12)
    for start, dur, f in plan:
        values = []
        for i in range(int(dur * RATE)):
            x = i / RATE
            glide = f * (1 + 0.04 * x / dur)
            v = (math.sin(TAU * glide * x) + 0.45 * math.sin(TAU * 2 * glide * x)
                 + 0.2 * math.sin(TAU * 3 * glide * x))
            values.append(v * math.sin(math.pi * i / (dur * RATE)) ** 1.5)
        track.add(start, values)
    track.write(name, peak=0.6)


def hum(name, notes, step):
    track = Track(step * len(notes) + 0.2)
    for k, n in enumerate(notes):
        track.add(0.05 + k * step, [0.5 * v for v in tone(note_hz(n), step * 1.3, ((1, 1.0), (2, 0.15)),
                                                           attack=0.06, release=step * 0.6, vibrato=0.006)])
    track.write(name, peak=0.55)


def main():
    room_music("music_room_day", 84,
               [["C4", "E4", "G4", "B4"], ["A3", "C4", "E4", "G4"], ["F3", "A3", "C4", "E4"],
                ["G3", "B3", "D4", "F4"]],
               [0, 1, 2, 3, 4, 3, 2, 1], PIANO)
    room_music("music_room_evening", 70,
               [["F3", "A3", "C4", "E4"], ["E3", "G3", "B3", "D4"], ["D3", "F3", "A3", "C4"],
                ["C3", "E3", "G3", "B3"]],
               [0, 2, 1, 3], BELL)
    chime()
    knock()
    pop()
    ui_click()
    ui_select()
    murmur("dummyVoice", 1, 7, 392, 2.0, (0, -1))
    murmur("mirel_v_hello", 2, 8, 440, 2.5, (0, 4))
    murmur("mirel_v_surprise", 3, 3, 494, 1.0, (0, 7), gap=0.02)
    murmur("mirel_v_laugh", 4, 5, 523, 3.0, (2, -2), gap=0.05)
    hum("mirel_v_hmm", ["E5", "D5", "C5"], 0.3)


if __name__ == "__main__":
    main()
