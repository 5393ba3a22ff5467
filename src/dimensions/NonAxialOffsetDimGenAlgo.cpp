// Offset dimensions between parallel lines of a loop that run neither horizontal nor vertical.
#include "vemo/dimensions/NonAxialOffsetDimGenAlgo.h"

#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

}  // namespace

const BitSet<2>& NonAxialOffsetDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

NonAxialOffsetDimGenAlgo::NonAxialOffsetDimGenAlgo(Context context) : OffsetDimGenAlgo(std::move(context)) {}

NonAxialOffsetDimGenAlgo::~NonAxialOffsetDimGenAlgo() = default;

void NonAxialOffsetDimGenAlgo::createOffsetDimension(const std::shared_ptr<IViewLine>& reference,
                                                     const std::shared_ptr<IViewLine>& other,
                                                     AutoDimensionViewDataDimGeneratorContext& element)
{
    const auto* geometry = dynamic_cast<const KrGeLinearEnt3d*>(reference->curve());
    if (geometry == nullptr) {
        return;
    }
    const KrGeTol tol = generatorTolerance();
    const KrGeVector3d direction = geometry->direction();
    const bool axial =
        direction.isParallelTo(KrGeVector3d::kXAxis, tol) || direction.isParallelTo(KrGeVector3d::kYAxis, tol);
    if (axial) {
        return;
    }
    auto dimension = std::make_shared<OffsetDimension>(reference, other);
    dimension->setFootPrint(footPrint());
    dimension->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    element.recipe->addDimension(dimension, nullptr);
}

}  // namespace Vemo
