#!/usr/bin/env python3
"""Writes the pack opening's bag: a flat-shaded low-poly sack tied at the neck, whose four top flaps
open like petals, with its clips, as content/models/bag.glb. Standard library only; run it again after
a change and commit the output with it.

glTF space: right-handed, +y up, the bag's front faces +z. Every part is rigid on one bone (weight 1).
Materials: Cloth (the sack, recoloured per pack), Rope (the tie) and Glow (what shines inside).
"""

import json
import math
import os
import struct
import sys

SIDES = 8  # the sack is an octagon in plan
NECK_Y = 0.74
RIM_Y = 0.84
RIM_R = 0.17

# Bones: name, parent, head position at rest (metres). Rest rotations are identity.
BONES = [
    ("Root", None, (0.0, 0.0, 0.0)),
    ("Body", "Root", (0.0, 0.0, 0.0)),
    ("Neck", "Body", (0.0, NECK_Y, 0.0)),
    ("FlapFront", "Neck", (0.0, RIM_Y, RIM_R)),
    ("FlapBack", "Neck", (0.0, RIM_Y, -RIM_R)),
    ("FlapLeft", "Neck", (RIM_R, RIM_Y, 0.0)),
    ("FlapRight", "Neck", (-RIM_R, RIM_Y, 0.0)),
]
BONE_INDEX = {name: i for i, (name, _, _) in enumerate(BONES)}
MATERIALS = [("Cloth", (0.55, 0.36, 0.2)), ("Rope", (0.91, 0.83, 0.63)), ("Glow", (1.0, 0.86, 0.45))]

# The sack's profile: (height, radius) rings from the bottom up.
BODY_RINGS = [(0.0, 0.26), (0.07, 0.4), (0.3, 0.48), (0.52, 0.43), (0.66, 0.3), (NECK_Y, 0.17)]


def ring(y, r, phase=0.5):
    return [(r * math.sin(2 * math.pi * (k + phase) / SIDES), y, r * math.cos(2 * math.pi * (k + phase) / SIDES))
            for k in range(SIDES)]


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(v):
    n = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / n for c in v)


class Mesh:
    def __init__(self):
        self.prims = {name: {"pos": [], "nrm": [], "joint": [], "idx": []} for name, _ in MATERIALS}

    def face(self, material, bone, corners):
        """A flat polygon, corners counter-clockwise seen from outside."""
        p = self.prims[material]
        n = normalize(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        base = len(p["pos"])
        for c in corners:
            p["pos"].append(c)
            p["nrm"].append(n)
            p["joint"].append(BONE_INDEX[bone])
        for i in range(1, len(corners) - 1):
            p["idx"] += [base, base + i, base + i + 1]

    def band(self, material, bone, lower, upper):
        """Quads between two rings of the same count; outward facing."""
        for k in range(len(lower)):
            k1 = (k + 1) % len(lower)
            self.face(material, bone, [lower[k], lower[k1], upper[k1], upper[k]])


def build_mesh():
    m = Mesh()
    rings = [ring(y, r) for y, r in BODY_RINGS]
    m.face("Cloth", "Body", list(reversed(rings[0])))  # the bottom, seen from below
    for lower, upper in zip(rings, rings[1:]):
        m.band("Cloth", "Body", lower, upper)
    # The neck up to the rim, and the tie around it.
    m.band("Cloth", "Neck", ring(NECK_Y, 0.17), ring(RIM_Y, RIM_R))
    m.band("Rope", "Neck", ring(NECK_Y - 0.01, 0.2), ring(NECK_Y + 0.05, 0.21))
    m.band("Rope", "Neck", ring(NECK_Y + 0.05, 0.21), ring(NECK_Y + 0.07, 0.18))
    # The glow inside, seen from above once the flaps open.
    m.face("Glow", "Neck", ring(RIM_Y - 0.02, RIM_R * 0.95))
    # Four flaps that meet above the rim; each leans in over a quarter of the opening.
    for bone, angle in [("FlapFront", 0.0), ("FlapLeft", 90.0), ("FlapBack", 180.0), ("FlapRight", 270.0)]:
        a = math.radians(angle)
        out = (math.sin(a), 0.0, math.cos(a))
        side = (math.cos(a), 0.0, -math.sin(a))
        base = (out[0] * RIM_R, RIM_Y, out[2] * RIM_R)
        half = 0.16

        def at(s, lift, inward):
            return (base[0] + side[0] * s - out[0] * inward, base[1] + lift, base[2] + side[2] * s - out[2] * inward)

        tip = at(0.0, 0.2, 0.12)
        left, right = at(-half, 0.0, 0.0), at(half, 0.0, 0.0)
        shoulder_l, shoulder_r = at(-half * 0.8, 0.12, 0.05), at(half * 0.8, 0.12, 0.05)
        m.face("Cloth", bone, [left, right, shoulder_r, tip, shoulder_l])
        m.face("Cloth", bone, [shoulder_l, tip, shoulder_r, right, left])  # the inside of the flap
    return m.prims


# --- clips -------------------------------------------------------------------------------------
def quat(pitch, yaw, roll):
    def axis(ax, deg):
        h = math.radians(deg) / 2
        s = math.sin(h)
        return (ax[0] * s, ax[1] * s, ax[2] * s, math.cos(h))

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)

    return mul(axis((0, 1, 0), yaw), mul(axis((1, 0, 0), pitch), axis((0, 0, 1), roll)))


