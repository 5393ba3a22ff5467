// The example host's sketch mode: registers the constraint generators, the host dimension generators and
// the sketch modifiers through host definitions, reads a sketch (by default a sample plate written into
// the program) and prints the constraints and dimensions a recipe proposes.
//
//   vemo_example_host --sketch [sketch.json]
#pragma once

#include <filesystem>
#include <optional>

namespace Example {

// Runs the sketch mode on the sketch file, or on the sample sketch when there is none; returns the
// process's exit code (0 when every step succeeded).
int runSketchMode(const std::optional<std::filesystem::path>& sketchPath);

}  // namespace Example
