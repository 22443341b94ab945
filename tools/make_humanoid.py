#!/usr/bin/env python3
"""Writes the game's humanoid: a flat-shaded low-poly figure with a skeleton of humanoid bones and its
clips, as content/models/humanoid.glb, and the same figure with headgear (humanoid_cap.glb,
humanoid_hood.glb, humanoid_hat.glb) whose gear is a sixth material after the five of the plain one.
Standard library only; run it again after a change and commit the output with it.

glTF space: right-handed, +y up, the figure faces +z, so its left side is +x. Every part of the body
is rigid on one bone (weight 1), which keeps the faceted look when limbs bend.
"""

import math

from skinned_glb import Writer, bone_nodes, cross, glb, model_path, normalize, sub, write

# Bones: name, parent, head position in the figure's space at rest (metres). Rest rotations are identity.
BONES = [
    ("Hips", None, (0.0, 0.95, 0.0)),
    ("Spine", "Hips", (0.0, 1.07, 0.0)),
    ("Chest", "Spine", (0.0, 1.25, 0.0)),
    ("Neck", "Chest", (0.0, 1.48, 0.0)),
    ("Head", "Neck", (0.0, 1.55, 0.0)),
    ("LeftUpperArm", "Chest", (0.25, 1.44, 0.0)),
    ("LeftLowerArm", "LeftUpperArm", (0.25, 1.16, 0.0)),
    ("LeftHand", "LeftLowerArm", (0.25, 0.91, 0.0)),
    ("RightUpperArm", "Chest", (-0.25, 1.44, 0.0)),
    ("RightLowerArm", "RightUpperArm", (-0.25, 1.16, 0.0)),
    ("RightHand", "RightLowerArm", (-0.25, 0.91, 0.0)),
    ("LeftUpperLeg", "Hips", (0.1, 0.9, 0.0)),
    ("LeftLowerLeg", "LeftUpperLeg", (0.1, 0.48, 0.0)),
    ("LeftFoot", "LeftLowerLeg", (0.1, 0.07, 0.0)),
    ("RightUpperLeg", "Hips", (-0.1, 0.9, 0.0)),
    ("RightLowerLeg", "RightUpperLeg", (-0.1, 0.48, 0.0)),
    ("RightFoot", "RightLowerLeg", (-0.1, 0.07, 0.0)),
]
BONE_INDEX = {name: i for i, (name, _, _) in enumerate(BONES)}

# Materials by name; a skin recolours them.
MATERIALS = [
    ("Skin", (0.93, 0.74, 0.6)),
    ("Shirt", (0.24, 0.4, 0.66)),
    ("Pants", (0.2, 0.22, 0.3)),
    ("Shoes", (0.12, 0.1, 0.1)),
    ("Hair", (0.26, 0.16, 0.1)),
]

# Parts: bone, material, bottom (x0, x1, z0, z1, y), top (x0, x1, z0, z1, y): a tapered box in metres.
def box(bone, material, x, z, y, top_scale=(1.0, 1.0)):
    (x0, x1), (z0, z1), (y0, y1) = x, z, y
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    hx, hz = (x1 - x0) / 2 * top_scale[0], (z1 - z0) / 2 * top_scale[1]
    return (bone, material, (x0, x1, z0, z1, y0), (cx - hx, cx + hx, cz - hz, cz + hz, y1))


def mirrored(part):
    bone, material, (a0, a1, b0, b1, y0), (c0, c1, d0, d1, y1) = part
    return (bone.replace("Left", "Right"), material, (-a1, -a0, b0, b1, y0), (-c1, -c0, d0, d1, y1))


LEFT_PARTS = [
    box("LeftUpperArm", "Shirt", (0.2, 0.3), (-0.06, 0.06), (1.17, 1.47), (0.85, 0.85)),
    box("LeftLowerArm", "Skin", (0.21, 0.29), (-0.045, 0.045), (0.93, 1.17), (1.1, 1.1)),
    box("LeftHand", "Skin", (0.21, 0.29), (-0.04, 0.05), (0.8, 0.93)),
    box("LeftUpperLeg", "Pants", (0.04, 0.17), (-0.065, 0.065), (0.49, 0.93), (1.2, 1.2)),
    box("LeftLowerLeg", "Pants", (0.05, 0.15), (-0.055, 0.055), (0.09, 0.49), (1.15, 1.15)),
    box("LeftFoot", "Shoes", (0.04, 0.16), (-0.07, 0.17), (0.0, 0.1), (1.0, 0.8)),
]
PARTS = [
    box("Hips", "Pants", (-0.17, 0.17), (-0.11, 0.11), (0.85, 1.04), (1.05, 1.0)),
    box("Spine", "Shirt", (-0.16, 0.16), (-0.1, 0.1), (1.04, 1.24), (1.1, 1.05)),
    box("Chest", "Shirt", (-0.18, 0.18), (-0.11, 0.12), (1.22, 1.48), (1.12, 1.0)),
    box("Neck", "Skin", (-0.05, 0.05), (-0.05, 0.05), (1.45, 1.55)),
    box("Head", "Skin", (-0.11, 0.11), (-0.11, 0.12), (1.53, 1.77), (0.95, 0.95)),
    box("Head", "Hair", (-0.12, 0.12), (-0.13, 0.09), (1.7, 1.81), (0.9, 0.9)),
    box("Head", "Skin", (-0.02, 0.02), (0.12, 0.15), (1.6, 1.66)),  # the nose shows which way it faces
] + LEFT_PARTS + [mirrored(p) for p in LEFT_PARTS]

