// Variables: a write stores first and notifies only when the value kind's equality says it changed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/curve.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "framework/data/hashtable_bundle_variable_reference.h"
#include "framework/data/variables.h"
#include "framework/events/hashtable_bundle.h"
#include "support/world.h"

namespace {

using Kestrune::Events::ValueDataChanged;

// NaN differs from itself under the built-in comparison, so it shows which value kinds bring an
// equality of their own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// Counts the notifications of a variable while it is written.
template <typename Var>
int ChangesWhileWriting(Var& variable, const std::vector<typename Var::ValueType>& writes) {
  int changes = 0;
  // The variable's address serves as the subscription's target, which lets the line after the
  // writes remove this counter. It has to go because the handler refers to a local. The last
  // written value stays in the variable, so a following call starts from it.
  variable.onValueChanged.Subscribe(&variable,
                                    [&changes](ValueDataChanged<typename Var::ValueType>) { ++changes; });
  for (const auto& value : writes) variable.setValue(value);
  variable.onValueChanged.UnsubscribeTarget(&variable);
  return changes;
}

template <typename Var>
void Load(Var& variable, const std::string& yaml) {
  // Runs both steps of a load on a variable the test made itself: the fields first, then the hook
  // that follows loading. Tests look at the value after both.
  engine::ReadFields(variable, engine::ParseYaml(yaml, "variable.yaml"));
  engine::Assets::AfterLoad(variable);
}

// A member function can be named again when unsubscribing, which a lambda written in place cannot.
struct Recorder {
  std::vector<std::pair<int, int>> heard;
  void Heard(ValueDataChanged<int> change) { heard.emplace_back(change.oldValue, change.newValue); }
};

class VariableTest : public testing_support::WorldTest {
 protected:
  Recorder recorder;
  // A shorter name for the recorder's list. It is declared after the recorder because it binds to
  // a part of it.
  std::vector<std::pair<int, int>>& heard = recorder.heard;
};

TEST_F(VariableTest, AWriteNotifiesOncePerSubscriptionWithOldThenNewAndAnEqualWriteNotAtAll) {
  auto score = engine::Assets::Make<IntVariable>();
  score->onValueChanged.Subscribe(&recorder, &Recorder::Heard);
  score->onValueChanged.Subscribe(&recorder, &Recorder::Heard);
  // A new variable already holds 0, so this write changes nothing.
  score->setValue(0);
  EXPECT_TRUE(heard.empty());
  score->setValue(3);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));

  heard.clear();
  score->onValueChanged.Unsubscribe(&recorder, &Recorder::Heard);
  score->setValue(4);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 4}})) << "unsubscribing removes one subscription";
  EXPECT_EQ(int(*score), 4);
}

TEST_F(VariableTest, EachValueKindCountsChangesByItsOwnEquality) {
  auto number = engine::Assets::Make<FloatVariable>();
  // From 0, the writes count as equal (-0), changed (NaN), equal (NaN again) and changed (1),
  // which makes two.
  EXPECT_EQ(ChangesWhileWriting(*number, {-0.0f, kNaN, kNaN, 1.0f}), 2) << "-0 is 0, NaN is NaN";

  auto position = engine::Assets::Make<Vector3Variable>();
  // Vectors compare their components with the built-in comparison, so even the repeated NaN vector
  // is a change.
  EXPECT_EQ(ChangesWhileWriting(*position, {{kNaN, 0, 0}, {kNaN, 0, 0}, {0, 0, 0}}), 3)
      << "a vector with a NaN component always changes";
  // Starts from the zero vector left by the call before, and -0 equals 0 in a component as well.
  EXPECT_EQ(ChangesWhileWriting(*position, {{0, -0.0f, 0}}), 0);

  auto tint = engine::Assets::Make<ColorVariable>();
  // Colours treat NaN as equal to NaN, unlike vectors: the first write is a change and the
  // repeated one is not.
  EXPECT_EQ(ChangesWhileWriting(*tint, {{kNaN, 0, 0, 1}, {kNaN, 0, 0, 1}}), 1);

  auto text = engine::Assets::Make<StringVariable>();
  std::string first = "abc", second = "abc";
  EXPECT_EQ(ChangesWhileWriting(*text, {first, second, "abC"}), 2) << "texts compare by characters";

  auto curve = engine::Assets::Make<AnimationCurveVariable>();
  // Curves compare by their content: the second is a separate but equal curve, and the third ends
  // at 2 instead of 1.
  EXPECT_EQ(ChangesWhileWriting(*curve, {engine::AnimationCurve::Linear(0, 0, 1, 1),
                                         engine::AnimationCurve::Linear(0, 0, 1, 1),
                                         engine::AnimationCurve::Linear(0, 0, 1, 2)}),
            2);

  auto any = engine::Assets::Make<GenericVariableReference>();
  struct Opaque {};
  // The changes are 5, then 5L because its type is long, then both Opaque values; only the
  // repeated 5 is equal.
  EXPECT_EQ(ChangesWhileWriting(
                *any, {std::any(5), std::any(5), std::any(5L), std::any(Opaque{}), std::any(Opaque{})}),
            4)
      << "another type is a change, and values without a known equality always change";
}

