#pragma once
// Animator: plays an animator graph (AnimatorController) on a figure. Once per frame, after routines,
// every enabled animator advances its layers' states, takes the transitions whose conditions hold,
// and sends the events of the clip times it passed to the components on its object, headless too.
// The bones are posed lazily: only when a bone is asked for or the figure is drawn. The bones that hold
// something (a weapon in a hand) and those above them are posed when their placement is read. A figure
// without a skin is never drawn through its bones (an interface picture, a rigid prop), so it is posed
// every frame.
//
// The figure's bones are child objects named after the model's nodes; binding finds them and makes
// those that the object does not have, so a template may carry bones of its own (with ragdoll bodies).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/human_bones.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class AnimatorController;
class Model;
struct AnimationClip;
struct AnimationEvent;
struct CompiledController;

class Animator : public Component, private PoseSource {
 public:
  ~Animator() override;
  void Serialize(Archive& archive) override;

  AnimatorController* runtimeAnimatorController() const { return m_Controller.get(); }
  /// Starts the graph afresh: parameters at their defaults, every layer in its default state.
  void setRuntimeAnimatorController(AnimatorController* controller);
  /// The figure whose bones are driven: the animator's own model, else the controller's.
  const Model* model() const { return m_Rig.get(); }

  // Parameters. A name that the graph lacks is logged once and ignored.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Layers: 0 is the base layer, whose weight always counts as 1.
  int layerCount() const { return int(m_Layers.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// Jumps to a state; `layer` -1 is the first layer that has a state of that name.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  std::string_view GetCurrentStateName(int layer) const;
  bool IsInTransition(int layer) const;

  /// The bone's object, posed for this frame; null when the figure has no such bone.
  Transform* GetBoneTransform(HumanBodyBones bone);
  /// Finds (or makes) the bones again and restarts the graph.
  void Rebind();

  float speed() const { return m_Speed; }
  void setSpeed(float speed) { m_Speed = speed; }

  /// Advances the graph by `seconds` of game time and sends the events passed; the frame calls it.
  void Update(float seconds);
  /// Writes the current pose to the bones when it changed.
  void Pose();
  /// Writes the current pose to the held bones and those above them only, when it changed: what hangs
  /// on a bone follows it, and the rest of the figure waits for a full pose.
  void PoseHeldBones();
  /// World matrices of a skin's joints times their inverse bind matrices, for the renderer: a vertex of
  /// the skinned mesh lands at sum(weight × matrix × position). Poses first.
  const std::vector<Matrix4>& SkinMatrices(int skin = 0);

  /// The frame's step: every enabled animator, in the order they were enabled.
  static void UpdateAll(float seconds);
  /// After the frame's step: marks the bones that something holds (a weapon in a hand, a bone asked
  /// for), with the chain above them, as moved, so that reading where they or what hangs on them are
  /// poses them first; and poses the whole of every figure that has no skin. What hangs on a bone
  /// follows it whether or not the figure is drawn, so a run without a window plays as one with it.
  /// Drawing poses each skinned figure whole by itself.
  static void PoseHeld();
  static void ResetAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerRuntime {
    int state = -1;
    float time = 0;        // normalized: 1 is one length of the state's motion
    bool entered = false;  // events at the very start of the state are still due
    int next = -1;         // the state being faded into, or -1
    float nextTime = 0;
    bool nextEntered = false;
    float fade = 0, fadeDuration = 0;  // seconds
    float weight = 1;
  };
  struct Pending {
    const AnimationEvent* event;
  };

  void Start(std::shared_ptr<const CompiledController> graph);
  int ParameterIndex(std::string_view name, const char* use) const;
  void Advance(int layerIndex, float seconds);
  void TakeTransitions(int layerIndex);
  void BeginTransition(int layerIndex, int target, float duration, float offset);
  float MotionLength(int layerIndex, int state) const;
  void BlendWeights(int layerIndex, int state, float* weights) const;
  void CollectEvents(int layerIndex, int state, float from, float to, bool inclusive);
  void SendEvents();
  void Bind();
  struct NodePose;
  /// Room for `count` nodes, shared by every animator; grows to the largest rig, then allocates nothing.
  static NodePose* PoseRecords(size_t count);
  void Accumulate(int layerIndex, int state, float time, float weight, bool heldOnly, NodePose* poses);
  /// Blends the layers into the bones of `nodes`, or into every bone when it is null.
  void PoseNodes(const std::vector<int>* nodes);
  void HoldBone(int node);
  /// Lets go of the bones that asked this animator for their pose.
  void ReleaseHeldBones();
  /// Marks the held chains as moved, so that the next read of them poses them.
  void MarkHeldBonesStale();
  void PoseBeforeRead() override;
  int ResolveLayer(std::string_view state, int layer, int& stateIndex) const;

  Ref<AnimatorController> m_Controller;
  std::string m_Model;  // the rig; empty: the controller's model
  float m_Speed = 1;

  std::shared_ptr<const CompiledController> m_Graph;
  std::shared_ptr<const Model> m_Rig;
  std::vector<float> m_Values;  // per parameter; bools and triggers are 0 or 1
  std::vector<LayerRuntime> m_Layers;
  std::vector<Pending> m_Pending;
  mutable std::vector<std::string> m_Warned;

  // Binding and posing, per node of the rig.
  std::vector<Ref<Transform>> m_Bones;
  std::vector<bool> m_Animated;
  std::vector<std::vector<float>> m_Masks;         // per layer
  std::vector<std::vector<int>> m_ChannelTargets;  // per clip of the graph, per channel: a rig node
  std::vector<int> m_HumanBones;                   // per HumanBodyBones: a rig node or -1
  std::vector<std::vector<Matrix4>> m_SkinMatrices;
  std::vector<HumanBodyBones> m_HeldBones;  // the bones asked for, which stay held
  std::vector<char> m_Held;                 // per node: a held bone or one above it
  std::vector<int> m_HeldNodes;             // those nodes, parents first
  bool m_PoseDirty = true;
  bool m_HeldPoseDirty = true;  // the held bones' pose is stale; a full pose clears it too
  bool m_BonesHeld = false;     // a bone was asked for: pose its chain every frame from then on
  bool m_Unskinned = false;     // the rig has no skin, so no drawing poses it: pose every frame
};

}  // namespace engine
