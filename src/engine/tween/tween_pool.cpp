// The pool of tween records and the one function that moves a tween in time. Records are never freed
// during a run: a killed record waits until the end of the update before it is reused, so that a
// callback can kill its own tween, or make new ones, while the update is still inside it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_pool.h"

namespace engine::tween_detail {
namespace {

constexpr double kEndEpsilon = 1e-6;        // seconds: frame times summed in float land this close to an end
constexpr int64_t kMaxLoopsPerMove = 1000;  // a tiny looping duration must not stall a frame
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::vector<std::unique_ptr<Record>> s_Records;
std::vector<uint32_t> s_Free;
std::vector<uint32_t> s_Active;  // in creation order; dead and nested ones leave at the next sweep
std::vector<uint32_t> s_Dead;    // killed since the last sweep
int s_Alive = 0;
bool s_ActiveDirty = false;

/// Where a tween stands: the loop it is in and the fraction of that loop, the end being (last, 1).
struct Place {
  int64_t loop = 0;
  double fraction = 0;
};

const Object* ContextOf(const Record& r) {
  if (Object* target = Object::Find(r.target)) return target;
  return Object::Find(r.link);
}

bool Gone(ObjectHandle handle) {
  if (!handle) return false;
  Object* object = Object::Find(handle);
  return !object || object->IsDestroying();
}

int64_t LoopCount(const Record& r) {
  if (r.duration <= 0) return 1;
  if (r.loops < 0) return r.nested ? 1 : -1;  // a sequence's timeline must end
  return std::max(r.loops, 1);
}

Place PlaceAt(const Record& r, double t) {
  if (r.duration <= 0) return {0, 1};
  const int64_t loops = LoopCount(r);
  if (loops > 0 && t >= r.duration * double(loops) - kEndEpsilon) return {loops - 1, 1};
  const auto loop = int64_t(std::floor(t / r.duration));
  return {loop, std::clamp((t - double(loop) * r.duration) / r.duration, 0.0, 1.0)};
}

double Eased(const Record& r, const Place& place) {
  double fraction = place.fraction;
  if (r.loopType == LoopType::Yoyo && (place.loop & 1)) fraction = 1 - fraction;
  if (r.hasCurve) return EaseValue(r.curve, float(fraction));
  Ease ease = r.ease;
  if (ease == Ease::Unset) ease = r.kind == Kind::Sequence ? Ease::Linear : kDefaultEase;
  return EaseValue(ease, float(fraction), r.overshoot);
}

Slots ValueAt(const Record& r, const Place& place) {
  const double e = Eased(r, place);
  const double increments = r.loopType == LoopType::Incremental ? double(place.loop) : 0;
  if (r.valueKind == ValueKind::Quaternion) {
    const glm::dquat a(r.start.w, r.start.x, r.start.y, r.start.z);
    const glm::dquat b(r.end.w, r.end.x, r.end.y, r.end.z);
    glm::dquat q = e == 1 ? b : e == 0 ? a : glm::slerp(a, b, e);
    if (increments > 0) {
      const glm::dquat step = b * glm::inverse(a);
      q = glm::angleAxis(glm::angle(step) * increments, glm::axis(step)) * q;
    }
    return {q.x, q.y, q.z, q.w};
  }
  // The blend is exact at both ends, so the last frame lands on the end value itself.
  Slots value = e == 1 ? r.end : e == 0 ? r.start : r.start * (1 - e) + r.end * e;
  if (increments > 0) value += increments * (r.end - r.start);
  if (r.valueKind == ValueKind::Int) value.x = std::round(value.x);
  return value;
}

/// Sets the value of a place; a setter that fails ends its tween.
bool Apply(Record& r, const Place& place) {
  if (!r.set) return true;
  const Slots value = ValueAt(r, place);
  if (Guarded(ContextOf(r), [&] { r.set(value); })) return true;
  Kill(r);
  return false;
}

/// Runs a callback of the tween; false when the callback killed or moved it, or destroyed its owner.
bool Fire(Record& r, std::function<void()> Record::*slot) {
  if (!(r.*slot)) return true;
  const uint32_t generation = r.generation, seeks = r.seekCount;
  // Held outside the record while it runs, so that the callback may replace itself.
  std::function<void()> callback = std::move(r.*slot);
  r.*slot = nullptr;
  Guarded(ContextOf(r), callback);
  if (!(r.*slot)) r.*slot = std::move(callback);
  if (!r.alive || r.generation != generation || r.seekCount != seeks) return false;
  if (Gone(r.target) || Gone(r.link)) {
    Kill(r);
    return false;
  }
  return true;
}

double LocalTime(const Record& sequence, const Place& place) {
  return Eased(sequence, place) * sequence.duration;
}

/// One pass over a sequence's children: forward in timeline order, backward in reverse order and
/// without callbacks. False when a callback took the sequence over.
bool MoveChildren(Record& sequence, double to, bool forward, bool callbacks) {
  const uint32_t generation = sequence.generation, seeks = sequence.seekCount;
  const size_t count = sequence.children.size();
  for (size_t n = 0; n < count; ++n) {
    const Child child = sequence.children[forward ? n : count - 1 - n];
    Record* record = Find(child.id);
    if (!record) continue;
    const double t = to - child.at - record->delay;
    if (t < 0 && !record->started) continue;
    if (Gone(record->target) || Gone(record->link)) {
      Kill(*record);
      continue;
    }
    Goto(*record, t, callbacks && forward);
    if (!sequence.alive || sequence.generation != generation || sequence.seekCount != seeks) return false;
  }
  return true;
}

/// The first start or end of a child after `after` and before `before`, else `before`.
double NextStop(const Record& sequence, double after, double before) {
  double next = before;
  for (const Child& child : sequence.children) {
    const Record* record = Find(child.id);
    if (!record) continue;
    const double start = child.at + record->delay;
    const double end = start + (record->kind == Kind::Callback ? 0 : Total(*record));
    if (start > after && start < next) next = start;
    if (end > after && end < next) next = end;
  }
  return next;
}

/// Moves a sequence's children from one local time to another. With callbacks the move stops at each
/// child's start and end on the way, so that a long frame keeps the timeline's order.
bool SeekChildren(Record& sequence, double from, double to, bool callbacks) {
  const bool forward = to >= from;
  if (!forward || !callbacks) return MoveChildren(sequence, to, forward, callbacks);
  for (double at = from;;) {
    const double stop = NextStop(sequence, at, to);
    if (!MoveChildren(sequence, stop, true, true)) return false;
    if (stop >= to) return true;
    at = stop;
  }
}

bool Capture(Record& r) {
  if (r.captured) return true;
  r.captured = true;
  if (!r.get) return true;
  Slots start{0};
  if (!Guarded(ContextOf(r), [&] { start = r.get(); })) {
    Kill(r);
    return false;
  }
  r.start = start;
  return true;
}

void Recycle(Record& r) {
  const uint32_t index = r.index, generation = r.generation;
  std::vector<Child> children = std::move(r.children);
  children.clear();
  r = Record{};
  r.index = index;
  r.generation = generation;
  r.children = std::move(children);
  s_Free.push_back(index);
}

}  // namespace

Record* Find(TweenId id) {
  if (id.generation == 0 || id.index >= s_Records.size()) return nullptr;
  Record* r = s_Records[id.index].get();
  return r->alive && r->generation == id.generation ? r : nullptr;
}

TweenId IdOf(const Record& r) { return {r.index, r.generation}; }

Record& Create(Kind kind) {
  uint32_t index;
  if (!s_Free.empty()) {
    index = s_Free.back();
    s_Free.pop_back();
  } else {
    index = uint32_t(s_Records.size());
    s_Records.push_back(std::make_unique<Record>());
    s_Records.back()->index = index;
  }
  Record& r = *s_Records[index];
  r.alive = true;
  r.kind = kind;
  s_Active.push_back(index);
  ++s_Alive;
  return r;
}

void Kill(Record& r) {
  if (!r.alive) return;
  r.alive = false;
  if (++r.generation == 0) r.generation = 1;
  --s_Alive;
  s_Dead.push_back(r.index);
  s_ActiveDirty = true;
  for (const Child& child : r.children) {
    if (Record* record = Find(child.id)) Kill(*record);
  }
}

void Nest(Record& r) {
  r.nested = true;
  s_ActiveDirty = true;
}

double Total(const Record& r) {
  const int64_t loops = LoopCount(r);
  return loops < 0 ? kInfinity : r.duration * double(loops);
}

bool Goto(Record& r, double t, bool callbacks) {
  ++r.seekCount;
  if (t < 0) {
    // Back before its start: a started tween returns to its start values.
    if (r.started) {
      if (r.kind == Kind::Value && !Apply(r, {0, 0})) return false;
      if (r.kind == Kind::Sequence && !SeekChildren(r, kInfinity, -kInfinity, false)) return false;
    }
    r.started = r.completed = false;
    r.position = 0;
    return true;
  }
  const double total = Total(r);
  t = std::min(t, total);
  if (r.completed && t >= r.position) return true;  // resting at its end inside a sequence
  const bool wasStarted = r.started;
  const double from = wasStarted ? r.position : 0;
  const bool forward = !wasStarted || t >= from;
  callbacks = callbacks && forward;
  r.started = true;
  r.position = t;
  if (!wasStarted) {
    if (!Capture(r)) return false;
    if (callbacks && !r.startFired) {
      r.startFired = true;
      if (!Fire(r, &Record::onStart)) return false;
    }
  }

  if (r.kind == Kind::Callback) {
    if (r.completed) return true;
    r.completed = true;
    return !callbacks || Fire(r, &Record::onComplete);
  }

  const Place place = PlaceAt(r, t);
  if (r.kind == Kind::Value) {
    if (!Apply(r, place)) return false;
  } else if (!forward) {
    if (!SeekChildren(r, kInfinity, -kInfinity, false)) return false;
    if (!SeekChildren(r, -kInfinity, LocalTime(r, place), false)) return false;
  } else {
    Place before = PlaceAt(r, from);
    if (!wasStarted) before = {0, 0};
    if (place.loop - before.loop > kMaxLoopsPerMove) {
      before = {place.loop, 0};
      if (!SeekChildren(r, kInfinity, -kInfinity, false)) return false;
    }
    for (int64_t loop = before.loop; loop <= place.loop; ++loop) {
      if (loop > before.loop && r.loopType != LoopType::Yoyo) {
        if (!SeekChildren(r, kInfinity, -kInfinity, false)) return false;  // each loop starts over
      }
      const Place start{loop, loop == before.loop ? before.fraction : 0};
      const Place end{loop, loop == place.loop ? place.fraction : 1};
      if (!SeekChildren(r, LocalTime(r, start), LocalTime(r, end), callbacks)) return false;
    }
  }

  if (callbacks && !Fire(r, &Record::onUpdate)) return false;
  const bool atEnd = t >= total - kEndEpsilon;
  if (!forward) r.completed = atEnd;
  if (atEnd && !r.completed) {
    r.completed = true;
    if (callbacks && !Fire(r, &Record::onComplete)) return false;
  }
  return true;
}

void Complete(Record& r) {
  if (!r.alive || r.nested) return;
  if (r.loops < 0 && r.duration > 0) {
    // An endless tween completes at the end of the loop that it is in.
    const double loop = std::floor((r.started ? r.position : 0) / r.duration) + 1;
    r.loops = int(std::min(loop, double(std::numeric_limits<int>::max())));
  }
  r.delayElapsed = r.delay;
  const uint32_t generation = r.generation;
  if (Goto(r, Total(r), true) && r.generation == generation && r.completed) Kill(r);
}

void UpdateAll() {
  // Tweens made during the update wait for the next one.
  const size_t count = s_Active.size();
  for (size_t i = 0; i < count; ++i) {
    Record& r = *s_Records[s_Active[i]];
    if (!r.alive || r.nested) continue;
    if (Gone(r.target) || Gone(r.link)) {
      Kill(r);
      continue;
    }
    double dt = r.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!(dt >= 0)) dt = 0;
    if (r.delayElapsed < r.delay) {
      r.delayElapsed += dt;
      if (r.delayElapsed < r.delay) continue;
      dt = r.delayElapsed - r.delay;
      r.delayElapsed = r.delay;
    }
    const uint32_t generation = r.generation;
    if (Goto(r, (r.started ? r.position : 0) + dt, true) && r.generation == generation && r.completed) {
      Kill(r);
    }
  }
  Sweep();
}

void Sweep() {
  if (!s_ActiveDirty) return;
  std::erase_if(s_Active, [](uint32_t index) {
    const Record& r = *s_Records[index];
    return !r.alive || r.nested;
  });
  for (uint32_t index : s_Dead) Recycle(*s_Records[index]);
  s_Dead.clear();
  s_ActiveDirty = false;
}

int KillTarget(ObjectHandle target, bool complete) {
  int killed = 0;
  for (size_t i = 0; i < s_Active.size(); ++i) {
    Record& r = *s_Records[s_Active[i]];
    if (!r.alive || r.nested || r.target != target) continue;
    ++killed;
    if (complete) Complete(r);
    Kill(r);
  }
  return killed;
}

int AliveCount() { return s_Alive; }

void ResetAll() {
  s_Records.clear();
  s_Free.clear();
  s_Active.clear();
  s_Dead.clear();
  s_Alive = 0;
  s_ActiveDirty = false;
}

}  // namespace engine::tween_detail
