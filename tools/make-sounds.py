#!/usr/bin/env python3
"""Generates the game's sound clips as small WAV files (mono, 22050 Hz, 16-bit).

Run from the repository root:  python3 tools/make-sounds.py
Writes Data/Audio/UI/*.wav, Data/Audio/Effects/*.wav, Data/Audio/Store/*.wav (the supply crate
opening) and Data/Audio/Music/Default.wav.
Only the standard library is used and every random draw is seeded, so the output is the same
on every run: the committed files are exactly what this script writes.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Data", "Audio")


def note(name):
    """Frequency of a note name such as 'C5' or 'F#4' (A4 = 440 Hz)."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
             "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, part, start=0.0, gain=1.0):
    offset = int(round(start * RATE))
    if len(buf) < offset + len(part):
        buf.extend([0.0] * (offset + len(part) - len(buf)))
    for i, s in enumerate(part):
        buf[offset + i] += s * gain
    return buf


def envelope(n, attack, release):
    """Linear attack, then an exponential fall that reaches silence at the end."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / max(1, n - a)
            out.append(math.exp(-release * t) * (1.0 - t))
    return out


def tone(freq, seconds, shape="sine", attack=0.005, release=5.0, harmonics=(1.0,), sweep_to=None):
    n = int(round(seconds * RATE))
    env = envelope(n, attack, release)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (i / n)
        phase += 2.0 * math.pi * f / RATE
        s = 0.0
        for k, h in enumerate(harmonics):
            p = phase * (k + 1)
            if shape == "triangle":
                s += h * (2.0 / math.pi) * math.asin(math.sin(p))
            else:
                s += h * math.sin(p)
        out.append(s * env[i])
    return out


def noise(seconds, seed, release=6.0, smooth=0.0, attack=0.002):
    """White noise through a one-pole low-pass (smooth 0: none, near 1: dull)."""
    rnd = random.Random(seed)
    n = int(round(seconds * RATE))
    env = envelope(n, attack, release)
    out, last = [], 0.0
    for i in range(n):
        x = rnd.uniform(-1.0, 1.0)
        last = smooth * last + (1.0 - smooth) * x
        out.append(last * env[i])
    return out


def arpeggio(notes, step, length, **kw):
    buf = []
    for i, n in enumerate(notes):
        mix_into(buf, tone(note(n), length, **kw), i * step)
    return buf


def normalise(buf, peak=0.8):
    top = max(1e-9, max(abs(s) for s in buf))
    return [s * peak / top for s in buf]


def write(path, buf, peak=0.8):
    buf = normalise(buf, peak)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32768, min(32767, int(round(s * 32767))))) for s in buf))


BELL = (1.0, 0.0, 0.35, 0.0, 0.15)  # odd partials: a bright, glassy tone
SOFT = (1.0, 0.3, 0.1)


def ui_sounds():
    yield "Click", mix_into(tone(1800, 0.035, release=9.0), noise(0.012, 1, release=8.0), 0, 0.3)
    yield "Toggle", mix_into(tone(880, 0.06, release=6.0, harmonics=SOFT), tone(1320, 0.07, release=6.0), 0.045)
    yield "Upgrade", arpeggio(["C5", "E5", "G5"], 0.08, 0.22, harmonics=BELL)
    major = arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.4, harmonics=BELL)
    yield "MajorUpgrade", mix_into(major, tone(note("G6"), 0.35, release=5.0), 0.36, 0.4)
    crunch = []
    for i in range(4):
        mix_into(crunch, noise(0.05, 10 + i, release=7.0, smooth=0.5), i * 0.055)
    yield "SpendDogBiscuit", crunch
    whoosh = tone(300, 0.35, attack=0.2, release=2.0, sweep_to=1200)
    yield "BoosterUnlock", mix_into(whoosh, arpeggio(["E6", "B6"], 0.08, 0.3, harmonics=BELL), 0.28)
    yield "Reward", mix_into(tone(note("E6"), 0.35, harmonics=BELL), tone(note("A6"), 0.3, harmonics=BELL), 0.07)
    yield "Reward2", arpeggio(["G5", "D6"], 0.06, 0.25, harmonics=SOFT)
    crash = mix_into(noise(0.55, 20, release=5.0, smooth=0.2), tone(90, 0.25, release=6.0), 0, 1.2)
    for i, n in enumerate(["E6", "C6", "G6"]):
        mix_into(crash, tone(note(n), 0.2, harmonics=BELL), 0.05 + 0.07 * i, 0.4)
    yield "DoggyBankBreak", crash
    yield "TeacherUnlock", mix_into(arpeggio(["G4", "C5", "E5"], 0.12, 0.3, harmonics=SOFT),
                                    tone(note("G5"), 0.45, harmonics=SOFT, release=3.0), 0.36)
    yield "BubblePop", tone(1200, 0.08, attack=0.002, release=4.0, sweep_to=400)


def crate_sounds():
    """The supply crate opening's five: the crate appears, its title, the crate bursts open, a card
    turns, a reward's name shows."""
    yield "CrateStart", mix_into(tone(200, 0.25, attack=0.03, release=4.0, sweep_to=500, harmonics=SOFT),
                                 tone(note("G5"), 0.2, harmonics=BELL), 0.15, 0.5)
    yield "CrateTitle", arpeggio(["C5", "G5"], 0.07, 0.2, harmonics=SOFT)
    burst = mix_into(noise(0.4, 70, release=5.0, smooth=0.3), tone(110, 0.2, release=6.0), 0, 1.0)
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        mix_into(burst, tone(note(n), 0.25, harmonics=BELL), 0.08 + 0.06 * i, 0.35)
    yield "CrateOpen", burst
    yield "CrateCard", mix_into(noise(0.1, 80, attack=0.02, release=6.0, smooth=0.6),
                                tone(900, 0.08, release=6.0, sweep_to=1400), 0.02, 0.3)
    yield "CrateRewardTitle", mix_into(tone(note("A5"), 0.25, harmonics=BELL), tone(note("E6"), 0.3, harmonics=BELL),
                                       0.06)


