/*
 * Checks how static renderers under a root are merged into one mesh per material, and how they
 * leave and rejoin the batch. Maze builds the scene, and its Frame steps the world and then
 * refills the render list. The tests change walls or the batch, call Frame again, and compare draw
 * counts and vertex counts, so a change must be followed by Frame before the list is read.
 */
#include "engine/scenerender/StaticBatch.h"

#include <gtest/gtest.h>

#include "SceneRenderTest.h"
#include "engine/camera/CameraComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scenerender/FrameBuilder.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/MeshRenderer.h"

namespace scenerender_test {
namespace {

using engine::MeshRenderer;
using engine::RenderList;

// A maze root with six static walls in two materials, a moving door and a pick-up
// with a shadow.
struct Maze {
  // Comes first because the builder is constructed from its world.
  TestWorld t;
  std::shared_ptr<engine::Material> stone = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> hedge = std::make_shared<engine::Material>();
  engine::StaticBatch* batch = nullptr;
  std::vector<MeshRenderer*> walls;
  engine::FrameBuilder builder{t.world};
  RenderList list;

  Maze() {
    t.world.CreateObject("Camera").AddComponent<engine::CameraComponent>();
    engine::SceneObject& root = t.world.CreateObject("Maze");
    // Moves the root off the origin so that vertices merged in world space differ from local ones.
    root.transform().SetPosition({0.0f, 0.0f, 10.0f});
    batch = &root.AddComponent<engine::StaticBatch>();
    for (int i = 0; i < 6; ++i) {
      // Walls 0, 2 and 4 are stone; 1, 3 and 5 are hedge.
      MeshRenderer& wall = Add("Wall" + std::to_string(i), root, i % 2 ? hedge : stone);
      wall.isStatic = true;
      wall.transform().SetLocalPosition({float(i) * 2.0f, 0.0f, 0.0f});
      walls.push_back(&wall);
    }
    Add("Door", root, stone);
    MeshRenderer& cheese = Add("Cheese", root, stone);
    // Static like the walls, but its blob shadow keeps it out of the batch, so the member count
    // stays at 6.
    cheese.isStatic = true;
    cheese.blobShadowRadius = 0.3f;
  }

  MeshRenderer& Add(const std::string& name, engine::SceneObject& parent, std::shared_ptr<engine::Material> material) {
    engine::SceneObject& object = t.world.CreateObject(name, &parent.transform());
    object.AddComponent<engine::MeshFilter>().shape = engine::MeshShape::Box;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.material = std::move(material);
    return renderer;
  }

  // The world steps first so the batch is up to date when the list is filled.
  void Frame() {
    t.Frames(1);
    builder.Fill(list, t.ScreenSize());
  }

  std::size_t MergedVertices(const engine::Material& material) const {
    for (const engine::MeshDraw& draw : list.meshes) {
      // Merged vertices are already in world space, so their draw has the identity transform. The
      // door, also stone, sits at z = 10 and is passed over.
      if (draw.material.get() == &material && draw.transform == glm::mat4(1.0f)) return draw.mesh->data().VertexCount();
    }
    return 0;
  }
};

TEST(StaticBatch, MergesStaticRenderersPerMaterialAndTheyStopDrawingOneByOne) {
  Maze maze;
  maze.Frame();
  EXPECT_EQ(maze.batch->groupCount(), 2u);
  EXPECT_EQ(maze.batch->memberCount(), 6u);
  for (MeshRenderer* wall : maze.walls) EXPECT_TRUE(wall->batched());
  // The door and the shadowed pick-up draw alone; three walls per merged mesh.
  ASSERT_EQ(maze.list.meshes.size(), 4u);
  // One box's vertex count serves as the unit, so the test does not depend on how a box is built.
  const std::size_t box = maze.walls[0]->filter()->mesh()->data().VertexCount();
  EXPECT_EQ(maze.MergedVertices(*maze.stone), 3 * box);
  EXPECT_EQ(maze.MergedVertices(*maze.hedge), 3 * box);
  // Merged in world space: the last hedge wall ends at x = 10.5 under the moved root.
  for (const engine::MeshDraw& draw : maze.list.meshes) {
    if (draw.material == maze.hedge) {
      // Wall 5 stands at x = 5 * 2 = 10 and z = 10, and half a box adds or takes 0.5.
      EXPECT_NEAR(draw.mesh->BoundsMax().x, 10.5f, 1e-4f);
      EXPECT_NEAR(draw.mesh->BoundsMin().z, 9.5f, 1e-4f);
    }
  }
}

TEST(StaticBatch, AWallThatGoesIsMergedOutAndDisablingTheBatchHandsTheWallsBack) {
  Maze maze;
  maze.Frame();
  const std::size_t box = maze.walls[0]->filter()->mesh()->data().VertexCount();
  // From here walls[0] must not be followed, which is why the later loop starts at 1.
  maze.t.world.Destroy(maze.walls[0]->gameObject());
  maze.walls[2]->SetEnabled(false);
  maze.Frame();
  // Of the stone walls, 0 is destroyed and 2 disabled, so only wall 4 is left.
  EXPECT_EQ(maze.MergedVertices(*maze.stone), 1 * box);
  EXPECT_EQ(maze.MergedVertices(*maze.hedge), 3 * box);
  EXPECT_FALSE(maze.walls[2]->batched());

  maze.walls[2]->SetEnabled(true);
  maze.batch->SetEnabled(false);
  maze.Frame();
  for (std::size_t i = 1; i < maze.walls.size(); ++i) EXPECT_FALSE(maze.walls[i]->batched());
  // Five walls, the door and the pick-up, each drawn alone.
  EXPECT_EQ(maze.list.meshes.size(), 7u);

  maze.batch->SetEnabled(true);
  maze.Frame();
  EXPECT_EQ(maze.batch->memberCount(), 5u);
  // Two merged meshes plus the door and the pick-up again.
  EXPECT_EQ(maze.list.meshes.size(), 4u);
}

}  // namespace
}  // namespace scenerender_test
