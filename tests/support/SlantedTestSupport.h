// What the slanted-edge and chamfer generator tests read back from a harness: each requirement as the list
// of its proposals' descriptions (a linear dimension names its direction: "LinearDimension(H)", "(V)" or
// "(A)"), and a pipeline run limited to chosen definitions of the registry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"

#include "support/RecipeHarness.h"

namespace Vemo {
namespace SlantedTest {

using Requirement = std::vector<std::string>;
using Requirements = std::vector<Requirement>;

// The harness's description, a linear dimension's type naming its direction.
inline std::string describe(const RecipeHarness& harness, const std::shared_ptr<FungibleConstraint>& proposal)
{
    std::string text = harness.describe(proposal);
    if (const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
        const char* kinds[] = {"(H)", "(V)", "(A)"};
        const auto kind = static_cast<std::int32_t>(linear->directionType());
        text.insert(std::string("LinearDimension").size(), kind >= 0 && kind <= 2 ? kinds[kind] : "(?)");
    }
    return text;
}

// Every requirement of the recipe, in order, as its proposals' descriptions (renamed by the function when
// one is given, as HostDrawing::named does).
inline Requirements requirementsOf(const RecipeHarness& harness,
                                   const std::function<std::string(const std::string&)>& rename = nullptr)
{
    Requirements result;
    for (const auto& requirement : harness.requirements()) {
        Requirement proposals;
        for (const auto& proposal : requirement->fungibleConstraints()) {
            const std::string text = describe(harness, proposal);
            proposals.push_back(rename ? rename(text) : text);
        }
        result.push_back(proposals);
    }
    return result;
}

// The same, as a sorted list: for comparisons after a pipeline run, which sorts the requirements.
inline Requirements sortedRequirementsOf(const RecipeHarness& harness)
{
    Requirements result = requirementsOf(harness);
    std::sort(result.begin(), result.end());
    return result;
}

// Switches every registered definition whose number is not listed off for the harness's recipe, so that
// runPipeline shows what the listed ones do, through the registry's order and their registered defaults.
inline void runOnly(RecipeHarness& harness, const std::set<std::uint32_t>& algoNums)
{
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        if (algoNums.count(def->getAlgoNum()) == 0) {
            harness.settings().algoSettings.setAlgoSetting(def->createAlgorithmSettings(TurnOff{}));
        }
    }
}

}  // namespace SlantedTest
}  // namespace Vemo
