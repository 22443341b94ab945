#include "framework/core/singleton.h"

namespace framework {

std::string FullTypeName(const engine::TypeInfo* type, const char* fallback) {
  if (!type) return fallback;
  const std::string& qualified = type->qualifiedName;
  return qualified.substr(0, qualified.find(','));
}

}  // namespace framework
