// Small data assets and transform snapshots: defaults, the texture array built once, icons by member.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/helpers/animation_config.h"
#include "framework/helpers/enum_icon_dictionary_so.h"
#include "framework/helpers/texture_array_so.h"
#include "framework/helpers/transform_data.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

// Checks small data assets and transform snapshots for their defaults, what they keep and what
// they publish. The fixture registers the Currency enum for the icon dictionary, draws SVG files
// as texture slices into a temporary folder, and fills texture assets from YAML text through
// Author. The asset tests read their results from the asset, the global shader textures and the
// log. The snapshot tests need neither world nor files, so they run without the fixture.
ENGINE_ENUM(Currency, int, Coins = 0, Gems)

class SmallAssetsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    if (!engine::TypeRegistry::FindEnum<Currency>())
      engine::TypeRegistry::Enum<Currency>("Duskvane.Tests.Currency");
  }

  /// A square SVG of one colour, `size` pixels a side.
  std::string Picture(const std::string& name, const char* fill, int size) {
    // The path is returned as text because Author's YAML refers to slices by file path.
    const std::string path = (folder / (name + ".svg")).string();
    // The stream is a temporary that closes at the end of this statement, so the picture is
    // complete before its path is handed out.
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size << "' height='" << size
                        << "'><rect width='" << size << "' height='" << size << "' fill='" << fill
                        << "'/></svg>";
    return path;
  }
  static void Author(TextureArraySO& asset, const std::string& yaml) {
    // "slices.yaml" is just a label passed along with the text; no file of that name is written
    // here.
    engine::ReadFields(asset, engine::ParseYaml(yaml, "slices.yaml"));
  }

  engine::testing::TempFolder folder;
};

TEST_F(SmallAssetsTest, AnAnimationConfigWithoutAuthoredValuesHasTheDefaults) {
  auto config = engine::Assets::Make<AnimationConfig>();
  EXPECT_EQ(config->ease(), engine::Ease::Unset);
  EXPECT_EQ(config->coefficient(), 1);
  EXPECT_EQ(config->duration(), 0.5f);
  EXPECT_FALSE(config->curve());
  // Reads into the same asset that held the defaults, so authored values have to replace them: 0.5
  // becomes 0.25.
  engine::ReadFields(*config, engine::ParseYaml("m_Ease: OutBack\nm_Duration: 0.25\n", "config.yaml"));
  EXPECT_EQ(config->ease(), engine::Ease::OutBack);
  EXPECT_EQ(config->duration(), 0.25f);
}

TEST_F(SmallAssetsTest, TheTextureArrayIsBuiltOnceFromItsSlicesAndPublished) {
  auto asset = engine::Assets::Make<TextureArraySO>();
  // Without slices the request logs an error and gives null. That failure must not be kept,
  // because the same asset builds its array further down once slices are authored.
  EXPECT_EQ(asset->texture2DArray(), nullptr);
  EXPECT_TRUE(Logged(engine::LogType::Error, "TextureArray need at least 1 texture."));
  EXPECT_EQ(asset->propertyID(), engine::Shader::PropertyToID(""));

  Author(*asset, "propertyName: _Slices\ntextureArray: ['" + Picture("red", "#ff0000", 256) + "', '" +
                     Picture("blue", "#0000ff", 256) + "']\n");
  const auto array = asset->texture2DArray();
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->width(), 256);
  EXPECT_EQ(array->height(), 256);
  EXPECT_EQ(array->depth(), 2);
  EXPECT_EQ(array->wrapMode(), engine::TextureWrapMode::Clamp);
  // Slice 1 is the second authored picture, the blue one. Pixels run row by row, so 4 * 256 + 3 is
  // column 3 of row 4.
  EXPECT_EQ(array->GetPixels32(1)[4 * 256 + 3], (engine::Color32{0, 0, 255, 255}));
  EXPECT_EQ(array->GetPixels32(0)[0], (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(asset->propertyID(), engine::Shader::PropertyToID("_Slices"));
  EXPECT_EQ(engine::Shader::GetGlobalTexture(asset->propertyID()), array);
  EXPECT_EQ(asset->texture2DArray(), array) << "kept, not rebuilt";
}

TEST_F(SmallAssetsTest, WithoutTheGlobalSettingTheArrayIsNotPublished) {
  auto asset = engine::Assets::Make<TextureArraySO>();
  // The small picture comes first on purpose for this check: taking the size from the first slice
  // would give 8 instead of 16.
  Author(*asset, "propertyName: _Private\nglobalSetting: false\ntextureArray: ['" +
                     Picture("small", "#00ff00", 8) + "', '" + Picture("large", "#00ff00", 16) + "']\n");
  const auto array = asset->texture2DArray();
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->width(), 16) << "the largest slice decides the size";
  EXPECT_EQ(engine::Shader::GetGlobalTexture(asset->propertyID()), nullptr);
}

TEST_F(SmallAssetsTest, AnIconSetByMemberIsFoundAndAnnouncesNothing) {
  auto icons = engine::Assets::Make<EnumIconDictionarySO>();
  int added = 0;
  // Counts announcements of added items. Setting by member raises none, so code that listens for
  // new icons does not hear of these.
  icons->onItemAdded.Subscribe(icons.get(), [&](auto) { ++added; });
  auto coin = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect{0, 0, 4, 4});
  auto gem = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect{0, 0, 4, 4});
  EXPECT_EQ(icons->Get(Currency::Coins), nullptr);
  icons->Set(Currency::Coins, coin);
  icons->Set(Currency::Gems, gem);
  // Puts the gem where the coin was, so three calls leave two entries.
  icons->Set(Currency::Coins, gem);
  EXPECT_EQ(icons->Get(Currency::Coins), gem);
  // A member wrapped in an EnumValue finds the same entry as the typed member.
  EXPECT_EQ(icons->Get(engine::EnumValue(Currency::Gems)), gem);
  EXPECT_EQ(icons->count(), 2);
  EXPECT_EQ(added, 0);
  EXPECT_TRUE(Errors().empty());
}

TEST(TransformSnapshots, RotationsAreKeptAsAnglesInOneTurn) {
  const TransformData data({1, 2, 3}, engine::EulerToQuaternion({0, -90, 0}), {1, 1, 1});
  // -90 degrees is kept as 270, the same direction within 0 to 360.
  EXPECT_NEAR(data.eulerAngles().y, 270, 1e-3);
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared; 1 means the same orientation.
  EXPECT_NEAR(glm::abs(glm::dot(data.rotation(), engine::EulerToQuaternion({0, -90, 0}))), 1, 1e-5);
  const TransformData plain = TransformData::Default();
  EXPECT_EQ(plain.position(), engine::Vector3(0));
  EXPECT_EQ(plain.scale(), engine::Vector3(1));

  TransformData copy;
  // WriteFields takes a mutable object, hence the cast on the const snapshot.
  engine::ReadFields(copy, engine::WriteFields(const_cast<TransformData&>(data)));
  EXPECT_EQ(copy.position(), data.position());
  EXPECT_EQ(copy.eulerAngles(), data.eulerAngles());
}

TEST(TransformSnapshots, SettingTheAnchoredPositionClearsItsDepth) {
  RectTransformData rect;
  rect.setAnchoredPosition3D({1, 2, 7});
  // The two-component setter writes 0 into z, so the earlier 7 is lost; code that needs a depth
  // has to set it afterwards.
  rect.setAnchoredPosition({4, 5});
  EXPECT_EQ(rect.anchoredPosition3D(), engine::Vector3(4, 5, 0));
  EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(4, 5));
}

}  // namespace
