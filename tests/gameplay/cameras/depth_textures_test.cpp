// Custom depth textures: which renderers the command lists draw, in what order and into what, how the
// lists come and go with the component, and, on a real graphics context, what a content shader reads
// from the two textures in the camera's opaque pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "gameplay/cameras/custom_depth_texture_renderer.h"
#include "support/content_folder.h"

namespace {

using engine::CameraEvent;
using engine::CommandBuffer;
using engine::SceneObject;
using engine::Vector3;
using Kind = engine::CommandBuffer::Command::Kind;

/// A box of `material` at `position`, `size` metres a side.
std::string Box(const std::string& name, const std::string& material, Vector3 position, float size = 1) {
  // The position is the centre of the box, so the face towards the camera lies half a size nearer:
  // a box of size 2 at z = 10 has its face at z = 9. The indentation is part of the format, as
  // these pieces are pasted under the scene's `objects:` key.
  return "  - name: " + name + "\n    position: [" + std::to_string(position.x) + ", " +
         std::to_string(position.y) + ", " + std::to_string(position.z) + "]\n    scale: [" +
         std::to_string(size) + ", " + std::to_string(size) + ", " + std::to_string(size) +
         "]\n    components:\n      - {type: MeshFilter, m_Mesh: cube}\n" +
         "      - {type: MeshRenderer, m_Material: materials/" + material + "}\n";
}

class DepthTexturesTest : public testing_support::ContentFolderTest {
 protected:
  void SetUp() override {
    ContentFolderTest::SetUp();
    Write("materials/stone.yaml", "asset: {type: Material, m_Shader: lit}\n");
    // 2499 and 2500 lie on either side of the limit between the renderers that are drawn and those
    // that are left out.
    Write("materials/alpha_tested.yaml", "asset: {type: Material, m_Shader: lit, m_RenderQueue: 2499}\n");
    Write("materials/first_transparent.yaml",
          "asset: {type: Material, m_Shader: lit, m_RenderQueue: 2500}\n");
    Write("materials/glass.yaml", "asset: {type: Material, m_Shader: unlit_color}\n");
    // Opaque, but its shader has no shadow-caster pass.
    Write("materials/flat.yaml", "asset: {type: Material, m_Shader: unlit_color, m_RenderQueue: 2000}\n");
    // The shaders come from the source tree, while materials and scenes are written to the test's
    // own folder.
    engine::Shader::SetFolder(DUSKVANE_SOURCE_DIR "/content/shaders");
  }
  void LoadScene(const std::string& objects, bool withCamera = true) {
    // The project and scene files must exist before Content::Open, and the materials are already
    // there from SetUp. The camera stands at z = -10 and sees from 5 m to 30 m; the depths
    // expected on screen are worked out from these numbers.
    Write("project.yaml", "scenes: [Main]\ntags: [MainCamera]\n");
    Write("scenes/main.yaml",
          "scene: Main\nobjects:\n" +
              std::string(withCamera
                              ? "  - name: Main Camera\n"
                                "    tag: MainCamera\n"
                                "    position: [0, 0, -10]\n"
                                "    components: [{type: Camera, m_NearClipPlane: 5, m_FarClipPlane: 30}]\n"
                              : "") +
              objects);
    engine::Content::Open(folder.path());
    ASSERT_NE(engine::Scenes::LoadSceneNow("Main"), nullptr);
    ASSERT_TRUE(Errors().empty()) << Errors().front().message;
  }
  // Needs a scene with a main camera, so it is not for scenes loaded with `withCamera` false.
  static engine::Camera& MainCamera() { return *engine::Camera::main(); }
  static CustomDepthTextureRenderer& Depth(const char* name = "Depth") {
    return *SceneObject::Find(name)->GetComponent<CustomDepthTextureRenderer>();
  }
  /// The names of the objects that a list draws, in order.
  static std::vector<std::string> Drawn(const CommandBuffer& buffer) {
    std::vector<std::string> names;
    for (const auto& command : buffer.commands()) {
      // Only draw commands are looked at; `renderer` is read for no other kind.
      if (command.kind == Kind::Draw) names.push_back(command.renderer->sceneObject().name());
    }
    return names;
  }
};

TEST_F(DepthTexturesTest, TheListsDrawOpaqueRenderersByQueueThenFrontToBackIntoTemporaryTextures) {
  LoadScene(Box("Back", "stone", {0, 0, 8}) + Box("Front", "stone", {1, 0, -2}) +
            Box("Tested", "alpha_tested", {0, 1, -5}) + Box("Edge", "first_transparent", {0, 2, 0}) +
            Box("Glass", "glass", {0, 3, 0}) + Box("Flat", "flat", {2, 0, 3}) +
            "  - name: Depth\n"
            "    components:\n"
            "      - type: CustomDepthTextureRenderer\n"
            "        m_DepthTextureMode: 3\n"
            "        m_InitialRenderers: [/Back, /Front, /Tested, /Edge, /Glass, /Flat]\n");
  const auto& lists = Depth().commandBuffers();
  // Mode 3 asks for both textures. The size is asserted first, because the two at() calls below
  // throw if a list is missing.
  ASSERT_EQ(lists.size(), 2u);
  const CommandBuffer& depth = *lists.at(engine::DepthTextureMode::Depth);
  const CommandBuffer& normals = *lists.at(engine::DepthTextureMode::DepthNormals);
  EXPECT_EQ(depth.name, "UpdateDepthTexture");
  EXPECT_EQ(normals.name, "UpdateDepthNormalsTexture");
  EXPECT_EQ(MainCamera().GetCommandBuffers(CameraEvent::BeforeForwardOpaque).size(), 2u);

  // Within queue 2000 the z values are -2, 3 and 8, which gives Front, Flat, Back. Tested is
  // nearest of all at z = -5 but comes last, because the queue is compared before the distance.
  EXPECT_EQ(Drawn(normals), (std::vector<std::string>{"Front", "Flat", "Back", "Tested"}))
      << "queue 2000 by z, then 2499; 2500 and beyond are left out";
  // Flat is the only difference between the lists: its material is in the opaque queue, but the
  // depth list needs a pass that its shader does not have.
  EXPECT_EQ(Drawn(depth), (std::vector<std::string>{"Front", "Back", "Tested"}))
      << "a material without a shadow-caster pass writes no depth";

  const auto& commands = depth.commands();
  // Guards the fixed positions read below: texture, target and clear at the front, release at the
  // end, with the draws in between.
  ASSERT_GE(commands.size(), 4u);
  EXPECT_EQ(commands.front().kind, Kind::GetTemporary);
  EXPECT_EQ(commands.front().id, CustomDepthTextureRenderer::DepthTexture_ID());
  EXPECT_TRUE(commands.front().depthFormat);
  EXPECT_EQ(commands.front().depthBits, 24);
  EXPECT_EQ(commands[1].kind, Kind::SetTarget);
  EXPECT_EQ(commands[2].kind, Kind::Clear);
  EXPECT_EQ(commands[2].color, (engine::Color{0, 0, 0, 0}));
  // The release comes after the last draw, so the temporary texture is held through all of them.
  EXPECT_EQ(commands.back().kind, Kind::Release);
  EXPECT_FALSE(normals.commands().front().depthFormat);
  // The clear colour stands for a normal facing the camera (0.5, 0.5) at the greatest depth (1,
  // 1), so pixels without a renderer read as far away.
  EXPECT_EQ(normals.commands()[2].color, (engine::Color{0.5f, 0.5f, 1, 1}));
}

TEST_F(DepthTexturesTest, ListsAreAttachedWhileEnabledAndRebuiltWhenARendererIsAdded) {
  LoadScene(Box("Front", "stone", {0, 0, 0}) + Box("Late", "stone", {0, 0, -3}) +
            "  - name: Depth\n"
            "    components: [{type: CustomDepthTextureRenderer, m_DepthTextureMode: 2, "
            "m_InitialRenderers: [/Front]}]\n"
            "  - name: Nothing\n"
            "    components: [{type: CustomDepthTextureRenderer, m_InitialRenderers: [/Front]}]\n");
  // Asks the camera and not the component, so a list that the component forgot to detach would
  // still be counted.
  const auto attached = [] {
    return MainCamera().GetCommandBuffers(CameraEvent::BeforeForwardOpaque).size();
  };
  EXPECT_EQ(attached(), 1u) << "one texture asked for; a mode of 0 attaches nothing";
  Depth().setEnabled(false);
  EXPECT_EQ(attached(), 0u);
  // Disabling empties the component's own collection too, so enabling builds a new list and does
  // not attach an old one.
  EXPECT_TRUE(Depth().commandBuffers().empty());
  Depth().setEnabled(true);
  EXPECT_EQ(attached(), 1u);

  // A recorded list does not change by itself, so a new renderer takes effect only when the list
  // is built again. Late, at z = -3, then sorts before Front at z = 0 although it was added last.
  Depth().OnAddRenderer(SceneObject::Find("Late")->GetComponent<engine::MeshRenderer>());
  ASSERT_EQ(attached(), 1u) << "the list is replaced, not added to";
  EXPECT_EQ(Drawn(*MainCamera().GetCommandBuffers(CameraEvent::BeforeForwardOpaque)[0]),
            (std::vector<std::string>{"Late", "Front"}));
  // Destroying the object must detach the list as disabling does, or the camera would keep drawing
  // renderers for a component that is gone.
  engine::Destroy(&Depth().sceneObject(), true);
  EXPECT_EQ(attached(), 0u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DepthTexturesTest, WithoutAMainCameraNothingIsAttachedAndTheCamerasModeComesFromItsComponent) {
  // Spare Camera and Depth Only Camera do not carry the MainCamera tag, so the depth component
  // finds no camera to attach to although the scene has two.
  LoadScene(Box("Front", "stone", {0, 0, 0}) +
                "  - name: Depth\n"
                "    components: [{type: CustomDepthTextureRenderer, m_DepthTextureMode: 3, "
                "m_InitialRenderers: [/Front]}]\n"
                "  - name: Spare Camera\n"
                "    components: [{type: Camera}, {type: CameraDepthTextureMode}]\n"
                "  - name: Depth Only Camera\n"
                "    components: [{type: Camera}, {type: CameraDepthTextureMode, depthTextureMode: 1}]\n",
            false);
  EXPECT_TRUE(Depth().commandBuffers().empty());
  // Refreshing and disabling must both cope with having no camera and no lists; the empty error
  // log at the end covers them.
  Depth().RefreshCommandBuffer();
  Depth().setEnabled(false);
  // The scene gives no value here, so 3 is the default of the mode component; the other camera
  // shows that a value in the scene replaces it.
  EXPECT_EQ(SceneObject::Find("Spare Camera")->GetComponent<engine::Camera>()->depthTextureMode(), 3);
  EXPECT_EQ(SceneObject::Find("Depth Only Camera")->GetComponent<engine::Camera>()->depthTextureMode(), 1);
  EXPECT_TRUE(Errors().empty());
}

/// The same on a graphics context: a screen-filling quad in front of the boxes shows the depth texture
/// through a shader of the content's own, pixel for pixel.
class DepthTexturesOnScreenTest : public DepthTexturesTest {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;

  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DepthTexturesTest::SetUp();
    engine::Window::Open({kWidth, kHeight}, "test", true);
    // A skip in SetUp also keeps the test body from running, so nothing below is reached without a
    // graphics context.
    if (!engine::Rendering::Available()) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
    // The shader folder is one place and not a search path. The content's shaders are therefore
    // copied beside the test's own, so that lit, unlit_color and show_depth can all be found.
    const std::filesystem::path shaders = folder / "shaders";
    std::filesystem::create_directories(shaders);
    for (const auto& file : std::filesystem::directory_iterator(DUSKVANE_SOURCE_DIR "/content/shaders"))
      std::filesystem::copy_file(file.path(), shaders / file.path().filename());
    // There is no object matrix in this shader: it takes a_Position as a point that is already in
    // world space.
    Write("shaders/show_depth.vert",
          "#version 300 es\n"
          "layout(location = 0) in vec3 a_Position;\n"
          "uniform mat4 u_ViewProjection;\n"
          "void main() { gl_Position = u_ViewProjection * vec4(a_Position, 1.0); }\n");
    // texelFetch reads the texel with the same coordinates as the pixel, without filtering. The
    // picture is then a direct copy of the depth values, provided that the texture has the size of
    // the camera's picture.
    Write("shaders/show_depth.frag",
          "#version 300 es\n"
          "precision highp float;\n"
          "uniform highp sampler2D _CustomCameraDepthTexture;\n"
          "out vec4 o_Color;\n"
          "void main() {\n"
          "  float depth = texelFetch(_CustomCameraDepthTexture, ivec2(gl_FragCoord.xy), 0).r;\n"
          "  o_Color = vec4(depth, depth, depth, 1.0);\n"
          "}\n");
    Write("materials/show_depth.yaml", "asset: {type: Material, m_Shader: show_depth}\n");
    // Replaces the folder set by the base class, and must come before the scene is loaded and its
    // materials ask for their shaders.
    engine::Shader::SetFolder(shaders);
  }

  /// The pixel where the middle of a box's face towards the camera is drawn.
  glm::ivec2 PixelOf(Vector3 faceCentre) {
    // The fractions are cut off, so the result may be up to a pixel away from the exact point. The
    // tests aim at the middle of a face, where that makes no difference.
    const Vector3 screen = MainCamera().WorldToScreenPoint(faceCentre);
    return {int(screen.x), int(screen.y)};
  }
  /// Draws a frame and reads the picture back.
  std::vector<engine::Color32> Shoot() {
    const auto file = folder / "frame.png";
    engine::Screenshot(file);
    auto picture = engine::Texture2D::Load(file.string());
    // At() steps from row to row by kWidth, so a picture of another width would give the wrong
    // pixels.
    EXPECT_EQ(picture->width(), kWidth);
    return picture->GetPixels32();
  }
  static engine::Color32 At(const std::vector<engine::Color32>& pixels, glm::ivec2 p) {
    // Rows lie one after another: with a width of 270, the pixel (10, 2) is element 2 * 270 + 10 =
    // 550. The point must lie inside the picture.
    return pixels[size_t(p.y) * kWidth + size_t(p.x)];
  }
};

TEST_F(DepthTexturesOnScreenTest, AContentShaderReadsTheDepthOfTheChosenRenderersOnly) {
  // The Screen quad stands at z = -4, 6 m from the camera: beyond the near plane at 5 m and in
  // front of every box. It is not in the component's list, so its own depth does not get into the
  // texture it shows. Outside is left off the list on purpose.
  LoadScene(Box("Near", "stone", {-1.5f, 0, 0}) + Box("Far", "stone", {1, 0, 10}, 2) +
            Box("Flat", "flat", {1.5f, -2.5f, 0}) + Box("Glass", "glass", {0, 2.5f, 0}) +
            Box("Outside", "stone", {-1.5f, -2.5f, 0}) +
            "  - name: Screen\n"
            "    position: [0, 0, -4]\n"
            "    scale: [8, 8, 1]\n"
            "    components:\n"
            "      - {type: MeshFilter, m_Mesh: quad}\n"
            "      - {type: MeshRenderer, m_Material: materials/show_depth}\n"
            "  - name: Depth\n"
            "    components:\n"
            "      - type: CustomDepthTextureRenderer\n"
            "        m_DepthTextureMode: 3\n"
            "        m_InitialRenderers: [/Near, /Far, /Flat, /Glass]\n");
  const auto pixels = Shoot();
  const auto depth = [&](Vector3 faceCentre) { return At(pixels, PixelOf(faceCentre)).r; };
  // With a near plane of 5 and a far plane of 30, the depth at distance d is 30 / 25 * (1 - 5 /
  // d). The near face, at z = -0.5, is 9.5 m away: 1.2 * 0.474 = 0.568, times 255 is about 145.
  const int nearDepth = depth({-1.5f, 0, -0.5f}), farDepth = depth({1, 0, 9}),
            empty = depth({-0.2f, 1.2f, 0});
  // The window depth of the near clip plane at 5 m and the far one at 30 m: 145 at 9.5 m, 225 at 19 m.
  EXPECT_NEAR(nearDepth, 145, 3);
  // The far face at z = 9 is 19 m away: 1.2 * (1 - 5 / 19) = 0.884, times 255 is about 225. Twice
  // the distance does not give twice the value, as perspective depth is not linear.
  EXPECT_NEAR(farDepth, 225, 3);
  EXPECT_EQ(empty, 255) << "cleared to the far plane";
  // Flat and Glass are both on the component's list, so these two checks show the filtering by
  // pass and by queue, while the third shows the choice of renderers.
  EXPECT_EQ(depth({1.5f, -2.5f, -0.5f}), 255) << "no shadow-caster pass: no depth";
  EXPECT_EQ(depth({0, 2.5f, -0.5f}), 255) << "transparent: left out";
  EXPECT_EQ(depth({-1.5f, -2.5f, -0.5f}), 255) << "not chosen";

  // The depth-and-normals texture: view-space normal in red and green, depth in blue and alpha.
  auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(
      engine::Shader::GetGlobalTexture(CustomDepthTextureRenderer::DepthNormalsTexture_ID()));
  // Asserted because the cast gives null both for a missing texture and for one that is not a
  // render texture, and the pixels are read through it next.
  ASSERT_NE(texture, nullptr);
  ASSERT_EQ(texture->width(), kWidth) << "the camera's size";
  const auto normals = texture->ReadPixels();
  const auto facing = At(normals, PixelOf({-1.5f, 0, -0.5f}));
  // The face looks straight at the camera, so its view-space normal has no x or y part. Zero is
  // stored as the middle of the range, 0.5, which is 128 of 255.
  EXPECT_NEAR(facing.r, 128, 2);
  EXPECT_NEAR(facing.g, 128, 2);
  // This depth is linear, unlike the one in the other texture: 9.5 / 100 = 0.095, times 255 is
  // about 24. Blue holds the coarse part, which is enough for this check.
  EXPECT_NEAR(facing.b, 24, 2) << "9.5 m of 100";
  EXPECT_NEAR(At(normals, PixelOf({1.5f, -2.5f, -0.5f})).b, 24, 2) << "drawn without a shadow-caster pass";
  // The same clear colour as in the command list, (0.5, 0.5, 1, 1), read back as bytes.
  EXPECT_EQ(At(normals, PixelOf({-0.2f, 1.2f, 0})), (engine::Color32{128, 128, 255, 255}))
      << "the clear colour";
  EXPECT_EQ(At(normals, PixelOf({-1.5f, -2.5f, -0.5f})).b, 255) << "not chosen";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
