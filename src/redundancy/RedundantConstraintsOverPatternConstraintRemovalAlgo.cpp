// The removal of proposals that a rectangular or circular pattern implies, and the raises of a circular
// pattern's placing dimensions.
#include "vemo/redundancy/RedundantConstraintsOverPatternConstraintRemovalAlgo.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/dimensions/ViewDatumToLoopDatumDimGenAlgo.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// What the removal reads of one pattern.
struct PatternEntities {
    // Every curve of the parent and child geometries with its start, end and centre points, in walk order
    // (a point shared by two curves is listed for each).
    GeometryList members;
    // The start, end and centre points of the parent curves, in walk order, repeats kept.
    GeometryList parentPoints;
    // The circular pattern's centre; empty for a rectangular one.
    std::shared_ptr<IViewPoint> centre;
};

void addCurves(const GeometryList& geometries, bool parents, PatternEntities& entities)
{
    for (const auto& geometry : geometries) {
        const auto curve = std::dynamic_pointer_cast<IViewCurve>(geometry);
        if (!curve) {
            continue;
        }
        entities.members.push_back(curve);
        for (const std::shared_ptr<IViewPoint>& point :
             {curve->startPoint(), curve->endPoint(), RemoverSupport::centreOf(curve)}) {
            if (!point) {
                continue;
            }
            entities.members.push_back(point);
            if (parents) {
                entities.parentPoints.push_back(point);
            }
        }
    }
}

PatternEntities entitiesOf(const FungibleConstraint& pattern)
{
    PatternEntities entities;
    if (const auto* rectangular = dynamic_cast<const RectangularPatternConstraint*>(&pattern)) {
        addCurves(rectangular->parentGeometries(), true, entities);
        addCurves(rectangular->childGeometries(), false, entities);
    } else if (const auto* circular = dynamic_cast<const CircularPatternConstraint*>(&pattern)) {
        addCurves(circular->parentGeometries(), true, entities);
        addCurves(circular->childGeometries(), false, entities);
        entities.centre = circular->center();
    }
    return entities;
}

}  // namespace

RedundantConstraintsOverPatternConstraintRemovalAlgo::RedundantConstraintsOverPatternConstraintRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantConstraintsOverPatternConstraintRemovalAlgo::~RedundantConstraintsOverPatternConstraintRemovalAlgo() = default;

bool RedundantConstraintsOverPatternConstraintRemovalAlgo::execute()
{
    const std::int64_t priorityValue = removerPriorityValue(*this);
    return RemoverSupport::runRecipePassPerView(mContext, [priorityValue](auto&, DimensionRecipe& recipe) {
        using RemoverSupport::isDominant;
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        const auto patterns = RemoverSupport::alternativesOfTypes(
            recipe, {ConstraintType::RectangularPatternConstraint, ConstraintType::CircularPatternConstraint});
        for (const auto& pattern : patterns) {
            const PatternEntities entities = entitiesOf(*pattern);

            // Demotion: what refers to a curve of the pattern or to a child curve's own point.
            std::unordered_set<const IViewGeometry*> parentPoints;
            for (const auto& point : entities.parentPoints) {
                parentPoints.insert(point.get());
            }
            std::unordered_set<const IViewGeometry*> done;
            for (const auto& member : entities.members) {
                if (parentPoints.count(member.get()) != 0 || !done.insert(member.get()).second) {
                    continue;
                }
                for (const auto& proposal : index.getCommonConstraints({member})) {
                    if (!isDominant(*proposal) && proposal->type() != ConstraintType::CircularDimension) {
                        moveToRedZone(*proposal, footPrint());
                    }
                }
            }

            if (pattern->type() != ConstraintType::CircularPatternConstraint) {
                continue;
            }
            // Raises: the dimensions placing the parent points, then the relations between the centre and them.
            for (const auto& point : entities.parentPoints) {
                for (const auto& proposal : index.getCommonConstraints({point})) {
                    const bool placing = proposal->hasFootPrintOf(ViewDatumToLoopDatumDimGenAlgo::footPrint()) ||
                                         proposal->type() == ConstraintType::LinearDimension ||
                                         proposal->type() == ConstraintType::CircularDimension;
                    if (placing && !isDominant(*proposal)) {
                        raisePriority(*proposal, kParentPointRaise, footPrint());
                    }
                }
            }
            for (const auto& point : entities.parentPoints) {
                if (!entities.centre) {
                    break;
                }
                for (const auto& proposal : index.getCommonConstraints({entities.centre, point})) {
                    if (!isDominant(*proposal)) {
                        raisePriority(*proposal, priorityValue, footPrint());
                    }
                }
            }
        }
    });
}

}  // namespace Vemo
