// The relatively small dimension modifier and its definition's factory.
#include "vemo/modifiers/RelativelySmallDimWithDifferentXorYAlgo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/modifiers/LinearDimensionEndsInternal.h"
#include "vemo/modifiers/ProposalsOfViewInternal.h"

namespace Vemo {

namespace {

// A length replaces the longest one only when it exceeds it by more than this.
constexpr double kLengthTolerance = 1e-6;
// Below this percentage of the longest dimension of its view a dimension is relatively small.
constexpr double kSmallPercentage = 5.0;

// Dimensions of one requirement that measure along one axis between exactly the same two coordinates have
// the same axis-aligned alternatives, so they share the answer of the offset test of those alternatives.
using SpanKey = std::tuple<const NonFungibleConstraint*, int, double, double>;

// The key of a dimension along X or Y, from the positions getAxisAlignedDimensions compares; none for
// another direction or a dimension without a requirement.
std::optional<SpanKey> spanKey(const LinearDimension& dimension)
{
    const auto requirement = dimension.nonFungibleConstraint();
    const KrGeVector3d direction = dimension.direction();
    const int axis = direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)   ? 0
                     : direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol) ? 1
                                                                                       : -1;
    if (!requirement || axis < 0) {
        return std::nullopt;
    }
    const double start = dimension.startPoint()->position()[axis];
    const double end = dimension.endPoint()->position()[axis];
    return SpanKey{requirement.get(), axis, std::min(start, end), std::max(start, end)};
}

// The dimension and each of its axis-aligned alternatives have offset ends.
bool allAlternativesOffset(const std::shared_ptr<LinearDimension>& dimension)
{
    const auto alternatives = getAxisAlignedDimensions(dimension, false);
    return std::all_of(alternatives.begin(), alternatives.end(), [](const auto& alternative) {
        return !alternative || LinearDimensionEnds::hasOffsetEnds(*alternative);
    });
}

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
        const std::vector<std::shared_ptr<LinearDimension>> dimensions = proposalsOfTypeForView<LinearDimension>(
            mContext, element.viewData->view(), ConstraintType::LinearDimension);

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

        // Looked up, never walked, so the order of the keys does not show.
        std::map<SpanKey, bool> offsetBySpan;

        for (const auto& dimension : dimensions) {
            if (dimension->hasFootPrintOf(ChamferDimGenAlgoDef::footPrint()) || !dimension->startPoint() ||
                !dimension->endPoint()) {
                continue;
            }
            // The percentage truncated toward zero is below 5 exactly when the percentage itself is; the
            // comparison in doubles also keeps a value no integer holds (NaN) from being converted.
            const bool small =
                !haveLongest || std::trunc(dimension->measuringDistance() / longest * 100.0) < kSmallPercentage;
            // The cheap tests first: the alternatives of a large requirement are gathered only for the
            // few dimensions that are small and offset themselves.
            if (!small || !LinearDimensionEnds::hasOffsetEnds(*dimension)) {
                continue;
            }
            bool allOffset = false;
            if (const auto key = spanKey(*dimension)) {
                const auto known = offsetBySpan.find(*key);
                allOffset = known != offsetBySpan.end()
                                ? known->second
                                : offsetBySpan.emplace(*key, allAlternativesOffset(dimension)).first->second;
            } else {
                allOffset = allAlternativesOffset(dimension);
            }
            if (allOffset) {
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
