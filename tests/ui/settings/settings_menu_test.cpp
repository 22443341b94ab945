// The settings screen's pieces under real taps: tabs switch pages and colours, an on/off row stores its
// switch and names its state, the sliding toggle mirrors its handle, and the address button opens only
// what it should.
#include "ui/settings/settings_menu.h"

#include <gtest/gtest.h>

#include "../../engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/platform/localization.h"
#include "engine/platform/open_url.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/pref_variables.h"
#include "support/name_resolver.h"

namespace {

using engine::SceneObject;

class SettingsMenuTest : public testing_support::CanvasTest {
 protected:
  // The on/off row takes its state text from these two terms, so a table and a current language
  // must exist before the component is added.
  void SetUp() override {
    CanvasTest::SetUp();
    auto english = engine::Assets::Make<engine::TranslationTable>();
    english->setLanguage("en");
    english->SetTerm("Settings-ON", "On");
    english->SetTerm("Settings-OFF", "Off");
    engine::Localization::AddTable(english);
    engine::Localization::SetCurrentLanguage("en");
  }

  template <typename T>
  T& Add(SceneObject& object, const std::string& fields) {
    // The scope stays open until the fields are read, so the component does not start with its
    // references still empty.
    engine::InstantiationScope scope;
    T& component = object.AddComponent<T>();
    // References in the fields are names that the resolver looks up, so each object or component
    // named there must be added to it first.
    engine::ReadFields(component, engine::ParseYaml(fields, "fixture.yaml"), &resolver);
    return component;
  }

  SceneObject& Named(SceneObject& object) {
    resolver.Add(object);
    return object;
  }

  testing_support::NameResolver resolver;
};

TEST_F(SettingsMenuTest, TabsShowTheirPagesAndTakeTheSelectedColours) {
  std::vector<engine::Button*> buttons;
  std::vector<SceneObject*> pages;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    // Tabs are 160 wide and start every 170 units from x = 20, which leaves gaps of 10 and gives
    // each tap a single target.
    SceneObject& tab = Named(Element(name.c_str(), {float(20 + 170 * i), 800}, {160, 60}));
    SceneObject& label = Element((name + "Label").c_str(), {0, 0}, {160, 60}, &tab);
    {
      engine::InstantiationScope scope;
      tab.AddComponent<engine::Image>();
      // The label covers the whole tab, so it is taken out of raycasts and a tap lands on the
      // tab's own image.
      label.AddComponent<engine::RichText>().setRaycastTarget(false);
      buttons.push_back(&tab.AddComponent<engine::Button>());
    }
    resolver.Add(*buttons.back());
    // The pages share one place on the screen; which of them is shown depends only on their active
    // switch.
    pages.push_back(&Named(Element(("Page" + std::to_string(i)).c_str(), {20, 100}, {500, 600})));
  }
  SceneObject& menu = Element("Menu", {0, 0}, {10, 10});
  std::string fields =
      "m_OriginalBackgroundColor: '#808080ff'\nm_OrignalTextColor: '#ffffffff'\n"
      "m_OnSelectedBackgroundColor: '#ffcc00ff'\nm_OnSelectedTextColor: '#000000ff'\nm_Tabs:\n";
  for (int i = 0; i < 3; ++i)
    fields += "  - {key: Tab" + std::to_string(i) + ", value: [Page" + std::to_string(i) + "]}\n";
  // Buttons resolve by the button component's name, which is its object's name.
  Add<SettingsMenuContainer>(menu, fields);

  // Reads the switches anew at each call, so the same helper serves before and after a tap.
  auto shown = [&] {
    std::vector<bool> active;
    for (SceneObject* page : pages) active.push_back(page->activeSelf());
    return active;
  };
  // The colours from the fields as fractions: cc is 204 / 255 = 0.8 and 80 is 128 / 255 = 0.50196.
  // The green channel is enough to tell the two backgrounds apart.
  const engine::Color selected{1, 0.8f, 0, 1}, plain{0.50196f, 0.50196f, 0.50196f, 1};
  // The first tab is selected by the menu itself, before any tap.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  EXPECT_NEAR(buttons[0]->colors().normalColor.g, selected.g, 1e-3f);
  EXPECT_NEAR(buttons[1]->colors().normalColor.g, plain.g, 1e-3f);
  EXPECT_EQ(buttons[0]->GetComponentInChildren<engine::RichText>()->color(), engine::Color(0, 0, 0, 1));

