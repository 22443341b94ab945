#pragma once
// IAsyncTask: a running asynchronous operation with a completion event (a late subscriber is called at
// once), a done flag and a 0-to-1 progress; IAsyncTask<T> adds its result. IAsyncTask<> is the plain one.

#include "framework/core/once_event.h"

template <typename T = void>
class IAsyncTask;

template <>
class IAsyncTask<void> {
 public:
  virtual ~IAsyncTask() = default;
  virtual framework::OnceEvent& onCompleted() = 0;
  virtual bool isCompleted() const = 0;
  virtual float percentageComplete() const = 0;
};

template <typename T>
class IAsyncTask : public IAsyncTask<void> {
 public:
  virtual T result() const = 0;
};
