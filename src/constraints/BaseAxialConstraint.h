// The operations that make horizontal and vertical constraints, shared by the generators that propose
// them: one for the line segments of a loop, three for points that share an x or a y coordinate.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vemo/engine/model/BitSet.h"

namespace Vemo {

class IViewPoint;
class Loop;
struct AutoDimensionViewDataDimGeneratorContext;

// Holds no data; every operation adds what it makes to the recipe of the view element it is given, with
// the footprint and priority it is given, each constraint as a new requirement.
class BaseAxialConstraint {
public:
    // The axis argument of the point operations: points grouped by x get vertical constraints, points
    // grouped by y horizontal ones. Any other value makes nothing.
    static constexpr std::int32_t kGroupByX = 0;
    static constexpr std::int32_t kGroupByY = 1;

    // One HorizontalConstraint or VerticalConstraint per line of the loop whose geometry is a line segment
    // along the X or the Y axis (construction lines included). With both tolerances absent the test is
    // exact (the geometry library's global tolerance); with both present only segments that are not
    // axis-parallel within the strict angular tolerance but are within the loose one qualify, so that the
    // constraint corrects the geometry (equal point 1e-10 for both).
    void addAxialConsForLines(const Loop& loop, AutoDimensionViewDataDimGeneratorContext& element,
                              const BitSet<2>& footPrint, std::int64_t priority,
                              std::optional<double> strictAngularTolerance,
                              std::optional<double> looseAngularTolerance) const;

    // Groups the points by the axis's coordinate (within 1e-6, groups ascending, points in input order) and
    // ties the first point of every group of two or more to each further point of it.
    void addAxialConsForPoints(std::int32_t axis, const std::vector<std::shared_ptr<IViewPoint>>& points,
                               AutoDimensionViewDataDimGeneratorContext& element, const BitSet<2>& footPrint,
                               std::int64_t priority) const;

    // The same over the points of a followed by those of b, keeping only the pairs whose first point is in a
    // and whose second point is in b (by object identity).
    void addAxialConsBetweenPoints(std::int32_t axis, const std::vector<std::shared_ptr<IViewPoint>>& a,
                                   const std::vector<std::shared_ptr<IViewPoint>>& b,
                                   AutoDimensionViewDataDimGeneratorContext& element, const BitSet<2>& footPrint,
                                   std::int64_t priority) const;

    // As addAxialConsBetweenPoints, leaving out every pair whose two points both have a connected curve
    // along the constraint's axis: the curves of the point's dimension point, or the point's own curves
    // when it has no dimension point.
    void addAxialConsBetweenPointsOffAxialEdges(std::int32_t axis, const std::vector<std::shared_ptr<IViewPoint>>& a,
                                                const std::vector<std::shared_ptr<IViewPoint>>& b,
                                                AutoDimensionViewDataDimGeneratorContext& element,
                                                const BitSet<2>& footPrint, std::int64_t priority) const;
};

}  // namespace Vemo
