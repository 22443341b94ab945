#pragma once

namespace economy {

/// The item list view, its cells and its cursor.
void RegisterItemListViewTypes();

}  // namespace economy
