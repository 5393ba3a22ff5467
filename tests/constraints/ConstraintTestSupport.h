// What the tests of the constraint generators share: the stage the test host gives their definitions,
// plain settings, a run of one definition on a harness, a harness in either correction mode, and a drawing
// of two rectangles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmType.h"

#include "support/RecipeHarness.h"

namespace Vemo {

// Two rectangles side by side: P1 .. P4 with lines L1 .. L4 (L1 the bottom) and, 10 to the right, R1 .. R4
// with lines M1 .. M4.
inline const char* const kTwoRectangles = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 5}, "P4": {"x": 0, "y": 5},
             "R1": {"x": 20, "y": 0}, "R2": {"x": 30, "y": 0}, "R3": {"x": 30, "y": 5}, "R4": {"x": 20, "y": 5}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "M1": {"type": "SketchLine", "start_point": "R1", "end_point": "R2"},
             "M2": {"type": "SketchLine", "start_point": "R2", "end_point": "R3"},
             "M3": {"type": "SketchLine", "start_point": "R3", "end_point": "R4"},
             "M4": {"type": "SketchLine", "start_point": "R4", "end_point": "R1"}}
})";

// The stage the test host gives the constraint generators: with the dimension generators.
constexpr AlgorithmType kConstraintStage = AlgorithmType::DimensionGenerator;

// Plain settings of the definition: enabled, with the values given.
template <class Def>
std::shared_ptr<IAlgoSettings> plainSettings(std::int64_t priority, double linearTolerance = 1e-6,
                                             double angularTolerance = 1e-4)
{
    return std::make_shared<typename Def::SettingsType>(priority, linearTolerance, angularTolerance);
}

// Runs the definition once on the harness's recipe (the definition's enabled settings when none are
// given), expects it to execute and return true, and gives the descriptions of every proposal then held.
template <class Def>
std::vector<std::string> runAndDescribe(RecipeHarness& harness, std::shared_ptr<IAlgoSettings> settings = nullptr)
{
    Def definition(kConstraintStage);
    const RecipeHarness::RunResult result = harness.run(definition, std::move(settings));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return harness.descriptions();
}

// A harness on the JSON sketch, in correction mode when asked.
inline RecipeHarness harnessFor(const std::string& json, bool correctionMode = false)
{
    RecipeHarness harness = RecipeHarness::fromJson(json);
    harness.settings().geometryCorrectionMode = correctionMode;
    return harness;
}

}  // namespace Vemo