def flaps(openness, wobble=0.0):
    """Flap rotations: 0 closed, 1 laid open; positive pitch tilts the front flap outwards."""
    angle = 115 * openness + wobble
    return {"FlapFront": (angle, 0, 0), "FlapBack": (-angle, 0, 0),
            "FlapLeft": (0, 0, -angle), "FlapRight": (0, 0, angle)}


def pose(body=(0, 0, 0), squash=1.0, openness=0.0, wobble=0.0, neck=(0, 0, 0)):
    out = {"Body": body, "Neck": neck, "Body~": (1.0 / math.sqrt(squash), squash, 1.0 / math.sqrt(squash))}
    out.update(flaps(openness, wobble))
    return out


CLIPS = {
    "idle": [(0.0, pose()), (1.0, pose(body=(0, 0, 1.5))), (2.0, pose())],
    # The bag falls stretched, squashes as it lands and settles.
    "drop": [(0.0, pose(squash=1.08, wobble=8)), (0.3, pose(squash=1.1, wobble=-8)),
             (0.55, pose(squash=1.06, wobble=6)), (0.62, pose(squash=0.8)), (0.74, pose(squash=1.05, body=(0, 0, -2))),
             (0.86, pose(squash=0.98, body=(0, 0, 1))), (1.0, pose())],
    # A shake, then the flaps burst open.
    "first_open": [(0.0, pose()), (0.08, pose(body=(0, 0, 7))), (0.16, pose(body=(0, 0, -7))),
                   (0.24, pose(body=(0, 0, 6), squash=0.95)), (0.32, pose(body=(0, 0, -6), squash=0.92)),
                   (0.4, pose(squash=0.85, openness=0.1)), (0.5, pose(squash=1.12, openness=1.1)),
                   (0.62, pose(squash=0.97, openness=0.92)), (0.75, pose(openness=1.0))],
    # With the flaps open, a bounce lets out the next card.
    "open": [(0.0, pose(openness=1.0)), (0.1, pose(squash=0.88, openness=0.9)),
             (0.2, pose(squash=1.08, openness=1.12)), (0.35, pose(openness=1.0))],
    "opened": [(0.0, pose(openness=1.0)), (1.0, pose(openness=1.0, body=(0, 0, 1))), (2.0, pose(openness=1.0))],
}


# --- glTF writer -------------------------------------------------------------------------------
class Writer:
    def __init__(self):
        self.bin = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, values, count, kind, component, target=None, minmax=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        offset = len(self.bin)
        self.bin += struct.pack("<%d%s" % (len(values), fmt), *values)
        view = {"buffer": 0, "byteOffset": offset, "byteLength": len(self.bin) - offset}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": count, "type": kind}
        if minmax:
            accessor["min"], accessor["max"] = minmax
        self.accessors.append(accessor)
        return len(self.accessors) - 1


FLOAT, USHORT, UINT = 5126, 5123, 5125
ARRAY, ELEMENTS = 34962, 34963


