/*
 * Sends collect events through the hub and samples the pop as frames pass. An event sets the
 * sprite and the text, puts the pop back at its origin with scale zero and starts a grow and a
 * rise together; once the rise is over, a shrink ends in hiding. A new event cancels what is left
 * of the previous run. Apart from this animation, the pop's holder turns towards the main camera
 * each frame.
 */
#include "Scripts/UI/CollectUiEffect.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HudScene.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using hud_test::HudScene;

/// The pop's parts as a test reads them.
struct PopFixture {
  // Has to stay the first member: members are initialised in declaration order, and the references
  // below are looked up in this scene.
  HudScene s;
  engine::Transform& pop;
  engine::Image& image;
  engine::Label& text;
  explicit PopFixture(const char* level = hud_test::kLevel)
      : s(level),
        pop(s.Object("Pop").transform()),
        image(s.Get<engine::Image>("PopImage")),
        text(s.Get<engine::Label>("PopText")) {
    s.h.Frames(3);
  }
  std::shared_ptr<const engine::Sprite> Sprite(const char* name) {
    return s.h.world().Get<engine::SpriteLibrary>().Get(name);
  }
  bool shown() const { return pop.gameObject().activeSelf(); }
  float scale() const { return pop.localScale().x; }
  float height() const { return pop.localPosition().y; }
};

TEST(CollectUiEffect, IsHiddenAtScaleZeroUntilSomethingIsCollected) {
  PopFixture f;
  EXPECT_FALSE(f.shown());
  EXPECT_EQ(f.pop.localScale(), glm::vec3(0.0f));
}

TEST(CollectUiEffect, GrowsRisesShrinksAndHidesInOneAndAQuarterSeconds) {
  PopFixture f;
  f.s.hub->TookCollectableObject(35, f.Sprite("star"));
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(f.image.sprite->name(), "star");
  EXPECT_EQ(f.text.text(), "+35");
  EXPECT_EQ(f.pop.localScale(), glm::vec3(0.0f));

  float overshoot = 0.0f;
  // Steps one frame at a time, since the peak above 1 lies inside the grow and is gone again by
  // frame 15, a quarter of a second in.
  for (int i = 0; i < 15; ++i) {
    f.s.h.Frames(1);
    overshoot = std::max(overshoot, f.scale());
  }
  EXPECT_GT(overshoot, 1.0f) << "the grow eases out-back";
  EXPECT_FLOAT_EQ(f.scale(), 1.0f);
  EXPECT_GT(f.height(), 0.0f);
  EXPECT_LT(f.height(), 50.0f);

  f.s.h.Frames(45);
  EXPECT_FLOAT_EQ(f.height(), 50.0f);
  EXPECT_FLOAT_EQ(f.scale(), 1.0f) << "the shrink begins a pass after the rise ends";
  EXPECT_TRUE(f.shown());
  f.s.h.Frames(14);
  EXPECT_TRUE(f.shown());
  EXPECT_LT(f.scale(), 0.5f);
  f.s.h.Frames(1);
  EXPECT_FALSE(f.shown()) << "75 frames of 1/60 s after the collect";
  EXPECT_EQ(f.pop.localScale(), glm::vec3(0.0f));
}

