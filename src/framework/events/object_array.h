#pragma once

#include <any>
#include <vector>

namespace Kestrune::Events {

/// The payload of a bus event: values of any type in an order that the raiser's subsystem fixes.
/// An empty element stands for nothing.
using ObjectArray = std::vector<std::any>;

}  // namespace Kestrune::Events
