/*
 * Adds navigation data while a component is enabled, and gives an agent its destination once at
 * start.
 */
#include "framework/paths/nav_mesh_scripts.h"

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"

void NavMeshUpdateOnEnable::Serialize(engine::Archive& archive) {
  archive.Field("m_NavMeshData", m_NavMeshData);
}

void NavMeshUpdateOnEnable::OnEnable() {
  m_NavMeshInstance = engine::NavMesh::AddNavMeshData(*m_NavMeshData);
}

void NavMeshUpdateOnEnable::OnDisable() {
  // The instance kept from OnEnable identifies what to remove; it is then reset so that no old
  // handle stays behind.
  engine::NavMesh::RemoveNavMeshData(m_NavMeshInstance);
  m_NavMeshInstance = {};
}

void TestNavMeshAgent::Serialize(engine::Archive& archive) {
  archive.Field("m_Agent", m_Agent);
  archive.Field("m_Destination", m_Destination);
}

void TestNavMeshAgent::OnStart() { m_Agent->SetDestination(m_Destination->position()); }
