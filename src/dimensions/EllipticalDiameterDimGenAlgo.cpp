// The major and minor diameters of elliptical arcs.
#include "vemo/dimensions/EllipticalDiameterDimGenAlgo.h"

#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

// The major diameter always ranks this high, whatever the settings say.
constexpr std::int64_t kMajorDiameterPriority = 2500;
// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

}  // namespace

// The reference handed out stays valid until the program ends, because the bits live in a
// function-local static that is initialized once.
const BitSet<2>& EllipticalDiameterDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

EllipticalDiameterDimGenAlgo::EllipticalDiameterDimGenAlgo(Context context) : EllipticalDimGenAlgo(std::move(context))
{}

EllipticalDiameterDimGenAlgo::~EllipticalDiameterDimGenAlgo() = default;

// The base class's execute calls this once per elliptical arc, after checking that the view data,
// the recipe and the arc are there, so nothing is tested again here. It looks at the recipe's
// limit only after this method returns, so both diameters are proposed even if the first one
// passes the limit.
void EllipticalDiameterDimGenAlgo::createEllipticalDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                                              std::shared_ptr<IViewEllipticalArc>& arc)
{
    auto major = std::make_shared<EllipticalDimension>(arc, EllipticalDimension::MajorDiameter);
    major->setFootPrint(footPrint());
    major->setPriority(kMajorDiameterPriority);
    element.recipe->addDimension(major, nullptr);

    auto minor = std::make_shared<EllipticalDimension>(arc, EllipticalDimension::MinorDiameter);
    minor->setFootPrint(footPrint());
    // Only the minor diameter follows the run's settings; without settings it gets 1, against 2500
    // for the major one.
    minor->setPriority(GeneratorRun::priorityOf(*this, kDefaultPriority));
    element.recipe->addDimension(minor, nullptr);
}

}  // namespace Vemo
