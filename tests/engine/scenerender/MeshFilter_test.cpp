/*
 * Follows a shape from its description to a mesh: scene fields or code set up a MeshFilter, and
 * its mesh() gets the result from the world's MeshLibrary, which gives equal requests the same
 * object. Sizes are checked through the bounds of the finished mesh and not through its vertices,
 * so the tests do not depend on how finely a shape is divided. Models made of several parts are
 * tested through ParseModel() and through a folder of files. Bad data must end in a logged or
 * returned error, a flat shape or no mesh.
 */
#include "engine/scenerender/MeshFilter.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneRenderTest.h"
#include "engine/render/Mesh.h"
#include "engine/scenerender/MeshLibrary.h"

namespace scenerender_test {
namespace {

using engine::MeshFilter;
using engine::MeshLibrary;
using engine::MeshShape;
using ::testing::HasSubstr;

// Takes half sizes because the shapes are centred on the origin: the lower bound is the upper one
// negated. The tolerance covers rounding in curved shapes, and the last argument names the case in
// a failure.
void ExpectBounds(const engine::Mesh& mesh, glm::vec3 half, const std::string& what) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh.BoundsMax()[axis], half[axis], 1e-4f) << what << " axis " << axis;
    EXPECT_NEAR(mesh.BoundsMin()[axis], -half[axis], 1e-4f) << what << " axis " << axis;
  }
}

TEST(MeshFilter, EachBuiltInShapeTakesItsSizeFromTheSceneFile) {
  // The expected values are half extents. The capsule's height includes its round ends, so 3 gives
  // 1.5 and not 2. The plane ignores the middle number of its size and is flat in y. The torus
  // reaches 1 + 0.25 = 1.25 sideways and 0.25 up.
  const struct {
    const char* fields;
    glm::vec3 half;
  } cases[] = {
      {R"("shape": "box", "size": [2, 1, 3])", {1.0f, 0.5f, 1.5f}},
      {R"("shape": "sphere", "radius": 0.75)", {0.75f, 0.75f, 0.75f}},
      {R"("shape": "capsule", "radius": 0.5, "height": 3)", {0.5f, 1.5f, 0.5f}},
      {R"("shape": "cylinder", "radius": 1, "height": 2)", {1.0f, 1.0f, 1.0f}},
      {R"("shape": "cone", "radius": 0.5, "height": 1)", {0.5f, 0.5f, 0.5f}},
      {R"("shape": "plane", "size": [4, 9, 2])", {2.0f, 0.0f, 1.0f}},
      {R"("shape": "torus", "radius": 1, "minorRadius": 0.25)", {1.25f, 0.25f, 1.25f}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    TestWorld t;
    // The fields of the case are spliced into a whole scene, so the values pass through the same
    // loading as in a real scene file.
    t.world.SetSceneList({{}, {folder.Write("s.json", std::string(R"({"objects": [{"name": "Thing", "components": [
      {"type": "MeshFilter", "fields": {)") + c.fields + "}}]}]}")}});
    ASSERT_TRUE(t.world.Boot()) << c.fields;
    EXPECT_TRUE(t.log.Texts(engine::LogLevel::Error).empty()) << c.fields;
    std::shared_ptr<const engine::Mesh> mesh = t.world.FindObject("Thing")->GetComponent<MeshFilter>()->mesh();
    ASSERT_TRUE(mesh) << c.fields;
    // Bounds alone could be right for a mesh with nothing to draw.
    EXPECT_GT(mesh->data().TriangleCount(), 0u) << c.fields;
    ExpectBounds(*mesh, c.half, c.fields);
  }
}

TEST(MeshFilter, FiltersAskingForTheSameShapeShareOneMesh) {
  TestWorld t;
  auto filterOf = [&](glm::vec3 size) -> MeshFilter& {
    MeshFilter& filter = t.world.CreateObject("Wall").AddComponent<MeshFilter>();
    filter.shape = MeshShape::Box;
    filter.size = size;
    return filter;
  };
  MeshFilter& a = filterOf({1, 2, 1});
  MeshFilter& b = filterOf({1, 2, 1});
  MeshFilter& c = filterOf({1, 3, 1});
  // Compares pointers: the two equal walls hold one mesh and not two alike.
  EXPECT_EQ(a.mesh(), b.mesh());
  EXPECT_NE(a.mesh(), c.mesh());
  // Three filters asked, but two different sizes were requested.
  EXPECT_EQ(MeshLibrary::In(t.world).ShapeCount(), 2u);
}

// Three kinds of bad or absent data, of which just the unknown shape name is an error. A filter
// with no shape at all quietly has no mesh.
TEST(MeshFilter, BadShapeDataIsALoadErrorOrAnEmptyShapeNeverAFault) {
  TempFolder folder;
  TestWorld t;
  t.world.SetSceneList({{}, {folder.Write("s.json", R"({"objects": [
    {"name": "Blob", "components": [{"type": "MeshFilter", "fields": {"shape": "blob"}}]},
    {"name": "Flat", "components": [{"type": "MeshFilter", "fields": {"shape": "box", "size": [-1, 1, 1e40]}}]},
    {"name": "Nothing", "components": [{"type": "MeshFilter"}]}
  ]})")}});
  ASSERT_TRUE(t.world.Boot());
  auto errors = t.log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("unknown shape 'blob'"));
  EXPECT_FALSE(t.world.FindObject("Blob")->GetComponent<MeshFilter>()->mesh());
  EXPECT_FALSE(t.world.FindObject("Nothing")->GetComponent<MeshFilter>()->mesh());
  std::shared_ptr<const engine::Mesh> flat = t.world.FindObject("Flat")->GetComponent<MeshFilter>()->mesh();
  ASSERT_TRUE(flat);
  // The width of -1 becomes 0. The depth of 1e40 is beyond the range of a float, about 3.4e38, and
  // becomes 0 as well. The valid height of 1 is kept, giving a half size of 0.5.
  ExpectBounds(*flat, {0.0f, 0.5f, 0.0f}, "flat");

  // Set from code, a NaN size is the same empty shape as a zero one.
  engine::ShapeParameters broken;
  broken.shape = MeshShape::Sphere;
  broken.radius = std::nanf("");
  engine::ShapeParameters zero = broken;
  zero.radius = 0.0f;
  // NaN is not equal even to itself, so a lookup by the raw radius could not match the one for
  // zero. The value has to be replaced before the shape is looked up.
  EXPECT_EQ(MeshLibrary::In(t.world).Shape(broken), MeshLibrary::In(t.world).Shape(zero));
}

TEST(MeshLibrary, AModelIsItsPartsMergedWhereTheyArePlaced) {
  std::string error;
  std::optional<engine::MeshData> model = MeshLibrary::ParseModel(R"({"parts": [
    {"shape": "box", "size": [2, 1, 2]},
    {"shape": "sphere", "radius": 0.5, "position": [0, 1, 0], "scale": [1, 2, 1]},
    {"shape": "cylinder", "radius": 0.1, "height": 4, "rotation": [0, 0, 90]}
  ]})", error);
  ASSERT_TRUE(model) << error;
  auto mesh = engine::Mesh::Create(*model);
  ASSERT_TRUE(mesh) << mesh.error;
  // Two steps of unwrapping: the value inside the result, then the mesh it points to.
  const engine::Mesh& merged = **mesh.value;
  // The sphere is scaled before it is moved: its half height is 0.5 times 2, so around y = 1 it
  // reaches from 0 to 2. Moving first would put its top at 3. The lower bound of -0.5 is the
  // bottom of the box.
  EXPECT_NEAR(merged.BoundsMax().y, 2.0f, 1e-4f);
  EXPECT_NEAR(merged.BoundsMin().y, -0.5f, 1e-4f);
  // The cylinder lies along X once turned about Z.
  EXPECT_NEAR(merged.BoundsMax().x, 2.0f, 1e-4f);

  // Parts are counted from zero, so the unknown shape in the second part is reported as part 1.
  // Unknown members are refused here as they are in materials.
  const struct {
    const char* text;
    const char* complaint;
  } bad[] = {
      {R"({"parts": [{"size": [1, 1, 1]}]})", "part 0: a part needs a \"shape\""},
      {R"({"parts": [{"shape": "box"}, {"shape": "star"}]})", "part 1"},
      {R"({"parts": [{"shape": "box", "position": [1, 2]}]})", "\"position\""},
      {R"({"parts": [{"shape": "box", "colour": "#FFFFFF"}]})", "unknown member \"colour\""},
      {R"({"meshes": []})", "{\"parts\": [...]}"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(MeshLibrary::ParseModel(c.text, error)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.complaint)) << c.text;
  }
}

