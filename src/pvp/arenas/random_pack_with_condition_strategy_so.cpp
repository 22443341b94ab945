/*
 * Picks the next gacha pack from authored rows of pack types and falls back to the base class's
 * draw. GetRandom first turns the rows into packs of the given collection, then tries the row for
 * early wins, then the place the counter names, and last DrawAtRandom. The counter variable is the
 * state that links one draw to the next: GetRandom steps it on, and DrawAtRandom overwrites it to
 * start a follow-up row.
 */
#include "pvp/arenas/random_pack_with_condition_strategy_so.h"

#include <array>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/log.h"

namespace GachaSystem::Core {

GachaPackType RandomPackWithConditionStrategySO::GetPackType(const GachaPack& gachaPack) {
  const std::string& name = gachaPack.name();
  // The search is case-sensitive and its order matters: a name holding both words counts as
  // Classic, and a name with neither, even an empty one, as Ultra.
  if (name.find("Classic") != std::string::npos) return GachaPackType::Classic;
  if (name.find("Great") != std::string::npos) return GachaPackType::Great;
  return GachaPackType::Ultra;
}

std::vector<GachaPackType> RandomPackWithConditionStrategySO::GetPackTypeArrOfIndex(int row) const {
  if (row < 0 || row >= kRowCount || row >= static_cast<int>(m_GachaPackTypeArr2D.size())) return {};
  return m_GachaPackTypeArr2D[static_cast<size_t>(row)];
}

engine::Ref<GachaPack> RandomPackWithConditionStrategySO::FindGachaPackOfType(
    GachaPackType type, const std::vector<PackRngInfo>& packRngInfo) {
  for (const PackRngInfo& info : packRngInfo) {
    if (info.pack && GetPackType(*info.pack) == type) return info.pack;
  }
  return {};
}

RandomPackWithConditionStrategySO::PackRow RandomPackWithConditionStrategySO::GachaPackTypesToGachaPacks(
    const std::vector<GachaPackType>& types, const std::vector<PackRngInfo>& packRngInfo) {
  PackRow packs;
  packs.reserve(types.size());
  // A type without a pack still gets an empty entry, so columns keep matching the authored row:
  // {Classic, Ultra, Great} in a collection without Ultra gives {pack, none, pack}.
  for (GachaPackType type : types) packs.push_back(FindGachaPackOfType(type, packRngInfo));
  return packs;
}

engine::Ref<GachaPack> RandomPackWithConditionStrategySO::GetRandom(
    const std::vector<PackRngInfo>& packRngInfo) {
  std::array<PackRow, kRowCount> rows;
  for (int i = 0; i < kRowCount; ++i)
    rows[i] = GachaPackTypesToGachaPacks(GetPackTypeArrOfIndex(i), packRngInfo);

  // A scripted slot whose type the collection lacks is drawn at random instead. The first wins never
  // move the counter, not even through such a draw.
  if (m_CurrentChosenArena && m_CurrentChosenArena->value()) {
    const int won = m_CurrentChosenArena->value()->totalNumOfWonMatches();
    if (won >= 0 && won < static_cast<int>(rows[0].size())) {
      if (rows[0][static_cast<size_t>(won)]) return rows[0][static_cast<size_t>(won)];
      return RandomPackStrategySO::GetRandom(packRngInfo);
    }
  }
  if (!m_EncodingNumberVariable) return DrawAtRandom(packRngInfo);

  const int n = m_EncodingNumberVariable->value();
  // Stepped before any fallback draw, because DrawAtRandom may set the counter to 100 or 200;
  // stepping afterwards would skip column 0 of that row. At the largest int it stays put instead
  // of overflowing.
  m_EncodingNumberVariable->setValue(n < std::numeric_limits<int>::max() ? n + 1 : n);
  // 102 decodes to row 1, column 2. A column is at most 99, so a row has at most 100 reachable
  // entries. A negative counter gives a negative row or column, which the bounds test rejects: -1
  // is row 0, column -1.
  const int row = DecodeRowIndex(n);
  const int column = DecodeColumnIndex(n);
  if (row >= 0 && row < kRowCount && column >= 0 && column < static_cast<int>(rows[row].size()) &&
      rows[row][static_cast<size_t>(column)]) {
    return rows[row][static_cast<size_t>(column)];
  }
  return DrawAtRandom(packRngInfo);
}

engine::Ref<GachaPack> RandomPackWithConditionStrategySO::DrawAtRandom(
    const std::vector<PackRngInfo>& packRngInfo) {
  engine::Ref<GachaPack> drawn = RandomPackStrategySO::GetRandom(packRngInfo);
  if (!drawn || !m_EncodingNumberVariable) return drawn;
  switch (GetPackType(*drawn)) {
    case GachaPackType::Great:
      m_EncodingNumberVariable->setValue(1 * kRowStride);
      break;
    case GachaPackType::Ultra:
      m_EncodingNumberVariable->setValue(2 * kRowStride);
      break;
    // Classic has no follow-up row, so the counter keeps the step GetRandom gave it.
    case GachaPackType::Classic:
      break;
  }
  return drawn;
}

void RandomPackWithConditionStrategySO::Serialize(engine::Archive& archive) {
  RandomPackStrategySO::Serialize(archive);
  archive.Field("m_CurrentChosenArena", m_CurrentChosenArena);
  archive.Field("m_EncodingNumberVariable", m_EncodingNumberVariable);
  archive.Field("m_GachaPackTypeArr2D", m_GachaPackTypeArr2D);
}

}  // namespace GachaSystem::Core
