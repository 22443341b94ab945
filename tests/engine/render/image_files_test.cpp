// Image files: a missing or corrupt texture is an error that names the file; a sprite on one is told
// once and draws as nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

class ImageFilesTest : public testing_support::WorldTest {
 protected:
  engine::testing::TempFolder m_Folder;
};

TEST_F(ImageFilesTest, AMissingOrCorruptImageIsAnErrorNamingItsFile) {
  std::ofstream(m_Folder / "corrupt.png") << "not an image at all";
  std::ofstream(m_Folder / "cut.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='8'";
  for (const char* name : {"missing.png", "corrupt.png", "cut.svg"}) {
    const std::string file = (m_Folder / name).string();
    try {
      engine::Texture2D::Load(file);
      ADD_FAILURE() << name << " loaded";
    } catch (const engine::TextureError& error) {
      EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
  }

  auto sprite = engine::Sprite::Create((m_Folder / "corrupt.png").string(), {16, 16}, {0, 0, 0, 0});
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->texture(), nullptr);
  ASSERT_EQ(Errors().size(), 1u) << "told once";
  EXPECT_NE(Errors()[0].message.find("corrupt.png"), std::string::npos);
}

}  // namespace
