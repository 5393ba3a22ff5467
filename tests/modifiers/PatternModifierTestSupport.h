// What the tests of the pattern priority modifiers share: proposals seeded into a harness's recipe as a
// generator or the user made them, and a run of one modifier definition on the harness.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"

#include "support/RecipeHarness.h"

namespace Vemo {
namespace PatternModifierTest {

// The priority every seeded proposal starts with.
constexpr std::int64_t kSeedPriority = 10;
// The footprint bit of the generated proposals (any generator's bit serves).
constexpr std::size_t kGeneratorBit = 5;

// A proposal to seed: generated (Green, with the generator's bit) or the user's own (Dominant, no bit).
struct Seed {
    std::shared_ptr<FungibleConstraint> proposal;
    bool userDefined = false;
};

inline Seed generated(std::shared_ptr<FungibleConstraint> proposal)
{
    return Seed{std::move(proposal), false};
}

inline Seed user(std::shared_ptr<FungibleConstraint> proposal)
{
    return Seed{std::move(proposal), true};
}

// Each seed as a requirement of its own, in order, at the seed priority.
inline void seedAll(RecipeHarness& harness, const std::vector<Seed>& seeds)
{
    for (const Seed& seed : seeds) {
        ASSERT_TRUE(seed.proposal);
        if (seed.userDefined) {
            seed.proposal->setZone(DimensionZone::Dominant);
            harness.seed(seed.proposal, BitSet<2>(), kSeedPriority);
        } else {
            harness.seed(seed.proposal, BitSet<2>::single(kGeneratorBit), kSeedPriority);
        }
    }
}

// Runs the definition once with the settings, expects it to execute and return true, and gives the
// descriptions of every proposal then held.
template <class Def>
std::vector<std::string> runAndDescribe(RecipeHarness& harness, std::shared_ptr<IAlgoSettings> settings)
{
    Def definition;
    const RecipeHarness::RunResult result = harness.run(definition, std::move(settings));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return harness.descriptions();
}

}  // namespace PatternModifierTest
}  // namespace Vemo
