// Dimensions and constraints on the control points of splines defined by control points.
#include "vemo/dimensions/CVSplineDimGenAlgo.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "vemo/dimensions/AxisGroupDimsInternal.h"
#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/dimensions/SplineDimGenInternal.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

// Gives splines defined by control points their dimensions and constraints, view by view. The run
// reads strategy, priorities and tolerances once, then takes each such spline that lies in a loop
// with a datum point and looks up the dimension points at its control points. One strategy
// measures along the control polygon itself. The others drop control points without a dimension
// point, group the rest by x and by y, and hand each grouping to the shared axis-group routine.
// The settings travel as plain numbers under the text keys below, and numbers without a named
// strategy are kept, not rejected.
constexpr const char* kStrategyKey = "CVSplineDimStrategy";
constexpr const char* kConstraintPriorityKey = "CVSplineConstraintPriority";
constexpr const char* kRefPointStrategyKey = "DimRefPointStrategy";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

CVSplineDimGenAlgoSettings::CVSplineDimGenAlgoSettings(TurnOn on) : AlgoSettings(on) {}

// The strategy, constraint priority and reference point keep their in-class initial values here,
// so a switched-off settings object still holds the usual defaults.
CVSplineDimGenAlgoSettings::CVSplineDimGenAlgoSettings(TurnOff off) : AlgoSettings(off) {}

// The base class takes priority and both tolerances, while constraintPriority stays in this class,
// so dimensions and constraints can be ranked apart.
CVSplineDimGenAlgoSettings::CVSplineDimGenAlgoSettings(std::int64_t priority, std::int64_t constraintPriority,
                                                       SplineDimStrategy strategy,
                                                       SplineDimRefPointStrategy refPointStrategy,
                                                       double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      mStrategy(strategy),
      mConstraintPriority(constraintPriority),
      mRefPointStrategy(refPointStrategy)
{}

void CVSplineDimGenAlgoSettings::serializeData(std::string& text)
{
    // The enum goes through its own unsigned type, so Chain is written as the number 2 and reads
    // back as Chain.
    addKeyValue(kStrategyKey, SettingsText::fromInt64(static_cast<std::uint16_t>(mStrategy)), text);
    addKeyValue(kConstraintPriorityKey, SettingsText::fromInt64(mConstraintPriority), text);
    addKeyValue(kRefPointStrategyKey, SettingsText::fromInt64(static_cast<std::uint32_t>(mRefPointStrategy)), text);
}

void CVSplineDimGenAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kStrategyKey) {
        // The narrowing keeps the low 16 bits: 65537 becomes 1, which is Baseline. A 7 is stored
        // as 7 and takes the Baseline path in execute.
        mStrategy = static_cast<SplineDimStrategy>(static_cast<std::uint16_t>(SettingsText::toUInt64(value)));
    } else if (key == kConstraintPriorityKey) {
        mConstraintPriority = SettingsText::toInt64(value);
    } else if (key == kRefPointStrategyKey) {
        mRefPointStrategy =
            static_cast<SplineDimRefPointStrategy>(static_cast<std::uint32_t>(SettingsText::toUInt64(value)));
    }
}

// ---------------------------------------------------------------------------------------------
// Generator

