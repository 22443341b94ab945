/*
 * Derives an item's analytics name from its asset name, read from the owning item on each call;
 * without an owner both names are empty.
 */
#include "economy/items/descriptive_modules.h"

#include <algorithm>
#include <charconv>

std::string NameItemModule::internalName() const { return itemSO() ? itemSO()->name() : std::string(); }

std::string NameItemModule::analyticsName() const { return AnalyticsNameOf(internalName()); }

std::string AnalyticsNameOf(const std::string& assetName) {
  const size_t blank = assetName.find(' ');
  // Only the text after the first blank is tested: "Red Skin 0" leaves "Skin 0", which is no
  // number, so the result is "RedSkin0".
  const std::string numberText = blank == std::string::npos ? assetName : assetName.substr(blank + 1);
  int number = 0;
  const char* end = numberText.data() + numberText.size();
  const auto [at, error] = std::from_chars(numberText.data(), end, number);
  const bool isNumber = !numberText.empty() && error == std::errc() && at == end;

  std::string joined = assetName;
  std::erase(joined, ' ');
  // "Skin 10" parses as 10 and returns here as "Skin10"; only the value 0 reaches the replacement
  // below.
  if (!isNumber || number != 0) return joined;
  std::string result;
  for (char c : joined) {
    if (c == '0') {
      result += "Default";
    } else {
      result += c;
    }
  }
  return result;
}
