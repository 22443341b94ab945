// The item list view on a real canvas, its cells tapped through the pointer: it lists a manager's
// items, uses an owned pick and previews a locked one in the announced order, returns to the last owned
// choice when it goes, follows unlocks, and rebuilds for another manager.
#include "economy/items/item_list_view.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/item_so_variable.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/platform/player_prefs.h"
#include "framework/events/game_event_handler.h"
#include "support/name_resolver.h"
#include "ui/widgets/selection_response.h"

namespace {

using engine::SceneObject;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using Names = std::vector<std::string>;

/// Records what its cell is told.
class Highlight : public engine::Component, public ISelectionResponse {
 public:
  void Serialize(engine::Archive&) override {}
  // An empty string stands for a cell that is not selected, so one field tells apart a forced
  // selection, a tapped one and none.
  void Select(bool isForceSelect) override { selected = isForceSelect ? "forced" : "tapped"; }
  void Deselect() override { selected.clear(); }
  std::string selected;
};

// Builds a skin manager with two owned items and a locked one, and collects bus and list events in
// one vector, `seen`, so that tests can check the order between the two channels as well as within
// each.
class ItemListViewTest : public testing_support::CanvasTest {
 protected:
  static constexpr float kCell = 100;  // canvas units, square

  void SetUp() override {
    CanvasTest::SetUp();
    engine::TypeRegistry::Component<Highlight>("Tests.Highlight");
    // The items come before the manager because its YAML refers to them by object name.
    Item("Red", true);
    Item("Blue", true);
    Item("Gold", false);
    skins = Manager("Skins", "[Red, Blue, Gold]", "Red");
    for (auto code : {ItemManagementEventCode::OnItemSelected, ItemManagementEventCode::OnItemUsed}) {
      GameEventHandler::AddActionEvent(code, canvas, [this, code](const ObjectArray& payload) {
        // The item is the second entry of the payload. The cast needs the exact type `Ref<ItemSO>`
        // and throws on another, so a payload of a different shape fails the test.
        seen.push_back("bus " + engine::EnumValue(code).Name() + " " +
                       std::any_cast<engine::Ref<ItemSO>>(payload.at(1))->name());
      });
    }
    MakeCellPrototype();
  }

  template <typename T>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    auto asset = testing_support::ReadAsset<T>(m_Resolver, name, fields);
    // The assets are held here for the whole test, since tests and views also reach them through
    // plain pointers.
    m_Assets.push_back(asset);
    return asset;
  }
  void Item(const std::string& name, bool owned) {
    // The guid equals the name, which is why the stored choice can be compared with a name such as
    // "Blue". Ownership is only the module's default unlock state, with no price or ad to meet.
    Make<ItemSO>(
        name, "m_guid: " + name + "\nm_ItemModules:\n  - {type: NameItemModule, m_DisplayName: " + name +
                  "}\n  - {type: UnlockableItemModule, m_DefaultIsUnlocked: " + (owned ? "true" : "false") +
                  "}\n");
  }
  // Makes three linked assets, each before the one that names it. For "Skins" these are the list
  // "SkinsList", the variable "SkinsInUse", which is also its key in the player prefs, and the
  // manager itself. Separate names let two managers live in one test without sharing a stored
  // choice.
  std::shared_ptr<ItemManagerSO> Manager(const std::string& name, const std::string& items,
                                         const std::string& inUse) {
    Make<ItemListSO>(name + "List", "m_InitialValue: " + items);
    Make<PPrefItemSOVariable>(
        name + "InUse", "m_Key: " + name + "InUse\nm_ItemSOList: " + name + "List\nm_InitialValue: " + inUse);
    // The kind's own codes stand in with members of another enumeration.
    return Make<ItemManagerSO>(
        name, "m_InitialValue: " + items +
                  "\nm_ItemUsedEventCode: {m_EventType: ResourceLocation, m_EventCode: Box}\n"
                  "m_ItemSelectedEventCode: {m_EventType: ResourceLocation, m_EventCode: PvP}\n"
                  "m_ItemUnlockedEventCode: {m_EventType: ResourceLocation, m_EventCode: "
                  "Upgrade}\nm_CurrentItemInUse: " +
                  name + "InUse\n");
  }

  /// An inactive cell: a button on a square image, an icon and a lock badge inside.
  void MakeCellPrototype(bool withBadge = true) {
    SceneObject& object = Element("Cell", {0, 0}, {kCell, kCell});
    object.SetActive(false);
    auto& background = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    button.setTargetGraphic(&background);
    object.AddComponent<Highlight>();
    prototype = &object.AddComponent<ItemCell>();
    prototype->m_Button = &button;
    prototype->m_ThumbnailImage = &Element("Icon", {10, 10}, {80, 80}, &object).AddComponent<engine::Image>();
    // Without a badge `m_ThumbnailLock` stays unset, a case the list has to cope with.
    if (withBadge)
      prototype->m_ThumbnailLock =
          &Element("Lock", {60, 60}, {30, 30}, &object).AddComponent<engine::Image>();
  }

