// The perpendicular constraint generator over the loops of every view of the chain, and the text form of
// its settings.
#include "vemo/constraints/PerpendicularConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// Proposes perpendicular constraints between segments of a loop that meet at a view point, and
// between segments found at the two ends of a curved edge. execute() gathers the settings into a
// Run and builds one LoopWalk for each loop. The LoopWalk constructor indexes which view points
// lie on which segments, and process() then uses that index to find the pairs to test. The
// settings class adds the priority for pairs found through a curve, stored as text under this key.
constexpr const char* kPerpendicularArcConstraintKey = "PerpendicularArcConstraint";

using Curves = std::vector<std::shared_ptr<IViewCurve>>;
using Points = std::vector<std::shared_ptr<IViewPoint>>;

// What one run needs to process a loop.
struct Run {
    // Used both to decide whether a point lies on a segment and whether two segments are
    // perpendicular.
    KrGeTol tolerance;
    KrGeTol exact;
    // Rewritten by execute() for each view element before its loops are walked.
    bool correction;
    std::int64_t touchingPriority;
    // Separate from touchingPriority so that pairs found at the ends of a curve can be ranked
    // differently from those that share a point directly.
    std::int64_t throughCurvePriority;
};

// Curves of these kinds can link two segments that do not touch, as a rounded corner does between
// two sides. Everything else goes to walkFrom().
bool isJoiningCurveKind(GeometryType type)
{
    return type == GeometryType::CircArc || type == GeometryType::EllipticalArc || type == GeometryType::Spline ||
           type == GeometryType::GenericCurve;
}

// One loop: the index from each view point to the loop's segments it lies on (segments in loop order),
// and from each segment to those points (points in the view's order).
class LoopWalk {
public:
    LoopWalk(const Loop& loop, const Points& viewPoints, const Run& run,
             AutoDimensionViewDataDimGeneratorContext& element)
        : mLoop(loop),
          mRun(run),
          mElement(element)
    {
        for (const auto& curve : loop.curves()) {
            // Only curves that pass this filter enter the two maps, and the casts in qualifies()
            // rely on that.
            const KrGeLineSeg3d* segment = ConstraintGeneratorSupport::nonConstructionSegment(curve);
            if (segment == nullptr) {
                continue;
            }
            // A point outside the segment's box by more than the tolerance does not lie on it: such points
            // are passed over before the segment is asked.
            const KrGePoint3d start = segment->startPoint();
            const KrGePoint3d end = segment->endPoint();
            const double extent = std::max({std::fabs(start.x), std::fabs(start.y), std::fabs(start.z),
                                            std::fabs(end.x), std::fabs(end.y), std::fabs(end.z)});
            // The box must not reject a point that isOn would accept, so it grows by the point
            // tolerance, with a negative one counted as zero. The second term covers rounding at
            // large coordinates: a tolerance of 0.001 and an extent of 999 give 0.001 + 0.000001 =
            // 0.001001.
            const double margin = std::max(run.tolerance.equalPoint(), 0.0) + 1e-9 * (1.0 + extent);
            const KrGePoint3d low(std::min(start.x, end.x) - margin, std::min(start.y, end.y) - margin,
                                  std::min(start.z, end.z) - margin);
            const KrGePoint3d high(std::max(start.x, end.x) + margin, std::max(start.y, end.y) + margin,
                                   std::max(start.z, end.z) + margin);
            for (const auto& point : viewPoints) {
                if (!point) {
                    continue;
                }
                const KrGePoint3d& position = point->position();
                // Written so that a coordinate that is not a number goes on to the segment's own test.
                if (position.x < low.x || position.x > high.x || position.y < low.y || position.y > high.y ||
                    position.z < low.z || position.z > high.z) {
                    continue;
                }
                if (segment->isOn(position, run.tolerance)) {
                    // Both maps are filled together, so a point listed for a segment is sure to
                    // have an entry in mSegmentsAt.
                    mSegmentsAt[point.get()].push_back(curve);
                    mPointsOn[curve.get()].push_back(point.get());
                }
            }
        }
    }