# Headgear on the head bone, in the material "Gear"; each variant is written as humanoid_<name>.glb.
VARIANTS = {
    # A flat cap with its peak to the front.
    "cap": [
        box("Head", "Gear", (-0.125, 0.125), (-0.135, 0.105), (1.75, 1.85), (0.92, 0.92)),
        box("Head", "Gear", (-0.11, 0.11), (0.09, 0.22), (1.75, 1.78)),
    ],
    # A hood over the hair and a mask over the lower face, up to the nose.
    "hood": [
        box("Head", "Gear", (-0.13, 0.13), (-0.14, 0.1), (1.66, 1.86), (0.85, 0.9)),
        box("Head", "Gear", (-0.135, 0.135), (-0.145, 0.095), (1.52, 1.66)),
        box("Head", "Gear", (-0.115, 0.115), (0.09, 0.16), (1.53, 1.635)),
    ],
    # A wide-brimmed hat.
    "hat": [
        box("Head", "Gear", (-0.23, 0.23), (-0.23, 0.23), (1.76, 1.79)),
        box("Head", "Gear", (-0.125, 0.125), (-0.125, 0.125), (1.79, 1.95), (0.85, 0.85)),
    ],
}
GEAR = ("Gear", (0.15, 0.15, 0.18))


def part_faces(part):
    """Six quads, corners counter-clockwise seen from outside (glTF's front faces)."""
    _, _, (a0, a1, b0, b1, y0), (c0, c1, d0, d1, y1) = part
    lo = [(a0, y0, b0), (a1, y0, b0), (a1, y0, b1), (a0, y0, b1)]
    hi = [(c0, y1, d0), (c1, y1, d0), (c1, y1, d1), (c0, y1, d1)]
    return [
        [lo[0], lo[1], lo[2], lo[3]],  # bottom, seen from below
        [hi[3], hi[2], hi[1], hi[0]],  # top
        [lo[0], hi[0], hi[1], lo[1]],  # back (-z)
        [lo[2], hi[2], hi[3], lo[3]],  # front (+z)
        [lo[1], hi[1], hi[2], lo[2]],  # +x
        [lo[3], hi[3], hi[0], lo[0]],  # -x
    ]


def build_primitives(parts):
    prims = {}
    for part in parts:
        bone, material = part[0], part[1]
        p = prims.setdefault(material, {"pos": [], "nrm": [], "joint": [], "idx": []})
        for quad in part_faces(part):
            n = normalize(cross(sub(quad[1], quad[0]), sub(quad[2], quad[0])))
            base = len(p["pos"])
            for corner in quad:
                p["pos"].append(corner)
                p["nrm"].append(n)
                p["joint"].append(BONE_INDEX[bone])
            p["idx"] += [base, base + 1, base + 2, base, base + 2, base + 3]
    return prims


# --- poses and clips ---------------------------------------------------------------------------
# A pose names bones with (pitch, yaw, roll) in degrees: pitch > 0 swings a hanging limb backward and
# leans the spine forward; roll > 0 lifts a left limb outward. "Hips@" gives the hips' height and
# forward offset. "L"/"R" prefixes in a pose are expanded: "UpperArm" with side-aware roll and yaw.


def pose(**bones):
    """Keyword bones; Left_/Right_ pairs may be written once as Both_ (same swing, mirrored roll)."""
    out = {}
    for name, value in bones.items():
        if name == "Hips_at":
            out["Hips@"] = value
            continue
        values = tuple(value) + (0,) * (3 - len(value))
        if name.startswith("Both_"):
            base = name[5:]
            out["Left" + base] = values
            out["Right" + base] = (values[0], -values[1], -values[2])
        elif name.startswith("Right"):
            out[name] = (values[0], -values[1], -values[2])
        else:
            out[name] = values
    return out


