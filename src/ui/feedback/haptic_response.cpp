#include "ui/feedback/haptic_response.h"

#include "engine/core/time.h"

void HapticResponse::Serialize(engine::Archive& archive) {
  archive.Field("m_IsContinuousHaptic", m_IsContinuousHaptic);
  archive.Field("m_IsUpdateIntensityAndSharpness", m_IsUpdateIntensityAndSharpness);
  archive.Field("m_IntensityCurve", m_IntensityCurve);
  archive.Field("m_SharpnessCurve", m_SharpnessCurve);
  archive.Field("m_HapticFrequency", m_HapticFrequency);
  archive.Field("m_HapticIntensity", m_HapticIntensity);
  archive.Field("m_HapticSharpness", m_HapticSharpness);
  archive.Field("m_HapticTypes", m_HapticTypes);
  archive.Field("m_HapticUpdateMode", m_HapticUpdateMode);
  archive.Field("m_HapticNotifierMono", m_HapticNotifierMono);
}

IHapticNotifier* HapticResponse::Notifier() const {
  return dynamic_cast<IHapticNotifier*>(m_HapticNotifierMono.get());
}

void HapticResponse::OnEnable() {
  if (IHapticNotifier* notifier = Notifier()) {
    notifier->onBeginHaptic().Subscribe(this, &HapticResponse::OnBeginHaptic);
    notifier->onStopHaptic().Subscribe(this, &HapticResponse::OnStopHaptic);
  }
}

void HapticResponse::OnDisable() {
  if (IHapticNotifier* notifier = Notifier()) {
    notifier->onBeginHaptic().Unsubscribe(this, &HapticResponse::OnBeginHaptic);
    notifier->onStopHaptic().Unsubscribe(this, &HapticResponse::OnStopHaptic);
  }
}

void HapticResponse::OnStart() { m_HapticService = HapticManager::Instance(); }

void HapticResponse::OnBeginHaptic() {
  if (!m_IsContinuousHaptic) {
    RateLimitedPlay();
    return;
  }
  OnStopHaptic();
  m_HapticContinuousCoroutine = StartRoutine(RepeatHaptic());
}

void HapticResponse::OnStopHaptic() {
  if (!m_IsContinuousHaptic || !m_HapticContinuousCoroutine) return;
  StopRoutine(m_HapticContinuousCoroutine);
  m_HapticContinuousCoroutine = {};
  m_HapticService->StopContinuousHaptic();
}

void HapticResponse::RateLimitedPlay() {
  const float now = float(engine::Time::time());
  if (now - m_HapticDiscreteTimestamp < m_HapticFrequency) return;
  m_HapticDiscreteTimestamp = now;
  PlayByMode();
}

void HapticResponse::PlayByMode() {
  switch (m_HapticUpdateMode) {
    case HapticUpdateMode::Continuous:
      m_HapticService->PlayContinuousHaptic(m_HapticIntensity, m_HapticSharpness, m_HapticFrequency,
                                            m_HapticTypes);
      break;
    case HapticUpdateMode::Discrete:
      m_HapticService->PlayFlashHaptic(m_HapticTypes);
      break;
    case HapticUpdateMode::Transient:
      m_HapticService->PlayTransientHaptic(m_HapticIntensity, m_HapticSharpness);
      break;
  }
}

engine::Routine HapticResponse::RepeatHaptic() {
  float lastPlay = std::numeric_limits<float>::lowest();
  const float start = float(engine::Time::time());
  while (true) {
    const float now = float(engine::Time::time());
    if (now - lastPlay > m_HapticFrequency) {
      lastPlay = now;
      PlayByMode();
    }
    if (m_IsUpdateIntensityAndSharpness && m_HapticUpdateMode != HapticUpdateMode::Discrete) {
      m_HapticService->UpdateContinuousHaptic(m_IntensityCurve.Evaluate(now - start),
                                              m_SharpnessCurve.Evaluate(now - start));
    }
    YIELD(nullptr);
  }
}
