#include "engine/core/object.h"

#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object_table.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

// Handles, not pointers: an object made at run time may be freed by its last holder before the batch runs.
std::vector<ObjectHandle>& Pending() {
  static std::vector<ObjectHandle> pending;
  return pending;
}
// Objects destroyed at once are unlinked at once, but their memory waits for the end of the frame,
// so that a hook may destroy its own object and return.
std::vector<std::unique_ptr<Object>>& Graveyard() {
  static std::vector<std::unique_ptr<Object>> graveyard;
  return graveyard;
}

}  // namespace

void ThrowMissingReference(const char* what) {
  throw MissingReferenceError(fmt::format("Used {} through a reference that no longer has an object", what));
}

Object::Object() { m_Handle = ObjectTable::Register(this); }
Object::~Object() { ObjectTable::Unregister(this); }

const TypeInfo& Object::GetType() const { return TypeRegistry::TypeOf(*this); }

std::string Object::Path() const { return fmt::format("{} ({})", m_Name, GetType().name); }

Object* Object::Find(ObjectHandle handle) { return ObjectTable::Find(handle); }
size_t Object::LiveCount() { return ObjectTable::LiveCount(); }

// The table outlives every object, static ones included: it is never destroyed.
std::vector<ObjectTable::Entry>& ObjectTable::Entries() {
  static auto* entries = new std::vector<Entry>(1);  // slot 0 stands for no object
  return *entries;
}
std::vector<uint32_t>& ObjectTable::FreeSlots() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}

ObjectHandle ObjectTable::Register(Object* object) {
  auto& entries = Entries();
  auto& free = FreeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries.size());
    entries.emplace_back();
  }
  entries[slot].object = object;
  return {slot, entries[slot].generation};
}

void ObjectTable::Unregister(Object* object) {
  auto& entries = Entries();
  ObjectHandle handle = object->m_Handle;
  if (!handle || handle.slot >= entries.size()) return;
  Entry& entry = entries[handle.slot];
  if (entry.generation != handle.generation || entry.object != object) return;
  // An object deleted by someone else while the table still owned it: let go without freeing.
  entry.owned = false;
  Vacate(handle.slot);
  object->m_Handle = {};
}

void ObjectTable::Vacate(uint32_t slot) {
  Entry& entry = Entries()[slot];
  entry.object = nullptr;
  ++entry.generation;
  FreeSlots().push_back(slot);
  ++Object::s_StaleCount;
  ++Object::s_StructureVersion;
}

Object* ObjectTable::Find(ObjectHandle handle) {
  auto& entries = Entries();
  if (!handle || handle.slot >= entries.size()) return nullptr;
  const Entry& entry = entries[handle.slot];
  return entry.generation == handle.generation ? entry.object : nullptr;
}

size_t ObjectTable::LiveCount() { return Entries().size() - 1 - FreeSlots().size(); }

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
  ObjectHandle handle = object->handle();
  Entry& entry = Entries().at(handle.slot);
  if (entry.object != object.get()) return;  // not the object this slot stands for
  entry.owned = true;
  (void)object.release();
}

void ObjectTable::Clear() {
  Destruction::Flush();
  auto& entries = Entries();
  std::vector<std::unique_ptr<Object>> owned;
  for (Entry& entry : entries) {
    if (!entry.owned) continue;
    entry.owned = false;
    owned.emplace_back(entry.object);
  }
  owned.clear();
  Graveyard().clear();
}

void Destroy(Object* object, bool immediately) {
  if (object) Destruction::Request(object, immediately);
}
void FlushDestruction() { Destruction::Flush(); }

bool Destruction::HasPending() { return !Pending().empty(); }

void Destruction::Request(Object* object, bool immediately) {
  if (object->m_Destroying) return;
  if (immediately) {
    Run({object});
  } else {
    // The whole tree awaits destruction from now on, so that searches and hooks skip it.
    Object::StructureChanged();
    std::vector<Object*> tree{object};
    for (size_t i = 0; i < tree.size(); ++i) {
      tree[i]->m_Destroying = true;
      if (auto* destructible = dynamic_cast<Destructible*>(tree[i])) destructible->CollectDependents(tree);
    }
    Pending().push_back(object->handle());
  }
}

void Destruction::Flush() {
  // Hooks may destroy more objects; they join the next round.
  for (int round = 0; round < 64 && !Pending().empty(); ++round) {
    std::vector<ObjectHandle> handles;
    handles.swap(Pending());
    std::vector<Object*> batch;
    for (ObjectHandle handle : handles) {
      if (Object* object = ObjectTable::Find(handle)) batch.push_back(object);
    }
    Run(std::move(batch));
  }
  Graveyard().clear();
}

void Destruction::Run(std::vector<Object*> roots) {
  std::vector<Object*> batch;
  std::unordered_set<Object*> seen;
  for (Object* root : roots) {
    if (!ObjectTable::Find(root->handle()) || !seen.insert(root).second) continue;
    batch.push_back(root);
  }
  // Dependents (components, children) go with their object; the list grows while it is walked.
  for (size_t i = 0; i < batch.size(); ++i) {
    batch[i]->m_Destroying = true;
    auto* destructible = dynamic_cast<Destructible*>(batch[i]);
    if (!destructible) continue;
    std::vector<Object*> dependents;
    destructible->CollectDependents(dependents);
    for (Object* dependent : dependents) {
      if (seen.insert(dependent).second) batch.push_back(dependent);
    }
  }
  Object::StructureChanged();
  for (Object* object : batch) Guarded(object, [object] { object->OnDestroyed(); });
  for (Object* object : batch) {
    if (auto* destructible = dynamic_cast<Destructible*>(object)) destructible->Detach();
  }
  auto& entries = ObjectTable::Entries();
  for (Object* object : batch) {
    ObjectHandle handle = object->handle();
    if (!handle) continue;
    ObjectTable::Entry& entry = entries[handle.slot];
    std::unique_ptr<Object> owned(entry.owned ? object : nullptr);
    entry.owned = false;
    ObjectTable::Vacate(handle.slot);
    object->m_Handle = {};
    if (owned) Graveyard().push_back(std::move(owned));
  }
}

}  // namespace engine
