// The trophy road's screen from the game's template on the game's road: each opening animates the fills
// from what the last opening showed, section by section (the highest first, in reverse after a loss),
// and then places the player's marker; a claim hides the screen for the pack opening and the screen
// comes back once it is done; an open tab scrolls its section's top into view.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/pack_opening/unpack_event_code.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "framework/events/game_event_handler.h"
#include "pvp/road_views/road_fixture.h"
#include "pvp/trophy_road/trophy_road_arena_section_ui.h"
#include "pvp/trophy_road/trophy_road_event_code.h"
#include "pvp/trophy_road/trophy_road_pointer_ui.h"
#include "pvp/trophy_road/trophy_road_reward_ui.h"
#include "pvp/trophy_road/trophy_road_ui.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadArenaSectionUI;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadEventCode;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadPointerUI;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadRewardUI;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadUI;

// The screen is driven as the game drives it: Build makes it from the template, and Open and Close
// only raise events, so the tests see what a listener does with them. Most checks read the canvas
// group, the fills and the scrolled content rather than private state. Build has to come before
// any helper that reads root or screen, because both are null until then.
class RoadScreenTest : public testing_support::RoadViewTest {
 protected:
  /// The screen as the main scene holds it, built a frame after it starts.
  void Build() {
    root = &engine::Instantiate(*engine::Content::FindTemplate("templates/pvp/trophy_road"));
    screen = root->GetComponentInChildren<TrophyRoadUI>();
    // The sections do not exist until these frames have run, so Section would throw before them.
    Frames(2);
  }
  static void Raise(TrophyRoadEventCode code) { GameEventHandler::Invoke(code, ObjectArray{}); }
  void Open() { Raise(TrophyRoadEventCode::OnTrophyRoadOpened); }
  void Close() { Raise(TrophyRoadEventCode::OnTrophyRoadClosed); }

  // Counts from 1 as the road does; a number without a section makes at() throw instead of reading
  // past the end.
  TrophyRoadArenaSectionUI& Section(int number) const { return *screen->SectionUIs().at(size_t(number - 1)); }
  engine::CanvasGroup& Group() const { return *screen->sceneObject().GetComponent<engine::CanvasGroup>(); }
  engine::ScrollRect& Scroll() const {
    return *Child(*screen, "Viewport").sceneObject().GetComponent<engine::ScrollRect>();
  }
  TrophyRoadPointerUI& Pointer() const { return *root->GetComponentInChildren<TrophyRoadPointerUI>(); }
  float ContentY() const { return Rect(*screen, "Viewport/Content").anchoredPosition().y; }
  float ViewportHeight() const { return screen->ContentParent().rect().height; }
  /// The fill heights of every section, highest and current, after each frame until input is back.
  std::map<std::string, int> FirstMoves(int maxFrames) {
    // Keys are the kind and the section number, such as "highest1" or "current3". A fill that
    // never moves gets no entry in first, and reading it with [] would insert frame 0, so callers
    // check count before they compare frames.
    std::map<std::string, float> last;
    std::map<std::string, int> first;
    auto sample = [&](int frame) {
      for (int n = 1; n <= 3; ++n) {
        for (auto [kind, fill] : {std::pair{"highest", &Section(n).HighestAchievedFill()},
                                  std::pair{"current", &Section(n).CurrentFill()}}) {
          const std::string key = kind + std::to_string(n);
          // The first sample of a fill only sets its baseline, since last has no entry yet. After
          // that the first changed height fixes the frame, and later changes leave it alone.
          if (last.count(key) && last[key] != fill->Height() && !first.count(key)) first[key] = frame;
          last[key] = fill->Height();
        }
      }
    };
    // Taken before any frame runs, so a fill that moves in the very first frame is recorded as
    // frame 1.
    sample(0);
    // Ends as soon as input is back, so an opening with nothing to animate returns an empty map.
    // The limit stops a stuck animation from looping forever, which is why a caller can still need
    // to check interactable afterwards.
    for (int frame = 1; frame <= maxFrames && !Group().interactable(); ++frame) {
      Frames(1);
      sample(frame);
    }
    return first;
  }

  engine::SceneObject* root = nullptr;
  TrophyRoadUI* screen = nullptr;
};

