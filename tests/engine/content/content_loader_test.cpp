// Content: assets, templates with overrides and references that follow the tree, scenes, copies of live
// objects, and strict errors that say file and line.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/content/resources.h"
#include "engine/core/archive.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "support/content_folder.h"
#include "support/temp_folder.h"

namespace {

using namespace engine;

// An asset with one field from its file; loads is not read from there but counts how often loading
// has finished.
class Speed : public DataAsset {
 public:
  float value = 0;
  int loads = 0;
  void Serialize(Archive& archive) override { archive.Field("value", value); }

 protected:
  void OnAfterLoad() override { ++loads; }
};

// Holds each kind of reference the tests need: to an asset, to an object and to a component, the
// last possibly to itself.
class Mover : public Component {
 public:
  int steps = 1;
  Ref<Speed> speed;
  Ref<SceneObject> target;
  Ref<Mover> partner;
  bool awakeSawFields = false;
  // The names given here are the keys a file may use for this type; another one, such as "valu"
  // for Speed, is reported as an unknown field.
  void Serialize(Archive& archive) override {
    archive.Field("steps", steps);
    archive.Field("speed", speed);
    archive.Field("target", target);
    archive.Field("partner", partner);
  }

 protected:
  // Notes whether the asset reference was already set at creation, which a later look at the field
  // could not tell.
  void OnCreate() override { awakeSawFields = static_cast<bool>(speed); }
};

class ContentLoaderTest : public testing_support::ContentFolderTest {
 protected:
  void SetUp() override {
    ContentFolderTest::SetUp();
    // Types must be registered before content that names them is checked. The files write just
    // "Speed" and "Mover", the part after the dot.
    TypeRegistry::Asset<Speed>("Tests.Speed");
    TypeRegistry::Component<Mover>("Tests.Mover");
  }
  // Writes a small game without faults. Tests add files to it or overwrite one before opening the
  // folder, so what they see comes from their own change.
  void WriteGame() {
    // Layers are numbered in list order from 0, which makes Characters layer 1.
    Write("project.yaml", "scenes: [Main]\nlayers: [Default, Characters]\n");
    // A file with one asset is referred to by its path without the extension; one with a list
    // needs the name too, as in "assets/speeds#Slow".
    Write("assets/fast.yaml", "asset:\n  type: Speed\n  value: 4.5\n");
    Write("assets/speeds.yaml", "assets:\n  - name: Slow\n    type: Speed\n    value: 1\n");
    Write("templates/gun.yaml",
          "template:\n  name: Gun\n  components:\n    - type: Mover\n      target: /\n");
    // In a template a leading slash stands for the root, whose name is left out: "/Hand/Gun" is
    // the root's child Hand and below it Gun, which here comes from another template.
    Write("templates/guard.yaml",
          "template:\n"
          "  name: Guard\n"
          "  layer: Characters\n"
          "  components:\n"
          "    - type: Mover\n"
          "      steps: 2\n"
          "      speed: assets/fast\n"
          "      target: /Hand/Gun\n"
          "  children:\n"
          "    - name: Hand\n"
          "      children:\n"
          "        - template: templates/gun\n");
    // A scene has several roots, so its paths begin with the root's name, as in "/Guard A". The
    // Mover entry changes the template's Mover and adds no second one: only speed and partner are
    // replaced.
    Write("scenes/main.yaml",
          "scene: Main\n"
          "objects:\n"
          "  - name: Door\n"
          "    position: [1, 2, 3]\n"
          "  - template: templates/guard\n"
          "    name: Guard A\n"
          "    components:\n"
          "      - type: Mover\n"
          "        speed: assets/speeds#Slow\n"
          "        partner: /Guard A\n");
  }
};

TEST_F(ContentLoaderTest, ASceneInstantiatesTemplatesWithOverridesAndReferencesFollowTheirTree) {
  WriteGame();
  Content::Open(folder.path());
  Scene* scene = Scenes::LoadSceneNow("Main");
  ASSERT_NE(scene, nullptr);
  SceneObject* guard = SceneObject::Find("Guard A");
  ASSERT_NE(guard, nullptr);
  Mover* mover = guard->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->steps, 2) << "the template's value stays where the scene does not override it";
  EXPECT_EQ(mover->speed->value, 1.0f) << "the scene's override wins";
  EXPECT_EQ(mover->partner.get(), mover);
  EXPECT_TRUE(mover->awakeSawFields) << "every field is set before OnCreate";
  ASSERT_TRUE(mover->target);
  // The template's "/Hand/Gun" has to lead into this placed tree, although its root was renamed to
  // Guard A.
  EXPECT_EQ(mover->target->HierarchyPath(), "Guard A/Hand/Gun");
  EXPECT_EQ(guard->layer(), 1);
  Mover* gun = mover->target->GetComponent<Mover>();
  EXPECT_EQ(gun->target.get(), mover->target.get()) << "\"/\" in the gun's own file is the gun";
  EXPECT_EQ(SceneObject::Find("Door")->transform().position(), Vector3(1, 2, 3));
  EXPECT_TRUE(Content::Check().empty());
}