TEST(MeshLibrary, NamedModelsAreFoundByFiltersAndAnUnknownNameIsLoggedOnce) {
  TempFolder folder;
  std::filesystem::create_directories(folder.dir / "models");
  folder.Write("models/crate.json", R"({"parts": [{"shape": "box", "size": [1, 1, 1]}]})");
  folder.Write("models/broken.json", R"({"parts": 3})");
  TestWorld t;
  // Returns the number of models loaded: the broken file is logged and not counted.
  EXPECT_EQ(MeshLibrary::In(t.world).LoadFolder(folder.dir / "models"), 1);
  auto errors = t.log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("broken.json"));

  t.world.SetSceneList({{}, {folder.Write("s.json", R"({"objects": [
    {"name": "Crate", "components": [{"type": "MeshFilter", "fields": {"mesh": "crate", "shape": "sphere"}}]},
    {"name": "Ghost", "components": [{"type": "MeshFilter", "fields": {"mesh": "ghost"}}]}
  ]})")}});
  ASSERT_TRUE(t.world.Boot());
  // This filter names both a mesh and a shape; the named mesh wins and the sphere is ignored.
  EXPECT_EQ(t.world.FindObject("Crate")->GetComponent<MeshFilter>()->mesh(), MeshLibrary::In(t.world).Get("crate"));
  MeshFilter& ghost = *t.world.FindObject("Ghost")->GetComponent<MeshFilter>();
  EXPECT_FALSE(ghost.mesh());
  // Asked twice on purpose: mesh() may be called every frame, so the complaint about an unknown
  // name must not be repeated with each call.
  EXPECT_FALSE(ghost.mesh());
  EXPECT_EQ(t.log.Count("MeshFilter on 'Ghost': unknown mesh 'ghost'"), 1u);
}

}  // namespace
}  // namespace scenerender_test
