// The edge dimension generator and its definition's factory.
#include "vemo/dimensions/EdgeDimGenAlgo.h"

#include <utility>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// An arc whose start point lies this close to the line's end starts there; its far end is its end point.
constexpr double kSameEndTolerance = 1e-10;

}  // namespace

EdgeDimGenAlgo::EdgeDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

EdgeDimGenAlgo::EdgeDimGenAlgo(const EdgeDimGenAlgo& other) : IAutoDimensionGeneratorAlgorithm(other) {}

EdgeDimGenAlgo::EdgeDimGenAlgo(EdgeDimGenAlgo&& other) noexcept = default;

EdgeDimGenAlgo::~EdgeDimGenAlgo() = default;

bool EdgeDimGenAlgo::execute()
{
    const std::int64_t priority = runPriority(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        mHorizontalHelper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(
            element, 0, EdgeDimGenAlgoDef::footPrint(), priority);
        mVerticalHelper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(
            element, 1, EdgeDimGenAlgoDef::footPrint(), priority);
        if (element.viewData == nullptr) {
            mPointMap.reset();
            continue;
        }
        const auto& dimensionPoints = element.viewData->getDimensionPoints();
        mPointMap = std::make_unique<FungibleToNonFungiblePointMap>(dimensionPoints);

        const auto& loops = element.viewData->loops();
        if (loops.empty()) {
            continue;
        }
        ViewPass pass{sortDimensionPoints(0, dimensionPoints), sortDimensionPoints(1, dimensionPoints), {}};
        for (const auto& group : element.viewData->getUniqueLoops()) {
            for (const std::uint32_t index : group) {
                if (index < loops.size() && loops[index]) {
                    generateForLoop(*loops[index], pass);
                }
            }
        }
    }
    return true;
}

void EdgeDimGenAlgo::generateForLoop(const Loop& loop, ViewPass& pass)
{
    for (const std::shared_ptr<IViewCurve>& curve : loop.curves()) {
        if (!curve || !isLineSegment(curve->curve())) {
            continue;
        }
        const auto* segment = dynamic_cast<const KrGeLineSeg3d*>(curve->curve());
        if (segment == nullptr) {
            continue;
        }
        const bool horizontal = isHorizontalLineSeg(segment);
        if (!horizontal && !isVerticalLineSeg(segment)) {
            continue;
        }
        const KrGeVector3d along = horizontal ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
        const auto start = mPointMap->nonFungiblePoint(curve->startPoint());
        const auto end = mPointMap->nonFungiblePoint(curve->endPoint());
        if (!start || !end) {
            // Every end of a line has a dimension point once the view is analysed; a line without one is
            // left alone.
            continue;
        }
        const KrGeVector3d across = along.crossProduct(KrGeVector3d::kZAxis);
        const auto a = dimensionedEnd(start, curve, across);
        const auto b = dimensionedEnd(end, curve, across);

        // The helper widens both ends to their coordinate groups and pairs the groups; a second line
        // between the same two groups, in the same order, would only propose what the recipe already
        // holds again (each proposal meets its equivalent), so it is not paired a second time.
        const int axis = horizontal ? 0 : 1;
        const Grouping& grouping = horizontal ? pass.byX : pass.byY;
        const auto groupA = grouping.find(a->projectedPoint()[axis]);
        const auto groupB = grouping.find(b->projectedPoint()[axis]);
        const bool known = groupA != grouping.end() && groupB != grouping.end();
        const std::pair<const DimensionPoints*, const DimensionPoints*> key(known ? &groupA->second : nullptr,
                                                                            known ? &groupB->second : nullptr);
        if (known && pass.measured.count(key) != 0) {
            continue;
        }
        AxisAlignedLinearDimensionCreateHelper& helper = horizontal ? *mHorizontalHelper : *mVerticalHelper;
        if (helper.createAndAddLinearDimension(a, b) && known) {
            pass.measured.insert(key);
        }
    }
}

std::shared_ptr<NonFungibleDimensionPoint>
EdgeDimGenAlgo::dimensionedEnd(const std::shared_ptr<NonFungibleDimensionPoint>& end,
                               const std::shared_ptr<IViewCurve>& line, const KrGeVector3d& across) const
{
    KrGeVector3d tangent;
    if (!isTangencyPoint(end, tangent) || tangent.isParallelTo(across, KrGeContext::gTol)) {
        return end;
    }
    const KrGePoint3d at = end->projectedPoint();
    for (const std::shared_ptr<IViewCurve>& curve : end->edges()) {
        if (!curve || curve == line) {
            continue;
        }
        const KrGeCurve3d* geometry = curve->curve();
        if (!isCircleOrArc(geometry) || geometry->isClosed(KrGeContext::gTol)) {
            continue;
        }
        const std::shared_ptr<IViewPoint>& arcStart = curve->startPoint();
        const std::shared_ptr<IViewPoint>& arcEnd = curve->endPoint();
        if (!arcStart || !arcEnd) {
            continue;
        }
        const std::shared_ptr<IViewPoint>& farEnd =
            arcStart->position().distanceTo(at) <= kSameEndTolerance ? arcEnd : arcStart;
        KrGeVector3d farTangent;
        if (!getTangent(geometry, farEnd->position(), farTangent)) {
            continue;
        }
        if (!farTangent.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol) &&
            !farTangent.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
            continue;
        }
        // A far end without a dimension point cannot carry the dimension; the next arc may.
        if (auto carried = mPointMap->nonFungiblePoint(farEnd)) {
            return carried;
        }
    }
    return end;
}

// The create code of the built-in definition EdgeDimGenAlgoDef.
template struct AlgorithmFactory<EdgeDimGenAlgo>;

}  // namespace Vemo
