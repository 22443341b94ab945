#pragma once
// Event channels: data assets that stand for one bus event. While the engine keeps a channel enabled
// it hears its event on the bus and raises it again as its own event, so that components wired to the
// asset need not know the enumeration. The bridge is one-way: a channel's own raise stays off the bus.

#include <string>

#include "engine/content/data_asset.h"
#include "engine/core/event.h"
#include "framework/events/event_code.h"
#include "framework/events/object_array.h"

class BaseEventChannelSO : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override;

  std::string m_Description;  // the designer's note on what the event means
  Kestrune::Events::EventCode m_EventCode;
};

template <typename T>
class GenericEventChannelSO : public BaseEventChannelSO {
 public:
  engine::Event<T> onEventRaised;

  void RaiseEvent(T parameter) {
    if (onEventRaised.HasListeners()) onEventRaised.Raise(parameter);
  }
};

/// Passes on the very array of each bus raise.
class ParamsEventChannelSO : public GenericEventChannelSO<const Kestrune::Events::ObjectArray&> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Raised on every raise of its bus event, whatever the payload.
class VoidEventChannelSO : public BaseEventChannelSO {
 public:
  engine::Event<> onEventRaised;

  void RaiseEvent() {
    if (onEventRaised.HasListeners()) onEventRaised.Raise();
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
