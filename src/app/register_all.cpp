/*
 * Gathers the separate layers' registration calls behind one function, engine first and the
 * program's own screens and level glue last; both paths of RunGame call it before they open the
 * content.
 */
#include "app/register_all.h"

#include "app/screens/level_glue.h"
#include "app/screens/register_screens.h"
#include "economy/register.h"
#include "engine/register.h"
#include "framework/register.h"
#include "gameplay/register.h"
#include "pvp/register.h"
#include "services/register.h"
#include "ui/register.h"

namespace app {

void RegisterAll() {
  engine::RegisterEngine();
  framework::RegisterFramework();
  ui::RegisterUi();
  services::RegisterServices();
  economy::RegisterEconomy();
  gameplay::RegisterGameplay();
  pvp::RegisterPvp();
  RegisterScreenTypes();
  RegisterLevelGlue();
}

}  // namespace app
