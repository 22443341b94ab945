#pragma once
// CurrencyEmitterConfigSO: the defaults of icon flights, and per currency the curve from an amount of
// currency to the number of icons that carry it.

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "framework/data/serialized_dictionary.h"
#include "services/shared_codes.h"

class CurrencyEmitterConfigSO : public engine::DataAsset {
 public:
  using CurveTable =
      Kestrune::SerializedDataStructure::SerializedDictionary<CurrencyType, engine::AnimationCurve>;

  float emitDuration() const { return m_EmitDuration; }
  void setEmitDuration(float seconds) { m_EmitDuration = seconds; }
  float moveDuration() const { return m_MoveDuration; }
  void setMoveDuration(float seconds) { m_MoveDuration = seconds; }
  float startRadius() const { return m_StartRadius; }
  void setStartRadius(float radius) { m_StartRadius = radius; }
  float endRadius() const { return m_EndRadius; }
  void setEndRadius(float radius) { m_EndRadius = radius; }
  CurveTable& currencyIconAmountCurve() { return m_CurrencyIconAmountCurve; }
  const CurveTable& currencyIconAmountCurve() const { return m_CurrencyIconAmountCurve; }
  float radiateDuration() const { return m_RadiateDuration; }
  void setRadiateDuration(float seconds) { m_RadiateDuration = seconds; }
  float delayToMove() const { return m_DelayToMove; }
  void setDelayToMove(float seconds) { m_DelayToMove = seconds; }
  float initScale() const { return m_InitScale; }
  void setInitScale(float scale) { m_InitScale = scale; }
  engine::Vector2 radiateDelayRange() const { return m_RadiateDelayRange; }
  void setRadiateDelayRange(engine::Vector2 range) { m_RadiateDelayRange = range; }
  engine::Vector2 moveDelayRange() const { return m_MoveDelayRange; }
  void setMoveDelayRange(engine::Vector2 range) { m_MoveDelayRange = range; }

  /// The currency's curve at the amount, rounded half to even; at least one icon for a positive amount,
  /// so that a counter that holds the amount back always gets it. A currency without a curve throws.
  int IconAmount(CurrencyType type, float currencyAmount) const;

  void Serialize(engine::Archive& archive) override;

 private:
  float m_EmitDuration = 1;     // seconds over which Emit releases its icons
  float m_MoveDuration = 0.5f;  // seconds of one icon's flight to the target
  float m_StartRadius = 100;    // scatter around the source, in the icons' anchored units
  float m_EndRadius = 0;        // scatter around the target
  CurveTable m_CurrencyIconAmountCurve;
  float m_RadiateDuration = 0.2f;                // seconds of the outward burst of RadiateEmit
  float m_DelayToMove = 0.3f;                    // seconds between the burst and the flight
  float m_InitScale = 1.3f;                      // a radiating icon's scale when it is first shown
  engine::Vector2 m_RadiateDelayRange{0, 0.3f};  // burst delay in seconds, first icon to last
  engine::Vector2 m_MoveDelayRange{0, 0.3f};     // random extra delay of each flight, in seconds
};
