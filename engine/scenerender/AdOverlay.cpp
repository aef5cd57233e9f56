/*
 * Places, draws and handles pointer input for advertisements whose state lives in LocalAdsNetwork.
 * LayoutFor works out the rectangles afresh from that state and the screen size, and both drawing
 * and hit testing go through it, so what is shown and what can be pressed agree. PointerDown
 * claims a pointer and PointerUp releases it; closing takes a press and a release by the same
 * pointer on the close button.
 */
#include "engine/scenerender/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/LocalAdsNetwork.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {

// A part that is not showing contains no point.
bool Contains(const std::optional<Rect2D>& rect, glm::vec2 p) { return rect && rect->Contains(p.x, p.y); }

// Makes a plain coloured rectangle, or a tinted sprite when the name is found in the atlas; an
// unknown name still draws, with the default sprite value.
UiDraw Quad(Rect2D rect, glm::vec4 colour, const SpriteAtlas& atlas, const char* sprite = nullptr) {
  UiDraw draw;
  draw.rect = rect;
  draw.colour = colour;
  if (sprite) {
    if (std::optional<TextureRegion> region = atlas.Find(sprite)) draw.sprite = *region;
  }
  return draw;
}

UiDraw Text(Rect2D rect, std::string text, float pixels, glm::vec4 colour, HorizontalAlignment horizontal) {
  UiDraw draw;
  draw.kind = UiDraw::Kind::Text;
  draw.rect = rect;
  draw.text = std::move(text);
  draw.fontSize = pixels;
  draw.colour = colour;
  draw.alignment = {horizontal, VerticalAlignment::Middle};
  draw.wrap = false;
  draw.richText = false;
  return draw;
}

// Sizes follow the shorter side so that they match in portrait and landscape; a negative size
// counts as zero.
float ShortSide(glm::ivec2 screen) { return float(std::max(std::min(screen.x, screen.y), 0)); }

}  // namespace

AdLayout AdOverlay::LayoutFor(const LocalAdsNetwork& ads, glm::ivec2 screen) {
  AdLayout layout;
  const float width = float(std::max(screen.x, 0));
  const float height = float(std::max(screen.y, 0));
  if (ads.bannerActive()) {
    // On a 1280x720 screen, 9% of 720 is 64.8, so the bar is 65 pixels high. The outer min keeps
    // the 24-pixel floor from exceeding a tiny screen.
    const float bar = std::min(std::clamp(std::round(ShortSide(screen) * 0.09f), 24.0f, 160.0f), height);
    layout.banner = Rect2D{0.0f, 0.0f, width, bar};
  }
  if (ads.shownAd()) {
    layout.fullScreen = Rect2D{0.0f, 0.0f, width, height};
    // At 1280x720 the button is 72 pixels and its margin 22, which puts the close button at (1186,
    // 626). With y counted from the bottom that is the top right corner; the countdown takes the
    // top left.
    const float button = std::clamp(std::round(ShortSide(screen) * 0.1f), 32.0f, 160.0f);
    const float margin = std::round(button * 0.3f);
    if (ads.closeAvailable()) layout.closeButton = Rect2D{width - margin - button, height - margin - button, button, button};
    if (*ads.shownAd() == AdType::Rewarded && !ads.rewardedCompleted()) {
      layout.countdown = Rect2D{margin, height - margin - button, button, button};
    }
  }
  return layout;
}

std::string AdOverlay::CountdownText(const LocalAdsNetwork& ads) {
  // An empty optional compares unequal to Rewarded, so having no advertisement also gives empty
  // text.
  if (ads.shownAd() != AdType::Rewarded || ads.rewardedCompleted()) return {};
  // 4.2 seconds left shows "5". The floor of 1 avoids showing "0" before the network reports
  // completion.
  return std::to_string(std::max(1, int(std::ceil(ads.rewardedRemaining()))));
}

