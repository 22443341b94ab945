/*
 * Reads animator controllers from an archive and compiles them into the flat form an animator
 * plays, with names resolved to indices and clip pointers. On reading, the parts that can be at
 * fault note their source location, so that a later error can point at them. Compile runs after
 * the controller's own fields are in and works in a fixed order of bases, model, parameters and
 * layers, as each step looks up names in the results of those before. The first mistake throws a
 * ContentError, and m_Compiled is replaced only at the very end, so a failed compile leaves it as
 * it was.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/animation/model.h"
#include "engine/core/archive.h"

namespace engine {
namespace {

SourceLocation Where(Archive& archive) {
  return archive.input() ? archive.input()->location() : SourceLocation{};
}

// Being marked as never returning lets lambdas such as stateIndex end in a call to it without a
// return value.
[[noreturn]] void Fail(const SourceLocation& location, const std::string& reason) {
  throw ContentError(location, reason);
}

}  // namespace

void AnimatorParameter::Serialize(Archive& archive) {
  archive.Field("name", name);
  archive.Field("type", type);
  archive.Field("defaultFloat", defaultFloat);
  archive.Field("defaultBool", defaultBool);
}

void AnimatorCondition::Serialize(Archive& archive) {
  archive.Field("parameter", parameter);
  archive.Field("mode", mode);
  archive.Field("threshold", threshold);
}

void AnimatorTransition::Serialize(Archive& archive) {
  // The location is not a field of its own, so it is noted on reading and never written out.
  if (archive.IsReading()) location = Where(archive);
  archive.Field("to", to);
  archive.Field("conditions", conditions);
  archive.Field("hasExitTime", hasExitTime);
  archive.Field("exitTime", exitTime);
  archive.Field("duration", duration);
  archive.Field("offset", offset);
}

void BlendTreeChild::Serialize(Archive& archive) {
  archive.Field("clip", clip);
  archive.Field("threshold", threshold);
  archive.Field("position", position);
}

void BlendTree::Serialize(Archive& archive) {
  archive.Field("type", type);
  archive.Field("parameter", parameter);
  archive.Field("parameterY", parameterY);
  archive.Field("children", children);
}

void AnimatorState::Serialize(Archive& archive) {
  if (archive.IsReading()) location = Where(archive);
  archive.Field("name", name);
  archive.Field("clip", clip);
  archive.Field("blendTree", blendTree);
  archive.Field("speed", speed);
  archive.Field("speedParameter", speedParameter);
  archive.Field("transitions", transitions);
}

void AnimatorLayer::Serialize(Archive& archive) {
  if (archive.IsReading()) location = Where(archive);
  archive.Field("name", name);
  archive.Field("weight", weight);
  archive.Field("mask", mask);
  archive.Field("defaultState", defaultState);
  archive.Field("states", states);
  archive.Field("anyState", anyState);
}

void AnimationEvent::Serialize(Archive& archive) {
  archive.Field("time", time);
  archive.Field("function", function);
  archive.Field("parameter", parameter);
  // The animator passes `argument` to the called method, not `parameter`, so changing the
  // parameter after reading has no effect on what is sent.
  if (archive.IsReading()) argument = parameter;
}

void AnimationClipSettings::Serialize(Archive& archive) {
  archive.Field("loop", loop);
  archive.Field("events", events);
}

// Returns the first match, which Compile also uses to detect names declared twice.
int CompiledController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return int(i);
  }
  return -1;
}

void AnimatorController::Serialize(Archive& archive) {
  if (archive.IsReading()) m_Location = Where(archive);
  archive.Field("m_Model", m_Model);
  archive.Field("m_Base", m_Base);
  archive.Field("m_ClipOverrides", m_ClipOverrides);
  archive.Field("m_Parameters", m_Parameters);
  archive.Field("m_Clips", m_Clips);
  archive.Field("m_Layers", m_Layers);
  // Must come after all fields. Compile also reads the bases' fields directly, so a base has to be
  // fully read by this point.
  if (archive.IsReading()) Compile();
}

void AnimatorController::Compile() {
  // An override plays the graph of the controller at the end of its chain of bases.
  const AnimatorController* graph = this;
  // Starts with this controller, so a chain leading back to it is caught as well. The later walks
  // along m_Base have no such guard and would never end on a cycle.
  std::set<const AnimatorController*> seen{this};
  while (graph->m_Base) {
    graph = graph->m_Base.get();
    if (!seen.insert(graph).second) Fail(m_Location, "the controller's bases form a cycle");
  }
  // An override may still bring its own model, clip settings and clip replacements; only layers
  // and parameters are refused.
  if (m_Base && (!m_Layers.empty() || !m_Parameters.empty()))
    Fail(m_Location, "an override takes its layers and parameters from its base");

  std::string modelPath;
  // The nearest model wins: the controller's own if it names one, else that of the closest base
  // that does.
  for (const AnimatorController* at = this; at && modelPath.empty(); at = at->m_Base.get()) {
    modelPath = at->m_Model;
  }
  if (modelPath.empty()) Fail(m_Location, "the controller names no model (m_Model)");
  auto compiled = std::make_shared<CompiledController>();
  try {
    compiled->model = Models::Load(modelPath);
  } catch (const ContentError& error) {
    Fail(m_Location,
         fmt::format("model '{}': {}: {}", modelPath, error.location().ToString(), error.reason()));
  }
  const Model& model = *compiled->model;

  // The nearest controller in the chain with an entry for the clip supplies all its settings;
  // entries are not merged, and a clip without any gets the defaults. Motions and pending events
  // keep pointers into this container, so its elements must stay in place while others are added.
  auto clipSettings = [&](const std::string& clip) -> const AnimationClipSettings* {
    if (auto it = compiled->clipSettings.find(clip); it != compiled->clipSettings.end()) return &it->second;
    AnimationClipSettings& settings = compiled->clipSettings[clip];
    for (const AnimatorController* at = this; at; at = at->m_Base.get()) {
      if (auto it = at->m_Clips.find(clip); it != at->m_Clips.end()) {
        settings = it->second;
        break;
      }
    }
    return &settings;
  };
  auto addClip = [&](CompiledController::Motion& motion, std::string name, const SourceLocation& where) {
    // The replacement is applied once and not followed further: with walk to run and run to
    // sprint, walk plays run. Settings are then looked up under the replacing name.
    if (auto it = m_ClipOverrides.find(name); it != m_ClipOverrides.end()) name = it->second;
    const AnimationClip* clip = model.FindClip(name);
    if (!clip) Fail(where, fmt::format("no clip '{}' in {}", name, modelPath));
    motion.clips.push_back(clip);
    motion.settings.push_back(clipSettings(name));
    auto known = std::find(compiled->clips.begin(), compiled->clips.end(), clip);
    // For a clip not yet listed, `known` is the end, so the index equals the current size, which
    // is where the push below puts it: with two clips listed, a new one gets 2. `known` may not be
    // used after that push.
    motion.clipIndices.push_back(int(known - compiled->clips.begin()));
    if (known == compiled->clips.end()) compiled->clips.push_back(clip);
  };
  for (const auto& [name, settings] : m_Clips) {
    for (const AnimationEvent& event : settings.events) {
      if (event.function.empty())
        Fail(m_Location, fmt::format("an event of clip '{}' names no function", name));
    }
  }

  compiled->parameters = graph->m_Parameters;
  for (size_t i = 0; i < compiled->parameters.size(); ++i) {
    // FindParameter yields the first match, so a second declaration at index 3 of a name already
    // at 1 finds 1 and fails.
    if (compiled->FindParameter(compiled->parameters[i].name) != int(i))
      Fail(m_Location, fmt::format("the parameter '{}' is declared twice", compiled->parameters[i].name));
  }
  // Blend trees and state speeds need a number and pass `floatOnly`; conditions accept every type
  // and check the fit themselves.
  auto parameter = [&](const std::string& name, const SourceLocation& where, bool floatOnly) {
    int index = compiled->FindParameter(name);
    if (index < 0) Fail(where, fmt::format("no parameter '{}'", name));
    if (floatOnly && compiled->parameters[size_t(index)].type != AnimatorParameterType::Float)
      Fail(where, fmt::format("the parameter '{}' is not a float", name));
    return index;
  };

  // The layers come from the end of the chain, so an error in an override may point into its
  // base's source.
  for (const AnimatorLayer& source : graph->m_Layers) {
    CompiledController::Layer layer;
    layer.name = source.name;
    layer.weight = source.weight;
    layer.mask = source.mask;
    for (const std::string& bone : source.mask) {
      if (model.FindNode(bone) < 0) Fail(source.location, fmt::format("the mask names no bone '{}'", bone));
    }
    if (source.states.empty())
      Fail(source.location, fmt::format("the layer '{}' has no states", source.name));
    auto stateIndex = [&](const std::string& name, const SourceLocation& where) {
      for (size_t i = 0; i < source.states.size(); ++i) {
        if (source.states[i].name == name) return int(i);
      }
      Fail(where, fmt::format("no state '{}' in the layer '{}'", name, source.name));
    };
    auto transition = [&](const AnimatorTransition& t) {
      // A negative duration becomes 0, which the animator treats as an immediate cut.
      CompiledController::Transition out{stateIndex(t.to, t.location), {},      t.hasExitTime, t.exitTime,
                                         std::max(0.0f, t.duration),   t.offset};
      for (const AnimatorCondition& c : t.conditions) {
        int index = parameter(c.parameter, t.location, false);
        AnimatorParameterType type = compiled->parameters[size_t(index)].type;
        bool truth = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
        // Floats take only comparisons, bools only If and IfNot, and triggers only If. The first
        // test fails both a float with If and a bool with Greater, since the two sides are then
        // equal.
        if ((type == AnimatorParameterType::Float) == truth ||
            (type == AnimatorParameterType::Trigger && c.mode != AnimatorConditionMode::If))
          Fail(t.location, fmt::format("the condition on '{}' does not fit its type", c.parameter));
        out.conditions.push_back({index, c.mode, c.threshold});
      }
      return out;
    };
    for (const AnimatorState& state : source.states) {
      // The pointer difference is the state's own position; a different first match means the name
      // was used before.
      if (stateIndex(state.name, state.location) != int(&state - source.states.data()))
        Fail(state.location, fmt::format("the state '{}' is declared twice", state.name));
      CompiledController::State out;
      out.name = state.name;
      out.speed = state.speed;
      out.speedParameter =
          state.speedParameter.empty() ? -1 : parameter(state.speedParameter, state.location, true);
      // Having neither is allowed: the motion stays empty and the animator counts one second as
      // its length.
      if (!state.clip.empty() && state.blendTree)
        Fail(state.location, "a state plays a clip or a blend tree, not both");
      if (!state.clip.empty()) addClip(out.motion, state.clip, state.location);
      if (state.blendTree) {
        const BlendTree& tree = *state.blendTree;
        CompiledController::Motion& motion = out.motion;
        motion.tree = true;
        motion.type = tree.type;
        motion.parameter = parameter(tree.parameter, state.location, true);
        if (tree.type == BlendTreeType::Freeform2D)
          motion.parameterY = parameter(tree.parameterY, state.location, true);
        // The upper limit protects the animator, which computes blend weights in arrays of
        // kMaxBlendChildren entries.
        if (tree.children.empty() || tree.children.size() > CompiledController::kMaxBlendChildren)
          Fail(state.location, "a blend tree has 1 to 16 children");
        std::vector<BlendTreeChild> children = tree.children;
        // The animator's search for the surrounding thresholds needs ascending order. Sorting a
        // copy leaves the source as written, and children with equal thresholds keep their order.
        if (tree.type == BlendTreeType::Simple1D)
          std::stable_sort(
              children.begin(), children.end(),
              [](const BlendTreeChild& a, const BlendTreeChild& b) { return a.threshold < b.threshold; });
        // Clips, settings, thresholds and positions get one entry per child in the same order,
        // because the animator uses one index for all of them.
        for (const BlendTreeChild& child : children) {
          addClip(motion, child.clip, state.location);
          motion.thresholds.push_back(child.threshold);
          motion.positions.push_back(child.position);
        }
      }
      layer.states.push_back(std::move(out));
    }
    // States were added one for one, so index i means the same state in both lists, and the target
    // indices found in the source fit the compiled layer.
    for (size_t i = 0; i < source.states.size(); ++i) {
      for (const AnimatorTransition& t : source.states[i].transitions)
        layer.states[i].transitions.push_back(transition(t));
    }
    for (const AnimatorTransition& t : source.anyState) layer.anyState.push_back(transition(t));
    // An unnamed default is the first state, which exists because empty layers were refused above.
    layer.defaultState = source.defaultState.empty() ? 0 : stateIndex(source.defaultState, source.location);
    compiled->layers.push_back(std::move(layer));
  }
  // Animators already playing share ownership of the former graph and go on with it until they are
  // given a controller again.
  m_Compiled = std::move(compiled);
}

}  // namespace engine