TEST_F(VariableTest, ObjectsAndSharedValuesCompareByIdentity) {
  engine::SceneObject& guard = engine::SceneObject::Create("Guard");
  auto target = engine::Assets::Make<GameObjectVariable>();
  EXPECT_EQ(ChangesWhileWriting(*target, {engine::Ref(guard), engine::Ref(guard)}), 1);
  // Destroyed at once, while the variable still refers to it. Writing an empty reference
  // afterwards goes from absent to absent, so nothing is raised.
  engine::Destroy(&guard, true);
  EXPECT_EQ(ChangesWhileWriting(*target, {engine::Ref<engine::SceneObject>()}), 0)
      << "a destroyed object and no object are both absent";

  class ListReference : public VariableReference<std::shared_ptr<std::vector<int>>> {};
  auto lists = engine::Assets::Make<ListReference>();
  auto a = std::make_shared<std::vector<int>>(std::vector{1, 2});
  auto b = std::make_shared<std::vector<int>>(std::vector{1, 2});
  // Repeating the same pointer is no change, but b is one although its numbers equal those of a,
  // so two writes count.
  EXPECT_EQ(ChangesWhileWriting(*lists, {a, a, b, b}), 2) << "an equal list is still another list";
}

TEST_F(VariableTest, ListenersSeeTheNewValueAndANestedWriteStartsFromIt) {
  auto score = engine::Assets::Make<IntVariable>();
  std::vector<int> seen;
  score->onValueChanged.Subscribe(this, [&](ValueDataChanged<int> change) {
    seen.push_back(score->value());
    // Writes only for 1, which ends the recursion: the inner call arrives with 2 and writes
    // nothing.
    if (change.newValue == 1) score->setValue(2);
  });
  score->onValueChanged.Subscribe(&recorder, &Recorder::Heard);
  score->setValue(1);
  EXPECT_EQ(seen, (std::vector{1, 2}));
  // The nested write notifies every listener before the outer round goes on, so the second
  // listener hears 1 to 2 first and 0 to 1 afterwards.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 2}, {0, 1}}));
}

TEST_F(VariableTest, AFailingListenerReachesTheWriterAfterTheStoreAndStopsTheLaterOnes) {
  auto score = engine::Assets::Make<IntVariable>();
  score->onValueChanged.Subscribe(this, [](ValueDataChanged<int>) { throw std::runtime_error("listener"); });
  score->onValueChanged.Subscribe(&recorder, &Recorder::Heard);
  // The value is stored before the listeners run, so the exception leaves 9 in place, and the
  // recorder, subscribed later, is not reached.
  EXPECT_THROW(score->setValue(9), std::runtime_error);
  EXPECT_EQ(score->value(), 9);
  EXPECT_TRUE(heard.empty());
}

TEST_F(VariableTest, LoadingSetsTheInitialValueAndResettingReturnsToItSilently) {
  IntVariable score;
  Load(score, "m_InitialValue: 7\n");
  EXPECT_EQ(score.value(), 7);
  EXPECT_EQ(score.initialValue(), 7);
  score.setValue(3);
  score.onValueChanged.Subscribe(&recorder, &Recorder::Heard);
  // Goes back to the loaded 7 without telling the listener, although the value changes from 3.
  score.ResetValue();
  EXPECT_EQ(score.value(), 7);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(engine::WriteFields(score).Find("m_InitialValue")->scalar(), "7")
      << "only the initial value is stored";

  Vector3Variable position;
  Load(position, "m_InitialValue: [1, 2, 3]\n");
  EXPECT_EQ(position.value(), engine::Vector3(1, 2, 3));
  StringVariable name;
  Load(name, "m_InitialValue: \"Ash\"\n");
  EXPECT_EQ(name.value(), "Ash");

  // Not loaded from content, so it starts from the empty value of its kind: 0 for a number, no
  // object for a reference.
  auto ratio = engine::Assets::Make<FloatVariableReference>();
  EXPECT_EQ(ratio->value(), 0.0f);
  EXPECT_FALSE(engine::Assets::Make<GameObjectVariableReference>()->value());
}

class Door : public engine::DataAsset {};
class Key : public engine::DataAsset {};

