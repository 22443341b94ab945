#pragma once
// ObjectTemplate: what the level assets and the boss screen copy objects from. In content it is a
// template's path; made in code, it is a live original, kept inactive so that nothing of it runs.

#include <string>
#include <string_view>

#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {
class Transform;
}

namespace TarnwickGames {

class ObjectTemplate {
 public:
  const std::string& path() const { return m_Path; }
  void setPath(std::string path);
  void setOriginal(engine::SceneObject* original);
  bool empty() const { return m_Path.empty() && !m_Original; }
  /// The path, or the original's name, for messages.
  std::string Describe() const;

  /// A fresh, active copy under `parent` (the root of the active scene without one), placed as the
  /// template places it; null, with an error logged, when there is nothing to copy.
  engine::SceneObject* Instantiate(engine::Transform* parent = nullptr) const;
  /// An inactive copy that nothing runs, kept for the run, to read authored data from without making
  /// the real thing; the original itself for one made in code. Null when there is nothing to copy.
  engine::SceneObject* Prototype() const;

  /// Stored as the template's path.
  void Field(engine::Archive& archive, std::string_view name) { archive.Field(name, m_Path); }

 private:
  std::string m_Path;  // the content path of the template
  engine::Ref<engine::SceneObject> m_Original;
  mutable engine::Ref<engine::SceneObject> m_Prototype;
};

}  // namespace TarnwickGames
