#pragma once
// HapticResponse turns a notifier's begin and stop signals into haptics: one rate-limited play per
// begin, or a routine that repeats plays (and can drive intensity and sharpness from curves) until stop.

#include <limits>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "ui/feedback/haptic_manager.h"

/// Something that signals when haptics should begin and stop: two parameterless events.
class IHapticNotifier {
 public:
  virtual ~IHapticNotifier() = default;
  virtual engine::Event<>& onBeginHaptic() = 0;
  virtual engine::Event<>& onStopHaptic() = 0;
};

namespace haptic_response_detail {
/// Continuous: a constant pattern of the interval's length; Discrete: a preset; Transient: one pulse.
ENGINE_ENUM(HapticUpdateMode, int, Continuous = 0, Discrete = 1, Transient = 2)
}  // namespace haptic_response_detail

class HapticResponse : public engine::Component {
 public:
  using HapticUpdateMode = haptic_response_detail::HapticUpdateMode;

  void Serialize(engine::Archive& archive) override;

  /// The notifier's begin: one rate-limited play, or (continuous) the repeat routine, restarted.
  void OnBeginHaptic();
  /// The notifier's stop: ends the repeat routine and the continuous haptic.
  void OnStopHaptic();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void RateLimitedPlay();
  void PlayByMode();
  engine::Routine RepeatHaptic();
  IHapticNotifier* Notifier() const;

  bool m_IsContinuousHaptic = true;
  bool m_IsUpdateIntensityAndSharpness = false;
  engine::AnimationCurve m_IntensityCurve;  // over seconds since the routine began
  engine::AnimationCurve m_SharpnessCurve;
  float m_HapticFrequency = 0.25f;  // seconds: the least interval between plays
  float m_HapticIntensity = 0.5f;
  float m_HapticSharpness = 0.5f;
  HapticTypes m_HapticTypes = HapticTypes::MediumImpact;
  HapticUpdateMode m_HapticUpdateMode = HapticUpdateMode::Continuous;
  engine::Ref<engine::Component> m_HapticNotifierMono;
  float m_HapticDiscreteTimestamp = std::numeric_limits<float>::lowest();  // game seconds
  engine::RoutineHandle m_HapticContinuousCoroutine;
  engine::Ref<HapticManager> m_HapticService;
};
