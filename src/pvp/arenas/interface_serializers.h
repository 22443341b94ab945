#pragma once
// Lists of rewards and punishments hold interfaces; content places them as typed values (reward and
// punishment modules), read as engine objects and checked against the interface.

#include <memory>
#include <string>
#include <typeinfo>

#include "economy/items/reward_module.h"
#include "engine/core/archive.h"
#include "engine/core/object.h"

namespace engine {

template <typename I>
struct InterfaceSerializer {
  static void Read(const Node& n, std::shared_ptr<I>& v, Archive& a) {
    std::shared_ptr<Object> object;
    Serializer<std::shared_ptr<Object>>::Read(n, object, a);
    if (!object) {
      v.reset();
      return;
    }
    v = std::dynamic_pointer_cast<I>(object);
    if (!v) n.Fail(std::string("the type does not fit ") + typeid(I).name());
  }
  static Node Write(const std::shared_ptr<I>& v, Archive& a) {
    return Serializer<std::shared_ptr<Object>>::Write(std::dynamic_pointer_cast<Object>(v), a);
  }
};

template <>
struct Serializer<std::shared_ptr<IReward>> : InterfaceSerializer<IReward> {};
template <>
struct Serializer<std::shared_ptr<IPunishment>> : InterfaceSerializer<IPunishment> {};

}  // namespace engine
