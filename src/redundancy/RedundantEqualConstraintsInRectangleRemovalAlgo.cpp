// The removal of equal constraints that a squared rectangle implies.
#include "vemo/redundancy/RedundantEqualConstraintsInRectangleRemovalAlgo.h"

#include <cstddef>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

// The shape type alone is not enough: a null curve or one that is not a line also rules the loop
// out, since the later steps compare straight sides.
bool isRectangle(const Loop& loop)
{
    const VemoCanonicalShapeType shape = loop.getShapeType();
    if (shape != VemoCanonicalShapeType::TwoPointRectangle && shape != VemoCanonicalShapeType::ThreePointRectangle &&
        shape != VemoCanonicalShapeType::CenterRectangle) {
        return false;
    }
    for (const auto& curve : loop.curves()) {
        if (!curve || curve->type() != GeometryType::Line) {
            return false;
        }
    }
    return true;
}

}  // namespace

RedundantEqualConstraintsInRectangleRemovalAlgo::RedundantEqualConstraintsInRectangleRemovalAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantEqualConstraintsInRectangleRemovalAlgo::~RedundantEqualConstraintsInRectangleRemovalAlgo() = default;

void RedundantEqualConstraintsInRectangleRemovalAlgo::findParallelPerpendicularConstraints(
    std::vector<std::shared_ptr<IViewGeometry>> geometries, std::uint32_t i, std::uint32_t j, std::uint32_t& parallel,
    std::uint32_t& perpendicular) const
{
    // The index test must come before the element access below. Without a recipe there is no
    // constraint index to ask, so the counters stay as they are.
    if (i >= geometries.size() || j >= geometries.size() || mContext.recipe == nullptr) {
        return;
    }
    // Looks up constraints that hold both geometries at once. Other types found between the pair
    // are passed over.
    for (const auto& common :
         mContext.recipe->geomToConstraintsMap().getCommonConstraints({geometries[i], geometries[j]})) {
        if (common->type() == ConstraintType::ParallelConstraint) {
            ++parallel;
        } else if (common->type() == ConstraintType::PerpendicularConstraint) {
            ++perpendicular;
        }
    }
}

void RedundantEqualConstraintsInRectangleRemovalAlgo::markEqualConstraintBetweenCurvesRedundant(
    const std::vector<std::shared_ptr<IViewCurve>>& curves) const
{
    if (mContext.recipe == nullptr) {
        return;
    }
    const GeomToConstraintsMap& index = mContext.recipe->geomToConstraintsMap();
    // Starting j at i + 1 visits each pair once and never pairs a curve with itself; four sides
    // give six pairs.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            // The null tests have to come first, because the segment tests read the curves.
            if (!curves[i] || !curves[j] || !isLineSegment(curves[i]->curve()) || !isLineSegment(curves[j]->curve())) {
                continue;
            }
            const auto* first = dynamic_cast<const KrGeLineSeg3d*>(curves[i]->curve());
            const auto* second = dynamic_cast<const KrGeLineSeg3d*>(curves[j]->curve());
            if (first == nullptr || second == nullptr) {
                continue;
            }
            // Decides from the shape whether the rectangle makes the two lines equally long.
            // Parallel lines qualify at once, which covers opposite sides, and the crossing is
            // then not computed.
            bool equalByShape = first->isParallelTo(*second, KrGeContext::gTol);
            if (!equalByShape) {
                // Covers diagonals. In a 4 by 2 rectangle they cross at (2,1), the middle of both.
                // The bottom and right sides meet at (4,0), while the bottom's middle is (2,0), so
                // adjacent sides fail and an equal constraint between them stays. The && order
                // ensures that crossing is read only after an intersection was found.
                KrGePoint3d crossing;
                equalByShape = first->intersectWith(*second, crossing, KrGeContext::gTol) &&
                               crossing.isEqualTo(first->midPoint(), RemoverSupport::kPositionTol) &&
                               crossing.isEqualTo(second->midPoint(), RemoverSupport::kPositionTol);
            }
            if (!equalByShape) {
                continue;
            }
            for (const auto& common : index.getCommonConstraints({curves[i], curves[j]})) {
                // Dominant constraints are left where they are, even when the shape implies them.
                if (!RemoverSupport::isDominant(*common) && common->type() == ConstraintType::EqualConstraint) {
                    moveToRedZone(*common, footPrint());
                }
            }
        }
    }
}

// For each rectangular loop, first tries the cheap count of horizontal and vertical constraints,
// then the pairwise count. Either one leads to the same demotion step. The helpers read the recipe
// from mContext themselves.
bool RedundantEqualConstraintsInRectangleRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [this](auto& element, DimensionRecipe& recipe) {
        if (element.viewData == nullptr) {
            return;
        }
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& loop : element.viewData->loops()) {
            if (!loop || !isRectangle(*loop)) {
                continue;
            }
            const auto& curves = loop->curves();
            // Declared inside the loop over loops, so counts do not carry over from one rectangle
            // to the next.
            std::uint32_t horizontal = 0;
            std::uint32_t vertical = 0;
            for (const auto& curve : curves) {
                for (const auto& proposal : index.getConstraints(curve)) {
                    horizontal += proposal->type() == ConstraintType::HorizontalConstraint ? 1 : 0;
                    vertical += proposal->type() == ConstraintType::VerticalConstraint ? 1 : 0;
                }
            }
            // Both counts must match exactly. With two horizontal and one vertical the loop is not
            // dropped but goes on to the pairwise count. The continue avoids demoting the same
            // constraints twice.
            if (horizontal == 2 && vertical == 2) {
                markEqualConstraintBetweenCurvesRedundant(curves);
                continue;
            }
            // A vector of curve pointers does not convert to a vector of geometry pointers, so the
            // helper needs this copy.
            const std::vector<std::shared_ptr<IViewGeometry>> geometries(curves.begin(), curves.end());
            std::uint32_t parallel = 0;
            std::uint32_t perpendicular = 0;
            for (std::uint32_t i = 0; i < geometries.size(); ++i) {
                for (std::uint32_t j = i + 1; j < geometries.size(); ++j) {
                    findParallelPerpendicularConstraints(geometries, i, j, parallel, perpendicular);
                }
            }
            // Two parallel pairs make a parallelogram, whose opposite sides are equal already.
            // Three right angles leave 360 - 270 = 90 degrees for the fourth, so three
            // perpendicular constraints are enough.
            if (parallel == 2 || perpendicular == 3) {
                markEqualConstraintBetweenCurvesRedundant(curves);
            }
        }
    });
}

}  // namespace Vemo
