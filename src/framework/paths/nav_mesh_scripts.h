#pragma once
// Two small navigation components for scenes: one puts its navigation data in use while it is enabled,
// the other sends an agent to a place when the scene starts.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

class NavMeshUpdateOnEnable : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Ref<engine::NavMeshData> m_NavMeshData;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::NavMeshDataInstance m_NavMeshInstance;  // run time only
};

class TestNavMeshAgent : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Ref<engine::NavMeshAgent> m_Agent;
  engine::Ref<engine::Transform> m_Destination;

 protected:
  void OnStart() override;
};
