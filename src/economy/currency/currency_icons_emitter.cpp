/*
 * Flies pooled currency icons from a source to a target and reports their progress through
 * handlers. CreateEmission makes an Emission, the caller adds handlers and delays, and then starts
 * it once with Emit (icons released one by one), BurstEmit (all together) or RadiateEmit (outward
 * first, then to the target). Begin makes two marker objects that turn the world positions into
 * anchored ones, and finished flights end in Arrive, which returns the icon to the shared pool and
 * counts it. The arrival that completes the count removes the markers, calls the final handlers
 * and destroys the emission. Callbacks and routines hold a shared_ptr to the emission, so it must
 * be owned by one.
 */
#include "economy/currency/currency_icons_emitter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/common_coroutine.h"

using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kNoSpawnPosition = 1e-10f;  // squared length below which the spawn position is unset
constexpr float kNoDirection = 1e-5f;       // a shorter random direction bursts in place
constexpr float kInnerBurstRadius = 0.1f;   // of the start radius, for the first icon of a ring

/// A uniform point of the unit disc from the engine's generator.
Vector2 InsideUnitCircle() {
  const float angle = engine::Random::Range(0.0f, 2 * glm::pi<float>());
  // The square root spreads the points evenly over the area: a quarter of the disc lies within
  // half the radius, and a random value of 0.25 gives exactly 0.5. Without it the points would
  // crowd round the centre.
  const float radius = std::sqrt(engine::Random::value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

// --- the emitter ---

void CurrencyIconsEmitter::Serialize(engine::Archive& archive) {
  archive.Field("currencyIconPrefab", m_CurrencyIconPrefab);
  archive.Field("baseSrcDes", m_BaseSrcDes);
  archive.Field("currencySODictionary", m_CurrencySODictionary);
  archive.Field("poolPrewarmAmount", m_PoolPrewarmAmount);
  archive.Field("currencyEmitterConfigSO", m_CurrencyEmitterConfigSO);
}

void CurrencyIconsEmitter::setPoolPrewarmAmount(int amount) {
  m_PoolPrewarmAmount = amount;
  // Before OnCreate there is no pool yet; the stored amount is then applied there.
  if (m_ImagePooling) m_ImagePooling->SetPregenerateOffset(amount);
}

void CurrencyIconsEmitter::OnCreate() {
  // The callbacks test the icon first, because a pooled icon may have been destroyed from outside
  // while the pool still held it.
  m_ImagePooling = std::make_unique<IconPool>([this] { return CreateIcon(); },
                                              [](Ref<RectTransform>& icon) {
                                                if (icon) engine::Destroy(&icon->sceneObject());
                                              },
                                              IconPool::ResetState{},
                                              [](Ref<RectTransform>& icon) {
                                                if (icon) icon->sceneObject().SetActive(false);
                                              });
  m_ImagePooling->SetPregenerateOffset(m_PoolPrewarmAmount);
}

Ref<RectTransform> CurrencyIconsEmitter::CreateIcon() {
  if (!m_CurrencyIconPrefab) throw std::logic_error("the currency icons emitter has no icon to copy");
  engine::SceneObject& copy = engine::Instantiate(m_CurrencyIconPrefab->sceneObject(), &transform());
  // Parked out of the way until an emission places it. The copy sits under the emitter, as the
  // markers do, so their anchored positions can be compared.
  copy.transform().setPosition({0, kParkedHeight, 0});
  return dynamic_cast<RectTransform*>(&copy.transform());
}

std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(
    CurrencyType currencyType, Vector3 from, Vector3 to, int iconAmount, float emitDuration,
    float moveDuration, float startRadius, float endRadius) {
  return std::make_shared<Emission>(*this, currencyType, from, to, iconAmount, emitDuration, moveDuration,
                                    startRadius, endRadius);
}

// The type of the last argument chooses the overload: 5 means five icons, while 5.0f means an
// amount of currency that the config's curve turns into a number of icons.
std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(
    CurrencyType currencyType, Vector3 from, Vector3 to, int iconAmount) {
  const CurrencyEmitterConfigSO& config = *m_CurrencyEmitterConfigSO;
  return CreateEmission(currencyType, from, to, iconAmount, config.emitDuration(), config.moveDuration(),
                        config.startRadius(), config.endRadius());
}

std::shared_ptr<CurrencyIconsEmitter::Emission> CurrencyIconsEmitter::CreateEmission(
    CurrencyType currencyType, Vector3 from, Vector3 to, float currencyAmount) {
  return CreateEmission(currencyType, from, to,
                        m_CurrencyEmitterConfigSO->IconAmount(currencyType, currencyAmount));
}

// --- one emission ---

CurrencyIconsEmitter::Emission::Emission(CurrencyIconsEmitter& emitter, CurrencyType currencyType,
                                         Vector3 from, Vector3 to, int amount, float emitDuration,
                                         float moveDuration, float startRadius, float endRadius)
    : m_CurrencyIconsEmitter(emitter),
      m_CurrencyType(currencyType),
      m_BaseSrcDes(emitter.baseSrcDes()),
      m_From(from),
      m_To(to),
      m_Amount(amount),
      m_EmitDuration(emitDuration),
      m_MoveDuration(moveDuration),
      m_StartRadius(startRadius),
      m_EndRadius(endRadius) {
  setName("Currency emission");
}

// Add handlers before starting: RadiateEmit calls these within the starting call itself, and an
// emission without icons calls its completion handlers there too. Handlers add up and run in the
// order they were added.
CurrencyIconsEmitter::Emission& CurrencyIconsEmitter::Emission::OnEachMoveStart(
    std::function<void()> handler) {
  m_EachMoveStart.push_back(std::move(handler));
  return *this;
}
CurrencyIconsEmitter::Emission& CurrencyIconsEmitter::Emission::OnEachMoveComplete(
    std::function<void()> handler) {
  m_EachMoveComplete.push_back(std::move(handler));
  return *this;
}
CurrencyIconsEmitter::Emission& CurrencyIconsEmitter::Emission::OnAllMoveComplete(
    std::function<void()> handler) {
  m_AllMoveComplete.push_back(std::move(handler));
  return *this;
}
// Emit waits this long before each icon's flight, BurstEmit once before the common travel.
// RadiateEmit does not read it and takes its delays from the config.
CurrencyIconsEmitter::Emission& CurrencyIconsEmitter::Emission::SetStartDelay(float seconds) {
  m_StartDelay = seconds;
  return *this;
}
// Has an effect only together with a spawn position, and not in RadiateEmit, which starts its
// icons at the source.
CurrencyIconsEmitter::Emission& CurrencyIconsEmitter::Emission::SetSpawnToFromPosDuration(float seconds) {
  m_SpawnToFromPosDuration = seconds;
  return *this;
}
CurrencyIconsEmitter::Emission& CurrencyIconsEmitter::Emission::SetSpawnPosition(Vector3 position) {
  m_SpawnPos = position;
  return *this;
}

void CurrencyIconsEmitter::Emission::Call(const Handlers& handlers) {
  // Each handler on its own, so that a failing sound or counter never stalls the flight that a screen
  // waits for.
  for (const auto& handler : handlers) {
    if (handler) engine::Guarded(m_CurrencyIconsEmitter.get(), handler);
  }
}

bool CurrencyIconsEmitter::Emission::Begin() {
  if (m_Started) throw std::logic_error("a currency emission is started once");
  // Set before the markers are made, so an emission whose start threw cannot be started again
  // either.
  m_Started = true;
  // With nothing to fly, no arrival would ever complete the count, so completion is reported at
  // once. The false result makes the callers return before they divide by the amount or take
  // icons.
  if (m_Amount <= 0) {
    Call(m_AllMoveComplete);
    engine::Destroy(this);
    return false;
  }
  m_Source = MakeMarker(m_From);
  m_Target = MakeMarker(m_To);
  return true;
}

// Converts a world position into the icons' anchored space: the copy is placed in the world under
// the same parent as the icons, and Source and Target read back its anchored position.
Ref<RectTransform> CurrencyIconsEmitter::Emission::MakeMarker(Vector3 worldPosition) {
  if (!m_BaseSrcDes) throw std::logic_error("the currency icons emitter has no marker to copy");
  engine::SceneObject& copy =
      engine::Instantiate(m_BaseSrcDes->sceneObject(), &m_CurrencyIconsEmitter->transform());
  copy.transform().setPosition(worldPosition);
  return dynamic_cast<RectTransform*>(&copy.transform());
}

// Returns the icon without showing it. Callers place it first and then call Show, so that it does
// not appear for a moment at its previous place.
Ref<RectTransform> CurrencyIconsEmitter::Emission::TakeIcon() {
  IconPool& pool = m_CurrencyIconsEmitter->imagePooling();
  Ref<RectTransform> icon = pool.Get();
  while (!icon) icon = pool.Get();  // an icon destroyed from outside; a refill makes live ones
  if (auto* image = icon->sceneObject().GetComponentInChildren<engine::Image>(true)) {
    CurrencySO* currency = m_CurrencyIconsEmitter->CurrencySODictionary()->GetItem(m_CurrencyType).get();
    if (!currency) throw std::out_of_range("the wallet has no " + engine::EnumValue(m_CurrencyType).Name());
    // Set on each take, because the pool serves every currency and the icon may still carry
    // another one's sprite.
    image->setSprite(currency->emittedIcon());
  }
  return icon;
}

void CurrencyIconsEmitter::Emission::Show(RectTransform& icon) { icon.sceneObject().SetActive(true); }

bool CurrencyIconsEmitter::Emission::HasSpawnPosition() const {
  // The position's default counts as unset, and so does a spawn position set to the world origin.
  return glm::dot(m_SpawnPos, m_SpawnPos) >= kNoSpawnPosition;
}

Vector2 CurrencyIconsEmitter::Emission::PlaceAtSpawn(RectTransform& icon) const {
  icon.setPosition(m_SpawnPos);
  return icon.anchoredPosition();
}

// Read from the marker at each call, so both markers must live until the last icon has arrived.
Vector2 CurrencyIconsEmitter::Emission::Source() const { return m_Source->anchoredPosition(); }
Vector2 CurrencyIconsEmitter::Emission::Target() const { return m_Target->anchoredPosition(); }

void CurrencyIconsEmitter::Emission::Arrive(Ref<RectTransform> icon) {
  // Pooled before the handlers run, so an emission started by a handler can already reuse this
  // icon. A null icon is not pooled but still counts as an arrival.
  if (icon && m_CurrencyIconsEmitter) m_CurrencyIconsEmitter->imagePooling().Add(icon);
  Call(m_EachMoveComplete);
  // With 3 icons the first two arrivals stop here at counts 1 and 2, and the third goes on to
  // finish the emission.
  if (++m_Arrived != m_Amount) return;
  if (m_Source) engine::Destroy(&m_Source->sceneObject());
  if (m_Target) engine::Destroy(&m_Target->sceneObject());
  Call(m_AllMoveComplete);
  engine::Destroy(this);
}

void CurrencyIconsEmitter::Emission::Emit() {
  if (!Begin()) return;
  std::shared_ptr<Emission> self = shared_from_this();
  // Spreads the releases over the emit duration: 1 second and 5 icons give one every 0.2 seconds.
  // Begin has already ruled out an amount of 0.
  const float interval = m_EmitDuration / static_cast<float>(m_Amount);
  // The routine runs on the emitter and ends once ReleaseOne has counted up to the amount; the
  // captured pointer keeps the emission alive between releases.
  m_CurrencyIconsEmitter->StartRoutine(TarnwickGames::CommonCoroutine::Interval(
      interval, true, [self] { return self->m_Released >= self->m_Amount; },
      [self](int) { self->ReleaseOne(); }));
}

void CurrencyIconsEmitter::Emission::ReleaseOne() {
  ++m_Released;
  Call(m_EachMoveStart);
  Ref<RectTransform> icon = TakeIcon();
  const Vector2 ring = Source() + m_StartRadius * InsideUnitCircle();
  // Without a spawn position the icon starts on the ring and Fly shows it. With one, it is shown
  // there at once and flies on after it has reached the ring.
  if (!HasSpawnPosition()) {
    icon->setAnchoredPosition(ring);
    Fly(icon);
    return;
  }
  PlaceAtSpawn(*icon);
  Show(*icon);
  std::shared_ptr<Emission> self = shared_from_this();
  engine::DoAnchorPos(*icon, ring, m_SpawnToFromPosDuration).OnComplete([self, icon] { self->Fly(icon); });
}

void CurrencyIconsEmitter::Emission::Fly(Ref<RectTransform> icon) {
  if (!icon) return;
  Show(*icon);
  std::shared_ptr<Emission> self = shared_from_this();
  // The scatter round the target is drawn once, when the flight is set up, so the icon heads for
  // one fixed point.
  engine::DoAnchorPos(*icon, Target() + m_EndRadius * InsideUnitCircle(), m_MoveDuration)
      .SetDelay(m_StartDelay)
      .SetUpdate(true)
      .OnComplete([self, icon] { self->Arrive(icon); });
}

void CurrencyIconsEmitter::Emission::BurstEmit() {
  if (!Begin()) return;
  m_CurrencyIconsEmitter->StartRoutine(Burst(shared_from_this()));
}

// Takes the pointer by value so that the coroutine holds its own copy; the emission then survives
// the frames between yields.
engine::Routine CurrencyIconsEmitter::Emission::Burst(std::shared_ptr<Emission> self) {
  // Spawn every icon; this shape calls no each-move-start handler.
  std::vector<BurstData> icons;
  Vector2 spawn{0};
  for (int i = 0; i < self->m_Amount; ++i) {
    Ref<RectTransform> icon = self->TakeIcon();
    const Vector2 ring = self->Source() + self->m_StartRadius * InsideUnitCircle();
    if (self->HasSpawnPosition()) {
      // The icons are all placed at the same world point, so the anchored position kept from the
      // last one serves them all in the gathering below.
      spawn = self->PlaceAtSpawn(*icon);
    } else {
      icon->setAnchoredPosition(ring);
    }
    Show(*icon);
    icons.push_back({icon, ring});
  }

  // Gather from the spawn position to the ring.
  const float gather = self->m_SpawnToFromPosDuration;
  // A gather time of 0 skips this stage, which also keeps the division below away from zero.
  if (self->HasSpawnPosition() && gather > 0) {
    // Runs until t has passed 1, and the clamp holds the last pass at the ring. With a gather time
    // of 0.2 and frames of 0.05 seconds, t goes 0.25, 0.5, 0.75, 1 and 1.25, the last used as 1.
    for (float t = 0; t <= 1;) {
      t += engine::Time::deltaTime() / gather;
      for (const BurstData& data : icons) {
        if (data.IconInstance)
          data.IconInstance->setAnchoredPosition(
              glm::mix(spawn, data.FromPosition, std::clamp(t, 0.0f, 1.0f)));
      }
      YIELD(nullptr);
    }
  }

  // Travel together; the scatter round the target is drawn anew for every icon and frame.
  YIELD(engine::WaitForSeconds(self->m_StartDelay));
  for (float t = 0; t <= 1;) {
    // Without a move duration, t jumps to 2, is clamped to 1 and ends the loop, so the icons reach
    // the target in a single pass.
    t += self->m_MoveDuration > 0 ? engine::Time::deltaTime() / self->m_MoveDuration : 2;
    for (const BurstData& data : icons) {
      if (!data.IconInstance) continue;
      const Vector2 end = self->Target() + self->m_EndRadius * InsideUnitCircle();
      data.IconInstance->setAnchoredPosition(glm::mix(data.FromPosition, end, std::clamp(t, 0.0f, 1.0f)));
    }
    YIELD(nullptr);
  }
  std::vector<BurstData> arriving;
  arriving.swap(icons);
  // Icons destroyed on the way are passed on as null, so that the count still reaches the amount
  // and the emission finishes.
  for (const BurstData& data : arriving) self->Arrive(data.IconInstance);
}

void CurrencyIconsEmitter::Emission::RadiateEmit() {
  if (!Begin()) return;
  std::shared_ptr<Emission> self = shared_from_this();
  const CurrencyEmitterConfigSO& config = *m_CurrencyIconsEmitter->currencyEmitterConfigSO();
  // Taken once for the whole burst, whereas the target is read later, when each icon's burst ends.
  const Vector2 source = Source();
  const Vector2 delayRange = config.radiateDelayRange();
  const Vector2 moveDelayRange = config.moveDelayRange();
  const float radiateDuration = config.radiateDuration();
  const float delayToMove = config.delayToMove();
  const float initScale = config.initScale();
  for (int i = 0; i < m_Amount; ++i) {
    // The first icon bursts nearest and soonest, the last farthest and latest.
    const float t =
        std::clamp(static_cast<float>(i) / static_cast<float>(std::max(m_Amount - 1, 1)), 0.0f, 1.0f);
    // With 5 icons and a start radius of 100, the middle one (i = 2) has t = 0.5, giving a radius
    // of 55 and, for a delay range of 0 to 0.3, a delay of 0.15 seconds. A single icon divides by
    // 1 instead of 0 and gets t = 0.
    const float radius = glm::mix(kInnerBurstRadius * m_StartRadius, m_StartRadius, t);
    const float delay = glm::mix(delayRange.x, delayRange.y, t);

    Call(m_EachMoveStart);
    Ref<RectTransform> icon = TakeIcon();
    icon->setAnchoredPosition(source);
    Show(*icon);
    Vector2 direction = InsideUnitCircle();
    const float length = glm::length(direction);
    // Only the direction of the random point is wanted, as the radius is already fixed. Near the
    // centre the division would be unreliable, so the icon then stays at the source.
    direction = length > kNoDirection ? direction / length : Vector2(0);

    // The flight to the target is created when this tween completes, so the two never move the
    // icon at the same time.
    engine::DoAnchorPos(*icon, source + radius * direction, radiateDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self, icon, moveDelayRange, delayToMove] {
          if (!icon) return;
          // The random part separates icons that would otherwise leave at set intervals. With the
          // config's initial values the wait lies between 0.3 and 0.6 seconds.
          const float wait = engine::Random::Range(moveDelayRange.x, moveDelayRange.y) + delayToMove;
          Show(*icon);
          engine::DoAnchorPos(*icon, self->Target() + self->m_EndRadius * InsideUnitCircle(),
                              self->m_MoveDuration)
              .SetDelay(wait)
              .SetUpdate(true)
              .SetEase(engine::Ease::InBack)
              .OnComplete([self, icon] { self->Arrive(icon); });
        });
    // Set before the scale tween, which shrinks the icon to 1 with the same delay and duration as
    // the burst. Ending at 1 also matters for the pool: Emit and BurstEmit do not set a scale
    // themselves.
    icon->setLocalScale({initScale, initScale, 0});
    engine::DoScale(*icon, Vector3(1), radiateDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetEase(engine::Ease::InCubic);
  }
}
