// Dimensions and constraints on the fit points and tangent handles of splines defined by fit points.
#include "vemo/dimensions/FitPointSplineDimGenAlgo.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/dimensions/SplineDimGenInternal.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

// Proposes dimensions and constraints for splines defined by fit points and for their tangent
// handles, and reads and writes the settings that steer this. The generator walks each view's
// curves and finds the loop of each one through an index built per view. A spline's fit points are
// grouped by x and then by y; members of a group are tied together by constraints, and the groups
// are measured to the next group or to a reference point. A handle gets its length, then either an
// axis constraint or an angle to a line found by a fixed order of searches. Everything goes into
// the recipe of the view's element under this generator's footprint.
constexpr const char* kConstraintPriorityKey = "FitSplineConstraintPriority";
constexpr const char* kStrategyKey = "FitPointSplineDimStrategy";
constexpr const char* kRefPointStrategyKey = "DimRefPointStrategy";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

FitPointSplineDimGenAlgoSettings::FitPointSplineDimGenAlgoSettings(TurnOn on) : AlgoSettings(on) {}

// Neither switch constructor sets the three members of this class, so they keep their in-class
// values: constraint priority 1, Baseline and LoopDatum.
FitPointSplineDimGenAlgoSettings::FitPointSplineDimGenAlgoSettings(TurnOff off) : AlgoSettings(off) {}

FitPointSplineDimGenAlgoSettings::FitPointSplineDimGenAlgoSettings(std::int64_t priority,
                                                                   std::int64_t constraintPriority,
                                                                   SplineDimStrategy strategy,
                                                                   SplineDimRefPointStrategy refPointStrategy,
                                                                   double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      mConstraintPriority(constraintPriority),
      mStrategy(strategy),
      mRefPointStrategy(refPointStrategy)
{}

// The keys written here are the ones deserializeKeyValue compares against, so a key changed in one
// place only would no longer be read back. The strategies are stored as numbers, which means that
// renumbering their enumerators changes the meaning of text already saved.
void FitPointSplineDimGenAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kConstraintPriorityKey, SettingsText::fromInt64(mConstraintPriority), text);
    addKeyValue(kStrategyKey, SettingsText::fromInt64(static_cast<std::uint16_t>(mStrategy)), text);
    addKeyValue(kRefPointStrategyKey, SettingsText::fromInt64(static_cast<std::uint32_t>(mRefPointStrategy)), text);
}

void FitPointSplineDimGenAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kConstraintPriorityKey) {
        mConstraintPriority = SettingsText::toInt64(value);
    } else if (key == kStrategyKey) {
        // The narrowing cast keeps the low 16 bits, so 65537 is read as 1.
        mStrategy = static_cast<SplineDimStrategy>(static_cast<std::uint16_t>(SettingsText::toUInt64(value)));
    } else if (key == kRefPointStrategyKey) {
        mRefPointStrategy =
            static_cast<SplineDimRefPointStrategy>(static_cast<std::uint32_t>(SettingsText::toUInt64(value)));
    }
}

// ---------------------------------------------------------------------------------------------
// Generator

