// Dimensions between concentric circles and arcs.
#include "vemo/dimensions/ConcentricCirclesDimensionGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeCircArc3d.h"

namespace Vemo {

namespace {

// These three texts are the stored names of the priorities. serializeData writes them and
// deserializeKeyValue compares against them, so changing one makes settings text saved under the
// old name fall through unread.
constexpr const char* kCirclesPriorityKey = "PriorityForDimsBetweenCircles";
constexpr const char* kArcsPriorityKey = "PriorityForDimsBetweenArcs";
constexpr const char* kCircleAndArcPriorityKey = "PriorityForDimsBetweenCircleAndArc";

// The radius of the curve's circular arc; the run takes in only curves whose geometry is one.
double radiusOf(const std::shared_ptr<IViewCircArc>& curve)
{
    // The cast also yields null for a null geometry, and the radius is then 0. execute() admits a
    // curve only after the same cast has succeeded, so the sorting and pairing below work with
    // real radii.
    const auto* arc = dynamic_cast<const KrGeCircArc3d*>(curve->curve());
    return arc != nullptr ? arc->radius() : 0.0;
}

// Both createDimensions overloads end here, so each dimension of this generator carries its
// footprint and a priority before the recipe receives it. The order of first and second is passed
// on unchanged to the dimension.
void addDimension(AutoDimensionViewDataDimGeneratorContext& element, const std::shared_ptr<IViewCircArc>& first,
                  const std::shared_ptr<IViewCircArc>& second, std::int64_t priority)
{
    auto dimension = std::make_shared<ConcentricCirclesDimension>(first, second);
    dimension->setPriority(priority);
    dimension->setFootPrint(ConcentricCirclesDimensionGeneratorAlgo::footPrint());
    element.recipe->addDimension(dimension, nullptr);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

ConcentricCirclesDimGenAlgoSettings::ConcentricCirclesDimGenAlgoSettings(TurnOn on) : AlgoSettings(on) {}

ConcentricCirclesDimGenAlgoSettings::ConcentricCirclesDimGenAlgoSettings(TurnOff off) : AlgoSettings(off) {}

// The circles priority is stored twice, as the base priorityValue and as the generator's own
// field. With settings of this class, execute() takes the circles priority from the own field.
ConcentricCirclesDimGenAlgoSettings::ConcentricCirclesDimGenAlgoSettings(std::int64_t circlesPriority,
                                                                         std::int64_t arcsPriority,
                                                                         std::int64_t circleAndArcPriority,
                                                                         double linearTolerance,
                                                                         double angularTolerance)
    : AlgoSettings(circlesPriority, linearTolerance, angularTolerance),
      mCirclesPriority(circlesPriority),
      mArcsPriority(arcsPriority),
      mCircleAndArcPriority(circleAndArcPriority)
{}

void ConcentricCirclesDimGenAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kCirclesPriorityKey, SettingsText::fromInt64(mCirclesPriority), text);
    addKeyValue(kArcsPriorityKey, SettingsText::fromInt64(mArcsPriority), text);
    addKeyValue(kCircleAndArcPriorityKey, SettingsText::fromInt64(mCircleAndArcPriority), text);
}

// A key that does not occur in the text leaves its priority at the value set by the constructor,
// so text holding only some of the keys is still usable.
void ConcentricCirclesDimGenAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kCirclesPriorityKey) {
        mCirclesPriority = SettingsText::toInt64(value);
    } else if (key == kArcsPriorityKey) {
        mArcsPriority = SettingsText::toInt64(value);
    } else if (key == kCircleAndArcPriorityKey) {
        mCircleAndArcPriority = SettingsText::toInt64(value);
    }
}

// ---------------------------------------------------------------------------------------------
// Generator

const BitSet<2>& ConcentricCirclesDimensionGeneratorAlgo::footPrint()
{
    // The static is initialised once, on the first call, and lives until the program ends, so
    // callers may hold on to the returned reference.
    static const BitSet<2> bits = footPrintOfAlgoNum(kAlgoNum);
    return bits;
}

ConcentricCirclesDimensionGeneratorAlgo::ConcentricCirclesDimensionGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

ConcentricCirclesDimensionGeneratorAlgo::~ConcentricCirclesDimensionGeneratorAlgo() = default;

