// The parallel line sets of a loop and the walk of the loop offset generators.
#include "vemo/dimensions/OffsetDimGenAlgo.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

namespace Vemo {

namespace {

// The equal-point value of the generator tolerance.
constexpr double kPointTolerance = 1e-10;
// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

const KrGeLinearEnt3d* linearGeometryOf(const std::shared_ptr<IViewLine>& line)
{
    return line ? dynamic_cast<const KrGeLinearEnt3d*>(line->curve()) : nullptr;
}

}  // namespace

// Keeps two rules the callers rely on: no set is empty, and every stored line has linear geometry.
// That is why set.front() and the result of linearGeometryOf() are used there without tests.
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
            // Only the set's first line is compared, so small deviations cannot add up along a
            // set. At a tolerance of 1e-4, lines at angles 0, 0.8e-4 and 1.6e-4 give two sets: the
            // second joins the first line, the third is too far from it. The grouping therefore
            // depends on loop order.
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

void OffsetDimGenAlgo::addOffsetDimensionWhenAxialIs(bool axial, const std::shared_ptr<IViewLine>& reference,
                                                     const std::shared_ptr<IViewLine>& other,
                                                     AutoDimensionViewDataDimGeneratorContext& element,
                                                     const BitSet<2>& footPrint)
{
    const KrGeLinearEnt3d* geometry = linearGeometryOf(reference);
    if (geometry == nullptr) {
        return;
    }
    const KrGeTol tol = generatorTolerance();
    // Testing the reference alone is enough, since the other line comes from the same parallel
    // set.
    const KrGeVector3d direction = geometry->direction();
    const bool runsAxial =
        direction.isParallelTo(KrGeVector3d::kXAxis, tol) || direction.isParallelTo(KrGeVector3d::kYAxis, tol);
    // Generators that pass opposite values of axial split the pairs between them: each direction
    // is accepted for exactly one of the two values.
    if (runsAxial != axial) {
        return;
    }
    auto dimension = std::make_shared<OffsetDimension>(reference, other);
    dimension->setFootPrint(footPrint);
    dimension->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    element.recipe->addDimension(dimension, nullptr);
}

bool OffsetDimGenAlgo::execute()
{
    const KrGeTol tol = generatorTolerance();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // addOffsetDimensionWhenAxialIs() uses element.recipe unchecked and depends on this test.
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

// Every dimension of a set starts at its first line, so n lines give at most n - 1 of them. Lines
// at y = 0, 0, 5 and 9 give 0 to 5 and 0 to 9: the second is colinear with the first, and 5 to 9
// is not proposed.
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
            // Tested after the proposal, so a loop reached with a full recipe still offers one
            // pair. The return also drops the loop's remaining sets.
            if (isDimensionLimitreached(element)) {
                return;
            }
        }
    }
}

}  // namespace Vemo
