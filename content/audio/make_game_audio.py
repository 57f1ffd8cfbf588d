#!/usr/bin/env python3
"""Synthesizes the game's music and sound effects into game/ beside this script.

Music: nine short pieces, each a whole number of bars written into a ring
buffer (a note's tail that runs past the end sounds again at the start, and the
echo is run round the loop twice), so every piece loops without a seam. They
are encoded as OGG Vorbis with oggenc (Debian package vorbis-tools).
Effects and interface sounds: short 16-bit mono WAV one-shots.
The output is the same on every run (noise draws from fixed seeds).
Run it again after changing a sound: python3 make_game_audio.py
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

from make_sounds import RATE, TAU, note_hz

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "game")


# ------------------------------------------------------------------ buffers

class Loop:
    """A float buffer of whole bars; notes are mixed in with wrap-around."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.bar = self.beat * beats_per_bar
        self.samples = [0.0] * int(round(bars * self.bar * RATE))

    def add(self, seconds, values, gain=1.0):
        n = len(self.samples)
        start = int(round(seconds * RATE)) % n
        s = self.samples
        pos = 0
        while pos < len(values):
            chunk = min(len(values) - pos, n - start)
            s[start:start + chunk] = [a + b * gain for a, b in zip(s[start:start + chunk], values[pos:pos + chunk])]
            pos += chunk
            start = 0

    def at(self, bar, beat=0.0):
        return bar * self.bar + beat * self.beat


def echo(samples, delays=(0.113, 0.171, 0.237), feedback=0.32, wet=0.22):
    """A small room: feedback delays run round the loop twice so the tail wraps into the start."""
    n = len(samples)
    out = list(samples)
    for d in delays:
        k = int(d * RATE)
        line = [0.0] * n
        for _ in range(2):
            for i in range(n):
                line[i] = samples[i] + line[i - k] * feedback
        out = [o + wet * v for o, v in zip(out, line)]
    # A gentle low-pass keeps the echoes soft (also run round the loop).
    y = 0.0
    for _ in range(2):
        for i in range(n):
            y += 0.55 * (out[i] - y)
            out[i] = y
    return out


def to_pcm(samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    gain = peak / top
    return b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v * gain)) * 32767))) for v in samples)


def write_wav(path, samples, peak):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(to_pcm(samples, peak))


def write_ogg(name, samples, peak=0.85, quality="1"):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        write_wav(wav, samples, peak)
        # A fixed stream serial number keeps the files the same from run to run.
        subprocess.run(["oggenc", "--quiet", "--serial", "1", "-q", quality, "-o", os.path.join(OUT, name + ".ogg"), wav],
                       check=True)


# -------------------------------------------------------------- instruments

_cache = {}


def cached(fn):
    def wrapper(*args):
        key = (fn.__name__,) + args
        if key not in _cache:
            _cache[key] = fn(*args)
        return _cache[key]
    wrapper.__name__ = fn.__name__
    return wrapper


def envelope(i, n, attack, release):
    a = min(1.0, i / attack) if attack else 1.0
    r = min(1.0, (n - i) / release) if release else 1.0
    return a * r


@cached
def keys(hz, seconds):
    """A soft electric piano: fundamental with quickly fading overtones."""
    n = int((seconds + 0.7) * RATE)
    w = TAU * hz / RATE
    out = []
    for i in range(n):
        t = i / RATE
        held = 1.0 if t < seconds else math.exp(-(t - seconds) * 9)
        v = math.sin(w * i) + 0.35 * math.exp(-t * 5) * math.sin(2 * w * i) + 0.12 * math.exp(-t * 9) * math.sin(3 * w * i)
        out.append(v * math.exp(-t * 1.8) * held * envelope(i, n, 40, 200))
    return out


def fm_tone(hz, seconds, tail, index, index_fade, ratio, fade, attack, tremolo=0.0):
    """A struck FM tone: the modulator (at `ratio` times the pitch) fades, then the tone rings out."""
    n = int((seconds + tail) * RATE)
    w = TAU * hz / RATE
    out = []
    for i in range(n):
        t = i / RATE
        trem = 1 - tremolo * (0.5 + 0.5 * math.sin(TAU * 5.2 * t))
        v = math.sin(w * i + index * math.exp(-t * index_fade) * math.sin(ratio * w * i))
        out.append(v * math.exp(-t * fade) * trem * envelope(i, n, attack, 400))
    return out


