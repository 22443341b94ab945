#!/usr/bin/env python3
"""Writes the tutorial hand's tap as content/models/tap_hand.glb: one node, Finger, with no mesh, and
one looping clip, tap, that moves it a little along the finger towards what it points at, presses
(shrinking slightly) and draws it back. Standard library only; run it again after a change and commit
the output with it.

The hand is an interface picture: the node's units are canvas units, +y runs from the wrist to the
fingertip, and the picture's pivot sits on the fingertip, so the press shrinks the hand towards it.
"""

from skinned_glb import FLOAT, Writer, model_path, pack, write

REACH = 14.0  # how far the finger draws back from the tap, in canvas units
PRESS = 0.88  # the hand's scale at the moment of the tap

# (time in seconds, drawn back by this share of REACH, scale)
KEYS = [
    (0.0, 1.0, 1.0),
    (0.4, 0.0, 1.0),
    (0.55, 0.0, PRESS),
    (0.7, 0.0, 1.0),
    (1.2, 1.0, 1.0),
]


def build():
    w = Writer()
    times = [t for t, _, _ in KEYS]
    clip = {"name": "tap", "channels": [], "samplers": [],
            "input": w.add("f", times, len(times), "SCALAR", FLOAT, None, [[min(times)], [max(times)]])}
    w.channel(clip, [c for _, back, _ in KEYS for c in (0.0, -REACH * back, 0.0)], len(KEYS), "VEC3", 0,
              "translation")
    w.channel(clip, [c for _, _, s in KEYS for c in (s, s, 1.0)], len(KEYS), "VEC3", 0, "scale")
    gltf = {
        "asset": {"version": "2.0", "generator": "tools/make_tap_hand.py"},
        "scene": 0,
        "scenes": [{"name": "TapHand", "nodes": [0]}],
        "nodes": [{"name": "Finger"}],
        "animations": [{"name": clip["name"], "channels": clip["channels"], "samplers": clip["samplers"]}],
        "accessors": w.accessors,
        "bufferViews": w.views,
        "buffers": [{"byteLength": len(w.bin)}],
    }
    return pack(gltf, w)


def main():
    write(model_path("tap_hand.glb"), build())


if __name__ == "__main__":
    main()