const BitSet<2>& FitPointSplineDimGenAlgo::footPrint()
{
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

FitPointSplineDimGenAlgo::FitPointSplineDimGenAlgo(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

FitPointSplineDimGenAlgo::~FitPointSplineDimGenAlgo() = default;

bool FitPointSplineDimGenAlgo::execute()
{
    // Empty when the run's settings are of another class. It has to stay alive for the whole
    // method, since the settings reference below may point into it.
    const auto own = GeneratorRun::ownSettingsOf<FitPointSplineDimGenAlgoSettings>(*this);
    const FitPointSplineDimGenAlgoSettings defaults{TurnOn{}};
    const FitPointSplineDimGenAlgoSettings& settings = own ? *own : defaults;
    // Taken from the run and not from the settings chosen above, so settings of another class
    // still decide the priority of the dimensions, while the constraint priority then comes from
    // the defaults.
    const std::int64_t priority = GeneratorRun::priorityOf(*this, defaults.priorityValue());
    const std::int64_t constraintPriority = settings.constraintPriority();
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        // Built anew for each view, because the lookups below go by the address of a curve of this
        // view.
        const SplineDimGen::CurveToLoopIndex index = SplineDimGen::curveToLoopIndex(*element.viewData);

        for (const auto& curve : element.viewData->view()->edges()) {
            if (!curve) {
                continue;
            }
            // This test applies to handles as well as splines: a handle outside a loop with a
            // datum gets neither length nor constraint, even if its spline lies in such a loop.
            const std::shared_ptr<Loop> loop = SplineDimGen::loopOf(index, curve.get());
            if (!loop || !loop->datum()) {
                continue;
            }

            if (curve->type() == GeometryType::Spline) {
                auto spline = std::dynamic_pointer_cast<IViewSpline>(curve);
                if (!spline || spline->isDefinedByControlPoints()) {
                    continue;
                }
                const auto& fitPoints = spline->fitPoints();
                // The loop's datum also stays the reference when the start point strategy is set
                // but the spline has no start point.
                std::shared_ptr<NonFungibleDimensionPoint> reference = loop->datum();
                if (settings.splineDimRefPointStrategy() == SplineDimRefPointStrategy::SplineStartPoint &&
                    spline->startPoint()) {
                    reference = NonFungibleDimensionPoint::get(spline->startPoint());
                }
                // Axis 0 groups the fit points by x for the horizontal dimensions, axis 1 by y for
                // the vertical ones. Both passes are needed to place a point in the plane.
                createAxisConstraintsAndDimensions(element, sortDimensionPoints(0, fitPoints), 0, reference,
                                                   settings.splineDimStrategy(), priority, constraintPriority, tol);
                createAxisConstraintsAndDimensions(element, sortDimensionPoints(1, fitPoints), 1, reference,
                                                   settings.splineDimStrategy(), priority, constraintPriority, tol);
            } else if (curve->type() == GeometryType::Line) {
                auto handle = std::dynamic_pointer_cast<IViewLine>(curve);
                if (!handle || !handle->isTangentHandle()) {
                    continue;
                }
                // Proposed ahead of the direction tests, so level, plumb and slanted handles all
                // get their length.
                createLinearDimension(LinearDimension::Aligned, handle->startPoint(), handle->endPoint(), footPrint(),
                                      priority, element, tol);
                std::shared_ptr<FungibleConstraint> constraint;
                if (isHorizontalCurve(curve)) {
                    constraint = std::make_shared<HorizontalConstraint>(handle);
                } else if (isVerticalCurve(curve)) {
                    constraint = std::make_shared<VerticalConstraint>(handle);
                }
                // The constraint already fixes the direction of a level or plumb handle, so the
                // angle further down is left to slanted ones.
                if (constraint) {
                    constraint->setFootPrint(footPrint());
                    constraint->setPriority(constraintPriority);
                    element.recipe->addDimension(constraint, nullptr);
                    continue;
                }
                // The spline a handle belongs to is the handle's associated geometry.
                const std::shared_ptr<IViewGeometry> spline = handle->associatedGeometry();
                if (!spline) {
                    continue;
                }
                // The angle is searched from the loop of the spline, which need not be the
                // handle's own loop. If the spline is in no loop, the handle keeps its length
                // alone.
                const std::shared_ptr<Loop> splineLoop = SplineDimGen::loopOf(index, spline.get());
                if (splineLoop) {
                    createTangentHandleAngularDimension(element, handle, splineLoop, priority);
                }
            }
        }
    }
    return true;
}

// Handles one axis. With groups at x = 0, 10 and 25, Chain measures 0 to 10 and 10 to 25. Baseline
// with a reference at x = 0 measures each group against it, giving 10 and 25, and the group at 0
// is offered too.
void FitPointSplineDimGenAlgo::createAxisConstraintsAndDimensions(
    AutoDimensionViewDataDimGeneratorContext& element, const Grouping& groups, int axis,
    const std::shared_ptr<NonFungibleDimensionPoint>& reference, SplineDimStrategy strategy, std::int64_t priority,
    std::int64_t constraintPriority, const KrGeTol& tol)
{
    if (!reference) {
        return;
    }
    const LinearDimension::Direction direction = axis == 0 ? LinearDimension::Horizontal : LinearDimension::Vertical;
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        const auto& members = group->second;
        // Neighbours are linked pairwise, so three members give two constraints and a single
        // member gives none. Writing the bound as i + 1 also keeps an empty group from wrapping
        // the unsigned size. Members of an x group lie on one vertical line and those of a y group
        // on one horizontal line, which the axis != 0 flag tells apart.
        for (std::size_t i = 0; i + 1 < members.size(); ++i) {
            createHorizontalVerticalConstraint(members[i], members[i + 1], axis != 0, footPrint(), constraintPriority,
                                               element, tol);
        }

        // Stays empty for the last group of a chain, which has no successor and so adds no
        // dimension of its own.
        std::vector<std::shared_ptr<IViewPoint>> targets;
        if (strategy == SplineDimStrategy::Chain) {
            const auto next = std::next(group);
            if (next != groups.end()) {
                targets = next->second;
            }
        } else {
            targets = reference->fungiblePoints();
        }
        // Every member is paired with every target: two members and three targets make six
        // proposals, less the pairs that are one and the same point.
        for (const auto& source : members) {
            for (const auto& target : targets) {
                // Compares pointers, so only the identical point object is skipped; two different
                // points at the same place still go on to createLinearDimension.
                if (source != target) {
                    createLinearDimension(direction, source, target, footPrint(), priority, element, tol);
                }
            }
        }
    }
}

