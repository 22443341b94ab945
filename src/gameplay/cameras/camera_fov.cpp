/*
 * Turns the stay and exit callbacks of a trigger relay into a blackboard position and a colour.
 * Each stay rewrites the last known position and shows m_Color2, and an exit goes back to
 * m_Color1. The handlers are subscribed at creation and removed at destruction with the same
 * object and method.
 */
#include "gameplay/cameras/camera_fov.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/physics/contact_relays.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/guards/guard_blackboard.h"

void CameraFOV::Serialize(engine::Archive& archive) {
  archive.Field("meshRenderer", meshRenderer);
  archive.Field("m_SharedDataSO", m_SharedDataSO);
  archive.Field("m_OnTriggerCallBack", m_OnTriggerCallBack);
  archive.Field("m_Color1", m_Color1);
  archive.Field("m_Color2", m_Color2);
}

void CameraFOV::OnCreate() {
  if (OnTriggerCallback* relay = m_OnTriggerCallBack.get()) {
    relay->onTriggerStay.Subscribe(this, &CameraFOV::HandleOnTriggerStay);
    relay->onTriggerExit.Subscribe(this, &CameraFOV::HandleOnTriggerExit);
  }
}

void CameraFOV::OnDestroy() {
  if (OnTriggerCallback* relay = m_OnTriggerCallBack.get()) {
    relay->onTriggerStay.Unsubscribe(this, &CameraFOV::HandleOnTriggerStay);
    relay->onTriggerExit.Unsubscribe(this, &CameraFOV::HandleOnTriggerExit);
  }
}

void CameraFOV::HandleOnTriggerStay(engine::Collider& collider) {
  if (BehaviorTreeDataSO* blackboard = m_SharedDataSO.get())
    blackboard->SetSharedValue(GuardBlackboard::k_LastKnownPosition, collider.transform().position());
  SetColor(m_Color2);
}

// With two colliders inside, one leaving shows m_Color1 until the next stay callback of the other.
void CameraFOV::HandleOnTriggerExit(engine::Collider& /*collider*/) { SetColor(m_Color1); }

void CameraFOV::SetColor(const engine::Color& color) {
  if (!m_Material) {
    engine::MeshRenderer* renderer = meshRenderer.get();
    // Returning here leaves m_Material null, so a later call tries again.
    if (!renderer || !renderer->sharedMaterial()) return;
    m_Material = renderer->material();  // the area's own copy, made once
  }
  // Stay callbacks repeat, so an unchanged colour is not written again.
  if (m_Material->color() != color) m_Material->setColor(color);
}
