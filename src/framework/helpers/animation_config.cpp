/*
 * Passes the four tween settings to the archive, each under its member's own name.
 */
#include "framework/helpers/animation_config.h"

#include "engine/core/archive.h"

void AnimationConfig::Serialize(engine::Archive& archive) {
  archive.Field("m_Ease", m_Ease);
  archive.Field("m_Coefficient", m_Coefficient);
  archive.Field("m_Duration", m_Duration);
  archive.Field("m_Curve", m_Curve);
}
