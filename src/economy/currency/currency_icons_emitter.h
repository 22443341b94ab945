#pragma once
// CurrencyIconsEmitter: flies small currency icons from one point of the screen to another, usually to
// a counter of the currency bar. It owns a pool of icon images; each flight is an Emission of N icons in
// one of three shapes: one after the other (Emit), all together (BurstEmit), or a ring that bursts out
// and then flies in icon by icon (RadiateEmit). Every arrival is an event that callers hang sounds,
// haptics and counter steps on.
//
// Icons move in anchored positions of the emitter's own rectangle: the source and the target are marked
// by copies of a marker made as the emitter's children at the given world positions, and icons fly to
// the markers' anchored positions. The icon and the marker need the same anchors for that to hold.

#include <functional>
#include <memory>
#include <vector>

#include "economy/currency/currency_dictionary_so.h"
#include "economy/currency/currency_emitter_config_so.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/data/object_pooling.h"
#include "services/shared_codes.h"

class CurrencyIconsEmitter : public engine::Component {
 public:
  class Emission;
  using IconPool = TarnwickGames::Utils::ObjectPooling<engine::Ref<engine::RectTransform>>;

  static constexpr float kParkedHeight = 100000;  // world y of idle icons, far off any screen

  /// A new, unstarted emission with these values.
  std::shared_ptr<Emission> CreateEmission(CurrencyType currencyType, engine::Vector3 from,
                                           engine::Vector3 to, int iconAmount, float emitDuration,
                                           float moveDuration, float startRadius = 0, float endRadius = 0);
  /// Durations and radii from the config.
  std::shared_ptr<Emission> CreateEmission(CurrencyType currencyType, engine::Vector3 from,
                                           engine::Vector3 to, int iconAmount);
  /// As many icons as the currency's curve gives for the amount.
  std::shared_ptr<Emission> CreateEmission(CurrencyType currencyType, engine::Vector3 from,
                                           engine::Vector3 to, float currencyAmount);

  CurrencyDictionarySO* CurrencySODictionary() const { return m_CurrencySODictionary.get(); }
  void setCurrencySODictionary(CurrencyDictionarySO* dictionary) { m_CurrencySODictionary = dictionary; }
  CurrencyEmitterConfigSO* currencyEmitterConfigSO() const { return m_CurrencyEmitterConfigSO.get(); }
  void setCurrencyEmitterConfigSO(CurrencyEmitterConfigSO* config) { m_CurrencyEmitterConfigSO = config; }
  engine::RectTransform* currencyIconPrefab() const { return m_CurrencyIconPrefab.get(); }
  void setCurrencyIconPrefab(engine::RectTransform* icon) { m_CurrencyIconPrefab = icon; }
  engine::RectTransform* baseSrcDes() const { return m_BaseSrcDes.get(); }
  void setBaseSrcDes(engine::RectTransform* marker) { m_BaseSrcDes = marker; }
  int poolPrewarmAmount() const { return m_PoolPrewarmAmount; }
  void setPoolPrewarmAmount(int amount);
  /// Built when the component is created.
  IconPool& imagePooling() { return *m_ImagePooling; }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::RectTransform> CreateIcon();

  engine::Ref<engine::RectTransform> m_CurrencyIconPrefab;  // with an image: the flying icon
  engine::Ref<engine::RectTransform> m_BaseSrcDes;          // an invisible marker of source and target
  engine::Ref<CurrencyDictionarySO> m_CurrencySODictionary;
  int m_PoolPrewarmAmount = 10;  // icons made whenever the pool runs empty
  engine::Ref<CurrencyEmitterConfigSO> m_CurrencyEmitterConfigSO;
  std::unique_ptr<IconPool> m_ImagePooling;
};

/// One flight of `amount` icons. It is started once; it destroys itself and its two markers after the
/// last arrival, or at once when it has no icons. The routines and tweens that fly it keep it alive.
class CurrencyIconsEmitter::Emission : public engine::Object, public std::enable_shared_from_this<Emission> {
 public:
  struct BurstData {
    engine::Ref<engine::RectTransform> IconInstance;
    engine::Vector2 FromPosition;  // the icon's gathering point, anchored
  };

