// The common part of the offset dimension generators of one loop: the loop's lines grouped into sets of
// parallel lines, and an offset dimension from the first line of each set to every further line of it that
// is not colinear with the first, when the concrete generator accepts the set's direction.
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewLine;
class Loop;

// The lines of a loop parallel to the first line of their set; sets in the order of their first line.
using ParallelLineSets = std::vector<std::vector<std::shared_ptr<IViewLine>>>;

// Each line of the loop (curves of kind line with straight geometry, in loop order) joins the first set
// whose first line is parallel to it under the tolerance, or starts a new set.
ParallelLineSets groupParallelLines(const Loop& loop, const KrGeTol& tol);

class OffsetDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    OffsetDimGenAlgo(const OffsetDimGenAlgo&) = default;
    OffsetDimGenAlgo(OffsetDimGenAlgo&&) = default;
    ~OffsetDimGenAlgo() override;

    // For every loop of every view (chain and loop order), the pairs of each parallel set: the dimensions of a
    // loop stop once the recipe is past its limit after an addition; the next loop tries again. True.
    bool execute() override;

protected:
    explicit OffsetDimGenAlgo(Context context);

    // The tolerance of the generators: 1e-10 for points, the parallel tolerance for directions.
    KrGeTol generatorTolerance() const;

    // Proposes the offset dimension from the reference line to the other line when the generator accepts
    // the reference line's direction.
    virtual void createOffsetDimension(const std::shared_ptr<IViewLine>& reference,
                                       const std::shared_ptr<IViewLine>& other,
                                       AutoDimensionViewDataDimGeneratorContext& element) = 0;

    // Proposes the offset dimension from the reference line to the other line, with the footprint and the
    // settings' priority (1 without settings), when the reference line has straight geometry and runs
    // horizontal or vertical exactly when `axial` asks for it.
    void addOffsetDimensionWhenAxialIs(bool axial, const std::shared_ptr<IViewLine>& reference,
                                       const std::shared_ptr<IViewLine>& other,
                                       AutoDimensionViewDataDimGeneratorContext& element, const BitSet<2>& footPrint);

    // The largest angle between two directions that count as parallel.
    double mParallelTolerance = 1e-4;

private:
    void addDimsForOffsetLines(const ParallelLineSets& sets, AutoDimensionViewDataDimGeneratorContext& element);
};

}  // namespace Vemo
