#pragma once
// Tweens move a value from where it stands to an end value over time: eased, delayed, looped, chained
// into sequences, and ended with the object that owns them. A `Tween` is a weak handle: once its tween
// is killed or has finished, every call on it does nothing and its questions answer "inactive".
//
// Tweens run in the world's tween stage, after OnFrame. Callbacks are game code: an error in one is
// logged and the tween goes on; a tween may be killed or completed from inside its own callbacks.
// When a tween's target or link is destroyed, the tween is killed silently, without callbacks.
// Deactivating the owner does not stop its tweens.

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class AnimationCurve;
class Object;
class Tween;

/// A pooled tween record: its index and the generation that the handle was made for.
struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is no tween
  friend bool operator==(TweenId, TweenId) = default;
};

/// What tweens and sequences share. The setters return the handle for chaining.
template <typename Self>
class BasicTween {
 public:
  /// Neither killed nor finished.
  bool IsActive() const;
  /// Seconds of one loop, or of all loops (infinity for endless ones); the delay is not included.
  float Duration(bool includeLoops = true) const;
  TweenId id() const { return m_Id; }

  Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  Self& SetEase(const AnimationCurve& curve);
  Self& SetDelay(float seconds);
  /// `loops` -1 loops for ever; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: follow unscaled time, so that the tween runs while the game's time scale is 0.
  Self& SetUpdate(bool unscaled);
  /// The owner: `Tweens::Kill(owner)` kills the tween, and so does the owner's destruction.
  Self& SetTarget(const Object* owner);
  /// A further object whose destruction kills the tween.
  Self& SetLink(const Object* owner);

  /// Once, when the tween first plays after its delay.
  Self& OnStart(std::function<void()> callback);
  /// Each update, after the value is set.
  Self& OnUpdate(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);

  /// Ends the tween where it stands, without callbacks.
  void Kill();

 protected:
  BasicTween() = default;
  explicit BasicTween(TweenId id) : m_Id(id) {}
  Self& self() { return static_cast<Self&>(*this); }
  TweenId m_Id;
};

class Tween : public BasicTween<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : BasicTween(id) {}
};

/// Tweens and callbacks laid out on one timeline, played, looped and eased as a whole. A tween that
/// joins a sequence is driven by it and no longer plays on its own. A sequence is fixed once it plays.
class Sequence : public BasicTween<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : BasicTween(id) {}
  operator Tween() const { return Tween(m_Id); }

  /// At the end of the timeline.
  Sequence& Append(Tween tween);
  /// At the start of the last tween that was appended or joined.
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

namespace tween_detail {

enum class ValueKind : uint8_t { None, Float, Int, Vector2, Vector3, Color, Quaternion };
using Slots = glm::dvec4;  // every value kind as up to four numbers; doubles keep integers exact

template <typename T>
struct Traits;
template <>
struct Traits<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  static Slots To(float v) { return {v, 0, 0, 0}; }
  static float From(const Slots& s) { return float(s.x); }
};
template <>
struct Traits<int> {
  static constexpr ValueKind kind = ValueKind::Int;
  static Slots To(int v) { return {v, 0, 0, 0}; }
  static int From(const Slots& s) { return int(s.x); }
};
template <>
struct Traits<Vector2> {
  static constexpr ValueKind kind = ValueKind::Vector2;
  static Slots To(const Vector2& v) { return {v.x, v.y, 0, 0}; }
  static Vector2 From(const Slots& s) { return {float(s.x), float(s.y)}; }
};
template <>
struct Traits<Vector3> {
  static constexpr ValueKind kind = ValueKind::Vector3;
  static Slots To(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
  static Vector3 From(const Slots& s) { return {float(s.x), float(s.y), float(s.z)}; }
};
template <>
struct Traits<Color> {
  static constexpr ValueKind kind = ValueKind::Color;
  static Slots To(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  static Color From(const Slots& s) { return {float(s.x), float(s.y), float(s.z), float(s.w)}; }
};
template <>
struct Traits<Quaternion> {
  static constexpr ValueKind kind = ValueKind::Quaternion;
  static Slots To(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
  static Quaternion From(const Slots& s) {
    return Quaternion(float(s.w), float(s.x), float(s.y), float(s.z));
  }
};

Tween MakeValueTween(ValueKind kind, std::function<Slots()> getter, std::function<void(const Slots&)> setter,
                     const Slots& end, float duration);

}  // namespace tween_detail

class Tweens {
 public:
  /// A tween of any value with a getter and a setter: float, int (a counter, rounded), Vector2,
  /// Vector3, Color or Quaternion (the shortest way round). The start is read when the tween starts,
  /// after its delay. A duration of 0 (or NaN) reaches the end on the first update.
  template <typename T>
  static Tween To(std::function<std::type_identity_t<T>()> getter,
                  std::function<void(std::type_identity_t<T>)> setter, T endValue, float duration) {
    using Traits = tween_detail::Traits<T>;
    return tween_detail::MakeValueTween(
        Traits::kind, [getter = std::move(getter)] { return Traits::To(getter()); },
        [setter = std::move(setter)](const tween_detail::Slots& slots) { setter(Traits::From(slots)); },
        Traits::To(endValue), duration);
  }

  /// An empty sequence; one that is still empty at its first update completes at once.
  static Sequence NewSequence();
  /// Calls `callback` after `seconds`, by default of unscaled time.
  static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

  /// Kills every tween (not those inside sequences) whose target is `target`; returns how many. With
  /// `complete`, each is first sent to its end (an endless one to the end of its current loop) with
  /// its callbacks.
  static int Kill(const Object* target, bool complete = false);
  /// How many tweens are alive, those inside sequences included.
  static int ActiveCount();

  /// The world's tween stage: advances every playing tween by its frame time.
  static void Update();
  /// Drops every tween without callbacks.
  static void Reset();
};

}  // namespace engine
