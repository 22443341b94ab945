/*
 * Registers the list view, cell and cursor components under string names, together with the list
 * view methods that can be reached by name.
 */
#include "economy/items/register_item_list_view.h"

#include "economy/items/item_list_view.h"
#include "engine/core/type_registry.h"

namespace economy {

void RegisterItemListViewTypes() {
  using engine::TypeRegistry;
  engine::TypeInfo& list = TypeRegistry::Component<ItemListView>("ItemListView");
  // The methods attach to the type entry returned by the component registration, so that call has
  // to come first.
  TypeRegistry::Method(list, "UpdateView", &ItemListView::UpdateView);
  TypeRegistry::Method(list, "SelectDefaultItem", &ItemListView::SelectDefaultItem);
  TypeRegistry::Method(list, "ResetToLastOwnedSelectedItem", &ItemListView::ResetToLastOwnedSelectedItem);
  TypeRegistry::Method(list, "ClearAll", &ItemListView::ClearAll);
  TypeRegistry::Method(list, "Show", &ItemListView::Show);
  TypeRegistry::Method(list, "Hide", &ItemListView::Hide);
  TypeRegistry::Component<ItemCell>("ItemCell");
  TypeRegistry::Component<ItemCursor>("ItemCursor");
}

}  // namespace economy
