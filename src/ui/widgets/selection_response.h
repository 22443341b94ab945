#pragma once
// ISelectionResponse: how an element reacts when it is selected or deselected. `isForceSelect` is true
// when code selects the element without the player's tap.

class ISelectionResponse {
 public:
  virtual ~ISelectionResponse() = default;
  virtual void Select(bool isForceSelect) = 0;
  virtual void Deselect() = 0;
};
