/*
 * Connects buttons, a docker and a tab bar to the scene and page changes they ask for. Each
 * component passes the request on to a controller or the scene manager and keeps no state of its
 * own beyond its serialized fields.
 */
#include "app/screens/scene_glue.h"

#include "engine/core/type_registry.h"
#include "framework/core/scene_manager.h"
#include "ui/tabs/docker_controller.h"
#include "ui/tabs/tabbar_controller.h"
#include "ui/tabs/tabview.h"

namespace app {

void DVSceneLoader::LoadScene(SceneName scene) {
  TarnwickGames::GameManagement::SceneManager::LoadScene(scene);
}

void DVDockerStartPage::Serialize(engine::Archive& archive) {
  archive.Field("m_Docker", m_Docker);
  archive.Field("m_ButtonType", m_ButtonType);
}

void DVDockerStartPage::OnStart() {
  // A page that is already selected is left alone.
  if (m_Docker && !m_Docker->SelectedDockerButton()) m_Docker->SelectManuallyButtonOfType(m_ButtonType);
}

void DVTabPages::Serialize(engine::Archive& archive) {
  archive.Field("m_Tabbar", m_Tabbar);
  archive.Field("m_Tabview", m_Tabview);
}

void DVTabPages::OnCreate() {
  // The callback holds a reference to this component and tests it first, so a call after the
  // component has gone returns false instead of reaching it.
  m_Tabbar->Init([self = engine::Ref<DVTabPages>(this)](int tab) { return self && self->Open(tab); });
}

bool DVTabPages::Open(int tab) {
  // False tells the tab bar that the tab was not opened because a slide is still running.
  if (m_Tabview->AnimatonIsRunning()) return false;
  m_Tabview->ChangeTab(tab);
  return true;
}

void RegisterSceneGlue() {
  using engine::TypeRegistry;
  engine::TypeInfo& loader = TypeRegistry::Component<DVSceneLoader>("DVSceneLoader");
  TypeRegistry::Method(loader, "LoadScene", &DVSceneLoader::LoadScene);
  TypeRegistry::Component<DVDockerStartPage>("DVDockerStartPage").executionOrder =
      DVDockerStartPage::kExecutionOrder;
  TypeRegistry::Component<DVTabPages>("DVTabPages");
  TypeRegistry::Enum<DockerEventCode>("DockerEventCode");
}

}  // namespace app
