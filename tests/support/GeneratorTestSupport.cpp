// Small helpers of the generator and modifier tests.
#include "support/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/RecipeHarness.h"

namespace Vemo {

// Gives tests access to the registered algorithms' default settings, a comparable text form of a
// recipe's requirements, and a way to run chosen algorithms alone. Both the lookup and the
// switching off go through the definitions of the one algorithm manager and match them by exact
// name.
std::shared_ptr<IAlgoSettings> GeneratorTestSupport::registeredDefault(const std::string& name)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    for (const auto& def : manager.getAlgoDefs()) {
        if (def && def->name() == name) {
            return manager.getDefaultSettings(def);
        }
    }
    ADD_FAILURE() << "no registered definition \"" << name << "\"";
    return nullptr;
}

RequirementLines GeneratorTestSupport::requirementLines(const RecipeHarness& harness,
                                                        const std::function<std::string(const std::string&)>& rename)
{
    RequirementLines lines;
    for (const auto& requirement : harness.requirements()) {
        // A null requirement still adds an empty list, so the positions in the result match those
        // in the harness.
        std::vector<std::string> proposals;
        if (requirement) {
            for (const auto& proposal : requirement->fungibleConstraints()) {
                const std::string line = harness.describe(proposal);
                // An empty function leaves the harness's line as it is; calling it would throw.
                proposals.push_back(rename ? rename(line) : line);
            }
        }
        lines.push_back(proposals);
    }
    return lines;
}

void GeneratorTestSupport::leaveOnly(RecipeHarness& harness, const std::set<std::string>& names)
{
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        const AlgorithmType stage = def->type();
        // Only these three stages are thinned out; algorithms of other stages keep their settings
        // even when their names are not in the set.
        const bool proposesOrReworks = stage == AlgorithmType::DimensionGenerator ||
                                       stage == AlgorithmType::PriorityModifier ||
                                       stage == AlgorithmType::RedundantDimensionRemoval;
        if (proposesOrReworks && names.count(def->name()) == 0) {
            harness.settings().algoSettings.setAlgoSetting(def->createAlgorithmSettings(TurnOff{}));
        }
    }
}

}  // namespace Vemo
