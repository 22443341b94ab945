// The message popup from its content template: hidden at first, shown above everything, one-shot
// results after an auto-hide, results at once without it, and custom content that goes with the hide.
#include "ui/feedback/message_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/localization.h"
#include "support/world.h"

namespace {

using TarnwickGames::UI::MessageManager;
using Clicked = MessageManager::ClickedEventData;

// Drives the popup as the game does, through the static functions of MessageManager, and watches
// it through the objects of the real content template. SetUp instantiates the popup and keeps its
// canvas group and two buttons; Listen records what each click reports. Tests show the popup,
// press a button or hide it, and let frames pass for the fades. With 60 frames a second, 32 frames
// are enough for the fade in and 35 for the fade out.
class MessageManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    // The captions checked below, such as "OKAY", come from the English translations.
    engine::Localization::SetCurrentLanguage("en");
    const engine::Template* popup = engine::Content::FindTemplate("templates/ui/message_popup");
    // A fatal failure in SetUp keeps the test body from running, so the pointers set below are
    // valid in every test.
    ASSERT_NE(popup, nullptr);
    root = &engine::Instantiate(*popup);
    group = Child("Popup").GetComponent<engine::CanvasGroup>();
    positive = Child("Popup/Panel/Buttons/Positive").GetComponent<engine::Button>();
    negative = Child("Popup/Panel/Buttons/Negative").GetComponent<engine::Button>();
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }

  engine::SceneObject& Child(const std::string& path) const {
    engine::Transform* found = root->transform().Find(path);
    // Throws with the path as its text, so a renamed child in the template is reported by name.
    if (!found) throw std::out_of_range(path);
    return found->sceneObject();
  }

  void Listen() {
    MessageManager::OnButtonClicked().Subscribe(root, [this](Clicked data) {
      results.push_back(data.isPositive);
      // Title and active state are stored at the moment of the report, which lets a test check
      // what the hide had already done by then.
      titleWhenReported = MessageManager::Title();
      activeWhenReported = group->sceneObject().activeSelf();
    });
  }

  engine::SceneObject* root = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Button* positive = nullptr;
  engine::Button* negative = nullptr;
  std::vector<bool> results;
  std::string titleWhenReported;
  // Starts as true, so a false can only come from the handler.
  bool activeWhenReported = true;
};

TEST_F(MessageManagerTest, ThePopupStartsHiddenAndShowsAboveEverythingOnUnscaledTime) {
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());

  MessageManager::SetTitle("No connection");
  MessageManager::SetMessage("Check your internet connection.");
  // Titles are put in capitals when set; messages keep their case.
  EXPECT_EQ(MessageManager::Title(), "NO CONNECTION");
  EXPECT_EQ(MessageManager::Message(), "Check your internet connection.");

  engine::Time::setTimeScale(0);
  MessageManager::Show();
  EXPECT_TRUE(positive->sceneObject().activeSelf());
  // Without arguments the popup offers the positive button alone; the calls with true, true show
  // both.
  EXPECT_FALSE(negative->sceneObject().activeSelf());
  EXPECT_TRUE(group->sceneObject().activeSelf());
  EXPECT_TRUE(group->interactable());
  EXPECT_EQ(group->GetComponent<engine::Canvas>()->sortingOrder(), MessageManager::kDefaultSortingOrder);
  Frames(32);
  EXPECT_EQ(group->alpha(), 1) << "the fade runs while the game is paused";
  // The time scale is global, so it is set back for whatever runs next.
  engine::Time::setTimeScale(1);
}

TEST_F(MessageManagerTest, AnAutoHidingClickReportsOnceAfterThePopupHasFadedOut) {
  MessageManager::SetTitle("Oops!");
  MessageManager::Show(true, true);
  Listen();
  Frames(32);
  negative->Press();
  EXPECT_FALSE(group->interactable()) << "input off at once";
  // 20 frames are about 0.33 s, still within the fade; the 15 that follow bring it past the end.
  Frames(20);
  EXPECT_TRUE(results.empty()) << "not before the fade ends";
  Frames(15);
  // One entry, false, stands for the negative button. It arrives after the texts are cleared and
  // the popup is inactive.
  ASSERT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(titleWhenReported, "") << "texts are cleared first";
  EXPECT_FALSE(activeWhenReported);
  EXPECT_FALSE(MessageManager::OnButtonClicked().HasListeners()) << "one-shot";

  // Shown again without a new Listen: the results stay at one entry, because the finished hide
  // dropped the handler.
  MessageManager::Show();
  Frames(32);
  positive->Press();
  Frames(40);
  EXPECT_EQ(results.size(), 1u) << "the earlier handler was dropped";
}

