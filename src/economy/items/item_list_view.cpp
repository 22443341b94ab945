/*
 * Shows a manager's items as cells and keeps at most one selected, with a cursor that follows it.
 * GenerateView makes the cells once; a click or the default choice goes through OnItemSelected,
 * which selects the cell, tells the manager, and then previews a locked item or, with auto-use on,
 * uses an owned one. The optional m_ItemCells carries the state the rest depends on: unset means
 * not built, while set but empty means a manager without items. Replacing the manager clears it
 * before building again.
 */
#include "economy/items/item_list_view.h"

#include <algorithm>

#include "economy/items/item_so_helper.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"

// --- the list ---

ItemSO* ItemListView::BaseEventData::itemSO() const {
  ItemCell* cell = itemCell.get();
  return cell ? cell->item() : nullptr;
}

void ItemListView::Serialize(engine::Archive& archive) {
  ComposeCanvasElementVisibilityController::Serialize(archive);
  archive.Field("onDatasetChanged", onDatasetChanged);
  archive.Field("onItemUsed", onItemUsed);
  archive.Field("onItemSelected", onItemSelected);
  archive.Field("onItemPreviewed", onItemPreviewed);
  archive.Field("m_AutoUseWhenSelect", m_AutoUseWhenSelect);
  archive.Field("m_SelectDefaultItemAtStart", m_SelectDefaultItemAtStart);
  archive.Field("m_ItemCellPrefab", m_ItemCellPrefab);
  archive.Field("m_ItemCellContainer", m_ItemCellContainer);
  archive.Field("m_ItemManagerSO", m_ItemManagerSO);
}

void ItemListView::OnStart() { GenerateView(m_SelectDefaultItemAtStart); }

// Leaves the manager on an owned item rather than on a locked one that was only being previewed;
// the selection events still fire here.
void ItemListView::OnDestroy() { ResetToLastOwnedSelectedItem(); }

void ItemListView::setItemManagerSO(ItemManagerSO* manager) {
  m_ItemManagerSO = manager;
  // Clearing comes first because GenerateView builds nothing while cells exist. With a null
  // manager the list stays unbuilt.
  ClearAll();
  if (manager) GenerateView(m_SelectDefaultItemAtStart);
}

ItemCell* ItemListView::operator[](int index) const {
  // Throws when the list is not built or the index is out of range; -1 becomes a huge size_t,
  // which at() rejects as well.
  return m_ItemCells.value().at(static_cast<size_t>(index)).get();
}

void ItemListView::SetItemCell(int index, ItemCell* cell) {
  m_ItemCells.value().at(static_cast<size_t>(index)) = cell;
}

template <typename T>
T ItemListView::EventData(ItemCell& cell) {
  T data;
  data.itemCell = &cell;
  data.itemListView = this;
  return data;
}

