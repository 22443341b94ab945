/*
 * Drives the icon emitter frame by frame, at 60 frames a second, and reads the outcome from its
 * child objects and from the handlers hung on an emission. A test adjusts the shared config first
 * where it needs to, then creates the emission, adds its handlers and starts it with Emit,
 * BurstEmit or RadiateEmit. Flights advance only while Frames() runs. Icons stay children of the
 * emitter after they arrive but are inactive, which is why Active() and Children() give different
 * counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/currency/currency_fixture.h"
#include "engine/core/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CurrencyIconsEmitterTest : public testing_support::CurrencyTest {
 protected:
  /// Distances of the flying icons from an anchored point, nearest first.
  std::vector<float> Distances(Vector2 from) const {
    std::vector<float> distances;
    for (engine::RectTransform* icon : Active("Icon"))
      distances.push_back(glm::distance(icon->anchoredPosition(), from));
    std::sort(distances.begin(), distances.end());
    return distances;
  }
  /// The anchored position of a world point in the emitter, as its icons and markers use them.
  Vector2 Anchored(Vector3 world) {
    // This moves the emitter's own inactive marker prototype and leaves it at the point asked for
    // last.
    marker->setPosition(world);
    return marker->anchoredPosition();
  }

  std::vector<std::string> calls;
};

// With the time scale at 0 the releases can only come from unscaled time, which is also the clock
// they are measured on.
TEST_F(CurrencyIconsEmitterTest, EmitReleasesIconsEvenlyInRealTimeAlsoWhileTimeStands) {
  engine::Time::setTimeScale(0);
  std::vector<double> released;
  auto emission =
      emitter->CreateEmission(CurrencyType::Standard, source, Vector3(100, 900, 0), 10, 1.0f, 0.5f);
  emission->OnEachMoveStart([&] { released.push_back(engine::Time::unscaledTime()); })
      .OnEachMoveComplete([&] { calls.push_back("arrived"); })
      .OnAllMoveComplete([&] { calls.push_back("all"); });
  const double start = engine::Time::unscaledTime();
  emission->Emit();
  Frames(100);
  ASSERT_EQ(released.size(), 10u);
  // Ten icons over 1 s are due at 0, 0.1, 0.2 and so on to 0.9 s. A release waits for the next
  // frame, so each may be late by one frame of 1/60 s.
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(released[i] - start, 0.1 * i, 1.0 / 60 + 1e-6) << i;
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls.back(), "all");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "all"), 1);
}

TEST_F(CurrencyIconsEmitterTest, ARingBurstsFromNearAndSoonToFarAndLate) {
  config->setRadiateDelayRange({0.1f, 0.3f});
  config->setMoveDelayRange({0, 0});
  config->setDelayToMove(2);  // hold the ring still after the burst
  const Vector2 from = Anchored(source);
  emitter->CreateEmission(CurrencyType::Premium, source, Vector3(500, 900, 0), 2, 1.0f, 0.5f, 100.0f)
      ->RadiateEmit();
  ASSERT_EQ(Active("Icon").size(), 2u);
  for (engine::RectTransform* icon : Active("Icon")) EXPECT_NEAR(icon->localScale().x, 1.3f, 1e-6);

  Frames(15);  // 0.25 s: the first icon is under way, the second waits until 0.3 s
  // Sorted distances keep the checks free of the order of children: the waiting icon is at 0 and
  // comes first, the moving one second.
  std::vector<float> distances = Distances(from);
  EXPECT_NEAR(distances[0], 0, 1e-3);
  EXPECT_GT(distances[1], 0.5f);
  EXPECT_LT(distances[1], 10);
  Frames(21);  // 0.6 s: both have burst, to a tenth of the radius and to all of it
  distances = Distances(from);
  EXPECT_NEAR(distances[0], 10, 1e-3);
  EXPECT_NEAR(distances[1], 100, 1e-3);
  for (engine::RectTransform* icon : Active("Icon")) EXPECT_NEAR(icon->localScale().x, 1, 1e-6);
}

// One icon has no spread to divide, so it takes the near end of both ranges: a delay of 0.2 s, not
// 0.9, and 100 / 10 = 10 units.
TEST_F(CurrencyIconsEmitterTest, ASingleIconBurstsToATenthOfTheRadiusAtTheFirstDelay) {
  config->setRadiateDelayRange({0.2f, 0.9f});
  config->setDelayToMove(2);
  const Vector2 from = Anchored(source);
  emitter->CreateEmission(CurrencyType::Premium, source, Vector3(500, 900, 0), 1, 1.0f, 0.5f, 100.0f)
      ->RadiateEmit();
  Frames(12);  // 0.2 s: not yet
  EXPECT_NEAR(Distances(from)[0], 0, 1e-3);
  Frames(18);  // 0.5 s: burst done
  EXPECT_NEAR(Distances(from)[0], 10, 1e-3);
}

TEST_F(CurrencyIconsEmitterTest, ANewEmissionTakesTheConfigsTimingsAndKeepsWhatIsSetOnIt) {
  config->setEmitDuration(2);
  config->setMoveDuration(0.75f);
  config->setStartRadius(30);
  config->setEndRadius(5);
  // Without the duration and radius arguments these four values come from the config; the spawn
  // point, gather time and start delay begin at zero instead.
  auto emission = emitter->CreateEmission(CurrencyType::Premium, source, Vector3(60, 900, 0), 4);
  EXPECT_EQ(emission->amount(), 4);
  EXPECT_FLOAT_EQ(emission->emitDuration(), 2);
  EXPECT_FLOAT_EQ(emission->moveDuration(), 0.75f);
  EXPECT_FLOAT_EQ(emission->startRadius(), 30);
  EXPECT_FLOAT_EQ(emission->endRadius(), 5);
  EXPECT_EQ(emission->spawnPos(), Vector3(0));
  EXPECT_EQ(emission->spawnToFromPosDuration(), 0);
  EXPECT_EQ(emission->startDelay(), 0);
  EXPECT_TRUE(emission->eachMoveStart().empty());

  // The setters chain on the same emission, and a second handler for an event is added behind the
  // first instead of replacing it.
  emission->SetSpawnPosition(Vector3(1, 2, 0))
      .SetSpawnToFromPosDuration(0.4f)
      .SetStartDelay(0.2f)
      .OnEachMoveStart([&] { calls.push_back("first"); })
      .OnEachMoveStart([&] { calls.push_back("second"); })
      .OnAllMoveComplete([] {});
  EXPECT_EQ(emission->spawnPos(), Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(emission->spawnToFromPosDuration(), 0.4f);
  EXPECT_FLOAT_EQ(emission->startDelay(), 0.2f);
  ASSERT_EQ(emission->eachMoveStart().size(), 2u);
  for (const auto& handler : emission->eachMoveStart()) handler();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(emission->eachMoveComplete().empty());
  EXPECT_EQ(emission->allMoveComplete().size(), 1u);
  EXPECT_FALSE(emission->started());
}

// Amounts of 0 and below finish inside BurstEmit, before any frame, with only the final handler
// called. That leaves one "all" for each of the two amounts.
TEST_F(CurrencyIconsEmitterTest, AnEmptyEmissionEndsAtOnceAndAFullOneEndsOnceAfterItsLastArrival) {
  for (int empty : {0, -3}) {
    emitter->CreateEmission(CurrencyType::Medal, source, source, empty)
        ->OnEachMoveStart([&] { calls.push_back("start"); })
        .OnEachMoveComplete([&] { calls.push_back("arrived"); })
        .OnAllMoveComplete([&] { calls.push_back("all"); })
        .BurstEmit();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"all", "all"}));
  EXPECT_EQ(Children("Marker"), 1);  // none made

  calls.clear();
  emitter->CreateEmission(CurrencyType::Medal, source, Vector3(60, 900, 0), 3, 1.0f, 0.5f)
      ->OnEachMoveStart([&] { calls.push_back("start"); })
      .OnEachMoveComplete([&] { calls.push_back("arrived"); })
      .OnAllMoveComplete([&] { calls.push_back("all"); })
      .BurstEmit();
  // The prototype plus one copy for the source and one for the target. The copies are gone by the
  // frame after the checks on the arrivals.
  EXPECT_EQ(Children("Marker"), 3);
  Frames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"arrived", "arrived", "arrived", "all"}));  // no start here
  Frames(1);
  EXPECT_EQ(Children("Marker"), 1);
}

// No gather time is set, so icons sit on the spawn point through the start delay and then start
// from the ring round the source.
TEST_F(CurrencyIconsEmitterTest, ABurstFromASpawnPointWithoutGatherTimeJumpsToTheRingWhenItTravels) {
  const Vector3 spawn(400, 700, 0);
  const Vector2 spawnAnchored = Anchored(spawn);
  const Vector2 from = Anchored(source);
  emitter->CreateEmission(CurrencyType::Standard, source, Vector3(60, 900, 0), 4, 1.0f, 1.0f, 50.0f)
      ->SetSpawnPosition(spawn)
      .SetStartDelay(0.5f)
      .BurstEmit();
  Frames(20);  // within the start delay: every icon still on the spawn point
  for (engine::RectTransform* icon : Active("Icon"))
    EXPECT_NEAR(glm::distance(icon->anchoredPosition(), spawnAnchored), 0, 1e-3);
  Frames(12);  // the first travel frames: from the ring, a few hundredths of the way
  // The spawn point is about 517 pixels from the source, so the limit is 50 + 52 = 102. An icon
  // that left from the spawn point would still be far outside it.
  for (float distance : Distances(from)) EXPECT_LT(distance, 50 + 0.1f * glm::distance(from, spawnAnchored));
  Frames(60);
  EXPECT_TRUE(Active("Icon").empty());
}

TEST_F(CurrencyIconsEmitterTest, ThePoolGrowsByItsPrewarmAmountWhenItRunsDryAndIsReused) {
  emitter->setPoolPrewarmAmount(4);
  for (int round = 0; round < 2; ++round) {
    // Six icons leave within 0.1 s and each flies for 0.2 s, so all six are out together. The
    // first four can't cover that, but the second round finds eight and makes none.
    emitter->CreateEmission(CurrencyType::Standard, source, Vector3(60, 900, 0), 6, 0.1f, 0.2f)->Emit();
    Frames(30);
    EXPECT_TRUE(Active("Icon").empty());
    EXPECT_EQ(Children("Icon"), 1 + 8) << round;  // the prototype and two refills of four
  }
}

}  // namespace
