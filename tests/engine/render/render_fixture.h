/*
 * Gives render tests a world, a GL context and helpers that build a scene, draw it and hand back
 * the pixels. SetUp prepares the context or skips the test; a test then adds a camera, a light and
 * shapes, runs frames and calls Shoot. Shoot goes through a PNG in the fixture's temporary folder,
 * so what is checked is the written picture.
 */
#pragma once
// A headless world that can draw: an offscreen GL context, the content's shaders, and a small scene
// kit (camera, light, lit boxes) in the game's palette.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace render_test {

inline constexpr engine::Color kFloor{0.55f, 0.62f, 0.52f, 1};
// Red leads green by 0.5, about 127 of 255 levels, which leaves room for the margin of 40 that
// tests use after lighting.
inline constexpr engine::Color kBox{0.86f, 0.36f, 0.28f, 1};
inline constexpr engine::Color kSky{0.16f, 0.19f, 0.26f, 1};

class RenderTest : public testing_support::WorldTest {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;  // the portrait shape at half size

  // An SDL_VIDEODRIVER already in the environment wins, because setenv is told not to overwrite.
  // It has to be set before the window opens. GTEST_SKIP leaves only this function, so an
  // overriding SetUp must check IsSkipped before it goes on.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WorldTest::SetUp();
    engine::Shader::SetFolder(DUSKVANE_SOURCE_DIR "/content/shaders");
    engine::Window::Open({kWidth, kHeight}, "test", true);
    if (!engine::Rendering::Available()) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
  }

  engine::Camera& AddCamera(engine::Vector3 position, engine::Vector3 target) {
    engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
    object.setTag("MainCamera");
    object.transform().setPosition(position);
    // The view direction is target minus position: from {0, 5, -6} to {0, 0.5, 0} it is {0, -4.5,
    // 6}.
    object.transform().setRotation(engine::LookRotation(target - position));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.setBackgroundColor(kSky);
    return camera;
  }

  engine::Light& AddLight(engine::Vector3 eulerDegrees) {
    engine::SceneObject& object = engine::SceneObject::Create("Sun");
    object.transform().setEulerAngles(eulerDegrees);
    return object.AddComponent<engine::Light>();
  }

  // The returned renderer lets a test recolour or move the shape later. Passing the same material
  // pointer to several calls makes the shapes share it.
  engine::MeshRenderer& AddShape(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                 std::shared_ptr<engine::Material> material, engine::Vector3 position,
                                 engine::Vector3 scale = {1, 1, 1}) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.transform().setPosition(position);
    object.transform().setLocalScale(scale);
    object.AddComponent<engine::MeshFilter>().setSharedMesh(std::move(mesh));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.setSharedMaterial(std::move(material));
    return renderer;
  }

  static std::shared_ptr<engine::Material> Lit(engine::Color color) {
    auto material = engine::Material::Create("lit");
    material->setColor(color);
    return material;
  }

  /// Draws the current frame and reads the picture back from the PNG it wrote.
  std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
    const auto file = m_Folder / (name + ".png");
    engine::Screenshot(file);
    // The copy is made while the temporary folder still exists. The folder named by the variable
    // must exist already, since copy_file does not create it.
    if (const char* keep = std::getenv("DUSKVANE_KEEP_SCREENSHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return engine::Texture2D::Load(file.string());
  }

  // The weights add up to 1, so the result stays within 0 to 255.
  static float Brightness(engine::Color32 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

  engine::testing::TempFolder m_Folder;
};

}  // namespace render_test
