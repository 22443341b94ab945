#pragma once
// JSON text for Node trees: what the script's dump prints and what save records are stored as.
//
// An unquoted scalar becomes what it reads as (a bool, an integer, a number, else a string), a quoted one
// always a string; a JSON string comes back quoted. JSON has no infinity or NaN, so ".inf", "-.inf" and
// ".nan" travel as strings and come back unquoted, readable as numbers again.

#include <string>
#include <string_view>

#include "engine/content/node.h"

namespace engine {

/// Compact JSON on one line. Mappings keep their order. Throws ContentError for a tree deeper than
/// kMaxNodeDepth.
std::string ToJsonText(const Node& node);

/// Parses JSON text; `fileName` names it in errors. Duplicate keys and nesting deeper than kMaxNodeDepth are
/// errors, like in YAML content.
Node ParseJsonText(std::string_view text, const std::string& fileName);

}  // namespace engine