def walk_pose(phase, swing, knee, arm, elbow, lean, bob, height):
    """One moment of a gait cycle; phase 0 is the left foot forward on the ground."""
    c = math.cos(2 * math.pi * phase)
    left_knee = knee * max(0.0, math.sin(2 * math.pi * phase - math.pi)) + 5
    right_knee = knee * max(0.0, math.sin(2 * math.pi * phase)) + 5
    return pose(
        Hips_at=(height - bob * abs(c), 0.0),
        Spine=(lean,),
        Chest=(0, 4 * c),
        Head=(-lean * 0.6,),
        LeftUpperLeg=(-swing * c,),
        RightUpperLeg=(swing * c,),
        LeftLowerLeg=(left_knee,),
        RightLowerLeg=(right_knee,),
        LeftFoot=(-left_knee * 0.3,),
        RightFoot=(-right_knee * 0.3,),
        LeftUpperArm=(arm * c, 0, 6),
        RightUpperArm=(-arm * c, 0, 6),
        Both_LowerArm=(-elbow,),
    )


def crouch_pose(phase=0.0, swing=0.0):
    c = math.cos(2 * math.pi * phase)
    s = math.sin(2 * math.pi * phase)
    return pose(
        Hips_at=(0.62 + 0.015 * abs(s) * (swing > 0), -0.08),
        Spine=(22,),
        Chest=(10,),
        Head=(-26,),
        LeftUpperLeg=(-72 - swing * c,),
        RightUpperLeg=(-62 + swing * c, 0, -4),
        LeftLowerLeg=(100 + swing * 0.5 * max(0, -s),),
        RightLowerLeg=(96 + swing * 0.5 * max(0, s),),
        LeftFoot=(-28,),
        RightFoot=(-34,),
        Both_UpperArm=(-28 - swing * 0.3 * c, 0, 10),
        Both_LowerArm=(-55,),
    )


def prone_pose(phase=0.0, crawl=0.0):
    s = math.sin(2 * math.pi * phase)
    return pose(
        Hips_at=(0.2, -0.5),
        Hips=(72,),
        Spine=(4,),
        Chest=(3,),
        Head=(-62,),
        LeftUpperArm=(-95 + crawl * 20 * s, 0, 18),
        RightUpperArm=(-95 - crawl * 20 * s, 0, 18),
        Both_LowerArm=(-80,),
        LeftUpperLeg=(18 - crawl * 12 * s, 0, 8),
        RightUpperLeg=(18 + crawl * 12 * s, 0, 8),
        LeftLowerLeg=(6 + crawl * 25 * max(0, s),),
        RightLowerLeg=(6 + crawl * 25 * max(0, -s),),
        Both_Foot=(40,),
    )


def cycle(length, make, steps=8):
    return [(length * i / steps, make(i / steps)) for i in range(steps + 1)]


