#pragma once
// CollectionVariable: a variable whose value is a shared collection. Besides onValueChanged, raised when
// the collection object itself is replaced, it announces single changes. The authored collection is
// the initial value; at run time the asset works on its own copy, so play never changes the content.

#include <memory>

#include "engine/core/event.h"
#include "framework/data/variable.h"

template <typename GenericCollection, typename T>
class CollectionVariable : public Variable<std::shared_ptr<GenericCollection>> {
 public:
  using Collection = GenericCollection;
  using Item = T;

  // The item events live here, so that code that knows only the base can listen. Listeners are called
  // after the change, in subscription order, and nothing is caught.
  engine::Event<T> onItemAdded;
  engine::Event<T> onItemRemoved;
  engine::Event<> onItemCleared;

  virtual int count() const = 0;

 protected:
  CollectionVariable() = default;
};
