/*
 * Hands the serialized targetFPS to the application in OnCreate, so changing the field after that
 * has no effect here.
 */
#include "framework/helpers/fps_request.h"

#include "engine/core/application.h"
#include "engine/core/archive.h"

namespace TarnwickGames::Utils {

void FPSRequest::Serialize(engine::Archive& archive) { archive.Field("targetFPS", targetFPS); }

void FPSRequest::OnCreate() {
  engine::Application::setTargetFrameRate(targetFPS);
  engine::Application::setVSyncCount(0);
}

}  // namespace TarnwickGames::Utils
