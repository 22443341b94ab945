/*
 * Plays compiled animator graphs frame by frame and turns the clip times it passes into method
 * calls on the components of the same object. UpdateAll walks a copy of the enabled animators; in
 * Update each layer first advances its clocks, collecting due events, and then takes at most one
 * transition, and the events go out after the last layer. m_Values, indexed like the graph's
 * parameters, feeds conditions, speeds and blend weights alike. Start sizes m_Values and m_Layers
 * to the graph, so a new graph must go through Rebind before anything indexes them. Changes of
 * time, weight or float parameters only mark the pose as stale.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/animation/model.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

std::vector<Ref<Animator>>& Active() {
  static std::vector<Ref<Animator>> active;
  return active;
}
// The copy is needed because events sent during an update can enable or disable animators, which
// changes Active() while it would be walked. UpdateAll and PoseHeld share this one list, so
// neither may run inside the other's loop.
std::vector<Ref<Animator>>& Snapshot() {
  static std::vector<Ref<Animator>> snapshot;
  return snapshot;
}

float Fract(float x) { return x - std::floor(x); }

/// Events fire at most this often per update, whatever the frame's length.
constexpr int kMaxLoopsPerUpdate = 64;

// Looks in the type itself before its bases, so a derived type's method hides one of the same name
// further up.
const MethodInfo* FindMethodIn(const TypeInfo& type, std::string_view name) {
  if (const MethodInfo* method = type.FindMethod(name)) return method;
  for (const TypeInfo* base : type.bases) {
    if (const MethodInfo* method = FindMethodIn(*base, name)) return method;
  }
  return nullptr;
}

// The first clip's setting decides for a whole blend tree, and a state without clips counts as not
// looping.
bool Loops(const CompiledController::Motion& motion) {
  return !motion.settings.empty() && motion.settings.front()->loop;
}

}  // namespace

void Animator::Serialize(Archive& archive) {
  archive.Field("m_Controller", m_Controller);
  archive.Field("m_Model", m_Model);
}

Animator::~Animator() { ReleaseHeldBones(); }

void Animator::OnCreate() { setRuntimeAnimatorController(m_Controller.get()); }

void Animator::OnEnable() { Active().push_back(Ref<Animator>(this)); }

void Animator::OnDisable() {
  auto& active = Active();
  // The entry may already be gone, since ResetAll empties the list without disabling anyone.
  auto it = std::find(active.begin(), active.end(), Ref<Animator>(this));
  if (it != active.end()) active.erase(it);
}

// The animator shares ownership of the compiled graph, because states, clips and pending events
// are reached by pointer or index into it for as long as it plays.
void Animator::setRuntimeAnimatorController(AnimatorController* controller) {
  m_Controller = controller;
  m_Graph = controller ? controller->compiled() : nullptr;
  Rebind();
}

// The rig has to be chosen before Bind, which matches the bones to it. Start then discards running
// states, parameter values and layer weights set by callers.
void Animator::Rebind() {
  if (!m_Model.empty()) {
    m_Rig = Models::Load(m_Model);
  } else {
    m_Rig = m_Graph ? m_Graph->model : nullptr;
  }
  Bind();
  Start(m_Graph);
}

// With a null graph the lists stay empty, so layerCount() is 0 and the range checks of the layer
// methods turn every layer away.
void Animator::Start(std::shared_ptr<const CompiledController> graph) {
  m_Values.clear();
  m_Layers.clear();
  m_Pending.clear();
  m_PoseDirty = m_HeldPoseDirty = true;
  if (!graph) return;
  for (const AnimatorParameter& parameter : graph->parameters) {
    m_Values.push_back(parameter.type == AnimatorParameterType::Float ? parameter.defaultFloat
                                                                      : float(parameter.defaultBool));
  }
  for (const CompiledController::Layer& layer : graph->layers) {
    LayerRuntime runtime;
    runtime.state = layer.defaultState;
    // Makes an event at time 0 of the default state due in the first update.
    runtime.entered = true;
    runtime.weight = layer.weight;
    m_Layers.push_back(runtime);
  }
  m_Pending.reserve(8);
}

// --- parameters ---

int Animator::ParameterIndex(std::string_view name, const char* use) const {
  // The warning text without `use` is what gets remembered, so a missing name is logged once even
  // if both SetFloat and GetFloat ask for it.
  int index = m_Graph ? m_Graph->FindParameter(name) : -1;
  if (index < 0) {
    std::string warning = m_Graph ? fmt::format("the animator has no parameter '{}'", name)
                                  : std::string("the animator has no controller");
    if (std::find(m_Warned.begin(), m_Warned.end(), warning) == m_Warned.end()) {
      Log::Warning(fmt::format("{} ({})", warning, use), this);
      m_Warned.push_back(std::move(warning));
    }
  }
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  int index = ParameterIndex(name, "SetFloat");
  // A value of the wrong type is ignored without a log. Only floats make the pose stale here,
  // since they can steer a blend tree directly; a bool or trigger acts through a transition, which
  // Update takes.
  if (index >= 0 && m_Graph->parameters[size_t(index)].type == AnimatorParameterType::Float) {
    m_Values[size_t(index)] = value;
    m_PoseDirty = m_HeldPoseDirty = true;
  }
}

float Animator::GetFloat(std::string_view name) const {
  int index = ParameterIndex(name, "GetFloat");
  // The type is not checked on reading, so a bool or trigger reads as 0 or 1.
  return index >= 0 ? m_Values[size_t(index)] : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  int index = ParameterIndex(name, "SetBool");
  if (index >= 0 && m_Graph->parameters[size_t(index)].type == AnimatorParameterType::Bool)
    m_Values[size_t(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  int index = ParameterIndex(name, "GetBool");
  return index >= 0 && m_Values[size_t(index)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
  int index = ParameterIndex(name, "SetTrigger");
  if (index >= 0 && m_Graph->parameters[size_t(index)].type == AnimatorParameterType::Trigger)
    m_Values[size_t(index)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  int index = ParameterIndex(name, "ResetTrigger");
  if (index >= 0 && m_Graph->parameters[size_t(index)].type == AnimatorParameterType::Trigger)
    m_Values[size_t(index)] = 0;
}

// --- layers and states ---

int Animator::GetLayerIndex(std::string_view name) const {
  for (size_t i = 0; m_Graph && i < m_Graph->layers.size(); ++i) {
    if (m_Graph->layers[i].name == name) return int(i);
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  return layer == 0 ? 1.0f : m_Layers[size_t(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Warning(fmt::format("the animator has no layer {}", layer), this);
    return;
  }
  m_Layers[size_t(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
  m_PoseDirty = m_HeldPoseDirty = true;
}

// Any negative `layer` searches all layers in order. `stateIndex` is written only on success, and
// a failure is logged on each call, unlike a missing parameter.
int Animator::ResolveLayer(std::string_view state, int layer, int& stateIndex) const {
  for (int l = 0; m_Graph && l < layerCount(); ++l) {
    if (layer >= 0 && l != layer) continue;
    const auto& states = m_Graph->layers[size_t(l)].states;
    for (size_t s = 0; s < states.size(); ++s) {
      if (states[s].name == state) {
        stateIndex = int(s);
        return l;
      }
    }
  }
  Log::Warning(fmt::format("the animator has no state '{}'", state), this);
  return -1;
}

// Cuts to the state without a fade and drops a running one. Since `entered` is set, an event
// exactly at `normalizedTime` still fires; 0.5 starts halfway through the motion.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int stateIndex = -1;
  int l = ResolveLayer(state, layer, stateIndex);
  if (l < 0) return;
  LayerRuntime& runtime = m_Layers[size_t(l)];
  runtime.state = stateIndex;
  runtime.time = normalizedTime;
  runtime.entered = true;
  runtime.next = -1;
  m_PoseDirty = m_HeldPoseDirty = true;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
  // The view returned below points into the graph's own data, so a caller must copy the name to
  // keep it beyond a change of controller.
  if (layer < 0 || layer >= layerCount() || m_Layers[size_t(layer)].state < 0) return {};
  return m_Graph->layers[size_t(layer)].states[size_t(m_Layers[size_t(layer)].state)].name;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && m_Layers[size_t(layer)].next >= 0;
}

// `offset` is a normalized start time in the target, while `duration` is in seconds. With A fading
// into B, a new fade to C makes B the outgoing state at the time it had reached and drops A.
void Animator::BeginTransition(int layerIndex, int target, float duration, float offset) {
  LayerRuntime& layer = m_Layers[size_t(layerIndex)];
  m_PoseDirty = m_HeldPoseDirty = true;
  if (duration <= 0 || layer.state < 0) {
    layer.state = target;
    layer.time = offset;
    layer.entered = true;
    layer.next = -1;
    return;
  }
  if (layer.next >= 0) {  // a fade that is cut short continues from the state it was fading into
    layer.state = layer.next;
    layer.time = layer.nextTime;
  }
  layer.next = target;
  layer.nextTime = offset;
  layer.nextEntered = true;
  layer.fade = 0;
  layer.fadeDuration = duration;
}

// --- the frame ---

void Animator::Update(float seconds) {
  if (!m_Graph) return;
  float step = seconds * m_Speed;
  // Layers run in order and share the parameters, so a trigger used up by a transition in one
  // layer is already cleared when later layers test it.
  for (int l = 0; l < layerCount(); ++l) {
    Advance(l, step);
    TakeTransitions(l);
  }
  m_PoseDirty = m_HeldPoseDirty = true;
  // Sent last because a called method may call Play or swap the controller, which must not happen
  // while the layers are being stepped.
  SendEvents();
}

// A blend tree's length is the weighted mean of its clips' lengths: weights 0.25 and 0.75 on clips
// of 1 s and 2 s give 1.75 s. One normalized time can then drive all its clips in step. Returns 0
// for a state without clips, which callers must not divide by.
float Animator::MotionLength(int layerIndex, int state) const {
  const CompiledController::Motion& motion = m_Graph->layers[size_t(layerIndex)].states[size_t(state)].motion;
  if (motion.clips.empty()) return 0;
  if (!motion.tree) return motion.clips.front()->length;
  float weights[CompiledController::kMaxBlendChildren];
  BlendWeights(layerIndex, state, weights);
  float length = 0;
  for (size_t i = 0; i < motion.clips.size(); ++i) length += weights[i] * motion.clips[i]->length;
  return length;
}

// `weights` needs room for one entry per clip, at most kMaxBlendChildren, and at least one. The
// weights written add up to 1.
void Animator::BlendWeights(int layerIndex, int state, float* weights) const {
  const CompiledController::Motion& motion = m_Graph->layers[size_t(layerIndex)].states[size_t(state)].motion;
  size_t n = motion.clips.size();
  std::fill(weights, weights + n, 0.0f);
  if (!motion.tree || n == 1) {
    weights[0] = 1;
    return;
  }
  if (motion.type == BlendTreeType::Simple1D) {
    float p = m_Values[size_t(motion.parameter)];
    const std::vector<float>& t = motion.thresholds;
    if (p <= t.front()) {
      weights[0] = 1;
    } else if (p >= t.back()) {
      weights[n - 1] = 1;
    } else {
      // Finds the pair of thresholds around p, relying on their ascending order from Compile; the
      // bound on i keeps i + 1 inside the array. With thresholds 0, 2, 6 and p = 3, i is 1, f is
      // 1/4 and the weights are 0, 0.75, 0.25.
      size_t i = 0;
      while (i + 2 < n && p >= t[i + 1]) ++i;
      float span = t[i + 1] - t[i];
      float f = span > 0 ? (p - t[i]) / span : 0.0f;
      weights[i] = 1 - f;
      weights[i + 1] = f;
    }
    return;
  }
  // Freeform 2D by gradient bands: each child's influence falls off toward every other child.
  Vector2 p(m_Values[size_t(motion.parameter)], m_Values[size_t(motion.parameterY)]);
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    float w = 1;
    for (size_t j = 0; j < n; ++j) {
      if (i == j) continue;
      // Projects p onto the line to the other child: influence is 1 at the child itself and 0 at
      // or beyond the other. The smallest result over all others counts. For children at (0,0) and
      // (1,0) and p = (0.25,0), the influences are 0.75 and 0.25.
      Vector2 edge = motion.positions[j] - motion.positions[i];
      float length2 = glm::dot(edge, edge);
      // Children at the same position have no line between them, and dividing by its length would
      // fail; they end up with equal influence.
      if (length2 <= 0) continue;
      w = std::min(w, std::clamp(1 - glm::dot(p - motion.positions[i], edge) / length2, 0.0f, 1.0f));
    }
    weights[i] = w;
    total += w;
  }
  // When no child has influence, the first takes full weight, so the sum stays 1 and nothing is
  // divided by zero.
  if (total > 0) {
    for (size_t i = 0; i < n; ++i) weights[i] /= total;
  } else {
    weights[0] = 1;
  }
}

void Animator::Advance(int layerIndex, float seconds) {
  LayerRuntime& layer = m_Layers[size_t(layerIndex)];
  if (layer.state < 0) return;
  const auto& states = m_Graph->layers[size_t(layerIndex)].states;
  // Steps one state's clock, used for both the current state and the one being faded into, so both
  // send events during a fade. Time is never wrapped: 2.25 means a quarter into the third pass,
  // which exit times and event collection rely on.
  auto step = [&](int state, float& time, bool& entered) {
    const CompiledController::State& s = states[size_t(state)];
    float speed = s.speed * (s.speedParameter >= 0 ? m_Values[size_t(s.speedParameter)] : 1.0f);
    float length = MotionLength(layerIndex, state);
    float from = time;
    // Converts seconds to normalized time: 0.1 s at speed 2 in a clip of 0.5 s adds 0.4.
    time += seconds * speed / (length > 0 ? length : 1.0f);  // an empty state counts one second
    CollectEvents(layerIndex, state, from, time, entered);
    entered = false;
  };
  step(layer.state, layer.time, layer.entered);
  if (layer.next >= 0) {
    step(layer.next, layer.nextTime, layer.nextEntered);
    // A fade is measured in seconds scaled by the animator's speed but not by the state's, and it
    // moves forward even when the animator plays backward.
    layer.fade += std::abs(seconds);
    if (layer.fade >= layer.fadeDuration) {
      // `entered` stays false here, because the events at the start of this state were already
      // collected while it was fading in.
      layer.state = layer.next;
      layer.time = layer.nextTime;
      layer.next = -1;
    }
  }
}

void Animator::TakeTransitions(int layerIndex) {
  LayerRuntime& layer = m_Layers[size_t(layerIndex)];
  if (layer.state < 0) return;
  const CompiledController::Layer& graph = m_Graph->layers[size_t(layerIndex)];
  const CompiledController::State& current = graph.states[size_t(layer.state)];
  auto holds = [&](const CompiledController::Transition& t) {
    if (t.hasExitTime) {
      bool loops = Loops(current.motion);
      // Below 1 in a looping motion, the exit time is tested against the current pass: 0.75 holds
      // at time 2.8 but not at 2.1. From 1 up, or without looping, it is tested against the total
      // time, so 2 waits for two full passes.
      bool reached = (!loops || t.exitTime >= 1) ? layer.time >= t.exitTime : Fract(layer.time) >= t.exitTime;
      if (!reached) return false;
    }
    // All conditions must hold; a transition with neither conditions nor an exit time holds at
    // once.
    for (const CompiledController::Condition& c : t.conditions) {
      float value = m_Values[size_t(c.parameter)];
      bool ok = false;
      switch (c.mode) {
        case AnimatorConditionMode::If:
          ok = value != 0;
          break;
        case AnimatorConditionMode::IfNot:
          ok = value == 0;
          break;
        case AnimatorConditionMode::Greater:
          ok = value > c.threshold;
          break;
        case AnimatorConditionMode::Less:
          ok = value < c.threshold;
          break;
        case AnimatorConditionMode::Equals:
          ok = value == c.threshold;
          break;
        case AnimatorConditionMode::NotEqual:
          ok = value != c.threshold;
          break;
      }
      if (!ok) return false;
    }
    return true;
  };
  // Clears only the triggers named by the transition actually taken; those of transitions that
  // failed their test stay set for a later update.
  auto take = [&](const CompiledController::Transition& t) {
    for (const CompiledController::Condition& c : t.conditions) {
      if (m_Graph->parameters[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
        m_Values[size_t(c.parameter)] = 0;
    }
    BeginTransition(layerIndex, t.target, t.duration, t.offset);
  };
  for (const CompiledController::Transition& t : graph.anyState) {
    // Without this skip, a condition that stays true would restart the state, or the fade into it,
    // on every update. Other any-state transitions may interrupt a running fade.
    if (t.target == layer.state || t.target == layer.next) continue;
    if (holds(t)) return take(t);
  }
  if (layer.next >= 0) return;  // a cross-fade runs to its end
  // The order in the list is the priority, as the first transition that holds wins.
  for (const CompiledController::Transition& t : current.transitions) {
    if (holds(t)) return take(t);
  }
}

// Covers the times after `from` up to and including `to`. Consecutive updates share that border,
// so an event lying exactly on it fires once; `inclusive` adds the starting point for a state just
// entered. Backward play sends nothing.
void Animator::CollectEvents(int layerIndex, int state, float from, float to, bool inclusive) {
  const CompiledController::Motion& motion = m_Graph->layers[size_t(layerIndex)].states[size_t(state)].motion;
  if (motion.clips.empty() || to < from) return;
  size_t chosen = 0;  // a blend tree sends the events of its strongest clip
  if (motion.tree) {
    float weights[CompiledController::kMaxBlendChildren];
    BlendWeights(layerIndex, state, weights);
    chosen = size_t(std::max_element(weights, weights + motion.clips.size()) - weights);
  }
  const AnimationClipSettings& settings = *motion.settings[chosen];
  float length = motion.clips[chosen]->length;
  for (const AnimationEvent& event : settings.events) {
    // Turns seconds into normalized time, so 0.5 s in a clip of 2 s is 0.25. An event placed past
    // the clip's end is moved to the end and still fires.
    float phase = length > 0 ? std::clamp(event.time / length, 0.0f, 1.0f) : 0.0f;
    auto due = [&](float at) { return (inclusive ? at >= from : at > from) && at <= to; };
    if (!settings.loop) {
      if (due(phase)) m_Pending.push_back({&event});
      continue;
    }
    // Picks the first pass whose event is not before `from`. With phase 0.25, from 1.9 and to 3.5,
    // ceil(1.65) is 2, so the event fires at 2.25 and 3.25.
    float first = std::ceil(from - phase);
    for (int k = 0; k < kMaxLoopsPerUpdate; ++k) {
      float at = first + float(k) + phase;
      if (at > to) break;
      if (due(at)) m_Pending.push_back({&event});
    }
  }
}

void Animator::SendEvents() {
  // The size is read again on each pass because a called method can restart the graph, which
  // empties m_Pending, or destroy this animator.
  for (size_t i = 0; i < m_Pending.size() && !IsDestroying(); ++i) {
    const AnimationEvent& event = *m_Pending[i].event;
    bool received = false;
    const auto& components = sceneObject().components();
    for (size_t c = 0; c < components.size(); ++c) {
      Component* target = components[c];
      if (target->IsDestroying()) continue;
      const MethodInfo* method = FindMethodIn(TypeRegistry::TypeOf(*target), event.function);
      // The search goes on after a match, so every component that has the method receives the
      // event.
      if (!method) continue;
      received = true;
      Guarded(target, [&] { method->call(*target, method->argumentType ? event.argument : std::any()); });
    }
    if (!received) {
      std::string warning = fmt::format("no component receives the animation event '{}'", event.function);
      if (std::find(m_Warned.begin(), m_Warned.end(), warning) == m_Warned.end()) {
        Log::Warning(warning, this);
        m_Warned.push_back(std::move(warning));
      }
    }
  }
  m_Pending.clear();
}

void Animator::UpdateAll(float seconds) {
  auto& snapshot = Snapshot();
  snapshot.assign(Active().begin(), Active().end());
  // An animator enabled during the loop is not in the copy and starts next frame; one disabled or
  // destroyed meanwhile is skipped by the test below.
  for (const Ref<Animator>& ref : snapshot) {
    Animator* animator = ref.get();
    if (!animator || animator->IsDestroying() || !animator->isActiveAndEnabled()) continue;
    Guarded(animator, [&] { animator->Update(seconds); });
  }
}

// Takes a fresh copy, since the events of UpdateAll may have changed who is enabled. A figure
// without a skin is posed whole, which covers its held bones too, so they need no marking.
void Animator::PoseHeld() {
  auto& snapshot = Snapshot();
  snapshot.assign(Active().begin(), Active().end());
  for (const Ref<Animator>& ref : snapshot) {
    Animator* animator = ref.get();
    if (!animator) continue;
    if (animator->m_Unskinned) {
      Guarded(animator, [&] { animator->Pose(); });
    } else if (animator->m_BonesHeld) {
      animator->MarkHeldBonesStale();
    }
  }
}

void Animator::ResetAll() {
  Active().clear();
  Snapshot().clear();
}

}  // namespace engine
