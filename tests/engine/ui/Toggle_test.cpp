/*
 * Checks that a click flips a toggle, that real changes alone are announced, and that a group
 * keeps one toggle on. The listeners Tabs attaches append texts such as "Hats off" to one shared
 * list, so order across toggles can be checked along with the count.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_test {
namespace {

using engine::Toggle;
using Entries = std::vector<std::string>;

struct Tabs {
  UiWorld ui;
  Entries changes;
  engine::Canvas& canvas = ui.MakeCanvas("Canvas");
  engine::ToggleGroup& group = canvas.gameObject().AddComponent<engine::ToggleGroup>();

  Toggle& Make(const std::string& name, glm::vec2 position) {
    auto& toggle = ui.MakeImage(name, canvas, position, {100, 50}).gameObject().AddComponent<Toggle>();
    // The name is captured by copy because the parameter may refer to a temporary. The captured
    // this ties the listeners to the Tabs object.
    toggle.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return toggle;
  }
};

TEST(Toggle, AClickFlipsItAndEachChangeIsAnnounced) {
  Tabs t;
  Toggle& sound = t.Make("Sound", {0, 0});
  auto& check = t.ui.MakeImage("Check", sound, {0, 0}, {10, 10});
  // The check mark follows the state through its cross-fade alpha: 1 for on, 0 for off.
  sound.graphic = engine::RefTo<engine::Graphic>(check);
  t.ui.Tap({400, 300});
  t.ui.Tap({400, 300});
  EXPECT_FALSE(sound.isOn());
  EXPECT_EQ(check.crossFadeAlpha(), 0.0f);
  EXPECT_EQ(t.changes, (Entries{"Sound on", "Sound off"}));

  // The toggle is already off, so this call must stay silent; the next one does change it, but
  // without notifying.
  sound.SetIsOn(false);
  sound.SetIsOnWithoutNotify(true);
  EXPECT_EQ(check.crossFadeAlpha(), 1.0f);
  sound.interactable = false;
  t.ui.Tap({400, 300});
  EXPECT_TRUE(sound.isOn());
  EXPECT_EQ(t.changes, (Entries{"Sound on", "Sound off"})) << "no change, no announcement";
}

TEST(ToggleGroup, KeepsOneTabOnAndTurningOneOnTurnsTheOthersOff) {
  Tabs t;
  Toggle& hats = t.Make("Hats", {-200, 0});
  Toggle& boots = t.Make("Boots", {200, 0});
  for (Toggle* tab : {&hats, &boots}) tab->SetGroup(engine::RefTo(t.group));
  // One frame lets the group act on its new members before the state is read.
  t.ui.Frame();
  EXPECT_TRUE(hats.isOn()) << "the group starts with its first toggle on";
  EXPECT_FALSE(boots.isOn());

  t.changes.clear();
  t.ui.Tap({600, 300});
  // The old tab reports before the new one.
  EXPECT_EQ(t.changes, (Entries{"Hats off", "Boots on"}));
  t.ui.Tap({600, 300});
  EXPECT_TRUE(boots.isOn()) << "the one that is on cannot be clicked off";
  EXPECT_EQ(t.changes.size(), 2u);

  t.group.allowSwitchOff = true;
  t.ui.Tap({600, 300});
  EXPECT_FALSE(boots.isOn());
  EXPECT_FALSE(t.group.AnyTogglesOn());
}

}  // namespace
}  // namespace ui_test