  /// A list of the manager's items in a column that fits its cells, with a cursor inside it.
  ItemListView& MakeList(ItemManagerSO* manager, bool autoUse = true) {
    SceneObject& object = Element("Skin List", {0, 0}, {540, 960});
    // The column starts with no height and takes it from its content. Child control is off in both
    // directions so that cells keep their own 100 by 100 size, which makes the fitted height a
    // plain multiple of `kCell`.
    SceneObject& column = Element("Column", {0, 0}, {kCell, 0}, &object);
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.setChildControlHeight(false);
    layout.setChildControlWidth(false);
    column.AddComponent<engine::ContentSizeFitter>().setVerticalFit(engine::FitMode::PreferredSize);
    // The scope lasts until the function returns, so all the wiring below, the manager included,
    // is done inside it.
    engine::InstantiationScope scope;
    auto& list = object.AddComponent<ItemListView>();
    list.m_ItemCellPrefab = prototype;
    list.m_ItemCellContainer = &Rect(column);
    list.m_AutoUseWhenSelect = autoUse;
    cursor = &Element("Cursor", {0, 0}, {10, 10}, &object);
    cursor->AddComponent<ItemCursor>();
    // Subscribing before the manager is read in means that events from the list's opening
    // selection are recorded too; tests clear `seen` when they don't want them.
    RecordList(list);
    engine::ReadFields(list, engine::ParseYaml("m_ItemManagerSO: " + manager->name(), "list"), &m_Resolver);
    return list;
  }
  // The "list" prefix sets these entries apart from the "bus" ones for the same pick.
  void RecordList(ItemListView& list) {
    list.onItemSelected.Subscribe(canvas, [this](ItemListView::SelectedEventData e) {
      seen.push_back("list selected " + e.itemSO()->name());
    });
    list.onItemUsed.Subscribe(
        canvas, [this](ItemListView::UsedEventData e) { seen.push_back("list used " + e.itemSO()->name()); });
    list.onItemPreviewed.Subscribe(canvas, [this](ItemListView::PreviewedEventData e) {
      seen.push_back("list previewed " + e.itemSO()->name());
    });
  }

  ItemCell& Cell(ItemListView& list, int index) { return *list[index]; }
  // Aims a real pointer tap at the middle of the cell. Cells don't exist before the first frame,
  // so run one before calling this.
  void TapCell(ItemListView& list, int index) {
    const engine::Rect on = Rect(Cell(list, index).sceneObject()).WorldRect();
    Tap(on.center());
  }
  // Only for cells made with a badge, as the lock image is dereferenced unchecked.
  bool BadgeShown(ItemListView& list, int index) {
    return Cell(list, index).m_ThumbnailLock->sceneObject().activeSelf();
  }
  std::string Highlighted(ItemListView& list, int index) {
    return Cell(list, index).sceneObject().GetComponent<Highlight>()->selected;
  }

  std::shared_ptr<ItemManagerSO> skins;
  ItemCell* prototype = nullptr;
  SceneObject* cursor = nullptr;
  Names seen;
  testing_support::NameResolver m_Resolver;
  std::vector<std::shared_ptr<engine::DataAsset>> m_Assets;
};

TEST_F(ItemListViewTest, ListsTheItemsAndTappingAnOwnedOneUsesIt) {
  ItemListView& list = MakeList(skins.get());
  EXPECT_FALSE(list.itemCells()) << "built before the first frame";
  Frames(1);
  ASSERT_TRUE(list.itemCells());
  ASSERT_EQ(list.itemCells()->size(), 3u);
  EXPECT_EQ(Cell(list, 2).sceneObject().name(), "Gold");
  // Cells follow the order of the manager's list, so index 0 is Red and index 2 is Gold.
  EXPECT_EQ(Cell(list, 0).item(), skins->GetItem(0).get());
  EXPECT_EQ((std::vector<bool>{BadgeShown(list, 0), BadgeShown(list, 1), BadgeShown(list, 2)}),
            (std::vector<bool>{false, false, true}));
  EXPECT_EQ(list.currentSelectedCell(), &Cell(list, 0)) << "the item in use";
  EXPECT_EQ(Highlighted(list, 0), "forced");
  EXPECT_EQ(list.FindIndexOf(skins->GetItem(2).get()), 2);
  seen.clear();

  TapCell(list, 1);
  EXPECT_EQ(skins->currentItemInUse()->name(), "Blue");
  EXPECT_EQ(engine::PlayerPrefs::GetString("SkinsInUse"), "Blue") << "kept";
  // The pick is announced in two rounds, selection and then use, and in each round the bus hears
  // of it before the list's own subscribers.
  EXPECT_EQ(seen, (Names{"bus OnItemSelected Blue", "list selected Blue", "bus OnItemUsed Blue",
                         "list used Blue"}));
  EXPECT_EQ(Highlighted(list, 0), "");
  EXPECT_EQ(Highlighted(list, 1), "tapped");
  // The cursor is moved by reparenting it into the selected cell, so its parent tells where it is.
  EXPECT_EQ(cursor->ParentObject(), &Cell(list, 1).sceneObject()) << "the cursor follows";

  seen.clear();
  TapCell(list, 1);
  EXPECT_TRUE(seen.empty()) << "the selected cell again does nothing";
}

