// The sound manager: keys, the order in which libraries answer, one loop source per owner, the fade and
// stop of loops, scene libraries coming and going, music, and the stored sound switch on the mixer.
#include "ui/audio/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/content/content.h"
#include "engine/core/transform.h"
#include "sound_fixture.h"
#include "ui/audio/button_click_sound.h"
#include "ui/audio/sound_ids.h"

namespace {

using namespace TarnwickGames::Template;
using engine::AudioSource;
using engine::LogType;
using engine::SceneObject;

// Starts each test with quiet under two effect keys in the general library and loud under one key
// in the music library. The clips differ in level (0.1, 0.2 and 0.4), so a test can tell from
// loudness alone which library answered.
class SoundManagerTest : public testing_support::SoundTest {
 protected:
  void SetUp() override {
    // The base creates the libraries and the resolver's entries, so it has to run before the
    // libraries are filled.
    SoundTest::SetUp();
    general->Library["SFX.Win"] = quiet;
    general->Library["GeneralSFX.UIOpenBox"] = quiet;
    music->Library["SFX.Lose"] = loud;
  }

  /// A scene's libraries, registered with the manager before its first frame.
  SceneSoundLibrary& AddScene(const std::string& name, const std::string& fields) {
    // The fields name libraries that must already have been made with Asset, and the manager must
    // exist too. The frame run here means that the scene's libraries are registered when this
    // returns.
    auto& scene = SceneObject::Create(name).AddComponent<SceneSoundLibrary>();
    engine::ReadFields(scene, engine::ParseYaml(fields, name + ".yaml"), &m_Resolver);
    Frames(1);
    return scene;
  }

