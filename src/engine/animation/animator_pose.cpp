// The animator's figure: finding its bones, and blending the layers' clips into a pose.

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/model.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Turns the animator's layer states into local poses on the figure's bones. Bind matches the rig's
// nodes to transforms and fills tables by node, channel and layer; posing relies on their sizes,
// so a new rig or graph needs a new Bind. PoseNodes starts from the rest pose, blends the layers
// from the base upwards and writes the result. Pose does this for the whole rig, PoseHeldBones
// only for the chains of requested bones, and m_PoseDirty and m_HeldPoseDirty decide whether work
// is due.
constexpr std::array<std::string_view, size_t(HumanBodyBones::LastBone)> kHumanBoneNames{
    "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",
    "RightFoot",     "Spine",        "Chest",         "Neck",         "Head",          "LeftShoulder",
    "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",
    "RightHand",     "LeftToes",     "RightToes",     "UpperChest"};

// Only ever sets entries to 1, so masks that name overlapping subtrees simply merge. The recursion
// ends because the importer rejects cycles and nodes with two parents.
void MarkSubtree(const Model& model, int node, std::vector<float>& mask) {
  mask[size_t(node)] = 1;
  for (int child : model.nodes[size_t(node)].children) MarkSubtree(model, child, mask);
}

}  // namespace

/// What posing works on, one record per node of the rig. A pose is blended and set on the bones within
/// one call, so nothing is kept between calls: every animator works in the same records, and a crowd of
/// figures poses in the same few lines of cache.
struct Animator::NodePose {
  // These three hold the pose built up so far, which is what the next layer blends over. The acc
  // fields are weighted sums for the current layer alone, so accRotation starts at zero and not at
  // the identity.
  Vector3 position{0}, scale{1};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 accPosition{0}, accScale{0};
  Quaternion accRotation{0, 0, 0, 0};
  Vector3 accWeight{0};  // position, rotation, scale weight
};

// The buffer only grows and keeps what the last pose left in it, so the caller must initialise
// each record it uses. A later call with a larger count may move the records; the pointer is for
// the current pose only, and two poses must not overlap.
Animator::NodePose* Animator::PoseRecords(size_t count) {
  static auto* records = new std::vector<NodePose>();  // never freed: a pose at exit still finds it
  if (records->size() < count) records->resize(count);
  return records->data();
}

std::string_view HumanBoneName(HumanBodyBones bone) {
  size_t index = size_t(bone);
  return index < kHumanBoneNames.size() ? kHumanBoneNames[index] : std::string_view();
}

