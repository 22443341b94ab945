#pragma once
// Node trees to and from nlohmann::json values, for the engine's own storage code. The rules are those of
// json.h; both directions refuse nesting deeper than kMaxNodeDepth, which also keeps nlohmann's recursive
// copies and destructors off deep input.

#include <nlohmann/json.hpp>

#include "engine/content/node.h"

namespace engine {

nlohmann::json ToJson(const Node& node);
nlohmann::ordered_json ToOrderedJson(const Node& node);

/// Every node of the result is placed at `location`, since JSON values do not know their lines.
Node FromJson(const nlohmann::json& json, const SourceLocation& location = {});
Node FromJson(const nlohmann::ordered_json& json, const SourceLocation& location = {});

}  // namespace engine
