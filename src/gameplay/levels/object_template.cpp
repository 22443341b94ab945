/*
 * An ObjectTemplate copies from a live original, which takes precedence, or from a content path
 * that is looked up when needed. Setting one source clears the other and the cached prototype.
 * Instantiate makes a new copy at each call, while Prototype keeps one copy per ObjectTemplate
 * under a shared holder.
 */
#include "gameplay/levels/object_template.h"

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace TarnwickGames {
namespace {

/// The inactive parent of the prototypes, kept across scene loads.
engine::SceneObject& PrototypeHolder() {
  static engine::Ref<engine::SceneObject> holder;
  if (!holder) {
    engine::SceneObject& made = engine::SceneObject::Create("Templates");
    // Switched off before any prototype is placed under it, so that nothing in a prototype gets to
    // run.
    made.SetActive(false);
    engine::Scenes::DontDestroyOnLoad(made);
    holder = &made;
  }
  return *holder;
}

const engine::Template* FindTemplate(const std::string& path) {
  if (path.empty() || !engine::Content::IsOpen()) return nullptr;
  return engine::Content::FindTemplate(path);
}

}  // namespace

void ObjectTemplate::setPath(std::string path) {
  m_Path = std::move(path);
  m_Original.reset();
  m_Prototype.reset();
}

void ObjectTemplate::setOriginal(engine::SceneObject* original) {
  m_Path.clear();
  m_Original = original;
  m_Prototype.reset();
}

std::string ObjectTemplate::Describe() const {
  if (m_Original) return m_Original->name();
  return m_Path.empty() ? std::string("(none)") : m_Path;
}

engine::SceneObject* ObjectTemplate::Instantiate(engine::Transform* parent) const {
  if (m_Original) {
    engine::SceneObject& copy = engine::Instantiate(*m_Original, parent);
    // The original is kept inactive, so its copy has to be switched on.
    copy.SetActive(true);
    return &copy;
  }
  const engine::Template* found = FindTemplate(m_Path);
  if (!found) {
    engine::Log::Errorf("No template '{}' to copy", m_Path);
    return nullptr;
  }
  return &engine::Instantiate(*found, parent);
}

engine::SceneObject* ObjectTemplate::Prototype() const {
  // This is the original itself, not a copy, so a change made through it would show in every later
  // copy.
  if (m_Original) return m_Original.get();
  if (m_Prototype) return m_Prototype.get();
  const engine::Template* found = FindTemplate(m_Path);
  // A failed lookup is not remembered; the next call tries again.
  if (!found) return nullptr;
  m_Prototype = &engine::Instantiate(*found, &PrototypeHolder().transform());
  return m_Prototype.get();
}

}  // namespace TarnwickGames