TEST_F(MessageManagerTest, WithoutAutoHideEachClickReportsAtOnceUntilAHideDropsTheHandlers) {
  // The third argument turns auto-hide off, so a click neither starts a fade nor removes the
  // handlers.
  MessageManager::Show(true, true, false);
  Listen();
  Frames(32);
  positive->Press();
  negative->Press();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(group->sceneObject().activeSelf());

  bool hidden = false;
  // The callback runs when the hide is over. It takes hidden by reference, so the variable has to
  // outlive the frames below.
  MessageManager::Hide([&] { hidden = true; });
  Frames(35);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(results.size(), 2u) << "a hide without data reports nothing";
  EXPECT_FALSE(MessageManager::OnButtonClicked().HasListeners());
}

TEST_F(MessageManagerTest, ShowingDuringTheHideKeepsTextsAndHandlers) {
  MessageManager::SetMessage("Stay");
  MessageManager::Show();
  Listen();
  Frames(32);
  positive->Press();
  Frames(10);
  // Comes 10 frames into the hide started by the click, before it ends. Clearing texts, reporting
  // and dropping handlers belong to a completed hide, so none of them happens.
  MessageManager::Show();
  // Longer than a whole hide, so one that was still running would have reported by now.
  Frames(60);
  EXPECT_TRUE(results.empty()) << "the interrupted hide never reports";
  EXPECT_EQ(MessageManager::Message(), "Stay");
  EXPECT_TRUE(MessageManager::OnButtonClicked().HasListeners());
  EXPECT_EQ(group->alpha(), 1);
}

TEST_F(MessageManagerTest, DefaultsComeFromTheTranslationsAndTheAuthoredSize) {
  // Taken from the popup before any change, so the test does not depend on the size set in the
  // content.
  const float authored = MessageManager::MessageTextSize();
  MessageManager::SetPositiveText("x");
  MessageManager::SetMessageTextSize(authored + 10);
  MessageManager::ResetPropertiesToDefault();
  EXPECT_EQ(MessageManager::PositiveText(), "OKAY");
  EXPECT_EQ(MessageManager::NegativeText(), "NO, THANKS");
  EXPECT_EQ(MessageManager::MessageTextSize(), authored);

  MessageManager::SetMessageTextSize(authored + 10);
  MessageManager::Show();
  // Hidden in the same frame as it was shown; the hide still runs to its end and restores the
  // size.
  MessageManager::Hide();
  Frames(35);
  EXPECT_EQ(MessageManager::MessageTextSize(), authored) << "a completed hide restores the size";
  EXPECT_EQ(MessageManager::PositiveText(), "OKAY") << "captions stay";
}

TEST_F(MessageManagerTest, CustomContentIsCopiedBesideTheMessageAndGoesWithTheHide) {
  engine::SceneObject& card = engine::SceneObject::CreateWith<engine::RectTransform>("Card");
  dynamic_cast<engine::RectTransform&>(card.transform()).setSizeDelta({200, 120});
  MessageManager::AddCustomContent(dynamic_cast<engine::RectTransform&>(card.transform()));
  // The same card is added twice on purpose: the panel must then hold one copy, not two.
  MessageManager::AddCustomContent(dynamic_cast<engine::RectTransform&>(card.transform()));
  Frames(1);
  engine::SceneObject* panel = &Child("Popup/Panel");
  std::vector<engine::SceneObject*> copies;
  for (size_t i = 0; i < panel->ChildCount(); ++i)
    if (panel->ChildAt(i).name().starts_with("Card")) copies.push_back(&panel->ChildAt(i));
  ASSERT_EQ(copies.size(), 1u) << "a second copy replaces the first";
  auto* element = copies[0]->GetComponent<engine::LayoutElement>();
  ASSERT_NE(element, nullptr);
  // The copy's layout element takes its minimum height from the card's height of 120.
  EXPECT_EQ(element->minHeight(), 120);

  // A Ref turns false once its object is destroyed, while the plain pointers in copies must not be
  // used after the hide.
  engine::Ref<engine::SceneObject> copy = copies[0];
  MessageManager::Show();
  MessageManager::Hide();
  Frames(35);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(card.activeSelf()) << "the original stays";
}

}  // namespace
