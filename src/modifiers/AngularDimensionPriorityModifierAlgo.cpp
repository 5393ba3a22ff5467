// The angular dimension priority modifier.
#include "vemo/modifiers/AngularDimensionPriorityModifierAlgo.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/modifiers/CurveLengthInternal.h"

namespace Vemo {

namespace {

// The priority of settings made from TurnOn, the weight when the algorithm has no settings.
constexpr std::int64_t kTurnOnPriority = 1;

// The value truncated toward zero, held within the signed 64-bit range (NaN gives 0).
std::int64_t clampedPriority(double value)
{
    // 2^63, the first double above the range.
    constexpr double kLimit = 9223372036854775808.0;
    // This test has to come first: every comparison with NaN is false, so NaN would pass both
    // range checks below and reach the cast, where converting it is undefined behaviour.
    if (std::isnan(value)) {
        return 0;
    }
    // The limit itself is excluded because the largest signed 64-bit value is 2^63 - 1, which a
    // double cannot hold exactly; 2^63 would already overflow the cast.
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // Only values strictly between the two limits arrive here, so the cast is defined: 7.9 becomes
    // 7 and -7.9 becomes -7.
    return static_cast<std::int64_t>(value);
}

// The angular dimensions of the whole recipe, in order.
std::vector<std::shared_ptr<AngularDimension>> angularDimensionsOf(const DimensionRecipe& recipe)
{
    std::vector<std::shared_ptr<AngularDimension>> result;
    forEachProposal(&recipe, [&result](const std::shared_ptr<FungibleConstraint>& proposal) {
        if (proposal->type() == ConstraintType::AngularDimension) {
            if (auto angular = std::dynamic_pointer_cast<AngularDimension>(proposal)) {
                result.push_back(std::move(angular));
            }
        }
    });
    return result;
}

}  // namespace

const BitSet<2>& AngularDimensionPriorityModifierAlgo::footPrint()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together, and the returned reference stays valid until the program ends.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

AngularDimensionPriorityModifierAlgo::AngularDimensionPriorityModifierAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

AngularDimensionPriorityModifierAlgo::~AngularDimensionPriorityModifierAlgo() = default;

bool AngularDimensionPriorityModifierAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const double weight = static_cast<double>(algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority);
    // The raise is applied once per element, so a recipe that several elements point to has its
    // angular dimensions raised once for each of them, each time against that view's longest line.
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        const auto angulars = angularDimensionsOf(*element.recipe);
        if (angulars.empty()) {
            continue;
        }
        // The longest line and the running minimum, in which a running value of 0 gives way to the next.
        double longest = 0.0;
        double shortest = 0.0;
        for (const auto& curve : element.viewData->view()->edges()) {
            if (!curve || curve->type() != GeometryType::Line) {
                continue;
            }
            const double length = lineLikeCurveLength(*curve);
            longest = std::max(longest, length);
            shortest = shortest == 0.0 ? length : std::min(shortest, length);
        }
        // The longest length is the divisor of the ratio below, so a view without a positive one
        // is left before any priority or footprint is touched.
        if (!(longest > 0.0 && shortest > 0.0)) {
            continue;
        }
        for (const auto& angular : angulars) {
            // The two edges are not checked for being lines or for belonging to this view, so the
            // ratio is not bound to stay at or below 1.
            const auto& edge1 = angular->edge1();
            const auto& edge2 = angular->edge2();
            if (!edge1 || !edge2 || edge1->curve() == nullptr || edge2->curve() == nullptr) {
                continue;
            }
            const double length1 = lineLikeCurveLength(*edge1);
            const double length2 = lineLikeCurveLength(*edge2);
            const double longer = length1 > length2 ? length1 : length2;
            const double ratio = longer / longest;
            // The sum is formed in double and truncated as a whole, so the addition cannot
            // overflow an integer. With priority 5, weight 10, a longer edge of 30 and a longest
            // line of 40, the ratio is 0.75 and 5 + 7.5 = 12.5 is stored as 12.
            angular->setPriority(clampedPriority(static_cast<double>(angular->priority()) + weight * ratio));
            angular->setFootPrint(footPrint());
        }
    }
    return true;
}

}  // namespace Vemo
