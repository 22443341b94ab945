#pragma once
// PersonalInfo: a public profile, of the local player or of a bot: who it is, how it looks and how many
// points (medals) it has.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class PersonalInfo {
 public:
  virtual ~PersonalInfo() = default;

  /// True only for the local player.
  virtual bool isLocal() const = 0;
  /// The identity under which the entry is found and saved.
  virtual std::string userId() const = 0;
  virtual std::string name() const = 0;
  virtual std::shared_ptr<engine::Sprite> avatar() const = 0;
  /// May be none.
  virtual std::shared_ptr<engine::Sprite> avatarFrame() const = 0;
  /// The key of the flag table, such as "US".
  virtual std::string countryCode() const = 0;
  virtual std::shared_ptr<engine::Sprite> nationalFlag() const = 0;
  virtual float GetTotalNumOfPoints() const = 0;
  virtual void SetTotalNumOfPoints(float amount) = 0;
};