void ItemListView::GenerateView(bool selectDefaultItem) {
  ItemManagerSO* manager = m_ItemManagerSO.get();
  if (!manager) return;
  if (m_ItemCells) {
    if (selectDefaultItem) SelectDefaultItem();
    return;
  }
  // Set before the loop, so a manager without items still counts as built and a later call does
  // not start over.
  m_ItemCells.emplace();
  engine::RectTransform& container = *m_ItemCellContainer;
  for (const engine::Ref<ItemSO>& item : *manager) {
    ItemCell& cell = engine::Instantiate(*m_ItemCellPrefab, &container);
    if (!cell.sceneObject().activeSelf()) cell.sceneObject().SetActive(true);
    cell.transform().setLocalScale({1, 1, 1});
    cell.onItemClicked.Subscribe(this, [this](ItemCellClickedEventData clicked) { OnItemSelected(clicked); });
    cell.Initialize(item.get(), manager);
    m_ItemCells->push_back(&cell);
  }
  // The container has its final size in this frame already.
  if (container.sceneObject().GetComponent<engine::ContentSizeFitter>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
  if (selectDefaultItem) SelectDefaultItem();
  NotifyDatasetChanged();
}

void ItemListView::SelectDefaultItem() {
  ItemManagerSO* manager = m_ItemManagerSO.get();
  if (!m_ItemCells || m_ItemCells->empty() || !manager) return;
  const engine::Ref<ItemSO> inUse = manager->currentItemInUse();
  if (!inUse) return;
  if (ItemCell* selected = m_CurrentSelectedCell.get(); selected && selected->item() == inUse.get()) return;
  for (const engine::Ref<ItemCell>& cell : *m_ItemCells) {
    if (cell && cell->item() == inUse.get()) {
      OnItemSelected(cell.get(), true);
      return;
    }
  }
}

void ItemListView::OnItemSelected(const ItemCellClickedEventData& clicked) {
  OnItemSelected(clicked.itemCell.get(), false);
}

void ItemListView::OnItemSelected(ItemCell* cell, bool isForceSelect) {
  // A second click on the selected cell does nothing, so its events are not repeated.
  if (!cell || cell == m_CurrentSelectedCell.get()) return;
  SelectItem(*cell, isForceSelect);
  // A cell without an item counts as not owned and is previewed. An owned one becomes the cell to
  // return to, and with auto-use off it raises neither the used nor the previewed event.
  if (cell->item() && ItemSOHelper::IsUnlocked(*cell->item())) {
    m_LastOwnedSelectedCell = cell;
    if (m_AutoUseWhenSelect) UseItem(*cell);
  } else {
    PreviewItem(*cell);
  }
}

void ItemListView::SelectItem(ItemCell& cell, bool isForceSelect) {
  // Kept before the field is overwritten, as the manager is told both the new and the previous
  // item. The field changes before Select and the event run, so their handlers find the new cell
  // as the current one.
  ItemCell* previous = m_CurrentSelectedCell.get();
  if (previous) previous->Deselect();
  m_CurrentSelectedCell = &cell;
  cell.Select(isForceSelect);
  cell.UpdateView();
  m_ItemManagerSO->Select(cell.item(), previous ? previous->item() : nullptr);
  NotifyEventItemSelected(cell);
}

void ItemListView::UseItem(ItemCell& cell) {
  if (ItemSO* item = cell.item()) m_ItemManagerSO->Use(*item);
  NotifyEventItemUsed(cell);
}

void ItemListView::PreviewItem(ItemCell& cell) { NotifyEventItemPreviewed(cell); }

void ItemListView::NotifyEventItemSelected(ItemCell& cell) {
  onItemSelected.Invoke(EventData<SelectedEventData>(cell));
}
void ItemListView::NotifyEventItemUsed(ItemCell& cell) { onItemUsed.Invoke(EventData<UsedEventData>(cell)); }
void ItemListView::NotifyEventItemPreviewed(ItemCell& cell) {
  onItemPreviewed.Invoke(EventData<PreviewedEventData>(cell));
}
void ItemListView::NotifyDatasetChanged() { onDatasetChanged.Invoke(); }

void ItemListView::UpdateView() {
  if (!m_ItemCells) return;
  for (const engine::Ref<ItemCell>& cell : *m_ItemCells) {
    if (cell) cell->UpdateView();
  }
}

void ItemListView::ResetCurrentItemCell() {
  if (ItemCell* selected = m_CurrentSelectedCell.get()) selected->Deselect();
  m_CurrentSelectedCell.reset();
}

void ItemListView::ResetToLastOwnedSelectedItem() {
  ItemCell* lastOwned = m_LastOwnedSelectedCell.get();
  if (!m_ItemCells || !lastOwned || lastOwned == m_CurrentSelectedCell.get()) return;
  OnItemSelected(lastOwned, true);
}

void ItemListView::ClearAll() {
  if (!m_ItemCells) return;
  ResetCurrentItemCell();
  for (const engine::Ref<ItemCell>& cell : *m_ItemCells) {
    if (ItemCell* live = cell.get()) engine::Destroy(&live->sceneObject());
  }
  // The cells go at the end of the frame; none of them may come back as the last owned choice.
  m_LastOwnedSelectedCell.reset();
  m_ItemCells.reset();
  NotifyDatasetChanged();
}

int ItemListView::FindIndexOf(const ItemSO* item) const {
  if (!m_ItemCells || !item) return -1;
  // The first match wins when an item is listed twice; -1 stands for an unbuilt list, a null item
  // and no match alike.
  for (size_t i = 0; i < m_ItemCells->size(); ++i) {
    const ItemCell* cell = (*m_ItemCells)[i].get();
    if (cell && cell->item() == item) return static_cast<int>(i);
  }
  return -1;
}

int ItemListView::FindIndexOf(const ItemCell* cell) const {
  if (!m_ItemCells || !cell) return -1;
  for (size_t i = 0; i < m_ItemCells->size(); ++i) {
    if ((*m_ItemCells)[i].get() == cell) return static_cast<int>(i);
  }
  return -1;
}

// --- a cell ---

std::vector<ISelectionResponse*> ItemCell::selectionResponses() {
  // Collected once, on first use: a response component added later is not picked up, while one
  // destroyed since is left out of the list returned below.
  if (!m_SelectionResponses) {
    m_SelectionResponses.emplace();
    for (engine::Component* component : sceneObject().components()) {
      if (dynamic_cast<ISelectionResponse*>(component)) m_SelectionResponses->push_back(component);
    }
  }
  std::vector<ISelectionResponse*> live;
  for (const engine::Ref<engine::Component>& component : *m_SelectionResponses) {
    if (engine::Component* alive = component.get()) live.push_back(dynamic_cast<ISelectionResponse*>(alive));
  }
  return live;
}

void ItemCell::Select(bool isForceSelect) {
  for (ISelectionResponse* response : selectionResponses()) response->Select(isForceSelect);
}

void ItemCell::Deselect() {
  for (ISelectionResponse* response : selectionResponses()) response->Deselect();
}

void ItemCell::Initialize(ItemSO* item, ItemManagerSO* manager) {
  // A null item leaves the cell as it was: a new cell then has no item and its button is not
  // connected here.
  if (!item) return;
  sceneObject().setName(ItemSOHelper::GetDisplayName(*item));
  m_ItemSO = item;
  m_ItemManagerSO = manager;
  engine::Button& button = *m_Button;
  // Dropping the old handler first lets a cell be initialized again without one click being
  // reported twice.
  button.onClick.Unsubscribe(this, &ItemCell::OnItemClicked);
  button.onClick.Subscribe(this, &ItemCell::OnItemClicked);
  UpdateView();
}

void ItemCell::UpdateView() {
  ItemSO* item = m_ItemSO.get();
  if (!item) return;
  m_ThumbnailImage = &ItemSOHelper::CreateIconImage(*item, *m_ThumbnailImage);
  if (engine::Image* badge = m_ThumbnailLock.get())
    badge->sceneObject().SetActive(!ItemSOHelper::IsUnlocked(*item));
}

// --- the cursor ---

void ItemCursor::OnCreate() {
  m_RectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  // The list is looked up once and kept, so OnDestroy leaves the same list that was joined here.
  // Without a list above it the cursor follows nothing.
  m_ItemListView = GetComponentInParent<ItemListView>(true);
  if (ItemListView* list = m_ItemListView.get())
    list->onItemSelected.Subscribe(this, &ItemCursor::OnItemSelected);
}

void ItemCursor::OnDestroy() {
  if (ItemListView* list = m_ItemListView.get())
    list->onItemSelected.Unsubscribe(this, &ItemCursor::OnItemSelected);
}

void ItemCursor::OnItemSelected(ItemListView::SelectedEventData selected) {
  ItemCell* cell = selected.itemCell.get();
  if (!cell) return;
  // The local position is relative to the parent, so it is zeroed only after the move, which puts
  // the cursor at the new cell's origin.
  transform().SetParent(&cell->transform(), false);
  transform().setLocalPosition({0, 0, 0});
}
