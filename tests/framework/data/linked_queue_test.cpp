// The linked queue and stack: order of takes and of enumeration, and empty takes that log, not throw.
#include "framework/data/linked_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/world.h"

namespace {

using Kestrune::DataStructure::Queue;
using Kestrune::DataStructure::Stack;

class LinkedContainerTest : public testing_support::WorldTest {};

// Taking and walking run in opposite directions: Pop and Peek work on the newest element, 3, while
// iteration and ToArray start at the oldest, 1.
TEST_F(LinkedContainerTest, TheStackPopsItsTopButEnumeratesFromTheBottom) {
  Stack<int> stack;
  for (int i : {1, 2, 3}) stack.Push(i);
  EXPECT_EQ(stack.Peek(), 3);
  EXPECT_EQ(stack.ToArray(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(std::vector<int>(stack.begin(), stack.end()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(stack.Pop(), 3);
  EXPECT_EQ(stack.Count(), 2);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LinkedContainerTest, TheQueueTakesFromTheFrontAndRemovesOneOfEqualElements) {
  Queue<std::string> queue;
  queue.Enqueue("a");
  queue.Enqueue("b");
  queue.Enqueue("a");
  // Takes only the first of the two equal strings, leaving "b" and "a". Contains therefore still
  // finds "a", and "b" is the new front.
  EXPECT_EQ(queue.Dequeue(), "a");
  EXPECT_EQ(queue.Count(), 2);
  EXPECT_TRUE(queue.Contains("a"));
  EXPECT_EQ(queue.Peek(), "b");
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_FALSE(queue.Contains("a"));
}

TEST_F(LinkedContainerTest, TakingFromAnEmptyContainerLogsTwiceAndAnswersTheDefault) {
  Stack<int> stack;
  // A failed Pop logs two errors, answers int's default and leaves the count at 0 instead of
  // taking it below.
  EXPECT_EQ(stack.Pop(), 0);
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(Errors().size(), 2u);

  Queue<std::string> queue;
  EXPECT_EQ(queue.Peek(), "");
  EXPECT_EQ(Errors().size(), 3u);
  // Errors add up over the whole test: two from Pop, one from Peek and two from Dequeue make five.
  EXPECT_EQ(queue.Dequeue(), "");
  EXPECT_EQ(Errors().size(), 5u);
}

TEST_F(LinkedContainerTest, CopyToFillsFromTheIndexAndRefusesTooLittleRoom) {
  Queue<int> queue;
  queue.Enqueue(7);
  queue.Enqueue(8);
  std::array<int, 4> target{};
  // Copying starts at index 1 and touches only as many slots as there are elements, so both outer
  // zeros survive.
  queue.CopyTo(target, 1);
  EXPECT_EQ(target, (std::array<int, 4>{0, 7, 8, 0}));
  // From index 3 only one slot is left for two elements. A negative index is a different mistake
  // and throws a different type.
  EXPECT_THROW(queue.CopyTo(target, 3), std::invalid_argument);
  EXPECT_THROW(queue.CopyTo(target, -1), std::out_of_range);
  EXPECT_THROW(queue.CopyTo(std::span<int>(), 0), std::invalid_argument);
  Queue<int> empty;
  // With nothing to copy no room is needed, so even a span without storage is accepted.
  EXPECT_NO_THROW(empty.CopyTo(std::span<int>(), 0));
}

}  // namespace
