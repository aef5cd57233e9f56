/*
 * Checks the copies that the effects manager makes from its particle templates: where they appear,
 * that they play, and that they disappear after one second of scaled time. The tests find copies
 * by template name among the active scene's root objects and hold them through weak references,
 * which turn false on destruction. Lifetimes are counted in frames of 1/60 second, so a copy is
 * still there after 59 frames and gone after the 60th.
 */
#include "Scripts/Managers/FxManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Managers/GameManager.h"
#include "SoundGame.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/json/JsonText.h"

namespace {

using larnwick::testing::SoundGame;
using Vfx = FxManager::VfxType;

/// The effect copies at the top level of the active scene, as weak references.
std::vector<engine::Ref<engine::SceneObject>> Copies(SoundGame& game, const std::string& name = "TookEffect") {
  std::vector<engine::Ref<engine::SceneObject>> found;
  for (engine::SceneObject* root : game.world().activeScene().RootObjects()) {
    // An object marked for destruction can still be listed among the roots, so it is left out
    // here.
    if (root->name() == name && !root->destroyPending()) found.push_back(engine::MakeRef(root));
  }
  return found;
}

TEST(FxManager, EachCopyIsPlacedAtTopLevelPlaysAndIsDestroyedOneSecondAfterItWasMade) {
  SoundGame game;
  game.hub().UpdateGameState(GameState::startGame);
  // The level loads at the end of this frame. Copies made earlier would belong to the menu scene
  // and go with it.
  game.harness().Frames(1);

  // Two pick-ups completing in the same step.
  game.fx().PlayVFX(Vfx::took, {1, 0, 2}, {0, 0, 0});
  game.fx().PlayVFX(Vfx::took, {3, 0, 4}, {0, 0, 0});
  const std::vector<engine::Ref<engine::SceneObject>> pair = Copies(game);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_NE(pair[0].Get(), pair[1].Get()) << "every call makes a fresh copy";
  EXPECT_EQ(pair[0]->transform().position(), glm::vec3(1, 0, 2));
  EXPECT_EQ(pair[1]->transform().position(), glm::vec3(3, 0, 4));
  for (const auto& copy : pair) {
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->scene().buildIndex(), 1);
    EXPECT_TRUE(copy->GetComponent<engine::ParticleSystem>()->isPlaying());
  }
  game.harness().Frames(1);
  EXPECT_GT(game.effects().particleCount(), 0u);

  // This makes 30 frames since the pair was created, so the third copy is half a second younger
  // and must outlive them by 30 frames.
  game.harness().Frames(29);
  game.fx().PlayVFX(Vfx::took, {5, 0, 6}, {0, 90, 0});
  ASSERT_EQ(Copies(game).size(), 3u);
  const engine::Ref<engine::SceneObject> later = Copies(game).back();
  const glm::quat expected = engine::EulerToQuat({0, 90, 0});
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(later->transform().rotation(), expected)), 1.0f, 1e-5f);

  game.harness().Frames(29);
  EXPECT_TRUE(pair[0] && pair[1]) << "59 frames after they were made";
  // Frame 60 for the pair, after 1 + 29 + 29 earlier ones; the later copy is only 30 frames old.
  game.harness().Frames(1);
  EXPECT_FALSE(pair[0]);
  EXPECT_FALSE(pair[1]);
  EXPECT_TRUE(later);
  game.harness().Frames(29);
  EXPECT_TRUE(later);
  // The later copy's own 60th frame: 30 had passed when the pair went, then 29 more.
  game.harness().Frames(1);
  EXPECT_FALSE(later);
  EXPECT_EQ(game.effects().particleCount(), 0u);
  EXPECT_TRUE(game.harness().Errors().empty());
}

TEST(FxManager, ACopyMadeWhileTimeStandsStillWaitsForTimeToRunAgain) {
  SoundGame game;
  game.world().SetTimeScale(0.0f);
  game.harness().Frames(1);
  game.fx().PlayVFX(Vfx::took, {0, 1, 0}, {0, 0, 0});
  const engine::Ref<engine::SceneObject> copy = Copies(game).at(0);
  // Two seconds' worth of frames, twice the copy's lifetime, but none of it counts at time scale
  // 0.
  game.harness().Frames(120);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<engine::ParticleSystem>()->particleCount(), 0u) << "no particle step at time scale 0";
  game.world().SetTimeScale(1.0f);
  // The whole second is still ahead when time resumes: 59 frames keep the copy and the next one
  // removes it.
  game.harness().Frames(59);
  EXPECT_TRUE(copy);
  game.harness().Frames(1);
  EXPECT_FALSE(copy);
}

TEST(FxManager, PlaysTheCopysOwnSystemWithItsChildrenEvenWhenTheyDoNotPlayOnAwake) {
  SoundGame game;
  // Neither system starts by itself, so if both are playing, the manager's call started the parent
  // and the child with it.
  engine::JsonParseResult tree = engine::ParseJson(R"({
    "name": "Quiet",
    "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}],
    "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]
  })");
  ASSERT_TRUE(tree.ok());
  // The effect type is the index into this table, and `took` is entry 0, so a table of one
  // replaces the shipped effect.
  game.fx().particles = {std::make_shared<const engine::Prefab>("Quiet", *tree.value)};
  game.fx().PlayVFX(Vfx::took, {0, 0, 0}, {0, 0, 0});
  const std::vector<engine::Ref<engine::SceneObject>> made = Copies(game, "Quiet");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0]->GetComponent<engine::ParticleSystem>()->isPlaying());
  ASSERT_EQ(made[0]->transform().children().size(), 1u);
  engine::SceneObject& child = made[0]->transform().children()[0]->gameObject();
  EXPECT_TRUE(child.GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(game.harness().Errors().empty());
}

TEST(FxManager, TypesOutsideTheTableAndTemplatesWithoutParticlesFailWithoutLeavingCopies) {
  SoundGame game;
  // The first value is just past the last valid index, and the second checks that a negative one
  // is rejected too.
  for (int bad : {1, -1}) {
    EXPECT_THROW(game.fx().PlayVFX(static_cast<Vfx>(bad), {0, 0, 0}, {0, 0, 0}), std::out_of_range) << bad;
  }
  EXPECT_TRUE(Copies(game).empty());

  engine::JsonParseResult plain = engine::ParseJson(R"({"name": "Plain"})");
  ASSERT_TRUE(plain.ok());
  game.fx().particles = {std::make_shared<const engine::Prefab>("Plain", *plain.value)};
  // The copy is made and its removal scheduled before the missing particle system throws. One copy
  // therefore stays behind, and goes after its normal second.
  EXPECT_THROW(game.fx().PlayVFX(Vfx::took, {0, 0, 0}, {0, 0, 0}), engine::NullReference);
  const std::vector<engine::Ref<engine::SceneObject>> left = Copies(game, "Plain");
  ASSERT_EQ(left.size(), 1u);
  game.harness().Frames(60);
  EXPECT_FALSE(left[0]) << "the copy still goes after one second";

  game.fx().particles = {nullptr};
  // An empty table entry has a valid index, so it fails as a null reference and not as out of
  // range.
  EXPECT_THROW(game.fx().PlayVFX(Vfx::took, {0, 0, 0}, {0, 0, 0}), engine::NullReference);
}

}  // namespace