  Emission(CurrencyIconsEmitter& emitter, CurrencyType currencyType, engine::Vector3 from, engine::Vector3 to,
           int amount, float emitDuration, float moveDuration, float startRadius, float endRadius);

  /// Handlers run in the order added.
  Emission& OnEachMoveStart(std::function<void()> handler);
  Emission& OnEachMoveComplete(std::function<void()> handler);
  Emission& OnAllMoveComplete(std::function<void()> handler);
  Emission& SetStartDelay(float seconds);
  Emission& SetSpawnToFromPosDuration(float seconds);
  /// A world position where the icons appear before they gather round the source; zero for none.
  Emission& SetSpawnPosition(engine::Vector3 position);

  /// Icons leave one after the other over emitDuration seconds of real time.
  void Emit();
  /// All icons appear at once, gather round the source, then travel together.
  void BurstEmit();
  /// Icons burst out from the source in a ring, then fly in one by one.
  void RadiateEmit();

  CurrencyType currencyType() const { return m_CurrencyType; }
  int amount() const { return m_Amount; }
  engine::Vector3 from() const { return m_From; }
  engine::Vector3 to() const { return m_To; }
  float emitDuration() const { return m_EmitDuration; }
  float moveDuration() const { return m_MoveDuration; }
  float startRadius() const { return m_StartRadius; }
  float endRadius() const { return m_EndRadius; }
  /// Zero when the icons appear round the source.
  engine::Vector3 spawnPos() const { return m_SpawnPos; }
  float spawnToFromPosDuration() const { return m_SpawnToFromPosDuration; }  // seconds
  float startDelay() const { return m_StartDelay; }                          // seconds
  bool started() const { return m_Started; }

  using Handlers = std::vector<std::function<void()>>;
  const Handlers& eachMoveStart() const { return m_EachMoveStart; }
  const Handlers& eachMoveComplete() const { return m_EachMoveComplete; }
  const Handlers& allMoveComplete() const { return m_AllMoveComplete; }

 private:
  /// The common start: false when there is nothing to fly (the emission has ended already).
  bool Begin();
  engine::Ref<engine::RectTransform> MakeMarker(engine::Vector3 worldPosition);
  engine::Ref<engine::RectTransform> TakeIcon();
  static void Show(engine::RectTransform& icon);
  bool HasSpawnPosition() const;
  /// The spawn position in the emitter's anchored units, read by placing the icon there.
  engine::Vector2 PlaceAtSpawn(engine::RectTransform& icon) const;
  engine::Vector2 Source() const;
  engine::Vector2 Target() const;
  void ReleaseOne();
  void Fly(engine::Ref<engine::RectTransform> icon);
  void Arrive(engine::Ref<engine::RectTransform> icon);
  void Call(const Handlers& handlers);
  static engine::Routine Burst(std::shared_ptr<Emission> self);

  engine::Ref<CurrencyIconsEmitter> m_CurrencyIconsEmitter;
  CurrencyType m_CurrencyType;
  engine::Ref<engine::RectTransform> m_BaseSrcDes;
  engine::Vector3 m_SpawnPos{0};
  engine::Vector3 m_From;
  engine::Vector3 m_To;
  int m_Amount;
  float m_EmitDuration;
  float m_MoveDuration;
  float m_SpawnToFromPosDuration = 0;
  float m_StartRadius;
  float m_EndRadius;
  float m_StartDelay = 0;
  Handlers m_EachMoveStart;
  Handlers m_EachMoveComplete;
  Handlers m_AllMoveComplete;

  engine::Ref<engine::RectTransform> m_Source;
  engine::Ref<engine::RectTransform> m_Target;
  int m_Released = 0;
  int m_Arrived = 0;
  bool m_Started = false;
};
