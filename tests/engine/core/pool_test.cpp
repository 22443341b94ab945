// A pool lays what it makes side by side, gives freed places out again, and destroys what it holds as
// the type it was made as.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/pool.h"

namespace {

struct Base {
  explicit Base(std::vector<int>* log, int id) : log(log), id(id) {}
  virtual ~Base() { log->push_back(id); }
  std::vector<int>* log;
  int id;
};

struct Wider : Base {
  Wider(std::vector<int>* log, int id) : Base(log, id) {}
  ~Wider() override { log->push_back(-id); }
  double extra[4] = {};
};

struct Refuses {
  explicit Refuses(bool refuse) {
    if (refuse) throw std::runtime_error("refused");
  }
};

using TestPool = engine::Pool<sizeof(Wider), alignof(Wider)>;

uintptr_t At(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(PoolTest, ObjectsMadeInTurnLieInTurnWhateverIsMadeBetween) {
  std::vector<int> log;
  TestPool pool;
  std::vector<TestPool::Ptr<Base>> made;
  std::vector<std::unique_ptr<char[]>> between;
  for (int i = 0; i < 200; ++i) {
    made.push_back(pool.Make<Base, Wider>(&log, i));
    between.push_back(std::make_unique<char[]>(512));
  }
  int adjacent = 0;
  for (size_t i = 1; i < made.size(); ++i) {
    const uintptr_t step = At(made[i].get()) - At(made[i - 1].get());
    if (step == sizeof(Wider)) ++adjacent;
    EXPECT_EQ(At(made[i].get()) % alignof(Wider), 0u);
  }
  // A new chunk begins now and then; within one, each follows the last.
  EXPECT_GE(adjacent, 190);
}

TEST(PoolTest, AFreedPlaceIsTakenAgainAndEachObjectIsDestroyedAsWhatItIs) {
  std::vector<int> log;
  {
    TestPool pool;
    auto first = pool.Make<Base, Wider>(&log, 1);
    auto second = pool.Make<Base>(&log, 2);
    const void* place = first.get();
    first.reset();
    EXPECT_EQ(log, (std::vector<int>{-1, 1}));
    auto third = pool.Make<Base>(&log, 3);
    EXPECT_EQ(third.get(), place);

    // A constructor that throws gives its place back.
    engine::Pool<sizeof(Refuses)> refusing;
    const void* given = refusing.Make<Refuses>(false).get();
    EXPECT_THROW(refusing.Make<Refuses>(true), std::runtime_error);
    EXPECT_EQ(refusing.Make<Refuses>(false).get(), given);

    second.reset();
    auto fourth = pool.Make<Base>(&log, 4);
    EXPECT_NE(fourth.get(), third.get());
  }
  EXPECT_EQ(log, (std::vector<int>{-1, 1, 2, 4, 3}));
}

}  // namespace
