/*
 * Turns a content path into a live object: the lookup yields the template, a copy is made under
 * the given parent, and the header's InstantiateTemplate then asks that copy for a component,
 * passing it to ReportMissingComponent when there is none.
 */
#include "gameplay/characters/template_instance.h"

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace gameplay {

engine::SceneObject* InstantiateTemplateObject(std::string_view path, engine::Transform* parent,
                                               const engine::Object* context) {
  // An empty path or content that is not open skips the lookup and ends in the same logged error
  // and null as an unknown path.
  const engine::Template* original =
      path.empty() || !engine::Content::IsOpen() ? nullptr : engine::Content::FindTemplate(path);
  if (!original) {
    engine::Log::Error(fmt::format("No template '{}'", path), context);
    return nullptr;
  }
  return &engine::Instantiate(*original, parent);
}

void ReportMissingComponent(std::string_view path, const char* type, engine::SceneObject& copy,
                            const engine::Object* context) {
  engine::Log::Error(fmt::format("The template '{}' has no {} at its root", path, type), context);
  engine::Destroy(&copy, true);
}

}  // namespace gameplay
