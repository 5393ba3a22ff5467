// Chamfers of a view: a short line joining two perpendicular lines in place of their corner. A chamfer
// group is the three curves {A, C, B}: C the chamfer line, A the line meeting C at C's start point, B the
// line meeting C at C's end point.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

class IViewCurve;
struct FungibleToNonFungiblePointMap;
struct NonFungibleDimensionPoint;

// The chamfer group whose chamfer line is the curve, or empty. With a map, the curves meeting the curve
// are found through it; without one, through the view points' links to their dimension points.
std::optional<std::vector<std::shared_ptr<IViewCurve>>>
getChamferEdgeGroup(const std::shared_ptr<IViewCurve>& curve, const FungibleToNonFungiblePointMap* pointMap);

// In curve order, the chamfer group of every curve that is a chamfer line, the curves meeting each
// found through the given dimension points.
std::vector<std::vector<std::shared_ptr<IViewCurve>>>
getChamferEdgeGroups(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                     const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points);

// The point is an end of a chamfer line: otherEnd receives the dimension point at the chamfer line's
// other end and direction that of the neighbouring line meeting the point (edgeDirection). Both are
// left as they were when the answer is false.
bool isChamferPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGeVector3d& direction,
                    std::shared_ptr<NonFungibleDimensionPoint>& otherEnd);

}  // namespace Vemo
