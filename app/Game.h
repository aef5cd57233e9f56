#pragma once

#include "app/Options.h"

namespace larnwick {

/// Builds the game on the real platform services and runs its frame loop.
/// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace larnwick
