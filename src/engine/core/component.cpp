/*
 * Drives a component through its callbacks: OnCreate once, then OnEnable and OnDisable in turn,
 * and OnDestroy only if it was created. Each state flag changes before its callback runs, so a
 * callback that re-enters these methods finds the new state and does not repeat the step. The rest
 * tracks, per type, which contact hooks are not overridden, with a version counter that moves when
 * that knowledge or the set of components changes.
 */
#include "engine/core/component.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

const std::string& Component::tag() const { return m_Owner->tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_Owner->CompareTag(tag); }

std::string Component::Path() const {
  return fmt::format("{} ({})", m_Owner ? m_Owner->HierarchyPath() : name(), GetType().name);
}

int Component::executionOrder() const { return GetType().executionOrder; }

void Component::setEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  StructureChanged();
  // On an inactive object the flag is only recorded; Awaken reads it when it is next called on an
  // active one.
  if (!m_Owner || IsDestroying() || !m_Owner->activeInHierarchy()) return;
  if (enabled) {
    Awaken();
  } else if (m_Running) {
    m_Running = false;
    Guarded(this, [this] { OnDisable(); });
  }
}

void Component::Awaken() {
  if (IsDestroying() || !m_Owner->activeInHierarchy()) return;
  // Creation does not depend on m_Enabled: a disabled component on an active object gets OnCreate
  // but not OnEnable.
  if (!m_Created) {
    m_Created = true;
    Guarded(this, [this] { OnCreate(); });
  }
  // Everything is checked again because OnCreate may have disabled or destroyed the component,
  // deactivated its object, or already enabled it through a nested call.
  if (m_Enabled && !m_Running && !IsDestroying() && m_Owner->activeInHierarchy() &&
      Object::IsAlive(handle())) {
    m_Running = true;
    Guarded(this, [this] { OnEnable(); });
    if (!m_Started) World::ScheduleStart(*this);
  }
}

void Component::Deactivate() {
  if (m_Running) {
    m_Running = false;
    Guarded(this, [this] { OnDisable(); });
  }
  Scheduler::StopAllOf(handle());  // deactivation ends routines for good
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    Log::Warning("A routine cannot start on an inactive object", this);
    return {};
  }
  return Scheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Scheduler::Stop(handle); }
void Component::StopAllRoutines() { Scheduler::StopAllOf(handle()); }

void Component::OnDestroyed() {
  if (m_Running) {
    m_Running = false;
    Guarded(this, [this] { OnDisable(); });
  }
  // Comes after OnDisable, and is skipped for a component that never got OnCreate.
  if (m_Created) Guarded(this, [this] { OnDestroy(); });
  Scheduler::StopAllOf(handle());
}

void Component::Detach() {
  World::Untrack(*this);
  // Changes the owner's component list, so it must not run while that list is being iterated.
  if (m_Owner) std::erase(m_Owner->m_Components, this);
  m_OwnerActive = false;
  ++s_ContactHooksVersion;
  StructureChanged();
}

namespace {
/// Per type, the contact hooks it does not override; the entries stay put as the table grows.
std::unordered_map<std::type_index, unsigned>& TypeSkips() {
  static auto* skips = new std::unordered_map<std::type_index, unsigned>();  // outlives every component
  return *skips;
}
}  // namespace

uint64_t Component::ContactHooksVersion() { return s_ContactHooksVersion; }

void Component::Attached() {
  // typeid gives the most derived type only once construction is over, so this cannot be called
  // from a base constructor. A type's first entry starts at 0, meaning nothing is known to be
  // skipped.
  m_TypeSkips = &TypeSkips()[std::type_index(typeid(*this))];
  ++s_ContactHooksVersion;
  StructureChanged();
}

void Component::NotOverridden(unsigned bit) {
  m_Hooks &= ~bit;
  if (!m_TypeSkips) m_TypeSkips = &TypeSkips()[std::type_index(typeid(*this))];
  // Only the first report for a type moves the version: with 1 stored, bit 4 makes 5, and the next
  // instance reporting 4 returns here.
  if (*m_TypeSkips & bit) return;
  *m_TypeSkips |= bit;
  ++s_ContactHooksVersion;
}

}  // namespace engine