// Held bones are released first, while m_HeldNodes and m_Bones still describe the old binding.
// Without a rig the tables stay empty and lookups find nothing.
void Animator::Bind() {
  ReleaseHeldBones();
  m_Bones.clear();
  m_HumanBones.assign(kHumanBoneNames.size(), -1);
  m_Masks.clear();
  m_ChannelTargets.clear();
  m_SkinMatrices.clear();
  m_Unskinned = m_Rig && m_Rig->skins.empty();
  if (!m_Rig) return;
  const Model& rig = *m_Rig;
  size_t count = rig.nodes.size();
  m_Bones.resize(count);

  // Each node is the child of the same name under its parent's object; what is missing is made.
  auto bind = [&](auto& self, int node, Transform& parent) -> void {
    const ModelNode& source = rig.nodes[size_t(node)];
    Transform* bone = nullptr;
    for (Transform* child : parent.children()) {
      // The search covers direct children only, so equal names in different branches stay apart.
      // An object being destroyed is passed over, since a bone bound to it would soon be gone.
      if (child->sceneObject().name() == source.name && !child->sceneObject().IsDestroying()) {
        bone = child;
        break;
      }
    }
    if (!bone) {
      SceneObject& made = SceneObject::Create(source.name, sceneObject().scene());
      made.setLayer(sceneObject().layer());
      bone = &made.transform();
      // Parented before the local values are set, so that the rest pose is applied relative to
      // this parent.
      bone->SetParent(&parent, false);
      bone->setLocalPosition(source.position);
      bone->setLocalRotation(source.rotation);
      bone->setLocalScale(source.scale);
    }
    m_Bones[size_t(node)] = Ref<Transform>(bone);
    for (int child : source.children) self(self, child, *bone);
  };
  for (int root : rig.roots) bind(bind, root, transform());

  for (size_t b = 0; b < kHumanBoneNames.size(); ++b) m_HumanBones[b] = rig.FindNode(kHumanBoneNames[b]);
  // Marks the nodes that some clip of the graph drives. PoseNodes writes only these, so other
  // bones keep whatever the scene or other code gives them.
  m_Animated.assign(count, false);
  if (m_Graph) {
    for (const AnimationClip* clip : m_Graph->clips) {
      std::vector<int>& targets = m_ChannelTargets.emplace_back();
      for (const AnimationChannel& channel : clip->channels) {
        int node = rig.FindNode(channel.nodeName);
        // A channel without a node still gets its negative entry: the list must stay parallel to
        // clip->channels, just as m_ChannelTargets stays parallel to the graph's clips.
        targets.push_back(node);
        if (node >= 0) m_Animated[size_t(node)] = true;
      }
    }
    for (const CompiledController::Layer& layer : m_Graph->layers) {
      // An empty mask means the whole figure. With the mask [Spine], all nodes start at 0, then
      // Spine and everything beneath it become 1.
      std::vector<float>& mask = m_Masks.emplace_back(count, layer.mask.empty() ? 1.0f : 0.0f);
      for (const std::string& bone : layer.mask) {
        if (int node = rig.FindNode(bone); node >= 0) MarkSubtree(rig, node, mask);
      }
    }
  }
  for (const ModelSkin& skin : rig.skins) m_SkinMatrices.emplace_back(skin.joints.size(), Matrix4(1.0f));
  m_Held.assign(count, 0);
  m_HeldNodes.clear();
  // m_HeldBones outlives a rebind because it stores bone ids, not node indices; the chains are
  // rebuilt here for the new rig.
  for (HumanBodyBones bone : m_HeldBones) {
    if (size_t(bone) < m_HumanBones.size() && m_HumanBones[size_t(bone)] >= 0)
      HoldBone(m_HumanBones[size_t(bone)]);
  }
}

void Animator::HoldBone(int node) {
  if (!m_Rig || node < 0 || size_t(node) >= m_Held.size() || m_Held[size_t(node)]) return;
  // The chain from the root down to the bone, parents before children.
  size_t first = m_HeldNodes.size();
  // Stops at the first node already held, since holding a node has always held its ancestors too.
  // With a forearm held, asking for its hand adds just the hand.
  for (int at = node; at >= 0 && !m_Held[size_t(at)]; at = m_Rig->nodes[size_t(at)].parent) {
    m_Held[size_t(at)] = 1;
    m_HeldNodes.push_back(at);
  }
  // Only the new stretch is reversed. Its held ancestors were added earlier, so the whole list
  // keeps parents before children.
  std::reverse(m_HeldNodes.begin() + std::ptrdiff_t(first), m_HeldNodes.end());
  for (size_t k = first; k < m_HeldNodes.size(); ++k) {
    if (Transform* bone = m_Bones[size_t(m_HeldNodes[k])].get()) bone->setPoseSource(this);
  }
  m_HeldPoseDirty = true;
}

void Animator::ReleaseHeldBones() {
  for (int node : m_HeldNodes) {
    if (size_t(node) >= m_Bones.size()) continue;
    Transform* bone = m_Bones[size_t(node)].get();
    // Another animator may have become the bone's pose source since, and its claim must not be
    // cleared.
    if (bone && bone->poseSource() == this) bone->setPoseSource(nullptr);
  }
}

void Animator::MarkHeldBonesStale() {
  if (!m_HeldPoseDirty || !m_PoseDirty || !m_Rig) return;
  // The chains start at the rig's roots: marking those marks every held bone.
  for (int node : m_HeldNodes) {
    if (size_t(node) >= m_Bones.size() || m_Rig->nodes[size_t(node)].parent >= 0) continue;
    if (Transform* bone = m_Bones[size_t(node)].get()) bone->MarkStale();
  }
}