TEST(CollectUiEffect, ASecondCollectRestartsThePopAndTheFirstShrinkNeverRuns) {
  // Half a second in, while the first pop rises; 1.1 s in, while it shrinks.
  for (int firstFrames : {30, 66}) {
    PopFixture f;
    f.s.hub->TookCollectableObject(1, f.Sprite("coin"));
    f.s.h.Frames(firstFrames);
    ASSERT_GT(f.height(), 20.0f);
    f.s.hub->TookCollectableObject(20, f.Sprite("star"));
    EXPECT_EQ(f.pop.localScale(), glm::vec3(0.0f));
    EXPECT_EQ(f.pop.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(f.image.sprite->name(), "star");
    EXPECT_EQ(f.text.text(), "+20");

    // Past the moment the first pop would have shrunk or hidden.
    f.s.h.Frames(40);
    // The first run's clock now stands at 30 + 40 = 70, inside its shrink from 60 to 75, or at 66
    // + 40 = 106, after its hiding. Full scale shows that neither touched the second run, which
    // hides at 40 + 34 + 1 = 75 frames of its own.
    EXPECT_TRUE(f.shown()) << firstFrames;
    EXPECT_FLOAT_EQ(f.scale(), 1.0f) << firstFrames;
    EXPECT_LT(f.height(), 50.0f);
    f.s.h.Frames(34);
    EXPECT_TRUE(f.shown());
    f.s.h.Frames(1);
    EXPECT_FALSE(f.shown()) << "hidden 1.25 s after the second collect";
    EXPECT_TRUE(f.s.h.Errors().empty());
  }
}

TEST(CollectUiEffect, EveryContactWithACoinPopsPlusOne) {
  PopFixture f;
  for (int i = 0; i < 3; ++i) {
    f.s.hub->TookCollectableObject(1, f.Sprite("coin"));
    EXPECT_EQ(f.text.text(), "+1");
    EXPECT_EQ(f.pop.localScale(), glm::vec3(0.0f));
    // Ten frames fall inside the 15-frame grow, so the next contact interrupts the pop halfway.
    f.s.h.Frames(10);
    EXPECT_GT(f.scale(), 0.5f);
  }
}

TEST(CollectUiEffect, TurnsItsObjectToFaceTheMainCameraEveryFrame) {
  PopFixture f;
  engine::Transform& holder = f.s.Object("CollectPop").transform();
  engine::Transform& camera = f.s.Object("Main Camera").transform();
  // Cosine of the angle between the holder's forward axis and the direction to the camera: 1 is
  // straight at it, and below 0.9 is more than about 25 degrees off.
  auto facing = [&] { return glm::dot(holder.forward(), glm::normalize(camera.position() - holder.position())); };
  EXPECT_NEAR(facing(), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(holder.right(), glm::vec3(0, 1, 0)), 0.0f, 1e-5f) << "world up stays up";

  camera.SetPosition({-8.0f, 3.0f, 12.0f});
  EXPECT_LT(facing(), 0.9f);
  f.s.h.Frames(1);
  EXPECT_NEAR(facing(), 1.0f, 1e-5f);
  f.s.Object("Player").transform().SetPosition({10.0f, 0.0f, -3.0f});
  f.s.h.Frames(1);
  EXPECT_NEAR(facing(), 1.0f, 1e-5f);
}

TEST(CollectUiEffect, WithoutACameraAtItsCreationThePopKeepsItsPoseAndStillWorks) {
  // The camera comes after the pop in this file, so it is not there yet when the pop
  // is created.
  std::string level = hud_test::kLevel;
  const std::string camera =
      R"({"name": "Main Camera", "position": [0, 6, -10], "components": [{"type": "Camera", "fields": {"taggedMain": true}}]},)";
  // `camera` must match the level text to the character, comma included; otherwise `find` returns
  // npos and `erase` throws.
  level.erase(level.find(camera), camera.size());
  // The last bracket closes the object list; the comma moves from the end of the entry to its
  // front to keep the JSON valid.
  level.insert(level.rfind(']'), "," + camera.substr(0, camera.size() - 1));
  PopFixture f(level.c_str());
  engine::Transform& holder = f.s.Object("CollectPop").transform();
  // glm takes w first, so this is the identity rotation: the camera that appears later is not
  // picked up.
  EXPECT_EQ(holder.rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  f.s.hub->TookCollectableObject(2, f.Sprite("coin"));
  f.s.h.Frames(15);
  EXPECT_FLOAT_EQ(f.scale(), 1.0f);
  EXPECT_TRUE(f.s.h.Errors().empty());
}

TEST(CollectUiEffect, ThePopStandsStillWhileTimeDoes) {
  PopFixture f;
  f.s.hub->TookCollectableObject(1, f.Sprite("coin"));
  f.s.h.Frames(5);
  f.s.h.world().SetTimeScale(0.0f);
  f.s.h.Frames(1);
  // Recorded after one stopped frame; the 120 that follow are two seconds, more than the pop's
  // whole 1.25.
  const glm::vec3 scale = f.pop.localScale();
  const glm::vec3 position = f.pop.localPosition();
  f.s.h.Frames(120);
  EXPECT_EQ(f.pop.localScale(), scale);
  EXPECT_EQ(f.pop.localPosition(), position);
  EXPECT_TRUE(f.shown());
}

}  // namespace
