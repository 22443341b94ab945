#pragma once
// ArrayHelper: filling, swapping, index tests and uniform picks over lists (std::vector) and arrays
// (std::span). A pick from an empty collection answers T's default.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Kestrune::Helpers::ArrayHelper {

template <typename T>
std::vector<T>& FillAll(std::vector<T>& list, const T& value) {
  for (T& element : list) element = value;
  return list;
}
template <typename T>
std::span<T> FillAll(std::span<T> array, const T& value) {
  for (T& element : array) element = value;
  return array;
}
/// Row by row: the first index outer, the second inner.
template <typename T>
std::vector<std::vector<T>>& FillAll(std::vector<std::vector<T>>& array, const T& value) {
  for (std::vector<T>& row : array) FillAll(row, value);
  return array;
}

/// An index outside the list throws std::out_of_range.
template <typename T>
void Swap(std::vector<T>& list, int currentIndex, int newIndex) {
  std::swap(list.at(size_t(currentIndex)), list.at(size_t(newIndex)));
}
template <typename T>
void Swap(std::span<T> array, int currentIndex, int newIndex) {
  if (currentIndex < 0 || newIndex < 0 || size_t(currentIndex) >= array.size() ||
      size_t(newIndex) >= array.size()) {
    throw std::out_of_range("index outside the array");
  }
  std::swap(array[size_t(currentIndex)], array[size_t(newIndex)]);
}

template <typename T>
bool IsValidIndex(const std::vector<T>& list, int index) {
  return index >= 0 && size_t(index) < list.size();
}
template <typename T>
bool IsValidIndex(std::span<const T> array, int index) {
  return index >= 0 && size_t(index) < array.size();
}

template <typename T>
T GetRandom(std::span<const T> array) {
  if (array.empty()) return T{};
  return array[size_t(engine::Random::Range(0, int(array.size())))];
}
template <typename T>
T GetRandom(const std::vector<T>& list) {
  return GetRandom(std::span<const T>(list));
}

}  // namespace Kestrune::Helpers::ArrayHelper
