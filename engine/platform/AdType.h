#pragma once

namespace engine {

/// The kinds of advertisement the mediation service offers.
enum class AdType { Banner, Interstitial, Rewarded };

/// Banner sizes.
enum class AdSize { Banner, AdaptiveBanner };

}  // namespace engine
