#pragma once
// IRandomizable: anything that is drawn by weight, such as the entries of a drop table.

class IRandomizable {
 public:
  virtual ~IRandomizable() = default;
  /// The weight of the item in a draw.
  virtual float Probability() const = 0;
  virtual void setProbability(float probability) = 0;
};
