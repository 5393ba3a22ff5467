// The symmetry constraint generator: raster symmetry of every view of the chain, the middle line segment
// and the pairs of point groups mirrored across it.
#include "vemo/constraints/SymmetryConstraintGeneratorAlgo.h"

#include <utility>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// The flags of the cells the symmetry test keeps of the view's raster.
constexpr std::uint64_t kSymmetryTestMask = 20;
// The mirror directions the cellmap library reports.
constexpr unsigned char kAboutHorizontalAxis = 1;
// The directions are separate bits: a mask of 3 reports both axes, so test them with & and not
// with ==.
constexpr unsigned char kAboutVerticalAxis = 2;
// Grouping axes of sortDimensionPoints.
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// The mirror directions of the view's raster; 0 for a view that yields no raster.
unsigned char symmetryMaskOf(const std::shared_ptr<IView>& view)
{
    const Trell::Resolution resolution(calculateResolution(view, Trell::kCellSizeStandard), Trell::kMapStrategyDefault,
                                       Trell::kBBoxStrategyDefault);
    const std::shared_ptr<Trell::Cellmap> map = getMaskedViewCellmap(resolution, view, Trell::Cell(kSymmetryTestMask));
    // Stays 0 when there is no map, which makes execute() skip both axes for the view.
    unsigned char mask = 0;
    if (map) {
        // The library reads the map without changing it; the mirrored map is not needed.
        std::shared_ptr<Trell::Cellmap> mirrored;
        // The result is taken from mask, which the call fills in; its return value is not used.
        Trell::CellmapUtils::isSymmetric(map, mask, mirrored, false);
    }
    return mask;
}

// The dimension points with at least one connected curve, in the view's order.
DimensionPoints connectedPoints(const AutoDimensionViewData& viewData)
{
    DimensionPoints points;
    for (const auto& point : viewData.getDimensionPoints()) {
        // Points without curves are dropped before grouping because addSymmetryConstraint compares
        // group sizes: one stray point at the height of a group would make the sizes differ and
        // cost that group all its pairs.
        if (point && !point->edges().empty()) {
            points.push_back(point);
        }
    }
    return points;
}

// Null for a missing point or one without view points; addSymmetryConstraintForPoints then drops
// the pair.
std::shared_ptr<IViewPoint> firstViewPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return point && !point->fungiblePoints().empty() ? point->fungiblePoints().front() : nullptr;
}

}  // namespace

SymmetryConstraintGeneratorAlgo::SymmetryConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

SymmetryConstraintGeneratorAlgo::~SymmetryConstraintGeneratorAlgo() = default;

const BitSet<2>& SymmetryConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool SymmetryConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // The order matters: viewData is dereferenced only once isUsable has accepted the element.
        if (!ConstraintGeneratorSupport::isUsable(element) || !element.viewData->view()) {
            continue;
        }
        const std::shared_ptr<IView>& view = element.viewData->view();
        const DimensionPoints points = connectedPoints(*element.viewData);
        const unsigned char mask = symmetryMaskOf(view);
        // Two independent tests rather than an either-or: a view symmetric about both axes goes
        // through both branches and can get constraints about each line.
        if ((mask & kAboutHorizontalAxis) != 0) {
            // The two flags are opposites on purpose: false asks for the horizontal line, while
            // true groups by y, because points mirrored across a horizontal line differ in y. For
            // corners (0,0), (4,0), (0,2) and (4,2) the groups are y = 0 and y = 2, and (0,0)
            // belongs with (0,2).
            const std::shared_ptr<IViewCurve> line = findSymmetryLine(false, points, view->edges());
            addSymmetryConstraint(points, line, true, element);
        }
        if ((mask & kAboutVerticalAxis) != 0) {
            const std::shared_ptr<IViewCurve> line = findSymmetryLine(true, points, view->edges());
            addSymmetryConstraint(points, line, false, element);
        }
    }
    return true;
}

void SymmetryConstraintGeneratorAlgo::addSymmetryConstraint(const DimensionPoints& points,
                                                            const std::shared_ptr<IViewCurve>& symmetryLine,
                                                            bool groupByY,
                                                            AutoDimensionViewDataDimGeneratorContext& element)
{
    // The cast gives null both when no line was found and when the curve is of another kind, so
    // this one test covers both.
    const auto line = std::dynamic_pointer_cast<IViewLine>(symmetryLine);
    if (!line) {
        return;
    }
    // The groups are keyed by the coordinate in ascending order, which the walk from both ends
    // below relies on.
    const auto groups = sortDimensionPoints(groupByY ? kAxisY : kAxisX, points);
    // Rounding down keeps the two iterators from meeting or crossing. With five groups there are
    // two pairs, first with fifth and second with fourth; with a single group there are none.
    const std::size_t pairs = groups.size() / 2;
    auto low = groups.begin();
    auto high = groups.rbegin();
    for (std::size_t i = 0; i < pairs; ++i, ++low, ++high) {
        const DimensionPoints& lower = low->second;
        const DimensionPoints& upper = high->second;
        // Only this pair of groups is skipped. The loop header still advances both iterators, so
        // the groups further in are matched as usual.
        if (lower.empty() || lower.size() != upper.size()) {
            continue;
        }
        // Points are matched by their place in the group, so the result depends on
        // sortDimensionPoints listing both groups in the same order along the line.
        for (std::size_t k = 0; k < lower.size(); ++k) {
            addSymmetryConstraintForPoints(firstViewPoint(lower[k]), firstViewPoint(upper[k]), line, element);
        }
    }
}

void SymmetryConstraintGeneratorAlgo::addSymmetryConstraintForPoints(const std::shared_ptr<IViewPoint>& first,
                                                                     const std::shared_ptr<IViewPoint>& second,
                                                                     const std::shared_ptr<IViewLine>& symmetryLine,
                                                                     AutoDimensionViewDataDimGeneratorContext& element)
{
    // Filters the nulls that firstViewPoint can return, and a point paired with itself, so a
    // single bad pair does not stop the others in its group.
    if (!first || !second || !symmetryLine || first == second) {
        return;
    }
    ConstraintGeneratorSupport::addProposal(element, std::make_shared<SymmetryConstraint>(first, second, symmetryLine),
                                            ConstraintGeneratorSupport::priorityOf(algoSettings()), footPrint());
}

}  // namespace Vemo
