// Centre lines of point groups, start and end tests, and the small questions about the geometry behind
// proposals that the generators, modifiers and datum finders ask.
#include "vemo/engine/utils/CenterLineUtils.h"

#include <cmath>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Curves = std::vector<std::shared_ptr<IViewCurve>>;

// Distances to a middle line, point and line distances, and the diameter comparison.
constexpr double kDistanceTol = 1e-6;

// The symmetry flags of the cellmap library: about a horizontal axis, about a vertical axis.
constexpr unsigned char kHorizontalAxisSymmetry = 1;
// The two values are separate bits, so isViewEligibleForSymmetryConstraints tests each with & and
// a raster reported as 3 is tried about both axes.
constexpr unsigned char kVerticalAxisSymmetry = 2;

// The axis of sortDimensionPoints a middle line's grouping is keyed by.
constexpr int kAxisX = 0;
// The grouping axis is the one the line crosses, not the one it runs along: a vertical line x = m
// needs groups keyed by x, a horizontal line y = m needs groups keyed by y.
constexpr int kAxisY = 1;

// The middle line of a non-empty grouping: x = m when vertical, y = m otherwise.
KrGeLine3d middleLine(const DimensionPointGrouping& grouping, bool vertical)
{
    // The map is ordered by key, so its two ends are the extreme coordinates; dereferencing them
    // is why callers must rule out an empty grouping first. Keys 2, 5 and 10 give 2 + 8 / 2 = 6,
    // and the key 5 has no influence.
    const double first = grouping.begin()->first;
    const double last = grouping.rbegin()->first;
    const double middle = first + (last - first) / 2;
    // Using m for both coordinates lets one point serve either direction: a line along Y through
    // (6, 6) is x = 6, a line along X through it is y = 6.
    return KrGeLine3d(KrGePoint3d(middle, middle, 0), vertical ? KrGeVector3d::kYAxis : KrGeVector3d::kXAxis);
}

// The dimension point of a curve's start (atStart) or end point; empty for a missing point.
std::shared_ptr<NonFungibleDimensionPoint> endDimensionPoint(const IViewCurve& curve, bool atStart)
{
    const auto& point = atStart ? curve.startPoint() : curve.endPoint();
    return point ? NonFungibleDimensionPoint::get(point) : nullptr;
}

// Comparing the pointers alone would make two missing dimension points equal. Requiring a non-null
// one keeps a curve without an end point from matching an empty argument in the start and end
// tests.
bool isSameNonNull(const std::shared_ptr<NonFungibleDimensionPoint>& a,
                   const std::shared_ptr<NonFungibleDimensionPoint>& b)
{
    return a && a == b;
}

bool isHorizontalOrVerticalConstraint(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal) {
        return false;
    }
    const ConstraintType type = proposal->type();
    return type == ConstraintType::HorizontalConstraint || type == ConstraintType::VerticalConstraint;
}

bool anyHorizontalOrVertical(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals)
{
    for (const auto& proposal : proposals) {
        if (isHorizontalOrVerticalConstraint(proposal)) {
            return true;
        }
    }
    return false;
}

// A missing point counts as neither fixed nor linked, so a line lacking an end cannot be taken as
// held through its points.
bool isFixedOrLinked(const std::shared_ptr<IViewPoint>& point)
{
    return point && (point->isFixed() || point->isLinked());
}

// Two geometries are the same object, or two view points of the same dimension point.
bool isSameGeometry(const std::shared_ptr<IViewGeometry>& a, const std::shared_ptr<IViewGeometry>& b)
{
    // Identity is tried first because it is the only way geometries other than view points can
    // match; the dimension point comparison below applies when both sides are view points.
    if (a == b) {
        return true;
    }
    const auto pointA = IViewPoint::cast(a);
    const auto pointB = IViewPoint::cast(b);
    if (!pointA || !pointB) {
        return false;
    }
    return isSameNonNull(NonFungibleDimensionPoint::get(pointA), NonFungibleDimensionPoint::get(pointB));
}

