#pragma once
// The tween library's side: the pooled records behind tween handles. Game code never includes this.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

enum class Kind : uint8_t { Value, Sequence, Callback };

/// A tween or callback placed on a sequence's timeline.
struct Child {
  double at = 0;  // seconds from the sequence's start
  TweenId id;
};

struct Record {
  uint32_t index = 0;  // in the pool
  uint32_t generation = 1;
  bool alive = false;
  Kind kind = Kind::Value;
  ValueKind valueKind = ValueKind::None;

  std::function<Slots()> get;
  std::function<void(const Slots&)> set;
  Slots start{0}, end{0};

  double duration = 0;      // seconds of one loop
  double delay = 0;         // seconds before the first loop
  double delayElapsed = 0;  // seconds of the delay waited so far
  double position = 0;      // seconds played since the delay, all loops
  int loops = 1;            // -1 for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  float overshoot = kDefaultOvershoot;
  bool hasCurve = false;
  AnimationCurve curve;

  bool unscaled = false;
  bool nested = false;      // driven by a sequence
  bool started = false;     // playing past its start in this run
  bool captured = false;    // the start value has been read
  bool startFired = false;  // OnStart has run
  bool completed = false;
  uint32_t seekCount = 0;  // changes whenever the tween is moved: a callback's move wins over its caller's

  ObjectHandle target;
  ObjectHandle link;

  std::function<void()> onStart, onUpdate, onComplete;

  std::vector<Child> children;  // sequences, ordered by `at`
  double lastAt = 0;            // where the last appended, joined or inserted tween starts
};

/// The live record of a handle, or null.
Record* Find(TweenId id);

}  // namespace engine::tween_detail
