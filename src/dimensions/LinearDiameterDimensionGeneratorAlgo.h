// The generator of the linear diameter dimensions of a turned part drawn about the view's one centre line:
// every straight edge of a half profile, or the edges on one side of a mirrored full profile, measured
// across the centre line. Footprint bit 121; a host registers it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewCurve;
class IViewLine;
class IViewPoint;
class Loop;
struct NonFungibleDimensionPoint;

class LinearDiameterDimensionGeneratorAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 121;
    // Only bit 121; made on first use.
    static const BitSet<2>& footPrint();

    explicit LinearDiameterDimensionGeneratorAlgo(Context context);
    LinearDiameterDimensionGeneratorAlgo(const LinearDiameterDimensionGeneratorAlgo&) = default;
    LinearDiameterDimensionGeneratorAlgo(LinearDiameterDimensionGeneratorAlgo&&) = default;
    ~LinearDiameterDimensionGeneratorAlgo() override;

    // For every view in chain order with exactly one centre line (findCenterLines: centre lines that are
    // lines): when the geometry touches the centre line or lies on one side of it, every edge gets its
    // diameters (half profile); otherwise, when the view's raster is mirror-symmetric along the centre line
    // and the centroid of its connected points lies on it, only the edges on the left of the centre line's
    // direction do. A parallel edge gets a line diameter, any other line a point diameter at each end that
    // lies off the centre line and is no tangency point, once per view point. Without settings the priority
    // is 1 and the tolerances 1e-6 and 1e-4. The recipe's limit is not tested. True.
    bool execute() override;

private:
    using DonePoints = std::unordered_set<std::shared_ptr<IViewPoint>>;

    // The point counters (left and right of the centre line's direction) of one loop, added to the counts.
    static void countLoopPointsBySide(const Loop& loop, const std::shared_ptr<IViewLine>& centreLine, int& left,
                                      int& right);
    // Whether the loop crosses or touches the centre line. An intersection query that finds no meeting
    // point means no crossing.
    static void findCentreLineCrossing(const Loop& loop, const std::shared_ptr<IViewLine>& centreLine, int left,
                                       int right, const KrGeTol& tol, bool& crossing, bool& touching);
    // The edge is a line whose start lies on or left of the centre line and whose end lies strictly left.
    static bool isEdgeOnPositiveSide(const std::shared_ptr<IViewLine>& centreLine,
                                     const std::shared_ptr<IViewCurve>& edge);
    // The point lies further than the linear tolerance from the centre line.
    static bool isOffCentreLine(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                const std::shared_ptr<IViewLine>& centreLine, const KrGeTol& tol);

    void addLinearDiameterDimensionsForLinearEdges(const std::shared_ptr<IViewLine>& centreLine,
                                                   const std::shared_ptr<IViewCurve>& edge, DonePoints& donePoints,
                                                   AutoDimensionViewDataDimGeneratorContext& element,
                                                   const KrGeTol& tol);
    void addLinearDiameterDimensionsForParallelLineFromCenterLine(const std::shared_ptr<IViewLine>& centreLine,
                                                                  const std::shared_ptr<IViewLine>& line,
                                                                  AutoDimensionViewDataDimGeneratorContext& element);
    void addLinearDiameterDimensionsForOffsetPointFromCenterLine(const std::shared_ptr<IViewLine>& centreLine,
                                                                 const std::shared_ptr<IViewPoint>& point,
                                                                 AutoDimensionViewDataDimGeneratorContext& element);
};

}  // namespace Vemo