  std::shared_ptr<engine::AudioClip> quiet = Clip("quiet", 0.1f);
  std::shared_ptr<engine::AudioClip> loud = Clip("loud", 0.4f);
  std::shared_ptr<engine::AudioClip> other = Clip("other", 0.2f);
};

TEST_F(SoundManagerTest, AKeyIsTheEnumerationsSimpleNameAndTheMember) {
  EXPECT_EQ(SoundKey(SFX::Win), "SFX.Win");
  EXPECT_EQ(SoundKey(GeneralSFX::UITapButton), "GeneralSFX.UITapButton");
  EXPECT_EQ(SoundKey(GeneralSFX::UIOpenBox), "GeneralSFX.UIOpenBox");  // after the gap at 8
}

TEST_F(SoundManagerTest, TheGeneralLibraryAnswersFirstThenSceneLibrariesInTheOrderAdded) {
  // This test measures rendered sound and so needs the loopback device; the others look only at
  // the state of sources, the mixer or the libraries.
  if (!m_HasDevice) GTEST_SKIP() << "no loopback device";
  SoundManager& manager = MakeManager();
  auto sceneA = Asset<SoundLibrarySO>("SceneA", "{}");
  auto sceneB = Asset<SoundLibrarySO>("SceneB", "{}");
  sceneA->Library["SFX.Win"] = loud;  // hidden by the general library
  sceneA->Library["SFX.Gun"] = loud;
  sceneB->Library["SFX.Gun"] = quiet;  // hidden by the earlier scene
  AddScene("LevelA", "m_SceneSFXLibrarySO: [SceneA]");
  AddScene("LevelB", "m_SceneSFXLibrarySO: [SceneB]");
  ASSERT_EQ(manager.sceneSFXLibraries().size(), 2u);

  manager.PlaySFX(SFX::Win);
  const float fromGeneral = Heard();
  manager.StopCurrentSFX();
  // The result is thrown away: these two frames flush the stopped clip, so that it does not leak
  // into the next measurement.
  Heard();
  manager.PlaySFX(SFX::Gun);
  const float fromFirstScene = Heard();
  EXPECT_GT(fromGeneral, 0.01f);
  // The levels are 0.4 and 0.1, a ratio of 4. Had the second scene's quiet clip answered, the
  // ratio would be 1.
  EXPECT_NEAR(fromFirstScene / fromGeneral, 4, 0.5) << "the loud clip of the first scene library";

  manager.StopCurrentSFX();
  Heard();
  // 0.4 * 0.25 = 0.1, the level of the quiet clip, hence a ratio of about 1.
  manager.PlaySFX(SFX::Gun, 0.25f);
  EXPECT_NEAR(Heard() / fromGeneral, 1, 0.15) << "the volume scales the one-shot";
}

TEST_F(SoundManagerTest, AnUnknownKeyIsLoggedAndPlaysNothing) {
  SoundManager& manager = MakeManager();
  manager.PlaySFX(GeneralSFX::UITapButton);
  EXPECT_TRUE(Logged(LogType::Warning, "GeneralSFX.UITapButton not found"));
  EXPECT_FALSE(effects->isPlaying());
  manager.PlayBGM(GeneralSFX::UITapButton);
  // The effects warning above carries the full key, so the last entry has to be the one from
  // PlayBGM.
  EXPECT_EQ(log.back().message, "UITapButton not found") << "music names the member alone";
  EXPECT_FALSE(bgm->isPlaying());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SoundManagerTest, MusicComesFromTheMusicLibrariesOnTheMusicSource) {
  SoundManager& manager = MakeManager();
  manager.PlayBGM(SFX::Lose);
  EXPECT_EQ(bgm->clip(), loud);
  EXPECT_TRUE(bgm->isPlaying());
  manager.StopCurrentBGM();
  EXPECT_FALSE(bgm->isPlaying());
  // The general library does hold this key, but music requests do not fall back to the effect
  // libraries.
  manager.PlayBGM(SFX::Win);  // an effect key: not in any music library
  EXPECT_TRUE(Logged(LogType::Warning, "Win not found"));
}

TEST_F(SoundManagerTest, EachOwnerGetsOneLoopSourceThatChangesClipOrVolume) {
  SoundManager& manager = MakeManager();
  SceneObject& guard = SceneObject::Create("Guard");
  general->Library["SFX.DangerAlarm"] = other;

  // The third argument asks for a loop, the fourth chooses linear rolloff over logarithmic, and
  // the last is the owner, under whose transform the source is created.
  manager.PlayLoopSFX(SFX::Win, 0.5f, true, false, &guard);
  AudioSource* loop = manager.LoopSource(guard);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->sceneObject().name(), "Guard_AudioSource");
  EXPECT_EQ(loop->transform().parent(), &guard.transform());
  EXPECT_EQ(loop->clip(), quiet);
  EXPECT_TRUE(loop->loop());
  EXPECT_FALSE(loop->playOnAwake());
  EXPECT_EQ(loop->outputAudioMixerGroup().get(), &Group("FX"));
  EXPECT_FLOAT_EQ(loop->volume(), 0.5f);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->rolloffMode(), engine::AudioRolloffMode::Logarithmic);

  // Ten frames move the loop to about 0.17 s, so a restart would show as a smaller time in the
  // checks below.
  Frames(10);
  const float playedFor = loop->time();
  manager.PlayLoopSFX(SFX::Win, 0.8f, true, true, &guard);
  EXPECT_EQ(manager.LoopSource(guard), loop);
  EXPECT_FLOAT_EQ(loop->volume(), 0.8f);
  EXPECT_GE(loop->time(), playedFor) << "the same clip goes on";
  EXPECT_EQ(loop->rolloffMode(), engine::AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(loop->minDistance(), 0);
  EXPECT_FLOAT_EQ(loop->maxDistance(), 1);

  manager.PlayLoopSFX(SFX::DangerAlarm, 1, true, false, &guard);
  EXPECT_EQ(manager.LoopSource(guard), loop);
  EXPECT_EQ(loop->clip(), other);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_LT(loop->time(), playedFor) << "a new clip starts from its beginning";
  // One child after three calls: the changes of volume, rolloff and clip all reused the first
  // source.
  EXPECT_EQ(guard.transform().childCount(), 1);
}

