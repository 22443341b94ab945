/*
 * Samples animation channels, looks up clips and nodes by name, and reads model files through one
 * cache shared by the process. Load answers from the cache or reads the whole file and hands its
 * bytes to Parse. Reset drops the cache's references, while models still held elsewhere live on.
 */
#include "engine/animation/model.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <map>

#include "engine/content/content.h"
#include "engine/content/node.h"

namespace engine {
namespace {

// The transparent comparator lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Model>, std::less<>> cache;
  return cache;
}

}  // namespace

// Needs at least one key, and one value per time.
Vector4 AnimationChannel::Sample(float time) const {
  if (times.size() == 1 || time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  // The first key after the time. The early returns keep it between 1 and the last index, so prev
  // exists. With keys at 0, 1 and 2 and time 1.5, next is 2, prev is 1 and t is 0.5.
  size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t prev = next - 1;
  if (interpolation == Interpolation::Step) return values[prev];
  float span = times[next] - times[prev];
  float t = span > 0 ? (time - times[prev]) / span : 0.0f;
  if (property == Property::Rotation) {
    // The quaternion constructor takes w first, while the stored keys have it last.
    Quaternion a(values[prev].w, values[prev].x, values[prev].y, values[prev].z);
    Quaternion b(values[next].w, values[next].x, values[next].y, values[next].z);
    Quaternion q = glm::slerp(a, b, t);
    return {q.x, q.y, q.z, q.w};
  }
  return values[prev] + (values[next] - values[prev]) * t;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
  for (const AnimationClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

int Model::FindNode(std::string_view name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return int(i);
  }
  return -1;
}

std::shared_ptr<const Model> Models::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::filesystem::path file(path);
  if (Content::IsOpen() && file.is_relative()) file = Content::root() / file;
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in || !std::filesystem::is_regular_file(file)) {
    SourceLocation location;
    location.file = std::make_shared<const std::string>(file.string());
    throw ContentError(location, "cannot read the model");
  }
  std::shared_ptr<const Model> model = Parse(bytes, file.string());
  // Reached only when Parse has not thrown, so a failed load is tried again on the next call. The
  // key is the path as given, not the resolved file.
  cache.emplace(std::string(path), model);
  return model;
}

void Models::Reset() { Cache().clear(); }

}  // namespace engine
