/*
 * Checks generated shapes, merging and mesh creation by measuring the geometry instead of
 * comparing vertex lists. Problems tests the structure and the agreement of winding with normals,
 * while SignedVolume tests closure, orientation and size. Mesh::Create then supplies bounds,
 * rejects broken data and fills in missing attributes. The winding rule throughout is clockwise
 * seen from the front, which makes cross(b - a, c - a) point outwards.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float kPi = glm::pi<float>();

// Volume by the divergence theorem; positive only if every triangle is clockwise
// seen from outside (its cross product points out), and right only if it is closed.
float SignedVolume(const MeshData& m) {
  // Summed in double because large terms of opposite sign cancel, which would lose digits in
  // float.
  double volume = 0.0;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    // This triple product is six times the signed volume of the tetrahedron from the origin to the
    // triangle, hence the division by 6 at the end.
    volume += double(glm::dot(a, glm::cross(b, c)));
  }
  return float(volume / 6.0);
}

// Checks what every mesh must satisfy; returns the first problem, or "".
std::string Problems(const MeshData& m) {
  // The order of the checks matters: the loops below index normals and positions without guards,
  // relying on whole triangles, equal counts and indices in range.
  if (m.indices.empty() || m.indices.size() % 3 != 0) return "no whole triangles";
  if (m.normals.size() != m.positions.size() || m.uvs.size() != m.positions.size()) return "attribute counts";
  for (std::uint32_t i : m.indices) {
    if (i >= m.positions.size()) return "index out of range";
  }
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    // One sum covers all three parts: a NaN or infinity in any of them leaves the sum non-finite.
    if (!std::isfinite(m.positions[i].x + m.positions[i].y + m.positions[i].z)) return "non-finite position";
    if (std::abs(glm::length(m.normals[i]) - 1.0f) > 1e-3f) return "normal " + std::to_string(i) + " not unit";
  }
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    glm::vec3 normals = m.normals[a] + m.normals[b] + m.normals[c];
    // A triangle without area has a zero cross product, so it is reported here too.
    if (glm::dot(face, normals) <= 0.0f) return "triangle " + std::to_string(t / 3) + " faces against its normals";
  }
  return "";
}

struct ShapeCase {
  const char* name;
  MeshData mesh;
  glm::vec3 boundsMin, boundsMax;
  float volume;  // 0 for open shapes
  // A fraction of the volume, not an absolute amount: 0.02 allows 2 percent.
  float volumeTolerance;
};

TEST(MeshBuilder, ShapesAreClosedClockwiseFromOutsideAndSizedAsAsked) {
  // Expected volumes are those of the smooth solids. The capsule's height of 3 includes its caps,
  // leaving a cylinder of length 2 plus one whole sphere of radius 0.5; the cone is a third of its
  // cylinder, 3 * pi / 3 = pi. Flat facets cut slightly inside the curves, hence the looser
  // tolerance than for the box.
  const ShapeCase cases[] = {
      {"box", MeshBuilder::Box({2.0f, 1.0f, 3.0f}), {-1.0f, -0.5f, -1.5f}, {1.0f, 0.5f, 1.5f}, 6.0f, 1e-4f},
      {"sphere", MeshBuilder::Sphere(0.5f, 48, 32), glm::vec3(-0.5f), glm::vec3(0.5f), 4.0f / 3.0f * kPi * 0.125f, 0.02f},
      {"capsule", MeshBuilder::Capsule(0.5f, 3.0f, 48, 16), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f},
       kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.02f},
      {"cylinder", MeshBuilder::Cylinder(1.0f, 2.0f, 64), {-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}, 2.0f * kPi, 0.02f},
      {"cone", MeshBuilder::Cone(1.0f, 3.0f, 64), {-1.0f, -1.5f, -1.0f}, {1.0f, 1.5f, 1.0f}, kPi, 0.02f},
      {"torus", MeshBuilder::Torus(2.0f, 0.5f, 64, 32), {-2.5f, -0.5f, -2.5f}, {2.5f, 0.5f, 2.5f},
       2.0f * kPi * kPi * 2.0f * 0.25f, 0.02f},
      {"plane", MeshBuilder::Plane({4.0f, 2.0f}, 3, 2), {-2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, 1.0f}, 0.0f, 0.0f},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Problems(c.mesh), "");
    auto mesh = Mesh::Create(c.mesh);
    ASSERT_TRUE(mesh) << mesh.error;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR((*mesh.value)->BoundsMin()[k], c.boundsMin[k], 1e-4f);
      EXPECT_NEAR((*mesh.value)->BoundsMax()[k], c.boundsMax[k], 1e-4f);
    }
    // An open shape encloses nothing, so the volume test is skipped for the plane.
    if (c.volume > 0.0f) {
      EXPECT_NEAR(SignedVolume(c.mesh) / c.volume, 1.0f, c.volumeTolerance);
    }
  }
  // The plane faces up: every triangle's front is +Y.
  MeshData plane = MeshBuilder::Plane({1.0f, 1.0f});
  for (const glm::vec3& n : plane.normals) EXPECT_EQ(n, glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST(MeshBuilder, BadSizesAndSegmentCountsStillGiveValidMeshes) {
  const float nan = std::nanf("");
  // Counts that are zero, negative, too small or huge must be brought into a usable range, not
  // passed through.
  const MeshData meshes[] = {
      MeshBuilder::Sphere(1.0f, 0, -4),     MeshBuilder::Cylinder(1.0f, 1.0f, 1), MeshBuilder::Torus(1.0f, 0.2f, 2, 100000),
      MeshBuilder::Capsule(1.0f, 0.5f, 3, 0), MeshBuilder::Plane({1.0f, 1.0f}, 0, -1),
  };
  for (const MeshData& m : meshes) EXPECT_EQ(Problems(m), "");
  // The limit is 257 * 257 = 66049 vertices; 100000 segments taken literally would exceed it with
  // a single ring.
  EXPECT_LE(MeshBuilder::Torus(1.0f, 0.2f, 2, 100000).VertexCount(), std::size_t(257 * 257));
  // Degenerate sizes collapse to nothing rather than to NaN.
  for (const MeshData& m : {MeshBuilder::Box({nan, -1.0f, 1.0f}), MeshBuilder::Sphere(-2.0f)}) {
    // Positions alone are checked, because triangles collapsed to no area would fail the facing
    // test in Problems.
    for (const glm::vec3& p : m.positions) EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
  }
}

TEST(MeshBuilder, MergeMovesPartsAndKeepsMirroredPartsFacingOut) {
  MeshData box = MeshBuilder::Box(glm::vec3(1.0f));
  glm::mat4 moved = glm::translate(glm::mat4(1.0f), {5.0f, 0.0f, 0.0f});
  // The scale applies before the move. Its determinant is -1 * 0.25 * 2 = -0.5: the part is
  // mirrored and has half the box's volume.
  glm::mat4 squashedMirror = glm::scale(glm::translate(glm::mat4(1.0f), {-5.0f, 0.0f, 0.0f}), {-1.0f, 0.25f, 2.0f});
  // Parts refer to their mesh by pointer, so the box must stay alive until Merge returns.
  const MeshPart parts[] = {{&box, moved, nullptr}, {&box, squashedMirror, nullptr}};
  MeshData merged = MeshBuilder::Merge(parts);

  ASSERT_EQ(merged.VertexCount(), 2 * box.VertexCount());
  ASSERT_EQ(merged.indices.size(), 2 * box.indices.size());
  EXPECT_EQ(Problems(merged), "");
  // Without reversing the mirrored part's winding, its half would count as negative and the sum
  // would be 0.5 instead of 1.5.
  EXPECT_NEAR(SignedVolume(merged), 1.0f + 0.5f, 1e-4f);
  EXPECT_EQ(merged.positions[0], box.positions[0] + glm::vec3(5.0f, 0.0f, 0.0f));
  // Normals of the squashed part follow the inverse transpose: the top stays straight up.
  for (std::size_t i = box.VertexCount(); i < merged.VertexCount(); ++i) {
    // The inverse transpose stretches this normal by 1 / 0.25 = 4, so the exact match also needs
    // it to be normalised again.
    if (box.normals[i - box.VertexCount()] == glm::vec3(0.0f, 1.0f, 0.0f)) {
      EXPECT_EQ(merged.normals[i], glm::vec3(0.0f, 1.0f, 0.0f));
    }
  }
}

TEST(MeshBuilder, MergeByMaterialMakesOneMeshPerMaterialInFirstSeenOrder) {
  MeshData box = MeshBuilder::Box(glm::vec3(1.0f));
  MeshData sphere = MeshBuilder::Sphere(0.5f, 8, 6);
  auto stone = std::make_shared<Material>();
  auto wood = std::make_shared<Material>();
  // Wood is used first although stone was created first, and its two parts are not adjacent, so
  // grouping must follow first use and reach across the stone part.
  const MeshPart parts[] = {{&box, glm::mat4(1.0f), wood}, {&sphere, glm::mat4(1.0f), stone}, {&box, glm::mat4(1.0f), wood}};
  std::vector<MergedMesh> merged = MeshBuilder::MergeByMaterial(parts);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].material, wood);
  EXPECT_EQ(merged[0].mesh.VertexCount(), 2 * box.VertexCount());
  EXPECT_EQ(merged[1].material, stone);
  EXPECT_EQ(merged[1].mesh.VertexCount(), sphere.VertexCount());
}

TEST(Mesh, CreateRejectsBrokenDataNamingTheFaultAndFillsMissingNormals) {
  MeshData triangle;
  triangle.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  // The front direction is (0, 1, 0) x (1, 0, 0) = (0, 0, -1), which the filled-in normals must
  // match.
  triangle.indices = {0, 1, 2};

  struct Broken {
    const char* name;
    MeshData data;
    // Text the error must contain, so that a rejection for some other reason does not pass.
    const char* mentions;
  };
  MeshData outOfRange = triangle, cutShort = triangle, badNormals = triangle;
  // Three positions allow indices 0 to 2, so the 3 in slot 2 is the first invalid one.
  outOfRange.indices = {0, 1, 3};
  cutShort.indices = {0, 1};
  // One normal for three positions is an error, whereas none at all is accepted and filled in.
  badNormals.normals = {{0, 0, -1}};
  for (const Broken& b : {Broken{"index", outOfRange, "index 2 is 3"}, Broken{"short", cutShort, "2 indices"},
                          Broken{"normals", badNormals, "1 normals"}}) {
    auto made = Mesh::Create(b.data);
    EXPECT_FALSE(made) << b.name;
    EXPECT_NE(made.error.find(b.mentions), std::string::npos) << made.error;
  }

  auto made = Mesh::Create(triangle);
  ASSERT_TRUE(made) << made.error;
  const MeshData& data = (*made.value)->data();
  // Clockwise seen from −Z, so its front faces −Z.
  for (const glm::vec3& n : data.normals) EXPECT_EQ(n, glm::vec3(0.0f, 0.0f, -1.0f));
  // The input had no texture coordinates either; they are filled in to one per position.
  EXPECT_EQ(data.uvs.size(), 3u);
}

}  // namespace
}  // namespace engine
