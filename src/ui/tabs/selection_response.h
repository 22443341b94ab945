#pragma once
// What a selectable element does when it is selected and deselected. `isForceSelect` is true when code
// selects the element without a player's tap.

class ISelectionResponse {
 public:
  virtual ~ISelectionResponse() = default;
  virtual void Select(bool isForceSelect) = 0;
  virtual void Deselect() = 0;
};