TEST_F(ItemListViewTest, WithoutAutoUseAnOwnedPickIsOnlySelected) {
  ItemListView& list = MakeList(skins.get(), false);
  Frames(1);
  seen.clear();
  TapCell(list, 1);
  // Selecting leaves the choice in use alone: Red stays in use while Blue is the selected cell.
  EXPECT_EQ(skins->currentItemInUse()->name(), "Red");
  EXPECT_EQ(seen, (Names{"bus OnItemSelected Blue", "list selected Blue"}));
}

TEST_F(ItemListViewTest, ALockedPickIsPreviewedAndTheListReturnsToTheLastOwnedOneWhenItGoes) {
  ItemListView& list = MakeList(skins.get());
  Frames(1);
  // Makes Blue the last owned choice, so the return below can't be mistaken for one to the initial
  // Red.
  TapCell(list, 1);
  seen.clear();
  TapCell(list, 2);
  // A locked pick gets the same selection events as an owned one, but a preview takes the place of
  // the use, on the list's channel only.
  EXPECT_EQ(seen, (Names{"bus OnItemSelected Gold", "list selected Gold", "list previewed Gold"}));
  EXPECT_EQ(skins->currentItemInUse()->name(), "Blue");
  seen.clear();
  engine::Destroy(&list.sceneObject());
  Frames(1);
  // On its way out the list runs the whole select and use sequence for Blue, although Blue never
  // stopped being in use. Listeners that followed the preview of Gold are thus put back.
  EXPECT_EQ(seen, (Names{"bus OnItemSelected Blue", "list selected Blue", "bus OnItemUsed Blue",
                         "list used Blue"}));
}

TEST_F(ItemListViewTest, AnUnlockShowsOnTheNextUpdateAndTheItemCanThenBeUsed) {
  ItemListView& list = MakeList(skins.get());
  Frames(1);
  ItemSO& gold = *skins->GetItem(2);
  ASSERT_TRUE(skins->TryUnlock(gold, true));
  // The unlock changes the item at once but not the cells on show; whoever unlocks an item outside
  // the list has to call `UpdateView`.
  EXPECT_TRUE(BadgeShown(list, 2)) << "the list is told through UpdateView";
  list.UpdateView();
  EXPECT_FALSE(BadgeShown(list, 2));
  TapCell(list, 2);
  EXPECT_EQ(skins->currentItemInUse().get(), &gold);
}

TEST_F(ItemListViewTest, AnotherManagerRebuildsTheCellsAndNoManagerOnlyClears) {
  Item("Pistol", true);
  Item("Rifle", true);
  auto weapons = Manager("Weapons", "[Pistol, Rifle]", "Rifle");
  // `SetUp` has already made a cell with a badge, so it is removed before the one without takes
  // its place.
  engine::Destroy(&prototype->sceneObject(), true);
  MakeCellPrototype(false);  // a cell without a lock badge
  ItemListView& list = MakeList(skins.get());
  list.m_ItemCellPrefab = prototype;
  Frames(1);
  int rebuilt = 0;
  list.onDatasetChanged.Subscribe(canvas, [&rebuilt] { ++rebuilt; });
  list.setItemManagerSO(weapons.get());
  // Switching managers notifies twice, so a subscriber to `onDatasetChanged` must expect to be
  // called once while the list has no cells.
  EXPECT_EQ(rebuilt, 2) << "cleared, then built";
  ASSERT_EQ(list.itemCells()->size(), 2u);
  // Rifle is the initial item in use of the second manager and not its first item, so the
  // selection has to come from the variable.
  EXPECT_EQ(list.currentSelectedCell()->item()->name(), "Rifle");
  // Two cells of 100 make 200, with no frame run since the switch: the list must lay itself out
  // during the rebuild.
  EXPECT_EQ(Rect(list.m_ItemCellContainer->sceneObject()).rect().height, 2 * kCell) << "fitted at once";
  list.setItemManagerSO(nullptr);
  EXPECT_FALSE(list.itemCells());
  EXPECT_EQ(list.currentSelectedCell(), nullptr);
  // The cell list is gone at once, while the container's children are counted only after another
  // frame.
  Frames(1);
  EXPECT_EQ(list.m_ItemCellContainer->childCount(), 0u);
}

}  // namespace