TEST_F(ContentLoaderTest, ATemplateBuiltOnATemplateKeepsTheInnerOnesReferences) {
  WriteGame();
  Write("templates/sniper.yaml",
        "template:\n"
        "  template: templates/guard\n"
        "  name: Sniper\n"
        "  components:\n"
        "    - type: Mover\n"
        "      steps: 5\n"
        "      partner: /\n");
  // The sniper is placed below Room, so a path that wrongly started at the scene's root would not
  // find Hand or Gun.
  Write("scenes/main.yaml",
        "scene: Main\n"
        "objects:\n"
        "  - name: Room\n"
        "    children:\n"
        "      - {template: templates/sniper, name: Sniper A}\n");
  Content::Open(folder.path());
  ASSERT_NE(Scenes::LoadSceneNow("Main"), nullptr);
  Mover* mover = SceneObject::Find("Sniper A")->GetComponent<Mover>();
  // Of the two values along the chain, 2 from the guard and 5 from the sniper, the outer one wins.
  EXPECT_EQ(mover->steps, 5);
  ASSERT_TRUE(mover->target) << "the guard file's own reference follows the sniper's tree";
  EXPECT_EQ(mover->target->HierarchyPath(), "Room/Sniper A/Hand/Gun");
  EXPECT_EQ(mover->partner.get(), mover) << "and so does the sniper file's";
  const std::vector<std::string> problems = Content::Check();
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ContentLoaderTest, ASceneObjectMayReferToOneListedAfterIt) {
  WriteGame();
  // When the Mover of Early is read, Late comes further down the file, so references can be
  // resolved only once the objects they name exist.
  Write("scenes/main.yaml",
        "scene: Main\n"
        "objects:\n"
        "  - name: Early\n"
        "    components:\n"
        "      - type: Mover\n"
        "        target: /Late/Child\n"
        "  - name: Late\n"
        "    children:\n"
        "      - name: Child\n");
  Content::Open(folder.path());
  ASSERT_NE(Scenes::LoadSceneNow("Main"), nullptr);
  Mover* mover = SceneObject::Find("Early")->GetComponent<Mover>();
  ASSERT_TRUE(mover->target);
  EXPECT_EQ(mover->target->HierarchyPath(), "Late/Child");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ContentLoaderTest, ANumberAfterATypeOrAReferenceNamesTheSecondComponentOfItsType) {
  WriteGame();
  // The guard's template has one Mover; the scene adds a second beside it and points the first at it.
  Write("scenes/main.yaml",
        "scene: Main\n"
        "objects:\n"
        "  - template: templates/guard\n"
        "    name: Pair\n"
        "    components:\n"
        "      - {type: Mover, partner: /Pair#2}\n"
        "      - {type: \"Mover#2\", steps: 5, partner: /Pair}\n");
  Content::Open(folder.path());
  ASSERT_NE(Scenes::LoadSceneNow("Main"), nullptr);
  // The template's component comes first and the added one after it; numbers in files count from
  // 1, so "#2" is index 1 here.
  std::vector<Mover*> movers = SceneObject::Find("Pair")->GetComponents<Mover>();
  ASSERT_EQ(movers.size(), 2u);
  EXPECT_EQ(movers[0]->steps, 2) << "the template's own, as it was";
  EXPECT_EQ(movers[1]->steps, 5);
  EXPECT_EQ(movers[0]->partner.get(), movers[1]);
  EXPECT_EQ(movers[1]->partner.get(), movers[0]) << "without a number, the first";

  // With one Mover in the tree the next to add would be number 2, so asking for a third leaves a
  // gap and is refused.
  Write("scenes/main.yaml",
        "scene: Main\n"
        "objects:\n"
        "  - template: templates/guard\n"
        "    name: Pair\n"
        "    components:\n"
        "      - {type: Mover}\n"
        "      - {type: \"Mover#3\"}\n");
  // The folder is closed and opened again so that the rewritten scene is the one checked.
  Content::Close();
  Content::Open(folder.path());
  const std::vector<std::string> errors = Content::Check();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("main.yaml:7: the tree has 1 of 'Mover', so 'Mover#3' cannot be added"),
            std::string::npos)
      << errors[0];
}

