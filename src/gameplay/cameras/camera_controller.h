#pragma once
// CameraController<EnumType>: switches between virtual cameras by a category of any enumeration, so
// that exactly one listed camera is on. Other components ask for a switch over the bus
// (CameraEventCode::OnCameraChangeStart [category]) and learn of it the same way
// (OnCameraChangeComplete [category]). A concrete switcher closes EnumType with an enumeration of its
// own, registered with the type registry, and registers itself as a component.

#include <any>
#include <stdexcept>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/cameras/camera_event_code.h"

template <typename EnumType>
class CameraController : public engine::Component {
  static_assert(std::is_enum_v<EnumType>, "a camera switcher switches by an enumeration");

 public:
  struct CameraType {
    EnumType Category{};
    engine::Ref<engine::VirtualCamera> Camera;

    void Serialize(engine::Archive& archive) {
      archive.Field("Category", Category);
      archive.Field("Camera", Camera);
    }
  };

  void Serialize(engine::Archive& archive) override {
    archive.Field("cameras", cameras);
    archive.Field("startCategory", startCategory);
  }

  EnumType CurrentCategory() const { return currentCategory; }
  /// Switches the current category's camera off and this one's on, then tells the bus; nothing when
  /// the category has no camera, or is current with its camera on.
  virtual void SetCurrentCategory(EnumType value) {
    if (value == currentCategory && IsOn(currentCategory)) return;
    if (!HasCamera(value)) return;
    SetCamera(currentCategory, false);
    currentCategory = value;
    SetCamera(value, true);
    Kestrune::Events::GameEventHandler::Invoke(CameraEventCode::OnCameraChangeComplete, currentCategory);
  }

  /// The first entry of the category exists and has a camera.
  bool HasCamera(EnumType category) const {
    const CameraType* entry = Find(category);
    return entry && entry->Camera;
  }
  /// The camera of the category's first entry, or null.
  engine::VirtualCamera* GetCamera(EnumType category) const {
    const CameraType* entry = Find(category);
    return entry ? entry->Camera.get() : nullptr;
  }
  void SetCamera(EnumType category, bool isEnable) {
    if (HasCamera(category)) GetCamera(category)->setEnabled(isEnable);
  }

  /// The bus listener of OnCameraChangeStart: element 0, when it is a category, becomes the current
  /// one. Nothing, or something that is no enumeration value, is ignored; a value of another
  /// enumeration is an error, which the bus logs.
  void HandleCameraChangeStarted(const Kestrune::Events::ObjectArray& parameters) {
    if (parameters.empty()) return;
    const std::any& first = parameters[0];
    if (const EnumType* category = std::any_cast<EnumType>(&first)) {
      SetCurrentCategory(*category);
      return;
    }
    if (const engine::EnumValue* value = std::any_cast<engine::EnumValue>(&first)) {
      if (!value->Is<EnumType>())
        throw std::invalid_argument("A camera switch asks for a category of " + value->TypeName());
      SetCurrentCategory(value->As<EnumType>());
      return;
    }
    if (first.has_value() && engine::TypeRegistry::FindEnum(first.type()))
      throw std::invalid_argument("A camera switch asks for a category of another enumeration");
  }

  std::vector<CameraType> cameras;
  EnumType startCategory{};

 protected:
  void OnCreate() override {
    for (CameraType& entry : cameras) {
      if (entry.Camera) entry.Camera->setEnabled(false);
    }
    mainCam = engine::Camera::main();
    SetCurrentCategory(startCategory);
    Kestrune::Events::GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeStart, this,
                                                       &CameraController::HandleCameraChangeStarted);
  }
  void OnDestroy() override {
    Kestrune::Events::GameEventHandler::RemoveActionEvent(CameraEventCode::OnCameraChangeStart, this,
                                                          &CameraController::HandleCameraChangeStarted);
  }

  engine::Ref<engine::Camera> mainCam;

 private:
  const CameraType* Find(EnumType category) const {
    for (const CameraType& entry : cameras) {
      if (entry.Category == category) return &entry;
    }
    return nullptr;
  }
  bool IsOn(EnumType category) const {
    const engine::VirtualCamera* camera = GetCamera(category);
    return camera && camera->enabled();
  }

  EnumType currentCategory{};
};
