// The symmetry constraint generator: for a view whose raster is mirror-symmetric about its horizontal or
// vertical middle and that holds a line segment on that middle line, a SymmetryConstraint for every pair
// of points mirrored across the line.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class IViewCurve;
class IViewLine;
class IViewPoint;
struct NonFungibleDimensionPoint;

// Host-registered, with plain settings (AlgoSettings<SymmetryConstraintGeneratorAlgoDef>): the priority of
// every constraint. Every constraint is a requirement of its own.
class SymmetryConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 123;

    explicit SymmetryConstraintGeneratorAlgo(Context context);
    SymmetryConstraintGeneratorAlgo(const SymmetryConstraintGeneratorAlgo&) = default;
    SymmetryConstraintGeneratorAlgo(SymmetryConstraintGeneratorAlgo&&) = default;
    ~SymmetryConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 123 only (bit 59 of the second word).
    static const BitSet<2>& footPrint();

    // Per view in chain order: the view's curves rasterised and tested for mirror symmetry (a view without
    // geometry is not symmetric); about a horizontal axis, the points grouped by y are paired across the
    // horizontal line segment on the middle height; about a vertical axis, the points grouped by x across the
    // vertical one. Only dimension points with connected curves take part. False when the context holds no
    // view element.
    bool execute() override;

    // Groups the points by y (groupByY) or x and pairs the i-th lowest group with the i-th highest (the middle
    // group of an odd count stays unpaired): groups of equal size are paired position by position, each pair
    // by the first view point of either dimension point. Nothing without a line, or when the line is not an
    // IViewLine.
    void addSymmetryConstraint(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                               const std::shared_ptr<IViewCurve>& symmetryLine, bool groupByY,
                               AutoDimensionViewDataDimGeneratorContext& element);

    // One constraint of the two points about the line, as a new requirement of the element's recipe; nothing
    // when a point or the line is missing, or when both points are the same object.
    void addSymmetryConstraintForPoints(const std::shared_ptr<IViewPoint>& first,
                                        const std::shared_ptr<IViewPoint>& second,
                                        const std::shared_ptr<IViewLine>& symmetryLine,
                                        AutoDimensionViewDataDimGeneratorContext& element);
};

}  // namespace Vemo
