#pragma once
// AnimatorController: an animator graph authored in content (content/animators/*.yaml):
//
//   asset:
//     type: AnimatorController
//     m_Model: models/humanoid.glb          # the clips that states name come from this model
//     m_Parameters: [{name: Forward, type: Float}, {name: Armed, type: Bool}, {name: Attack, type: Trigger}]
//     m_Clips: {strike: {loop: false, events: [{time: 0.3, function: TriggerAnimationEvent, parameter:
//     AttackStart}]}} m_Layers:
//       - name: Base
//         defaultState: Move
//         states:
//           - name: Move
//             blendTree: {type: Simple1D, parameter: Forward, children: [{clip: idle, threshold: 0}, ...]}
//             transitions: [{to: Crouch, duration: 0.2, conditions: [{parameter: Stealth, mode: If}]}]
//       - {name: UpperBody, weight: 0, mask: [Spine], states: [...], anyState: [...]}
//
// A layer's mask names bones; each covers its whole subtree. Event times are seconds of the clip. An
// override names a base controller and swaps clips by name (m_Base, m_ClipOverrides), keeping its graph.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/node.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

class Model;
struct AnimationClip;

ENGINE_ENUM(AnimatorParameterType, int, Float = 0, Bool, Trigger)
ENGINE_ENUM(AnimatorConditionMode, int, If = 0, IfNot, Greater, Less, Equals, NotEqual)
ENGINE_ENUM(BlendTreeType, int, Simple1D = 0, Freeform2D)

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  bool defaultBool = false;
  void Serialize(Archive& archive);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  void Serialize(Archive& archive);
};

struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;     // normalized time of the source state
  float duration = 0.1f;  // seconds of cross-fade
  float offset = 0;       // normalized time at which the target starts
  SourceLocation location;
  void Serialize(Archive& archive);
};

struct BlendTreeChild {
  std::string clip;
  float threshold = 0;     // Simple1D
  Vector2 position{0, 0};  // Freeform2D
  void Serialize(Archive& archive);
};

struct BlendTree {
  BlendTreeType type = BlendTreeType::Simple1D;
  std::string parameter;
  std::string parameterY;  // Freeform2D
  std::vector<BlendTreeChild> children;
  void Serialize(Archive& archive);
};

struct AnimatorState {
  std::string name;
  std::string clip;  // or a blend tree; a state with neither leaves the bones to the layers below
  std::optional<BlendTree> blendTree;
  float speed = 1;
  std::string speedParameter;  // a float that multiplies the speed
  std::vector<AnimatorTransition> transitions;
  SourceLocation location;
  void Serialize(Archive& archive);
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;  // the base layer always counts fully
  std::vector<std::string> mask;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  SourceLocation location;
  void Serialize(Archive& archive);
};

/// A text event at a clip time: calls `function` on every component of the animator's object that
/// content may call it on, with `parameter` as its text argument.
struct AnimationEvent {
  float time = 0;  // seconds of the clip
  std::string function;
  std::string parameter;
  std::any argument;  // `parameter` ready to hand over
  void Serialize(Archive& archive);
};

struct AnimationClipSettings {
  bool loop = true;
  std::vector<AnimationEvent> events;
  void Serialize(Archive& archive);
};

/// The graph with names resolved to indices and clips; built once per controller, shared by animators.
struct CompiledController {
  static constexpr size_t kMaxBlendChildren = 16;
  struct Motion {
    std::vector<const AnimationClip*> clips;  // one for a plain clip
    std::vector<int> clipIndices;             // into CompiledController::clips
    std::vector<const AnimationClipSettings*> settings;
    bool tree = false;
    BlendTreeType type = BlendTreeType::Simple1D;
    int parameter = -1, parameterY = -1;
    std::vector<float> thresholds;
    std::vector<Vector2> positions;
  };
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int target;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime, duration, offset;
  };
  struct State {
    std::string name;
    Motion motion;
    float speed;
    int speedParameter;
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    float weight;
    std::vector<std::string> mask;
    int defaultState;
    std::vector<State> states;
    std::vector<Transition> anyState;
  };
  std::shared_ptr<const Model> model;
  std::vector<AnimatorParameter> parameters;
  std::vector<Layer> layers;
  std::vector<const AnimationClip*> clips;                    // every clip that a state plays
  std::map<std::string, AnimationClipSettings> clipSettings;  // copied, so that the graph stands alone

  int FindParameter(std::string_view name) const;
};

class AnimatorController : public DataAsset {
 public:
  void Serialize(Archive& archive) override;

  /// The resolved graph; null until the fields have been read.
  std::shared_ptr<const CompiledController> compiled() const { return m_Compiled; }
  /// Resolves names and clips; a ContentError at the authored line for any that does not resolve.
  void Compile();

 private:
  std::string m_Model;
  Ref<AnimatorController> m_Base;
  std::map<std::string, std::string> m_ClipOverrides;  // clip name of the base -> clip to play
  std::vector<AnimatorParameter> m_Parameters;
  std::map<std::string, AnimationClipSettings> m_Clips;
  std::vector<AnimatorLayer> m_Layers;
  SourceLocation m_Location;
  std::shared_ptr<const CompiledController> m_Compiled;
};

}  // namespace engine