bool ConcentricCirclesDimensionGeneratorAlgo::execute()
{
    // All three kinds start from this one value. Settings of the generator's own class replace the
    // three together, so a run never mixes own and fallback priorities.
    const std::int64_t fallbackPriority = GeneratorRun::priorityOf(*this, 1);
    std::int64_t circlesPriority = fallbackPriority;
    std::int64_t arcsPriority = fallbackPriority;
    std::int64_t circleAndArcPriority = fallbackPriority;
    if (const auto own = GeneratorRun::ownSettingsOf<ConcentricCirclesDimGenAlgoSettings>(*this)) {
        circlesPriority = own->priorityForDimsBetweenCircles();
        arcsPriority = own->priorityForDimsBetweenArcs();
        circleAndArcPriority = own->priorityForDimsBetweenCircleAndArc();
    }
    const KrGeTol tol = GeneratorRun::toleranceOf(*this);

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // The pointers are tested before view() is called through viewData. A view that lacks any
        // of the three is passed over and the later views are still handled.
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        // The comparator carries the run's tolerance, so centres that differ by rounding share one
        // entry, whose key is the centre met first. With a tolerance of 1e-6, centres at x = 0 and
        // x = 0.0000005 with equal other coordinates fall into one group.
        std::map<KrGePoint3d, std::vector<std::shared_ptr<IViewCircArc>>, KrGePoint3dComparator> byCentre{
            KrGePoint3dComparator(tol.equalPoint())};
        for (const auto& curve : element.viewData->view()->edges()) {
            auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve);
            // The geometry must be a KrGeCircArc3d because radiusOf reads the radius through that
            // type, and the centre point must exist because the next statement dereferences it.
            // Edges of other kinds fail the pointer cast and drop out here.
            if (arc && isCircleOrArc(arc->curve()) && dynamic_cast<const KrGeCircArc3d*>(arc->curve()) != nullptr &&
                arc->centerPoint()) {
                byCentre[arc->centerPoint()->position()].push_back(arc);
            }
        }
        for (auto& [centre, curves] : byCentre) {
            if (curves.size() < 2) {
                continue;
            }
            // Sorting comes before the split into circles and arcs, so both lists inherit the
            // ascending order that the neighbour pairing relies on. The sort is stable: curves of
            // equal radius stay in the view's edge order, which keeps the chosen pairs the same
            // from run to run.
            std::stable_sort(curves.begin(), curves.end(),
                             [](const std::shared_ptr<IViewCircArc>& a, const std::shared_ptr<IViewCircArc>& b) {
                                 return radiusOf(a) < radiusOf(b);
                             });
            std::vector<std::shared_ptr<IViewCircArc>> circles;
            std::vector<std::shared_ptr<IViewCircArc>> arcs;
            // Closedness is judged with the global tolerance, not with the run's own one, which
            // serves centres and radii.
            for (const auto& curve : curves) {
                (curve->curve()->isClosed(KrGeContext::gTol) ? circles : arcs).push_back(curve);
            }
            // Circles of radius 5, 10 and 20 with one arc of radius 12 give 5 to 10 and 10 to 20
            // from the first call, nothing from the second, and 10 to 12 from the third.
            createDimensions(element, circles, circlesPriority, tol);
            createDimensions(element, arcs, arcsPriority, tol);
            createDimensions(element, circles, arcs, circleAndArcPriority, tol);
        }
    }
    return true;
}

void ConcentricCirclesDimensionGeneratorAlgo::createDimensions(AutoDimensionViewDataDimGeneratorContext& element,
                                                               const std::vector<std::shared_ptr<IViewCircArc>>& curves,
                                                               std::int64_t priority, const KrGeTol& tol)
{
    // Writing the bound as i + 1 < size() keeps an empty list out of the loop; size() - 1 would
    // wrap round to a huge unsigned number.
    for (std::size_t i = 0; i + 1 < curves.size(); ++i) {
        // Curves of equal radius get no dimension between them, but the last of them still pairs
        // with the next larger one. Radii 5, 5 and 8 give a single dimension, from the second 5 to
        // the 8.
        if (std::fabs(radiusOf(curves[i]) - radiusOf(curves[i + 1])) > tol.equalPoint()) {
            addDimension(element, curves[i], curves[i + 1], priority);
        }
    }
}

void ConcentricCirclesDimensionGeneratorAlgo::createDimensions(
    AutoDimensionViewDataDimGeneratorContext& element, const std::vector<std::shared_ptr<IViewCircArc>>& circles,
    const std::vector<std::shared_ptr<IViewCircArc>>& arcs, std::int64_t priority, const KrGeTol& tol)
{
    std::shared_ptr<IViewCircArc> bestCircle;
    std::shared_ptr<IViewCircArc> bestArc;
    // Starting from the largest double lets the first pair whose radii differ enough become the
    // best so far.
    double bestDifference = std::numeric_limits<double>::max();
    for (const auto& circle : circles) {
        for (const auto& arc : arcs) {
            const double difference = std::fabs(radiusOf(circle) - radiusOf(arc));
            // The strict comparison keeps the earlier pair on a tie: for a circle of 10 and arcs
            // of 8 and 12 both differences are 2, and the arc of 8 stays. Pairs of equal radius
            // are left out, so a circle of 10 with arcs of 10 and 13 is paired with the 13.
            if (difference > tol.equalPoint() && difference < bestDifference) {
                bestCircle = circle;
                bestArc = arc;
                bestDifference = difference;
            }
        }
    }
    // Both pointers are set together. They stay null when either list is empty or when no circle
    // and arc differ in radius by more than the tolerance, and then nothing is added.
    if (bestCircle && bestArc) {
        addDimension(element, bestCircle, bestArc, priority);
    }
}

}  // namespace Vemo
