// Sketch reader: the "constraints" section. The dispatch of an item to the builder of its kind, the builders
// of the constraints on one line, two points, two curves or two lines, the relation constraints (coincident,
// collinear, midpoint, symmetry) and the constraints on whole lists of geometry (offset, patterns, polygon).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/EqualConstraint.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;
using namespace SketchProposalTypes;

namespace {

// One past the largest count a pattern holds (32 bits, unsigned).
constexpr double kCountLimit = 4294967296.0;

// The count a count parameter gives: its value truncated toward zero. Empty when the value is negative, not
// finite or too large for a count, so that no out-of-range value is ever converted to an integer.
std::optional<std::uint32_t> countOf(const Parameter& parameter)
{
    const double value = parameter.value();
    if (!std::isfinite(value) || value < 0.0 || value >= kCountLimit) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(std::trunc(value));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dispatch

std::shared_ptr<FungibleConstraint> SketchJsonReader::processConstraint(const ptree& item, const std::string& itemId)
{
    // The kind is required; a missing "type" throws the tree library's error. Names are compared whole and
    // case-sensitively, in this order.
    const std::string type = item.get<std::string>(kType);
    if (type == kHorizontalConstraint) {
        return processAxisConstraintOnLine<HorizontalConstraint>(item, type, itemId);
    }
    if (type == kVerticalConstraint) {
        return processAxisConstraintOnLine<VerticalConstraint>(item, type, itemId);
    }
    if (type == kHorizontalPointsConstraint) {
        return processAxisConstraintOnPoints<HorizontalConstraint>(item, type, itemId);
    }
    if (type == kVerticalPointsConstraint) {
        return processAxisConstraintOnPoints<VerticalConstraint>(item, type, itemId);
    }
    if (type == kConcentricConstraint) {
        return processTwoCurveConstraint<ConcentricConstraint>(item, type, itemId);
    }
    if (type == kEqualConstraint) {
        return processTwoCurveConstraint<EqualConstraint>(item, type, itemId);
    }
    if (type == kTangentConstraint) {
        return processTwoCurveConstraint<TangentConstraint>(item, type, itemId);
    }
    if (type == kSmoothConstraint) {
        return processTwoCurveConstraint<SmoothConstraint>(item, type, itemId);
    }
    if (type == kCollinearConstraint) {
        return processCollinearConstraint(item, itemId);
    }
    if (type == kPerpendicularConstraint) {
        return processTwoLineConstraint<PerpendicularConstraint>(item, type, itemId);
    }
    if (type == kParallelConstraint) {
        return processTwoLineConstraint<ParallelConstraint>(item, type, itemId);
    }
    if (type == kSymmetryConstraint) {
        return processSymmetryConstraint(item, itemId);
    }
    if (type == kMidPointConstraint) {
        return processMidPointConstraint(item, itemId);
    }
    if (type == kOffsetConstraint) {
        return processOffsetConstraint(item, itemId);
    }
    if (type == kCoincidentConstraint) {
        return processCoincidentConstraint(item, itemId);
    }
    if (type == kRectangularPatternConstraint) {
        return processPatternConstraint(item, false, itemId);
    }
    if (type == kCircularPatternConstraint) {
        return processPatternConstraint(item, true, itemId);
    }
    if (type == kPolygonConstraint) {
        return processPolygonConstraint(item, itemId);
    }
    addError(type, itemId, kUnsupportedConstraintType);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// One line, two points, two curves, two lines

template <class C>
std::shared_ptr<FungibleConstraint>
SketchJsonReader::processAxisConstraintOnLine(const ptree& item, const std::string& itemType, const std::string& itemId)
{
    // Only the curves are searched: a point of the same id is not a line.
    const auto line = getLine(item.get<std::string>(kLine));
    if (!line) {
        addError(itemType, itemId, kLineMissing);
        return nullptr;
    }
    return std::make_shared<C>(line);
}

template <class C>
std::shared_ptr<FungibleConstraint> SketchJsonReader::processAxisConstraintOnPoints(const ptree& item,
                                                                                    const std::string& itemType,
                                                                                    const std::string& itemId)
{
    // Both members are required before either is looked up.
    const std::string firstId = item.get<std::string>(kPointOne);
    const std::string secondId = item.get<std::string>(kPointTwo);
    const auto first = getPoint(firstId);
    const auto second = getPoint(secondId);
    if (!first || !second) {
        addError(itemType, itemId, kPointMissing);
        return nullptr;
    }
    return std::make_shared<C>(first, second);
}

template <class C>
std::shared_ptr<FungibleConstraint>
SketchJsonReader::processTwoCurveConstraint(const ptree& item, const std::string& itemType, const std::string& itemId)
{
    const std::string firstId = item.get<std::string>(kCurveOne);
    const std::string secondId = item.get<std::string>(kCurveTwo);
    // Any two curves, whatever their kinds.
    const auto first = getCurve(firstId);
    const auto second = getCurve(secondId);
    if (!first || !second) {
        addError(itemType, itemId, kCurveMissing);
        return nullptr;
    }
    return std::make_shared<C>(first, second);
}

template <class C>
std::shared_ptr<FungibleConstraint>
SketchJsonReader::processTwoLineConstraint(const ptree& item, const std::string& itemType, const std::string& itemId)
{
    const std::string firstId = item.get<std::string>(kLineOne);
    const std::string secondId = item.get<std::string>(kLineTwo);
    const auto first = getLine(firstId);
    const auto second = getLine(secondId);
    if (!first || !second) {
        addError(itemType, itemId, kLineMissing);
        return nullptr;
    }
    return std::make_shared<C>(first, second);
}

std::vector<std::shared_ptr<IViewCurve>> SketchJsonReader::getCurvesByKey(const ptree& item, const char* member) const
{
    std::vector<std::shared_ptr<IViewCurve>> curves;
    for (const auto& element : item.get_child(member)) {
        curves.push_back(getCurve(element.second.data()));
    }
    return curves;
}

std::vector<std::shared_ptr<IViewGeometry>> SketchJsonReader::getGeometriesByKey(const ptree& item,
                                                                                 const char* member) const
{
    std::vector<std::shared_ptr<IViewGeometry>> geometries;
    for (const auto& element : item.get_child(member)) {
        geometries.push_back(getGeometry(element.second.data()));
    }
    return geometries;
}

// ---------------------------------------------------------------------------------------------
// Coincident, collinear, midpoint, symmetry

std::shared_ptr<FungibleConstraint> SketchJsonReader::processCoincidentConstraint(const ptree& item,
                                                                                  const std::string& itemId)
{
    const auto point = getPoint(item.get<std::string>(kPoint));
    if (!point) {
        // "entity" is not read then, so its absence writes no second record.
        addError(kCoincidentConstraint, itemId, kPointMissing);
        return nullptr;
    }
    const std::string entityId = item.get<std::string>(kEntity);
    if (const auto other = getPoint(entityId)) {
        return std::make_shared<CoincidentConstraint>(point, other);
    }
    if (const auto curve = getCurve(entityId)) {
        return std::make_shared<CoincidentConstraint>(point, curve);
    }
    addError(kCoincidentConstraint, itemId, kCoincidentEntityMissing);
    return nullptr;
}

std::shared_ptr<FungibleConstraint> SketchJsonReader::processCollinearConstraint(const ptree& item,
                                                                                 const std::string& itemId)
{
    const auto pointOne = item.get_optional<std::string>(kPointOne);
    const auto pointTwo = item.get_optional<std::string>(kPointTwo);
    const auto pointThree = item.get_optional<std::string>(kPointThree);
    // Three points win over two lines.
    if (pointOne && pointTwo && pointThree) {
        const auto first = getPoint(*pointOne);
        const auto second = getPoint(*pointTwo);
        const auto third = getPoint(*pointThree);
        if (!first || !second || !third) {
            addError(kCollinearConstraint, itemId, kPointMissing);
            return nullptr;
        }
        return std::make_shared<CollinearConstraint>(first, second, third);
    }
    const auto lineOne = item.get_optional<std::string>(kLineOne);
    const auto lineTwo = item.get_optional<std::string>(kLineTwo);
    if (!lineOne || !lineTwo) {
        addError(kCollinearConstraint, itemId, kInvalidCollinear);
        return nullptr;
    }
    const auto first = getLine(*lineOne);
    const auto second = getLine(*lineTwo);
    if (!first || !second) {
        addError(kCollinearConstraint, itemId, kLineMissing);
        return nullptr;
    }
    return std::make_shared<CollinearConstraint>(first, second);
}

std::shared_ptr<FungibleConstraint> SketchJsonReader::processMidPointConstraint(const ptree& item,
                                                                                const std::string& itemId)
{
    const auto pointId = item.get_optional<std::string>(kPoint);
    const auto curveId = item.get_optional<std::string>(kMidPointCurve);
    // A point at the middle of a curve wins over two curves.
    if (pointId && curveId) {
        const auto point = getPoint(*pointId);
        const auto curve = getCurve(*curveId);
        if (!point || !curve) {
            addError(kMidPointConstraint, itemId, kPointOrCurveMissing);
            return nullptr;
        }
        return std::make_shared<MidPointConstraint>(point, curve);
    }
    const auto curveOneId = item.get_optional<std::string>(kMidPointCurveOne);
    const auto curveTwoId = item.get_optional<std::string>(kMidPointCurveTwo);
    if (curveOneId && curveTwoId) {
        const auto first = getCurve(*curveOneId);
        const auto second = getCurve(*curveTwoId);
        if (!first || !second) {
            addError(kMidPointConstraint, itemId, kCurveMissing);
            return nullptr;
        }
        return std::make_shared<MidPointConstraint>(first, second);
    }
    // Neither complete set of members: nothing to make, and nothing to report.
    return nullptr;
}

std::shared_ptr<FungibleConstraint> SketchJsonReader::processSymmetryConstraint(const ptree& item,
                                                                                const std::string& itemId)
{
    const std::string firstId = item.get<std::string>(kEntityOne);
    const std::string secondId = item.get<std::string>(kEntityTwo);
    const std::string lineId = item.get<std::string>(kSymmetryLine);
    const auto first = getGeometry(firstId);
    const auto second = getGeometry(secondId);
    const auto line = getLine(lineId);
    if (!first || !second || !line) {
        addError(kSymmetryConstraint, itemId, kEntityOrSymmetryLineMissing);
        return nullptr;
    }
    return std::make_shared<SymmetryConstraint>(first, second, line);
}

// ---------------------------------------------------------------------------------------------
// Offset, patterns, polygon

std::shared_ptr<FungibleConstraint> SketchJsonReader::processOffsetConstraint(const ptree& item,
                                                                              const std::string& itemId)
{
    // Every user of an offset constraint reads every entry of its chains, so an id that names no curve is
    // left out of its chain; a chain left without curves counts as empty.
    const auto curvesOf = [this, &item](const char* member) {
        auto chain = getCurvesByKey(item, member);
        chain.erase(std::remove(chain.begin(), chain.end(), nullptr), chain.end());
        return chain;
    };
    const auto parent = curvesOf(kParentCurves);
    const auto child = curvesOf(kChildCurves);
    if (parent.empty() || child.empty()) {
        addError(kOffsetConstraint, itemId, kCurveChainsEmpty);
        return nullptr;
    }
    auto constraint = std::make_shared<OffsetConstraint>(parent, child);
    // A distance that is not a number is left unset, without a record.
    if (const auto distance = item.get_optional<double>(kDistance)) {
        constraint->distance(*distance);
    }
    return constraint;
}

std::shared_ptr<FungibleConstraint> SketchJsonReader::processPatternConstraint(const ptree& item, bool isCircular,
                                                                               const std::string& itemId)
{
    // An id that names nothing keeps its place as an empty entry; such a pattern is not valid.
    const auto parents = getGeometriesByKey(item, kEntities);
    const auto children = getGeometriesByKey(item, kCreatedEntities);
    std::vector<int> suppressed;
    int position = 0;
    for (const auto& element : item.get_child(kIsSuppressed)) {
        // A value that is not a boolean throws the tree library's conversion error.
        if (element.second.get_value<bool>()) {
            suppressed.push_back(position);
        }
        ++position;
    }

    if (!isCircular) {
        const bool isSymmetricOne = item.get<bool>(kIsSymmetricInDirectionOne);
        const bool isSymmetricTwo = item.get<bool>(kIsSymmetricInDirectionTwo);
        // Each parameter, once read, stays in the view's table whatever becomes of the item.
        const auto distanceOne = processParameter(item, kDistanceOne);
        const auto distanceTwo = processParameter(item, kDistanceTwo);
        const auto quantityOne = processParameter(item, kQuantityOne);
        const auto quantityTwo = processParameter(item, kQuantityTwo);
        const auto countOne = quantityOne ? countOf(*quantityOne) : std::nullopt;
        const auto countTwo = quantityTwo ? countOf(*quantityTwo) : std::nullopt;
        // A count that no count can be is as good as a missing one.
        if (!distanceOne || !distanceTwo || !countOne || !countTwo) {
            addError(kRectangularPatternConstraint, itemId, kDistanceCountParametersMissing);
            return nullptr;
        }
        const bool isExtent = item.get<std::string>(kDistanceType) == kExtentPatternDistanceType;
        auto pattern = std::make_shared<RectangularPatternConstraint>(
            parents, children, *countOne, *countTwo, distanceOne->value(), distanceTwo->value(), isSymmetricOne,
            isSymmetricTwo, isExtent, std::move(suppressed));
        pattern->uDistanceParameter(distanceOne);
        pattern->vDistanceParameter(distanceTwo);
        pattern->uCountParameter(quantityOne);
        pattern->vCountParameter(quantityTwo);
        return pattern;
    }

    // A centre id that names no point leaves the centre empty; such a pattern is not valid.
    const auto center = getPoint(item.get<std::string>(kCenterPoint));
    const auto quantity = processParameter(item, kQuantity);
    const auto totalAngle = processParameter(item, kTotalAngle);
    const auto count = quantity ? countOf(*quantity) : std::nullopt;
    if (!count || !totalAngle) {
        addError(kCircularPatternConstraint, itemId, kAngleQuantityParametersMissing);
        return nullptr;
    }
    const bool isSymmetric = item.get<bool>(kIsSymmetric);
    auto pattern = std::make_shared<CircularPatternConstraint>(center, parents, children, *count, totalAngle->value(),
                                                               isSymmetric, std::move(suppressed));
    pattern->countParameter(quantity);
    pattern->angleParameter(totalAngle);
    return pattern;
}

std::shared_ptr<FungibleConstraint> SketchJsonReader::processPolygonConstraint(const ptree& item,
                                                                               const std::string& itemId)
{
    // The polygon keeps only what its ids name: lines among the curves, points among the points.
    std::vector<std::shared_ptr<IViewLine>> lines;
    if (const auto lineIds = item.get_child_optional(kLines)) {
        for (const auto& element : *lineIds) {
            if (auto line = getLine(element.second.data())) {
                lines.push_back(std::move(line));
            }
        }
    }
    std::vector<std::shared_ptr<IViewPoint>> points;
    if (const auto pointIds = item.get_child_optional(kPointIds)) {
        for (const auto& element : *pointIds) {
            if (auto point = getPoint(element.second.data())) {
                points.push_back(std::move(point));
            }
        }
    }
    const auto center = getPoint(item.get<std::string>(kCenterPoint));
    if (!center || points.empty()) {
        addError(kPolygonConstraint, itemId, kCenterOrPointsMissing);
        return nullptr;
    }
    return std::make_shared<PolygonConstraint>(points, lines, center);
}

}  // namespace Vemo
