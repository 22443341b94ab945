#pragma once
// HashtableBundle: the bundle over one hash table. The bundle owns the table; the values in it are
// shared with whoever put them in.

#include <any>
#include <string>
#include <unordered_map>

#include "framework/events/bundle.h"

namespace Kestrune::Events {

class HashtableBundle : public IBundle {
 public:
  void Remove(const std::string& key) override;
  bool Contains(const std::string& key) const override;
  void ClearAll() override;

 protected:
  void AddValue(const std::string& key, std::any data) override;
  const std::any* FindValue(const std::string& key) const override;

 private:
  std::unordered_map<std::string, std::any> m_HashTableEventData;
};

}  // namespace Kestrune::Events
