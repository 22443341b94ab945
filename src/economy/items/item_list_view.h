#pragma once
// The item list view: every item of one item manager as a cell with its icon and lock badge. Picking an
// owned item selects it and, with auto-use, makes it the item in use; picking a locked one selects it
// as a preview. When the list goes away it returns to the last owned choice, so the last selection
// announced is always an owned item. A cursor element follows the selected cell. The list is also a
// panel that screens show and hide with their others.

#include <optional>
#include <vector>

#include "economy/items/item_manager_so.h"
#include "economy/items/item_so.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"
#include "ui/widgets/selection_response.h"

class ItemCell;
struct ItemCellClickedEventData;

class ItemListView : public TarnwickGames::ComposeCanvasElementVisibilityController {
 public:
  struct BaseEventData {
    engine::Ref<ItemCell> itemCell;
    engine::Ref<ItemListView> itemListView;
    /// The cell's item; none without a cell.
    ItemSO* itemSO() const;
  };
  struct SelectedEventData : BaseEventData {};
  struct UsedEventData : BaseEventData {};
  struct PreviewedEventData : BaseEventData {};

  engine::InspectorEvent<> onDatasetChanged;
  engine::InspectorEvent<UsedEventData> onItemUsed;
  engine::InspectorEvent<SelectedEventData> onItemSelected;
  engine::InspectorEvent<PreviewedEventData> onItemPreviewed;

  void Serialize(engine::Archive& archive) override;

  ItemCell* currentSelectedCell() const { return m_CurrentSelectedCell.get(); }
  ItemCell* lastOwnedSelectedCell() const { return m_LastOwnedSelectedCell.get(); }
  /// Absent until the view is generated.
  const std::optional<std::vector<engine::Ref<ItemCell>>>& itemCells() const { return m_ItemCells; }
  ItemManagerSO* itemManagerSO() const { return m_ItemManagerSO.get(); }
  /// Clears the cells and, for a manager, builds them anew.
  void setItemManagerSO(ItemManagerSO* manager);
  /// The cell at a position; a position outside the cells throws.
  virtual ItemCell* operator[](int index) const;
  virtual void SetItemCell(int index, ItemCell* cell);

  /// Selects the cell of the manager's item in use, unless it is selected already.
  virtual void SelectDefaultItem();
  /// A cell's click.
  virtual void OnItemSelected(const ItemCellClickedEventData& clicked);
  /// Selects a cell (nothing for none or the selected one); an owned item becomes the last owned choice
  /// and, with auto-use, the item in use; a locked item is previewed.
  virtual void OnItemSelected(ItemCell* cell, bool isForceSelect);
  virtual void SelectItem(ItemCell& cell, bool isForceSelect);
  virtual void UseItem(ItemCell& cell);
  virtual void PreviewItem(ItemCell& cell);
  /// Builds a cell per item of the manager once; later calls only select the default item when asked.
  virtual void GenerateView(bool selectDefaultItem);
  /// Draws every cell again, after purchases or unlocks.
  virtual void UpdateView();
  virtual void ResetCurrentItemCell();
  virtual void ResetToLastOwnedSelectedItem();
  /// Destroys every cell, so that the next GenerateView builds anew.
  virtual void ClearAll();
  /// Positions; -1 without cells, for none or when not found.
  virtual int FindIndexOf(const ItemSO* item) const;
  virtual int FindIndexOf(const ItemCell* cell) const;
  virtual void NotifyDatasetChanged();

  bool m_AutoUseWhenSelect = true;
  bool m_SelectDefaultItemAtStart = true;
  engine::Ref<ItemCell> m_ItemCellPrefab;  // copied for each item; a copy of an inactive one is activated
  engine::Ref<engine::RectTransform> m_ItemCellContainer;

 protected:
  void OnStart() override;
  void OnDestroy() override;

  virtual void NotifyEventItemSelected(ItemCell& cell);
  virtual void NotifyEventItemUsed(ItemCell& cell);
  virtual void NotifyEventItemPreviewed(ItemCell& cell);

 private:
  template <typename T>
  T EventData(ItemCell& cell);

  engine::Ref<ItemManagerSO> m_ItemManagerSO;
  engine::Ref<ItemCell> m_CurrentSelectedCell;
  engine::Ref<ItemCell> m_LastOwnedSelectedCell;
  std::optional<std::vector<engine::Ref<ItemCell>>> m_ItemCells;
};

struct ItemCellClickedEventData {
  engine::Ref<ItemCell> itemCell;
};

/// One item of the list: its icon, a lock badge shown while the item is locked, and the selection
/// responses on its own object, to which it forwards its selection.
class ItemCell : public engine::Component {
 public:
  using ClickedEventData = ItemCellClickedEventData;

  engine::Event<ClickedEventData> onItemClicked;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Button", m_Button);
    archive.Field("m_ThumbnailImage", m_ThumbnailImage);
    archive.Field("m_ThumbnailLock", m_ThumbnailLock);
  }

  ItemSO* item() const { return m_ItemSO.get(); }
  ItemManagerSO* itemManagerSO() const { return m_ItemManagerSO.get(); }
  /// Every selection response on the cell's own object, collected on first use; those since removed
  /// are left out.
  std::vector<ISelectionResponse*> selectionResponses();

  virtual void NotifyEventItemClicked(const ClickedEventData& data) { onItemClicked.Raise(data); }
  virtual void OnItemClicked() { NotifyEventItemClicked(ClickedEventData{this}); }
  virtual void Select(bool isForceSelect);
  virtual void Deselect();
  /// Names the cell after the item, binds the click and draws it; nothing for no item.
  virtual void Initialize(ItemSO* item, ItemManagerSO* manager);
  /// Draws the icon and shows the lock badge exactly while the item is locked.
  virtual void UpdateView();

  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::Image> m_ThumbnailImage;
  engine::Ref<engine::Image> m_ThumbnailLock;  // optional

 private:
  engine::Ref<ItemSO> m_ItemSO;
  engine::Ref<ItemManagerSO> m_ItemManagerSO;
  std::optional<std::vector<engine::Ref<engine::Component>>> m_SelectionResponses;
};

/// Moves under the selected cell of the list above it.
class ItemCursor : public engine::Component {
 public:
  void Serialize(engine::Archive&) override {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnItemSelected(ItemListView::SelectedEventData selected);

  engine::Ref<engine::RectTransform> m_RectTransform;
  engine::Ref<ItemListView> m_ItemListView;
};