def effect_sounds():
    ching = mix_into(noise(0.06, 30, release=6.0), tone(note("E7"), 0.3, harmonics=BELL), 0.04, 0.8)
    yield "Tuition", mix_into(ching, tone(note("B6"), 0.25, harmonics=BELL), 0.12, 0.6)
    # A classroom reaches a major level: a quick rising fanfare of bells over a soft chord.
    fanfare = arpeggio(["G5", "C6", "E6", "G6"], 0.08, 0.35, harmonics=BELL)
    yield "ClassroomMajorLevel", mix_into(fanfare, tone(note("C5"), 0.6, attack=0.05, release=3.0, harmonics=SOFT),
                                          0.2, 0.4)
    squelch = noise(0.3, 40, release=3.0, smooth=0.92)
    yield "StepOnPoop", mix_into(squelch, tone(140, 0.25, release=4.0, sweep_to=70), 0, 0.6)
    swish = noise(0.3, 50, attack=0.1, release=3.0, smooth=0.1)
    yield "CleanPoop", mix_into(swish, arpeggio(["C7", "G7"], 0.07, 0.2, harmonics=BELL), 0.15, 0.5)
    smack = noise(0.12, 60, release=9.0, smooth=0.25, attack=0.001)
    yield "Slap", mix_into(smack, tone(220, 0.08, release=8.0, sweep_to=110), 0, 0.4)
    # A station opens: a rising sweep into a bright chord.
    rise = tone(220, 0.3, attack=0.05, release=3.0, sweep_to=880, harmonics=SOFT)
    chord = mix_into(tone(note("C6"), 0.5, harmonics=BELL, release=3.0), tone(note("G6"), 0.45, harmonics=BELL), 0.03)
    yield "Unlock", mix_into(rise, chord, 0.25, 0.8)


def mid_exam_sounds():
    """A pass at the mid exam: two happy yaps over a short rising fanfare."""
    yap = lambda f: tone(f, 0.09, attack=0.004, release=7.0, sweep_to=f * 1.5, harmonics=SOFT)
    fanfare = arpeggio(["G5", "C6", "E6"], 0.09, 0.35, harmonics=BELL)
    yield "ExamPass", mix_into(mix_into(fanfare, yap(700), 0.0, 0.5), yap(820), 0.14, 0.5)


def music():
    """Four bars at 120 beats a minute (8 s) of C, A minor, F, G that loop seamlessly: every
    note ends before the loop point."""
    beat = 0.5
    bars = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]),
            ("G2", ["G3", "B3", "D4"])]
    melody = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "C5", "E5", "A5", "G5", "D5", "E5", "D5", "B4"]
    buf = silence(16 * beat)
    for b, (bass, chord) in enumerate(bars):
        start = b * 4 * beat
        for k in range(4):
            mix_into(buf, tone(note(bass), beat * 0.9, shape="triangle", release=3.0), start + k * beat, 0.5)
        for n in chord:
            mix_into(buf, tone(note(n), 4 * beat * 0.95, attack=0.15, release=1.5, harmonics=SOFT), start, 0.12)
        for k in range(4):
            n = melody[b * 4 + k]
            mix_into(buf, tone(note(n), beat * 0.85, release=4.0, harmonics=BELL), start + k * beat, 0.3)
    return buf[: int(16 * beat * RATE)]


def main():
    for name, buf in ui_sounds():
        write(os.path.join(ROOT, "UI", name + ".wav"), buf)
    for name, buf in effect_sounds():
        write(os.path.join(ROOT, "Effects", name + ".wav"), buf)
    for name, buf in crate_sounds():
        write(os.path.join(ROOT, "Store", name + ".wav"), buf)
    for name, buf in mid_exam_sounds():
        write(os.path.join(ROOT, "Effects", name + ".wav"), buf)
    write(os.path.join(ROOT, "Music", "Default.wav"), music(), peak=0.6)
    return 0


if __name__ == "__main__":
    sys.exit(main())