def bounds(points):
    return [[min(p[i] for p in points) for i in range(3)], [max(p[i] for p in points) for i in range(3)]]


def build():
    w = Writer()
    nodes = []
    for name, parent, head in BONES:
        parent_head = BONES[BONE_INDEX[parent]][2] if parent else (0.0, 0.0, 0.0)
        nodes.append({"name": name, "translation": [round(c, 5) for c in sub(head, parent_head)]})
    for i, (_, parent, _) in enumerate(BONES):
        if parent:
            nodes[BONE_INDEX[parent]].setdefault("children", []).append(i)
    mesh_node = len(nodes)
    nodes.append({"name": "Sack", "mesh": 0, "skin": 0})

    flat = lambda rows: [c for row in rows for c in row]
    primitives = []
    for m, (material, _) in enumerate(MATERIALS):
        p = build_mesh()[material]
        pos = w.add("f", flat(p["pos"]), len(p["pos"]), "VEC3", FLOAT, ARRAY, bounds(p["pos"]))
        nrm = w.add("f", flat(p["nrm"]), len(p["nrm"]), "VEC3", FLOAT, ARRAY)
        joints = w.add("H", flat([(j, 0, 0, 0) for j in p["joint"]]), len(p["joint"]), "VEC4", USHORT, ARRAY)
        weights = w.add("f", flat([(1.0, 0.0, 0.0, 0.0) for _ in p["joint"]]), len(p["joint"]), "VEC4", FLOAT, ARRAY)
        idx = w.add("I", p["idx"], len(p["idx"]), "SCALAR", UINT, ELEMENTS)
        primitives.append({"attributes": {"POSITION": pos, "NORMAL": nrm, "JOINTS_0": joints, "WEIGHTS_0": weights},
                           "indices": idx, "material": m})

    inverse_binds = []
    for _, _, head in BONES:
        inverse_binds += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -head[0], -head[1], -head[2], 1]
    ibm = w.add("f", inverse_binds, len(BONES), "MAT4", FLOAT)

    animations = []
    for clip_name, keys in CLIPS.items():
        times = [t for t, _ in keys]
        time_acc = w.add("f", times, len(times), "SCALAR", FLOAT, None, [[min(times)], [max(times)]])
        channels, samplers = [], []
        bones = sorted({b for _, p in keys for b in p if not b.endswith("~")}, key=lambda b: BONE_INDEX[b])
        for bone in bones:
            values = [c for _, p in keys for c in quat(*p.get(bone, (0, 0, 0)))]
            samplers.append({"input": time_acc, "output": w.add("f", values, len(keys), "VEC4", FLOAT),
                             "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": BONE_INDEX[bone], "path": "rotation"}})
        scales = [c for _, p in keys for c in p.get("Body~", (1, 1, 1))]
        samplers.append({"input": time_acc, "output": w.add("f", scales, len(keys), "VEC3", FLOAT),
                         "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": BONE_INDEX["Body"], "path": "scale"}})
        animations.append({"name": clip_name, "channels": channels, "samplers": samplers})

    gltf = {
        "asset": {"version": "2.0", "generator": "tools/make_bag.py"},
        "scene": 0,
        "scenes": [{"name": "Bag", "nodes": [BONE_INDEX["Root"], mesh_node]}],
        "nodes": nodes,
        "meshes": [{"name": "Sack", "primitives": primitives}],
        "materials": [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(color) + [1.0],
                                                               "metallicFactor": 0.0, "roughnessFactor": 0.9}}
                      for name, color in MATERIALS],
        "skins": [{"name": "Bag", "skeleton": BONE_INDEX["Root"], "joints": list(range(len(BONES))),
                   "inverseBindMatrices": ibm}],
        "animations": animations,
        "accessors": w.accessors,
        "bufferViews": w.views,
        "buffers": [{"byteLength": len(w.bin)}],
    }
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = bytes(w.bin) + b"\0" * (-len(w.bin) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) + text +
            struct.pack("<II", len(binary), 0x004E4942) + binary)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "models", "bag.glb")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(build())
    print("wrote", os.path.normpath(out))


if __name__ == "__main__":
    main()
