// The modifier that makes a dimension between two concentric circles interchangeable with the circular
// dimension of the larger circle, by merging the concentric dimension's requirement into that circular
// dimension's requirement. It has no number of its own, stamps no footprint and changes no priority or zone;
// a host registers it.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class CircularDimension;
class IViewCurve;

class ConcentricCirclesDimAndCircularDimMergerAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit ConcentricCirclesDimAndCircularDimMergerAlgo(Context context);
    ConcentricCirclesDimAndCircularDimMergerAlgo(const ConcentricCirclesDimAndCircularDimMergerAlgo&) = default;
    ConcentricCirclesDimAndCircularDimMergerAlgo(ConcentricCirclesDimAndCircularDimMergerAlgo&&) = default;
    ~ConcentricCirclesDimAndCircularDimMergerAlgo() override;

    // For every concentric circles dimension of the recipe (requirements and proposals in order) whose two
    // circles each carry a circular dimension, the concentric dimension's requirement is grouped with that of
    // the circular dimension of the larger circle (of equal radii, the second circle's), which it then joins
    // in one merge step. A merge the recipe refuses leaves the two apart. False when the context holds no
    // view, else true.
    bool execute() override;

    // The first circular dimension among the recipe's proposals on the edge, in the order the recipe's
    // geometry index lists them; empty when there is none (or no recipe).
    std::shared_ptr<CircularDimension> getCircularDimensionOnEdge(const std::shared_ptr<IViewCurve>& edge) const;
};

}  // namespace Vemo
