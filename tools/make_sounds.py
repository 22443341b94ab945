#!/usr/bin/env python3
"""Writes the game's synthesised sounds into content/sounds/ as 16-bit mono WAV files.

Each sound is a list of tones played one after another: (seconds, start Hz, end Hz, waveform, volume), with
an optional sixth entry, the decay (per second) of an exponential fade. A track of MUSIC is a list of voices,
each such a list of tones, mixed together. Run it again after changing a sound; its output is committed
with it, and the same run always writes the same bytes.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050  # frames a second
FADE = 0.005  # seconds of fade at each end of a tone, so that it does not click

SOUNDS = {
    # A short beep: the interface's tap.
    "beep": [(0.1, 880, 880, "sine", 0.6)],
    # A seamless hum for looping tests: a whole number of cycles, no fade.
    "loop": [(0.25, 220, 220, "sine-loop", 0.5)],
    # Game sounds, keyed SFX.<member> in the general library.
    "sfx/be_camouflage": [(0.35, 660, 220, "sine", 0.5, 4)],
    "sfx/be_detected": [(0.08, 880, 880, "square", 0.35), (0.18, 1320, 1320, "square", 0.35, 6)],
    "sfx/danger_alarm": [(0.25, 700, 1000, "square", 0.3), (0.25, 1000, 700, "square", 0.3)],
    "sfx/eliminate_target": [(0.1, 300, 120, "noise", 0.5, 10), (0.2, 160, 80, "sine", 0.6, 8)],
    "sfx/gun_hit": [(0.15, 4000, 500, "noise", 0.6, 20)],
    "sfx/katana_hit": [(0.05, 6000, 6000, "noise", 0.5), (0.2, 1800, 1200, "triangle", 0.4, 12)],
    "sfx/stab_hit": [(0.12, 900, 200, "noise", 0.55, 18)],
    "sfx/wp": [(0.1, 500, 900, "triangle", 0.45)],
    "sfx/ui": [(0.06, 1200, 1200, "sine", 0.45)],
    "sfx/gun": [(0.18, 8000, 300, "noise", 0.7, 16)],
    "sfx/click": [(0.03, 2000, 1500, "square", 0.3)],
    "sfx/collect_money": [(0.07, 1568, 1568, "sine", 0.45), (0.2, 2093, 2093, "sine", 0.45, 8)],
    "sfx/lose": [(0.25, 392, 370, "triangle", 0.5), (0.25, 330, 311, "triangle", 0.5), (0.5, 262, 247, "triangle", 0.5, 3)],
    "sfx/new_contract": [(0.1, 523, 523, "triangle", 0.45), (0.1, 659, 659, "triangle", 0.45), (0.25, 784, 784, "triangle", 0.45, 6)],
    "sfx/unlock_new_item": [(0.08, 784, 784, "sine", 0.45), (0.08, 988, 988, "sine", 0.45), (0.3, 1175, 1175, "sine", 0.45, 5)],
    "sfx/upgrade": [(0.3, 400, 1200, "triangle", 0.45, 2)],
    "sfx/win": [(0.12, 523, 523, "square", 0.25), (0.12, 659, 659, "square", 0.25), (0.12, 784, 784, "square", 0.25), (0.4, 1047, 1047, "square", 0.25, 3)],
    "sfx/katana": [(0.2, 3000, 800, "noise", 0.4, 8)],
    "sfx/knife": [(0.12, 5000, 1500, "noise", 0.35, 14)],
    "sfx/shuriken": [(0.25, 2500, 3500, "noise", 0.3, 6)],
    # Interface sounds, keyed GeneralSFX.<member>.
    "ui/bonus_attribute": [(0.08, 1047, 1047, "sine", 0.4), (0.2, 1568, 1568, "sine", 0.4, 8)],
    "ui/box_shaking": [(0.05, 200, 200, "noise", 0.4), (0.05, 160, 160, "noise", 0.35), (0.05, 220, 220, "noise", 0.4)],
    "ui/drop_box": [(0.2, 180, 60, "sine", 0.6, 10)],
    "ui/equip_and_use": [(0.06, 700, 700, "triangle", 0.4), (0.12, 1050, 1050, "triangle", 0.4, 10)],
    "ui/exit_button": [(0.1, 900, 500, "sine", 0.4)],
    "ui/fill_up_standard_currency": [(0.25, 800, 1600, "sine", 0.35)],
    "ui/fill_up_premium_currency": [(0.3, 1000, 2200, "triangle", 0.35)],
    "ui/card_flip": [(0.08, 3000, 1000, "noise", 0.35, 20)],
    "ui/open_box": [(0.1, 300, 600, "triangle", 0.45), (0.3, 600, 1200, "sine", 0.4, 4)],
    "ui/tab_transition": [(0.12, 400, 800, "sine", 0.3)],
    "ui/tap_button": [(0.05, 1000, 1000, "sine", 0.45, 30)],
    "ui/tap_play_button": [(0.06, 660, 660, "triangle", 0.5), (0.14, 990, 990, "triangle", 0.5, 12)],
    "ui/upgrade": [(0.35, 500, 1500, "sine", 0.4, 2)],
    "ui/confetti": [(0.4, 6000, 3000, "noise", 0.25, 5)],
}

# Music: a quiet four-chord loop whose notes fade in and out, so that its ends meet without a click.
_BAR = 1.0  # seconds a chord
_CHORDS = [(220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66), (164.81, 207.65, 246.94)]
MUSIC = {
    "music/stealth_loop": [
        [(_BAR, chord[voice], chord[voice], "sine", 0.12, 0.8) for chord in _CHORDS] for voice in range(3)
    ] + [[(_BAR / 2, chord[0] / 2, chord[0] / 2, "triangle", 0.18, 2) for chord in _CHORDS for _ in range(2)]],
}


def tone(seconds, start_hz, end_hz, waveform, volume, decay=0.0):
    frames = int(round(seconds * RATE))
    phase = 0.0
    noise = random.Random(frames)  # the same noise on every run
    held = 0.0
    for i in range(frames):
        t = i / frames
        hz = start_hz + (end_hz - start_hz) * t
        phase += 2 * math.pi * hz / RATE
        if waveform.startswith("sine"):
            value = math.sin(phase - 2 * math.pi * hz / RATE)
        elif waveform == "square":
            value = 1.0 if math.sin(phase) >= 0 else -1.0
        elif waveform == "triangle":
            value = 2.0 / math.pi * math.asin(math.sin(phase))
        elif waveform == "noise":
            # Noise held for a cycle of the tone's frequency: higher frequencies hiss, lower ones rumble.
            if i == 0 or int(phase / math.pi) != int((phase - 2 * math.pi * hz / RATE) / math.pi):
                held = noise.uniform(-1.0, 1.0)
            value = held
        else:
            raise ValueError(f"unknown waveform {waveform}")
        envelope = 1.0
        if not waveform.endswith("-loop"):
            edge = min(i, frames - 1 - i) / (FADE * RATE)
            envelope = min(1.0, edge)
        yield value * volume * envelope * math.exp(-decay * i / RATE)


def mix(voices):
    tracks = [[s for part in voice for s in tone(*part)] for voice in voices]
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) for i in range(length)]


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in clipped))


def main():
    folder = Path(__file__).resolve().parent.parent / "content" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, parts in SOUNDS.items():
        write(folder / f"{name}.wav", [s for part in parts for s in tone(*part)])
    for name, voices in MUSIC.items():
        write(folder / f"{name}.wav", mix(voices))
    return 0


if __name__ == "__main__":
    sys.exit(main())
