// The bundle: values of any type under text keys; Add, Remove and Get never let an error out.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/hashtable_bundle.h"
#include "support/world.h"

namespace {

using Kestrune::Events::HashtableBundle;
using Kestrune::Events::IBundle;
using Kestrune::Events::InvalidCastError;

class HashtableBundleTest : public testing_support::WorldTest {
 protected:
  HashtableBundle bundle;
  // The tests work through the interface. The reference is declared after `bundle` because members
  // are initialised in that order.
  IBundle& contract = bundle;
};

// Adding under a used key replaces the value, so "score" reads 2. A shared pointer is stored as
// such: the 7 pushed through the bundle appears in the test's own list.
TEST_F(HashtableBundleTest, KeepsTheLastValueOfAKeyAndSharesWhatWasPutIn) {
  auto list = std::make_shared<std::vector<int>>();
  contract.Add("score", 1);
  contract.Add("score", 2);
  contract.Add("name", "Ash");
  contract.Add("list", list);
  EXPECT_EQ(contract.Get<int>("score"), 2);
  EXPECT_EQ(contract.Get<std::string>("name"), "Ash") << "a text literal is kept as text";
  contract.Get<std::shared_ptr<std::vector<int>>>("list")->push_back(7);
  EXPECT_EQ(list->size(), 1u);

  // Removing a key that is not there is quiet, as the check for errors at the end confirms.
  contract.Remove("absent");
  contract.Remove("score");
  EXPECT_FALSE(contract.Contains("score"));
  EXPECT_TRUE(contract.Contains("name"));
  contract.ClearAll();
  EXPECT_FALSE(contract.Contains("name"));
  EXPECT_TRUE(Errors().empty());
}

// Get answers 0 for a wrong type and for an absent key alike; only the wrong type is logged, with
// the key in quotes.
TEST_F(HashtableBundleTest, GetOfAnotherTypeLogsAndAnswersTheDefault) {
  contract.Add("name", std::string("Ash"));
  EXPECT_EQ(contract.Get<int>("name"), 0);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].type, engine::LogType::Error);
  EXPECT_NE(Errors()[0].message.find("\"name\""), std::string::npos);

  EXPECT_EQ(contract.Get<int>("absent"), 0);
  EXPECT_EQ(Errors().size(), 1u) << "an absent key is not an error";
}

TEST_F(HashtableBundleTest, TryGetTellsAbsentFromEmptyAndLetsATypeMismatchOut) {
  // Starting from 5 makes it visible that TryGet resets the output to 0 even when it returns
  // false.
  int value = 5;
  EXPECT_FALSE(contract.TryGet("absent", value));
  EXPECT_EQ(value, 0);

  // A stored null counts as present: the result is true, and the value is the default.
  contract.Add("nothing", nullptr);
  value = 5;
  EXPECT_TRUE(contract.TryGet("nothing", value));
  EXPECT_EQ(value, 0);

  contract.Add("text", std::string("x"));
  EXPECT_THROW(contract.TryGet("text", value), InvalidCastError);
  // An output of type `std::any` accepts whatever is stored, so it cannot mismatch.
  std::any any;
  EXPECT_TRUE(contract.TryGet("text", any));
  EXPECT_EQ(std::any_cast<std::string>(any), "x");
}

}  // namespace