TEST_F(SoundManagerTest, WithoutLoopAndWithoutOwnerNoLoopSourceIsMade) {
  SoundManager& manager = MakeManager();
  SceneObject& guard = SceneObject::Create("Guard");
  // Without the loop flag the sound goes to the shared effects source, and the owner is left
  // without a source of its own.
  manager.PlayLoopSFX(SFX::Win, 1, false, true, &guard);
  EXPECT_EQ(manager.LoopSource(guard), nullptr);
  EXPECT_TRUE(effects->isPlaying()) << "played as a one-shot";
  // A null owner is accepted by all three loop calls, which then do nothing and log no error.
  manager.PlayLoopSFX(SFX::Win, 1, true, false, nullptr);
  manager.PauseLoopSFX(nullptr);
  manager.StopLoopSFX(nullptr);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SoundManagerTest, ALoopMadeForAMissingKeyStillLoopsInTheEffectsGroup) {
  SoundManager& manager = MakeManager();
  SceneObject& guard = SceneObject::Create("Guard");
  // The source is created and registered even though the lookup fails, which lets a later request
  // for the same owner fill in the clip.
  manager.PlayLoopSFX(SFX::Shuriken, 0.7f, true, false, &guard);
  EXPECT_TRUE(Logged(LogType::Warning, "SFX.Shuriken not found"));
  AudioSource* loop = manager.LoopSource(guard);
  ASSERT_NE(loop, nullptr) << "registered without a clip";
  EXPECT_EQ(loop->clip(), nullptr);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(loop->loop());
  EXPECT_EQ(loop->outputAudioMixerGroup().get(), &Group("FX"));

  // The library is searched again on each request, so a key added after the failure is found.
  general->Library["SFX.Shuriken"] = other;
  manager.PlayLoopSFX(SFX::Shuriken, 0.7f, true, false, &guard);
  EXPECT_EQ(loop->clip(), other);
  Frames(90);  // past the end of the one-second clip
  EXPECT_TRUE(loop->isPlaying()) << "a later clip loops";
}

TEST_F(SoundManagerTest, PausingFadesALoopToSilenceWhileItPlaysAndStoppingRemovesIt) {
  SoundManager& manager = MakeManager();
  SceneObject& guard = SceneObject::Create("Guard");
  manager.PlayLoopSFX(SFX::Win, 0.6f, true, false, &guard);
  AudioSource* loop = manager.LoopSource(guard);
  manager.PauseLoopSFX(&guard);
  // The fade runs from 0.6 to 0 in 0.2 s, which is 12 frames at 0.05 each. Six frames leave 0.3,
  // with a tolerance of about one frame, and the seven after them pass the end.
  Frames(6);  // 0.1 s
  EXPECT_NEAR(loop->volume(), 0.3f, 0.06f);
  Frames(7);
  EXPECT_FLOAT_EQ(loop->volume(), 0);
  // Pausing only takes the volume down and leaves the source running, so the next request need
  // only restore the volume.
  EXPECT_TRUE(loop->isPlaying());

  manager.PlayLoopSFX(SFX::Win, 0.6f, true, false, &guard);
  EXPECT_FLOAT_EQ(loop->volume(), 0.6f) << "the same clip again brings the loop back";

  // The reference turns false once its object is destroyed. The owner's entry goes at once, while
  // the object itself is checked a frame later.
  engine::Ref<SceneObject> holder = &loop->sceneObject();
  manager.StopLoopSFX(&guard);
  EXPECT_EQ(manager.LoopSource(guard), nullptr);
  Frames(1);
  EXPECT_FALSE(holder);
  manager.PlayLoopSFX(SFX::Win, 0.6f, true, false, &guard);
  ASSERT_NE(manager.LoopSource(guard), nullptr);
  EXPECT_EQ(manager.LoopSource(guard)->sceneObject().name(), "Guard_AudioSource");
}