// The diameter test of one dimension: a line between its two dimension points, seen edge-on from a circle.
bool measuresDiameter(const LinearDimension& dimension)
{
    const auto edge = getEdgeSharedByThePoints(dimension.nonFungStartPoint(), dimension.nonFungEndPoint());
    if (!edge) {
        return false;
    }
    const auto sourceArc = std::dynamic_pointer_cast<IViewCircArc>(edge->sourceGeometry());
    if (!sourceArc) {
        return false;
    }
    const KrGeCurve3d* geometry = edge->curve();
    const KrGeCurve3d* sourceGeometry = sourceArc->curve();
    // This check has to stay ahead of the two static casts below, which rely on the edge being a
    // segment and its source being a circle or arc.
    if (!isLineSegment(geometry) || !isCircleOrArc(sourceGeometry)) {
        return false;
    }
    const double length = static_cast<const KrGeLineSeg3d*>(geometry)->length();
    const double radius = static_cast<const KrGeCircArc3d*>(sourceGeometry)->radius();
    // The comparison is on the full diameter: for a source radius of 5 an edge of length
    // 10.0000005 passes, while one of length 10.00001 does not. A shorter chord-like edge of the
    // same circle fails too.
    return std::fabs(length - 2 * radius) <= kDistanceTol;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Centre lines.

std::vector<std::shared_ptr<IViewLine>> findCenterLines(const Curves& curves)
{
    std::vector<std::shared_ptr<IViewLine>> result;
    for (const auto& curve : curves) {
        if (!curve || !curve->isCenterLine()) {
            continue;
        }
        // The centre line flag alone is not enough: a flagged curve that is not an IViewLine is
        // dropped from the result.
        if (auto line = std::dynamic_pointer_cast<IViewLine>(curve)) {
            result.push_back(std::move(line));
        }
    }
    return result;
}

std::shared_ptr<NonFungibleDimensionPoint> getCenterPoint(const DimensionPoints& points,
                                                          const DimensionPointGrouping& grouping, bool vertical)
{
    if (grouping.empty()) {
        return nullptr;
    }
    const KrGeLine3d line = middleLine(grouping, vertical);
    for (const auto& point : points) {
        // The search stops at the first point within tolerance in the order of the list, which
        // need not be the nearest one to the line. The bound is strict, unlike the inclusive one
        // in isMatch.
        if (point && line.distanceTo(point->projectedPoint()) < kDistanceTol) {
            return point;
        }
    }
    return nullptr;
}

bool isCenterConstructionLine(const KrGeLinearEnt3d& line, const DimensionPointGrouping& grouping, bool vertical)
{
    const KrGeVector3d& axis = vertical ? KrGeVector3d::kYAxis : KrGeVector3d::kXAxis;
    if (!line.direction().isParallelTo(axis, KrGeContext::gTol)) {
        return false;
    }
    // With no group or a single one there is no mirrored pair to compare. Callers that need real
    // evidence of symmetry therefore ask for more than one group before they get here.
    if (grouping.size() < 2) {
        return true;
    }
    // Mirrored points lie equally far from the axis the line runs along, wherever the line ends, so the
    // distances are taken to its unbounded carrier.
    const KrGeLine3d carrier(line.pointOnLine(), line.direction());
    auto low = grouping.begin();
    auto high = grouping.rbegin();
    // The two iterators walk inwards from both ends and stop before they meet. With an odd number
    // of groups the middle one is never compared: keys 0, 3 and 10 give 3 / 2 = 1 pair, so for the
    // line x = 5 only 0 and 10 are checked, each at distance 5.
    for (std::size_t pair = 0; pair < grouping.size() / 2; ++pair, ++low, ++high) {
        if (low->second.empty() || high->second.empty()) {
            return false;
        }
        // One point can stand for its group because the members share the grouped coordinate, and
        // that coordinate alone decides the distance to a carrier running along the axis.
        const auto& lowPoint = low->second.front();
        const auto& highPoint = high->second.front();
        if (!lowPoint || !highPoint) {
            return false;
        }
        const double lowDistance = carrier.distanceTo(lowPoint->projectedPoint());
        const double highDistance = carrier.distanceTo(highPoint->projectedPoint());
        // Written as a negated <= rather than as >, so that a distance that is not a number also
        // fails the test instead of slipping through as symmetric.
        if (!(std::fabs(lowDistance - highDistance) <= kDistanceTol)) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<IViewCurve> getCenterConstructionLine(const Curves& curves, const DimensionPointGrouping& grouping,
                                                      bool vertical)
{
    if (grouping.empty()) {
        return nullptr;
    }
    const KrGeLine3d middle = middleLine(grouping, vertical);
    for (const auto& curve : curves) {
        if (!curve || !isLineSegment(curve->curve())) {
            continue;
        }
        const auto* segment = static_cast<const KrGeLineSeg3d*>(curve->curve());
        // A segment that merely crosses the middle line is also at distance zero from it. The
        // direction test inside isCenterConstructionLine is what rejects such a segment, so the
        // two conditions belong together.
        if (segment->distanceTo(middle) < kDistanceTol && isCenterConstructionLine(*segment, grouping, vertical)) {
            return curve;
        }
    }
    return nullptr;
}

std::shared_ptr<IViewCurve> findSymmetryLine(bool vertical, const DimensionPoints& points, const Curves& curves)
{
    const DimensionPointGrouping groups = sortDimensionPoints(vertical ? kAxisX : kAxisY, points);
    // A single group has no span, so its middle line would run through the points themselves and
    // every line along the axis would pass isCenterConstructionLine unpaired.
    if (groups.size() > 1) {
        return getCenterConstructionLine(curves, groups, vertical);
    }
    return nullptr;
}

bool isViewEligibleForSymmetryConstraints(const AutoDimensionViewData& viewData)
{
    DimensionPoints connected;
    for (const auto& point : viewData.getDimensionPoints()) {
        // Points without edges are left out so that a loose point cannot become an extreme key and
        // shift the middle line. With connected points at x = 0 and 10, a loose one at 14 would
        // move it from 5 to 7.
        if (point && !point->edges().empty()) {
            connected.push_back(point);
        }
    }

    const std::shared_ptr<IView>& view = viewData.view();
    const std::shared_ptr<Trell::Cellmap> map = getMaskedViewCellmap(viewResolution(view), view, viewCellmapMask());
    // Starting from zero means neither branch below runs unless isSymmetric sets a flag. The
    // mirrored map is only there to be passed to the call; nothing here reads it.
    unsigned char symmetry = 0;
    std::shared_ptr<Trell::Cellmap> mirrored;
    Trell::CellmapUtils::isSymmetric(map, symmetry, mirrored, false);

    const Curves& curves = viewData.getEdges();
    // Raster symmetry alone does not make the view eligible; a drawn line must also lie on the
    // axis. Symmetry about a horizontal axis pairs points above and below it, hence the grouping
    // on y and vertical = false.
    if ((symmetry & kHorizontalAxisSymmetry) != 0) {
        const DimensionPointGrouping groups = sortDimensionPoints(kAxisY, connected);
        if (groups.size() > 1 && getCenterConstructionLine(curves, groups, false)) {
            return true;
        }
    }
    // Not an else branch: when both flags are set and no horizontal centre line was found, the
    // vertical axis still gets its chance.
    if ((symmetry & kVerticalAxisSymmetry) != 0) {
        const DimensionPointGrouping groups = sortDimensionPoints(kAxisX, connected);
        if (groups.size() > 1 && getCenterConstructionLine(curves, groups, true)) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Start and end tests.

bool isStartPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return curve && isSameNonNull(endDimensionPoint(*curve, true), point);
}

bool isEndPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return curve && isSameNonNull(endDimensionPoint(*curve, false), point);
}

bool isStartPoint(const LinearDimension* dimension, const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return dimension != nullptr && isSameNonNull(dimension->nonFungStartPoint(), point);
}

bool isEndPoint(const LinearDimension* dimension, const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return dimension != nullptr && isSameNonNull(dimension->nonFungEndPoint(), point);
}

bool isStartPoint(const LinearDimension* dimension, const std::set<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    // An empty set gives false, and an empty member is skipped in effect, because the single-point
    // test never matches it.
    for (const auto& point : points) {
        if (isStartPoint(dimension, point)) {
            return true;
        }
    }
    return false;
}

bool isEndPoint(const LinearDimension* dimension, const std::set<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    for (const auto& point : points) {
        if (isEndPoint(dimension, point)) {
            return true;
        }
    }
    return false;
}

bool isStartOrEndPoint(const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<IViewPoint>& point,
                       bool throughDimensionPoint)
{
    if (!curve || !point) {
        return false;
    }
    // Object identity is enough here even when the view point has no dimension point, which is why
    // it comes before the look-up.
    if (point == curve->startPoint() || point == curve->endPoint()) {
        return true;
    }
    if (!throughDimensionPoint) {
        return false;
    }
    // Different view point objects can share one dimension point, so this second comparison
    // accepts points the identity test missed. If the point has no dimension point, both
    // comparisons fail.
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    return isSameNonNull(dimensionPoint, endDimensionPoint(*curve, true)) ||
           isSameNonNull(dimensionPoint, endDimensionPoint(*curve, false));
}

bool isMatch(const DimensionPoints& points, const KrGePoint3d& position)
{
    for (const auto& point : points) {
        // The bound is inclusive and the distance is measured to the projected point, so the
        // position must be given in that same projected space.
        if (point && point->projectedPoint().distanceTo(position) <= kDistanceTol) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Dimensions and constraints.

bool isLinearDimensionMeasuringDiameter(const std::shared_ptr<LinearDimension>& dimension)
{
    // The candidates are tested one by one and a single match settles the answer, so the dimension
    // can qualify through an alternative even if its own two points share no suitable edge.
    for (const auto& candidate : getAxisAlignedDimensions(dimension, false)) {
        if (candidate && measuresDiameter(*candidate)) {
            return true;
        }
    }
    return false;
}

std::optional<bool> isPointFromLineOrCircleSourceGeometry(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    if (!point) {
        return std::nullopt;
    }
    // Separates "sources exist but none is a line or circle", which answers false, from "nothing
    // is known about the source", which answers empty. Callers must test the optional before
    // reading its value.
    bool anySource = false;
    for (const auto& curve : point->edges()) {
        const KrGeCurve3d* source = sourceGeCurve(curve);
        if (source == nullptr) {
            continue;
        }
        anySource = true;
        if (isLineSegment(source) || isCircleOrArc(source)) {
            return true;
        }
    }
    if (!anySource) {
        return std::nullopt;
    }
    return false;
}

bool areConstraintsBetweenSameGeometries(const std::shared_ptr<FungibleConstraint>& first,
                                         const std::shared_ptr<FungibleConstraint>& second)
{
    if (!first || !second) {
        return false;
    }
    const auto firstGeometries = first->getGeometries();
    if (firstGeometries.empty()) {
        return false;
    }
    const auto secondGeometries = second->getGeometries();
    // The containment runs one way: a first proposal on {a} matches a second on {a, b}, but with
    // the arguments swapped b finds no partner and the answer is false. Two geometries of the
    // first may also match the same one of the second.
    for (const auto& geometry : firstGeometries) {
        bool found = false;
        for (const auto& other : secondGeometries) {
            if (isSameGeometry(geometry, other)) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

std::vector<std::shared_ptr<OffsetConstraint>>
extractOffsetConstraints(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals)
{
    std::vector<std::shared_ptr<OffsetConstraint>> result;
    for (const auto& proposal : proposals) {
        // Null is tested first because the two calls after it dereference the proposal.
        if (!proposal || proposal->type() != ConstraintType::OffsetConstraint || !proposal->isValid()) {
            continue;
        }
        // The type names the class; a proposal that claims the type without being one is passed over.
        if (auto offset = std::dynamic_pointer_cast<OffsetConstraint>(proposal)) {
            result.push_back(std::move(offset));
        }
    }
    return result;
}

std::unordered_set<std::shared_ptr<IViewPoint>>
extractOffsetChildPoints(const std::vector<std::shared_ptr<OffsetConstraint>>& offsets)
{
    // Neighbouring curves of a chain that share a view point object add it once, since the set
    // compares pointers. Three curves joined end to end through shared points yield four entries,
    // not six.
    std::unordered_set<std::shared_ptr<IViewPoint>> result;
    for (const auto& offset : offsets) {
        if (!offset) {
            continue;
        }
        for (const auto& curve : offset->childCurveChain()) {
            if (!curve) {
                continue;
            }
            if (curve->startPoint()) {
                result.insert(curve->startPoint());
            }
            if (curve->endPoint()) {
                result.insert(curve->endPoint());
            }
        }
    }
    return result;
}

std::shared_ptr<IViewLine> getLineBetweenDimensionPoints(const LinearDimension* dimension)
{
    if (dimension == nullptr || !dimension->startPoint() || !dimension->endPoint()) {
        return nullptr;
    }
    const auto& start = dimension->startPoint();
    const auto& end = dimension->endPoint();
    // Searching the start point's curves is sufficient as long as a joining line is listed there;
    // the end point's own list is not consulted.
    for (const auto& curve : start->curves()) {
        if (!curve || curve->type() != GeometryType::Line) {
            continue;
        }
        // The line's own direction is independent of the dimension's, so both orders are accepted.
        // The comparison is between view point objects, not dimension points, so coincident but
        // distinct points do not count.
        const bool joins = (curve->startPoint() == start && curve->endPoint() == end) ||
                           (curve->startPoint() == end && curve->endPoint() == start);
        if (!joins) {
            continue;
        }
        if (auto line = std::dynamic_pointer_cast<IViewLine>(curve)) {
            return line;
        }
    }
    return nullptr;
}

bool isLineHeldHorizontalOrVertical(std::shared_ptr<IViewCurve> line, DimensionRecipe& recipe)
{
    if (!line) {
        return false;
    }
    const auto& start = line->startPoint();
    const auto& end = line->endPoint();
    // Two pinned ends leave the line no freedom to turn, so it counts as held whatever its slope,
    // and the recipe's constraints need not be looked up.
    if (isFixedOrLinked(start) && isFixedOrLinked(end)) {
        return true;
    }
    const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
    if (anyHorizontalOrVertical(index.getConstraints(line))) {
        return true;
    }
    // The constraint must be common to both points; one that refers to only a single end says
    // nothing about the line's direction. Both ends have to exist before they are handed to the
    // index.
    if (start && end && anyHorizontalOrVertical(index.getCommonConstraints({start, end}))) {
        return true;
    }
    return false;
}

}  // namespace Vemo
