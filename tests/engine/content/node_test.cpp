/*
 * Reads small YAML texts and checks what the typed accessors of Node make of each scalar. A read
 * either gives the exact value or throws a ContentError; there is no silent conversion and no
 * default. Quoting is part of the value, so a quoted number or bool reads as a string alone. The
 * last test builds a mapping in code instead, to check key order, replacement and removal.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/content/node.h"
#include "engine/content/yaml.h"

namespace engine {
namespace {

// Each row: a scalar as it stands in a file, and what each typed read makes of it.
struct ScalarCase {
  const char* yaml;
  // An empty optional means that this read must throw. For 1.5 asInt is empty, so AsInt must
  // refuse it and not round, while AsDouble gives 1.5. A whole number fills both asInt and
  // asDouble.
  std::optional<bool> asBool;
  std::optional<int64_t> asInt;
  std::optional<double> asDouble;
};

TEST(NodeScalar, ReadsOnlyTheFormsContentMayUse) {
  const ScalarCase cases[] = {
      {"true", true, {}, {}},
      {"False", false, {}, {}},
      {"yes", {}, {}, {}},  // not a bool here
      {"TRUE", {}, {}, {}},
      {"010", {}, 10, 10.0},  // decimal, never octal
      {"-42", {}, -42, -42.0},
      {"+7", {}, 7, 7.0},
      {"0x10", {}, {}, {}},
      {"1.5", {}, {}, 1.5},
      {"-2.5e3", {}, {}, -2500.0},
      {".5", {}, {}, 0.5},
      {"1e", {}, {}, {}},
      {"+", {}, {}, {}},
      {"1_000", {}, {}, {}},
      {"9223372036854775807", {}, INT64_MAX, 9223372036854775807.0},
      {"-9223372036854775808", {}, INT64_MIN, -9223372036854775808.0},
      {"9223372036854775808", {}, {}, 9223372036854775808.0},  // too big for an integer
      {"\"5\"", {}, {}, {}},                                   // a quoted scalar is a string
      {"'true'", {}, {}, {}},
      {"\"\"", {}, {}, {}},
  };
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.yaml);
    // The scalar is parsed as a mapping's value and not built in code, because the parser is what
    // decides whether it counts as quoted.
    Node node = ParseYaml(std::string("value: ") + c.yaml, "case.yaml");
    const Node& value = *node.Find("value");
    ASSERT_TRUE(value.IsScalar());
    if (c.asBool) {
      EXPECT_EQ(value.AsBool(), *c.asBool);
    } else {
      EXPECT_THROW(value.AsBool(), ContentError);
    }
    if (c.asInt) {
      EXPECT_EQ(value.AsInt(), *c.asInt);
    } else {
      EXPECT_THROW(value.AsInt(), ContentError);
    }
    if (c.asDouble) {
      EXPECT_DOUBLE_EQ(value.AsDouble(), *c.asDouble);
    } else {
      EXPECT_THROW(value.AsDouble(), ContentError);
    }
    // Text is the one read that each row allows, quoted or not.
    EXPECT_NO_THROW(value.AsString());
  }
}

TEST(NodeScalar, ReadsInfinityAndNan) {
  Node node = ParseYaml("[.inf, -.inf, .nan, '.inf']", "case.yaml");
  EXPECT_EQ(node[0].AsDouble(), INFINITY);
  EXPECT_EQ(node[1].AsDouble(), -INFINITY);
  EXPECT_TRUE(std::isnan(node[2].AsDouble()));
  // Quotes turn the same characters into a string, so the numeric read fails.
  EXPECT_THROW(node[3].AsDouble(), ContentError);
}

TEST(NodeScalar, ErrorsNameFileLineAndTheValue) {
  Node node = ParseYaml("a: 1\nb: \"5\"\n", "levels/one.yaml");
  try {
    node.Find("b")->AsInt();
    FAIL() << "a quoted number read as an integer";
  } catch (const ContentError& error) {
    // The whole message is compared: file, line, what was expected, and the value with its quotes,
    // which show why 5 was not taken as a number.
    EXPECT_STREQ(error.what(),
                 "levels/one.yaml:2: expected a decimal integer, found the quoted string \"5\"");
    EXPECT_EQ(error.location().line, 2);
  }
  EXPECT_THROW(node[0], ContentError);  // a mapping is not a sequence
  EXPECT_THROW(node.AsString(), ContentError);
}

TEST(NodeTree, KeepsKeyOrderAndReplacesOnSet) {
  Node node;
  node.Set("z", Node::Scalar("1"));
  node.Set("a", Node::Scalar("2"));
  // Setting a key again replaces the value in place: z keeps its first position and the size stays
  // 2.
  node.Set("z", Node::Scalar("3"));
  ASSERT_TRUE(node.IsMapping());
  ASSERT_EQ(node.entries().size(), 2u);
  EXPECT_EQ(node.entries()[0].first, "z");
  EXPECT_EQ(node.entries()[0].second.AsInt(), 3);
  EXPECT_TRUE(node.Erase("z"));
  // Erasing an absent key is no error; the result tells whether something was removed.
  EXPECT_FALSE(node.Erase("z"));
  EXPECT_EQ(node.Find("z"), nullptr);
  // The node still holds "a" and is a mapping, so it cannot take sequence items.
  EXPECT_THROW(node.Append(Node()), ContentError);
}

}  // namespace
}  // namespace engine
