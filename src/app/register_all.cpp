#include "app/register_all.h"

#include "engine/register.h"
#include "framework/register.h"

namespace app {

void RegisterAll() {
  engine::RegisterEngine();
  framework::RegisterFramework();
}

}  // namespace app
