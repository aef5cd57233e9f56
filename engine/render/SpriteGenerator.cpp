/*
 * Draws the icons and UI shapes from signed distance functions, with no image files.
 * GenerateSprite looks a name up in Entries, hands a fresh Canvas to its draw function and
 * converts the result to a Bitmap. The draw functions build shapes by combining distances: min
 * joins two, max intersects them, max with a negated one cuts a hole, and adding or subtracting a
 * constant shrinks or grows the outline. Calls paint over earlier ones, so their order is the
 * layering from back to front. Coordinates are relative to the sprite, so a drawing looks the same
 * at any size.
 */
#include "engine/render/SpriteGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

namespace engine {

namespace {

using glm::vec2;
using glm::vec4;

// Shapes are signed distances in a square from −1 to 1 (y up): negative inside.
using Shape = std::function<float(vec2)>;
using Paint = std::function<vec4(vec2)>;

// Takes the colour as 0xRRGGBB with alpha apart: the green of 0xff7a00 is 0x7a = 122, so 122 / 255
// = 0.478.
vec4 Hex(unsigned rgb, float alpha = 1.0f) {
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

float Circle(vec2 p, vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// `half` is measured to the outer edge with the rounding included, so a larger radius cuts the
// corners without making the box bigger. The radius should not exceed the smaller half extent.
float RoundBox(vec2 p, vec2 centre, vec2 half, float radius) {
  vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A line with round ends: h is the position of the nearest point along a to b, held to 0..1. The
// tiny floor avoids dividing by zero when a equals b, which then gives a circle.
float Segment(vec2 p, vec2 a, vec2 b, float radius) {
  vec2 pa = p - a, ba = b - a;
  float h = glm::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

// Exact distance to a simple polygon, sign from the crossing count.
float Polygon(vec2 p, std::span<const vec2> v) {
  // Distances stay squared until the return, which saves a root for each edge. The polygon needs
  // at least one vertex.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    vec2 e = v[j] - v[i], w = p - v[i];
    // Divides by the squared edge length, so neighbouring vertices, the last and first included,
    // must differ.
    vec2 b = w - e * glm::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // An edge counts when the point's height lies between its ends and the point is on one
    // particular side of it. Pairing >= with < gives a vertex height to just one of the two edges
    // meeting there, so a crossing is not counted twice.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// Turns clockwise for a positive angle with y up: (1, 0) by 90° becomes (0, −1). Shapes are
// sampled by point, so turning the sample turns the drawn shape the opposite way.
vec2 Rotate(vec2 p, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

// A float RGBA canvas in premultiplied alpha, so layers blend correctly at
// anti-aliased edges; the image it yields is straight alpha.
class Canvas {
 public:
  // All zero is fully transparent, the neutral start for premultiplied blending.
  explicit Canvas(int size) : size_(size), pixels_(std::size_t(size) * std::size_t(size), vec4(0.0f)) {}

  void Fill(const Shape& shape, const Paint& paint) {
    // The square is 2 units wide, so a size of 128 gives 64 pixels per unit, and this factor turns
    // shape distances into pixels.
    float pixelsPerUnit = float(size_) * 0.5f;
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        // Row 0 is the top of the image; shapes are drawn y up.
        vec2 p((float(x) + 0.5f) / pixelsPerUnit - 1.0f, 1.0f - (float(y) + 0.5f) / pixelsPerUnit);
        // The edge is softened over one pixel: a centre right on the edge gets 0.5, half a pixel
        // inside gets 1 and half a pixel outside gets 0. This holds where the shape returns a true
        // distance; a scaled one would blur or harden the edge.
        float coverage = glm::clamp(0.5f - shape(p) * pixelsPerUnit, 0.0f, 1.0f);
        if (coverage <= 0.0f) continue;
        vec4 colour = paint(p);
        float alpha = colour.a * coverage;
        vec4& dst = pixels_[std::size_t(y) * std::size_t(size_) + std::size_t(x)];
        // The new layer goes over the old: paint gives straight alpha, so the colour is multiplied
        // here and the layer below keeps the share 1 − alpha.
        dst = vec4(vec3(colour) * alpha, alpha) + dst * (1.0f - alpha);
      }
    }
  }
  void Fill(const Shape& shape, vec4 colour) {
    Fill(shape, [colour](vec2) { return colour; });
  }
  // The shape with an outline of `width` (in −1..1 units) inside its edge.
  void Outlined(const Shape& shape, const Paint& fill, vec4 outline, float width) {
    // The whole shape is painted in the outline colour first, then a copy shrunk by `width` goes
    // on top, leaving a rim. At size 128 a width of 0.07 is about 4.5 pixels. With a translucent
    // fill the outline colour shows through the middle too.
    Fill(shape, outline);
    Fill([&](vec2 p) { return shape(p) + width; }, fill);
  }
  void Outlined(const Shape& shape, vec4 fill, vec4 outline, float width) {
    Outlined(shape, [fill](vec2) { return fill; }, outline, width);
  }

  Bitmap ToImage() const {
    Bitmap image = Bitmap::Blank(size_, size_);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
      vec4 c = pixels_[i];
      // Undoes the premultiplication; pixels with almost no alpha become black instead of dividing
      // by nearly zero.
      vec3 straight = c.a > 1e-6f ? vec3(c) / c.a : vec3(0.0f);
      for (int k = 0; k < 3; ++k) image.pixels[i * 4 + std::size_t(k)] = ToByte(straight[k]);
      image.pixels[i * 4 + 3] = ToByte(c.a);
    }
    return image;
  }

 private:
  using vec3 = glm::vec3;
  // Clamped before the cast, since a value outside 0..255 would not fit the byte. 0.5 becomes
  // 127.5 and rounds to 128.
  static std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(glm::clamp(v, 0.0f, 1.0f) * 255.0f)); }

  int size_;
  std::vector<vec4> pixels_;
};

// A vertical blend from `bottom` to `top` across the sprite, for a little volume.
Paint Vertical(vec4 bottom, vec4 top) {
  // y = −1 gives `bottom`, 1 gives `top` and 0 an even mix. The blend spans the whole sprite, so a
  // small shape shows only part of it.
  return [bottom, top](vec2 p) { return glm::mix(bottom, top, glm::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f)); };
}

const vec4 kInk = Hex(0x2b2b2b);
const vec4 kShine = Hex(0xffffff, 0.45f);

void DrawCheese(Canvas& c) {
  static const std::array<vec2, 3> top{{{-0.9f, -0.05f}, {0.5f, 0.62f}, {0.9f, 0.2f}}};
  static const std::array<vec2, 4> front{{{-0.9f, -0.05f}, {0.9f, 0.2f}, {0.9f, -0.6f}, {-0.9f, -0.6f}}};
  // The silhouette is grown by 0.04 and each face below is shrunk by 0.03, so the dark base shows
  // as a border 0.07 wide and as a seam between the faces.
  Shape wedge = [](vec2 p) { return std::min(Polygon(p, top), Polygon(p, front)) - 0.04f; };
  c.Fill(wedge, Hex(0xc98a00));
  c.Fill([](vec2 p) { return Polygon(p, front) + 0.03f; }, Vertical(Hex(0xf5b800), Hex(0xffcf3a)));
  c.Fill([](vec2 p) { return Polygon(p, top) + 0.03f; }, Hex(0xffe37a));
  const vec4 hole = Hex(0xd99a00);
  c.Fill([](vec2 p) { return Circle(p, {-0.42f, -0.32f}, 0.13f); }, hole);
  c.Fill([](vec2 p) { return Circle(p, {0.18f, -0.22f}, 0.17f); }, hole);
  c.Fill([](vec2 p) { return Circle(p, {0.62f, -0.42f}, 0.1f); }, hole);
  c.Fill([](vec2 p) { return Circle(p, {-0.05f, -0.5f}, 0.06f); }, hole);
  c.Fill([](vec2 p) { return Circle(p, {0.45f, 0.33f}, 0.08f); }, Hex(0xf2c84b));
}

void DrawKey(Canvas& c, unsigned body, unsigned rim) {
  // Drawn level, then turned so the bow sits at the lower left, as keys are usually shown.
  float turn = glm::radians(35.0f);
  Shape key = [turn](vec2 q) {
    vec2 p = Rotate(q, -turn) + vec2(0.05f, 0.0f);
    float bow = Circle(p, {-0.5f, 0.0f}, 0.36f);
    float shaft = RoundBox(p, {0.3f, 0.0f}, {0.58f, 0.1f}, 0.05f);
    float tooth1 = RoundBox(p, {0.62f, -0.16f}, {0.07f, 0.22f}, 0.03f);
    float tooth2 = RoundBox(p, {0.8f, -0.11f}, {0.07f, 0.17f}, 0.03f);
    float solid = std::min({bow, shaft, tooth1, tooth2});
    // Cuts the hole in the bow. At its centre `solid` is −0.36 but the negated circle is 0.15, so
    // max puts the point outside. Outlined works from this combined distance, so the hole gets a
    // rim as well.
    return std::max(solid, -Circle(p, {-0.5f, 0.0f}, 0.15f));
  };
  c.Outlined(key, Vertical(Hex(body), glm::mix(Hex(body), vec4(1.0f), 0.35f)), Hex(rim), 0.07f);
  // Repeats the turn and shift of the key shape; if they change there, they must change here or
  // the highlight slides off the bow.
  c.Fill([turn](vec2 q) { return Segment(Rotate(q, -turn) + vec2(0.05f, 0.0f), {-0.72f, 0.1f}, {-0.6f, 0.22f}, 0.035f); },
         kShine);
}

void DrawPlank(Canvas& c) {
  float tilt = glm::radians(-12.0f);
  // Everything on the plank is sampled through this, so grain and dots tilt with the board and can
  // be placed as if it were level.
  auto local = [tilt](vec2 q) { return Rotate(q, -tilt); };
  c.Outlined([local](vec2 q) { return RoundBox(local(q), {0.0f, 0.0f}, {0.92f, 0.3f}, 0.07f); },
             Vertical(Hex(0xb36f32), Hex(0xd99255)), Hex(0x6b3f18), 0.06f);
  const vec4 grain = Hex(0x8a5426);
  c.Fill([local](vec2 q) { return Segment(local(q), {-0.6f, 0.1f}, {0.25f, 0.1f}, 0.018f); }, grain);
  c.Fill([local](vec2 q) { return Segment(local(q), {-0.2f, -0.08f}, {0.6f, -0.08f}, 0.018f); }, grain);
  c.Fill([local](vec2 q) { return Segment(local(q), {-0.45f, -0.17f}, {-0.05f, -0.17f}, 0.015f); }, grain);
  for (float x : {-0.75f, 0.75f}) {
    c.Fill([local, x](vec2 q) { return Circle(local(q), {x, 0.0f}, 0.055f); }, Hex(0x4a2c10));
  }
}

void DrawCoin(Canvas& c) {
  c.Outlined([](vec2 p) { return Circle(p, {0, 0}, 0.92f); }, Vertical(Hex(0xf2a900), Hex(0xffd95a)),
             Hex(0xa86f00), 0.08f);
  // abs of a circle's distance is the distance to its line, so this is a ring from radius 0.605 to
  // 0.675.
  c.Fill([](vec2 p) { return std::abs(Circle(p, {0, 0}, 0.64f)) - 0.035f; }, Hex(0xd19200));
  static const std::array<vec2, 10> star = [] {
    std::array<vec2, 10> v{};
    for (int i = 0; i < 10; ++i) {
      // Starts straight up and steps 36°, with even points on the outer radius and odd ones on the
      // inner, giving five tips.
      float a = glm::half_pi<float>() + glm::pi<float>() * float(i) / 5.0f;
      float r = i % 2 == 0 ? 0.4f : 0.17f;
      v[std::size_t(i)] = {r * std::cos(a), r * std::sin(a)};
    }
    return v;
  }();
  c.Fill([](vec2 p) { return Polygon(p, star); }, Hex(0xd19200));
  c.Fill([](vec2 p) { return Segment(p, {-0.55f, 0.3f}, {-0.3f, 0.58f}, 0.06f); }, kShine);
}

void DrawLock(Canvas& c) {
  Shape shackle = [](vec2 p) {
    // A ring from radius 0.32 to 0.52, cut off below y = 0.25 by the max. The legs start at 0.4,
    // so they overlap the arch and leave no gap.
    float arch = std::max(std::abs(Circle(p, {0.0f, 0.25f}, 0.42f)) - 0.1f, -(p.y - 0.25f));
    float legs = std::min(Segment(p, {-0.42f, 0.4f}, {-0.42f, -0.1f}, 0.1f),
                          Segment(p, {0.42f, 0.4f}, {0.42f, -0.1f}, 0.1f));
    return std::min(arch, legs);
  };
  c.Outlined(shackle, Vertical(Hex(0x8e98a6), Hex(0xd5dbe3)), Hex(0x4b5361), 0.06f);
  // Painted after the shackle to hide the ends of the legs: the body's top is at y = 0.1, while
  // the legs reach down to −0.2.
  c.Outlined([](vec2 p) { return RoundBox(p, {0.0f, -0.4f}, {0.66f, 0.5f}, 0.14f); },
             Vertical(Hex(0xe09a12), Hex(0xffcc45)), Hex(0x7a4d00), 0.07f);
  static const std::array<vec2, 4> slot{{{-0.06f, -0.3f}, {0.06f, -0.3f}, {0.11f, -0.68f}, {-0.11f, -0.68f}}};
  c.Fill([](vec2 p) { return std::min(Circle(p, {0.0f, -0.27f}, 0.14f), Polygon(p, slot)); }, Hex(0x3d2600));
}

void DrawAdMark(Canvas& c) {
  c.Outlined([](vec2 p) { return RoundBox(p, {0, 0}, {0.9f, 0.66f}, 0.28f); },
             Vertical(Hex(0xff7a00), Hex(0xffa940)), Hex(0xa84c00), 0.07f);
  static const std::array<vec2, 3> play{{{-0.26f, -0.38f}, {-0.26f, 0.38f}, {0.42f, 0.0f}}};
  // Subtracting 0.05 grows the triangle and rounds its corners by that much.
  c.Fill([](vec2 p) { return Polygon(p, play) - 0.05f; }, Hex(0xffffff));
}

void DrawBoostSpeed(Canvas& c) {
  c.Outlined([](vec2 p) { return Circle(p, {0, 0}, 0.92f); }, Vertical(Hex(0x1f5fd6), Hex(0x4d93ff)),
             Hex(0x0d3a8a), 0.08f);
  static const std::array<vec2, 6> bolt{
      {{0.2f, 0.8f}, {-0.45f, -0.05f}, {-0.05f, -0.05f}, {-0.25f, -0.8f}, {0.45f, 0.1f}, {0.05f, 0.1f}}};
  c.Outlined([](vec2 p) { return Polygon(p, bolt) - 0.02f; }, Hex(0xffe14d), Hex(0xc98a00), 0.05f);
}

void DrawBoostBox(Canvas& c) {
  const vec4 rim = Hex(0x5e3a14);
  c.Outlined([](vec2 p) { return RoundBox(p, {0, 0}, {0.85f, 0.85f}, 0.1f); }, Hex(0xb9773a), rim, 0.07f);
  c.Outlined([](vec2 p) { return RoundBox(p, {0, 0}, {0.6f, 0.6f}, 0.04f); }, Vertical(Hex(0xcf8c4a), Hex(0xe4a866)),
             Hex(0x7d5024), 0.04f);
  // The diagonal brace is intersected with the inner square, which trims its round ends flush with
  // the frame. The outline follows the trimmed shape.
  c.Outlined([](vec2 p) { return std::max(Segment(p, {-0.62f, -0.62f}, {0.62f, 0.62f}, 0.13f), RoundBox(p, {0, 0}, {0.62f, 0.62f}, 0.0f)); },
             Hex(0xb9773a), rim, 0.04f);
}

void DrawStar(Canvas& c) {
  static const std::array<vec2, 10> star = [] {
    std::array<vec2, 10> v{};
    for (int i = 0; i < 10; ++i) {
      float a = glm::half_pi<float>() + glm::pi<float>() * float(i) / 5.0f;
      float r = i % 2 == 0 ? 0.9f : 0.4f;
      // The tips reach 0.9 up but only 0.9 * cos 36° = 0.73 down, so the star is lowered by 0.06
      // to sit nearer the middle.
      v[std::size_t(i)] = {r * std::cos(a), r * std::sin(a) - 0.06f};
    }
    return v;
  }();
  c.Outlined([](vec2 p) { return Polygon(p, star) - 0.04f; }, Vertical(Hex(0xf5b400), Hex(0xffe066)), Hex(0xa87400),
             0.07f);
}

void DrawJoystickBase(Canvas& c) {
  c.Fill([](vec2 p) { return Circle(p, {0, 0}, 0.96f); }, Hex(0xffffff, 0.22f));
  c.Fill([](vec2 p) { return std::abs(Circle(p, {0, 0}, 0.92f)) - 0.04f; }, Hex(0xffffff, 0.75f));
  for (int i = 0; i < 4; ++i) {
    // Quarter turns place one arrowhead on each side of the base.
    float a = glm::half_pi<float>() * float(i);
    std::array<vec2, 3> arrow{{Rotate({0.0f, 0.8f}, a), Rotate({-0.14f, 0.62f}, a), Rotate({0.14f, 0.62f}, a)}};
    // `arrow` is captured by value, so the lambda holds its own vertices for Polygon's span.
    c.Fill([arrow](vec2 p) { return Polygon(p, arrow) - 0.02f; }, Hex(0xffffff, 0.7f));
  }
}

void DrawJoystickHandle(Canvas& c) {
  c.Outlined([](vec2 p) { return Circle(p, {0, 0}, 0.92f); },
             [](vec2 p) {
               // A radial blend centred up and to the left, reaching the grey at distance 1.4,
               // which makes the knob look rounded.
               float t = glm::clamp(glm::length(p - vec2(-0.3f, 0.35f)) / 1.4f, 0.0f, 1.0f);
               return glm::mix(Hex(0xffffff, 0.95f), Hex(0xcfd3d8, 0.95f), t);
             },
             Hex(0x8d939b, 0.95f), 0.05f);
}

void DrawArrow(Canvas& c) {
  static const std::array<vec2, 3> head{{{0.0f, 0.92f}, {-0.72f, 0.08f}, {0.72f, 0.08f}}};
  Shape arrow = [](vec2 p) {
    // The shaft reaches well into the head: a union of distances is only exact
    // away from the seam, and a shallow overlap would leave an inner line there.
    return std::min(Polygon(p, head), RoundBox(p, {0.0f, -0.2f}, {0.27f, 0.72f}, 0.04f)) - 0.03f;
  };
  c.Outlined(arrow, Hex(0xffffff), Hex(0x3a3a3a), 0.07f);
}

void DrawHand(Canvas& c) {
  const vec4 skin = Hex(0xffffff);
  const float rim = 0.06f;
  // Back to front, each part with its own outline so the fingers stay apart.
  c.Outlined([](vec2 p) { return RoundBox(p, {0.08f, -0.88f}, {0.36f, 0.1f}, 0.03f); }, Hex(0x6fa8ff), kInk, rim);
  c.Outlined([](vec2 p) { return Segment(p, {0.47f, -0.35f}, {0.47f, -0.08f}, 0.12f); }, skin, kInk, rim);
  c.Outlined([](vec2 p) { return Segment(p, {0.27f, -0.3f}, {0.27f, 0.02f}, 0.13f); }, skin, kInk, rim);
  c.Outlined([](vec2 p) { return Segment(p, {0.05f, -0.3f}, {0.05f, 0.06f}, 0.13f); }, skin, kInk, rim);
  // The palm is painted over the lower parts of the three fingers before it, while the two strokes
  // after it lie on top and keep their full outline.
  c.Outlined([](vec2 p) { return RoundBox(p, {0.1f, -0.5f}, {0.42f, 0.32f}, 0.18f); }, skin, kInk, rim);
  c.Outlined([](vec2 p) { return Segment(p, {-0.2f, -0.3f}, {-0.2f, 0.78f}, 0.14f); }, skin, kInk, rim);
  c.Outlined([](vec2 p) { return Segment(p, {-0.28f, -0.55f}, {-0.6f, -0.2f}, 0.13f); }, skin, kInk, rim);
  // Where the hidden fingers meet the palm, so the fist reads as fingers.
  c.Fill([](vec2 p) { return Segment(p, {0.16f, -0.2f}, {0.16f, -0.02f}, 0.015f); }, kInk);
  // Each crease lies midway between two finger centres: 0.37 between 0.27 and 0.47, as 0.16 is
  // between 0.05 and 0.27.
  c.Fill([](vec2 p) { return Segment(p, {0.37f, -0.22f}, {0.37f, -0.06f}, 0.015f); }, kInk);
}

struct Entry {
  std::string_view name;
  std::function<void(Canvas&)> draw;
};

// The single table behind both SpriteNames and GenerateSprite, so a new sprite needs only a row
// here. Row order is the order of SpriteNames and so decides the atlas cells. Names must point to
// storage that lasts, such as these literals, because only views of them are kept.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries{
      {"cheese", DrawCheese},
      {"keyGreen", [](Canvas& c) { DrawKey(c, 0x34b44a, 0x1b6b2a); }},
      {"keyRed", [](Canvas& c) { DrawKey(c, 0xe0382f, 0x841a16); }},
      {"keyBlue", [](Canvas& c) { DrawKey(c, 0x2f7fe8, 0x184a96); }},
      {"plank", DrawPlank},
      {"coin", DrawCoin},
      {"lock", DrawLock},
      {"adMark", DrawAdMark},
      {"boostSpeed", DrawBoostSpeed},
      {"boostBox", DrawBoostBox},
      {"circle", [](Canvas& c) { c.Fill([](vec2 p) { return Circle(p, {0, 0}, 0.97f); }, Hex(0xffffff)); }},
      {"roundedRect",
       [](Canvas& c) { c.Fill([](vec2 p) { return RoundBox(p, {0, 0}, {0.97f, 0.97f}, 0.4f); }, Hex(0xffffff)); }},
      {"joystickBase", DrawJoystickBase},
      {"joystickHandle", DrawJoystickHandle},
      {"arrow", DrawArrow},
      {"hand", DrawHand},
      {"star", DrawStar},
  };
  return entries;
}

}  // namespace

