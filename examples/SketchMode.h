// The example host's sketch mode: registers the constraint generators, the host dimension generators, the
// sketch modifiers and the redundancy removers through host definitions, reads a sketch (by default a sample
// plate written into the program), puts the sketch's own constraints and dimensions into a recipe, prints the
// constraints and dimensions the recipe then holds and which of them the removers demoted, raised or merged.
//
//   vemo_example_host --sketch [sketch.json]
//   vemo_example_host --sketch examples/sketches/slotted_plate.json   a sketch with constraints of its own
#pragma once

#include <filesystem>
#include <optional>

namespace Example {

// Runs the sketch mode on the sketch file, or on the sample sketch when there is none; returns the
// process's exit code (0 when every step succeeded).
int runSketchMode(const std::optional<std::filesystem::path>& sketchPath);

}  // namespace Example
