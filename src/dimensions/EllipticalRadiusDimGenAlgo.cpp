// The major and minor radii of elliptical arcs.
#include "vemo/dimensions/EllipticalRadiusDimGenAlgo.h"

#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

}  // namespace

const BitSet<2>& EllipticalRadiusDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

// The context moves on to the base class, whose execute walks the views in it and calls back into
// createEllipticalDimensions.
EllipticalRadiusDimGenAlgo::EllipticalRadiusDimGenAlgo(Context context) : EllipticalDimGenAlgo(std::move(context)) {}

EllipticalRadiusDimGenAlgo::~EllipticalRadiusDimGenAlgo() = default;

void EllipticalRadiusDimGenAlgo::createEllipticalDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                                            std::shared_ptr<IViewEllipticalArc>& arc)
{
    // Read once per arc, so both radii carry the same priority, 1 in a run without settings.
    const std::int64_t priority = GeneratorRun::priorityOf(*this, kDefaultPriority);
    // The major radius enters the recipe before the minor one. Both are added before the base
    // class's walk tests the recipe's limit, and that walk has already skipped elements without a
    // recipe, which is why it is dereferenced unchecked.
    for (const auto type : {EllipticalDimension::MajorRadius, EllipticalDimension::MinorRadius}) {
        auto dimension = std::make_shared<EllipticalDimension>(arc, type);
        dimension->setFootPrint(footPrint());
        dimension->setPriority(priority);
        element.recipe->addDimension(dimension, nullptr);
    }
}

}  // namespace Vemo