    void process()
    {
        for (const auto& curve : mLoop.curves()) {
            if (!curve) {
                continue;
            }
            const bool isVisited = mVisited.count(curve.get()) != 0;
            // A construction curve of a joining kind falls to the other branch, where walkFrom()
            // marks it visited and stops, since it is not a segment.
            if (isJoiningCurveKind(curve->type()) && !curve->isConstruction()) {
                if (!isVisited) {
                    mVisited.insert(curve.get());
                    joinThrough(*curve);
                }
            } else if (!isVisited) {
                // Each group of segments connected through shared points is walked from its first
                // member in loop order; the other members are then already visited when this loop
                // reaches them.
                walkFrom(curve);
            }
        }
    }

private:
    bool qualifies(const IViewCurve& first, const IViewCurve& second) const
    {
        // The casts are unchecked: both arguments must be curves that nonConstructionSegment
        // accepted.
        const auto& a = *static_cast<const KrGeLineSeg3d*>(first.curve());
        const auto& b = *static_cast<const KrGeLineSeg3d*>(second.curve());
        // Pairs already perpendicular within the exactness tolerance need no correction, so only
        // the nearly perpendicular ones remain.
        if (mRun.correction) {
            return !a.isPerpendicularTo(b, mRun.exact) && a.isPerpendicularTo(b, mRun.tolerance);
        }
        return a.isPerpendicularTo(b, mRun.tolerance);
    }

    void tie(const std::shared_ptr<IViewCurve>& first, const std::shared_ptr<IViewCurve>& second, std::int64_t priority)
    {
        ConstraintGeneratorSupport::addProposal(mElement, std::make_shared<PerpendicularConstraint>(first, second),
                                                priority, PerpendicularConstraintGeneratorAlgo::footPrint());
    }

    // The segments at the curve's start and end points are tested pairwise.
    void joinThrough(const IViewCurve& curve)
    {
        Curves atEnds;
        for (const auto* end : {&curve.startPoint(), &curve.endPoint()}) {
            if (!*end) {
                continue;
            }
            // The lookup is by address, so an end finds segments only when it is the same point
            // object that the view lists. Using find avoids adding empty entries for other points.
            const auto found = mSegmentsAt.find(end->get());
            if (found != mSegmentsAt.end()) {
                atEnds.insert(atEnds.end(), found->second.begin(), found->second.end());
            }
        }
        // Segments at the same end are paired as well: with A at the start and B and C at the end,
        // the pairs tested are A-B, A-C and B-C.
        for (std::size_t i = 0; i < atEnds.size(); ++i) {
            for (std::size_t j = i + 1; j < atEnds.size(); ++j) {
                // A segment through both ends is listed twice; it is never paired with itself.
                if (atEnds[i] != atEnds[j] && qualifies(*atEnds[i], *atEnds[j])) {
                    tie(atEnds[i], atEnds[j], mRun.throughCurvePriority);
                }
            }
        }
    }

    // Depth first from the curve through the points its segment shares with other segments.
    void walkFrom(const std::shared_ptr<IViewCurve>& start)
    {
        std::vector<std::shared_ptr<IViewCurve>> stack{start};
        while (!stack.empty()) {
            const std::shared_ptr<IViewCurve> current = stack.back();
            stack.pop_back();
            // Marked when taken off the stack, not when pushed. In a rectangle A, B, C, D, A
            // pushes B and D, and D then leads to C while B is still waiting. Marking B on the
            // push would make C skip it, and the pair B-C would be lost. A segment can therefore
            // be stacked twice, but by the time the second copy surfaces its neighbours are
            // visited and it yields nothing new.
            mVisited.insert(current.get());
            if (ConstraintGeneratorSupport::nonConstructionSegment(current) == nullptr) {
                continue;
            }
            const auto pointsOn = mPointsOn.find(current.get());
            if (pointsOn == mPointsOn.end()) {
                continue;
            }
            for (const IViewPoint* point : pointsOn->second) {
                for (const auto& other : mSegmentsAt[point]) {
                    // A visited neighbour has already tested this pair from its own side, so
                    // skipping it prevents a second proposal in the opposite order.
                    if (other == current || mVisited.count(other.get()) != 0) {
                        continue;
                    }
                    if (qualifies(*current, *other)) {
                        tie(current, other, mRun.touchingPriority);
                    }
                    // Pushed even when the pair does not qualify, so the walk continues past
                    // slanted corners to the rest of the group.
                    stack.push_back(other);
                }
            }
        }
    }