// Entries are pushed back to front, so a later one covers an earlier one.
void AdOverlay::Append(const LocalAdsNetwork& ads, const SpriteAtlas& atlas, glm::ivec2 screen,
                       std::vector<UiDraw>& out) {
  const AdLayout layout = LayoutFor(ads, screen);
  // A full-screen advertisement hides the banner, so the banner is not drawn beneath it.
  if (layout.banner && !layout.fullScreen) {
    const Rect2D bar = *layout.banner;
    const float edge = std::max(2.0f, std::round(bar.height * 0.05f));
    out.push_back(Quad(bar, kBannerColour, atlas));
    out.push_back(Quad({bar.x, bar.Top() - edge, bar.width, edge}, kAccentColour, atlas));
    // For a 65-pixel bar the icon is 39 and the inset 13, so the text starts 65 pixels from the
    // left.
    const float icon = std::round(bar.height * 0.6f);
    const float inset = std::round((bar.height - icon) * 0.5f);
    out.push_back(Quad({bar.x + inset, bar.y + inset, icon, icon}, glm::vec4(1.0f), atlas, "adMark"));
    out.push_back(Text({bar.x + inset * 2 + icon, bar.y, bar.width * 0.5f, bar.height - edge}, "Larnwick: find the cheese!",
                       std::round(bar.height * 0.4f), glm::vec4(1.0f), HorizontalAlignment::Left));
  }
  if (!layout.fullScreen) return;
  const Rect2D full = *layout.fullScreen;
  const float unit = ShortSide(screen);
  out.push_back(Quad(full, kScreenColour, atlas));
  // Centred on the screen: at 1280x720 the card is 576x504 with its corner at (352, 108).
  const Rect2D card{full.width * 0.5f - unit * 0.4f, full.height * 0.5f - unit * 0.35f, unit * 0.8f, unit * 0.7f};
  UiDraw cardDraw = Quad(card, kCardColour, atlas, "roundedRect");
  // Scales the rounded border with the card; it is 1 when the short side is 720.
  cardDraw.borderScale = unit / 720.0f;
  out.push_back(cardDraw);
  const float icon = std::round(unit * 0.3f);
  out.push_back(Quad({card.x + (card.width - icon) * 0.5f, card.Top() - icon - unit * 0.06f, icon, icon},
                     glm::vec4(1.0f), atlas, "cheese"));
  out.push_back(Text({card.x, card.y + unit * 0.14f, card.width, unit * 0.12f}, "Larnwick", std::round(unit * 0.08f),
                     glm::vec4(1.0f), HorizontalAlignment::Center));
  const bool rewarded = *ads.shownAd() == AdType::Rewarded;
  std::string caption = rewarded ? (ads.rewardedCompleted() ? "Reward earned" : "Watch to the end for a reward")
                                 : "Advertisement";
  out.push_back(Text({card.x, card.y + unit * 0.04f, card.width, unit * 0.08f}, std::move(caption),
                     std::round(unit * 0.04f), kAccentColour, HorizontalAlignment::Center));
  if (layout.countdown) {
    out.push_back(Quad(*layout.countdown, kCardColour, atlas, "circle"));
    out.push_back(Text(*layout.countdown, CountdownText(ads), std::round(layout.countdown->height * 0.5f),
                       glm::vec4(1.0f), HorizontalAlignment::Center));
  }
  if (layout.closeButton) {
    out.push_back(Quad(*layout.closeButton, kButtonColour, atlas, "circle"));
    out.push_back(Text(*layout.closeButton, "\xC3\x97", std::round(layout.closeButton->height * 0.7f), kScreenColour,
                       HorizontalAlignment::Center));
  }
}

// A full-screen advertisement takes presses anywhere, a banner just those on its bar. `pixel` must
// use the layout's bottom-left origin.
bool AdOverlay::PointerDown(LocalAdsNetwork& ads, int pointerId, glm::vec2 pixel, glm::ivec2 screen) {
  const AdLayout layout = LayoutFor(ads, screen);
  if (!layout.fullScreen && !Contains(layout.banner, pixel)) return false;
  // Remembered so that the release is claimed too, even if the advertisement has gone by then.
  held_.insert(pointerId);
  // The first pointer to press the button owns the close; a second finger is held but cannot
  // trigger it.
  if (Contains(layout.closeButton, pixel) && !closePressedBy_) closePressedBy_ = pointerId;
  return true;
}

bool AdOverlay::PointerUp(LocalAdsNetwork& ads, int pointerId, glm::vec2 pixel, glm::ivec2 screen) {
  // A pointer that was not taken on its press is left to the game, even if it is released over an
  // advertisement.
  if (!held_.erase(pointerId)) return false;
  if (closePressedBy_ == pointerId) {
    // Cleared wherever the release lands, so sliding off the button cancels the close and lets
    // another pointer try.
    closePressedBy_.reset();
    // Uses the layout at release time, so the button must still be showing.
    if (Contains(LayoutFor(ads, screen).closeButton, pixel)) ads.PressClose();
  }
  return true;
}

}  // namespace engine
