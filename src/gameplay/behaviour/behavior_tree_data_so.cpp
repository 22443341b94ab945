/*
 * Keeps the blackboard as one map from key to std::any, where reads never add a key but writes and
 * SharedSlot do.
 */
#include "gameplay/behaviour/behavior_tree_data_so.h"

void BehaviorTreeDataSO::SetSharedData(const std::string& key, std::any value) {
  m_DataContext[key] = std::move(value);
}

std::any BehaviorTreeDataSO::GetSharedData(const std::string& key) const {
  auto it = m_DataContext.find(key);
  return it == m_DataContext.end() ? std::any() : it->second;
}

const std::any* BehaviorTreeDataSO::FindSharedData(const std::string& key) const {
  auto it = m_DataContext.find(key);
  return it == m_DataContext.end() ? nullptr : &it->second;
}

// Indexing inserts an empty std::any for a new key, so from then on FindSharedData answers a
// non-null pointer for it.
std::any& BehaviorTreeDataSO::SharedSlot(const std::string& key) { return m_DataContext[key]; }

bool BehaviorTreeDataSO::ClearSharedData(const std::string& key) { return m_DataContext.erase(key) > 0; }

void BehaviorTreeDataSO::ClearAllSharedData() { m_DataContext = {}; }

void BehaviorTreeDataSO::OnDestroyed() { m_DataContext.clear(); }
