#pragma once
// VirtualCamera: a placement that the main camera takes while it is live. Of the enabled virtual
// cameras, the one of the highest priority is live, the most recently enabled on a tie; once a frame,
// before drawing, the main camera moves to where it is and looks where it looks. A camera with a blend
// time is eased to over that time when it becomes live, from wherever the main camera then stands.
// Without an enabled virtual camera the main camera stays where it is.

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  void Serialize(Archive& archive) override;

  int priority() const { return m_Priority; }
  void setPriority(int priority) { m_Priority = priority; }
  float blendTime() const { return m_BlendTime; }
  void setBlendTime(float seconds) { m_BlendTime = seconds; }

  /// The live one, or null.
  static VirtualCamera* live();
  /// Places the main camera at the live virtual camera; the frame loop calls it before drawing.
  static void PlaceMainCamera();
  static void ResetAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_Priority = 10;
  float m_BlendTime = 0;     // seconds of game time to ease in when it becomes live; 0 cuts
  uint64_t m_EnabledAt = 0;  // the order of enabling, for ties
};

}  // namespace engine
