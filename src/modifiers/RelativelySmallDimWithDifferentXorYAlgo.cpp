// The relatively small dimension modifier and its definition's factory.
#include "vemo/modifiers/RelativelySmallDimWithDifferentXorYAlgo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/LinearDimensionEndsInternal.h"

namespace Vemo {

namespace {

// A length replaces the longest one only when it exceeds it by more than this.
constexpr double kLengthTolerance = 1e-6;
// Below this percentage of the longest dimension of its view a dimension is relatively small.
constexpr double kSmallPercentage = 5.0;

}  // namespace

RelativelySmallDimWithDifferentXorYAlgo::RelativelySmallDimWithDifferentXorYAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RelativelySmallDimWithDifferentXorYAlgo::~RelativelySmallDimWithDifferentXorYAlgo() = default;

bool RelativelySmallDimWithDifferentXorYAlgo::execute()
{
    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr || !element.viewData->view()) {
            continue;
        }
        std::vector<std::shared_ptr<LinearDimension>> dimensions;
        for (const auto& proposal : getFungibleConstraintsForView(mContext, element.viewData->view())) {
            if (proposal->type() != ConstraintType::LinearDimension) {
                continue;
            }
            if (auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
                dimensions.push_back(std::move(dimension));
            }
        }

        double longest = 0.0;
        for (const auto& dimension : dimensions) {
            const double length = dimension->measuringDistance();
            if (length - longest > kLengthTolerance) {
                longest = length;
            }
        }
        // Without a dimension longer than the tolerance no ratio is defined: every dimension counts as
        // relatively small.
        const bool haveLongest = longest > 0.0;

        for (const auto& dimension : dimensions) {
            if (dimension->hasFootPrintOf(ChamferDimGenAlgoDef::footPrint()) || !dimension->startPoint() ||
                !dimension->endPoint()) {
                continue;
            }
            const auto alternatives = getAxisAlignedDimensions(dimension, false);
            const bool allOffset = std::all_of(alternatives.begin(), alternatives.end(), [](const auto& alternative) {
                return !alternative || LinearDimensionEnds::hasOffsetEnds(*alternative);
            });
            if (!allOffset) {
                continue;
            }
            // The percentage truncated toward zero is below 5 exactly when the percentage itself is; the
            // comparison in doubles also keeps a value no integer holds (NaN) from being converted.
            const bool small =
                !haveLongest || std::trunc(dimension->measuringDistance() / longest * 100.0) < kSmallPercentage;
            if (small) {
                dimension->setZone(DimensionZone::Yellow);
                dimension->setFootPrint(RelativelySmallDimWithDifferentXorYAlgoDef::footPrint());
            }
        }
    }
    return true;
}

// The create code of the built-in definition RelativelySmallDimWithDifferentXorYAlgoDef.
template struct AlgorithmFactory<RelativelySmallDimWithDifferentXorYAlgo>;

}  // namespace Vemo
