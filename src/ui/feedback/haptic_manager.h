#pragma once
// The one haptics service: preset, transient and continuous vibration through a small service
// interface, whose library implementation skips every call on a device without haptics. The player's
// stored switch drives the library's global switch; the manager never checks it itself.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/core/singleton.h"
#include "framework/data/pref_variables.h"

ENGINE_ENUM(HapticTypes, int, Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4,
            MediumImpact = 5, HeavyImpact = 6, RigidImpact = 7, SoftImpact = 8, None = 9)

class HapticManager : public Singleton<HapticManager> {
 public:
  static constexpr float kDefaultContinuousDuration = 1.0f / 60.0f;  // seconds

  /// What the manager calls; `mono` names the calling component and is not used by the library.
  class HapticServiceImpl {
   public:
    virtual ~HapticServiceImpl() = default;
    virtual bool IsHapticsSupported() = 0;
    virtual void PlayTransientHaptic(float intensity = 1, float sharpness = 1,
                                     engine::Component* mono = nullptr) = 0;
    virtual void PlayFlashHaptic(HapticTypes hapticType = HapticTypes::MediumImpact) = 0;
    virtual void PlayContinuousHaptic(float intensity = 1, float sharpness = 1,
                                      float duration = kDefaultContinuousDuration,
                                      HapticTypes hapticType = HapticTypes::MediumImpact,
                                      engine::Component* mono = nullptr) = 0;
    virtual void UpdateContinuousHaptic(float intensity = 1, float sharpness = 1) = 0;
    virtual void StopContinuousHaptic() = 0;
    virtual void StopAllHaptics() = 0;
    virtual void SetHapticsActive(bool active) = 0;
    virtual void Initialize() = 0;
  };

  /// The engine's haptics; every call but the support check and initialisation does nothing on a
  /// device without haptics.
  class HapticLibraryImpl : public HapticServiceImpl {
   public:
    bool IsHapticsSupported() override;
    void PlayTransientHaptic(float intensity = 1, float sharpness = 1,
                             engine::Component* mono = nullptr) override;
    void PlayFlashHaptic(HapticTypes hapticType = HapticTypes::MediumImpact) override;
    void PlayContinuousHaptic(float intensity = 1, float sharpness = 1,
                              float duration = kDefaultContinuousDuration,
                              HapticTypes hapticType = HapticTypes::MediumImpact,
                              engine::Component* mono = nullptr) override;
    void UpdateContinuousHaptic(float intensity = 1, float sharpness = 1) override;
    void StopContinuousHaptic() override;
    void StopAllHaptics() override;
    void SetHapticsActive(bool active) override;
    void Initialize() override;

    /// Presets 0 to 8 keep their number; None and anything unknown play nothing.
    static int MapToLibraryPresetType(HapticTypes type);
  };

  void Serialize(engine::Archive& archive) override;

  bool IsHapticsSupported();
  void PlayTransientHaptic(float intensity = 1, float sharpness = 1);
  /// Plays the preset of that name once, now; None plays nothing.
  void PlayFlashHaptic(HapticTypes hapticType = HapticTypes::MediumImpact);
  void PlayContinuousHaptic(float intensity = 1, float sharpness = 1,
                            float duration = kDefaultContinuousDuration,
                            HapticTypes hapticType = HapticTypes::MediumImpact);
  void UpdateContinuousHaptic(float intensity = 1, float sharpness = 1);
  void StopContinuousHaptic();
  void StopAllHaptics();
  void SetActiveService(bool active);
  /// Creates and initialises the service once, then applies the stored switch.
  void Initialize();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSwitchChanged(Kestrune::Events::ValueDataChanged<bool> change);

  engine::Ref<PPrefBoolVariable> m_IsEnableHaptic;
  bool m_IsInitialzed = false;
  std::unique_ptr<HapticServiceImpl> m_HapticServiceImpl;
};