std::span<const std::string_view> SpriteNames() {
  // Static, so the returned span stays valid after the call.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Entry& e : Entries()) out.push_back(e.name);
    return out;
  }();
  return names;
}

std::optional<Bitmap> GenerateSprite(std::string_view name, int size) {
  size = std::clamp(size, 8, 1024);
  for (const Entry& e : Entries()) {
    if (e.name != name) continue;
    // The canvas is allocated only once the name has matched, so an unknown name costs just the
    // search.
    Canvas canvas(size);
    e.draw(canvas);
    return canvas.ToImage();
  }
  return std::nullopt;
}

glm::vec4 SpriteBorder(std::string_view name, int size) {
  // Uses the same clamp as GenerateSprite, so the border fits the image really produced.
  size = std::clamp(size, 8, 1024);
  // The numbers below repeat the 0.4 radius and 0.97 half extent of the "roundedRect" row and must
  // change with it. At size 128, 0.43 * 64 = 27.52 rounds up to 28, and one spare pixel makes 29.
  if (name != "roundedRect") return glm::vec4(0.0f);
  // The corner radius plus the margin, from the shape above, rounded up to whole pixels.
  float border = std::ceil((0.4f + 0.03f) * float(size) * 0.5f) + 1.0f;
  return glm::vec4(border);
}

}  // namespace engine
