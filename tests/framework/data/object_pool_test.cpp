// Object pools: the code pool's stack and batches, and the asset pools' queues, listeners and errors.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/data/dictionary_object_pool_so.h"
#include "framework/data/game_object_pool_so.h"
#include "framework/data/object_pool_so.h"
#include "framework/data/object_pooling.h"
#include "framework/data/particle_pool_so.h"
#include "support/world.h"

namespace {

using TarnwickGames::Utils::ObjectPooling;

// The id tells in which order the shells were made, and resets counts how often the pool prepared
// this one.
struct Shell {
  int id = 0;
  int resets = 0;
};

class ObjectPoolingTest : public ::testing::Test {
 protected:
  // The five functions are, in order: make, destroy, reset, entering the pool, leaving the pool.
  // All but the reset write to the fixture through this, so a pool must not outlive its test.
  ObjectPooling<std::shared_ptr<Shell>> MakePool() {
    return ObjectPooling<std::shared_ptr<Shell>>(
        [this] {
          auto shell = std::make_shared<Shell>();
          shell->id = ++made;
          return shell;
        },
        [this](std::shared_ptr<Shell>& shell) { destroyed.push_back(shell->id); },
        [](std::shared_ptr<Shell>& shell) { ++shell->resets; },
        [this](std::shared_ptr<Shell>& shell) { calls.push_back("add " + std::to_string(shell->id)); },
        [this](std::shared_ptr<Shell>& shell) { calls.push_back("leave " + std::to_string(shell->id)); });
  }
  int made = 0;
  std::vector<int> destroyed;
  std::vector<std::string> calls;
};

TEST_F(ObjectPoolingTest, TheFirstGetMakesABatchAndHandsOutTheLastMade) {
  auto pool = MakePool();
  auto shell = pool.Get();
  // An empty pool makes ten shells at once and adds them in order, so number 10 lies on top. Ten
  // "add" calls and one "leave" give the eleven entries checked below.
  EXPECT_EQ(made, 10);
  EXPECT_EQ(shell->id, 10);
  EXPECT_EQ(shell->resets, 2) << "once going in, once coming out";
  EXPECT_EQ(calls.size(), 11u);
  EXPECT_EQ(calls.front(), "add 1");
  EXPECT_EQ(calls.back(), "leave 10");

  // Going back in and out again resets the shell twice more, from 2 to 4.
  pool.Add(shell);
  EXPECT_EQ(pool.Get(), shell) << "the last returned goes out first";
  EXPECT_EQ(shell->resets, 4);
  // Shell 10 is still handed out at this point, so the pool can destroy only 9 down to 1. Whoever
  // holds a shell keeps it.
  pool.DestroyPool();
  EXPECT_EQ(destroyed, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1})) << "idle ones only, from the top";
}

TEST_F(ObjectPoolingTest, TheBatchSizeTakesOnlyPositiveCounts) {
  auto pool = MakePool();
  // 3 is accepted, while 0 and -2 are ignored and do not overwrite it. The next batch therefore
  // makes three shells.
  for (int offset : {3, 0, -2}) pool.SetPregenerateOffset(offset);
  EXPECT_EQ(pool.PregenerateOffset(), 3);
  pool.Get();
  EXPECT_EQ(made, 3);
}

/// A pool of plain scene objects under the anchor.
class CratePool : public ObjectPoolSO<engine::SceneObject> {
 public:
  // DestroyMethod uses this pointer without a check, so a test has to set it before it clears a
  // filled pool.
  std::vector<std::string>* log = nullptr;

 protected:
  Item InstantiateMethod() override {
    engine::SceneObject& crate = engine::SceneObject::Create("Crate " + std::to_string(++m_Made));
    // Children of the anchor show how many crates were made and where, which the test reads as
    // childCount.
    crate.transform().SetParent(m_AnchoredTransform.get());
    return crate;
  }
  void DestroyMethod(Item item) override {
    log->push_back("destroy " + item->name());
    engine::Destroy(item.get());
  }

 private:
  int m_Made = 0;
};

/// Keyed by kind; prewarms "small" only.
class KindPool : public DictionaryObjectPoolSO<std::string, std::string> {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  // Only "small" is filled in advance. Other keys get their queue on first use, which lets the
  // test see both ways of filling.
  void RefillAllPool() override { RefillPool("small"); }
  std::string InstantiateMethod(const std::string& key) override {
    // One counter serves all keys, so the numbers show the order of creation across the whole pool
    // and not within a key.
    return key + " " + std::to_string(++m_Made);
  }
  void DestroyMethod(const std::string&, std::string item) override { log->push_back("destroy " + item); }

