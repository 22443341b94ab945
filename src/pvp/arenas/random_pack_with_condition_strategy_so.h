#pragma once
// A pack strategy that scripts which pack comes next. For the first wins in the chosen arena it hands out
// the packs of a fixed first row, one per won match; after a random Great or Ultra pack it plays a fixed
// follow-up row; otherwise it draws by weight like the plain strategy. The place in the scripted rows is
// one counter, row * 100 + column, kept in an integer variable (preference-backed to survive restarts).

#include <string>
#include <vector>

#include "economy/gacha/gacha_packs_collection.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "framework/data/variables.h"
#include "pvp/arenas/arena_variables.h"

ENGINE_ENUM(GachaPackType, int, Classic = 0, Great = 1, Ultra = 2)

namespace GachaSystem::Core {

class RandomPackWithConditionStrategySO : public RandomPackStrategySO {
 public:
  using GachaPackType = ::GachaPackType;
  using PackRow = std::vector<engine::Ref<GachaPack>>;

  static constexpr int kRowCount = 3;  // by won matches, after a Great pack, after an Ultra pack
  static constexpr int kRowStride = 100;
  /// What the rows of types mean, one line each, as the asset's inspector explains them.
  static constexpr const char* kGachaPackTypeArr2DTooltip =
      "1. First element is first [n] matches\n"
      "2. Second element is after received a great box\n"
      "3. Third element is after received a ultra box";

  /// By the pack asset's name: "Classic", else "Great", else Ultra.
  static GachaPackType GetPackType(const GachaPack& gachaPack);
  static int DecodeRowIndex(int decodingNumber) { return decodingNumber / kRowStride; }
  static int DecodeColumnIndex(int decodingNumber) { return decodingNumber % kRowStride; }

  engine::Ref<GachaPack> GetRandom(const std::vector<PackRngInfo>& packRngInfo) override;

  void setGachaPackTypeArr2D(std::vector<std::vector<GachaPackType>> rows) {
    m_GachaPackTypeArr2D = std::move(rows);
  }

  void Serialize(engine::Archive& archive) override;

 private:
  /// Row i of the types; empty for a row that is not authored or lies outside the three.
  std::vector<GachaPackType> GetPackTypeArrOfIndex(int row) const;
  /// Each type as the first entry's pack of that type; none where the collection has no such pack.
  static PackRow GachaPackTypesToGachaPacks(const std::vector<GachaPackType>& types,
                                            const std::vector<PackRngInfo>& packRngInfo);
  static engine::Ref<GachaPack> FindGachaPackOfType(GachaPackType type,
                                                    const std::vector<PackRngInfo>& packRngInfo);
  /// The plain weighted draw; a Great or Ultra pack moves the counter to the start of its row.
  engine::Ref<GachaPack> DrawAtRandom(const std::vector<PackRngInfo>& packRngInfo);

  engine::Ref<TarnwickGames::PvP::PvPArenaVariable> m_CurrentChosenArena;
  engine::Ref<IntVariable> m_EncodingNumberVariable;
  std::vector<std::vector<GachaPackType>> m_GachaPackTypeArr2D;
};

}  // namespace GachaSystem::Core
