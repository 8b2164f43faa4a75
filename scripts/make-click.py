#!/usr/bin/env python3
"""Synthesizes resources/sounds/click.wav: a short, soft mechanical click.

A 30 ms mono 16-bit 22.05 kHz clip: a brief burst of filtered noise (the tick)
over a fast-decaying 2.2 kHz tone (the body), with a short fade-in so it does not
pop. Deterministic (fixed seed), so re-running it gives the same file.
Only the standard library is needed.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
LENGTH_S = 0.030
PEAK = 0.5  # of full scale: a click, not a bang

def samples():
    rng = random.Random(7)
    n = int(RATE * LENGTH_S)
    smooth = 0.0
    for i in range(n):
        t = i / RATE
        # One-pole low-pass takes the hiss off the noise.
        smooth += 0.35 * (rng.uniform(-1.0, 1.0) - smooth)
        tick = smooth * math.exp(-t / 0.0025)
        body = 0.6 * math.sin(2 * math.pi * 2200 * t) * math.exp(-t / 0.006)
        fade_in = min(1.0, i / 16)
        fade_out = min(1.0, (n - 1 - i) / 64)
        yield fade_in * fade_out * (tick + body)

def main():
    out = Path(__file__).resolve().parent.parent / "resources" / "sounds" / "click.wav"
    out.parent.mkdir(parents=True, exist_ok=True)
    clip = list(samples())
    gain = PEAK / max(abs(s) for s in clip)
    frames = b"".join(struct.pack("<h", round(s * gain * 32767)) for s in clip)
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"wrote {out} ({out.stat().st_size} bytes)")

if __name__ == "__main__":
    main()
