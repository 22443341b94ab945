// Event channels: enabled assets hear their bus event and raise their own; the bridge is one-way.
#include <gtest/gtest.h>

#include "engine/content/data_asset.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "framework/events/application_lifecycle_event_notifier.h"
#include "framework/events/event_channel.h"
#include "framework/events/game_event_handler.h"
#include "support/world.h"

namespace {

using Kestrune::Events::EventCode;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

/// A channel made at run time with its code set before the engine enables it.
template <typename Channel>
std::shared_ptr<Channel> MakeChannel(EventCode code) {
  auto channel = std::make_shared<Channel>();
  // The order matters: `Assets::Loaded` runs the enable hook, in which the channel registers for
  // the code it holds at that moment. A code set afterwards would not be listened to.
  channel->m_EventCode = std::move(code);
  engine::Assets::Loaded(*channel);
  return channel;
}

class EventChannelTest : public testing_support::WorldTest {};

// Pause and resume are the same bus event and differ only in the bool they carry. A void channel
// drops the payload, so one pause and one resume count as 2.
TEST_F(EventChannelTest, AVoidChannelHearsEveryPauseAndResumeUntilDisabled) {
  engine::SceneObject::Create("Lifecycle").AddComponent<ApplicationLifecycleEventNotifier>();
  auto channel = MakeChannel<VoidEventChannelSO>(ApplicationLifecycleEventCode::OnApplicationPause);
  int heard = 0;
  channel->onEventRaised.Subscribe(this, [&] { ++heard; });
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(heard, 2);
  engine::Assets::Disable(*channel);
  engine::Application::SetPaused(true);
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(EventChannelTest, AParamsChannelPassesOnTheVeryArrayOfTheRaise) {
  auto channel = MakeChannel<ParamsEventChannelSO>(ApplicationLifecycleEventCode::OnApplicationFocus);
  // Only addresses are kept, to tell the very array from a copy. The second raise is made without
  // an array of the test's own, so it is merely counted and its pointer is never followed.
  std::vector<const ObjectArray*> heard;
  channel->onEventRaised.Subscribe(this, [&](const ObjectArray& payload) { heard.push_back(&payload); });
  ObjectArray payload{true};
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationFocus, payload);
  GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationFocus);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], &payload);
}

// The channel listens to Quit on the bus, yet its own raise reaches only its direct subscribers.
// Events pass from the bus to the channel and not back.
TEST_F(EventChannelTest, AChannelsOwnRaiseStaysOffTheBus) {
  auto channel = MakeChannel<VoidEventChannelSO>(ApplicationLifecycleEventCode::OnApplicationQuit);
  int bus = 0, own = 0;
  GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, this, [&] { ++bus; });
  channel->onEventRaised.Subscribe(this, [&] { ++own; });
  channel->RaiseEvent();
  EXPECT_EQ(bus, 0);
  EXPECT_EQ(own, 1);
}

TEST_F(EventChannelTest, AChannelWithoutAUsableCodeNeverListens) {
  auto empty = MakeChannel<VoidEventChannelSO>(EventCode());
  // An empty code is simply left alone, while a name that the enum does not have is an error. That
  // is why two unusable channels log only one.
  auto unknown = MakeChannel<ParamsEventChannelSO>(EventCode("Sideways", "ApplicationLifecycleEventCode"));
  EXPECT_EQ(Errors().size(), 1u) << "the unknown member fails in the enable hook";
  EXPECT_FALSE(GameEventHandler::IsEventExists(ApplicationLifecycleEventCode::OnApplicationQuit));
}

// The exception passes from the subscriber through the channel into the bus's dispatch, where it
// is caught and logged. Whoever raised the event does not see it.
TEST_F(EventChannelTest, ASubscribersErrorIsCaughtByTheBus) {
  auto channel = MakeChannel<VoidEventChannelSO>(ApplicationLifecycleEventCode::OnApplicationQuit);
  channel->onEventRaised.Subscribe(this, [] { throw std::runtime_error("the channel's listener failed"); });
  EXPECT_NO_THROW(GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit));
  EXPECT_TRUE(Logged(engine::LogType::Exception, "the channel's listener failed"));
}

}  // namespace