 private:
  int m_Made = 0;
};

class AssetPoolTest : public testing_support::WorldTest {
 protected:
  // Builds a listener that logs a word and the item's name. Callers have to spell out Item,
  // because it cannot be deduced from a lambda passed as std::function. The word and the name
  // function are captured by value, as the listener outlives this call.
  template <typename Item>
  std::function<void(const Item&)> Record(std::string what, std::function<std::string(const Item&)> name) {
    return [this, what, name](const Item& item) { log.push_back(what + " " + name(item)); };
  }
  std::vector<std::string> log;
};

TEST_F(AssetPoolTest, AnAssetPoolPrewarmsOnceAndHandsOutTheOldestFirst) {
  auto pool = engine::Assets::Make<CratePool>();
  pool->log = &log;
  pool->m_PrewarmCount = 2;
  engine::SceneObject& anchor = engine::SceneObject::Create("Anchor");
  using Item = CratePool::Item;
  auto name = [](const Item& item) { return item->name(); };
  pool->InitializePool(anchor.transform(), Record<Item>("create", name), Record<Item>("take", name),
                       Record<Item>("return", name), Record<Item>("gone", name));
  // A second initialization is ignored: the log shows no further crates, and later refills still
  // go under the first anchor.
  pool->InitializePool(engine::SceneObject::Create("Other").transform());
  EXPECT_EQ(log, (std::vector<std::string>{"create Crate 1", "return Crate 1", "create Crate 2",
                                           "return Crate 2"}));
  EXPECT_EQ(pool->count(), 2);
  EXPECT_EQ(anchor.transform().childCount(), 2u);

  log.clear();
  Item first = pool->Get();
  // The queue hands out the oldest crate, where the code pool above hands out the newest.
  EXPECT_EQ(first->name(), "Crate 1");
  pool->Get();
  // Crates 1 and 2 are out, so this call makes 3 and 4, hands out 3 and keeps 4.
  pool->Get();  // empty: refills under the first anchor
  EXPECT_EQ(anchor.transform().childCount(), 4u);
  engine::SceneObject& stranger = engine::SceneObject::Create("Stranger");
  // The pool does not check where an object came from. With the stranger and Crate 1 behind Crate
  // 4, the queue holds three.
  pool->Release(stranger);
  pool->Release(first);
  EXPECT_EQ(pool->count(), 3);
  log.clear();
  pool->Clear();
  // Clearing follows the order of the queue, and for each item the listener is told before
  // DestroyMethod runs, so it still sees a live object.
  EXPECT_EQ(log, (std::vector<std::string>{"gone Crate 4", "destroy Crate 4", "gone Stranger",
                                           "destroy Stranger", "gone Crate 1", "destroy Crate 1"}));
  EXPECT_EQ(pool->count(), 0);
  EXPECT_TRUE(pool->isInitialized());
}

TEST_F(AssetPoolTest, UsingAnAssetPoolBeforeItIsInitializedFails) {
  auto pool = engine::Assets::Make<CratePool>();
  auto keyed = engine::Assets::Make<KindPool>();
  // Passes only if the call throws a std::logic_error with exactly this text. A call that returns
  // is reported as "accepted", and an exception of another type escapes and fails the test.
  auto expectFailure = [](auto call) {
    try {
      call();
      ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "Pool has not been initialized yet!");
    }
  };
  expectFailure([&] { pool->Get(); });
  expectFailure([&] { pool->Release(nullptr); });
  expectFailure([&] { pool->Clear(); });
  expectFailure([&] { keyed->Get("small"); });
  expectFailure([&] { keyed->Release("small", "x"); });
  expectFailure([&] { keyed->Clear(); });
  expectFailure([&] { keyed->Clear("small"); });
  expectFailure([&] { keyed->Count("small"); });
  // The two plain totals are exempt from the check and answer 0 before initialization, whereas
  // Count for a key throws.
  EXPECT_EQ(pool->count(), 0);
  EXPECT_EQ(keyed->countAll(), 0);
}