const BitSet<2>& CVSplineDimGenAlgo::footPrint()
{
    // A function-local static is initialised once, even when several threads arrive together, so
    // the returned reference can be kept.
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

CVSplineDimGenAlgo::CVSplineDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

CVSplineDimGenAlgo::~CVSplineDimGenAlgo() = default;

bool CVSplineDimGenAlgo::execute()
{
    // The pointer is empty when the run's settings are of another class. Strategy, constraint
    // priority and reference point then come from defaults, which has to outlive the settings
    // reference that may bind to it.
    const auto own = GeneratorRun::ownSettingsOf<CVSplineDimGenAlgoSettings>(*this);
    const CVSplineDimGenAlgoSettings defaults{TurnOn{}};
    const CVSplineDimGenAlgoSettings& settings = own ? *own : defaults;
    const std::int64_t priority = GeneratorRun::priorityOf(*this, defaults.priorityValue());
    const std::int64_t constraintPriority = settings.constraintPriority();
    const SplineDimStrategy strategy = settings.splineDimStrategy();
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        const SplineDimGen::CurveToLoopIndex index = SplineDimGen::curveToLoopIndex(*element.viewData);
        const auto& dimensionPoints = element.viewData->getDimensionPoints();

        for (const auto& curve : element.viewData->view()->edges()) {
            if (!curve || curve->type() != GeometryType::Spline) {
                continue;
            }
            auto spline = std::dynamic_pointer_cast<IViewSpline>(curve);
            // The cast alone is not enough: a spline given by fit points is an IViewSpline too and
            // is left out here.
            if (!spline || !spline->isDefinedByControlPoints()) {
                continue;
            }
            // The test stands before the choice of strategy, so a spline outside the indexed loops
            // gets no dimensions even from AlignedAndAngular, which does not use the datum.
            const std::shared_ptr<Loop> loop = SplineDimGen::loopOf(index, curve.get());
            if (!loop || !loop->datum()) {
                continue;
            }

            // The dimension point at each control point, null where there is none.
            std::vector<std::shared_ptr<NonFungibleDimensionPoint>> entries;
            // Nulls keep their places so that neighbours in entries are neighbours on the spline.
            // With {A, null, C} both pairs are skipped below, and A is not measured to C across
            // the gap.
            for (const KrGePoint3d& position : getControlPoints(spline)) {
                entries.push_back(findNonFungiblePoint(dimensionPoints, position));
            }

            if (strategy == SplineDimStrategy::AlignedAndAngular) {
                // Writing i + 1 < size() keeps an empty list out of the loop; size() - 1 would
                // wrap round to a huge unsigned number.
                for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
                    if (!entries[i] || !entries[i + 1]) {
                        continue;
                    }
                    for (const auto& a : entries[i]->fungiblePoints()) {
                        // Each combination of the two places is proposed: two fungible points on
                        // one side and three on the other give six calls.
                        for (const auto& b : entries[i + 1]->fungiblePoints()) {
                            createLinearDimension(LinearDimension::Aligned, a, b, footPrint(), priority, element, tol);
                        }
                    }
                }
                const auto& edges = spline->controlEdges();
                // Each angle needs two consecutive edges, so three control edges give two angles
                // and a single edge gives none.
                for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                    if (!edges[i] || !edges[i + 1]) {
                        continue;
                    }
                    auto angle = std::make_shared<AngularDimension>(edges[i], edges[i + 1]);
                    angle->setFootPrint(footPrint());
                    angle->setPriority(priority);
                    element.recipe->addDimension(angle, nullptr);
                }
                // The control polygon is complete at this point; the grouping by coordinates
                // belongs to the other strategies.
                continue;
            }

            // Gaps may be dropped here because grouping goes by coordinate and not by position
            // along the spline.
            std::vector<std::shared_ptr<NonFungibleDimensionPoint>> present;
            for (const auto& entry : entries) {
                if (entry) {
                    present.push_back(entry);
                }
            }
            std::shared_ptr<NonFungibleDimensionPoint> reference = loop->datum();
            if (settings.splineDimRefPointStrategy() == SplineDimRefPointStrategy::SplineStartPoint &&
                spline->startPoint()) {
                reference = NonFungibleDimensionPoint::get(spline->startPoint());
            }
            // For control points (0,0), (2,3), (2,5) and (6,0) this pass has the x groups 0, 2 and
            // 6, with two points at 2. The pass for axis 1 has the y groups 0, 3 and 5, with two
            // points at 0.
            createAxisConstraintsAndDimensions(element, sortDimensionPoints(0, present), 0, reference, strategy,
                                               priority, constraintPriority, tol);
            createAxisConstraintsAndDimensions(element, sortDimensionPoints(1, present), 1, reference, strategy,
                                               priority, constraintPriority, tol);
        }
    }
    return true;
}

void CVSplineDimGenAlgo::createAxisConstraintsAndDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                                            const Grouping& groups, int axis,
                                                            const std::shared_ptr<NonFungibleDimensionPoint>& reference,
                                                            SplineDimStrategy strategy, std::int64_t priority,
                                                            std::int64_t constraintPriority, const KrGeTol& tol)
{
    // Only Chain sets the flag, so Baseline and the unnamed values share the other path.
    // AlignedAndAngular does not get this far, since execute moves on to the next curve first.
    AxisGroupDims::createAxisConstraintsAndDimensions(element, groups, axis, reference,
                                                      strategy == SplineDimStrategy::Chain, priority,
                                                      constraintPriority, tol, footPrint());
}

}  // namespace Vemo
