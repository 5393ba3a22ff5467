// The equal constraint generator over every view of the chain, and the text form of its settings.
#include "vemo/constraints/EqualConstraintGeneratorAlgo.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/EqualConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

// serializeData writes this text and deserializeKeyValue matches it. If it changes, settings text
// written with the old key no longer sets the increase, and nothing reports it, because unknown
// keys are ignored.
constexpr const char* kIncreaseKey = "PriorityIncreaseForEqualConstraintOnNonLinearCurves";

using SizeMap = std::map<double, std::vector<std::shared_ptr<IViewCurve>>, DoubleComparator>;

// Files a curve under its size. The map's comparator treats sizes within its tolerance as one key,
// and the key stays the size that came first: 10.0 followed by 10.0000005 gives one entry keyed
// 10.0 with two curves.
void addToSizeMap(SizeMap& map, double size, const std::shared_ptr<IViewCurve>& curve)
{
    // A size that is not a number cannot key the map.
    if (!std::isnan(size)) {
        map[size].push_back(curve);
    }
}

// Ties each group as a star around its first curve rather than pair by pair, so a group of n
// curves yields n - 1 constraints.
void addConstraintsOfMap(AutoDimensionViewDataDimGeneratorContext& element, const SizeMap& map, std::int64_t priority,
                         std::int64_t increase)
{
    for (const auto& [size, curves] : map) {
        (void)size;
        if (curves.size() < 2) {
            continue;
        }
        const std::shared_ptr<IViewCurve>& first = curves.front();
        // Starts at 1 so that the first curve is not tied to itself. Four curves of one length
        // give the pairs (0,1), (0,2) and (0,3); the other pairs follow from these because
        // equality is transitive.
        for (std::size_t k = 1; k < curves.size(); ++k) {
            auto constraint = std::make_shared<EqualConstraint>(first, curves[k]);
            // The base priority has to be set before the increase, which is added on top of it:
            // priority 1 with an increase of 5 ends at 6.
            constraint->setPriority(priority);
            if (first->type() != GeometryType::Line) {
                // Saturates at the signed 64-bit limits.
                constraint->increasePriority(increase);
            }
            // The priority is read back from the constraint, not taken from the parameter, so that
            // the proposal carries the increase as well.
            ConstraintGeneratorSupport::addProposal(element, constraint, constraint->priority(),
                                                    EqualConstraintGeneratorAlgo::footPrint());
        }
    }
}

}  // namespace

EqualConstraintGeneratorAlgoSettings::EqualConstraintGeneratorAlgoSettings(TurnOn on) : AlgoSettings(on) {}

EqualConstraintGeneratorAlgoSettings::EqualConstraintGeneratorAlgoSettings(TurnOff off) : AlgoSettings(off) {}

EqualConstraintGeneratorAlgoSettings::EqualConstraintGeneratorAlgoSettings(std::int64_t priority, std::int64_t increase,
                                                                           double linearTolerance,
                                                                           double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      priorityIncreaseForEqualConstraintOnNonLinearCurves(increase)
{}

EqualConstraintGeneratorAlgoSettings::~EqualConstraintGeneratorAlgoSettings() = default;

void EqualConstraintGeneratorAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kIncreaseKey, SettingsText::fromInt64(priorityIncreaseForEqualConstraintOnNonLinearCurves), text);
}

void EqualConstraintGeneratorAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kIncreaseKey) {
        // The conversion runs before the assignment, so an exception leaves the field as it was.
        // The cast brings negative numbers back from their unsigned form: 18446744073709551611
        // becomes -5.
        priorityIncreaseForEqualConstraintOnNonLinearCurves = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    }
}

EqualConstraintGeneratorAlgo::EqualConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

EqualConstraintGeneratorAlgo::~EqualConstraintGeneratorAlgo() = default;

const BitSet<2>& EqualConstraintGeneratorAlgo::footPrint()
{
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // until the program ends.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool EqualConstraintGeneratorAlgo::execute()
{
    // False reports only an empty chain. When there are elements but each one is skipped below,
    // the result is still true.
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::shared_ptr<IAlgoSettings>& settings = algoSettings();
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(settings);
    // The cast gives null both for missing settings and for settings of another class, and the
    // increase is then 0.
    const auto* own = dynamic_cast<const EqualConstraintGeneratorAlgoSettings*>(settings.get());
    const std::int64_t increase = own != nullptr ? own->priorityIncreaseForEqualConstraintOnNonLinearCurves : 0;
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // isUsable has to be asked first, since the second test already dereferences viewData.
        if (!ConstraintGeneratorSupport::isUsable(element) || !element.viewData->view()) {
            continue;
        }
        // The maps are created anew for each view, so curves of different views are never tied to
        // each other.
        SizeMap lines{DoubleComparator(1e-6)};
        SizeMap circles{DoubleComparator(1e-6)};
        SizeMap openArcs{DoubleComparator(1e-6)};
        for (const auto& curve : element.viewData->view()->edges()) {
            const KrGeCurve3d* geometry = curve ? curve->curve() : nullptr;
            if (isLineSegment(geometry)) {
                addToSizeMap(lines, static_cast<const KrGeLineSeg3d*>(geometry)->length(), curve);
            } else if (geometry != nullptr && geometry->isKindOf(KrGe::kCircArc3d)) {
                // The kind test above is what makes this static cast valid.
                const double radius = static_cast<const KrGeCircArc3d*>(geometry)->radius();
                // Closed and open arcs go to separate maps, so a full circle of radius 5 is not
                // tied to an open arc of radius 5.
                addToSizeMap(geometry->isClosed(KrGeContext::gTol) ? circles : openArcs, radius, curve);
            }
        }
        // Runs only after all edges are sorted in, since a group's constraints need its complete
        // list of curves. This order is also the order in which the proposals are added: lines,
        // open arcs, circles.
        addConstraintsOfMap(element, lines, priority, increase);
        addConstraintsOfMap(element, openArcs, priority, increase);
        addConstraintsOfMap(element, circles, priority, increase);
    }
    return true;
}

}  // namespace Vemo
