#include "framework/data/linked_queue.h"

#include <string>

namespace Kestrune::DataStructure::linked_detail {

void ThrowEmpty() { throw std::out_of_range("The linked list is empty."); }

void CheckCopyTarget(const void* array, size_t arraySize, int arrayIndex, size_t count) {
  if (!array && arraySize == 0 && count > 0) throw std::invalid_argument("array is missing");
  if (arrayIndex < 0) throw std::out_of_range("arrayIndex is negative: " + std::to_string(arrayIndex));
  if (size_t(arrayIndex) > arraySize || arraySize - size_t(arrayIndex) < count) {
    throw std::invalid_argument("the array is too small for " + std::to_string(count) + " elements from " +
                                std::to_string(arrayIndex));
  }
}

}  // namespace Kestrune::DataStructure::linked_detail
