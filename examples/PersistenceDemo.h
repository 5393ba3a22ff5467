// The example host's save and restore: the engine's state in each of the three forms, each restored into a
// new engine on the same view and compared with the engine it came from.
#pragma once

#include "vemo/vemo.h"

namespace Example {

// Saves the engine in the text, binary and XML forms, restores each state into a new engine built on the
// engine's view, and prints per form the size of the state and whether every recipe and the engine-level
// recipe came back with the same requirements; throws std::runtime_error when one did not.
void saveAndRestore(const Vemo::DimensionEngine& engine);

}  // namespace Example