TEST_F(VariableTest, TypedReadsAnswerNothingForNoValueAndLogAValueOfAnotherType) {
  auto any = engine::Assets::Make<GenericVariableReference>();
  any->onValueChanged.Subscribe(this, [](ValueDataChanged<std::any>) { FAIL() << "Set never notifies"; });
  // Holding nothing is not an error: the read answers the type's empty value and logs nothing.
  EXPECT_EQ(any->Get<int>(), 0);
  EXPECT_TRUE(Errors().empty());
  any->Set(5);
  EXPECT_EQ(any->Get<int>(), 5);
  // A value of another type gives the same kind of empty answer, but logs one exception naming the
  // type int that is held.
  EXPECT_EQ(any->Get<std::string>(), "");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].type, engine::LogType::Exception);
  EXPECT_NE(Errors()[0].message.find("int"), std::string::npos) << Errors()[0].message;

  auto door = engine::Assets::Make<Door>();
  auto asset = engine::Assets::Make<ScriptableObjectVariable>();
  EXPECT_FALSE(asset->Get<Door>());
  asset->Set<Door>(door.get());
  EXPECT_EQ(asset->Get<Door>().get(), door.get());
  // A Door is present but is no Key, so this adds the second logged error. The read before
  // anything was set added none.
  EXPECT_FALSE(asset->Get<Key>());
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(VariableTest, TheBundleVariableMakesItsBundleOnFirstUseAndDropsItOnClearAll) {
  auto shared = engine::Assets::Make<HashtableBundleVariableReference>();
  int changes = 0;
  shared->onValueChanged.Subscribe(this, [&](auto) { ++changes; });
  // Clearing before a bundle exists must do no harm and raise nothing.
  shared->ClearAll();
  auto bundle = shared->value();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(shared->value(), bundle);

  shared->AddData("coins", 12);
  EXPECT_TRUE(shared->Contains("coins"));
  EXPECT_EQ(shared->GetData<int>("coins"), 12);
  int coins = 0;
  EXPECT_TRUE(shared->TryGetData("coins", coins));
  shared->RemoveData("coins");
  // Checked on the bundle taken earlier, which shows that the variable's methods work on that
  // object and not on a copy.
  EXPECT_FALSE(bundle->Contains("coins"));

  shared->AddData("level", 3);
  shared->ClearAll();
  EXPECT_FALSE(bundle->Contains("level")) << "the old bundle is emptied";
  // The old bundle is still held here, so a different pointer proves that a new one was made on
  // this read.
  EXPECT_NE(shared->value(), bundle);
  // Adding, removing, clearing and making the bundle on demand raise nothing; putting another
  // bundle in with setValue does.
  EXPECT_EQ(changes, 0);

  shared->setValue(std::make_shared<Kestrune::Events::HashtableBundle>());
  EXPECT_EQ(changes, 1);
}

/// What a variable kept elsewhere does: its own read and its own idea of a change.
class EvenIntVariable : public IntVariable {
 public:
  int32_t value() const override { return IntVariable::value() * 2; }

 protected:
  // Calls two numbers equal when both are even or both odd, so a test can see whether writes use
  // this override.
  bool IsEquals(const int32_t& a, const int32_t& b) const override { return a % 2 == b % 2; }
};

TEST_F(VariableTest, SubclassesReplaceTheReadAndTheEqualityThatWritesAndConversionsUse) {
  EvenIntVariable doubled;
  IntVariable& base = doubled;
  // Both 0 and 4 are even, so this write counts as no change, yet the 4 is stored: the read below
  // gives 4 * 2 = 8.
  base.setValue(4);
  EXPECT_EQ(int(base), 8) << "the conversion reads through the override";
  // Writing 6 after 4 keeps the value even and raises nothing; 7 is odd and raises once.
  EXPECT_EQ(ChangesWhileWriting(base, {6, 7}), 1);
}

TEST_F(VariableTest, ContentNamesTheAssetTypesAndReadsThemIntoNewAssets) {
  for (const char* name :
       {"BoolVariable", "IntVariable", "FloatVariable", "StringVariable", "Vector3Variable", "ColorVariable",
        "AnimationCurveVariable", "GameObjectVariable", "ScriptableObjectVariable", "FloatVariableReference",
        "GameObjectVariableReference", "GenericVariableReference", "HashtableBundleVariableReference",
        "GameObjectListSO", "ScriptableObjectListSO"}) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::string_view(name));
    // Stops at the first name that is missing or cannot create an object, because the next line
    // follows the pointer.
    ASSERT_TRUE(type && type->createObject) << name;
    EXPECT_EQ(type->kind, engine::TypeKind::Asset) << name;
  }
  std::unique_ptr<engine::Object> made =
      engine::TypeRegistry::Find(std::string_view("BoolVariable"))->createObject();
  // Casting to a reference throws when the object is of another type, so a wrong factory fails the
  // test here.
  auto& flag = dynamic_cast<BoolVariable&>(*made);
  Load(flag, "m_InitialValue: true\n");
  EXPECT_TRUE(flag.value());
}

}  // namespace
