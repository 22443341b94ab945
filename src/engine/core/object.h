#pragma once
// The root of everything the engine creates and the game can hold a handle to. An object lives in the
// object table; a handle (slot and generation) tests false once the object has been destroyed.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Archive;
struct TypeInfo;

struct ObjectHandle {
  uint32_t slot = 0;  // 0 is no object
  uint32_t generation = 0;

  explicit operator bool() const { return slot != 0; }
  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

/// Using a handle whose object is gone. The engine's guard logs it and goes on.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return m_Name; }
  void setName(std::string name) { m_Name = std::move(name); }
  ObjectHandle handle() const { return m_Handle; }
  /// The registered type; objects of types that were never registered answer a placeholder.
  const TypeInfo& GetType() const;
  /// Where the object sits, for log entries: "Scene/Parent/Child (Type)" or "asset path".
  virtual std::string Path() const;

  /// True from the moment destruction was asked for; its handles go stale at the end of the frame.
  bool IsDestroying() const { return m_Destroying; }

  /// The stored fields, declared once; serves loading, copying, save records and access by name.
  virtual void Serialize(Archive&) {}

  /// Resolves a handle; null when the object is gone (or the handle is empty).
  static Object* Find(ObjectHandle handle);
  static bool IsAlive(ObjectHandle handle) { return Find(handle) != nullptr; }
  /// Counts the handles that have gone stale so far: while it stays, every handle that resolved to an
  /// object still does, and to the same one.
  static uint64_t StaleCount() { return s_StaleCount; }
  /// Grows whenever a parent, a component, an enabled flag or a pending destruction changes anywhere:
  /// while it stays, what a walk up the hierarchy found is still what it would find.
  static uint64_t StructureVersion() { return s_StructureVersion; }
  /// How many objects are alive: the tests' and benchmarks' measure of leaks.
  static size_t LiveCount();

 protected:
  static void StructureChanged() { ++s_StructureVersion; }
  /// Called once when destruction runs, before any handle of the batch goes stale.
  virtual void OnDestroyed() {}

 private:
  friend class ObjectTable;
  friend class Destruction;
  static inline uint64_t s_StaleCount = 1;  // a reference that never resolved holds 0
  static inline uint64_t s_StructureVersion = 1;
  std::string m_Name;
  ObjectHandle m_Handle;
  bool m_Destroying = false;
};

/// Destroys an object at the end of the frame (or at once). Scene objects take their children and
/// components with them; data assets made at run time are freed with their last holder.
void Destroy(Object* object, bool immediately = false);

/// Runs the pending destruction batch: every hook of the batch first, then the handles go stale, then
/// memory is freed. The frame loop calls it at the end of the frame.
void FlushDestruction();

}  // namespace engine
