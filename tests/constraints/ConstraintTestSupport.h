// What the tests of the constraint generators share: the stage the test host gives their definitions,
// plain settings, a run of one definition on a harness and a harness in either correction mode.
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
