#include "framework/data/serialized_dictionary.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Kestrune::SerializedDataStructure::dictionary_detail {

void ThrowKeyNotFound() { throw std::out_of_range("The given key was not present in the dictionary"); }

void ThrowDuplicateKey() { throw std::invalid_argument("An item with the same key has already been added"); }

void ThrowMissingValue(size_t index) {
  throw std::out_of_range(fmt::format("The key at {} has no value: m_Values is shorter than m_Keys", index));
}

void ThrowMissingKey(size_t index) {
  throw std::invalid_argument(fmt::format("The key at {} is empty", index));
}

void CheckCopyTarget(bool hasArray, size_t arraySize, int arrayIndex, size_t count) {
  if (!hasArray) throw std::invalid_argument("There is no array to copy the dictionary into");
  if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > arraySize) {
    throw std::out_of_range(fmt::format("Index {} is outside the array of {}", arrayIndex, arraySize));
  }
  if (arraySize - static_cast<size_t>(arrayIndex) < count) {
    throw std::invalid_argument(
        fmt::format("The array of {} has no room for {} pairs from index {}", arraySize, count, arrayIndex));
  }
}

void LogCopyError(const std::exception& error) { engine::Log::Exception(error); }

}  // namespace Kestrune::SerializedDataStructure::dictionary_detail
