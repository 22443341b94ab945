#include "engine/core/shader_ids.h"

#include <string>
#include <unordered_map>

namespace engine {

int Shader::PropertyToID(std::string_view name) {
  // Interned for the run and never reset, so that ids kept anywhere stay valid.
  static std::unordered_map<std::string, int> ids;
  auto [it, added] = ids.try_emplace(std::string(name), int(ids.size()));
  return it->second;
}

}  // namespace engine
