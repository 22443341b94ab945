#pragma once
// The engine's side of the object model: the table that resolves handles and owns scene objects and
// components, and the destruction batch. Game code never includes this.

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class ObjectTable {
 public:
  static ObjectHandle Register(Object* object);
  static void Unregister(Object* object);
  static Object* Find(ObjectHandle handle);
  static size_t LiveCount();
  /// The table takes ownership: the object is freed between frames after it was destroyed.
  static void Adopt(std::unique_ptr<Object> object);
  /// Frees everything the table owns; the end of a run or a test.
  static void Clear();

 private:
  // Sixteen bytes, four to a cache line: every handle that is followed reads one.
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool owned = false;  // the table frees `object` when it is destroyed
  };
  static std::vector<Entry>& Entries();
  /// Makes the slot's handle stale and frees the slot for a later object.
  static void Vacate(uint32_t slot);
  static std::vector<uint32_t>& FreeSlots();
  friend class Destruction;
};

/// What destruction asks of an object beyond its hook: scene objects pass it on to their components
/// and children, and unlink themselves once every hook of the batch has run.
class Destructible {
 public:
  virtual ~Destructible() = default;
  /// Adds the objects that go with this one (components, children) to the batch.
  virtual void CollectDependents(std::vector<Object*>& batch) = 0;
  /// Unlinks from parents, scenes and lists; runs after every hook of the batch.
  virtual void Detach() = 0;
};

class Destruction {
 public:
  static void Request(Object* object, bool immediately);
  static void Flush();
  static bool HasPending();

 private:
  static void Run(std::vector<Object*> batch);
};

}  // namespace engine
