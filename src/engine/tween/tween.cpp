/*
 * The public face of the tween library, a thin layer over the pooled records. Handle methods look
 * up their record by id and do nothing if there is none, while the factories create a record and
 * fill it in. A sequence is laid out through Add and AddCallback, which both end in Place; its
 * record's `duration` is the end of the timeline so far and `lastAt` the start of the last tween
 * added. Advancing, killing and resetting are passed on to tween_detail.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_pool.h"

namespace engine {

using tween_detail::Find;
using tween_detail::Kind;
using tween_detail::Record;

namespace {

/// NaN, negative and infinite times count as 0.
double Seconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

// A null object gives an empty handle, so SetTarget(nullptr) or SetLink(nullptr) takes the owner
// away again.
ObjectHandle HandleOf(const Object* object) { return object ? object->handle() : ObjectHandle{}; }

/// The sequence's record while it may still be laid out.
Record* Editable(TweenId id) {
  Record* sequence = Find(id);
  if (!sequence || sequence->kind != Kind::Sequence) return nullptr;
  // A nested sequence is closed because Place added its length to the parent's duration once, and
  // later growth would not reach the parent.
  if (sequence->started || sequence->nested) {
    Log::Warning("A sequence cannot change once it plays or sits inside another sequence.");
    return nullptr;
  }
  return sequence;
}

void Place(Record& sequence, Record& child, double at) {
  tween_detail::Nest(child);
  auto& children = sequence.children;
  // Keeps the children sorted by start time. The upper bound puts a new child behind those with
  // the same start, so callbacks appended at one moment stay in the order they were added.
  auto after = std::upper_bound(children.begin(), children.end(), at,
                                [](double time, const tween_detail::Child& c) { return time < c.at; });
  children.insert(after, {at, tween_detail::IdOf(child)});
  // Delay and all loops count: a child placed at 2 with a delay of 0.5 and two loops of 1 second
  // ends at 4.5. An endless child makes the sequence's duration infinite.
  const double span = child.kind == Kind::Callback ? 0 : child.delay + tween_detail::Total(child);
  // A joined child may end before a longer one beside it, so the timeline never shrinks.
  sequence.duration = std::max(sequence.duration, at + span);
}

enum class At { End, LastStart };

void Add(TweenId sequenceId, TweenId tweenId, At where) {
  Record* sequence = Editable(sequenceId);
  Record* child = Find(tweenId);
  if (!sequence) return;
  // A dead or empty handle finds no record, and a sequence cannot contain itself. A child that is
  // already nested would otherwise be driven by two parents.
  if (!child || child == sequence || child->nested || child->started) {
    Log::Warning("Only a tween that has not played and sits in no other sequence can join a sequence.");
    return;
  }
  // Append A of 2 seconds, append B of 1 second, then join C of 3 seconds: A starts at 0, B and C
  // at 2, and the duration becomes 5.
  const double at = where == At::End ? sequence->duration : sequence->lastAt;
  // Only tweens move this mark; callbacks and intervals do not, so a Join after an interval still
  // starts with the last tween and not after the gap.
  sequence->lastAt = at;
  Place(*sequence, *child, at);
}

void AddCallback(TweenId sequenceId, double at, std::function<void()> callback) {
  Record* sequence = Editable(sequenceId);
  if (!sequence) return;
  Record& child = tween_detail::Create(Kind::Callback);
  // A callback child carries its function in the ordinary completion slot.
  child.onComplete = std::move(callback);
  Place(*sequence, child, at);
}

}  // namespace

// --- BasicTween -------------------------------------------------------------------------------------

template <typename Self>
bool BasicTween<Self>::IsActive() const {
  return Find(m_Id) != nullptr;
}

template <typename Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
  const Record* r = Find(m_Id);
  if (!r) return 0;
  return float(includeLoops ? tween_detail::Total(*r) : r->duration);
}

template <typename Self>
Self& BasicTween<Self>::SetEase(Ease ease, float overshoot) {
  if (Record* r = Find(m_Id)) {
    r->ease = ease;
    r->overshoot = overshoot;
    // `hasCurve` tells the two kinds of ease apart, so the SetEase called last decides.
    r->hasCurve = false;
  }
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetEase(const AnimationCurve& curve) {
  if (Record* r = Find(m_Id)) {
    r->curve = curve;
    r->hasCurve = true;
  }
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
  if (Record* r = Find(m_Id)) r->delay = Seconds(seconds);
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
  if (Record* r = Find(m_Id)) {
    // Any negative count is stored as -1, the mark for endless, and 0 becomes 1, so a stored count
    // is never 0.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopType = type;
  }
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetUpdate(bool unscaled) {
  if (Record* r = Find(m_Id)) r->unscaled = unscaled;
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetTarget(const Object* owner) {
  if (Record* r = Find(m_Id)) r->target = HandleOf(owner);
  return self();
}

template <typename Self>
Self& BasicTween<Self>::SetLink(const Object* owner) {
  if (Record* r = Find(m_Id)) r->link = HandleOf(owner);
  return self();
}

// Generates one setter for each callback field. Setting a callback again replaces the earlier one;
// they do not add up.
#define ENGINE_TWEEN_CALLBACK(Name, field)                       \
  template <typename Self>                                       \
  Self& BasicTween<Self>::Name(std::function<void()> callback) { \
    if (Record* r = Find(m_Id)) r->field = std::move(callback);  \
    return self();                                               \
  }
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
#undef ENGINE_TWEEN_CALLBACK

template <typename Self>
void BasicTween<Self>::Kill() {
  if (Record* r = Find(m_Id)) tween_detail::Kill(*r);
}

// The member templates are defined only in this file, so each handle type has to be instantiated
// here, after the definitions, to match the `extern template` lines in the header.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// --- Sequence ---------------------------------------------------------------------------------------

Sequence& Sequence::Append(Tween tween) {
  Add(m_Id, tween.id(), At::End);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  Add(m_Id, tween.id(), At::LastStart);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // An interval adds no child; it only moves the end, where the next append will start.
  if (Record* sequence = Editable(m_Id)) sequence->duration += Seconds(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The check comes first because the end of the timeline is read from the record; a refused edit
  // stops here and is logged once.
  if (Record* sequence = Editable(m_Id)) AddCallback(m_Id, sequence->duration, std::move(callback));
  return *this;
}

// --- Tweens -----------------------------------------------------------------------------------------

Tween tween_detail::MakeValueTween(ValueKind kind, std::function<Slots()> getter,
                                   std::function<void(const Slots&)> setter, const Slots& end,
                                   float duration) {
  Record& r = tween_detail::Create(Kind::Value);
  r.valueKind = kind;
  r.get = std::move(getter);
  r.set = std::move(setter);
  r.end = end;
  // Cleaning the duration here means that the record never holds a NaN, negative or infinite
  // length from a caller.
  r.duration = Seconds(duration);
  return Tween(tween_detail::IdOf(r));
}

Sequence Tweens::NewSequence() { return Sequence(tween_detail::IdOf(tween_detail::Create(Kind::Sequence))); }

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  // A value tween with no getter or setter, whose length is the wait and whose completion is the
  // call. Calling OnComplete on the returned handle therefore replaces `callback`.
  Record& r = tween_detail::Create(Kind::Value);
  r.duration = Seconds(seconds);
  r.ease = Ease::Linear;
  r.unscaled = ignoreTimeScale;
  r.onComplete = std::move(callback);
  return Tween(tween_detail::IdOf(r));
}

int Tweens::Kill(const Object* target, bool complete) {
  // Null is turned away because tweens whose owner was set to null hold an empty handle, and null
  // must not stand for all of them.
  if (!target) return 0;
  return tween_detail::KillTarget(target->handle(), complete);
}

int Tweens::ActiveCount() { return tween_detail::AliveCount(); }
void Tweens::Update() { tween_detail::UpdateAll(); }
void Tweens::Reset() { tween_detail::ResetAll(); }

}  // namespace engine