TEST_F(AssetPoolTest, AnAssetPoolWithoutPrewarmFailsOnAnEmptyQueue) {
  auto pool = engine::Assets::Make<CratePool>();
  pool->m_PrewarmCount = 0;
  pool->InitializePool(nullptr);
  // A prewarm count of 0 also makes the refill add nothing, so the queue is still empty when Get
  // takes from it. The null anchor is not what fails: initialization accepts it.
  EXPECT_THROW(pool->Get(), std::out_of_range);
}

TEST_F(AssetPoolTest, AKeyedPoolKeepsAQueuePerKey) {
  auto pool = engine::Assets::Make<KindPool>();
  pool->log = &log;
  pool->m_PrewarmCount = 2;
  auto same = [](const std::string& item) { return item; };
  // The empty braces leave out the first two listeners, for creating and taking, so only returns
  // and removals are logged.
  pool->InitializePool(nullptr, {}, {}, Record<std::string>("return", same),
                       Record<std::string>("gone", same));
  EXPECT_EQ(pool->dictionaryCount(), 1);
  EXPECT_EQ(pool->Count("small"), 2);
  EXPECT_EQ(pool->Get("small"), "small 1");
  // The first two numbers went to "small". The refill makes "large 3" and "large 4", hands out the
  // older and keeps one.
  EXPECT_EQ(pool->Get("large"), "large 3") << "a key without a queue refills";
  EXPECT_EQ(pool->Count("large"), 1);
  // Releasing under an unknown key opens a queue for it. One item each under small, large and odd
  // gives the total of 3.
  pool->Release("odd", "stray");
  EXPECT_EQ(pool->dictionaryCount(), 3);
  EXPECT_EQ(pool->countAll(), 3);

  log.clear();
  // Clearing an unknown key logs nothing and adds no queue. Clearing "large" removes the key
  // itself along with its one idle item.
  pool->Clear("none");
  pool->Clear("large");
  EXPECT_EQ(log, (std::vector<std::string>{"gone large 4", "destroy large 4"}));
  EXPECT_EQ(pool->dictionaryCount(), 2);
  pool->Clear();
  EXPECT_EQ(pool->dictionaryCount(), 0);
  // The two entries for "large 4" are joined by two each for "small 2" and "stray".
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(AssetPoolTest, ASceneObjectPoolCopiesItsTemplateUnderTheAnchorAndDestroysTheCopies) {
  engine::SceneObject& original = engine::SceneObject::Create("Spark");
  // The tag marks the template, so finding it on the pooled object shows that the copy took over
  // the template's settings.
  original.setTag("Effect");
  engine::SceneObject& anchor = engine::SceneObject::Create("Effects");
  auto pool = engine::Assets::Make<GameObjectPoolSO>();
  pool->m_PrefabObject = original;
  pool->m_PrewarmCount = 3;
  pool->InitializePool(anchor.transform());
  ASSERT_EQ(anchor.transform().childCount(), 3u);
  GameObjectPoolSO::Item spark = pool->Get();
  EXPECT_EQ(spark->tag(), "Effect");
  EXPECT_NE(spark.get(), &original);
  pool->Clear();
  // A frame runs before the children are counted, so that the requested destructions have taken
  // effect.
  Frames(1);
  EXPECT_EQ(anchor.transform().childCount(), 1u) << "the one handed out stays";
  EXPECT_TRUE(spark);
}

TEST_F(AssetPoolTest, AParticlePoolCopiesTheSystemsObjectAndDestroysItWhole) {
  engine::SceneObject& original = engine::SceneObject::Create("Sparks");
  engine::ParticleSystem& system = original.AddComponent<engine::ParticleSystem>();
  engine::SceneObject& anchor = engine::SceneObject::Create("Effects");
  auto pool = engine::Assets::Make<ParticlePoolSO>();
  // The template is a component here, and the pool hands out components, yet each copy brings a
  // whole object under the anchor.
  pool->m_PrefabObject = system;
  pool->m_PrewarmCount = 2;
  pool->InitializePool(anchor.transform());
  ParticlePoolSO::Item sparks = pool->Get();
  ASSERT_TRUE(sparks);
  EXPECT_NE(sparks.get(), &system);
  EXPECT_EQ(sparks->transform().parent(), &anchor.transform());
  pool->Clear();
  Frames(1);
  // Destroying the component alone would leave its object behind and the count at 2.
  EXPECT_EQ(anchor.transform().childCount(), 1u) << "the queued copy went with its object";
}

}  // namespace
