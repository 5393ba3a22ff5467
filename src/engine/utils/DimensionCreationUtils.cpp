// Creation helpers shared by the generators: single linear dimensions and axis constraints between view
// points, the offset dimension that can replace a linear dimension, and the recipe limit test.
#include "vemo/engine/utils/DimensionCreationUtils.h"

#include <utility>
#include <vector>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

namespace Vemo {

namespace {

// A point lies on a line when it is within 1e-6 of it.
const KrGeTol kOnLineTol(1e-6, 1e-12);

// A view line with its straight geometry.
struct CarrierLine {
    std::shared_ptr<IViewLine> line;
    const KrGeLinearEnt3d* geometry = nullptr;
};

// The lines among the dimension point's curves, in order; lines without straight geometry are left out.
std::vector<CarrierLine> linesAt(const NonFungibleDimensionPoint& point)
{
    std::vector<CarrierLine> result;
    for (const auto& curve : point.edges()) {
        if (!curve || curve->type() != GeometryType::Line) {
            continue;
        }
        auto line = std::dynamic_pointer_cast<IViewLine>(curve);
        const auto* geometry = line ? dynamic_cast<const KrGeLinearEnt3d*>(line->curve()) : nullptr;
        if (geometry != nullptr) {
            result.push_back({std::move(line), geometry});
        }
    }
    return result;
}

std::shared_ptr<IViewPoint> firstViewPoint(const NonFungibleDimensionPoint& point)
{
    const auto& held = point.fungiblePoints();
    return held.empty() ? nullptr : held.front();
}

bool canJoin(const std::shared_ptr<IViewPoint>& first, const std::shared_ptr<IViewPoint>& second,
             const AutoDimensionViewDataDimGeneratorContext& context, const KrGeTol& tol)
{
    return first && second && context.recipe != nullptr && !first->position().isEqualTo(second->position(), tol);
}

}  // namespace

void createLinearDimension(LinearDimension::Direction direction, const std::shared_ptr<IViewPoint>& start,
                           const std::shared_ptr<IViewPoint>& end, const BitSet<2>& footPrint,
                           const std::int64_t& priority, AutoDimensionViewDataDimGeneratorContext& context, KrGeTol tol)
{
    if (!canJoin(start, end, context, tol)) {
        return;
    }
    auto dimension = std::make_shared<LinearDimension>(start, end, direction);
    dimension->setFootPrint(footPrint);
    dimension->setPriority(priority);
    context.recipe->addDimension(dimension, nullptr);

    // The offset dimension is proposed whenever one exists, whatever the recipe's offset setting says.
    if (auto offset = createFungibleOffsetDimension(dimension)) {
        offset->setFootPrint(footPrint);
        offset->setPriority(priority);
        context.recipe->addDimension(offset, nullptr);
    }
}

void createHorizontalVerticalConstraint(const std::shared_ptr<IViewPoint>& first,
                                        const std::shared_ptr<IViewPoint>& second, bool horizontal,
                                        const BitSet<2>& footPrint, const std::int64_t& priority,
                                        AutoDimensionViewDataDimGeneratorContext& context, KrGeTol tol)
{
    if (!canJoin(first, second, context, tol)) {
        return;
    }
    std::shared_ptr<FungibleConstraint> constraint;
    if (horizontal) {
        constraint = std::make_shared<HorizontalConstraint>(first, second);
    } else {
        constraint = std::make_shared<VerticalConstraint>(first, second);
    }
    constraint->setFootPrint(footPrint);
    constraint->setPriority(priority);
    context.recipe->addDimension(constraint, nullptr);
}

std::shared_ptr<OffsetDimension> createFungibleOffsetDimension(const std::shared_ptr<LinearDimension>& dimension)
{
    if (!dimension) {
        return nullptr;
    }
    const auto start = NonFungibleDimensionPoint::get(dimension->startPoint());
    const auto end = NonFungibleDimensionPoint::get(dimension->endPoint());
    if (!start || !end) {
        return nullptr;
    }
    const KrGeVector3d measured = dimension->direction();
    const auto startLines = linesAt(*start);
    const auto endLines = linesAt(*end);
    const auto acrossMeasure = [&measured](const CarrierLine& candidate) {
        return candidate.geometry->direction().isPerpendicularTo(measured);
    };

    // Two distinct parallel lines, one at each end, across the measuring direction.
    for (const auto& la : startLines) {
        for (const auto& lb : endLines) {
            if (!la.geometry->isColinearTo(*lb.geometry) &&
                la.geometry->direction().isParallelTo(lb.geometry->direction()) && acrossMeasure(la)) {
                return std::make_shared<OffsetDimension>(la.line, lb.line);
            }
        }
    }
    // A line at one end and the other end's point, which must not lie on it.
    const auto lineToPoint =
        [&acrossMeasure](const std::vector<CarrierLine>& lines,
                         const std::shared_ptr<IViewPoint>& point) -> std::shared_ptr<OffsetDimension> {
        if (!point) {
            return nullptr;
        }
        for (const auto& candidate : lines) {
            if (acrossMeasure(candidate) && !candidate.geometry->isOn(point->position(), kOnLineTol)) {
                return std::make_shared<OffsetDimension>(candidate.line, point);
            }
        }
        return nullptr;
    };
    if (auto offset = lineToPoint(startLines, firstViewPoint(*end))) {
        return offset;
    }
    return lineToPoint(endLines, firstViewPoint(*start));
}

bool isDimensionLimitreached(AutoDimensionViewDataDimGeneratorContext& context)
{
    if (context.recipe == nullptr) {
        return true;
    }
    const std::uint64_t requirements = context.recipe->getDimensions().size();
    return requirements > context.recipe->settings().maxNumberOfConstraintsAndDimensionsToBeGenerated;
}

}  // namespace Vemo
