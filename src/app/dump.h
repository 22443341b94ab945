#pragma once
// The script's `dump`: the state of the run as one line of JSON.
//
//   {"frame": N, "scenes": [names], "prefs": {key: value}, "objects": [{"path": "Scene:Parent/Child",
//    "tag": T, "components": [type names], "position": [x, y, z], and for interface objects "rect",
//    "visible", "text" or "interactable"}]}

#include <string>

namespace app {

/// One line without its line end. Objects are the active ones, in the order searches visit them.
std::string DumpState();

}  // namespace app
