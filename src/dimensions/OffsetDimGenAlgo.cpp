// The parallel line sets of a loop and the walk of the loop offset generators.
#include "vemo/dimensions/OffsetDimGenAlgo.h"

#include <cstddef>
#include <utility>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

namespace Vemo {

namespace {

// The equal-point value of the generator tolerance.
constexpr double kPointTolerance = 1e-10;

const KrGeLinearEnt3d* linearGeometryOf(const std::shared_ptr<IViewLine>& line)
{
    return line ? dynamic_cast<const KrGeLinearEnt3d*>(line->curve()) : nullptr;
}

}  // namespace

ParallelLineSets groupParallelLines(const Loop& loop, const KrGeTol& tol)
{
    ParallelLineSets sets;
    for (const auto& curve : loop.curves()) {
        if (!curve || curve->type() != GeometryType::Line) {
            continue;
        }
        auto line = std::dynamic_pointer_cast<IViewLine>(curve);
        const KrGeLinearEnt3d* geometry = linearGeometryOf(line);
        if (geometry == nullptr) {
            continue;
        }
        bool placed = false;
        for (auto& set : sets) {
            if (geometry->isParallelTo(*linearGeometryOf(set.front()), tol)) {
                set.push_back(line);
                placed = true;
                break;
            }
        }
        if (!placed) {
            sets.push_back({line});
        }
    }
    return sets;
}

OffsetDimGenAlgo::OffsetDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

OffsetDimGenAlgo::~OffsetDimGenAlgo() = default;

KrGeTol OffsetDimGenAlgo::generatorTolerance() const
{
    return KrGeTol(kPointTolerance, mParallelTolerance);
}

bool OffsetDimGenAlgo::execute()
{
    const KrGeTol tol = generatorTolerance();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        for (const auto& loop : element.viewData->loops()) {
            if (loop) {
                addDimsForOffsetLines(groupParallelLines(*loop, tol), element);
            }
        }
    }
    return true;
}

void OffsetDimGenAlgo::addDimsForOffsetLines(const ParallelLineSets& sets,
                                             AutoDimensionViewDataDimGeneratorContext& element)
{
    const KrGeTol tol = generatorTolerance();
    for (const auto& set : sets) {
        const auto& reference = set.front();
        for (std::size_t i = 1; i < set.size(); ++i) {
            if (linearGeometryOf(reference)->isColinearTo(*linearGeometryOf(set[i]), tol)) {
                continue;
            }
            createOffsetDimension(reference, set[i], element);
            if (isDimensionLimitreached(element)) {
                return;
            }
        }
    }
}

}  // namespace Vemo