TEST_F(ContentLoaderTest, AFaultInATemplateIsReportedOnceHoweverManyFilesPlaceIt) {
  WriteGame();
  Write("templates/lamp.yaml",
        "template:\n"
        "  name: Lamp\n"
        "  components:\n"
        "    - type: Glow\n");
  // The faulty lamp is reached in three ways: as a file of its own, directly from the scene and
  // through this post. The error must still be single and name the lamp's file, not those that
  // place it.
  Write("templates/post.yaml",
        "template:\n"
        "  name: Post\n"
        "  children:\n"
        "    - {template: templates/lamp}\n");
  Write("scenes/main.yaml",
        "scene: Main\n"
        "objects:\n"
        "  - {template: templates/lamp}\n"
        "  - {template: templates/post}\n");
  Content::Close();
  Content::Open(folder.path());
  const std::vector<std::string> errors = Content::Check();
  ASSERT_EQ(errors.size(), 1u) << errors.front();
  EXPECT_NE(errors[0].find("lamp.yaml:4: unknown type 'Glow'"), std::string::npos) << errors[0];
}

TEST_F(ContentLoaderTest, AssetsLoadOnceAndACopyOfALiveObjectKeepsItsInnerReferences) {
  WriteGame();
  Content::Open(folder.path());
  Speed* fast = static_cast<Speed*>(Content::FindAsset("assets/fast"));
  ASSERT_NE(fast, nullptr);
  // The second search returns the same object, and the count below shows that it was not loaded
  // again.
  EXPECT_EQ(Content::FindAsset("assets/fast"), fast);
  EXPECT_EQ(fast->loads, 1);
  SceneObject& original = Instantiate(*Content::FindTemplate("templates/guard"));
  // This copies the live object, not its template, so references have to be sorted into those
  // inside the copied tree and those outside it.
  SceneObject& copy = Instantiate(original);
  Mover* copied = copy.GetComponent<Mover>();
  EXPECT_EQ(copied->speed.get(), fast) << "references outside the tree stay";
  // Original and copy have the same path text, so this alone does not prove which gun is meant;
  // the comparison of pointers after it does.
  EXPECT_EQ(copied->target->HierarchyPath(), "Guard/Hand/Gun");
  EXPECT_NE(copied->target.get(), original.GetComponent<Mover>()->target.get())
      << "inner references follow the copy";
}

