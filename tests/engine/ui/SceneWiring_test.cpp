/*
 * Loads a menu from JSON and checks that calls wired in the scene data reach methods of another
 * object. WiringTarget publishes its methods under names, and the scene's events refer to them by
 * object, component and method name. A simulated tap makes a button or toggle raise its event, and
 * the target writes each call down as text, which the test compares in order.
 */
#include <gtest/gtest.h>

#include "SceneFiles.h"
#include "UiTestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace ui_test {

/// A target for scene wiring: records what it was called with.
class WiringTarget : public engine::Component {
 public:
  // The strings must match the "method" values in the scene text. The three methods cover a call
  // without an argument, with a number and with a bool.
  static void Describe(engine::Schema<WiringTarget>& s) {
    s.Method("Count", &WiringTarget::Count).Method("Add", &WiringTarget::Add).Method("Show", &WiringTarget::Show);
  }
  void Count() { calls.push_back("Count"); }
  void Add(int amount) { calls.push_back("Add " + std::to_string(amount)); }
  void Show(bool on) { calls.push_back(on ? "Show on" : "Show off"); }
  std::vector<std::string> calls;
};

ENGINE_COMPONENT(WiringTarget);

namespace {

using Entries = std::vector<std::string>;

// The Sound object comes last, so the events above it name a target that has not been read yet.
const char* kMenu = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [
      {"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [400, 300]}}],
   "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                           "anchoredPosition": [10, 10], "sizeDelta": [100, 40]}},
      {"type": "Image", "fields": {"sprite": "roundedRect", "type": 1}},
      {"type": "Button", "fields": {
        "colors": {"pressedColor": [1, 0, 0, 1]},
        "onClick": [{"target": "Sound", "component": "WiringTarget", "method": "Count"},
                    {"target": "Sound", "component": "WiringTarget", "method": "Add", "argument": 5}]}}]},
    {"name": "Music", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                           "anchoredPosition": [0, 0], "sizeDelta": [50, 50]}},
      {"type": "Image"},
      {"type": "Toggle", "fields": {"isOn": true, "onValueChanged": [
        {"target": "Sound", "component": "WiringTarget", "method": "Show"},
        {"target": "Sound", "component": "WiringTarget", "method": "Show", "argument": true}]}}]}
  ]},
  {"name": "Sound", "components": [{"type": "WiringTarget"}]}
]})";

TEST(SceneWiring, AButtonsOnClickFromTheSceneFileRunsBeforeItsRunTimeListeners) {
  // Declared before the world, so the folder is removed after the world is destroyed.
  SceneFiles files;
  UiWorld ui(800, 600);
  ui.world.SetSceneList({{}, {files.Write("menu.json", kMenu)}});
  // The capture has to be in place before Boot to see errors from loading the scene.
  engine::LogCapture log(ui.world.log());
  ASSERT_TRUE(ui.world.Boot());
  // The message is evaluated only when the assertion fails, so an empty list is not indexed.
  ASSERT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error)[0];

  auto& target = *ui.world.FindObject("Sound")->GetComponent<WiringTarget>();
  auto& play = *ui.world.FindObject("Play")->GetComponent<engine::Button>();
  EXPECT_EQ(play.colors.pressedColor, glm::vec4(1, 0, 0, 1));
  // The scene gives the pressed colour alone; the other colours must keep their defaults instead
  // of being reset.
  EXPECT_EQ(play.colors.normalColor, glm::vec4(1));
  play.onClick.AddListener([&] { target.calls.push_back("listener"); });

  // The 400 x 300 layout drawn twice as large: the button covers (20, 20) to (220, 100).
  ui.Tap({30, 30});
  EXPECT_EQ(target.calls, (Entries{"Count", "Add 5", "listener"}));

  // A wired call without an argument of its own is handed the toggle's new value.
  target.calls.clear();
  // The toggle fills the 50 x 50 units at the top right, drawn as pixels 700 to 800 by 500 to 600.
  // It starts on, so the tap turns it off: the first wired call receives false, while the second
  // keeps its fixed true.
  ui.Tap({790, 590});
  EXPECT_FALSE(ui.world.FindObject("Music")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_EQ(target.calls, (Entries{"Show off", "Show on"}));
}

}  // namespace
}  // namespace ui_test
