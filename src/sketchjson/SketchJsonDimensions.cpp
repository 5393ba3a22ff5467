// Sketch reader: the "dimensions" section. The dispatch of an item to the builder of its kind, the members
// every dimension may carry (its parameter, whether it drives, where its text stands) and the builders of
// linear, angular, circular, elliptical, tangent-distance, offset, offset-curve and linear-diameter dimensions.
#include <cmath>
#include <optional>
#include <vector>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/OffsetCurveDimension.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;
using namespace SketchProposalTypes;

namespace {

// How far an elliptical dimension's value may lie from the ellipse's radius or diameter and still match it.
constexpr double kEllipseValueTolerance = 1e-6;

LinearDimension::Direction directionOf(const std::string& orientation)
{
    if (orientation == kHorizontalDimensionOrientation) {
        return LinearDimension::Horizontal;
    }
    if (orientation == kVerticalDimensionOrientation) {
        return LinearDimension::Vertical;
    }
    return LinearDimension::Aligned;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dispatch and common members

std::shared_ptr<FungibleDimension> SketchJsonReader::processDimension(const ptree& item, const std::string& itemId)
{
    // The kind is required; a missing "type" throws the tree library's error.
    const std::string type = item.get<std::string>(kType);
    std::shared_ptr<FungibleDimension> dimension;
    if (type == kSketchLinearDimension) {
        dimension = processLinearDimension(item, itemId);
    } else if (type == kSketchAngularDimension) {
        dimension = processAngularDimension(item, itemId);
    } else if (type == kSketchRadialDimension) {
        dimension = processCircularDimension(item, true, itemId);
    } else if (type == kSketchDiameterDimension) {
        dimension = processCircularDimension(item, false, itemId);
    } else if (type == kSketchConcentricCircleDimension) {
        dimension = processConcentricCirclesDimension(item, itemId);
    } else if (type == kSketchTangentDistanceDimension) {
        dimension = processTangentDistanceDimension(item, itemId);
    } else if (type == kSketchOffsetDimension) {
        dimension = processOffsetDimension(item, itemId);
    } else if (type == kSketchOffsetCurvesDimension) {
        dimension = processOffsetCurveDimension(item, itemId);
    } else if (type == kSketchEllipseMajorRadiusDimension) {
        dimension = processEllipticalDimension(item, true, true, type, itemId);
    } else if (type == kSketchEllipseMinorRadiusDimension) {
        dimension = processEllipticalDimension(item, false, true, type, itemId);
    } else if (type == kSketchLinearDiameterDimension) {
        dimension = processLinearDiameterDimension(item, itemId);
    } else {
        addError(type, itemId, kUnsupportedDimensionType);
        return nullptr;
    }
    // An item that made nothing gives no parameter to the view's table.
    if (dimension) {
        readDimensionMembers(*dimension, item);
    }
    return dimension;
}

void SketchJsonReader::readDimensionMembers(FungibleDimension& dimension, const ptree& item)
{
    // The table owns the parameter; the dimension links to it weakly.
    if (const auto parameter = processParameter(item, kParameter)) {
        dimension.setParameter(parameter);
    }
    // A value that is not a boolean counts as absent: the dimension drives.
    if (const auto isDriving = item.get_optional<bool>(kIsDriving)) {
        dimension.driven(!*isDriving);
    }
    if (const auto position = item.get_child_optional(kTextPosition)) {
        dimension.textPosition(readPoint(*position));
    }
}

// ---------------------------------------------------------------------------------------------
// Linear, angular, circular

std::shared_ptr<FungibleDimension> SketchJsonReader::processLinearDimension(const ptree& item,
                                                                            const std::string& itemId)
{
    const std::string firstId = item.get<std::string>(kEntityOne);
    const std::string secondId = item.get<std::string>(kEntityTwo);
    // Only points are measured between; "orientation" is read once both are found.
    const auto first = getPoint(firstId);
    const auto second = getPoint(secondId);
    if (!first || !second) {
        addError(kSketchLinearDimension, itemId, kPointMissing);
        return nullptr;
    }
    const auto direction = directionOf(item.get<std::string>(kOrientation));
    return std::make_shared<LinearDimension>(first, second, direction);
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processAngularDimension(const ptree& item,
                                                                             const std::string& itemId)
{
    // Three points, the second at the vertex, win over two lines; ids that name no point are skipped.
    if (const auto pointIds = item.get_child_optional(kPointIds)) {
        std::vector<std::shared_ptr<ViewPoint>> points;
        for (const auto& element : *pointIds) {
            if (auto point = getPoint(element.second.data())) {
                points.push_back(std::move(point));
            }
        }
        if (points.size() != 3) {
            addError(kSketchAngularDimension, itemId, kNotThreePoints);
            return nullptr;
        }
        return std::make_shared<ThreePointAngularDimension>(points[0], points[1], points[2]);
    }
    const std::string firstId = item.get<std::string>(kLineOne);
    const std::string secondId = item.get<std::string>(kLineTwo);
    const auto first = getLine(firstId);
    const auto second = getLine(secondId);
    if (!first || !second) {
        addError(kSketchAngularDimension, itemId, kLineMissing);
        return nullptr;
    }
    return std::make_shared<AngularDimension>(first, second);
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processCircularDimension(const ptree& item, bool isRadial,
                                                                              const std::string& itemId)
{
    const auto arc = std::dynamic_pointer_cast<IViewCircArc>(getCurve(item.get<std::string>(kCurve)));
    if (!arc) {
        addError(isRadial ? kSketchRadialDimension : kSketchDiameterDimension, itemId, kCircleOrArcMissing);
        return nullptr;
    }
    auto dimension = std::make_shared<CircularDimension>(arc);
    // The item's kind decides, not whether the arc is closed.
    dimension->setIsRadial(isRadial);
    return dimension;
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processConcentricCirclesDimension(const ptree& item,
                                                                                       const std::string& itemId)
{
    const std::string firstId = item.get<std::string>(kCurveOne);
    const std::string secondId = item.get<std::string>(kCurveTwo);
    const auto first = std::dynamic_pointer_cast<IViewCircArc>(getCurve(firstId));
    const auto second = std::dynamic_pointer_cast<IViewCircArc>(getCurve(secondId));
    if (!first || !second) {
        addError(kSketchConcentricCircleDimension, itemId, kCircleOrArcMissing);
        return nullptr;
    }
    return std::make_shared<ConcentricCirclesDimension>(first, second);
}

// ---------------------------------------------------------------------------------------------
// Ellipse radii, tangent distance, offsets, linear diameter

std::shared_ptr<FungibleDimension> SketchJsonReader::processEllipticalDimension(const ptree& item, bool isMajor,
                                                                                bool isRadius,
                                                                                const std::string& itemType,
                                                                                const std::string& itemId)
{
    const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(getCurve(item.get<std::string>(kEllipse)));
    if (!ellipse) {
        addError(itemType, itemId, kEllipseMissing);
        return nullptr;
    }
    bool isDiameter = !isRadius;
    // A radius item measures the diameter when its value says so; the diameter is tested first.
    const std::optional<double> value = isRadius ? readParameterValue(item) : std::nullopt;
    const auto* geometry = dynamic_cast<const KrGeEllipArc3d*>(ellipse->curve());
    if (value.has_value() && geometry != nullptr) {
        // Read once into a plain double: the optimiser cannot see through the optional's storage here.
        const double measured = value.value_or(0.0);
        const double radius = isMajor ? geometry->majorRadius() : geometry->minorRadius();
        if (std::abs(2.0 * radius - measured) <= kEllipseValueTolerance) {
            isDiameter = true;
        } else if (std::abs(radius - measured) > kEllipseValueTolerance) {
            addWarning(itemType, itemId, kEllipseValueMismatch);
        }
    }
    const auto kind = isMajor ? (isDiameter ? EllipticalDimension::MajorDiameter : EllipticalDimension::MajorRadius)
                              : (isDiameter ? EllipticalDimension::MinorDiameter : EllipticalDimension::MinorRadius);
    return std::make_shared<EllipticalDimension>(ellipse, kind);
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processTangentDistanceDimension(const ptree& item,
                                                                                     const std::string& itemId)
{
    const std::string entityId = item.get<std::string>(kEntityOne);
    const std::string arcId = item.get<std::string>(kCircleOrArc);
    const auto arc = std::dynamic_pointer_cast<IViewCircArc>(getCurve(arcId));
    if (!arc) {
        addError(kSketchTangentDistanceDimension, itemId, kCircleOrArcMissing);
        return nullptr;
    }
    // A curve of the id wins over a point of the id, even when it is of a kind that cannot be measured.
    if (const auto curve = getCurve(entityId)) {
        if (const auto line = std::dynamic_pointer_cast<IViewLine>(curve)) {
            return std::make_shared<TangentDistanceDimension>(line, arc);
        }
        if (const auto otherArc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
            return std::make_shared<TangentDistanceDimension>(otherArc, arc);
        }
        addError(kSketchTangentDistanceDimension, itemId, kOtherEntityMissing);
        return nullptr;
    }
    if (const auto point = getPoint(entityId)) {
        return std::make_shared<TangentDistanceDimension>(point, arc);
    }
    addError(kSketchTangentDistanceDimension, itemId, kOtherEntityMissing);
    return nullptr;
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processOffsetDimension(const ptree& item,
                                                                            const std::string& itemId)
{
    const std::string lineId = item.get<std::string>(kLine);
    const std::string otherId = item.get<std::string>(kEntityTwo);
    const auto line = getLine(lineId);
    if (!line) {
        addError(kSketchOffsetDimension, itemId, kLineMissing);
        return nullptr;
    }
    // A curve of the id wins over a point of the id; only a line can be offset from a line.
    if (const auto curve = getCurve(otherId)) {
        if (const auto otherLine = std::dynamic_pointer_cast<IViewLine>(curve)) {
            return std::make_shared<OffsetDimension>(line, otherLine);
        }
        addError(kSketchOffsetDimension, itemId, kOtherEntityMissing);
        return nullptr;
    }
    if (const auto point = getPoint(otherId)) {
        return std::make_shared<OffsetDimension>(line, std::static_pointer_cast<IViewPoint>(point));
    }
    addError(kSketchOffsetDimension, itemId, kOtherEntityMissing);
    return nullptr;
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processOffsetCurveDimension(const ptree& item,
                                                                                 const std::string& itemId)
{
    // Only offset constraints read before this item, that is of the "constraints" section, can be named.
    const auto offset =
        std::dynamic_pointer_cast<OffsetConstraint>(getConstraint(item.get<std::string>(kOffsetConstraintId)));
    if (!offset) {
        addError(kSketchOffsetCurvesDimension, itemId, kOffsetConstraintMissing);
        return nullptr;
    }
    return std::make_shared<OffsetCurveDimension>(std::weak_ptr<OffsetConstraint>(offset));
}

std::shared_ptr<FungibleDimension> SketchJsonReader::processLinearDiameterDimension(const ptree& item,
                                                                                    const std::string& itemId)
{
    const auto centerLine = getLine(item.get<std::string>(kLine));
    if (!centerLine) {
        // "entity_two" is not read then.
        addError(kSketchLinearDiameterDimension, itemId, kCenterLineMissing);
        return nullptr;
    }
    // A point of the id wins over a line of the id.
    const std::string otherId = item.get<std::string>(kEntityTwo);
    if (const auto point = getPoint(otherId)) {
        return std::make_shared<LinearDiameterDimension>(centerLine, std::static_pointer_cast<IViewPoint>(point));
    }
    if (const auto line = getLine(otherId)) {
        return std::make_shared<LinearDiameterDimension>(centerLine, line);
    }
    addError(kSketchLinearDiameterDimension, itemId, kDiameterEntityMissing);
    return nullptr;
}

}  // namespace Vemo