TEST_F(SoundManagerTest, ADestroyedSceneLibraryTakesItsLibrariesAndStopsBothSources) {
  SoundManager& manager = MakeManager();
  auto shared = Asset<SoundLibrarySO>("Shared", "{}");
  auto own = Asset<SoundLibrarySO>("Own", "{}");
  SceneSoundLibrary& first =
      AddScene("LevelA", "m_SceneSFXLibrarySO: [Shared, Own]\nm_SceneBGMLibrarySO: [Own]");
  AddScene("LevelB", "m_SceneSFXLibrarySO: [Shared]");
  // Shared is listed once for each scene that brings it: Shared, Own, Shared.
  EXPECT_EQ(manager.sceneSFXLibraries().size(), 3u);

  manager.PlaySFX(SFX::Win);
  manager.PlayBGM(SFX::Lose);
  // Removal goes by library and not by scene, so each entry equal to Shared is dropped, even the
  // one that the surviving scene added.
  engine::Destroy(&first.sceneObject());
  Frames(1);
  EXPECT_TRUE(manager.sceneSFXLibraries().empty()) << "the other scene's entry of Shared goes too";
  EXPECT_TRUE(manager.sceneBGMLibraries().empty());
  // Both sources stop although their clips came from the general libraries, which are still there.
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_FALSE(bgm->isPlaying());
}

TEST_F(SoundManagerTest, TheStoredSoundSwitchDrivesBothMixerSwitches) {
  // Stored before the manager exists, so the value has to be picked up by its creation hook.
  soundSwitch->setValue(false);
  MakeManager();
  EXPECT_FALSE(volumes->IsBGMEnabled());
  EXPECT_FALSE(volumes->IsFXEnabled());
  EXPECT_EQ(mixer->GetFloat("BGM_Volume"), -80.0f) << "set at creation, before any sound plays";
  EXPECT_EQ(mixer->GetFloat("FX_Volume"), -80.0f);

  // From here on no frame is run: the manager reacts to the change of value itself.
  soundSwitch->setValue(true);
  EXPECT_TRUE(volumes->IsBGMEnabled());
  EXPECT_TRUE(volumes->IsFXEnabled());
  EXPECT_EQ(mixer->GetFloat("IMP_Volume"), 0.0f);
  soundSwitch->setValue(false);
  EXPECT_EQ(mixer->GetFloat("BGM_Volume"), -80.0f);
}

TEST_F(SoundManagerTest, AClickSoundPlaysOnEveryClickOfItsButton) {
  SoundManager& manager = MakeManager();
  (void)manager;
  // Added after the manager was made, which is early enough because the key is looked up when the
  // button is pressed.
  general->Library["GeneralSFX.UITapButton"] = quiet;
  SceneObject& object = SceneObject::CreateWith<engine::RectTransform>("Play");
  engine::Button& button = object.AddComponent<engine::Button>();
  object.AddComponent<ButtonClickSound>();
  SceneObject::Create("Silent").AddComponent<ButtonClickSound>();  // no button: nothing
  Frames(1);
  button.Press();
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

namespace {

// Needs neither a mixer nor a device, since it only inspects the shipped content.
class SoundContentTest : public testing_support::WorldTest {};

TEST_F(SoundContentTest, TheGeneralLibraryHoldsAClipForEverySoundThatCodeNames) {
  engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
  auto* library = dynamic_cast<SoundLibrarySO*>(engine::Content::FindAsset("sounds/libraries#GeneralSFX"));
  ASSERT_NE(library, nullptr);
  for (const engine::EnumInfo* type :
       {engine::TypeRegistry::FindEnum<SFX>(), engine::TypeRegistry::FindEnum<GeneralSFX>()}) {
    for (const auto& [name, value] : type->members) {
      const std::string key = SoundKey(engine::EnumValue(type->type, value));
      auto clip = library->Find(key);
      // The length check also rejects a clip that loads but is practically empty.
      EXPECT_TRUE(clip && clip->length() > 0.02f) << key;
    }
  }
  // The loop shows that no named key is absent; the exact count catches extra entries. Adding a
  // member to either enumeration therefore means adding a clip and changing this number.
  EXPECT_EQ(library->Library.size(), 34u) << "no key that code cannot name";
  engine::Content::Close();
}

}  // namespace