  // The middle of the second tab, which starts at 20 + 170 = 190 and is 160 wide and 60 high.
  Tap({20 + 170 + 80, 830});
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  EXPECT_NEAR(buttons[1]->colors().normalColor.g, selected.g, 1e-3f);
  EXPECT_EQ(buttons[0]->GetComponentInChildren<engine::RichText>()->color(), engine::Color(1, 1, 1, 1));
  // Tabs are no toggles: a second tap must leave the page open.
  Tap({20 + 170 + 80, 830});  // the selected tab again
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SettingsMenuTest, AnOnOffRowStoresItsSwitchAndNamesItsState) {
  auto sound = engine::Assets::Make<PPrefBoolVariable>();
  // The variable is named before it joins the resolver, because the binder's fields refer to it as
  // Sound. SOUND is the separate key under which the value is stored.
  sound->setName("Sound");
  engine::ReadFields(*sound, engine::ParseYaml("m_Key: SOUND\nm_InitialValue: false", "sound.yaml"));
  resolver.Add(*sound);
  SceneObject& row = Named(Element("Row", {20, 500}, {500, 80}));
  SceneObject& state = Named(Element("State", {300, 0}, {100, 80}, &row));
  {
    engine::InstantiationScope scope;
    row.AddComponent<engine::Image>();
    // A component goes by its object's name, so Row stands for the object as well as its toggle,
    // and State for the object and its text.
    resolver.Add(row.AddComponent<engine::Toggle>());
    resolver.Add(state.AddComponent<engine::RichText>());
  }
  SceneObject& binder = Element("Binder", {0, 0}, {1, 1});
  Add<SettingsMenuToggleButton>(binder, "m_PPrefBool: Sound\nm_Toggle: Row\nm_ToggleStateText: State");
  // Checked before any tap: the binder alone must bring the toggle and its text in line with the
  // initial value, false.
  EXPECT_FALSE(row.GetComponent<engine::Toggle>()->isOn());
  EXPECT_EQ(state.GetComponent<engine::RichText>()->text(), "Off");

  // Inside the row, which spans 20 to 520, and left of the state text that begins at 320.
  Tap({100, 540});
  EXPECT_TRUE(row.GetComponent<engine::Toggle>()->isOn());
  // The preference is kept as a whole number, so a switch that is on reads back as 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SOUND"), 1);
  EXPECT_EQ(state.GetComponent<engine::RichText>()->text(), "On");
}

TEST_F(SettingsMenuTest, TheSlidingToggleMirrorsItsHandleAndColoursItsBackground) {
  SceneObject& knob = Element("Knob", {0, 0}, {40, 40});
  SceneObject& switcher = Element("Switch", {100, 300}, {120, 50});
  {
    engine::InstantiationScope scope;
    resolver.Add(switcher.AddComponent<engine::Image>());
    // Sets the starting state without raising a change event, so the handle's first move is caused
    // by the tap.
    switcher.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(false);
  }
  // The place for off is set before CustomToggle is added. The place for on is its mirror image,
  // so -30 becomes 30 and needs no field.
  Rect(knob).setAnchoredPosition({-30, 0});
  Rect(knob).setName("Knob");
  resolver.Add(Rect(knob));
  Add<CustomToggle>(switcher,
                    "m_UIHandleRectTransform: Knob\nm_Background: Switch\n"
                    "m_BackgroundONColor: '#00ff00ff'\nm_BackgroundOFFColor: '#ff0000ff'");
  EXPECT_EQ(Rect(knob).anchoredPosition(), engine::Vector2(-30, 0)) << "authored in its off place";
  Tap({160, 325});
  EXPECT_EQ(Rect(knob).anchoredPosition(), engine::Vector2(30, 0));
  EXPECT_EQ(switcher.GetComponent<engine::Image>()->color(), engine::Color(0, 1, 0, 1));
  Tap({160, 325});
  // The second tap must return the handle to its first place, not mirror it from some other point
  // or move it further.
  EXPECT_EQ(Rect(knob).anchoredPosition(), engine::Vector2(-30, 0));
  EXPECT_EQ(switcher.GetComponent<engine::Image>()->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(SettingsMenuTest, TheAddressButtonOpensOnlyAGivenAddressAndNothingByDeviceOnTheDesktop) {
  SceneObject& object = Element("Link", {0, 0}, {10, 10});
  auto& link =
      Add<URLButton>(object, "iosURL: https://example.invalid/ios\nandroidURL: https://example.invalid/a");
  // Neither call may open anything: the first has no address, and the second chooses by device,
  // which on the desktop matches neither of the two fields.
  link.OpenLinkByURL("");
  link.OpenLinkByURLByDevice();
  EXPECT_TRUE(engine::OpenedUrls().empty());
  link.OpenLinkByURL("https://example.invalid/privacy");
  EXPECT_EQ(engine::OpenedUrls(), std::vector<std::string>{"https://example.invalid/privacy"});
}

}  // namespace
