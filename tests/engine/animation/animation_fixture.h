#pragma once
// The animation tests' figure: the game's humanoid with a graph from the game's content or from text.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/world.h"

namespace animation_test {

inline const std::string kContent = std::string(DUSKVANE_SOURCE_DIR) + "/content";
inline const std::string kHumanoid = kContent + "/models/humanoid.glb";

class AnimationTest : public testing_support::WorldTest {
 protected:
  /// A graph from YAML text; `MODEL` in the text stands for the humanoid's path.
  std::shared_ptr<engine::AnimatorController> Graph(std::string text) {
    for (size_t at; (at = text.find("MODEL")) != std::string::npos;) text.replace(at, 5, kHumanoid);
    auto controller = engine::Assets::Make<engine::AnimatorController>();
    engine::ReadFields(*controller, engine::ParseYaml(text, "graph.yaml"));
    m_Graphs.push_back(controller);
    return controller;
  }
  /// The game's own humanoid graph, read the way content reads it.
  std::shared_ptr<engine::AnimatorController> HumanoidGraph() { return GameGraph("humanoid", "humanoid"); }
  /// A graph of content/animators/ on its model of content/models/.
  std::shared_ptr<engine::AnimatorController> GameGraph(const std::string& graph, const std::string& model) {
    auto controller = engine::Assets::Make<engine::AnimatorController>();
    engine::Node file = engine::ParseYamlFile(kContent + "/animators/" + graph + ".yaml");
    engine::Node asset = *file.Find("asset");
    asset.Erase("type");
    asset.Set("m_Model", engine::Node::Scalar(kContent + "/models/" + model + ".glb"));
    engine::ReadFields(*controller, asset);
    m_Graphs.push_back(controller);
    return controller;
  }
  engine::Animator& Figure(engine::AnimatorController& graph, const std::string& name = "Figure") {
    engine::Animator& animator = engine::SceneObject::Create(name).AddComponent<engine::Animator>();
    animator.setRuntimeAnimatorController(&graph);
    return animator;
  }
  static engine::Vector3 BonePosition(engine::Animator& animator, engine::HumanBodyBones bone) {
    return animator.GetBoneTransform(bone)->position();
  }

 private:
  std::vector<std::shared_ptr<engine::AnimatorController>> m_Graphs;
};

}  // namespace animation_test
