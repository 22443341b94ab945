// The serialized enum: two texts that turn back into the enum value, compared and hashed by it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/type_registry.h"
#include "framework/data/serialized_dictionary.h"
#include "framework/data/serialized_enum.h"
#include "support/world.h"

namespace {

// Door is 0 here and in Other too, so a comparison that ignored the enum type would take the two
// for equal.
ENGINE_ENUM(Chime, int, Door = 0, Alarm, Step)
ENGINE_ENUM(Access, int, None = 0, Read = 1, Write = 2)
ENGINE_ENUM(Other, int, Door = 0)

struct ChimeMark {};
using ChimeRef = SerializedEnum<ChimeMark>;
/// A kind of reference of its own, as a feature would declare one.
class ChimeID : public ChimeRef {
 public:
  using ChimeRef::ChimeRef;
};

class SerializedEnumTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Texts are turned back into values through the registry, so the enums have to be registered
    // by name before a test uses them. The extra true for Access lets a combined value be written
    // as several names.
    engine::TypeRegistry::Enum<Chime>("Tests.Chime");
    engine::TypeRegistry::Enum<Access>("Tests.Access", true);
    engine::TypeRegistry::Enum<Other>("Tests.Other");
  }
};

TEST_F(SerializedEnumTest, AValueComesBackEqualAndHashesAlikeAlsoThroughADerivedKind) {
  ChimeRef alarm(Chime::Alarm);
  EXPECT_EQ(alarm.enumType(), engine::TypeRegistry::FindEnum<Chime>()->qualifiedName);
  EXPECT_EQ(alarm.enumName(), "Alarm");
  ASSERT_TRUE(alarm.value());
  EXPECT_EQ(*alarm.value(), engine::EnumValue(Chime::Alarm));

  // A derived kind with the same enum value must be equal in both directions and hash alike, or it
  // could not find an entry keyed by the base kind.
  ChimeID same(Chime::Alarm);
  EXPECT_TRUE(alarm == same);
  EXPECT_TRUE(same.Equals(alarm));
  EXPECT_EQ(alarm.GetHashCode(), same.GetHashCode());
  EXPECT_FALSE(alarm == ChimeRef(Chime::Step));
  EXPECT_FALSE(ChimeRef(Chime::Door) == ChimeRef(Other::Door)) << "the enum type counts";

  // The value 3 is Read (1) and Write (2) together. It has no name of its own, so the text lists
  // both members, and reading it back gives 3 again.
  ChimeRef both(Access(3));
  EXPECT_EQ(both.enumName(), "Read, Write");
  EXPECT_EQ(*both.value(), engine::EnumValue(Access(3)));
}

TEST_F(SerializedEnumTest, AnEmptyOneIsNothingAndEqualOnlyToItself) {
  ChimeRef empty, other("", "Tests.Chime");
  EXPECT_FALSE(empty.value());
  EXPECT_FALSE(ChimeRef::ToValue(nullptr));
  EXPECT_TRUE(empty == empty);
  // Neither of the two names a member, but having nothing in common is not equality; only
  // comparing the object with itself is true.
  EXPECT_FALSE(empty == other);
}

TEST_F(SerializedEnumTest, NamesThatDoNotResolveAreErrorsAtTheRead) {
  // A type that is not registered throws when the value is asked for, instead of giving an absent
  // value as an empty reference does.
  EXPECT_THROW(ChimeRef("Alarm", "Tests.Missing").value(), std::invalid_argument);
  EXPECT_THROW(ChimeRef("alarm", "Tests.Chime").value(), std::invalid_argument) << "case counts";
}

TEST_F(SerializedEnumTest, ContentNamesAMemberAndItKeysADictionary) {
  ChimeRef stored;
  engine::ReadFields(stored, engine::ParseYaml("m_EnumType: Tests.Chime\nm_EnumName: Step\n", "chime.yaml"));
  EXPECT_EQ(*stored.value(), engine::EnumValue(Chime::Step));

  Kestrune::SerializedDataStructure::SerializedDictionary<ChimeRef, std::string> sounds;
  sounds.Add(ChimeRef(Chime::Step), "step.ogg");
  // The key was added from an enum value and is looked up with one read from content, so hash and
  // equality must agree between both origins.
  EXPECT_EQ(sounds[stored], "step.ogg");
  // Built from texts this time, it is still the same key, so Add refuses it.
  EXPECT_THROW(sounds.Add(ChimeRef("Step", "Tests.Chime"), "again.ogg"), std::invalid_argument);
}

}  // namespace
