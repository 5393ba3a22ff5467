// The aligned dimension generator, its settings' text keys and its definition's factory.
#include "vemo/dimensions/AlignedDimGenAlgo.h"

#include <unordered_set>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// Proposes an aligned linear dimension for the inclined straight lines found at a loop's dimension
// points and, when the recipe's settings ask for it, an offset dimension derived from each. The
// run reads its priority and offset raise once, then passes each loop to a per-loop step that
// collects curves, picks the two points to measure between and adds the results to the view's
// recipe. A false result from that step means the recipe is at its limit and ends the whole run.
// The settings class stores the raise as one text key of its own, next to the values its base
// class holds.
constexpr const char* kOffsetPriorityFactorKey = "PriorityChangeFactorForOffsetDimOverLinearDim";

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

// The kind test comes before the cast, and every other kind of curve gives null, so callers can
// use the result as their filter. The pointer refers to the curve's own geometry, not to a copy.
const KrGeLineSeg3d* lineSegmentOf(const IViewCurve& curve)
{
    return isLineSegment(curve.curve()) ? dynamic_cast<const KrGeLineSeg3d*>(curve.curve()) : nullptr;
}

}  // namespace

AlignedDimGenAlgoDefSettings::AlignedDimGenAlgoDefSettings(TurnOn on) : AlgoSettings(on) {}

AlignedDimGenAlgoDefSettings::AlignedDimGenAlgoDefSettings(TurnOff off) : AlgoSettings(off) {}

// Priority and both tolerances are kept by the base class; only the offset factor is stored here.
// Since all four arguments have defaults, this is also the default constructor.
AlignedDimGenAlgoDefSettings::AlignedDimGenAlgoDefSettings(std::int64_t priority, std::int64_t offsetPriorityFactor,
                                                           double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      priorityChangeFactorForOffsetDimOverLinearDim(offsetPriorityFactor)
{}

void AlignedDimGenAlgoDefSettings::serializeData(std::string& text)
{
    addKeyValue(kOffsetPriorityFactorKey, SettingsText::fromInt64(priorityChangeFactorForOffsetDimOverLinearDim), text);
}

// A key other than the one written by serializeData leaves the field as it was, so text without
// the key keeps the value set at construction, 100 by default.
void AlignedDimGenAlgoDefSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kOffsetPriorityFactorKey) {
        priorityChangeFactorForOffsetDimOverLinearDim = SettingsText::toInt64(value);
    }
}

AlignedDimGenAlgo::AlignedDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

AlignedDimGenAlgo::~AlignedDimGenAlgo() = default;

bool AlignedDimGenAlgo::execute()
{
    const std::int64_t priority = GeneratorRun::priorityOf(*this, kDefaultPriority);
    // Settings of another class (a host may file plain settings under the definition's name) raise the
    // offset dimensions by nothing.
    const auto own = GeneratorRun::ownSettingsOf<AlignedDimGenAlgoDefSettings>(*this);
    // The raise is added on top of the run's priority: with the default settings an aligned
    // dimension gets 1 and its offset dimension 1 + 100 = 101. With a raise of 0 both rank the
    // same.
    const std::int64_t offsetRaise = own ? own->priorityChangeFactorForOffsetDimOverLinearDim : 0;

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // Returning here gives up the remaining views too, not just this one. The test has to stay
        // ahead of generateForLoop, which uses the element's recipe without a null test.
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const auto& loops = element.viewData->loops();
        if (loops.empty()) {
            continue;
        }
        // Every loop of every group is dimensioned, not only the first of a group.
        for (const auto& group : element.viewData->getUniqueLoops()) {
            for (const std::uint32_t index : group) {
                // Groups hold indices into loops(), so an index past the end or an empty slot is
                // passed over rather than dereferenced.
                if (index >= loops.size() || !loops[index]) {
                    continue;
                }
                if (!generateForLoop(*loops[index], element, priority, offsetRaise)) {
                    return true;
                }
            }
        }
    }
    return true;
}

