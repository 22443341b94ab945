/*
 * Takes YAML text to a Node tree, on to JSON text or nlohmann values, and back to a tree. The
 * round trips compare the written forms, then look into the rebuilt tree for value types and
 * quoting that equal text alone would not explain. The refusal tests check that bad text ends in a
 * ContentError with its file, line and reason. Trees nested past kMaxNodeDepth must be refused
 * both when read from JSON values and when written as text.
 */
#include <gtest/gtest.h>

#include "engine/content/json.h"
#include "engine/content/json_node_private.h"
#include "engine/content/yaml.h"

namespace engine {
namespace {

TEST(Json, ScalarsBecomeWhatTheyReadAs) {
  Node node = ParseYaml(
      "int: 010\nfloat: 1.5\nwhole: 2.0\nbool: True\nquoted: \"5\"\nword: hello\nnothing:\n"
      "inf: .inf\nlist: [1, 'two']\n",
      "record.yaml");
  // The plain 010 is written as decimal 10, and 2.0 keeps its fraction so that it stays a float.
  // JSON has no infinity, so .inf goes out as a string.
  EXPECT_EQ(ToJsonText(node),
            R"({"int":10,"float":1.5,"whole":2.0,"bool":true,"quoted":"5","word":"hello","nothing":null,)"
            R"("inf":".inf","list":[1,"two"]})");
}

TEST(Json, RoundTripKeepsValuesAndOrder) {
  Node node =
      ParseYaml("z: 1\na: [-3, 0.25, false, \"true\", \"\", ~]\nm: {k: \"v\", inf: -.inf}\nbig: 1e300\n",
                "record.yaml");
  Node back = ParseJsonText(ToJsonText(node), "record.json");
  EXPECT_EQ(ToJsonText(back), ToJsonText(node));
  EXPECT_EQ(back.entries()[0].first, "z");
  EXPECT_EQ(back.Find("a")->items()[0].AsInt(), -3);
  EXPECT_EQ(back.Find("a")->items()[1].AsDouble(), 0.25);
  EXPECT_FALSE(back.Find("a")->items()[2].AsBool());
  EXPECT_TRUE(back.Find("a")->items()[3].quoted());  // a JSON string stays a string
  EXPECT_THROW(back.Find("a")->items()[3].AsBool(), ContentError);
  EXPECT_TRUE(back.Find("a")->items()[5].IsNull());
  // The infinity travelled as the string "-.inf" yet must read as a number again, unlike the
  // string "true" above, which must stay a string.
  EXPECT_EQ(back.Find("m")->Find("inf")->AsDouble(), -INFINITY);
  EXPECT_EQ(back.Find("big")->AsDouble(), 1e300);

  // The same through nlohmann values, as the save code uses them.
  nlohmann::json json = ToJson(node);
  EXPECT_EQ(json["a"][1].get<double>(), 0.25);
  EXPECT_EQ(ToJson(FromJson(json)), json);
  EXPECT_EQ(ToJsonText(FromJson(ToOrderedJson(node))), ToJsonText(node));
}

TEST(Json, RefusesBadAndHostileText) {
  struct Case {
    std::string text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"{\"a\": 1,\n \"a\": 2}", 0, "duplicate key"},          {"{\"a\": 1,\n ]", 2, ""}, {"", 1, ""},
      {std::string(100000, '['), 0, "nested deeper than 200"}, {"[1] [2]", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    try {
      ParseJsonText(c.text, "save.json");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.location().line, c.line) << error.what();
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
      EXPECT_EQ(*error.location().file, "save.json");
    }
  }
}

TEST(Json, RefusesDeepTreesBuiltInCode) {
  nlohmann::json deep = nlohmann::json::array();
  nlohmann::json* inner = &deep;
  for (int i = 0; i < kMaxNodeDepth + 5; ++i) {
    inner->push_back(nlohmann::json::array());
    // Each array gets a single element, so the pointer into it stays valid while the next level is
    // added.
    inner = &(*inner)[0];
  }
  EXPECT_THROW(FromJson(deep), ContentError);

  Node node;
  Node* at = &node;
  // Append hands back the child it added, so each turn goes one level deeper.
  for (int i = 0; i < kMaxNodeDepth + 5; ++i) at = &at->Append(Node::Sequence());
  EXPECT_THROW(ToJsonText(node), ContentError);
}

}  // namespace
}  // namespace engine
