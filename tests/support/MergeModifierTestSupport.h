// Small helpers of the merge and priority modifier tests: dimensions between the points of a sketch read
// from JSON, footprints from bit numbers, the identity of a host-registered modifier, the recipe's requirements as
// lines, and a modifier built from its public constructor on a harness's chain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AlgorithmType.h"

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

// The identity of a host-registered modifier of a fixed number: its kAlgoNum, its footprint static (made once,
// holding only the number's bit), and the name, number and type of its host definition Def.
template <class Algorithm, class Def>
void expectIdentity(std::uint32_t number, const std::string& name, AlgorithmType type)
{
    EXPECT_EQ(Algorithm::kAlgoNum, number);
    EXPECT_EQ(&Algorithm::footPrint(), &Algorithm::footPrint());
    EXPECT_EQ(Algorithm::footPrint(), bits({number}));
    Def def;
    EXPECT_EQ(def.name(), name);
    EXPECT_EQ(def.getAlgoNum(), number);
    EXPECT_EQ(def.type(), type);
}

// A linear dimension between the document's points of the two item ids.
inline std::shared_ptr<LinearDimension> linear(const SketchDocument& document, const std::string& start,
                                               const std::string& end, LinearDimension::Direction direction)
{
    return std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(document.point(start)),
                                             std::shared_ptr<IViewPoint>(document.point(end)), direction);
}

// A linear dimension to seed: between the document's points of two item ids, with its direction.
struct LinearSeed {
    const char* start;
    const char* end;
    LinearDimension::Direction direction;
};

// Seeds the dimensions between the harness document's points, each a requirement of its own with the
// footprint and priority, in the order given.
inline void seedLinears(RecipeHarness& harness, const std::vector<LinearSeed>& seeds, const BitSet<2>& footPrint,
                        std::int64_t priority)
{
    for (const auto& seed : seeds) {
        harness.seed(linear(harness.document(), seed.start, seed.end, seed.direction), footPrint, priority);
    }
}

// The description of a linear dimension between the two points at priority 100 in the green zone, with the
// footprint bits as written: "LinearDimension [Q1 Q2] p100 Green fp{39,41}".
inline std::string seedLine(const char* start, const char* end, const char* bitsText)
{
    return std::string("LinearDimension [") + start + " " + end + "] p100 Green fp{" + bitsText + "}";
}

// Two outlines of inclined lines only, Q1 to Q4 in order: a square turned by 45 degrees, Q1 (0, 0),
// Q2 (10, 10), Q3 (0, 20), Q4 (-10, 10) (a rhombus whose sides all have one length and whose neighbours
// share an end), and a parallelogram whose sides do not meet at right angles, Q1 (0, 0), Q2 (20, 5),
// Q3 (30, 15), Q4 (10, 10).
inline const char* const kTurnedSquare = R"({
  "points": {"Q1": {"x": 0, "y": 0}, "Q2": {"x": 10, "y": 10}, "Q3": {"x": 0, "y": 20}, "Q4": {"x": -10, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "L2": {"type": "SketchLine", "start_point": "Q2", "end_point": "Q3"},
             "L3": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
             "L4": {"type": "SketchLine", "start_point": "Q4", "end_point": "Q1"}}
})";
inline const char* const kInclinedParallelogram = R"({
  "points": {"Q1": {"x": 0, "y": 0}, "Q2": {"x": 20, "y": 5}, "Q3": {"x": 30, "y": 15}, "Q4": {"x": 10, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "L2": {"type": "SketchLine", "start_point": "Q2", "end_point": "Q3"},
             "L3": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
             "L4": {"type": "SketchLine", "start_point": "Q4", "end_point": "Q1"}}
})";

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
