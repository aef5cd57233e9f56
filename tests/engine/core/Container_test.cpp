/*
 * Checks lookup by type in a container that falls back to its parent, and what a binding yields
 * once its component is gone.
 */
#include "engine/core/Container.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

struct Service : engine::Component {};
struct Other : engine::Component {};

TEST(Container, ResolvesLocallyThenFromTheParentAndNeverCreates) {
  engine::World world;
  auto& object = world.CreateObject("services");
  auto& service = object.AddComponent<Service>();
  engine::Container project;
  engine::Container scene(&project);
  // The parent is bound after the child was built, so the child has to consult it at resolve time.
  project.BindInstance(engine::RefTo(service));

  EXPECT_EQ(scene.TryResolve<Service>().Get(), &service);
  EXPECT_FALSE(scene.TryResolve<Other>());

  auto& local = world.CreateObject("local").AddComponent<Service>();
  scene.BindInstance(engine::RefTo(local));
  EXPECT_EQ(scene.TryResolve<Service>().Get(), &local);
  EXPECT_EQ(project.TryResolve<Service>().Get(), &service);
}

TEST(Container, ABindingToADestroyedInstanceResolvesAsNull) {
  engine::World world;
  auto& object = world.CreateObject("services");
  engine::Container container;
  container.BindInstance(engine::RefTo(object.AddComponent<Service>()));
  // Destroy only marks the object; the frame that follows removes it, and the binding then reads
  // as null.
  world.Destroy(object);
  world.RunFrame(0.02f);
  EXPECT_FALSE(container.TryResolve<Service>());
}

}  // namespace
