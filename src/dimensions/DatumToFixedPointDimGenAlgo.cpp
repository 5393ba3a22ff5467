// Dimensions and constraints from each view's datum to the recipe's fixed point.
#include "vemo/dimensions/DatumToFixedPointDimGenAlgo.h"

#include <memory>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

// Shared by serializeData and deserializeKeyValue; the two must agree on this text or a saved
// constraint priority is ignored on reading.
constexpr const char* kConstraintPriorityKey = "DatumToFixedPointConstraintPriority";

// The priorities of a run whose settings are not of the generator's own class.
constexpr std::int64_t kFallbackPriority = 1;

// The datum is held already: it has view points and every one is fixed or linked.
bool isHeld(const NonFungibleDimensionPoint& datum)
{
    // The empty list needs its own answer, since the loop below would otherwise run zero times and
    // report a datum without view points as held. A null entry counts as not held, as does a
    // single point that is neither fixed nor linked.
    const auto& points = datum.fungiblePoints();
    if (points.empty()) {
        return false;
    }
    for (const auto& point : points) {
        if (!point || !(point->isFixed() || point->isLinked())) {
            return false;
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

DatumToFixedPointDimGenAlgoSettings::DatumToFixedPointDimGenAlgoSettings(TurnOn on) : AlgoSettings(on) {}

DatumToFixedPointDimGenAlgoSettings::DatumToFixedPointDimGenAlgoSettings(TurnOff off) : AlgoSettings(off) {}

// The two priorities are kept apart: the first goes to the base class and ranks the dimensions,
// the second stays here and ranks the constraints.
DatumToFixedPointDimGenAlgoSettings::DatumToFixedPointDimGenAlgoSettings(std::int64_t priority,
                                                                         std::int64_t constraintPriority,
                                                                         double linearTolerance,
                                                                         double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      mConstraintPriority(constraintPriority)
{}

void DatumToFixedPointDimGenAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kConstraintPriorityKey, SettingsText::fromInt64(mConstraintPriority), text);
}

void DatumToFixedPointDimGenAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kConstraintPriorityKey) {
        // A written -1 is read as 18446744073709551615, and the cast turns that bit pattern back
        // into -1.
        mConstraintPriority = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    }
}

// ---------------------------------------------------------------------------------------------
// Generator

const BitSet<2>& DatumToFixedPointDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

DatumToFixedPointDimGenAlgo::DatumToFixedPointDimGenAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

DatumToFixedPointDimGenAlgo::~DatumToFixedPointDimGenAlgo() = default;

bool DatumToFixedPointDimGenAlgo::execute()
{
    std::int64_t priority = kFallbackPriority;
    std::int64_t constraintPriority = kFallbackPriority;
    if (const auto own = GeneratorRun::ownSettingsOf<DatumToFixedPointDimGenAlgoSettings>(*this)) {
        priority = own->priorityValue();
        constraintPriority = own->constraintPriority();
    }
    // This tolerance decides whether two points share a place and is handed on to the dimension
    // creation. The direction tests below use the global tolerance instead.
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        std::shared_ptr<NonFungibleDimensionPoint> datum;
        // The datum comes back through the second argument, so the call has to run first, and the
        // null test has to precede isHeld, which takes a reference.
        if (!element.recipe->datum(element.viewData->view(), datum) || !datum || isHeld(*datum)) {
            continue;
        }
        // The fixed point is fetched for each view because it comes from that view context's own
        // recipe pointer.
        const std::shared_ptr<NonFungibleDimensionPoint> fixed = element.recipe->fixedPoint();
        if (!fixed) {
            continue;
        }
        // Footprint and priority are set before the recipe gets the constraint. The lambda
        // captures by reference, including the current element, so it must not outlive this pass
        // of the loop.
        const auto addConstraint = [&](std::shared_ptr<FungibleConstraint> constraint) {
            constraint->setFootPrint(footPrint());
            constraint->setPriority(constraintPriority);
            element.recipe->addDimension(constraint, nullptr);
        };
        // Every datum point meets every fixed point, so 2 datum points and 3 fixed points give up
        // to 6 pairs, each judged on its own.
        for (const auto& d : datum->fungiblePoints()) {
            for (const auto& f : fixed->fungiblePoints()) {
                // Points at the same place must be dropped before the direction tests, because the
                // vector between them has practically no length and so no usable direction.
                if (!d || !f || d->position().isEqualTo(f->position(), tol)) {
                    continue;
                }
                const KrGeVector3d v = f->position() - d->position();
                // Constraint and dimension take opposite directions here. A datum at (0, 0, 0) and
                // a fixed point at (30, 0, 0) give v = (30, 0, 0), hence a HorizontalConstraint
                // and a Vertical dimension. The sign of v does not matter for being parallel.
                if (v.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
                    addConstraint(std::make_shared<HorizontalConstraint>(d, f));
                    createLinearDimension(LinearDimension::Vertical, d, f, footPrint(), priority, element, tol);
                } else if (v.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
                    addConstraint(std::make_shared<VerticalConstraint>(d, f));
                    createLinearDimension(LinearDimension::Horizontal, d, f, footPrint(), priority, element, tol);
                } else {
                    // A slanted pair such as v = (30, 20, 0) is parallel to neither axis, so it
                    // gets both dimensions and no constraint, and the constraint priority plays no
                    // part.
                    createLinearDimension(LinearDimension::Horizontal, d, f, footPrint(), priority, element, tol);
                    createLinearDimension(LinearDimension::Vertical, d, f, footPrint(), priority, element, tol);
                }
            }
        }
    }
    return true;
}

}  // namespace Vemo