CLIPS = {
    "idle": [(t, pose(Hips_at=(0.95 - 0.008 * b, 0.0), Spine=(2 * b,), Chest=(1.5 * b,), Head=(-2 * b,),
                      Both_UpperArm=(0, 0, 5 + 2 * b), Both_LowerArm=(-8,)))
             for t, b in [(0.0, 0.0), (1.0, 1.0), (2.0, 0.0)]],
    "walk": cycle(1.0, lambda p: walk_pose(p, 26, 45, 22, 15, 4, 0.025, 0.95)),
    "run": cycle(0.64, lambda p: walk_pose(p, 48, 95, 45, 80, 14, 0.05, 0.93)),
    "crouch_idle": [(0.0, crouch_pose()), (1.0, crouch_pose(0.25, 0.0)), (2.0, crouch_pose())],
    "crouch_walk": cycle(1.2, lambda p: crouch_pose(p, 16)),
    "prone": [(0.0, prone_pose()), (1.5, prone_pose(0.25, 0.08)), (3.0, prone_pose())],
    "crawl": cycle(1.4, lambda p: prone_pose(p, 1.0)),
    # Upper body: these run on a layer masked to the spine, so they name only the spine and above.
    "armed_idle": [(t, pose(Spine=(3,), Chest=(2 + b,), RightUpperArm=(-35 - 2 * b, 0, 8),
                            RightLowerArm=(-60,), LeftUpperArm=(-10, 0, 8), LeftLowerArm=(-30,)))
                   for t, b in [(0.0, 0.0), (1.0, 1.0), (2.0, 0.0)]],
    "strike": [
        (0.0, pose(Spine=(3,), RightUpperArm=(-35, 0, 8), RightLowerArm=(-60,), LeftUpperArm=(-10, 0, 8))),
        (0.18, pose(Spine=(-6, 0, 0), Chest=(-8, -25), RightUpperArm=(-160, 0, 20), RightLowerArm=(-45,),
                    LeftUpperArm=(-40, 0, 15), LeftLowerArm=(-40,))),
        (0.3, pose(Spine=(14,), Chest=(16, 20), Head=(-10,), RightUpperArm=(-55, 0, -5),
                   RightLowerArm=(-5,), LeftUpperArm=(15, 0, 20), LeftLowerArm=(-30,))),
        (0.45, pose(Spine=(10,), Chest=(8, 10), RightUpperArm=(-40, 0, 0), RightLowerArm=(-20,),
                    LeftUpperArm=(5, 0, 12))),
        (0.6, pose(Spine=(3,), RightUpperArm=(-35, 0, 8), RightLowerArm=(-60,), LeftUpperArm=(-10, 0, 8))),
    ],
    "shoot": [
        (0.0, pose(Chest=(0, -10), RightUpperArm=(-85, 8, 0), RightLowerArm=(-5,), LeftUpperArm=(-80, -25, 0),
                   LeftLowerArm=(-25,))),
        (0.06, pose(Chest=(-6, -10), Head=(4,), RightUpperArm=(-105, 8, 0), RightLowerArm=(-15,),
                    LeftUpperArm=(-95, -25, 0), LeftLowerArm=(-30,))),
        (0.3, pose(Chest=(0, -10), RightUpperArm=(-85, 8, 0), RightLowerArm=(-5,), LeftUpperArm=(-80, -25, 0),
                   LeftLowerArm=(-25,))),
        (0.45, pose(Spine=(3,), RightUpperArm=(-35, 0, 8), RightLowerArm=(-60,), LeftUpperArm=(-10, 0, 8))),
    ],
    "hit": [
        (0.0, pose()),
        (0.08, pose(Spine=(-14,), Chest=(-14, 12), Head=(-20, 0, 10), Both_UpperArm=(20, 0, 35),
                    Both_LowerArm=(-30,))),
        (0.3, pose(Spine=(-6,), Chest=(-5, 5), Head=(-6,), Both_UpperArm=(8, 0, 15), Both_LowerArm=(-20,))),
        (0.5, pose()),
    ],
    "death": [
        (0.0, pose(Hips_at=(0.95, 0.0))),
        (0.25, pose(Hips_at=(0.88, -0.05), Hips=(-10,), Spine=(-15,), Chest=(-10,), Head=(-25,),
                    Both_UpperArm=(0, 0, 40), Both_UpperLeg=(-12,), LeftLowerLeg=(16,), RightLowerLeg=(8,))),
        (0.6, pose(Hips_at=(0.5, -0.35), Hips=(-45,), Spine=(-10,), Head=(-15,), Both_UpperArm=(-10, 0, 70),
                   Both_UpperLeg=(-55,), Both_LowerLeg=(40,))),
        (0.9, pose(Hips_at=(0.15, -0.6), Hips=(-86,), Spine=(-3,), Head=(10,), Both_UpperArm=(-20, 0, 80),
                   Both_LowerArm=(-20,), LeftUpperLeg=(-15,), RightUpperLeg=(-30, 0, -10),
                   LeftLowerLeg=(12,), RightLowerLeg=(40,))),
        (1.2, pose(Hips_at=(0.13, -0.62), Hips=(-90,), Head=(15, 20), Both_UpperArm=(-15, 0, 85),
                   Both_LowerArm=(-15,), LeftUpperLeg=(-10,), RightUpperLeg=(-25, 0, -10),
                   LeftLowerLeg=(8,), RightLowerLeg=(35,))),
    ],
}


def build(parts=PARTS, materials=MATERIALS):
    w = Writer()
    nodes = bone_nodes(BONES, BONE_INDEX)
    root = len(nodes)
    nodes.append({"name": "Humanoid", "children": [BONE_INDEX["Hips"]]})
    body = len(nodes)
    nodes.append({"name": "Body", "mesh": 0, "skin": 0})
    primitives = w.primitives(build_primitives(parts), materials)
    ibm = w.inverse_binds(BONES)
    animations = []
    for clip_name, keys in CLIPS.items():
        clip = w.clip(clip_name, keys, BONE_INDEX, "Hips@")
        if any("Hips@" in p for _, p in keys):
            values = []
            for _, p in keys:
                height, forward = p.get("Hips@", (0.95, 0.0))
                values += [0.0, height, forward]
            w.channel(clip, values, len(keys), "VEC3", BONE_INDEX["Hips"], "translation")
        animations.append(clip)
    return glb(w, "tools/make_humanoid.py", {"name": "Humanoid", "nodes": [root, body]}, nodes, "Body", primitives,
               materials,
               {"name": "Humanoid", "skeleton": BONE_INDEX["Hips"], "joints": list(range(len(BONES))),
                "inverseBindMatrices": ibm}, animations)


def main():
    out = model_path("humanoid.glb")
    write(out, build())
    for name, gear in VARIANTS.items():
        write(out[:-len(".glb")] + "_" + name + ".glb", build(PARTS + gear, MATERIALS + [GEAR]))


if __name__ == "__main__":
    main()
