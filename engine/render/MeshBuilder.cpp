/*
 * Generates the vertices and triangles of basic solids and joins finished meshes into larger ones.
 * Most surfaces are a function of (u, v) that AddGrid samples, and AddDisc closes the ends of
 * cylinders and cones. Both append to one MeshData, vertices first, because AddTriangle reads the
 * stored positions and normals to drop or turn a triangle. Merge copies existing index lists
 * instead and corrects winding from the sign of the transform's determinant. Nothing is kept
 * between calls.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

constexpr int kMaxSegments = 256;

// Three is the fewest sides that enclose an area, so 0 or −5 gives a triangular outline.
int ClampRound(int segments) { return std::clamp(segments, 3, kMaxSegments); }
int ClampFlat(int segments) { return std::clamp(segments, 1, kMaxSegments); }
// NaN and infinity become 0 too, so a bad dimension collapses the shape instead of spreading NaN
// through its vertices.
float NonNegative(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// Pushes to all three lists together, which keeps them the same length.
std::uint32_t AddVertex(MeshData& data, const Vertex& v) {
  data.positions.push_back(v.position);
  data.normals.push_back(v.normal);
  data.uvs.push_back(v.uv);
  return std::uint32_t(data.positions.size() - 1);
}

// Front faces are clockwise seen from outside; in a left-handed space that is when
// cross(b - a, c - a) points along the outward normal. Orienting each triangle from
// its normals keeps every shape below free of winding bookkeeping.
void AddTriangle(MeshData& data, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3& pa = data.positions[a];
  glm::vec3 face = glm::cross(data.positions[b] - pa, data.positions[c] - pa);
  float area2 = glm::length(face);
  // Collapsed triangles at poles and tips add nothing but sliver artefacts.
  if (area2 <= 1e-10f) return;
  // Just the sign of the dot product counts, so the sum needs no normalising. With normals of +Y
  // and a face vector of (0, −2, 0) the dot is negative, and b and c change places.
  glm::vec3 outward = data.normals[a] + data.normals[b] + data.normals[c];
  if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
  data.indices.insert(data.indices.end(), {a, b, c});
}

// A (columns + 1) × (rows + 1) sheet of vertices from `at(u, v)`, u and v in 0..1,
// joined into two triangles per cell.
void AddGrid(MeshData& data, int columns, int rows, const std::function<Vertex(float, float)>& at) {
  auto first = std::uint32_t(data.positions.size());
  // Both loops include the last edge. On a closed shape the column at u = 1 repeats the positions
  // at u = 0 with its own uvs; sharing them would squeeze the whole texture backwards into the
  // last cell.
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) AddVertex(data, at(float(i) / float(columns), float(j) / float(rows)));
  }
  // Rows are stored one after another: with 2 columns a row has 3 vertices, so index(1, 1) is
  // first + 4.
  auto index = [&](int i, int j) { return first + std::uint32_t(j * (columns + 1) + i); };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      AddTriangle(data, index(i, j), index(i, j + 1), index(i + 1, j + 1));
      AddTriangle(data, index(i, j), index(i + 1, j + 1), index(i + 1, j));
    }
  }
}

// A flat disc at height y facing `up` (+1) or down (−1).
void AddDisc(MeshData& data, float radius, float y, float up, int segments) {
  glm::vec3 normal(0.0f, up, 0.0f);
  std::uint32_t centre = AddVertex(data, {{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
  auto first = std::uint32_t(data.positions.size());
  // The rim's starting point is stored again at the end, so segment i can join rim vertices i and
  // i + 1 without wrapping round.
  for (int i = 0; i <= segments; ++i) {
    float angle = glm::two_pi<float>() * float(i) / float(segments);
    float c = std::cos(angle), s = std::sin(angle);
    AddVertex(data, {{radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
  }
  for (int i = 0; i < segments; ++i) AddTriangle(data, centre, first + std::uint32_t(i), first + std::uint32_t(i + 1));
}

glm::vec3 Around(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

// Six one-cell sheets give 24 vertices: a corner is stored once for each of the three faces
// meeting there, since each needs its own normal.
MeshData MeshBuilder::Box(glm::vec3 size) {
  glm::vec3 half(NonNegative(size.x) * 0.5f, NonNegative(size.y) * 0.5f, NonNegative(size.z) * 0.5f);
  // Each face: its outward normal and the directions that read as right and up when
  // looking at it from outside, so its uvs are upright.
  struct Face {
    glm::vec3 normal, right, up;
  };
  static constexpr Face kFaces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  MeshData data;
  for (const Face& face : kFaces) {
    AddGrid(data, 1, 1, [&](float u, float v) {
      // p lies on the cube from −1 to 1. For size (2, 4, 6) the first face at u = v = 0 gives (−1,
      // −1, −1), scaled to (−1, −2, −3).
      glm::vec3 p = face.normal + face.right * (u * 2.0f - 1.0f) + face.up * (v * 2.0f - 1.0f);
      return Vertex{p * half, face.normal, {u, v}};
    });
  }
  return data;
}

MeshData MeshBuilder::Sphere(float radius, int segments, int rings) {
  radius = NonNegative(radius);
  segments = ClampRound(segments);
  rings = std::clamp(rings, 2, kMaxSegments);
  MeshData data;
  AddGrid(data, segments, rings, [&](float u, float v) {
    float longitude = glm::two_pi<float>() * u;
    float latitude = glm::pi<float>() * (v - 0.5f);
    glm::vec3 n = Around(longitude, std::cos(latitude), std::sin(latitude));
    return Vertex{n * radius, n, {u, v}};
  });
  return data;
}

MeshData MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
  radius = NonNegative(radius);
  // A height too small for both caps leaves no straight part: radius 1 with height 1.5 becomes a
  // sphere 2 tall.
  float straight = std::max(NonNegative(height) - 2.0f * radius, 0.0f);
  float total = straight + 2.0f * radius;
  segments = ClampRound(segments);
  capRings = std::clamp(capRings, 1, kMaxSegments);
  // Rows 0..capRings are the lower cap (south pole to equator), the rest the upper
  // cap; the cell between the two equators is the straight side.
  int rows = 2 * capRings + 1;
  MeshData data;
  AddGrid(data, segments, rows, [&](float u, float v) {
    // v is row / rows, so rounding the product gets the row number back despite float error. With
    // capRings 8, rows 0 to 8 climb from −π/2 to 0 and rows 9 to 17 from 0 to π/2.
    int row = int(std::lround(v * float(rows)));
    bool upper = row > capRings;
    float t = upper ? float(row - capRings - 1) / float(capRings) : float(row) / float(capRings);
    float latitude = upper ? glm::half_pi<float>() * t : glm::half_pi<float>() * (t - 1.0f);
    glm::vec3 n = Around(glm::two_pi<float>() * u, std::cos(latitude), std::sin(latitude));
    glm::vec3 p = n * radius + glm::vec3(0.0f, upper ? straight * 0.5f : -straight * 0.5f, 0.0f);
    // The texture follows height, not row number: radius 0.5 and height 2 put the equators at 0.25
    // and 0.75. The test avoids dividing by a total of 0.
    return Vertex{p, n, {u, total > 0.0f ? p.y / total + 0.5f : v}};
  });
  return data;
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments) {
  radius = NonNegative(radius);
  float half = NonNegative(height) * 0.5f;
  segments = ClampRound(segments);
  MeshData data;
  AddGrid(data, segments, 1, [&](float u, float v) {
    float angle = glm::two_pi<float>() * u;
    return Vertex{Around(angle, radius, -half + 2.0f * half * v), Around(angle, 1.0f, 0.0f), {u, v}};
  });
  // The discs bring their own rim vertices, as the rim needs a vertical normal here and a radial
  // one on the side.
  AddDisc(data, radius, half, 1.0f, segments);
  AddDisc(data, radius, -half, -1.0f, segments);
  return data;
}

MeshData MeshBuilder::Cone(float radius, float height, int segments) {
  radius = NonNegative(radius);
  float h = NonNegative(height);
  segments = ClampRound(segments);
  // The side's normal leans up by the slope: perpendicular to the line from rim to tip.
  float slantLength = std::sqrt(h * h + radius * radius);
  // Radius 3 and height 4 give a slant of 5 and a normal 0.8 out and 0.6 up, whose dot product
  // with the rim-to-tip direction (−3, 4) is 0.
  float normalOut = slantLength > 0.0f ? h / slantLength : 1.0f;
  float normalUp = slantLength > 0.0f ? radius / slantLength : 0.0f;
  MeshData data;
  AddGrid(data, segments, 1, [&](float u, float v) {
    float angle = glm::two_pi<float>() * u;
    glm::vec3 n = Around(angle, normalOut, normalUp);
    // At v = 1 the radius is 0, so the top row's vertices share the tip but keep the normals of
    // their own side. One triangle of each cell collapses there and AddTriangle drops it.
    return Vertex{Around(angle, radius * (1.0f - v), -h * 0.5f + h * v), n, {u, v}};
  });
  AddDisc(data, radius, -h * 0.5f, -1.0f, segments);
  return data;
}

MeshData MeshBuilder::Plane(glm::vec2 size, int segmentsX, int segmentsZ) {
  glm::vec2 half(NonNegative(size.x) * 0.5f, NonNegative(size.y) * 0.5f);
  MeshData data;
  AddGrid(data, ClampFlat(segmentsX), ClampFlat(segmentsZ), [&](float u, float v) {
    return Vertex{{-half.x + 2.0f * half.x * u, 0.0f, -half.y + 2.0f * half.y * v}, {0.0f, 1.0f, 0.0f}, {u, v}};
  });
  return data;
}

MeshData MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
  majorRadius = NonNegative(majorRadius);
  minorRadius = NonNegative(minorRadius);
  MeshData data;
  AddGrid(data, ClampRound(majorSegments), ClampRound(minorSegments), [&](float u, float v) {
    float around = glm::two_pi<float>() * u;
    float tube = glm::two_pi<float>() * v;
    glm::vec3 out = Around(around, 1.0f, 0.0f);
    // The tube's cross-section is a circle spanned by `out` and +Y. With radii 2 and 0.5 the
    // surface is 2.5 from the axis at tube = 0 and 1.5 half a turn later.
    glm::vec3 n = out * std::cos(tube) + glm::vec3(0.0f, std::sin(tube), 0.0f);
    return Vertex{out * majorRadius + n * minorRadius, n, {u, v}};
  });
  return data;
}

MeshData MeshBuilder::Merge(std::span<const MeshPart> parts) {
  MeshData merged;
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    const MeshData& mesh = *part.mesh;
    // Must be read before this part's vertices go in: after a first part of 24 vertices, the next
    // part's index 0 becomes 24.
    auto base = std::uint32_t(merged.positions.size());
    glm::mat3 linear(part.transform);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching X by 2
    // turns the direction (1, 1, 0) into (0.5, 1, 0), which is no longer the old length and is
    // normalised below.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    bool mirrored = glm::determinant(linear) < 0.0f;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      merged.positions.push_back(glm::vec3(part.transform * glm::vec4(mesh.positions[i], 1.0f)));
      glm::vec3 n = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
      float length = glm::length(n);
      merged.normals.push_back(length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f));
      merged.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f));
    }
    // Testing t + 2 skips an incomplete last triangle and avoids the unsigned wrap that size() − 2
    // would cause on an empty list.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
      // A part with a bad index is dropped triangle by triangle rather than trusted.
      if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) continue;
      // A mirror turns clockwise into anticlockwise; swapping two corners turns it back.
      if (mirrored) std::swap(b, c);
      merged.indices.insert(merged.indices.end(), {base + a, base + b, base + c});
    }
  }
  return merged;
}

std::vector<MergedMesh> MeshBuilder::MergeByMaterial(std::span<const MeshPart> parts) {
  std::vector<MergedMesh> result;
  std::vector<MeshPart> group;
  std::vector<bool> done(parts.size(), false);
  // The first part of a material gathers the later ones: materials A, B, A give the groups {0, 2}
  // and {1}, and `done` keeps part 2 from starting its own.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (done[i]) continue;
    group.clear();
    for (std::size_t j = i; j < parts.size(); ++j) {
      // Compares pointers, so two separate materials with equal contents stay apart, and parts
      // with a null material form one group.
      if (!done[j] && parts[j].material == parts[i].material) {
        group.push_back(parts[j]);
        done[j] = true;
      }
    }
    result.push_back({parts[i].material, Merge(group)});
  }
  return result;
}

}  // namespace engine