void FitPointSplineDimGenAlgo::createTangentHandleAngularDimension(AutoDimensionViewDataDimGeneratorContext& element,
                                                                   const std::shared_ptr<IViewLine>& handle,
                                                                   const std::shared_ptr<Loop>& splineLoop,
                                                                   std::int64_t priority)
{
    const auto& loopCurves = splineLoop->curves();
    const auto& viewCurves = element.viewData->view()->edges();
    // Each later search runs only while nothing has been found. Direction therefore counts before
    // closeness: a horizontal line elsewhere in the view wins over a vertical line in the spline's
    // own loop.
    std::shared_ptr<IViewCurve> reference = findFirstHorizontalCurve(loopCurves, handle);
    if (!reference) {
        reference = findFirstHorizontalCurve(viewCurves, handle);
    }
    if (!reference) {
        reference = findFirstVerticalCurve(loopCurves, handle);
    }
    if (!reference) {
        reference = findFirstVerticalCurve(viewCurves, handle);
    }
    if (!reference) {
        reference = findFirstLine(loopCurves, handle);
    }
    if (!reference) {
        reference = findFirstLine(viewCurves, handle);
    }
    // The cast gives null both when all six searches found nothing and when the curve found is not
    // a view line. Either way the handle gets no angle.
    auto referenceLine = std::dynamic_pointer_cast<IViewLine>(reference);
    if (!referenceLine) {
        return;
    }
    auto angle = std::make_shared<AngularDimension>(handle, referenceLine);
    angle->setFootPrint(footPrint());
    angle->setPriority(priority);
    element.recipe->addDimension(angle, nullptr);
}

// The first match in list order wins, so the order of the curves decides which line is used. The
// handle is left out by comparing pointers.
std::shared_ptr<IViewCurve>
FitPointSplineDimGenAlgo::findFirstHorizontalCurve(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                   const std::shared_ptr<IViewCurve>& except)
{
    for (const auto& curve : curves) {
        if (curve && curve != except && isHorizontalCurve(curve)) {
            return curve;
        }
    }
    return nullptr;
}

std::shared_ptr<IViewCurve>
FitPointSplineDimGenAlgo::findFirstVerticalCurve(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                 const std::shared_ptr<IViewCurve>& except)
{
    for (const auto& curve : curves) {
        if (curve && curve != except && isVerticalCurve(curve)) {
            return curve;
        }
    }
    return nullptr;
}

// The last resort takes a line of any direction. Tangent handles have the type Line too, so
// another handle can become the reference.
std::shared_ptr<IViewCurve>
FitPointSplineDimGenAlgo::findFirstLine(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                        const std::shared_ptr<IViewCurve>& except)
{
    for (const auto& curve : curves) {
        if (curve && curve != except && curve->type() == GeometryType::Line) {
            return curve;
        }
    }
    return nullptr;
}

}  // namespace Vemo
