"""Writes a flat-shaded, rigidly skinned model with its clips as binary glTF: what the model scripts in
this folder share. Standard library only.

A model is a skeleton of bones (name, parent, head position at rest, rest rotations identity), one mesh
whose primitives hold per material the corners, normals and bone of every flat face (weight 1), and clips
whose keys name bones with (pitch, yaw, roll) in degrees.
"""

import json
import math
import os
import struct
import sys

FLOAT, USHORT, UINT = 5126, 5123, 5125
ARRAY, ELEMENTS = 34962, 34963


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(v):
    n = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / n for c in v)


def quat(pitch, yaw, roll):
    """Rotation applied roll (z), pitch (x), then yaw (y), as (x, y, z, w)."""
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


def bounds(points):
    return [[min(p[i] for p in points) for i in range(3)], [max(p[i] for p in points) for i in range(3)]]


def flat(rows):
    return [c for row in rows for c in row]


def bone_nodes(bones, bone_index):
    """One node per bone, translated from its parent's head, with its children."""
    nodes = []
    for name, parent, head in bones:
        parent_head = bones[bone_index[parent]][2] if parent else (0.0, 0.0, 0.0)
        nodes.append({"name": name, "translation": [round(c, 5) for c in sub(head, parent_head)]})
    for i, (_, parent, _) in enumerate(bones):
        if parent:
            nodes[bone_index[parent]].setdefault("children", []).append(i)
    return nodes


class Writer:
    """The binary chunk with its buffer views and accessors."""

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

    def primitives(self, prims, materials):
        """prims: material name to {"pos", "nrm", "joint", "idx"}; a material without faces is left out."""
        out = []
        for m, (material, _) in enumerate(materials):
            p = prims.get(material)
            if not p:
                continue
            pos = self.add("f", flat(p["pos"]), len(p["pos"]), "VEC3", FLOAT, ARRAY, bounds(p["pos"]))
            nrm = self.add("f", flat(p["nrm"]), len(p["nrm"]), "VEC3", FLOAT, ARRAY)
            joints = self.add("H", flat([(j, 0, 0, 0) for j in p["joint"]]), len(p["joint"]), "VEC4", USHORT, ARRAY)
            weights = self.add("f", flat([(1.0, 0.0, 0.0, 0.0) for _ in p["joint"]]), len(p["joint"]), "VEC4",
                               FLOAT, ARRAY)
            idx = self.add("I", p["idx"], len(p["idx"]), "SCALAR", UINT, ELEMENTS)
            out.append({"attributes": {"POSITION": pos, "NORMAL": nrm, "JOINTS_0": joints, "WEIGHTS_0": weights},
                        "indices": idx, "material": m})
        return out

    def inverse_binds(self, bones):
        values = []
        for _, _, head in bones:  # rest rotations are identity: the inverse bind is a translation
            values += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -head[0], -head[1], -head[2], 1]
        return self.add("f", values, len(bones), "MAT4", FLOAT)

    def clip(self, name, keys, bone_index, extra_key):
        """A clip's rotation channels, for every bone a key names; extra_key is the pose entry that is
        not a bone, which the caller turns into its own channel with channel()."""
        times = [t for t, _ in keys]
        time_acc = self.add("f", times, len(times), "SCALAR", FLOAT, None, [[min(times)], [max(times)]])
        clip = {"name": name, "channels": [], "samplers": [], "input": time_acc}
        animated = sorted({b for _, p in keys for b in p if b != extra_key}, key=lambda b: bone_index[b])
        for bone in animated:
            values = [c for _, p in keys for c in quat(*p.get(bone, (0, 0, 0)))]
            self.channel(clip, values, len(keys), "VEC4", bone_index[bone], "rotation")
        return clip

    def channel(self, clip, values, count, kind, node, path):
        clip["samplers"].append({"input": clip["input"], "output": self.add("f", values, count, kind, FLOAT),
                                 "interpolation": "LINEAR"})
        clip["channels"].append({"sampler": len(clip["samplers"]) - 1, "target": {"node": node, "path": path}})


def materials_json(materials):
    return [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(color) + [1.0],
                                                     "metallicFactor": 0.0, "roughnessFactor": 0.9}}
            for name, color in materials]


def glb(w, generator, scene, nodes, mesh, primitives, materials, skin, animations):
    """scene and skin are {"name", "nodes"} and {"name", "skeleton", "joints", "inverseBindMatrices"}."""
    gltf = {
        "asset": {"version": "2.0", "generator": generator},
        "scene": 0,
        "scenes": [scene],
        "nodes": nodes,
        "meshes": [{"name": mesh, "primitives": primitives}],
        "materials": materials_json(materials),
        "skins": [skin],
        "animations": [{"name": c["name"], "channels": c["channels"], "samplers": c["samplers"]}
                       for c in animations],
        "accessors": w.accessors,
        "bufferViews": w.views,
        "buffers": [{"byteLength": len(w.bin)}],
    }
    return pack(gltf, w)


def model_path(name):
    """Where a script writes its model: the path on its command line, else content/models/<name>."""
    here = os.path.dirname(os.path.abspath(__file__))
    return sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "models", name)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote", os.path.normpath(path))


def pack(gltf, w):
    """The binary file of a glTF document whose buffer is w's binary chunk."""
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = bytes(w.bin) + b"\0" * (-len(w.bin) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) + text +
            struct.pack("<II", len(binary), 0x004E4942) + binary)
