// By-name access: fields of the type and its bases, properties through their stored field, registered
// methods, the errors that name what was asked for, and listing the types of a namespace.
#include "framework/helpers/reflection_helper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "support/world.h"

namespace {

namespace RH = Kestrune::Helpers::ReflectionHelper;

// Reads, writes and calls members by name on a live component, and checks which error a wrong
// name, type or object gives. The two component classes list their fields in Serialize, which is
// how private ones can be reached, while methods are registered one at a time under a name. The
// fixture registers both types, links the derived one to its base and puts a BigVault on a scene
// object. Lookups therefore start at BigVault and have to climb to Vault for m_Secret, Open and
// Deposit.
class Vault : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Secret", m_Secret);
    archive.Field("m_Target", m_Target);
  }
  void Open() { ++opened; }
  void Deposit(int amount) { total += amount; }
  int opened = 0;
  int total = 0;

 private:
  int m_Secret = 42;
  engine::Ref<engine::SceneObject> m_Target;
};

class BigVault : public Vault {
 public:
  void Serialize(engine::Archive& archive) override {
    // Without the base call a BigVault would list m_Value alone, and m_Secret and m_Target could
    // not be found on it.
    Vault::Serialize(archive);
    archive.Field("m_Value", m_Value);
  }

 private:
  float m_Value = 1.5f;
};

class ReflectionHelperTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The types may already be registered by an earlier test in the same process. Registering them
    // once keeps the namespace listing at the two entries that its test counts.
    if (!engine::TypeRegistry::Find<Vault>()) {
      engine::TypeInfo& vault = engine::TypeRegistry::Component<Vault>("Duskvane.Tests.Reflection.Vault");
      engine::TypeRegistry::Method(vault, "Open", &Vault::Open);
      engine::TypeRegistry::Method(vault, "Deposit", &Vault::Deposit);
      engine::TypeInfo& big = engine::TypeRegistry::Component<BigVault>("Duskvane.Tests.Reflection.BigVault");
      // The base is linked by hand; the methods registered on Vault are found from BigVault
      // through this list.
      big.bases.push_back(&vault);
    }
    // This is the fixture's member again; inside the block above, the same name meant the local
    // TypeInfo. The scene object owns the component, so the pointer is good while that object
    // lives.
    vault = &engine::SceneObject::Create("Vault").AddComponent<BigVault>();
  }
  BigVault* vault = nullptr;
};

TEST_F(ReflectionHelperTest, FieldsOfTheTypeAndItsBasesReadAndWrite) {
  EXPECT_EQ(RH::GetFieldValue<int>(vault, "m_Secret"), 42);
  EXPECT_FLOAT_EQ(RH::GetFieldValue<float>(vault, "m_Value"), 1.5f);
  RH::SetFieldValue(vault, "m_Secret", 7);
  EXPECT_EQ(RH::GetFieldValue<int>(vault, "m_Secret"), 7);
  EXPECT_FLOAT_EQ(RH::GetFieldValue<float>(vault, "m_Value"), 1.5f) << "the other fields stay";
  // The property is asked for as "value" and answered from the stored field m_Value.
  EXPECT_FLOAT_EQ(RH::GetPropertyValue<float>(vault, "value"), 1.5f);

  engine::SceneObject& target = engine::SceneObject::Create("Target");
  EXPECT_FALSE(RH::GetFieldValue<engine::Ref<engine::SceneObject>>(vault, "m_Target"));
  RH::SetFieldValue(vault, "m_Target", engine::Ref<engine::SceneObject>(target));
  EXPECT_EQ(RH::GetFieldValue<engine::Ref<engine::SceneObject>>(vault, "m_Target").get(), &target);
}

TEST_F(ReflectionHelperTest, MissingMembersAndObjectsNameWhatWasAskedFor) {
  try {
    RH::GetFieldValue<int>(vault, "m_Gold");
    // Reached when nothing was thrown. The catch names one exact error type, so a different
    // exception escapes and fails the test as well.
    FAIL();
  } catch (const RH::ArgumentOutOfRangeError& error) {
    EXPECT_EQ(error.paramName(), "fieldName");
    // The message names the type of the object that was asked, not the base where the search
    // ended.
    EXPECT_STREQ(error.what(), "Field m_Gold was not found in Type Duskvane.Tests.Reflection.BigVault");
  }
  try {
    RH::GetPropertyValue<int>(vault, "gold");
    FAIL();
  } catch (const RH::ArgumentOutOfRangeError& error) {
    EXPECT_EQ(error.paramName(), "propertyName");
    EXPECT_STREQ(error.what(), "Property gold was not found in Type Duskvane.Tests.Reflection.BigVault");
  }
  try {
    RH::InvokeMethod(vault, "Close");
    FAIL();
  } catch (const RH::ArgumentOutOfRangeError& error) {
    EXPECT_EQ(error.paramName(), "methodName");
  }
  try {
    RH::GetFieldValue<int>(nullptr, "m_Secret");
    FAIL();
  } catch (const RH::ArgumentNullError& error) {
    EXPECT_EQ(error.paramName(), "obj");
  }
  // An empty reference converts to the default of the requested type, 0 for int, whereas a float
  // asked for as bool is refused.
  EXPECT_EQ(RH::GetFieldValue<int>(vault, "m_Target"), 0) << "an empty reference is nothing";
  EXPECT_THROW(RH::GetFieldValue<bool>(vault, "m_Value"), RH::InvalidCastError);
}

TEST_F(ReflectionHelperTest, MethodsAreFoundOnBasesAndTakeTheirArgument) {
  RH::InvokeMethod(vault, "Open");
  // Deposit returns void, so asking for an int gives the default 0. Its argument travels in a
  // std::any that has to hold the parameter's type, as the string below shows.
  EXPECT_EQ(RH::InvokeMethod<int>(vault, "Deposit", {std::any(5)}), 0) << "registered methods answer nothing";
  EXPECT_EQ(vault->opened, 1);
  EXPECT_EQ(vault->total, 5);
  // Too few arguments and an argument of the wrong type fail with different exceptions.
  EXPECT_THROW(RH::InvokeMethod(vault, "Deposit"), std::invalid_argument);
  EXPECT_THROW(RH::InvokeMethod(vault, "Deposit", {std::any(std::string("five"))}), RH::InvalidCastError);
}

TEST_F(ReflectionHelperTest, TypesOfANamespaceComeInRegistrationOrder) {
  const auto types = RH::GetAllTypesInNamespace("Duskvane.Tests.Reflection");
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0]->name, "Vault");
  EXPECT_EQ(types[1]->name, "BigVault");
  EXPECT_TRUE(RH::GetAllTypesInNamespace("Duskvane.Tests").empty()) << "exactly that namespace";
  const auto filtered = RH::GetAllTypesInNamespace(
      "Duskvane.Tests.Reflection", [](const engine::TypeInfo& t) { return t.name == "BigVault"; });
  ASSERT_EQ(filtered.size(), 1u);
  // This namespace is filled outside this test, so one known type is looked for instead of
  // checking a count or an order.
  const auto remote = RH::GetAllTypesInNamespace("TarnwickGames");
  EXPECT_TRUE(std::any_of(remote.begin(), remote.end(),
                          [](const engine::TypeInfo* t) { return t->name == "RemoteConfigManager"; }));
}

}  // namespace
