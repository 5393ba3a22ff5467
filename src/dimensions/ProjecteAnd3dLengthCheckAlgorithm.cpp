// The projected-versus-model length check and its definition's factory.
#include "vemo/dimensions/ProjecteAnd3dLengthCheckAlgorithm.h"

#include <cmath>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// Drawn and model lengths this close count as equal.
constexpr double kLengthTolerance = 1e-6;

// Gives null for any curve that is not a straight segment, which lengthsAgree takes as nothing to
// compare. The segment is not owned by the caller.
const KrGeLineSeg3d* lineSegmentOf(const IViewCurve& curve)
{
    return isLineSegment(curve.curve()) ? dynamic_cast<const KrGeLineSeg3d*>(curve.curve()) : nullptr;
}

}  // namespace

ProjecteAnd3dLengthCheckAlgorithm::ProjecteAnd3dLengthCheckAlgorithm(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

ProjecteAnd3dLengthCheckAlgorithm::~ProjecteAnd3dLengthCheckAlgorithm() = default;

bool ProjecteAnd3dLengthCheckAlgorithm::execute()
{
    forEachProposalOfType<LinearDimension>(
        mContext.recipe, ConstraintType::LinearDimension,
        [](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
            const KrGeVector3d direction = dimension.direction();
            const bool horizontal = direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol);
            const bool vertical = direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol);
            // Slanted dimensions are left alone, because lengthsAgree tells only the horizontal
            // case from the vertical one.
            if (!horizontal && !vertical) {
                return;
            }
            const auto edge = getEdgeSharedByThePoints(NonFungibleDimensionPoint::get(dimension.startPoint()),
                                                       NonFungibleDimensionPoint::get(dimension.endPoint()));
            // Without one edge shared by both points there is no model edge to compare with. This
            // test also keeps a null edge out of lengthsAgree, which dereferences it unchecked.
            if (!edge || lengthsAgree(horizontal, edge)) {
                return;
            }
            // The dimension is passed as const, so the zone and footprint are set through the
            // proposal.
            proposal->setZone(DimensionZone::Red);
            proposal->setFootPrint(ProjecteAnd3dLengthCheckAlgorithmDef::footPrint());
        });
    return true;
}

bool ProjecteAnd3dLengthCheckAlgorithm::lengthsAgree(bool horizontal, const std::shared_ptr<IViewCurve>& edge)
{
    // The cast gives an empty pointer both for an edge without source geometry and for a source
    // that is no view curve.
    const auto model = std::dynamic_pointer_cast<IViewCurve>(edge->sourceGeometry());
    if (!model) {
        return true;
    }
    const KrGeLineSeg3d* modelSegment = lineSegmentOf(*model);
    const KrGeLineSeg3d* viewSegment = lineSegmentOf(*edge);
    if (modelSegment == nullptr || viewSegment == nullptr) {
        return true;
    }
    // On a slanted edge the dimension does not measure the edge's length: one spanning 30 across
    // and 40 up is 50 long, while its horizontal dimension reads 30.
    if (horizontal ? !isHorizontalLineSeg(viewSegment) : !isVerticalLineSeg(viewSegment)) {
        return true;
    }
    // A model edge 50 long that is tilted against the view and drawn 25 long differs by 25, so the
    // result is false and execute() demotes the dimension.
    return std::fabs(modelSegment->length() - viewSegment->length()) <= kLengthTolerance;
}

// The create code of the built-in definition ProjecteAnd3dLengthCheckAlgorithmDef.
template struct AlgorithmFactory<ProjecteAnd3dLengthCheckAlgorithm>;

}  // namespace Vemo
