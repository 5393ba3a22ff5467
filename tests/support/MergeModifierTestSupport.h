// Small helpers of the merge and priority modifier tests: dimensions between the points of a sketch read
// from JSON, footprints from bit numbers, the recipe's requirements as lines, and a modifier built from
// its public constructor on a harness's chain.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/GeneratorTestSupport.h"
#include "support/RecipeHarness.h"
#include "support/SketchJsonFixtures.h"

namespace Vemo {
namespace merger_test {

inline BitSet<2> bits(std::initializer_list<std::size_t> numbers)
{
    BitSet<2> footPrint;
    for (const auto n : numbers) {
        footPrint.set(n);
    }
    return footPrint;
}

// A linear dimension between the document's points of the two item ids.
inline std::shared_ptr<LinearDimension> linear(const SketchDocument& document, const std::string& start,
                                               const std::string& end, LinearDimension::Direction direction)
{
    return std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(document.point(start)),
                                             std::shared_ptr<IViewPoint>(document.point(end)), direction);
}

// Every requirement of the recipe, in recipe order, as the descriptions of its proposals in their order.
inline RequirementLines lines(const RecipeHarness& harness)
{
    return GeneratorTestSupport::requirementLines(harness);
}

// The requirement lines as text, for failure messages.
inline std::string printed(const RequirementLines& requirements)
{
    std::string text;
    for (const auto& requirement : requirements) {
        text += "{";
        for (const auto& line : requirement) {
            text += "\n  \"" + line + "\",";
        }
        text += "}\n";
    }
    return text;
}

// The modifier built from its public constructor on the harness's chain (one element per view, in chain
// order) and recipe, holding the settings; execute's result.
template <class Algorithm>
bool runConstructed(RecipeHarness& harness, std::shared_ptr<IAlgoSettings> settings)
{
    std::vector<AutoDimensionViewDataDimPriorityModifierContext> elements;
    for (auto& viewData : harness.chainInfo().viewData) {
        elements.push_back({&viewData, &harness.recipe()});
    }
    Algorithm algorithm(
        IAutoDimensionPriorityModifierAlgorithm::Context(std::move(elements), &harness.chainInfo(), &harness.recipe()));
    algorithm.algoSettings(std::move(settings));
    return algorithm.execute();
}

}  // namespace merger_test
}  // namespace Vemo
