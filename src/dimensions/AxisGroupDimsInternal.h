// The coordinate-group pass that the generators over groups of dimension points at one x or one y share:
// alignment constraints inside each group and dimensions from each group to the next group or to one
// reference point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {
namespace AxisGroupDims {

// Dimension points grouped by one coordinate, groups in ascending coordinate order.
using Grouping = std::map<double, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>, DoubleComparator>;

// The pass of one axis (0: groups of equal x, 1: groups of equal y): vertical (axis 0) or horizontal (axis 1)
// constraints between the points of consecutive members of a group (points of one x group lie on a vertical
// line, points of one y group on a horizontal one), and horizontal (axis 0) or vertical (axis 1) dimensions
// from the points of every member to those of each member of the next group (chain) or of the reference
// point. Null sources and targets are passed over. Every proposal gets the footprint.
inline void createAxisConstraintsAndDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                               const Grouping& groups, int axis,
                                               const std::shared_ptr<NonFungibleDimensionPoint>& reference, bool chain,
                                               std::int64_t priority, std::int64_t constraintPriority,
                                               const KrGeTol& tol, const BitSet<2>& footPrint)
{
    const LinearDimension::Direction direction = axis == 0 ? LinearDimension::Horizontal : LinearDimension::Vertical;
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        const auto& members = group->second;
        for (std::size_t i = 0; i + 1 < members.size(); ++i) {
            for (const auto& a : members[i]->fungiblePoints()) {
                for (const auto& b : members[i + 1]->fungiblePoints()) {
                    createHorizontalVerticalConstraint(a, b, axis == 1, footPrint, constraintPriority, element, tol);
                }
            }
        }

        std::vector<std::shared_ptr<NonFungibleDimensionPoint>> targets;
        if (chain) {
            const auto next = std::next(group);
            if (next != groups.end()) {
                targets = next->second;
            }
        } else {
            targets.push_back(reference);
        }
        for (const auto& source : members) {
            for (const auto& target : targets) {
                if (!source || !target) {
                    continue;
                }
                for (const auto& a : source->fungiblePoints()) {
                    for (const auto& b : target->fungiblePoints()) {
                        createLinearDimension(direction, a, b, footPrint, priority, element, tol);
                    }
                }
            }
        }
    }
}

}  // namespace AxisGroupDims
}  // namespace Vemo
