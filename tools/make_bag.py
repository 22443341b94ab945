#!/usr/bin/env python3
"""Writes the pack opening's bag: a flat-shaded low-poly sack tied at the neck, whose four top flaps
open like petals, with its clips, as content/models/bag.glb. Standard library only; run it again after
a change and commit the output with it.

glTF space: right-handed, +y up, the bag's front faces +z. Every part is rigid on one bone (weight 1).
Materials: Cloth (the sack, recoloured per pack), Rope (the tie) and Glow (what shines inside).
"""

import math

from skinned_glb import Writer, bone_nodes, cross, glb, model_path, normalize, sub, write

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


def build():
    w = Writer()
    nodes = bone_nodes(BONES, BONE_INDEX)
    mesh_node = len(nodes)
    nodes.append({"name": "Sack", "mesh": 0, "skin": 0})
    primitives = w.primitives(build_mesh(), MATERIALS)
    ibm = w.inverse_binds(BONES)
    animations = []
    for clip_name, keys in CLIPS.items():
        clip = w.clip(clip_name, keys, BONE_INDEX, "Body~")
        scales = [c for _, p in keys for c in p.get("Body~", (1, 1, 1))]
        w.channel(clip, scales, len(keys), "VEC3", BONE_INDEX["Body"], "scale")
        animations.append(clip)
    return glb(w, "tools/make_bag.py", {"name": "Bag", "nodes": [BONE_INDEX["Root"], mesh_node]}, nodes, "Sack",
               primitives, MATERIALS,
               {"name": "Bag", "skeleton": BONE_INDEX["Root"], "joints": list(range(len(BONES))),
                "inverseBindMatrices": ibm}, animations)


def main():
    write(model_path("bag.glb"), build())


if __name__ == "__main__":
    main()
