#!/usr/bin/env python3
"""Synthesises the sample content's sounds: short effects, two ambient beds
and the music loops, as 16-bit mono WAV files at 11025 Hz under
content/bundles/Assets/Audio/Content/<clip>.wav (the address the audio
loader asks the common bundle for). Deterministic: the same files each run.
Only the standard library is used. Run from the repository root:

    python3 tools/make_sample_sounds.py
"""
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 11025
FOLDER = pathlib.Path("content/bundles/Assets/Audio/Content")


def note(name):
    """A note name ("A4", "C#5") to its frequency."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((steps[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.005, release=0.05, slide=0.0):
    """A note with a short attack and release; `slide` bends the pitch by that factor over the note."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq * (1 + slide * i / max(1, count))
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            value = 1.0 if math.sin(phase) >= 0 else -1.0
            value *= 0.5
        elif shape == "triangle":
            value = 2 / math.pi * math.asin(math.sin(phase))
        else:
            value = math.sin(phase) + 0.25 * math.sin(2 * phase)
        envelope = min(1.0, t / attack if attack > 0 else 1.0, (seconds - t) / release if release > 0 else 1.0)
        out.append(volume * value * max(0.0, envelope))
    return out


def noise(seconds, volume=0.3, seed=1, smooth=0.0, decay=True):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = []
    last = 0.0
    for i in range(count):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        envelope = (1 - i / count) ** 2 if decay else 1.0
        out.append(volume * last * envelope)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def seq(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def arpeggio(names, step, volume=0.4, shape="sine"):
    return seq(*(tone(note(n), step, volume, shape, release=step * 0.6) for n in names))


def chirp(start, end, seconds, volume=0.4):
    return tone(start, seconds, volume, "sine", slide=end / start - 1)


def loop(bars, melody, bass, beat):
    """A music loop: a melody and a bass line over `bars` bars of four beats."""
    lead = seq(*(tone(note(n), beat * length, 0.22, "triangle", release=beat * 0.4) if n else silence(beat * length)
                 for n, length in melody))
    low = seq(*(tone(note(n), beat * 2, 0.2, "sine", release=beat * 0.5) for n in bass))
    pulse = seq(*(mix(noise(0.04, 0.08, seed=b), silence(beat)) for b in range(bars * 4)))
    track = mix(lead, low, pulse)
    return track[: int(bars * 4 * beat * RATE)]


def birds(seconds):
    rng = random.Random(7)
    bed = noise(seconds, 0.02, seed=3, smooth=0.9, decay=False)
    calls = silence(0)
    while len(calls) < len(bed):
        calls += silence(rng.uniform(0.2, 0.6))
        base = rng.choice((2200, 2600, 3000))
        calls += seq(*(chirp(base, base * 1.4, 0.06, 0.15) for _ in range(rng.randint(2, 4))))
    return mix(bed, calls[: len(bed)])


def meadow(seconds):
    wind = noise(seconds, 0.12, seed=5, smooth=0.97, decay=False)
    swell = [v * (0.6 + 0.4 * math.sin(2 * math.pi * i / len(wind))) for i, v in enumerate(wind)]
    return swell


CLICK = lambda: seq(tone(1200, 0.03, 0.5, "square", release=0.02), tone(800, 0.03, 0.3, "square", release=0.02))
CHIME = lambda names, step=0.07: arpeggio(names, step, 0.45)
WHOOSH = lambda seed=2: noise(0.25, 0.3, seed=seed, smooth=0.6)

SOUNDS = {
    # The interface's clips (Other/<clip>).
    "Other/BonusClick": CLICK,
    "Other/BonusCancel": lambda: chirp(700, 350, 0.15),
    "Other/ButtonClick": CLICK,
    "Other/TutorialOpen": lambda: CHIME(["E5", "A5"]),
    "Other/GoalFlying": lambda: chirp(500, 1200, 0.2, 0.3),
    "Other/GoalInCenter": lambda: CHIME(["C6"], 0.12),
    "Other/GoalCompleted": lambda: CHIME(["C5", "E5", "G5", "C6"]),
    "Other/PreVictory": lambda: CHIME(["G4", "C5", "E5"], 0.1),
    "Other/VictoryFlyGem": lambda: chirp(600, 1500, 0.25, 0.3),
    "Other/VictoryFlyStar": lambda: chirp(800, 1800, 0.25, 0.3),
    "Other/VictoryCollectStar": lambda: CHIME(["E6", "B6"], 0.08),
    "Other/VictoryCollectGem": lambda: CHIME(["C6", "G6"], 0.08),
    "Other/LoseHeart": lambda: chirp(500, 200, 0.4),
    "Other/ChestAviable": lambda: CHIME(["D5", "F#5", "A5"]),
    "Other/ChestOpen": lambda: mix(noise(0.2, 0.25, seed=4, smooth=0.5), CHIME(["A5", "D6"], 0.1)),
    "Other/ChestAwardFlying": lambda: chirp(700, 1400, 0.2, 0.3),
    "Other/MenuGemFlying": lambda: chirp(900, 1600, 0.2, 0.3),
    "Other/FireworkWin": lambda: seq(chirp(300, 1500, 0.3, 0.2), noise(0.4, 0.4, seed=9)),
    "Other/GameOver": lambda: arpeggio(["G4", "E4", "C4"], 0.18, 0.4, "triangle"),
    "Other/FireworkRocketHit": lambda: noise(0.35, 0.45, seed=11),
    "Other/DailyRewardDayOpens": lambda: CHIME(["C5", "G5"]),
    "Other/DailyRewardItemLight": lambda: CHIME(["A6"], 0.1),
    "Other/DailyRewardItemScale": lambda: chirp(600, 900, 0.12),
    "Other/DailyRewardFlash": lambda: CHIME(["E6", "G6", "C7"], 0.05),
    "Other/DailyRewardMark": CLICK,
    "Other/DailyRewardSalute": lambda: seq(noise(0.2, 0.4, seed=12), noise(0.2, 0.3, seed=13)),
    # The level's clips.
    "Other/red_time": lambda: seq(tone(880, 0.12, 0.4, "square"), silence(0.06), tone(880, 0.12, 0.4, "square")),
    "Other/end_time": lambda: tone(440, 0.5, 0.45, "square", release=0.2),
    "Goal/Updated": lambda: CHIME(["G5"], 0.1),
    "Goal/Completed": lambda: CHIME(["C5", "E5", "G5"]),
    "ResourcesItem/Wood": lambda: seq(noise(0.06, 0.5, seed=21, smooth=0.3), tone(220, 0.08, 0.3)),
    "ResourcesItem/Food": lambda: tone(660, 0.1, 0.35, slide=0.3),
    "ResourcesItem/Universal": lambda: tone(520, 0.1, 0.35, slide=0.2),
    "ItemKey": lambda: CHIME(["B5", "E6"], 0.08),
    "FireworkRocketLaunch": lambda: WHOOSH(14),
    "Other/Bonus/DefaultSound": lambda: CHIME(["E5", "B5"]),
    "Other/Booster/DefaultSound": lambda: CHIME(["D5", "A5"]),
    # Beds and music.
    "Ambients/Meadow": lambda: meadow(3.0),
    "Ambients/Birds": lambda: birds(3.0),
    "Music/Menu": lambda: loop(2, [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2)],
                               ["C3", "C3", "F3", "G3"], 0.3),
    "Music/Gameplay_1": lambda: loop(2, [("G4", 1), ("B4", 1), ("D5", 2), ("C5", 1), ("A4", 1), ("B4", 2)],
                                     ["G2", "G2", "C3", "D3"], 0.28),
    "Music/Gameplay_2": lambda: loop(2, [("A4", 1), ("C5", 1), ("E5", 2), ("D5", 1), ("B4", 1), ("C5", 2)],
                                     ["A2", "A2", "D3", "E3"], 0.28),
    "Music/Gameplay_3": lambda: loop(2, [("F4", 1), ("A4", 1), ("C5", 2), ("A#4", 1), ("G4", 1), ("A4", 2)],
                                     ["F2", "F2", "A#2", "C3"], 0.28),
}
for kind in ("Acceleration", "QuickResources", "MultifunctionalHammer", "CancelTask", "FireworksStrikeBonus",
             "SuperWorker"):
    SOUNDS[f"Other/Bonus/{kind}"] = SOUNDS["Other/Bonus/DefaultSound"]
for kind in ("None", "Acceleration", "StartPack", "UpgradeBuildings", "FireworksStrikeBooster", "ProductionVan",
             "SuperWorker", "QuickResources"):
    SOUNDS[f"Other/Booster/{kind}"] = SOUNDS["Other/Booster/DefaultSound"]


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    for name, make in sorted(SOUNDS.items()):
        write(FOLDER / f"{name}.wav", make())
    print(f"wrote {len(SOUNDS)} clips to {FOLDER}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
