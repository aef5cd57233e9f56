/*
 * Boots a small scene once per combination of manager fields and checks which input objects end up
 * active. The manager works through its references in a fixed order: mobile area on, desktop area
 * off, controls on. At the first missing one it logs an error and leaves the rest as the scene had
 * them, so each row's flags show how far it got.
 */
#include "Scripts/Managers/InputHandlerManager.h"

#include "ControlsFixture.h"

namespace controls_test {
namespace {

/// The two drag areas (the desktop one active, as a desktop scene might have it), the
/// controls holder inactive, and the manager last in file order with the given fields.
std::string SelectionScene(const std::string& managerFields) {
  // `managerFields` is pasted between the braces of a JSON object, so it must be comma-separated
  // members with no trailing comma.
  return R"(
    {"name": "Mobile", "active": false, "components": [{"type": "FixedTouchField", "fields": {"tutorial": "MobileHint"}}]},
    {"name": "MobileHint", "active": false},
    {"name": "PC", "components": [{"type": "FixedTouchField", "fields": {"tutorial": "PCHint"}}]},
    {"name": "PCHint", "active": false},
    {"name": "Controller", "active": false, "components": [{"type": "MobileController", "fields": {"ui": "Controls"}}],
     "children": [{"name": "Controls"}]},
    {"name": "Manager", "components": [{"type": "InputHandlerManager", "fields": {)" +
         managerFields + "}}]}";
}

TEST(InputHandlerManager, SelectsTheTouchSetOnEveryDeviceAndStopsAtAMissingReference) {
  struct Case {
    const char* name;
    std::string fields;
    bool mobile, pc, controller;
    std::size_t errors;
  };
  const std::string mobile = R"("inputHandlerMobile": "Mobile")";
  const std::string pc = R"("inputHandlerPC": "PC")";
  const std::string controller = R"("mobileController": "Controller")";
  // Without the desktop area, for instance, the mobile one is already on, while the desktop object
  // keeps its scene state of active and the controls stay off.
  const Case cases[] = {
      {"all set", mobile + "," + pc + "," + controller, true, false, true, 0},
      {"no desktop area", mobile + "," + controller, true, true, false, 1},
      {"no mobile area", pc + "," + controller, false, true, false, 1},
      {"no controls", mobile + "," + pc, true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    larnwick::testing::Harness h;
    TempScene scene(SelectionScene(c.fields));
    ASSERT_TRUE(h.Boot(ProjectScene(), {scene.file}));
    EXPECT_EQ(h.Object("Mobile").activeSelf(), c.mobile);
    EXPECT_EQ(h.Object("PC").activeSelf(), c.pc);
    EXPECT_EQ(h.Object("Controller").activeSelf(), c.controller);
    EXPECT_EQ(h.Object("MobileHint").activeSelf(), c.mobile) << "a drag area shows its hint when created";
    EXPECT_EQ(h.Object("PCHint").activeSelf(), c.pc) << "the desktop area's hint goes with it";
    // This has to be an ASSERT: the check below reads the first error, which must exist.
    ASSERT_EQ(h.Errors().size(), c.errors);
    if (c.errors) {
      EXPECT_NE(h.Errors()[0].find("InputHandlerManager"), std::string::npos) << h.Errors()[0];
    }
  }
}

}  // namespace
}  // namespace controls_test
