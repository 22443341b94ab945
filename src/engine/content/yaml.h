#pragma once
// Strict reading of YAML content into a Node tree. One document per file; aliases, anchors, tags, merge
// keys and duplicate keys are refused, so that what a file says is all that it means.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/node.h"

namespace engine {

/// Parses `text`; `fileName` names it in errors. An empty document gives a Null node.
/// Throws ContentError ("file:line: reason") for anything that is not plain, strict YAML.
Node ParseYaml(std::string_view text, const std::string& fileName);

/// Reads and parses a file; a file that cannot be read is a ContentError too.
Node ParseYamlFile(const std::filesystem::path& path);

}  // namespace engine