void Animator::PoseBeforeRead() {
  // A figure switched off keeps the pose it had, as it would if it were drawn.
  if (isActiveAndEnabled()) PoseHeldBones();
}

// Adds one state's motion to the layer's sums. `time` is normalized, so blended clips of different
// lengths stay in step; the motion may have at most kMaxBlendChildren clips, the size of the
// weights array.
void Animator::Accumulate(int layerIndex, int state, float time, float weight, bool heldOnly,
                          NodePose* poses) {
  const CompiledController::Motion& motion = m_Graph->layers[size_t(layerIndex)].states[size_t(state)].motion;
  if (motion.clips.empty() || weight <= 0) return;
  float weights[CompiledController::kMaxBlendChildren];
  BlendWeights(layerIndex, state, weights);
  for (size_t k = 0; k < motion.clips.size(); ++k) {
    float w = weight * weights[k];
    if (w <= 1e-6f) continue;
    const AnimationClip& clip = *motion.clips[k];
    // At time 2.25 a looping clip of 0.8 s is sampled at 0.25 * 0.8 = 0.2 s, while one that does
    // not loop stays on its end at 0.8 s.
    float at = motion.settings[k]->loop ? (time - std::floor(time)) : std::clamp(time, 0.0f, 1.0f);
    at *= clip.length;
    const std::vector<int>& targets = m_ChannelTargets[size_t(motion.clipIndices[k])];
    for (size_t c = 0; c < clip.channels.size(); ++c) {
      int node = targets[c];
      if (node < 0 || (heldOnly && !m_Held[size_t(node)])) continue;
      const AnimationChannel& channel = clip.channels[c];
      Vector4 value = channel.Sample(at);
      NodePose& pose = poses[size_t(node)];
      switch (channel.property) {
        case AnimationChannel::Property::Position:
          pose.accPosition += Vector3(value) * w;
          pose.accWeight.x += w;
          break;
        case AnimationChannel::Property::Rotation: {
          Quaternion q(value.w, value.x, value.y, value.z);
          // q and -q are the same rotation, but summing opposite signs would cancel them out. The
          // pose below serves as the common reference for all clips.
          if (glm::dot(q, pose.rotation) < 0) q = -q;  // blend along the short way round
          pose.accRotation = pose.accRotation + q * w;
          pose.accWeight.y += w;
          break;
        }
        case AnimationChannel::Property::Scale:
          pose.accScale += Vector3(value) * w;
          pose.accWeight.z += w;
          break;
      }
    }
  }
}

void Animator::Pose() {
  if (!m_PoseDirty || !m_Rig || !m_Graph || !enabled()) return;
  // Both flags are cleared, as a full pose includes the held chains.
  m_PoseDirty = false;
  m_HeldPoseDirty = false;
  PoseNodes(nullptr);
}

void Animator::PoseHeldBones() {
  if (!m_HeldPoseDirty || !m_PoseDirty || !m_Rig || !m_Graph || !enabled()) return;
  // m_PoseDirty stays set: the rest of the rig still waits for Pose.
  m_HeldPoseDirty = false;
  PoseNodes(&m_HeldNodes);
}