@cached
def bell(hz, seconds):
    """A music-box bell: a bright FM strike that rings out."""
    return fm_tone(hz, seconds, 1.2, 1.6, 5, 3.5, 2.6, 20)


@cached
def vibes(hz, seconds):
    """A mellow vibraphone: a softer bell with a slow tremolo."""
    return fm_tone(hz, seconds, 0.9, 0.7, 6, 4, 2.2, 30, tremolo=0.18)


@cached
def pluck(hz, seconds):
    """A plucked string (a delay line of noise, averaged as it circulates)."""
    rng = random.Random(int(hz * 100))
    period = max(2, int(round(RATE / hz)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    for _ in range(2):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    n = int((seconds + 0.35) * RATE)
    out = []
    prev = 0.0
    for i in range(n):
        j = i % period
        v = line[j]
        line[j] = 0.996 * 0.5 * (v + prev)
        prev = v
        t = i / RATE
        held = 1.0 if t < seconds else math.exp(-(t - seconds) * 14)
        out.append(v * held * envelope(i, n, 0, 120))
    return out


@cached
def marimba(hz, seconds):
    n = int((min(seconds, 0.6) + 0.4) * RATE)
    w = TAU * hz / RATE
    out = []
    for i in range(n):
        t = i / RATE
        v = math.sin(w * i) * math.exp(-t * 7) + 0.4 * math.sin(4 * w * i) * math.exp(-t * 30)
        out.append(v * envelope(i, n, 15, 200))
    return out


@cached
def pad(hz, seconds):
    """A warm pad: three slightly detuned voices and an octave, slow to swell and fade."""
    n = int((seconds + 0.8) * RATE)
    out = []
    ws = [TAU * hz * d / RATE for d in (0.997, 1.0, 1.003)]
    w2 = TAU * hz * 2 / RATE
    attack, release = int(0.45 * RATE), int(0.8 * RATE)
    for i in range(n):
        v = sum(math.sin(w * i) for w in ws) / 3 + 0.25 * math.sin(w2 * i)
        out.append(v * envelope(i, n, attack, release))
    return out


@cached
def flute(hz, seconds):
    """A breathy lead with a late vibrato."""
    rng = random.Random(int(hz))
    n = int((seconds + 0.15) * RATE)
    out = []
    phase = 0.0
    noise = 0.0
    for i in range(n):
        t = i / RATE
        depth = 0.005 * min(1.0, max(0.0, (t - 0.18) * 4))
        phase += TAU * hz * (1 + depth * math.sin(TAU * 5.2 * t)) / RATE
        noise += 0.2 * (rng.uniform(-1, 1) - noise)
        v = math.sin(phase) + 0.22 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase) + 0.05 * noise
        out.append(v * envelope(i, n, int(0.06 * RATE), int(0.15 * RATE)))
    return out


@cached
def bass(hz, seconds):
    n = int((seconds + 0.08) * RATE)
    w = TAU * hz / RATE
    out = []
    for i in range(n):
        t = i / RATE
        v = math.sin(w * i) + 0.3 * math.sin(2 * w * i) * math.exp(-t * 4)
        out.append(v * (0.6 + 0.4 * math.exp(-t * 3)) * envelope(i, n, 60, 600))
    return out


@cached
def kick():
    n = int(0.3 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (45 + 80 * math.exp(-t * 30)) / RATE
        out.append(math.sin(phase) * math.exp(-t * 14))
    return out


def _noise(seed, seconds, decay, bright=True):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, prev = [], 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        v = x - prev if bright else 0.5 * (x + prev)
        prev = x
        out.append(v * math.exp(-i / RATE * decay))
    return out


@cached
def hat():
    return _noise(7, 0.06, 70)


@cached
def shaker():
    out = _noise(11, 0.09, 40)
    return [v * min(1.0, i / 200) for i, v in enumerate(out)]


@cached
def brush():
    out = _noise(13, 0.22, 14, bright=False)
    return [v * min(1.0, i / 400) for i, v in enumerate(out)]


@cached
def snap():
    out = [0.0] * int(0.16 * RATE)
    for k, start in enumerate((0, 240, 480)):
        burst = _noise(17 + k, 0.12 if k == 2 else 0.02, 35)
        for i, v in enumerate(burst):
            if start + i < len(out):
                out[start + i] += v
    return out


@cached
def rain(seconds):
    """A bed of soft rain: low-passed noise that breathes slowly, with tiny drops."""
    rng = random.Random(23)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += 0.12 * (rng.uniform(-1, 1) - y)
        out.append(y * (0.8 + 0.2 * math.sin(TAU * i / n * 3)))
    for _ in range(int(seconds * 6)):
        start = rng.randrange(n)
        hz = rng.uniform(1800, 3200)
        for i in range(int(0.03 * RATE)):
            out[(start + i) % n] += 0.08 * math.sin(TAU * hz * i / RATE) * math.exp(-i / RATE * 160)
    return out


# ------------------------------------------------------------------ writing

def parse(line):
    """ "E5:1.5 D5:0.5 r:1" -> [(note or None, beats)]"""
    out = []
    for token in line.split():
        name, beats = token.split(":")
        out.append((None if name == "r" else name, float(beats)))
    return out


def melody(loop, bars, instrument, gain, octave=0, swing=False, staccato=1.0):
    for bar, line in enumerate(bars):
        beat = 0.0
        for name, beats in parse(line):
            if name:
                start = beat
                if swing and abs(beat - int(beat) - 0.5) < 1e-6:
                    start = int(beat) + 2 / 3
                hz = note_hz(name) * 2 ** octave
                loop.add(loop.at(bar, start), instrument(round(hz, 2), round(beats * loop.beat * staccato, 3)), gain)
            beat += beats


CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "m6": (0, 3, 7, 9), "dim": (0, 3, 6),
}


def chord(symbol, octave=3):
    """Frequencies of a chord symbol such as "Am", "Bbmaj7", "F#m7", rooted in the given octave."""
    root = symbol[0]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    base = note_hz(f"{root}{octave}")
    return [base * 2 ** (s / 12) for s in CHORDS[rest]]


def arpeggio(loop, progression, instrument, gain, pattern=(0, 1, 2, 3, 2, 1, 2, 1), step=0.5, octave=3, length=1.2):
    for bar, sym in enumerate(progression):
        tones = chord(sym, octave)
        tones = tones + [t * 2 for t in tones]
        for k, idx in enumerate(pattern):
            loop.add(loop.at(bar, k * step), instrument(round(tones[idx % len(tones)], 2), length), gain)


def pads(loop, progression, gain, octave=3):
    for bar, sym in enumerate(progression):
        for hz in chord(sym, octave):
            loop.add(loop.at(bar), pad(round(hz, 2), round(loop.bar, 3)), gain)


def bassline(loop, progression, gain, pattern=((0, 2.0, 0), (2, 2.0, 0)), octave=2, swing=False):
    """pattern: (beat, beats, chord tone) triples per bar."""
    for bar, sym in enumerate(progression):
        tones = chord(sym, octave)
        for beat, beats, tone in pattern:
            hz = tones[tone % len(tones)] * (2 if tone >= len(tones) else 1)
            start = beat
            if swing and abs(beat - int(beat) - 0.5) < 1e-6:
                start = int(beat) + 2 / 3
            loop.add(loop.at(bar, start), bass(round(hz, 2), round(beats * loop.beat * 0.9, 3)), gain)


def drums(loop, bars, hits):
    """hits: {instrument: (gain, [beats in the bar])}"""
    for bar in range(bars):
        for sound, (gain, beats) in hits.items():
            for b in beats:
                loop.add(loop.at(bar, b), sound(), gain)


def comp(loop, progression, instrument, gain, beats=(0, 1.5, 2.5), octave=4, length=0.6, swing=False):
    for bar, sym in enumerate(progression):
        for b in beats:
            start = int(b) + 2 / 3 if swing and abs(b - int(b) - 0.5) < 1e-6 else b
            for hz in chord(sym, octave):
                loop.add(loop.at(bar, start), instrument(round(hz, 2), length), gain)


# ------------------------------------------------------------------- pieces

def mati():
    """Calm morning: music box over rippling keys, C major, 84 bpm."""
    prog = ["C", "G", "Am", "Em", "F", "C", "Dm7", "G7", "F", "G", "Em", "Am", "Dm7", "G", "C", "G7"]
    tune = ["E5:1.5 D5:0.5 C5:1 G4:1", "B4:1.5 C5:0.5 D5:2", "C5:1.5 B4:0.5 A4:1 E5:1", "G4:3 r:1",
            "A4:1 C5:1 F5:1.5 E5:0.5", "E5:1 D5:1 C5:2", "D5:1 F5:1 A5:1 G5:0.5 F5:0.5", "D5:3 r:1",
            "A5:1.5 G5:0.5 F5:1 E5:1", "D5:1.5 E5:0.5 G5:2", "E5:1 G5:1 B5:1 A5:0.5 G5:0.5", "E5:3 r:1",
            "F5:1 E5:1 D5:1 A4:1", "B4:1 D5:1 G5:2", "E5:1.5 D5:0.5 C5:2", "r:2 B4:1 D5:1"]
    loop = Loop(84, len(prog))
    melody(loop, tune, bell, 0.32, octave=0)
    arpeggio(loop, prog, keys, 0.16, pattern=(0, 2, 3, 4, 5, 4, 3, 2))
    pads(loop, prog, 0.05)
    bassline(loop, prog, 0.22, pattern=((0, 2.0, 0), (2, 2.0, 2)))
    return loop


def shop_04():
    """Playful: marimba tune, offbeat plucks, a bouncy bass and shaker, F major, 112 bpm."""
    prog = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C"] * 2
    half = ["C5:0.5 F5:0.5 A5:0.5 F5:0.5 G5:1 F5:1", "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 E5:1",
            "D5:0.5 F5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1", "E5:1 G5:1 C5:1 r:1",
            "A5:0.5 G5:0.5 F5:0.5 A5:0.5 C6:1 A5:1", "F5:0.5 E5:0.5 D5:0.5 F5:0.5 A5:2",
            "Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 G5:1"]
    tune = half + ["C5:1 E5:0.5 G5:0.5 C6:1 r:1"] + half + ["G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:1 r:1"]
    loop = Loop(112, len(prog))
    melody(loop, tune, marimba, 0.34)
    comp(loop, prog, pluck, 0.07, beats=(0.5, 1.5, 2.5, 3.5), octave=4, length=0.18)
    bassline(loop, prog, 0.26, pattern=((0, 1.0, 0), (1.5, 0.5, 3), (2, 1.0, 2), (3, 1.0, 0)))
    drums(loop, len(prog), {kick: (0.3, [0, 2]), snap: (0.12, [1, 3]), shaker: (0.05, [i * 0.5 for i in range(8)])})
    return loop


MAIN_PROG = ["G", "D", "Em", "C", "G", "Am", "D", "D7", "G", "Bm", "Em", "C", "Am", "D", "G", "D"]
MAIN_TUNE = ["B4:1 D5:1 G5:1.5 F#5:0.5", "F#5:1 E5:1 D5:2", "E5:1 G5:1 B5:1.5 A5:0.5", "G5:1 E5:1 C5:2",
             "D5:1 G5:1 B5:1 A5:0.5 G5:0.5", "A5:1 E5:1 C5:1.5 D5:0.5", "F#5:1 A5:1 D6:1 C6:0.5 A5:0.5", "A5:3 r:1",
             "B5:1.5 A5:0.5 G5:1 D5:1", "F#5:1.5 E5:0.5 D5:1 B4:1", "E5:1 F#5:1 G5:1 B5:1", "C6:1.5 B5:0.5 A5:1 G5:1",
             "E5:1 A5:1 C6:1 B5:0.5 A5:0.5", "F#5:1 G5:0.5 A5:0.5 D5:2", "G5:3 r:1", "A4:1 B4:1 C5:1 D5:1"]


def shop_01_main():
    """The main theme: a flute tune over piano, bass and soft drums, G major, 96 bpm."""
    loop = Loop(96, len(MAIN_PROG))
    melody(loop, MAIN_TUNE, flute, 0.26)
    comp(loop, MAIN_PROG, keys, 0.06, beats=(0, 1.5, 2.5, 3.5), octave=4, length=0.5)
    pads(loop, MAIN_PROG, 0.04)
    bassline(loop, MAIN_PROG, 0.26, pattern=((0, 1.5, 0), (1.5, 1.0, 2), (2.5, 1.5, 0)))
    drums(loop, len(MAIN_PROG), {kick: (0.28, [0, 2.5]), brush: (0.08, [1, 3]), hat: (0.04, [0.5, 1.5, 2.5, 3.5])})
    return loop


def event_04():
    """Evening: slow pad and keys, a bell tune, Eb major, 72 bpm."""
    prog = ["Ebmaj7", "Cm7", "Abmaj7", "Bb7"] * 3
    tune = ["G5:2 F5:1 Eb5:1", "G5:2 Bb5:2", "C6:1.5 Bb5:0.5 G5:2", "F5:3 r:1",
            "Eb5:1 G5:1 Bb5:2", "C6:1 Bb5:1 G5:2", "Ab5:1 G5:1 F5:1 Eb5:1", "F5:2 D5:2",
            "G5:2 Eb6:2", "D6:1 C6:1 Bb5:2", "C6:1 Bb5:1 Ab5:1 G5:1", "F5:2 r:2"]
    loop = Loop(72, len(prog))
    melody(loop, tune, bell, 0.26, octave=-1)
    arpeggio(loop, prog, keys, 0.13, pattern=(0, 1, 2, 3, 4, 3, 2, 1))
    pads(loop, prog, 0.07)
    bassline(loop, prog, 0.22, pattern=((0, 4.0, 0),))
    return loop


def shop_02():
    """Dinner: a swinging vibraphone tune, walking bass and brushes, Bb major, 100 bpm."""
    prog = ["Bbmaj7", "Gm7", "Cm7", "F7", "Bbmaj7", "Gm7", "Cm7", "F7",
            "Ebmaj7", "Ebm6", "Dm7", "G7", "Cm7", "F7", "Bbmaj7", "F7"]
    tune = ["D5:1 F5:0.5 A5:1 G5:0.5 F5:1", "Bb5:1.5 A5:0.5 G5:1 D5:1", "Eb5:0.5 G5:0.5 Bb5:1 A5:0.5 G5:0.5 F5:1",
            "A5:2 r:1 C5:1", "D5:1 F5:0.5 A5:1 Bb5:0.5 C6:1", "D6:1.5 C6:0.5 Bb5:1 G5:1",
            "C6:0.5 Bb5:0.5 G5:0.5 Eb5:0.5 F5:1 G5:1", "F5:2 r:2", "G5:1 Bb5:1 D6:1.5 C6:0.5",
            "Bb5:1.5 Gb5:0.5 Eb5:2", "F5:1 A5:1 C6:1 A5:1", "B5:1.5 A5:0.5 G5:1 F5:1", "Eb5:1 G5:1 Bb5:1 G5:1",
            "A5:1 C6:1 Eb6:1 C6:1", "D6:3 r:1", "r:2 C5:0.5 D5:0.5 F5:1"]
    loop = Loop(100, len(prog))
    melody(loop, tune, vibes, 0.3, octave=-1, swing=True)
    comp(loop, prog, keys, 0.05, beats=(1, 2.5), octave=3, length=0.45, swing=True)
    bassline(loop, prog, 0.27, pattern=((0, 1, 0), (1, 1, 1), (2, 1, 2), (3, 1, 1)))
    drums(loop, len(prog), {brush: (0.07, [0, 1, 2, 3]), hat: (0.05, [1, 3, 1 + 2 / 3, 3 + 2 / 3])})
    return loop


def hitoriame():
    """Rainy solitude: a sparse piano in A minor over soft rain, 66 bpm."""
    prog = ["Am", "F", "C", "G", "Am", "F", "Dm", "E", "Am", "F", "G", "E7"]
    tune = ["E5:2 C5:1 B4:1", "A4:3 r:1", "G4:1 C5:1 E5:2", "D5:3 r:1", "E5:1 A5:1 G5:1 E5:1", "F5:2 E5:1 C5:1",
            "D5:2 F5:1 E5:1", "B4:3 r:1", "C5:1 E5:1 A5:2", "G5:1 F5:1 E5:1 C5:1", "D5:2 B4:1 G4:1", "G#4:3 r:1"]
    loop = Loop(66, len(prog))
    melody(loop, tune, keys, 0.3)
    arpeggio(loop, prog, keys, 0.1, pattern=(0, 2, 4, 2), step=1.0, length=1.6)
    pads(loop, prog, 0.035, octave=3)
    bassline(loop, prog, 0.16, pattern=((0, 4.0, 0),))
    loop.add(0, rain(len(loop.samples) / RATE), 0.9)
    return loop


def event_sad():
    """A sad moment: strings-like pad, slow piano and a flute, D minor, 60 bpm."""
    prog = ["Dm", "Bb", "F", "C", "Gm", "Dm", "Bb", "A", "Dm", "A"]
    tune = ["A4:2 D5:2", "F5:3 D5:1", "C5:2 A4:2", "E5:2 G5:1 E5:1", "D5:2 Bb4:2", "A4:2 F5:2",
            "F5:1 D5:1 Bb4:2", "C#5:2 E5:2", "D5:3 r:1", "E5:2 C#5:2"]
    loop = Loop(60, len(prog))
    melody(loop, tune, flute, 0.22)
    arpeggio(loop, prog, keys, 0.1, pattern=(0, 1, 2, 3), step=1.0, length=1.8)
    pads(loop, prog, 0.07)
    bassline(loop, prog, 0.2, pattern=((0, 4.0, 0),))
    return loop


def event_happy():
    """A happy moment: bright bells and plucks, claps, D major, 120 bpm."""
    prog = ["D", "A", "Bm", "G"] * 4 + ["Em", "A", "D", "D"]
    p1 = ["F#5:1 A5:1 D6:1 A5:1", "C#6:1 B5:1 A5:2", "B5:1 D6:1 F#6:1 D6:1", "B5:1 A5:1 G5:2"]
    p2 = ["A5:0.5 B5:0.5 A5:0.5 F#5:0.5 D5:1 F#5:1", "E5:1 A5:1 C#6:2", "D6:1 C#6:1 B5:1 F#5:1", "G5:1 B5:1 D6:2"]
    p4 = p2[:3] + ["G5:1 F#5:1 E5:2"]
    coda = ["E5:1 G5:1 B5:1 E6:1", "C#6:1 B5:1 A5:1 E5:1", "F#5:1 A5:1 D6:2", "A5:1 F#5:1 D5:2"]
    loop = Loop(120, len(prog))
    melody(loop, p1 + p2 + p1 + p4 + coda, bell, 0.24, octave=-1)
    comp(loop, prog, pluck, 0.07, beats=(0, 0.5, 1.5, 2, 2.5, 3.5), octave=4, length=0.2)
    bassline(loop, prog, 0.26, pattern=((0, 0.5, 0), (0.5, 0.5, 3), (1, 0.5, 0), (1.5, 0.5, 3),
                                        (2, 0.5, 0), (2.5, 0.5, 3), (3, 0.5, 2), (3.5, 0.5, 1)))
    drums(loop, len(prog), {kick: (0.3, [0, 1, 2, 3]), snap: (0.13, [1, 3]), hat: (0.05, [0.5, 1.5, 2.5, 3.5])})
    return loop


def ending_theme():
    """The ending: the main theme again, slower and fuller, in C major, 80 bpm."""
    down = {"G": "C", "D": "G", "Em": "Am", "C": "F", "Am": "Dm", "D7": "G7", "Bm": "Em"}
    prog = [down[c] for c in MAIN_PROG]
    prog[-1] = "G7"
    loop = Loop(80, len(prog))
    shifted = []
    for line in MAIN_TUNE:
        out = []
        for name, beats in parse(line):
            if name is None:
                out.append(f"r:{beats:g}")
                continue
            hz = note_hz(name) * 2 ** (-7 / 12)
            out.append(f"{nearest_name(hz)}:{beats:g}")
        shifted.append(" ".join(out))
    melody(loop, shifted, flute, 0.22, octave=1)
    melody(loop, shifted, bell, 0.12, octave=0)
    arpeggio(loop, prog, keys, 0.1, pattern=(0, 2, 3, 4, 5, 4, 3, 2))
    pads(loop, prog, 0.06)
    bassline(loop, prog, 0.24, pattern=((0, 2.0, 0), (2, 2.0, 2)))
    drums(loop, len(prog), {kick: (0.22, [0, 2]), brush: (0.06, [1, 3])})
    return loop


NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def nearest_name(hz):
    midi = int(round(69 + 12 * math.log2(hz / 440.0)))
    return f"{NAMES[midi % 12]}{midi // 12 - 1}"


MUSIC = {
    "mati": mati,
    "shop_04": shop_04,
    "shop_01(main)": shop_01_main,
    "event_04": event_04,
    "shop_02": shop_02,
    "hitoriame": hitoriame,
    "event_sad": event_sad,
    "event_happy": event_happy,
    "ending_theme": ending_theme,
}


# ------------------------------------------------------------------ effects

def one_shot(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, start, values, gain=1.0):
    first = int(start * RATE)
    for i, v in enumerate(values):
        if first + i < len(into):
            into[first + i] += v * gain
    return into


def sweep(f0, f1, seconds, decay):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (f0 + (f1 - f0) * (i / n)) / RATE
        out.append(math.sin(phase) * math.exp(-t * decay) * min(1.0, i / 60))
    return out


def sfx_pop():
    return sweep(420, 1250, 0.14, 22)


def sfx_chime():
    out = one_shot(1.6)
    for k, name in enumerate(("E6", "G#6", "B6", "E7")):
        mix(out, k * 0.09, bell(round(note_hz(name), 2), 0.3), 0.5)
    return out


def sfx_knock():
    out = one_shot(0.6)
    for start in (0.0, 0.2):
        knock = _noise(31, 0.12, 45, bright=False)
        body = [math.sin(TAU * 150 * i / RATE) * math.exp(-i / RATE * 40) for i in range(len(knock))]
        mix(out, start, [a * 0.6 + b for a, b in zip(knock, body)])
    return out


def sfx_door():
    """A door opening: the latch clicks, the hinge sighs, the air moves."""
    out = one_shot(1.0)
    mix(out, 0.0, _noise(41, 0.03, 120), 0.8)
    n = int(0.55 * RATE)
    phase = 0.0
    creak = []
    for i in range(n):
        t = i / RATE
        phase += TAU * (220 + 90 * math.sin(TAU * 1.6 * t)) / RATE
        creak.append((math.sin(phase) + 0.4 * math.sin(3 * phase)) * 0.25 * math.sin(math.pi * i / n))
    mix(out, 0.08, creak)
    air = _noise(43, 0.7, 3, bright=False)
    mix(out, 0.2, [v * math.sin(math.pi * i / len(air)) for i, v in enumerate(air)], 0.5)
    mix(out, 0.82, _noise(47, 0.03, 140), 0.5)
    return out


def sfx_heart():
    out = one_shot(1.0)
    for start, gain in ((0.0, 1.0), (0.18, 0.75)):
        mix(out, start, [math.sin(TAU * 62 * i / RATE) * math.exp(-i / RATE * 16) for i in range(int(0.25 * RATE))], gain)
    mix(out, 0.42, bell(round(note_hz("A6"), 2), 0.2), 0.25)
    mix(out, 0.5, bell(round(note_hz("E7"), 2), 0.2), 0.18)
    return out


def sfx_swish():
    rng = random.Random(53)
    n = int(0.4 * RATE)
    out, y = [], 0.0
    for i in range(n):
        cutoff = 0.05 + 0.5 * math.sin(math.pi * i / n)
        y += cutoff * (rng.uniform(-1, 1) - y)
        out.append(y * math.sin(math.pi * i / n))
    return out


def ui_click():
    out = sweep(1800, 1200, 0.04, 90)
    return [v + w * 0.3 for v, w in zip(out, _noise(59, 0.04, 150))]


def ui_select():
    out = one_shot(0.25)
    mix(out, 0.0, marimba(round(note_hz("C6"), 2), 0.1), 0.6)
    mix(out, 0.07, marimba(round(note_hz("G6"), 2), 0.1), 0.6)
    return out


EFFECTS = {
    "sfx_pop": sfx_pop, "sfx_chime": sfx_chime, "sfx_knock": sfx_knock, "sfx_door": sfx_door,
    "sfx_heart": sfx_heart, "sfx_swish": sfx_swish, "ui_click": ui_click, "ui_select": ui_select,
}


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name, make in EFFECTS.items():
        if not names or name in names:
            write_wav(os.path.join(OUT, name + ".wav"), make(), 0.8)
    for name, make in MUSIC.items():
        if not names or name in names:
            loop = make()
            write_ogg(name, echo(loop.samples))
            print(f"{name}: {len(loop.samples) / RATE:.1f} s", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
