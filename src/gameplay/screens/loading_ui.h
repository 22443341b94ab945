#pragma once
// A loading bar that fills over a fixed time, then says so and fades out.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}
namespace TarnwickGames {
class CanvasGroupVisibility;
}

/// A loading bar that fills over a fixed time, then says so and fades out.
class LoadingUI : public engine::Component {
 public:
  engine::Event<> OnFakeLoadingFinish;

  void Serialize(engine::Archive& archive) override;

  /// Whether the bar has filled and OnFakeLoadingFinish has gone out.
  bool HasFinished() const { return m_Finished; }

 protected:
  void OnStart() override;

 private:
  engine::Routine FakeLoading();

  engine::Ref<TarnwickGames::CanvasGroupVisibility> canvasGroupVisibility;
  engine::Ref<engine::Image> m_LoadingBar;
  float m_LoadingDuration = 2;  // seconds
  bool m_Finished = false;
};
