#pragma once
// The bones of a humanoid figure that game code may ask an animator for. A model maps them by naming
// its nodes after the members ("Hips", "LeftUpperArm", ...).

#include <string_view>

#include "engine/core/type_registry.h"

namespace engine {

ENGINE_ENUM(HumanBodyBones, int, Hips = 0, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot,
            RightFoot, Spine, Chest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm,
            LeftLowerArm, RightLowerArm, LeftHand, RightHand, LeftToes, RightToes, UpperChest, LastBone)

/// The node name that stands for a bone; empty for LastBone.
std::string_view HumanBoneName(HumanBodyBones bone);

}  // namespace engine
