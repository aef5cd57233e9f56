/*
 * Checks that the input hub passes vectors to its subscribers as they are, zero included, and
 * drops them when there are none.
 */
#include "Scripts/Managers/InputManager.h"

#include <gtest/gtest.h>

#include "Harness.h"

namespace {

class MoveHearer : public engine::Component {
 public:
  std::vector<glm::vec2> moves;
  void OnEnable() override { hub->OnPlayerMoveChanged.Subscribe(this, &MoveHearer::Move); }
  void OnDisable() override { hub->OnPlayerMoveChanged.Unsubscribe(this, &MoveHearer::Move); }
  void Move(glm::vec2 dir) { moves.push_back(dir); }
  InputManager* hub = nullptr;
};

TEST(InputManager, RelaysVectorsUnchangedZeroIncludedAndOncePerSubscription) {
  larnwick::testing::Harness h;
  ASSERT_TRUE(h.BootGame());
  auto& hub = h.Get<InputManager>("InputManager");
  hub.UpdatePlayerMoveChanged({1, 0});  // nobody listens: dropped
  hub.UpdateCameraRotateChanged({3, 4});
  auto& object = h.world().CreateObject("hearer");
  // Adding the component to an inactive object holds back OnEnable, which would otherwise use
  // `hub` before it is set.
  object.SetActive(false);
  auto& hearer = object.AddComponent<MoveHearer>();
  hearer.hub = &hub;
  object.SetActive(true);
  // OnDisable has to undo the first subscription here, or the two vectors below would be heard
  // twice.
  object.SetActive(false);
  object.SetActive(true);
  hub.UpdatePlayerMoveChanged({0, 0});
  hub.UpdatePlayerMoveChanged({0.5f, -2});
  EXPECT_EQ(hearer.moves, (std::vector<glm::vec2>{{0, 0}, {0.5f, -2}}));
}

}  // namespace