void Animator::PoseNodes(const std::vector<int>* nodes) {
  const Model& rig = *m_Rig;
  const size_t count = nodes ? nodes->size() : rig.nodes.size();
  auto node = [&](size_t k) { return nodes ? size_t((*nodes)[k]) : k; };
  // Sized for the whole rig even when few nodes are posed, because records are looked up by node
  // index.
  NodePose* const poses = PoseRecords(rig.nodes.size());
  for (size_t k = 0; k < count; ++k) {
    const size_t i = node(k);
    NodePose& pose = poses[i];
    pose.position = rig.nodes[i].position;
    pose.rotation = rig.nodes[i].rotation;
    pose.scale = rig.nodes[i].scale;
  }
  for (size_t l = 0; l < m_Layers.size(); ++l) {
    const LayerRuntime& layer = m_Layers[l];
    float layerWeight = l == 0 ? 1.0f : layer.weight;
    if (layerWeight <= 0 || layer.state < 0) continue;
    for (size_t k = 0; k < count; ++k) {
      NodePose& pose = poses[node(k)];
      pose.accPosition = pose.accScale = pose.accWeight = Vector3(0);
      pose.accRotation = Quaternion(0, 0, 0, 0);
    }
    const bool heldOnly = nodes != nullptr;
    if (layer.next >= 0) {
      // A fade of no length counts as finished, which also avoids dividing by zero. At 0.05 s into
      // a 0.2 s fade, f is 0.25 and the states get 0.75 and 0.25.
      float f = layer.fadeDuration > 0 ? std::clamp(layer.fade / layer.fadeDuration, 0.0f, 1.0f) : 1.0f;
      Accumulate(int(l), layer.state, layer.time, 1 - f, heldOnly, poses);
      Accumulate(int(l), layer.next, layer.nextTime, f, heldOnly, poses);
    } else {
      Accumulate(int(l), layer.state, layer.time, 1, heldOnly, poses);
    }
    const std::vector<float>& mask = m_Masks[l];
    for (size_t k = 0; k < count; ++k) {
      const size_t i = node(k);
      NodePose& pose = poses[i];
      float m = layerWeight * mask[i];
      const Vector3& w = pose.accWeight;
      if (m <= 0) continue;
      // Where only some of the blended clips move a bone, the rest of the weight keeps the pose below.
      if (w.x > 0) {
        // If a clip with weight 0.25 is the only one to move this node, its value counts a quarter
        // and the pose below fills the other 0.75. The layer's own weight and mask then apply
        // through m.
        Vector3 v = pose.accPosition + pose.position * std::max(0.0f, 1 - w.x);
        pose.position = glm::mix(pose.position, v, m);
      }
      if (w.y > 0) {
        Quaternion q = glm::normalize(pose.accRotation + pose.rotation * std::max(0.0f, 1 - w.y));
        pose.rotation = m >= 1 ? q : glm::slerp(pose.rotation, q, m);
      }
      if (w.z > 0) {
        Vector3 v = pose.accScale + pose.scale * std::max(0.0f, 1 - w.z);
        pose.scale = glm::mix(pose.scale, v, m);
      }
    }
  }
  for (size_t k = 0; k < count; ++k) {
    const size_t i = node(k);
    if (!m_Animated[i]) continue;
    Transform* bone = m_Bones[i].get();
    if (!bone) continue;
    const NodePose& pose = poses[i];
    bone->SetLocalPose(pose.position, pose.rotation, pose.scale);
  }
}

// Null if the rig has no such bone. The request is remembered for later rebinds, and the figure is
// posed at once so that the caller reads the current pose.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
  size_t index = size_t(bone);
  if (index >= m_HumanBones.size() || m_HumanBones[index] < 0) return nullptr;
  m_BonesHeld = true;
  if (std::find(m_HeldBones.begin(), m_HeldBones.end(), bone) == m_HeldBones.end())
    m_HeldBones.push_back(bone);
  HoldBone(m_HumanBones[index]);
  Pose();
  return m_Bones[size_t(m_HumanBones[index])].get();
}

// The reference points into the animator: the next call for the same skin overwrites it and Bind
// discards it.
const std::vector<Matrix4>& Animator::SkinMatrices(int skin) {
  static const std::vector<Matrix4> kNone;
  if (!m_Rig || skin < 0 || size_t(skin) >= m_SkinMatrices.size()) return kNone;
  Pose();
  const ModelSkin& source = m_Rig->skins[size_t(skin)];
  std::vector<Matrix4>& matrices = m_SkinMatrices[size_t(skin)];
  for (size_t j = 0; j < source.joints.size(); ++j) {
    Transform* bone = m_Bones[size_t(source.joints[j])].get();
    // The inverse bind matrix takes a vertex from the mesh's bind space into the joint's space,
    // and the bone's matrix takes it on to the world. A bone that is gone counts as the identity.
    matrices[j] = (bone ? bone->localToWorldMatrix() : Matrix4(1.0f)) * source.inverseBindMatrices[j];
  }
  return matrices;
}

}  // namespace engine
