// The windowed frame loop's pacing: frames are due at the application's target frame rate, and a game
// object can ask for its own rate with vertical sync off.
#include <gtest/gtest.h>

#include <chrono>

#include "app/platform.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "framework/helpers/fps_request.h"
#include "support/world.h"

namespace {

using namespace std::chrono_literals;
using Clock = app::FramePacer::Clock;

class FramePacingTest : public testing_support::WorldTest {};

TEST_F(FramePacingTest, FramesAreDueAtTheTargetRateOrSixtyASecondWithoutOne) {
  app::FramePacer pacer;
  EXPECT_FALSE(pacer.Due()) << "the first frame starts at once";
  const Clock::time_point start{1s};
  EXPECT_DOUBLE_EQ(pacer.Start(start), 1.0 / 60);
  EXPECT_EQ(*pacer.Due() - start, std::chrono::duration_cast<Clock::duration>(1s / 60.0));

  engine::Application::setTargetFrameRate(30);
  EXPECT_EQ(*pacer.Due() - start, std::chrono::duration_cast<Clock::duration>(1s / 30.0));
  EXPECT_NEAR(pacer.Start(start + 40ms), 0.04, 1e-9) << "the frame's length is the time that passed";
  EXPECT_DOUBLE_EQ(pacer.Start(start + 10s), 0.25) << "a stall is not one huge frame";

  engine::Application::setTargetFrameRate(-1);
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  EXPECT_EQ(*pacer.Due() - (start + 10s), std::chrono::duration_cast<Clock::duration>(1s / 60.0));
}

TEST_F(FramePacingTest, AFrameRateRequestSetsTheRateAndSwitchesVerticalSyncOffWhenCreated) {
  EXPECT_EQ(engine::Application::vSyncCount(), 1);
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  engine::SceneObject& object = engine::SceneObject::Create("Settings");
  auto& request = object.AddComponent<TarnwickGames::Utils::FPSRequest>();
  EXPECT_EQ(request.targetFPS, 60);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::vSyncCount(), 0);

  // The setting holds for the application after the component has gone.
  engine::Destroy(&object);
  Frames(1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
