/*
 * Feeds script text from string streams to a ScriptReader and checks what each Next() returns.
 * Well-formed lines must become typed actions with their source location, and malformed ones must
 * throw a ContentError that starts with the source name and line. The stream must also be left
 * right after the last line consumed. Each case builds its own stream and reader, so no state
 * carries over.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "app/script.h"

namespace app {
namespace {

TEST(Script, ParsesEveryCommand) {
  std::istringstream text(
      "# a test run\n"
      "\n"
      "wait 010\n"
      "press 10 20.5\n"
      "move -1 3\n"
      "release\n"
      "tap Canvas/Shop Panel/Buy Button \n"
      "key Left Shift down\n"
      "key a up\n"
      "text  hello world\n"
      "pause\r\n"
      "resume\n"
      "screenshot shots/first shot.png\n"
      "dump\n"
      "   # indented comment\n"
      "quit\n");
  ScriptReader reader(text, "run.txt");
  std::vector<ScriptCommand> commands;
  while (auto command = reader.Next()) commands.push_back(*command);
  // Sixteen lines less two comments and one blank.
  ASSERT_EQ(commands.size(), 13u);

  // A leading zero does not mean octal: 010 is 10, not 8.
  EXPECT_EQ(std::get<script::Wait>(commands[0].action).frames, 10);
  EXPECT_EQ(commands[0].location.ToString(), "run.txt:3");
  EXPECT_FLOAT_EQ(std::get<script::Press>(commands[1].action).y, 20.5f);
  EXPECT_FLOAT_EQ(std::get<script::Move>(commands[2].action).x, -1.0f);
  EXPECT_TRUE(std::holds_alternative<script::Release>(commands[3].action));
  // The trailing space is dropped, while those inside the path stay.
  EXPECT_EQ(std::get<script::Tap>(commands[4].action).path, "Canvas/Shop Panel/Buy Button");
  // The last word is the direction and everything before it the key's name, which may hold spaces.
  EXPECT_EQ(std::get<script::Key>(commands[5].action).name, "Left Shift");
  EXPECT_TRUE(std::get<script::Key>(commands[5].action).down);
  EXPECT_FALSE(std::get<script::Key>(commands[6].action).down);
  // Only the one space after the command is a separator; the second belongs to the text.
  EXPECT_EQ(std::get<script::Text>(commands[7].action).text, " hello world");
  EXPECT_TRUE(std::holds_alternative<script::Pause>(commands[8].action));
  EXPECT_TRUE(std::holds_alternative<script::Resume>(commands[9].action));
  EXPECT_EQ(std::get<script::Screenshot>(commands[10].action).file, "shots/first shot.png");
  EXPECT_TRUE(std::holds_alternative<script::Dump>(commands[11].action));
  EXPECT_TRUE(std::holds_alternative<script::Quit>(commands[12].action));
  EXPECT_EQ(commands[12].location.line, 16);
}

TEST(Script, MalformedLinesNameTheirLine) {
  // 1e39 and -1e300 are numbers, but no float: the pointer would arrive at infinity.
  const char* cases[] = {
      "wait",      "wait 1.5",       "wait -1",      "wait 0x10",     "wait 1 2",   "press 1",
      "press 1 y", "move 1 2 3",     "press .inf 1", "release now",   "tap",        "tap   ",
      "key a",     "key a sideways", "key down",     "text",          "screenshot", "dump all",
      "jump 3",    "Wait 1",         "press 1e39 1", "move 1 -1e300",
  };
  // Each bad line sits third, after a good command and a comment, so the expected location also
  // proves that skipped lines are counted.
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    std::istringstream text(std::string("wait 1\n# note\n") + line + "\nwait 1\n");
    ScriptReader reader(text, "bad.txt");
    ASSERT_TRUE(reader.Next());
    try {
      reader.Next();
      // Non-fatal, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& error) {
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(std::string(error.what()).rfind("bad.txt:3: ", 0), 0u) << error.what();
    }
  }
}

TEST(Script, ReadsOnlyAsFarAsTheCommandAsked) {
  // Standard input is answered line by line, so the reader must not read ahead of the command it returns.
  std::istringstream text("wait 1\nwait 2\n");
  ScriptReader reader(text, "<stdin>");
  ASSERT_TRUE(reader.Next());
  std::string rest;
  std::getline(text, rest);
  // A reader that buffered ahead would have taken this line too, leaving `rest` empty.
  EXPECT_EQ(rest, "wait 2");
}

}  // namespace
}  // namespace app
