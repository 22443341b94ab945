/*
 * Runs the framework's type registration as one sequence, guarded so that it happens once per
 * process. It first names the module and sets up the event bus, then hands over to one function
 * per area.
 */
#include "framework/register.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "framework/core/register_core.h"
#include "framework/data/register_data.h"
#include "framework/data/register_persistence.h"
#include "framework/events/event_code.h"
#include "framework/events/game_event_handler.h"
#include "framework/events/register_events.h"
#include "framework/helpers/register_helpers.h"
#include "framework/helpers/register_mesh_helpers.h"
#include "framework/paths/register_curves.h"
#include "framework/paths/register_paths.h"
#include "framework/physics/register_physics.h"
#include "framework/statemachines/register_component_state_machine.h"
#include "framework/statemachines/register_statemachines.h"

namespace framework {

void RegisterFramework() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a repeated call, even one made from inside a registration
  // below, returns without adding the stage again.
  registered = true;
  using namespace engine;
  // Named first, ahead of every registration in this function.
  TypeRegistry::SetModule("framework");
  TypeRegistry::Value<Kestrune::Events::EventCode>("Kestrune.Events.EventCode");
  World::AddStage(Stage::Reset, "event bus",
                  [] { Kestrune::Events::GameEventHandler::ClearAllActionEvents(); });

  RegisterCoreTypes();
  RegisterDataTypes();
  RegisterPersistenceTypes();
  RegisterEventTypes();
  RegisterHelperTypes();
  RegisterMeshHelperTypes();
  RegisterPhysicsTypes();
  RegisterStateMachineTypes();
  RegisterComponentStateMachineTypes();
  RegisterPathTypes();
  RegisterCurveTypes();
}

}  // namespace framework