TEST_F(ContentLoaderTest, ARectTransformEntryGivesTheObjectItsTransformAndACopyKeepsIt) {
  WriteGame();
  // The panel and its label name a RectTransform, while Plain names an ordinary Transform. In each
  // case the entry describes the one transform the object has and must not add another.
  Write("templates/panel.yaml",
        "template:\n"
        "  name: Panel\n"
        "  components:\n"
        "    - type: RectTransform\n"
        "      m_AnchorMin: [1, 0.5]\n"
        "      m_AnchorMax: [1, 0.5]\n"
        "      m_Pivot: [1, 0.5]\n"
        "      m_SizeDelta: [200, 80]\n"
        "    - type: Mover\n"
        "  children:\n"
        "    - name: Label\n"
        "      components:\n"
        "        - type: RectTransform\n"
        "          m_SizeDelta: [50, 20]\n"
        "    - name: Plain\n"
        "      components:\n"
        "        - type: Transform\n"
        "          position: [1, 2, 3]\n");
  Content::Open(folder.path());
  SceneObject& original = Instantiate(*Content::FindTemplate("templates/panel"));
  SceneObject& copy = Instantiate(original);
  // Both go through the same checks, so whatever the template sets must also survive copying a
  // live object.
  for (SceneObject* panel : {&original, &copy}) {
    auto* rect = dynamic_cast<RectTransform*>(&panel->transform());
    ASSERT_NE(rect, nullptr) << panel->name() << " has an interface rectangle";
    EXPECT_EQ(rect->anchorMin(), Vector2(1, 0.5f));
    EXPECT_EQ(rect->pivot(), Vector2(1, 0.5f));
    EXPECT_EQ(rect->sizeDelta(), Vector2(200, 80));
    EXPECT_EQ(panel->GetComponents<Transform>().size(), 1u) << "no second transform";
    EXPECT_NE(panel->GetComponent<Mover>(), nullptr);
    auto* label = dynamic_cast<RectTransform*>(&panel->ChildAt(0).transform());
    ASSERT_NE(label, nullptr);
    // The label's size equals its size delta, which holds when its anchors coincide and add
    // nothing from the parent.
    EXPECT_EQ(label->rect().size(), Vector2(50, 20));
    SceneObject& plain = panel->ChildAt(1);
    // An ordinary transform must not turn into a rectangle just because its parent has one.
    EXPECT_EQ(dynamic_cast<RectTransform*>(&plain.transform()), nullptr);
    EXPECT_EQ(plain.GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(plain.transform().localPosition(), Vector3(1, 2, 3));
  }
}

TEST_F(ContentLoaderTest, AnObjectCanBeCopiedIntoItsOwnTree) {
  SceneObject& original = SceneObject::Create("Layer");
  SceneObject::Create("Child").transform().SetParent(&original.transform());
  // The copy becomes a child of what is being copied. If children were still being read after it
  // was attached, the copy would meet itself; instead it holds Child alone, while the original
  // ends with Child and the copy.
  SceneObject& copy = Instantiate(original, &original.transform());
  EXPECT_EQ(copy.transform().parent(), &original.transform());
  EXPECT_EQ(copy.ChildCount(), 1u) << "the copy holds what the original held before it was made";
  EXPECT_EQ(original.ChildCount(), 2u);
}

// One broken file: where it is written, what it holds and what the message must contain.
struct BrokenCase {
  const char* file;
  const char* text;
  const char* expected;  // the end of "file:line: reason"
};

// Takes the game and its types from the loader fixture and adds the parameter, so each case runs
// in a fresh setup.
class BrokenContentTest : public ContentLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, IsReportedWithFileAndLine) {
  WriteGame();
  Write(GetParam().file, GetParam().text);
  std::vector<std::string> errors;
  // Some faults may stop Open with an exception and others are returned by Check. Both end up in
  // one list, so a case need not say which way its error comes.
  try {
    Content::Open(folder.path());
    errors = Content::Check();
  } catch (const ContentError& error) {
    errors.push_back(error.what());
  }
  // The rest of the game is sound, so more than one error means that a single fault was reported
  // again or set off others.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"assets/bad.yaml", "asset:\n  type: Speed\n  valu: 3\n",
                   "bad.yaml:3: unknown field 'valu'"},
        BrokenCase{"assets/bad.yaml", "asset:\n  type: Nope\n", "bad.yaml:2: unknown type 'Nope'"},
        BrokenCase{"templates/bad.yaml",
                   "template:\n  name: X\n  components:\n    - type: Mover\n      speed: assets/none\n",
                   "bad.yaml:5: no asset 'assets/none'"},
        BrokenCase{"templates/bad.yaml",
                   "template:\n  name: X\n  components:\n    - type: Mover\n      target: /Missing\n",
                   "bad.yaml:5: no object '/Missing'"},
        BrokenCase{"templates/loop.yaml",
                   "template:\n  name: X\n  children:\n    - template: templates/loop\n", "contains itself"},
        BrokenCase{"templates/bad.yaml", "template:\n  name: X\n  colour: red\n",
                   "bad.yaml:3: unknown object key 'colour'"},
        BrokenCase{"scenes/bad.yaml", "scene: Other\nobjects:\n  - name: A\n    tag: Nobody\n",
                   "bad.yaml:4: unknown tag 'Nobody'"},
        BrokenCase{"templates/bad.yaml",
                   "template:\n  name: X\n  components:\n    - type: Transform\n    - type: RectTransform\n",
                   "bad.yaml:5: an object has one transform"}));

}  // namespace
