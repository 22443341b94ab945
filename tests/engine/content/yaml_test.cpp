/*
 * Checks the strict YAML reader from both sides: which texts it refuses, and what tree it builds
 * from a good one. Refusals are table driven, and each must be a ContentError that starts with the
 * file name and carries the expected line and reason. Accepted text must keep its key order,
 * quoting and line numbers, since later errors are reported from the nodes. The last tests cover
 * empty input, texts cut off at arbitrary points, and reading from disk.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/yaml.h"

namespace engine {
namespace {

struct BadYaml {
  const char* name;
  std::string text;
  // 0 means that the line is not checked, as for the unclosed flow sequence, whose error may be
  // placed at more than one spot.
  int line;
  const char* reason;  // a part of the message
};

TEST(ParseYaml, RefusesWhatStrictContentMayNotSay) {
  const BadYaml cases[] = {
      {"duplicate key", "a: 1\nb: 2\na: 3\n", 3, "duplicate key \"a\""},
      {"duplicate key in flow", "x: {k: 1, k: 2}", 1, "duplicate key"},
      {"anchor", "a: 1\nb: &anchor 2\n", 2, "anchors are not allowed"},
      {"alias", "a: 1\nb: *a\n", 2, ""},  // an alias to no anchor: yaml-cpp's reason
      {"alias bomb", "a: &a [x, x]\nb: &b [*a, *a]\nc: [*b, *b]\n", 1, "anchors are not allowed"},
      {"two documents", "a: 1\n---\nb: 2\n", 2, "one document"},
      {"stray comma", ",", 1, "unexpected ','"},
      {"stray comma after a document", "- a\n,\n", 2, "unexpected ','"},
      {"unclosed double quote", "a: 1\nb: \"open\n", 2, ""},
      {"lone quote", "\"", 1, "unclosed quote"},
      {"lone single quote", "a: [1]\n'", 2, "unclosed quote"},
      {"tab indentation", "a:\n\tb: 1\n", 2, ""},
      {"tag", "a: !!str 5\n", 1, "tags are not allowed"},
      {"tag on nothing", "!thing", 1, "tags are not allowed"},
      {"merge key", "base: {a: 1}\nmore:\n  <<: {b: 2}\n", 3, "merge keys"},
      {"sequence as key", "? [a]\n: 1\n", 1, "a key must be a scalar"},
      {"empty key", ": 1\n", 1, "a key must be a scalar"},
      {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), 1, "nested deeper than 200"},
      {"deep block nesting",
       [] {
         std::string text;
         // Each "- " on the same line opens one more block sequence, so this makes 300 levels
         // without brackets or line breaks.
         for (int i = 0; i < 300; ++i) text += "- ";
         return text + "x";
       }(),
       1, "nested deeper than 200"},
      {"unclosed flow", "a: [1, 2\nb: 3\n", 0, ""},
  };
  for (const BadYaml& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ParseYaml(c.text, "bad.yaml");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
      if (c.line > 0) {
        EXPECT_EQ(error.location().line, c.line) << error.what();
      }
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
      // rfind with position 0 can match at the start alone, so this demands that the message
      // begins with the file name.
      EXPECT_EQ(std::string(error.what()).rfind("bad.yaml:", 0), 0u) << error.what();
    }
  }
}

TEST(ParseYaml, BuildsTheTreeInFileOrderWithLines) {
  Node root = ParseYaml(
      "# a level\n"
      "name: First\n"
      "colour: #ff0000\n"
      "guards:\n"
      "  - {name: \"Ann\", speed: 1.5}\n"
      "  - name: Bo\n"
      "zebra: ~\n"
      "apple: 'x'\n"
      "text: |\n"
      "  two\n"
      "  lines\n",
      "level.yaml");
  ASSERT_TRUE(root.IsMapping());
  std::vector<std::string> keys;
  for (const auto& entry : root.entries()) keys.push_back(entry.first);
  // The order is that of the file and not alphabetical: zebra comes before apple.
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "colour", "guards", "zebra", "apple", "text"}));
  EXPECT_TRUE(root.Find("colour")->IsNull());  // an unquoted # starts a comment
  EXPECT_EQ(root.Find("colour")->location().line, 3);
  EXPECT_TRUE(root.Find("zebra")->IsNull());
  const Node& guards = *root.Find("guards");
  ASSERT_EQ(guards.size(), 2u);
  EXPECT_EQ(guards[0].Find("name")->AsString(), "Ann");
  EXPECT_TRUE(guards[0].Find("name")->quoted());
  EXPECT_EQ(guards[0].Find("speed")->AsDouble(), 1.5);
  EXPECT_EQ(guards[1].Find("name")->location().line, 6);
  EXPECT_EQ(guards[1].Find("name")->location().ToString(), "level.yaml:6");
  EXPECT_TRUE(root.Find("apple")->quoted());
  EXPECT_EQ(root.Find("text")->AsString(), "two\nlines\n");
  // A block text counts as quoted, so its content is never taken for a number or a bool.
  EXPECT_TRUE(root.Find("text")->quoted());
}

TEST(ParseYaml, EmptyInputIsNull) {
  // No text, only a comment, and an explicitly empty document all give a null node and no error.
  EXPECT_TRUE(ParseYaml("", "empty.yaml").IsNull());
  EXPECT_TRUE(ParseYaml("# only a comment\n", "empty.yaml").IsNull());
  EXPECT_TRUE(ParseYaml("---\n...\n", "empty.yaml").IsNull());
}

TEST(ParseYaml, SurvivesGarbage) {
  // Every prefix of a tricky text must end in a tree or a ContentError, never a hang or a crash.
  const std::string text = "a: [1, {b: \"c\\\"d\", e: 'f''g'}]\n? h\n: - &i\n  - *i\n!j k: ,\n";
  // The bound is inclusive, so the empty prefix and the whole text are both tried.
  for (size_t length = 0; length <= text.size(); ++length) {
    try {
      ParseYaml(text.substr(0, length), "prefix.yaml");
    } catch (const ContentError&) {
    }
  }
}

TEST(ParseYamlFile, ReadsAFileAndNamesItInErrors) {
  auto folder = std::filesystem::path(testing::TempDir()) / "duskvane_yaml_file";
  std::filesystem::create_directories(folder);
  auto path = folder / "scene.yaml";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // parse below.
  std::ofstream(path) << "a: 1\nb: [\n";
  try {
    ParseYamlFile(path);
    FAIL() << "accepted";
  } catch (const ContentError& error) {
    EXPECT_EQ(*error.location().file, path.string());
  }
  EXPECT_THROW(ParseYamlFile(folder / "missing.yaml"), ContentError);
  // A folder can exist and still not be readable as a file; it must fail in the same way as a
  // missing one.
  EXPECT_THROW(ParseYamlFile(folder), ContentError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