bool AlignedDimGenAlgo::generateForLoop(const Loop& loop, AutoDimensionViewDataDimGeneratorContext& element,
                                        std::int64_t priority, std::int64_t offsetRaise) const
{
    // The distinct curves at the loop's dimension points, in the order first met: a defined order, so that
    // one drawing gives one result on every run.
    Curves curves;
    // A curve is listed at each dimension point it touches, so a line between two such points is
    // met twice; the set lets only the first meeting into the vector, which keeps the order.
    std::unordered_set<const IViewCurve*> seen;
    for (const auto& point : loop.points()) {
        if (!point) {
            continue;
        }
        for (const auto& curve : point->edges()) {
            if (curve && seen.insert(curve.get()).second) {
                curves.push_back(curve);
            }
        }
    }

    const auto& dimensionPoints = element.viewData->getDimensionPoints();
    const bool withOffsets = element.recipe->settings().createOffsetDimensions;
    for (const auto& line : curves) {
        const KrGeLineSeg3d* segment = lineSegmentOf(*line);
        // The null test must come first because the two direction tests take the segment.
        // Horizontal and vertical lines are left out, so only inclined ones are measured here.
        if (segment == nullptr || isHorizontalLineSeg(segment) || isVerticalLineSeg(segment)) {
            continue;
        }
        // Each side runs on to the far end of its rounded corner; a side without one takes the line's
        // opposite end, so a line rounded at one side only is measured over that arc's chord.
        const auto startArcEnd = farEndOfQuarterArc(curves, line, line->startPoint());
        const auto endArcEnd = farEndOfQuarterArc(curves, line, line->endPoint());
        // With no arc at either side this gives the line's end and start, hence its plain length;
        // with arcs at both sides it gives the two far arc ends.
        const auto& first = startArcEnd ? startArcEnd : line->endPoint();
        const auto& second = endArcEnd ? endArcEnd : line->startPoint();
        const auto from = findNonFungibleDimensionPoint(dimensionPoints, first);
        const auto to = findNonFungibleDimensionPoint(dimensionPoints, second);
        // Both ends must resolve to a dimension point that holds at least one view point. If
        // either fails, the line gets no dimension at all.
        if (!from || !to || from->fungiblePoints().empty() || to->fungiblePoints().empty()) {
            continue;
        }

        auto dimension = std::make_shared<LinearDimension>(from, to, LinearDimension::Aligned);
        dimension->setPriority(priority);
        dimension->setFootPrint(AlignedDimGenAlgoDef::footPrint());
        element.recipe->addDimension(dimension, nullptr);

        if (withOffsets) {
            // The offset dimension is built from the aligned one and may come back empty, in which
            // case the aligned dimension stands alone.
            if (auto offset = createFungibleOffsetDimension(dimension)) {
                offset->setPriority(priority);
                // Saturating, so that extreme settings cannot overflow.
                offset->increasePriority(offsetRaise);
                offset->setFootPrint(AlignedDimGenAlgoDef::footPrint());
                element.recipe->addDimension(offset, nullptr);
            }
        }
        // The limit is tested once per line, after both proposals, so an offset dimension is not
        // cut off from the aligned one it belongs to.
        if (isDimensionLimitreached(element)) {
            return false;
        }
    }
    return true;
}

// An arc matches when one of its ends lies at the given point and its tangents at its two ends are
// perpendicular. For example, an arc about (0,0) from (5,0) to (0,5) has tangents along y and
// along x and passes; a half circle has parallel ones and is skipped. The first match in the order
// of the curves wins.
std::shared_ptr<IViewPoint> AlignedDimGenAlgo::farEndOfQuarterArc(const Curves& curves,
                                                                  const std::shared_ptr<IViewCurve>& line,
                                                                  const std::shared_ptr<IViewPoint>& end)
{
    if (!end) {
        return nullptr;
    }
    const KrGePoint3d& at = end->position();
    for (const auto& arc : curves) {
        if (arc == line || !isCircleOrArc(arc->curve()) || !arc->startPoint() || !arc->endPoint()) {
            continue;
        }
        const KrGePoint3d& arcStart = arc->startPoint()->position();
        const KrGePoint3d& arcEnd = arc->endPoint()->position();
        // Positions are compared within the tolerance, not pointers, so an arc that has its own
        // view point at the same place still counts.
        const bool startsHere = arcStart.isEqualTo(at, KrGeContext::gTol);
        if (!startsHere && !arcEnd.isEqualTo(at, KrGeContext::gTol)) {
            continue;
        }
        KrGeVector3d startTangent;
        KrGeVector3d endTangent;
        // The tangents are filled in by the two calls, so the perpendicular test may only run
        // after both have succeeded.
        if (!getTangent(arc->curve(), arcStart, startTangent) || !getTangent(arc->curve(), arcEnd, endTangent) ||
            !startTangent.isPerpendicularTo(endTangent, KrGeContext::gTol)) {
            continue;
        }
        return startsHere ? arc->endPoint() : arc->startPoint();
    }
    return nullptr;
}

// The create code of the built-in definition AlignedDimGenAlgoDef.
template struct AlgorithmFactory<AlignedDimGenAlgo>;

}  // namespace Vemo