    const Loop& mLoop;
    // Held by reference, like the loop and the element, so all three must outlive the walk.
    const Run& mRun;
    AutoDimensionViewDataDimGeneratorContext& mElement;
    std::unordered_map<const IViewPoint*, Curves> mSegmentsAt;
    std::unordered_map<const IViewCurve*, std::vector<const IViewPoint*>> mPointsOn;
    // Shared by both branches of process() and keyed by address, so a curve listed twice in the
    // loop is handled once.
    std::unordered_set<const IViewCurve*> mVisited;
};

}  // namespace

PerpendicularConstraintGeneratorAlgoSettings::PerpendicularConstraintGeneratorAlgoSettings(TurnOn on) : AlgoSettings(on)
{}

PerpendicularConstraintGeneratorAlgoSettings::PerpendicularConstraintGeneratorAlgoSettings(TurnOff off)
    : AlgoSettings(off)
{}

PerpendicularConstraintGeneratorAlgoSettings::PerpendicularConstraintGeneratorAlgoSettings(
    std::int64_t priority, std::int64_t perpendicularArcConstraint, double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      mPerpendicularArcConstraint(perpendicularArcConstraint)
{}

PerpendicularConstraintGeneratorAlgoSettings::~PerpendicularConstraintGeneratorAlgoSettings() = default;

void PerpendicularConstraintGeneratorAlgoSettings::serializeData(std::string& text)
{
    // Writes only the value that this class adds to the base settings.
    addKeyValue(kPerpendicularArcConstraintKey, SettingsText::fromInt64(mPerpendicularArcConstraint), text);
}

void PerpendicularConstraintGeneratorAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    // Other keys are ignored, and without this key in the text the member keeps its current value.
    if (key == kPerpendicularArcConstraintKey) {
        mPerpendicularArcConstraint = SettingsText::toInt64(value);
    }
}

PerpendicularConstraintGeneratorAlgo::PerpendicularConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

PerpendicularConstraintGeneratorAlgo::~PerpendicularConstraintGeneratorAlgo() = default;

const BitSet<2>& PerpendicularConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool PerpendicularConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::shared_ptr<IAlgoSettings>& settings = algoSettings();
    const PerpendicularConstraintGeneratorAlgoSettings enabledDefaults{TurnOn{}};
    // The cast gives null when there are no settings or they are of another type; the arc priority
    // then comes from the enabled defaults.
    const auto* own = dynamic_cast<const PerpendicularConstraintGeneratorAlgoSettings*>(settings.get());
    // The values must follow the order in which Run declares its fields. The false is only a
    // starting value for the mode.
    Run run{ConstraintGeneratorSupport::toleranceOf(settings), ConstraintGeneratorSupport::exactnessTolerance(), false,
            ConstraintGeneratorSupport::priorityOf(settings),
            (own != nullptr ? *own : enabledDefaults).perpendicularArcConstraint()};
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element) || !element.viewData->view()) {
            continue;
        }
        run.correction = ConstraintGeneratorSupport::isCorrectionMode(element.recipe);
        const Points& viewPoints = element.viewData->view()->points();
        for (const auto& loop : element.viewData->loops()) {
            if (loop) {
                // A fresh walk for each loop keeps the visited set and both maps from carrying
                // over, so segments of different loops are never paired here. The points, however,
                // are those of the whole view.
                LoopWalk(*loop, viewPoints, run, element).process();
            }
        }
    }
    return true;
}

}  // namespace Vemo
