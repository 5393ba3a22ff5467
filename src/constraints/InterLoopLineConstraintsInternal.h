// The run of the inter-loop line constraint generators: every usable view of the chain hands its loops to
// the shared loop-pair routine with the generator's relation between two line segments and the constraint
// it makes of a related pair.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {
namespace ConstraintGeneratorSupport {

// For every usable view, one Constraint(first, second) per pair of loops whose first related pair of line
// segments passes related(first, second, tolerance) (first curve from the earlier loop), with the settings'
// tolerance and priority and the footprint. False when there is no view element, else true.
template <class Constraint, class Related>
bool addConstraintsBetweenLoopsOfEachView(std::vector<AutoDimensionViewDataDimGeneratorContext>& viewContexts,
                                          const std::shared_ptr<IAlgoSettings>& settings, Related related,
                                          const BitSet<2>& footPrint)
{
    if (viewContexts.empty()) {
        return false;
    }
    const KrGeTol tolerance = toleranceOf(settings);
    const int priority = clampedToInt(priorityOf(settings));
    const auto predicate = [&tolerance, &related](const KrGeLineSeg3d* first, const KrGeLineSeg3d* second) {
        return related(*first, *second, tolerance);
    };
    const auto make = [](std::shared_ptr<IViewCurve> a,
                         std::shared_ptr<IViewCurve> b) -> std::shared_ptr<FungibleConstraint> {
        return std::make_shared<Constraint>(std::move(a), std::move(b));
    };
    for (AutoDimensionViewDataDimGeneratorContext& element : viewContexts) {
        if (isUsable(element)) {
            addConstraintsBetweenLoopLines(element, predicate, make, priority, footPrint);
        }
    }
    return true;
}

}  // namespace ConstraintGeneratorSupport
}  // namespace Vemo
