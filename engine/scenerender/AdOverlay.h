#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect2D.h"

namespace engine {

class LocalAdsNetwork;
class SpriteAtlas;
struct UiDraw;

/// Where the house advertisements go on a screen, pixels with the origin at the
/// bottom left. Each part is there only while it shows.
struct AdLayout {
  /// The banner bar along the bottom edge.
  std::optional<Rect2D> banner;
  /// The full-screen interstitial or rewarded advertisement.
  std::optional<Rect2D> fullScreen;
  /// Its close button, once the player may close it.
  std::optional<Rect2D> closeButton;
  /// The rewarded advertisement's seconds left, until it has been watched to the end.
  std::optional<Rect2D> countdown;
};

/// Draws the local ads network's house advertisements over the game and takes the
/// pointer while they show: a banner bar at the bottom whenever a banner is active; a
/// full-screen interstitial whose close button appears once its close delay has
/// passed; a rewarded advertisement with its seconds left ("5", "4", ...) and a close
/// button. Pressing and releasing on the close button closes the advertisement
/// through LocalAdsNetwork::PressClose, so a rewarded one closed early earns nothing.
/// It keeps only which pointers it holds; the network keeps the advertisements'
/// state.
class AdOverlay {
 public:
  /// Colours of the house advertisements (straight-alpha RGBA, 0..1).
  static constexpr glm::vec4 kBannerColour{0.125f, 0.141f, 0.180f, 1.0f};
  static constexpr glm::vec4 kAccentColour{0.949f, 0.761f, 0.188f, 1.0f};
  static constexpr glm::vec4 kScreenColour{0.078f, 0.086f, 0.110f, 1.0f};
  static constexpr glm::vec4 kCardColour{0.169f, 0.188f, 0.251f, 1.0f};
  static constexpr glm::vec4 kButtonColour{0.95f, 0.95f, 0.95f, 1.0f};

  /// Where each part shows now on a screen of `screen` pixels.
  static AdLayout LayoutFor(const LocalAdsNetwork& ads, glm::ivec2 screen);
  /// The text on the rewarded advertisement's countdown: whole seconds left, rounded
  /// up ("5" at the start of a five-second advertisement); empty once it is watched.
  static std::string CountdownText(const LocalAdsNetwork& ads);

  /// Appends the advertisements on screen to `out`, over everything already there.
  static void Append(const LocalAdsNetwork& ads, const SpriteAtlas& atlas, glm::ivec2 screen, std::vector<UiDraw>& out);

  /// A pointer (mouse button -1, -2, -3 or a finger id) went down at `pixel`. Returns
  /// true when the overlay takes it (the game must not see the press, nor its
  /// release): over a full-screen advertisement or over the banner.
  bool PointerDown(LocalAdsNetwork& ads, int pointerId, glm::vec2 pixel, glm::ivec2 screen);
  /// The pointer went up at `pixel`; true when the overlay held it. A release on the
  /// close button that was also pressed on it closes the advertisement.
  bool PointerUp(LocalAdsNetwork& ads, int pointerId, glm::vec2 pixel, glm::ivec2 screen);

 private:
  std::set<int> held_;
  std::optional<int> closePressedBy_;
};

}  // namespace engine
