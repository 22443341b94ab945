#pragma once
// Moving between the meta-game's scenes and pages: buttons that load a scene, the page a docker opens
// on when the run has not yet picked one of its pages, and a tab bar that slides its pages.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/scene_codes.h"
#include "ui/tabs/docker_button.h"

class DockerController;
namespace TarnwickGames {
class TabbarController;
class Tabview;
}  // namespace TarnwickGames

namespace app {

/// A target for buttons: loads a scene through the scene manager.
class DVSceneLoader : public engine::Component {
 public:
  void Serialize(engine::Archive&) override {}

  void LoadScene(SceneName scene);
};

/// Once the docker has made its first choice: when the page kept for the run has no button here (the
/// run starts on the main page, which this docker lacks), this docker's page of `m_ButtonType` opens.
class DVDockerStartPage : public engine::Component {
 public:
  /// After the docker's own first-frame choice.
  static constexpr int kExecutionOrder = 10;

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnStart() override;

 private:
  engine::Ref<DockerController> m_Docker;
  ButtonType m_ButtonType = ButtonType::Character;
};

/// The owner of a tab bar and its pages: a tab opens while no slide runs, and its page slides in.
class DVTabPages : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;

 private:
  bool Open(int tab);

  engine::Ref<TarnwickGames::TabbarController> m_Tabbar;
  engine::Ref<TarnwickGames::Tabview> m_Tabview;
};

/// The bus code that a docker raises for every tab it opens, before the tab's own (its ButtonType).
ENGINE_ENUM(DockerEventCode, int, OnAnyTabButtonClicked = 0)

/// Registers the types of this folder's scene glue.
void RegisterSceneGlue();

}  // namespace app
