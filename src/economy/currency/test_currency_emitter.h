#pragma once
// TestCurrecyEmitter: a development aid that content binds to a button: Play radiates 50 gems from the
// source to the destination.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class CurrencyIconsEmitter;

class TestCurrecyEmitter : public engine::Component {
 public:
  static constexpr int kIcons = 50;
  static constexpr float kEmitDuration = 1;     // seconds
  static constexpr float kMoveDuration = 0.5f;  // seconds
  static constexpr float kStartRadius = 200;

  void Play();

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<CurrencyIconsEmitter> currencyIconsEmitter;
  engine::Ref<engine::Transform> source;
  engine::Ref<engine::Transform> destination;
};