TEST_F(RoadScreenTest, TheFirstOpeningShowsThePresentMedalsAtOnceWithTheMarkerOnTheCurrentSection) {
  // The medals are set before the screen is built, so the first opening finds them already there
  // and has no earlier opening to animate from.
  SetMedals(100, 100);
  Build();
  EXPECT_FALSE(screen->IsVisible());
  EXPECT_EQ(Group().alpha(), 0);
  EXPECT_FALSE(Group().blocksRaycasts());

  Open();
  EXPECT_TRUE(screen->IsVisible());
  EXPECT_TRUE(Group().interactable()) << "nothing to animate";
  EXPECT_EQ(screen->CurrentSectionUI(), &Section(1));
  EXPECT_FLOAT_EQ(Section(1).HighestAchievedFill().Height(), Section(1).GetFillHeightFromMedals(100));
  EXPECT_FLOAT_EQ(Section(2).CurrentFill().Height(), 150) << "below the second arena: its banner's top";
  EXPECT_EQ(Pointer().Anchor(), Section(1).PointerAnchor());
  EXPECT_TRUE(Scroll().inertia());
  // The medals' height on the road stands in the middle of the viewport.
  EXPECT_FLOAT_EQ(ContentY(), ViewportHeight() / 2 - Section(1).GetFillHeightFromMedals(100));

  // Sections stack from the first arena upward.
  EXPECT_FLOAT_EQ(Section(2).PosY(), Section(1).Height());
  // Each section starts where the one below ends, so the third starts at the sum of the first two
  // heights, and the content is exactly as tall as the stack.
  EXPECT_FLOAT_EQ(Section(3).PosY(), Section(1).Height() + Section(2).Height());
  EXPECT_FLOAT_EQ(Rect(*screen, "Viewport/Content").rect().height, Section(3).PosY() + Section(3).Height());

  Open();  // already open: nothing
  EXPECT_TRUE(Group().interactable());
  Close();
  EXPECT_FALSE(screen->IsVisible());
  EXPECT_FALSE(Group().interactable());
  Close();  // already closed: nothing
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RoadScreenTest, MedalsWonAnimateInRoadOrderAndMedalsLostInReverse) {
  // This opening and closing at the starting medals gives the next opening something to animate
  // from; without it the 200 medals would simply be shown at once.
  Build();
  Open();
  Close();

  SetMedals(200, 200);  // the second arena opens on the way
  ASSERT_TRUE(Child(Section(2), "Dark").sceneObject().GetComponent<engine::Image>()->enabled());
  Open();
  EXPECT_FALSE(Group().interactable()) << "no input while the fills move";
  // Up to 1200 frames, because the fills move one after another and pause at rewards on the way.
  std::map<std::string, int> first = FirstMoves(60 * 20);
  ASSERT_TRUE(Group().interactable());
  ASSERT_TRUE(first.count("highest1") && first.count("highest2") && first.count("current1"));
  EXPECT_LT(first["highest1"], first["highest2"]);
  EXPECT_LT(first["highest2"], first["current1"]) << "every highest fill before any current fill";
  EXPECT_GT(first["highest2"] - first["highest1"], 60 * 2) << "the first section's fill paused at its reward";
  EXPECT_FALSE(Child(Section(2), "Dark").sceneObject().GetComponent<engine::Image>()->enabled());
  // Section 3 is asked too: 200 medals do not reach it, yet its fills must already agree with
  // them.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Section(n).NeedUpdate(200, 200)) << n;
  EXPECT_EQ(screen->CurrentSectionUI(), &Section(2));
  EXPECT_EQ(Pointer().Anchor(), Section(2).PointerAnchor());
  EXPECT_EQ(TrophyRoadUI::LastOpenCurrentMedals(), 200);
  Close();

  // The balance drops below the second arena's 150 while the best stays at 200, so only the
  // current fills have a way to go, and it crosses from section 2 back into section 1.
  SetMedals(200, 120);  // a lost match
  Open();
  // The assignment replaces the whole map, so the frames of the winning animation cannot satisfy
  // the checks on the loss.
  first = FirstMoves(60 * 10);
  ASSERT_TRUE(first.count("current1") && first.count("current2"));
  EXPECT_LT(first["current2"], first["current1"]) << "the highest section first";
  EXPECT_FALSE(first.count("highest1") || first.count("highest2")) << "the best medals stay";
  EXPECT_EQ(screen->CurrentSectionUI(), &Section(1));
  EXPECT_FLOAT_EQ(Section(2).CurrentFill().Height(), 150);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RoadScreenTest, AClaimHidesTheRoadForThePackOpeningAndItComesBackShowingTheClaim) {
  // 100 medals reach the first milestone, so its reward can be claimed below.
  SetMedals(100, 100);
  Build();
  Open();
  Frames(5);
  auto* reward = Section(1).MilestoneUIs().front().RewardUI();
  ASSERT_TRUE(reward);
  // No frame runs between the claim and the next check, so the screen has to hide within the call
  // itself.
  reward->Claim();
  EXPECT_FALSE(screen->IsVisible()) << "hidden as the opening starts";
  // Time alone must not bring the road back; only the event that ends the opening does.
  Frames(30);
  EXPECT_FALSE(screen->IsVisible());
  // Raised by hand in place of a finished pack opening.
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone, ObjectArray{std::any()});
  EXPECT_TRUE(screen->IsVisible());
  Frames(3);
  EXPECT_TRUE(reward->Claimed());
  EXPECT_TRUE(Child(*reward, "Left/Check").sceneObject().GetComponent<engine::Image>()->enabled());
  Close();
  // The claim's own opening has already been answered once, so this second event finds nothing to
  // bring back.
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone, ObjectArray{std::any()});
  EXPECT_FALSE(screen->IsVisible()) << "an opening that the road did not start reopens nothing";
}

