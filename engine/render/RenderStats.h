#pragma once

#include <cstddef>

namespace engine {

/// What the last frame cost, for benchmarks and the debug overlay.
struct RenderStats {
  std::size_t drawCalls = 0;
  std::size_t triangles = 0;
  std::size_t meshDraws = 0;
  std::size_t uiBatches = 0;
};

}  // namespace engine
