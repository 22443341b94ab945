// Conditional and query values: which source answers, when conditions are asked, and the cache.
#include <gtest/gtest.h>

#include "framework/helpers/conditional_variable.h"
#include "framework/helpers/query_variable.h"

namespace {

using TarnwickGames::Utils::ConditionalVariable;
using TarnwickGames::Utils::QueryVariable;
using TarnwickGames::Utils::QueryVariableBuilder;

TEST(ConditionalVariable, TheConditionPicksTheSourceOfEveryReadAndWrite) {
  int stored = 0;
  bool holds = true;
  // Both callbacks capture the local by reference, so reads and writes go straight to stored,
  // which has to outlive the source.
  ConditionalVariable<int>::Variable live([&] { return stored; }, [&](int v) { stored = v; });
  ConditionalVariable<int> conditional(live, ConditionalVariable<int>::Variable(-1), [&] { return holds; });
  conditional.setValue(5);
  EXPECT_EQ(conditional.Value(), 5);
  // The condition is asked again at each access, so flipping the flag is enough to move reads from
  // stored, now 5, to the fallback's -1.
  holds = false;
  EXPECT_EQ(conditional.Value(), -1);
  conditional.setValue(9);  // to the read-only fallback: nothing changes
  EXPECT_EQ(stored, 5);

  // Without a condition the first source answers.
  ConditionalVariable<int> unconditional(1, 2);
  EXPECT_EQ(unconditional.Value(), 1);
}

TEST(ConditionalVariable, ASourceFromAValueAndAWriterKeepsReadingTheValue) {
  int written = 0;
  ConditionalVariable<int>::Variable source(3, [&](int v) { written = v; });
  // The write reaches only the callback: written becomes 8 while the source keeps answering its
  // fixed 3.
  source.setValue(8);
  EXPECT_EQ(written, 8);
  EXPECT_EQ(source.Value(), 3);
}

TEST(QueryVariable, TheFirstHoldingConditionWinsAndLaterOnesAreNotAsked) {
  bool a = true, b = true;
  int askedB = 0;
  QueryVariableBuilder<int> builder;
  // Conditions are asked in the order they were added. While a holds, the second one isn't called,
  // which the counter proves.
  builder.AddConditional(1, [&] { return a; })
      .AddConditional(2,
                      [&] {
                        ++askedB;
                        return b;
                      })
      .Fallback(0);
  QueryVariable<int>& query = builder.QueryVariable();
  EXPECT_EQ(query.Value(), 1);
  EXPECT_EQ(askedB, 0);
  a = false;
  EXPECT_EQ(query.Value(), 2);
  // With both conditions false the fallback answers 0, and the write of 42 after it is dropped
  // without an error.
  b = false;
  EXPECT_EQ(query.Value(), 0);
  query.setValue(42);  // read-only sources
  EXPECT_EQ(query.Value(), 0);
}

TEST(QueryVariable, AStaticCacheHoldsTheFirstChoiceUntilCleared) {
  bool a = true;
  QueryVariableBuilder<int> builder;
  builder.AddConditional(1, [&] { return a; }).Fallback(0).StaticCache(true);
  QueryVariable<int>& query = builder.QueryVariable();
  EXPECT_EQ(query.Value(), 1);
  // The condition has changed, but the cached choice still answers 1. Only after ClearCache is it
  // asked again, giving 0.
  a = false;
  EXPECT_EQ(query.Value(), 1);
  query.ClearCache();
  EXPECT_EQ(query.Value(), 0);

  // Switching the cache off takes effect without another clear: the next read asks the condition
  // and gets 1, not the 0 chosen before.
  query.StaticCache = false;
  a = true;
  EXPECT_EQ(query.Value(), 1);
}

TEST(QueryVariable, NoHoldingConditionAndNoFallbackIsAnErrorNotACrash) {
  QueryVariableBuilder<int> builder;
  // Building such a query is allowed; the exception comes from reading its value.
  builder.AddConditional(1, [] { return false; });
  EXPECT_THROW(builder.QueryVariable().Value(), std::logic_error);
}

}  // namespace
