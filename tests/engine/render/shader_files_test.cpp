// Shader files: a missing one is an error that names it, told once, and the shader draws nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

class ShaderFilesTest : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    engine::Shader::SetFolder({});
    WorldTest::TearDown();
  }
  engine::testing::TempFolder m_Folder;
};

TEST_F(ShaderFilesTest, AMissingShaderFileIsAnErrorThatNamesItOnce) {
  std::ofstream(m_Folder / "lit.vert") << "void main() {}\n";  // the fragment shader is missing
  engine::Shader::SetFolder(m_Folder.path());
  auto material = engine::Material::Create("lit");
  EXPECT_EQ(material->shader(), nullptr);
  EXPECT_EQ(material->renderQueue(), engine::RenderQueue::kGeometry);
  EXPECT_EQ(engine::Shader::Find("lit"), nullptr);
  ASSERT_EQ(Errors().size(), 1u) << "told once, however often it is looked for";
  EXPECT_NE(Errors()[0].message.find((m_Folder / "lit.frag").string()), std::string::npos)
      << Errors()[0].message;

  // With no shader folder at all, the first file is named.
  engine::Shader::SetFolder(m_Folder / "none");
  EXPECT_EQ(engine::Shader::Find("sprite"), nullptr);
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_NE(Errors()[1].message.find("none/sprite.vert"), std::string::npos) << Errors()[1].message;
}

TEST_F(ShaderFilesTest, ThePresentShadersAreFoundSilently) {
  engine::Shader::SetFolder(DUSKVANE_SOURCE_DIR "/content/shaders");
  for (const char* name : {"lit", "sprite", "particle", "depth", "unlit_color"}) {
    EXPECT_NE(engine::Shader::Find(name), nullptr) << name;
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
