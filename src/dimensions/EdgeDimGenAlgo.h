// The edge dimension generator: the length of every horizontal or vertical line of every loop, carried on
// to the far end of an arc that continues the line tangentially when the arc ends level or plumb there.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/framework/AlgorithmFamilies.h"

class KrGeVector3d;

namespace Vemo {

class AxisAlignedLinearDimensionCreateHelper;
class IViewCurve;
class Loop;
struct FungibleToNonFungiblePointMap;
struct NonFungibleDimensionPoint;

class EdgeDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit EdgeDimGenAlgo(Context context);
    // A copy starts without the data of a view (the helpers and the point map refer to the elements of
    // the source's context); they are rebuilt at the start of every view anyway.
    EdgeDimGenAlgo(const EdgeDimGenAlgo& other);
    EdgeDimGenAlgo(EdgeDimGenAlgo&& other) noexcept;
    ~EdgeDimGenAlgo() override;

    // Walks the views in chain order and stops before a view once the recipe is past its limit; every line
    // of a view is tried. True, always.
    bool execute() override;

private:
    using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using Grouping = std::map<double, DimensionPoints, DoubleComparator>;

    // What one view has dimensioned so far: the view's dimension points grouped along x and y as the
    // helpers group them, and the ordered pairs of groups whose dimensions the recipe already holds.
    struct ViewPass {
        Grouping byX;
        Grouping byY;
        std::set<std::pair<const DimensionPoints*, const DimensionPoints*>> measured;
    };

    void generateForLoop(const Loop& loop, ViewPass& pass);
    // The point the dimension of a line is drawn to instead of the line's end point.
    std::shared_ptr<NonFungibleDimensionPoint> dimensionedEnd(const std::shared_ptr<NonFungibleDimensionPoint>& end,
                                                              const std::shared_ptr<IViewCurve>& line,
                                                              const KrGeVector3d& across) const;

    std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> mHorizontalHelper;
    std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> mVerticalHelper;
    std::unique_ptr<FungibleToNonFungiblePointMap> mPointMap;
};

}  // namespace Vemo
