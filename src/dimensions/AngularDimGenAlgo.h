// The angular dimension generator: the angle between every inclined straight edge of a loop and each long
// enough line it meets at its ends, also across curves that continue it tangentially.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewCurve;
class IViewLine;
class IViewPoint;
class Loop;
struct NonFungibleDimensionPoint;

class AngularDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit AngularDimGenAlgo(Context context);
    AngularDimGenAlgo(const AngularDimGenAlgo&) = default;
    AngularDimGenAlgo(AngularDimGenAlgo&&) = default;
    ~AngularDimGenAlgo() override;

    // Walks the views in chain order and, in each, every loop of every group of congruent loops; stops as
    // soon as the recipe is past its limit. True, always.
    bool execute() override;

private:
    using PointIndex = std::unordered_map<const IViewPoint*, std::shared_ptr<NonFungibleDimensionPoint>>;

    // What one run reads from its settings and recipe.
    struct RunValues {
        KrGeTol tol;
        std::int64_t priority = 1;
        double lengthThreshold = 1.0;
    };

    // Proposes the angles of one loop, in ascending angle; false when the recipe reached its limit.
    static bool generateForLoop(const Loop& loop, const RunValues& values,
                                AutoDimensionViewDataDimGeneratorContext& element);
    // The lines met from the line's start (atStart) or end point, walking on across curves that continue
    // the walked curve tangentially; in the order met, a line possibly more than once.
    static std::vector<std::shared_ptr<IViewLine>> neighbourLines(const std::shared_ptr<IViewCurve>& line, bool atStart,
                                                                  const PointIndex& index, const KrGeTol& tol);
};

}  // namespace Vemo
