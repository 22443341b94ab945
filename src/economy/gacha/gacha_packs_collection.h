#pragma once
// A pack collection: weighted packs and the strategy that draws one of them for a reward to open.

#include <vector>

#include "economy/gacha/gacha_pack.h"
#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "framework/helpers/randomizable.h"

namespace GachaSystem::Core {

class RandomPackStrategySO;

struct PackRngInfo : IRandomizable {
  engine::Ref<GachaPack> pack;
  float probability = 0;  // 0..1, not normalised across a collection

  float Probability() const override { return probability; }
  void setProbability(float value) override { probability = value; }

  void Serialize(engine::Archive& archive) {
    archive.Field("pack", pack);
    archive.Field("probability", probability);
  }
};

/// The plain weighted draw; the arena-conditioned strategy derives from it.
class RandomPackStrategySO : public engine::DataAsset {
 public:
  /// The pack of the first entry whose running weight reaches one draw in [0, 1]; none (logged) when the
  /// weights stay below the draw or there are no entries.
  virtual engine::Ref<GachaPack> GetRandom(const std::vector<PackRngInfo>& packRngInfo);
};

class GachaPacksCollection : public engine::DataAsset {
 public:
  using PackRngInfo = Core::PackRngInfo;

  virtual std::vector<PackRngInfo>& PackRngInfos() { return packRngInfos; }
  /// The packs of the entries whose weight is not exactly 0, in order.
  virtual std::vector<engine::Ref<GachaPack>> GetAllAvailablePacks() const;
  virtual engine::Ref<GachaPack> GetRandom();

  void setRandomPackStrategySO(RandomPackStrategySO* strategy) { randomPackStrategySO = strategy; }

  void Serialize(engine::Archive& archive) override {
    archive.Field("packRngInfos", packRngInfos);
    archive.Field("randomPackStrategySO", randomPackStrategySO);
  }

 private:
  std::vector<PackRngInfo> packRngInfos;
  engine::Ref<RandomPackStrategySO> randomPackStrategySO;
};

}  // namespace GachaSystem::Core
