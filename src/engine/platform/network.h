#pragma once
// Whether the internet can be reached. The game's ads are the simulator's own panels, so the answer is
// yes unless a test says otherwise.

namespace engine {

class Network {
 public:
  static bool IsReachable();
  static void SetReachable(bool reachable);
  static void Reset();
};

}  // namespace engine
