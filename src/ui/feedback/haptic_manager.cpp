/*
 * Passes haptic requests through the manager to a service object, which forwards them to the
 * engine if the device supports haptics. Initialize creates that service and must have run before
 * any other call, as the forwarding methods use it unchecked. The stored switch reaches the engine
 * through SetActiveService, once at initialisation and again on each change.
 */
#include "ui/feedback/haptic_manager.h"

#include "engine/platform/haptics.h"

void HapticManager::Serialize(engine::Archive& archive) {
  Singleton::Serialize(archive);
  archive.Field("m_IsEnableHaptic", m_IsEnableHaptic);
}

void HapticManager::OnCreate() {
  Singleton::OnCreate();
  // Comes before the subscription, so that a change of the switch finds a service to pass it to.
  Initialize();
  m_IsEnableHaptic->onValueChanged.Subscribe(this, &HapticManager::OnSwitchChanged);
}

void HapticManager::OnDestroy() {
  // The stored variable may already be gone when the manager is destroyed.
  if (PPrefBoolVariable* enabled = m_IsEnableHaptic.get())
    enabled->onValueChanged.Unsubscribe(this, &HapticManager::OnSwitchChanged);
}

void HapticManager::OnSwitchChanged(Kestrune::Events::ValueDataChanged<bool>) {
  // Reads the variable rather than the value in the notification, as Initialize does.
  SetActiveService(m_IsEnableHaptic->value());
}

void HapticManager::Initialize() {
  // The method is public and may have run before OnCreate; a second run would replace the service.
  if (m_IsInitialzed) return;
  m_HapticServiceImpl = std::make_unique<HapticLibraryImpl>();
  m_HapticServiceImpl->Initialize();
  // By now the service exists, which the switch call below relies on.
  m_IsInitialzed = true;
  SetActiveService(m_IsEnableHaptic->value());
}

bool HapticManager::IsHapticsSupported() { return m_HapticServiceImpl->IsHapticsSupported(); }
void HapticManager::PlayTransientHaptic(float intensity, float sharpness) {
  m_HapticServiceImpl->PlayTransientHaptic(intensity, sharpness, this);
}
void HapticManager::PlayFlashHaptic(HapticTypes hapticType) {
  m_HapticServiceImpl->PlayFlashHaptic(hapticType);
}
void HapticManager::PlayContinuousHaptic(float intensity, float sharpness, float duration,
                                         HapticTypes hapticType) {
  // The type is handed on for the interface's sake; the library implementation ignores it.
  m_HapticServiceImpl->PlayContinuousHaptic(intensity, sharpness, duration, hapticType, this);
}
void HapticManager::UpdateContinuousHaptic(float intensity, float sharpness) {
  m_HapticServiceImpl->UpdateContinuousHaptic(intensity, sharpness);
}
void HapticManager::StopContinuousHaptic() { m_HapticServiceImpl->StopContinuousHaptic(); }
void HapticManager::StopAllHaptics() { m_HapticServiceImpl->StopAllHaptics(); }
void HapticManager::SetActiveService(bool active) { m_HapticServiceImpl->SetHapticsActive(active); }

// --- the library implementation ---

bool HapticManager::HapticLibraryImpl::IsHapticsSupported() { return engine::Haptics::IsSupported(); }

// Runs without a support check, unlike the playing and stopping calls.
void HapticManager::HapticLibraryImpl::Initialize() { engine::Haptics::Initialize(); }

void HapticManager::HapticLibraryImpl::SetHapticsActive(bool active) {
  if (IsHapticsSupported()) engine::Haptics::SetEnabled(active);
}

// The enumeration's number is used directly as the preset index, so its order must match the
// engine's presets: HeavyImpact stays 6. The lower bound catches negative values cast to the type.
int HapticManager::HapticLibraryImpl::MapToLibraryPresetType(HapticTypes type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < engine::kHapticPresetCount ? value : engine::kNoHapticPreset;
}

void HapticManager::HapticLibraryImpl::PlayFlashHaptic(HapticTypes hapticType) {
  if (IsHapticsSupported()) engine::Haptics::PlayPreset(MapToLibraryPresetType(hapticType));
}

void HapticManager::HapticLibraryImpl::PlayTransientHaptic(float intensity, float sharpness,
                                                           engine::Component*) {
  if (IsHapticsSupported()) engine::Haptics::PlayEmphasis(intensity, sharpness);
}

// Only strength, sharpness and duration shape the vibration; the default duration of 1/60 s is
// about 17 ms.
void HapticManager::HapticLibraryImpl::PlayContinuousHaptic(float intensity, float sharpness, float duration,
                                                            HapticTypes, engine::Component*) {
  if (IsHapticsSupported()) engine::Haptics::PlayConstant(intensity, sharpness, duration);
}

void HapticManager::HapticLibraryImpl::UpdateContinuousHaptic(float intensity, float sharpness) {
  if (IsHapticsSupported()) engine::Haptics::UpdateConstant(intensity, sharpness);
}

// Ends in the same engine call as StopAllHaptics, so it is no narrower than that one.
void HapticManager::HapticLibraryImpl::StopContinuousHaptic() {
  if (IsHapticsSupported()) engine::Haptics::Stop();
}

void HapticManager::HapticLibraryImpl::StopAllHaptics() {
  if (IsHapticsSupported()) engine::Haptics::Stop();
}
