#!/usr/bin/env python3
"""Writes the game's synthesised sounds into content/sounds/ as 16-bit mono WAV files.

Each sound is a list of tones: (seconds, start Hz, end Hz, waveform, volume). Run it again after changing a
sound; its output is committed with it.
"""
import math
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
}


def tone(seconds, start_hz, end_hz, waveform, volume):
    frames = int(round(seconds * RATE))
    phase = 0.0
    for i in range(frames):
        t = i / frames
        hz = start_hz + (end_hz - start_hz) * t
        phase += 2 * math.pi * hz / RATE
        if waveform.startswith("sine"):
            value = math.sin(phase - 2 * math.pi * hz / RATE)
        elif waveform == "square":
            value = 1.0 if math.sin(phase) >= 0 else -1.0
        else:
            raise ValueError(f"unknown waveform {waveform}")
        envelope = 1.0
        if not waveform.endswith("-loop"):
            edge = min(i, frames - 1 - i) / (FADE * RATE)
            envelope = min(1.0, edge)
        yield value * volume * envelope


def write(path, parts):
    samples = [s for part in parts for s in tone(*part)]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def main():
    folder = Path(__file__).resolve().parent.parent / "content" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, parts in SOUNDS.items():
        write(folder / f"{name}.wav", parts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
