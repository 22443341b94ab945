#pragma once
// Content by path. Assets live under content/ as .yaml files; "resources" are those below
// content/resources/, which the game loads by a path relative to it ("GameManager").

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/scene_object.h"

namespace engine {

class Template;

class Resources {
 public:
  /// An authored asset under content/resources/, or null (with nothing logged) when there is none.
  template <typename T>
  static T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadAsset(path));
  }
  /// Every asset of type T at or below the folder ("" is every resource), in path order.
  template <typename T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (DataAsset* asset : LoadAllAssets(folder)) {
      if (T* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
    }
    return found;
  }
  /// An object template under content/resources/, or null.
  static const Template* LoadTemplate(std::string_view path);

  static DataAsset* LoadAsset(std::string_view path);
  static std::vector<DataAsset*> LoadAllAssets(std::string_view folder);
};

/// Instantiates a template: every field of the new tree is set before any OnCreate or OnEnable runs.
SceneObject& Instantiate(const Template& original, Transform* parent = nullptr);
/// Copies a live object and its children; references inside the copy follow the copy.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
template <typename T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
  SceneObject& copy = Instantiate(component.sceneObject(), parent);
  return *copy.template GetComponent<T>();
}

}  // namespace engine