TEST_F(RoadScreenTest, AnOpenTabScrollsItsSectionsTopIntoViewAndHoldsTheScroll) {
  Build();
  Open();
  Section(2).Expand();
  EXPECT_FALSE(Scroll().inertia());
  // The content moves so that the section's top edge meets the viewport's top. With a viewport of
  // 1000 and a top edge at 1500, for example, the content would stand at -500.
  EXPECT_FLOAT_EQ(ContentY(), ViewportHeight() - (Section(2).PosY() + Section(2).Height()));
  Section(2).Shrink();
  EXPECT_TRUE(Scroll().inertia());
  Section(3).Expand();
  Close();
  EXPECT_FALSE(Section(3).IsExpanding()) << "closing shuts every tab";
  // Shrinking a tab on the open road gives inertia back, as above, but closing the road with a tab
  // open leaves it off.
  EXPECT_FALSE(Scroll().inertia());
}

TEST_F(RoadScreenTest, AFullRoadPutsTheMarkerOnTheLastSection) {
  // The last arena starts at 400 and no arena follows, so 5000 medals have no upper neighbour and
  // must still resolve to section 3.
  SetMedals(5000, 5000);
  Build();
  Open();
  EXPECT_EQ(screen->CurrentSectionUI(), &Section(3));
}

TEST_F(RoadScreenTest, AnEmptyRoadShowsAnEmptyView) {
  auto empty = Make<TrophyRoadSO>(
      "m_SaveFileName: empty.save\ncurrentChosenArenaVariable: \"pvp/road#ChosenArena\"\n"
      "currentHighestArenaVariable: \"pvp/road#HighestArena\"\ncurrentMedals: economy/medal\n"
      "highestAchievedMedals: \"pvp/road#HighestMedals\"");
  // Registered before the fields are read, so that the name "Empty" resolves to this asset and is
  // not looked up as a content path.
  paths.Add("Empty", *empty);
  // Build is not used here: it runs frames, and the screen would build the game's own sections
  // before its road could be replaced. The road is swapped first and the frames follow.
  root = &engine::Instantiate(*engine::Content::FindTemplate("templates/pvp/trophy_road"));
  screen = root->GetComponentInChildren<TrophyRoadUI>();
  engine::ReadFields(*screen, engine::ParseYaml("trophyRoadSO: Empty", "empty"), &paths);
  Frames(2);
  Open();
  Frames(60);
  EXPECT_TRUE(screen->SectionUIs().empty());
  EXPECT_EQ(screen->CurrentSectionUI(), nullptr);
  EXPECT_EQ(Rect(*screen, "Viewport/Content").rect().height, 0);
  EXPECT_TRUE(Group().interactable());
  Close();
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RoadScreenTest, TheMarkersCountFollowsItsGrowthAndStaysForItsTime) {
  SetMedals(100, 100);
  Build();
  auto* label = Child(Pointer(), "Pill/Amount").sceneObject().GetComponent<engine::TextGraphic>();
  engine::RectTransform& pill = Rect(Pointer(), "Pill");
  // The width before any count is shown, kept to check that the background grows with the count
  // and shrinks back to the same size.
  const float narrow = pill.sizeDelta().x;
  EXPECT_EQ(label->text(), "100");
  EXPECT_EQ(Child(Pointer(), "Pin/Amount").sceneObject().GetComponent<engine::TextGraphic>()->text(), "100");
  EXPECT_EQ(Pointer().transform().localScale().x, 0) << "hidden until shown";

  Open();
  Frames(20);  // growing
  EXPECT_FALSE(Pointer().IsShowing());
  Frames(40);  // grown: the count fades in
  EXPECT_TRUE(Pointer().IsShowing());
  EXPECT_FLOAT_EQ(Pointer().transform().localScale().x, 1);
  Frames(40);
  EXPECT_FLOAT_EQ(label->color().a, 1);
  EXPECT_GT(pill.sizeDelta().x, narrow) << "the background wraps the count";

  Frames(60);
  Pointer().ShowMedalsAmount();  // while shown: only the time starts again
  // The restarted time lasts more than these 150 frames and at most the 60 after them. The marker
  // was first shown by frame 60, so without the restart it would be gone by frame 270 at the
  // latest, while this check is at frame 310.
  Frames(60 * 2 + 30);
  EXPECT_TRUE(Pointer().IsShowing());
  Frames(60);
  EXPECT_FALSE(Pointer().IsShowing());
  Frames(40);
  EXPECT_FLOAT_EQ(label->color().a, 0);
  EXPECT_FLOAT_EQ(pill.sizeDelta().x, narrow);
}

}  // namespace

namespace {

// The marker rests where the player's medals reach on the track, which the opening brings to the middle
// of the viewport: high in a tall section, on the section's foot it would lie below the viewport.
TEST_F(RoadScreenTest, TheMarkerStandsOnTheTopOfTheCurrentFillInsideTheViewport) {
  SetMedals(0, 0);
  Build();
  struct Case {
    float highest, current;
    int section;
  };
  // The highest medals only rise, so the order matters. 330 lies between 150 and 400 and puts the
  // marker in section 2; the last case then falls to 30, back to section 1, while the best stays
  // at 330.
  for (const Case& c : {Case{0, 0, 1}, Case{100, 100, 1}, Case{330, 330, 2}, Case{330, 30, 1}}) {
    SCOPED_TRACE(c.current);
    SetMedals(c.highest, c.current);
    Open();
    for (int frame = 0; frame < 900 && !Group().interactable(); ++frame) Frames(1);
    // The marker grows from scale 0 once it is shown, and the rectangle checked below should be
    // that of the grown marker.
    Frames(40);
    ASSERT_EQ(screen->CurrentSectionUI(), &Section(c.section));
    const engine::Rect fill = Section(c.section).CurrentFill().RectTransform().WorldRect();
    const engine::Vector3 marker = Pointer().transform().position();
    EXPECT_NEAR(marker.x, fill.center().x, 0.5f);
    EXPECT_NEAR(marker.y, fill.yMax(), 0.5f) << "on the fill's top";
    const engine::Rect viewport = screen->ContentParent().WorldRect();
    // The whole drawn rectangle is compared, since a marker whose position is inside the viewport
    // could still stick out at an edge.
    const engine::Rect drawn = dynamic_cast<engine::RectTransform&>(Pointer().transform()).WorldRect();
    EXPECT_GE(drawn.yMin(), viewport.yMin()) << "inside the viewport";
    EXPECT_LE(drawn.yMax(), viewport.yMax());
    // Opening an open road does nothing, so without this the next case would keep the old fills.
    Close();
  }
}

}  // namespace
