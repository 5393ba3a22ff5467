// The chamfer sketch dimension generator with its three strategies, the chamfer routines it shares with
// the chamfer dimension generator, and its settings' text keys.
#include "vemo/dimensions/ChamferDimGenSketchAlgo.h"

#include <algorithm>
#include <map>
#include <utility>

#include "vemo/dimensions/ChamferSpansInternal.h"
#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/ChamferUtils.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// Proposes chamfer dimensions for sketches and holds the span routines that the other chamfer
// generator also calls. For each view, execute finds the chamfer groups, lets the chosen strategy
// dimension the chamfers themselves, and then measures the sides beside them. Sides shared by two
// chamfers come first and are marked in a flag table, which the pass over the remaining sides
// reads, so that order matters. Both passes only collect records; the two per-view helpers turn
// them into dimensions at the end. Strategy dimensions carry the offset priority from the
// settings, while spans carry the priority of the run.
constexpr const char* kStrategyKey = "ChamferDimStrategy";
constexpr const char* kOffsetPriorityKey = "OffsetChamferDimPriority";

// Whether a direction runs along the X or the Y axis.
const KrGeTol kSpanTol(1e-10, 1e-6);
// Chamfers whose lengths differ by no more than this share a bucket.
constexpr double kLengthTolerance = 1e-6;
// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;

// Position 1 is the chamfer line, 0 and 2 are its neighbours. Code that indexes a group first
// checks for this size or takes groups that bucketByLength has already checked.
constexpr std::size_t kGroupSize = 3;

using Groups = std::vector<ChamferDimGenSketchAlgo::ChamferEdgeGroup>;
using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// The settings of the run as the generator's own class: a host may have filed plain settings under its
// name, which keep their base values and take the other fields' enabled defaults.
std::shared_ptr<const ChamferDimGenAlgoSettings> ownSettings(const std::shared_ptr<IAlgoSettings>& settings)
{
    // Settings of the right class are shared, not copied. Otherwise a new object is built, so
    // callers always get a non-null pointer, even when the run has no settings.
    if (auto own = std::dynamic_pointer_cast<const ChamferDimGenAlgoSettings>(settings)) {
        return own;
    }
    auto fallback = std::make_shared<ChamferDimGenAlgoSettings>(TurnOn{});
    if (settings) {
        // The qualified call assigns only the IAlgoSettings part, so the strategy, merge flag and
        // offset priority of the fallback keep their defaults.
        fallback->IAlgoSettings::operator=(*settings);
    }
    return fallback;
}

double chamferLength(const IViewCurve& line)
{
    // The length is taken from the direction vector itself, so this relies on edgeDirection not
    // returning a unit vector; otherwise all chamfers would land in one bucket.
    return edgeDirection(line).length();
}

// The chamfers in buckets of equal length, ascending; entries in group order.
template <class Entry, class MakeEntry>
std::map<double, std::vector<Entry>, DoubleComparator> bucketByLength(const Groups& groups, MakeEntry makeEntry)
{
    std::map<double, std::vector<Entry>, DoubleComparator> buckets{DoubleComparator(kLengthTolerance)};
    for (const auto& group : groups) {
        // Dropping incomplete groups here lets the strategies use group[1] without a null test.
        // The neighbours at 0 and 2 may still be null.
        if (group.size() != kGroupSize || !group[1]) {
            continue;
        }
        buckets[chamferLength(*group[1])].push_back(makeEntry(group));
    }
    return buckets;
}

// The line meeting the chamfer line at the end point: the first other curve there, when it is a line.
std::shared_ptr<IViewLine> neighbourAt(const std::shared_ptr<IViewPoint>& end, const std::shared_ptr<IViewCurve>& line)
{
    if (!end) {
        return nullptr;
    }
    for (const auto& curve : end->curves()) {
        if (curve && curve != line) {
            // The search ends at the first other curve even when it is an arc or a spline; the
            // cast then gives null and no later curve is tried.
            return std::dynamic_pointer_cast<IViewLine>(curve);
        }
    }
    return nullptr;
}

bool curvesAtHold(const std::shared_ptr<IViewPoint>& point, const std::shared_ptr<IViewCurve>& curve)
{
    if (!point) {
        return false;
    }
    // The list is held in a local so that begin and end belong to the same container, whether
    // curves() returns a reference or a value.
    const auto curves = point->curves();
    return std::find(curves.begin(), curves.end(), curve) != curves.end();
}

bool isHorizontalNeighbour(const std::shared_ptr<IViewCurve>& neighbour)
{
    // A missing neighbour counts as not horizontal, so callers can pass either side of a group
    // unchecked.
    return neighbour && edgeDirection(*neighbour).isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol);
}

// Adds the stamped proposal as a requirement of its own; returns the proposal that now carries it (the new
// one, or the equivalent one already held that absorbed it), or empty when the recipe refused it.
std::shared_ptr<FungibleConstraint> addProposal(DimensionRecipe& recipe,
                                                const std::shared_ptr<FungibleConstraint>& made, std::int64_t priority)
{
    // Footprint and priority are set before the proposal is handed over, so the recipe already
    // sees them when it decides whether to take or absorb it.
    made->setFootPrint(ChamferDimGenSketchAlgo::footPrint());
    made->setPriority(priority);
    const auto requirement = recipe.addDimension(made, nullptr);
    if (!requirement) {
        return nullptr;
    }
    // When the requirement returned is the proposal's own, nothing absorbed it and it can be used
    // directly.
    if (made->nonFungibleConstraint() == requirement) {
        return made;
    }
    // The proposal was absorbed, so the equivalent one inside the requirement is looked up.
    // Callers need that one, because merging goes through the requirement a proposal belongs to.
    for (const auto& held : requirement->fungibleConstraints()) {
        if (held && held->type() == made->type() && held->isEqual(*made)) {
            return held;
        }
    }
    return nullptr;
}

// The angle between a and b (in this order): an angular dimension the recipe already holds between them,
// given the strategy's footprint and priority (which may lower it), or a new one between two lines.
std::shared_ptr<FungibleConstraint> angularDimension(DimensionRecipe& recipe, const std::shared_ptr<IViewCurve>& a,
                                                     const std::shared_ptr<IViewCurve>& b, std::int64_t priority)
{
    if (!a || !b) {
        return nullptr;
    }
    // Reusing a held angle avoids a second proposal for the same pair of curves. The first angular
    // dimension found is taken, and its earlier footprint and priority are overwritten.
    for (const auto& held : recipe.geomToConstraintsMap().getCommonConstraints({a, b})) {
        if (held && held->type() == ConstraintType::AngularDimension) {
            held->setFootPrint(ChamferDimGenSketchAlgo::footPrint());
            held->setPriority(priority);
            return held;
        }
    }
    // A new angle needs two lines. An angle already held was returned above without this test.
    const auto first = std::dynamic_pointer_cast<IViewLine>(a);
    const auto second = std::dynamic_pointer_cast<IViewLine>(b);
    if (!first || !second) {
        return nullptr;
    }
    return addProposal(recipe, std::make_shared<AngularDimension>(first, second), priority);
}

// An offset dimension made by a strategy, with the proposal that carries it in the recipe.
struct MadeOffset {
    // The dimension as built, kept for its line and point even when the recipe holds an equivalent
    // one in its place. Null when the line or the point was missing.
    std::shared_ptr<OffsetDimension> offset;
    // The proposal to merge through. Null when nothing was built or when addProposal could not
    // name a carrier.
    std::shared_ptr<FungibleConstraint> held;
};

// A null line is an ordinary case here, since neighbourAt gives null where the chamfer meets
// something other than a line. The empty result is filtered out by the callers.
MadeOffset offsetDimension(DimensionRecipe& recipe, const std::shared_ptr<IViewLine>& line,
                           const std::shared_ptr<IViewPoint>& point, std::int64_t priority)
{
    if (!line || !point) {
        return {};
    }
    auto offset = std::make_shared<OffsetDimension>(line, point);
    auto held = addProposal(recipe, offset, priority);
    return {std::move(offset), std::move(held)};
}

// The vector from the offset's point to the nearest point of the unbounded line through its line's end
// points; false when a part is missing.
bool offsetVector(const OffsetDimension& offset, KrGeVector3d& vector)
{
    const auto& line = offset.line();
    const auto point = IViewPoint::cast(offset.geometry());
    if (!line || !point || !line->startPoint() || !line->endPoint()) {
        return false;
    }
    // The carrier has no ends, so the foot of the perpendicular may lie beyond the segment. For a
    // line from (0,0) to (8,0) and the point (10,2) the nearest point is (10,0), and the vector is
    // (0,-2).
    const KrGeLine3d carrier(line->startPoint()->position(), line->endPoint()->position());
    vector = carrier.closestPointTo(point->position()) - point->position();
    return true;
}

// Merges the requirement of every further proposal into that of the first, in list order.
void mergeIntoFirst(DimensionRecipe& recipe, const std::vector<std::shared_ptr<FungibleConstraint>>& proposals)
{
    if (proposals.empty()) {
        return;
    }
    // Starting at 1 leaves a list of one proposal as it is. The first proposal's requirement is
    // asked for again at each step, so the merge target is the one it belongs to at that moment.
    for (std::size_t i = 1; i < proposals.size(); ++i) {
        recipe.merge(proposals.front()->nonFungibleConstraint(), proposals[i]->nonFungibleConstraint());
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared chamfer routines.

namespace ChamferSpans {

// Returns 0 for a direction along X, 1 along Y and -1 for an inclined one. Callers test for a
// negative result before using it as an axis.
int axisOf(const IViewCurve& curve)
{
    const KrGeVector3d direction = edgeDirection(curve);
    if (direction.isParallelTo(KrGeVector3d::kXAxis, kSpanTol)) {
        return 0;
    }
    return direction.isParallelTo(KrGeVector3d::kYAxis, kSpanTol) ? 1 : -1;
}

void fillEdgePoints(const std::vector<std::shared_ptr<IViewCurve>>& curves, DimensionPoints& points,
                    const DimensionPoints& viewPoints)
{
    for (const auto& curve : curves) {
        if (!curve) {
            continue;
        }
        // Start and end are looked up among the view's dimension points, and an end without one is
        // passed over. Two curves that meet share a point, so the search in points keeps it from
        // being listed twice.
        for (const auto* end : {&curve->startPoint(), &curve->endPoint()}) {
            const auto point = findNonFungibleDimensionPoint(viewPoints, *end);
            if (point && std::find(points.begin(), points.end(), point) == points.end()) {
                points.push_back(point);
            }
        }
    }
}

DimPoints spanRecord(const DimensionPoints& points, int axis, Datum corner,
                     const std::shared_ptr<NonFungibleDimensionPoint>& axisDatum,
                     const std::shared_ptr<NonFungibleDimensionPoint>& viewDatum)
{
    DimPoints record;
    record.isHorizontal = axis == 0;
    // Axis 0 groups by x and axis 1 by y, in ascending order, so the first and last groups are the
    // outer limits. Points at x 0, 2, 8 and 10 give the groups at 0 and 10 as lowest and highest.
    const auto groups = sortDimensionPoints(axis, points);
    const DimensionPoints lowest = groups.empty() ? DimensionPoints() : groups.begin()->second;
    const DimensionPoints highest = groups.empty() ? DimensionPoints() : groups.rbegin()->second;
    // Without an axis datum the span covers the full extent and the view datum plays no part.
    if (!axisDatum) {
        record.firstSide = lowest;
        record.secondSide = highest;
        return record;
    }
    const std::int32_t value = static_cast<std::int32_t>(corner);
    // The corner tells on which side the axis datum lies: kDatumMaxXMinY is on the high side for
    // axis 0 but on the low side for axis 1.
    const bool datumOnHighSide = axis == 0 ? (value == kDatumMaxXMinY || value == kDatumMaxXMaxY)
                                           : (value == kDatumMinXMaxY || value == kDatumMaxXMaxY);
    // A view datum takes precedence as the other end of the span. Without one, the group farthest
    // from the datum's side is used: lowest when the datum is on the high side, highest otherwise.
    const DimensionPoints farSide = viewDatum ? DimensionPoints{viewDatum} : (datumOnHighSide ? lowest : highest);
    // The datum goes second when it is on the high side, so the record keeps its low-to-high
    // order.
    if (datumOnHighSide) {
        record.firstSide = farSide;
        record.secondSide = {axisDatum};
    } else {
        record.firstSide = {axisDatum};
        record.secondSide = farSide;
    }
    return record;
}

// Looks in workingList for another chamfer that has the given neighbour at either side, records
// the span over both groups, and marks the side in the other group's flags. The caller marks its
// own side when this returns true.
bool findSharedNeighbour(std::vector<std::size_t>& workingList, const Groups& groups, std::size_t searching,
                         const std::shared_ptr<IViewCurve>& neighbour, const SpanDatums& datums,
                         const DimensionPoints& viewPoints, std::vector<DimPoints>& records, NeighbourFlags& flags)
{
    if (!neighbour || searching >= groups.size() || groups[searching].size() != kGroupSize) {
        return false;
    }
    const auto& chamfer = groups[searching][1];
    for (auto entry = workingList.begin(); entry != workingList.end(); ++entry) {
        const std::size_t index = *entry;
        // The searching chamfer is still in the list and holds the neighbour itself, so it must be
        // passed over or it would match itself.
        if (index >= groups.size() || groups[index].size() != kGroupSize || groups[index][1] == chamfer) {
            continue;
        }
        const Group& other = groups[index];
        // kGroupSize stands for "not found", as it is no valid index into a group.
        const std::size_t position = other[0] == neighbour ? 0 : (other[2] == neighbour ? 2 : kGroupSize);
        if (position == kGroupSize) {
            continue;
        }
        // An inclined shared neighbour is attended to, without a span.
        const int axis = axisOf(*neighbour);
        if (axis >= 0) {
            // All points of both groups are taken, which carries the span past the side itself.
            // For a side from x 2 to 8 with chamfers running out to x 0 and 10, the span is 0 to
            // 10.
            DimensionPoints points;
            fillEdgePoints(groups[searching], points, viewPoints);
            fillEdgePoints(other, points, viewPoints);
            records.push_back(spanRecord(points, axis, datums.corner, axis == 0 ? datums.horizontal : datums.vertical,
                                         datums.viewDatum));
        }
        if (index < flags.size()) {
            flags[index][position] = true;
        }
        // Erasing invalidates the iterator, so the function must return at once. The entry is used
        // up and cannot match a later search with the same list.
        workingList.erase(entry);
        return true;
    }
    return false;
}

void findSharedNeighbours(const Groups& groups, const SpanDatums& datums, const DimensionPoints& viewPoints,
                          std::vector<DimPoints>& records, NeighbourFlags& flags)
{
    std::vector<std::size_t> firstNeighbours;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        firstNeighbours.push_back(i);
    }
    // First and second neighbours are searched with separate lists, so a match for one side does
    // not remove the chamfer from searches for the other. A side shared by two chamfers can thus
    // be recorded from each of them.
    std::vector<std::size_t> secondNeighbours = firstNeighbours;
    for (std::size_t i = 0; i < groups.size() && i < flags.size(); ++i) {
        if (groups[i].size() != kGroupSize) {
            continue;
        }
        if (findSharedNeighbour(firstNeighbours, groups, i, groups[i][0], datums, viewPoints, records, flags)) {
            flags[i][0] = true;
        }
        if (findSharedNeighbour(secondNeighbours, groups, i, groups[i][2], datums, viewPoints, records, flags)) {
            flags[i][2] = true;
        }
    }
}

void addUnattendedSpans(const Groups& groups, const SpanDatums& datums, const DimensionPoints& viewPoints,
                        std::vector<DimPoints>& records, const NeighbourFlags& flags)
{
    const auto hasBothEnds = [](const std::shared_ptr<IViewCurve>& curve) {
        return curve && curve->startPoint() && curve->endPoint();
    };
    // Covers the sides no other chamfer shares, using the flags that findSharedNeighbours has set.
    // If either neighbour lacks an end or is inclined, the group gets no span here, not even for
    // its straight side.
    for (std::size_t i = 0; i < flags.size() && i < groups.size(); ++i) {
        const Group& group = groups[i];
        if (group.size() != kGroupSize || !hasBothEnds(group[0]) || !hasBothEnds(group[2])) {
            continue;
        }
        const int firstAxis = axisOf(*group[0]);
        const int secondAxis = axisOf(*group[2]);
        if (firstAxis < 0 || secondAxis < 0) {
            continue;
        }
        DimensionPoints points;
        fillEdgePoints(group, points, viewPoints);
        // Both spans use the points of the whole group. With sides from (0,0) to (8,0) and (10,2)
        // to (10,6) and a chamfer between them, the horizontal span is x 0 to 10 and the vertical
        // one y 0 to 6.
        for (const auto& [position, axis] : {std::pair<std::size_t, int>{0, firstAxis}, {2, secondAxis}}) {
            if (!flags[i][position]) {
                records.push_back(spanRecord(points, axis, datums.corner,
                                             axis == 0 ? datums.horizontal : datums.vertical, datums.viewDatum));
            }
        }
    }
}

std::shared_ptr<NonFungibleConstraint> createSpanDimension(const DimPoints& record,
                                                           AxisAlignedLinearDimensionCreateHelper& horizontal,
                                                           AxisAlignedLinearDimensionCreateHelper& vertical)
{
    // Equal sides mean that all points fell into one coordinate group or that a datum would be
    // measured to itself, so there is no distance to dimension.
    if (record.firstSide.empty() || record.secondSide.empty() || record.firstSide == record.secondSide) {
        return nullptr;
    }
    return (record.isHorizontal ? horizontal : vertical)
        .createAndAddLinearDimension(record.firstSide, record.secondSide);
}

}  // namespace ChamferSpans

// ---------------------------------------------------------------------------------------------
// Settings.

ChamferDimGenAlgoSettings::ChamferDimGenAlgoSettings(TurnOn on) : AlgoSettings(on) {}

// Only the base is switched off; the chamfer fields keep their initial values.
ChamferDimGenAlgoSettings::ChamferDimGenAlgoSettings(TurnOff off) : AlgoSettings(off) {}

// priority and the tolerances go to the base class. offsetPriority is kept here and ranks the
// offsets, angles and lengths made by the strategies.
ChamferDimGenAlgoSettings::ChamferDimGenAlgoSettings(std::int64_t priority, std::int64_t offsetPriority,
                                                     ChamferDimensionStrategy strategy, bool mergeEqual,
                                                     double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      chamferDimStrategy(strategy),
      mergeEqualChamferDims(mergeEqual),
      offsetChamferDimPriority(offsetPriority)
{}

void ChamferDimGenAlgoSettings::serializeData(std::string& text)
{
    // The strategy is written as a number, which deserializeKeyValue reads back under the same
    // key.
    addKeyValue(kStrategyKey, std::to_string(static_cast<unsigned>(chamferDimStrategy)), text);
    addKeyValue(kOffsetPriorityKey, SettingsText::fromInt64(offsetChamferDimPriority), text);
}

void ChamferDimGenAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kStrategyKey) {
        // Only the low 16 bits are kept, and a value that names no strategy is stored all the
        // same. The switch in execute then makes no strategy dimensions for it.
        chamferDimStrategy =
            static_cast<ChamferDimensionStrategy>(static_cast<std::uint16_t>(SettingsText::toUInt64(value)));
    } else if (key == kOffsetPriorityKey) {
        offsetChamferDimPriority = SettingsText::toInt64(value);
    }
}

// ---------------------------------------------------------------------------------------------
// The generator.

const BitSet<2>& ChamferDimGenSketchAlgo::footPrint()
{
    // Built at the first call and kept for the rest of the program, so the returned reference does
    // not dangle.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

ChamferDimGenSketchAlgo::ChamferDimGenSketchAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

// Only the base part is copied. The helpers belong to one view of the source's run, and execute
// makes new ones for each view it works on.
ChamferDimGenSketchAlgo::ChamferDimGenSketchAlgo(const ChamferDimGenSketchAlgo& other)
    : IAutoDimensionGeneratorAlgorithm(other)
{}

ChamferDimGenSketchAlgo::ChamferDimGenSketchAlgo(ChamferDimGenSketchAlgo&& other) noexcept = default;

ChamferDimGenSketchAlgo::~ChamferDimGenSketchAlgo() = default;

// The limit is tested before each view and after each span record, but not inside the strategies.
// Reaching it ends the run with true, like a run that went through all views.
bool ChamferDimGenSketchAlgo::execute()
{
    const std::int64_t priority = GeneratorRun::priorityOf(*this, kDefaultPriority);
    const ChamferDimensionStrategy strategy = ownSettings(algoSettings())->chamferDimStrategy;

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr || element.viewData->getDimensionPoints().empty()) {
            continue;
        }
        const auto& viewPoints = element.viewData->getDimensionPoints();
        // Both helpers are replaced for each view because they are tied to its element.
        // createDimension relies on them being set.
        mHorizontalHelper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(element, 0, footPrint(), priority);
        mVerticalHelper = std::make_unique<AxisAlignedLinearDimensionCreateHelper>(element, 1, footPrint(), priority);

        ChamferSpans::SpanDatums datums;
        const RecipeSettings& recipeSettings = element.recipe->settings();
        datums.corner = recipeSettings.datum;
        element.recipe->datum(element.viewData->view(), datums.viewDatum);
        // With other strategy values the axis datums stay null, and the spans run from the lowest
        // to the highest coordinate.
        if (recipeSettings.strategy == 2) {
            datums.horizontal = getDatum(true, recipeSettings.datum, viewPoints);
            datums.vertical = getDatum(false, recipeSettings.datum, viewPoints);
        }

        const Groups groups = getChamferEdgeGroups(element.viewData->getEdges(), viewPoints);
        switch (strategy) {
        case HorizontalAndVertical:
            createHorizontalAndVerticalChamferDim(groups, element);
            break;
        case AlignedAndAngle:
            createAlignedAndAngleChamferDim(groups, element);
            break;
        case HorizontalAndAngle:
            createHorizontalAndAngleChanferDim(groups, element);
            break;
        // An unnamed strategy value adds nothing for the chamfers themselves, but the spans of the
        // sides are still made below.
        default:
            break;
        }

        // One row per group, with the same positions as the group itself; the middle entry belongs
        // to the chamfer line and is not set.
        NeighbourFlags flags(groups.size(), {false, false, false});
        std::vector<DimPoints> records;
        // Must come before handleUnattendedChamferEgdes, which would otherwise find no side marked
        // and record the shared ones again.
        ChamferSpans::findSharedNeighbours(groups, datums, viewPoints, records, flags);
        handleUnattendedChamferEgdes(datums.horizontal, datums.vertical, groups, records, flags, element);
        for (const auto& record : records) {
            createDimension(record, element);
            if (isDimensionLimitreached(element)) {
                return true;
            }
        }
    }
    return true;
}

std::shared_ptr<NonFungibleConstraint>
ChamferDimGenSketchAlgo::createDimension(const DimPoints& record, AutoDimensionViewDataDimGeneratorContext&)
{
    // Before execute has prepared a view there are no helpers, and the result is null instead of a
    // dimension.
    if (!mHorizontalHelper || !mVerticalHelper) {
        return nullptr;
    }
    return ChamferSpans::createSpanDimension(record, *mHorizontalHelper, *mVerticalHelper);
}

void ChamferDimGenSketchAlgo::fillEdgePoints(const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                             DimensionPoints& points, AutoDimensionViewDataDimGeneratorContext& context)
{
    if (context.viewData != nullptr) {
        ChamferSpans::fillEdgePoints(curves, points, context.viewData->getDimensionPoints());
    }
}

void ChamferDimGenSketchAlgo::handleUnattendedChamferEgdes(
    const std::shared_ptr<NonFungibleDimensionPoint>& horizontalDatum,
    const std::shared_ptr<NonFungibleDimensionPoint>& verticalDatum, const Groups& groups,
    std::vector<DimPoints>& records, NeighbourFlags& flags, AutoDimensionViewDataDimGeneratorContext& context)
{
    if (context.viewData == nullptr || context.recipe == nullptr) {
        return;
    }
    ChamferSpans::SpanDatums datums;
    datums.corner = context.recipe->settings().datum;
    datums.horizontal = horizontalDatum;
    datums.vertical = verticalDatum;
    // The parameters carry only the two axis datums, so the corner and the view datum are read
    // again from the recipe.
    context.recipe->datum(context.viewData->view(), datums.viewDatum);
    ChamferSpans::addUnattendedSpans(groups, datums, context.viewData->getDimensionPoints(), records, flags);
}

// Measures each chamfer by offsets from its neighbours. For a chamfer from (8,0) to (10,2), the
// side on y = 0 gives the offset 2 to (10,2), and the side on x = 10 gives the offset 2 to (8,0).
void ChamferDimGenSketchAlgo::createHorizontalAndVerticalChamferDim(const Groups& groups,
                                                                    AutoDimensionViewDataDimGeneratorContext& context)
{
    const auto own = ownSettings(algoSettings());
    DimensionRecipe& recipe = *context.recipe;
    const auto buckets =
        bucketByLength<std::shared_ptr<IViewCurve>>(groups, [](const ChamferEdgeGroup& group) { return group[1]; });
    for (const auto& [length, lines] : buckets) {
        (void)length;
        std::vector<MadeOffset> offsets;
        for (const auto& line : lines) {
            const auto& start = line->startPoint();
            const auto& end = line->endPoint();
            // An end where a third curve meets the chamfer gives no offset.
            if (start && start->curves().size() == 2) {
                offsets.push_back(
                    offsetDimension(recipe, neighbourAt(start, line), end, own->offsetChamferDimPriority));
            }
            if (end && end->curves().size() == 2) {
                offsets.push_back(
                    offsetDimension(recipe, neighbourAt(end, line), start, own->offsetChamferDimPriority));
            }
        }
        // Without merging, each offset stays a requirement of its own.
        if (!own->mergeEqualChamferDims) {
            continue;
        }
        // Offsets of equal chamfers that measure in parallel directions become alternatives of one
        // requirement.
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            KrGeVector3d first;
            // Entries without a neighbour line, refused by the recipe or lacking a geometry part
            // have nothing to compare or merge.
            if (!offsets[i].offset || !offsets[i].held || !offsetVector(*offsets[i].offset, first)) {
                continue;
            }
            // Comparing directions keeps heights apart from widths. Two like chamfers with the
            // vectors (0,-2), (2,0), (0,-2), (2,0) merge the third into the first and the fourth
            // into the second.
            for (std::size_t j = i + 1; j < offsets.size(); ++j) {
                KrGeVector3d second;
                if (!offsets[j].offset || !offsets[j].held || !offsetVector(*offsets[j].offset, second)) {
                    continue;
                }
                if (first.isParallelTo(second, KrGeContext::gTol)) {
                    recipe.merge(offsets[i].held->nonFungibleConstraint(), offsets[j].held->nonFungibleConstraint());
                }
            }
        }
    }
}

// Fixes each chamfer by its own length and its angle to a horizontal neighbour. The two are
// independent: without a horizontal neighbour there is no angle, but the length is still proposed.
void ChamferDimGenSketchAlgo::createAlignedAndAngleChamferDim(const Groups& groups,
                                                              AutoDimensionViewDataDimGeneratorContext& context)
{
    const auto own = ownSettings(algoSettings());
    const std::int64_t priority = own->offsetChamferDimPriority;
    DimensionRecipe& recipe = *context.recipe;
    const auto& viewPoints = context.viewData->getDimensionPoints();
    const auto buckets = bucketByLength<ChamferEdgeGroup>(groups, [](const ChamferEdgeGroup& group) { return group; });
    for (const auto& [length, bucket] : buckets) {
        (void)length;
        std::vector<std::shared_ptr<FungibleConstraint>> angles;
        std::vector<std::shared_ptr<FungibleConstraint>> lengths;
        for (const auto& group : bucket) {
            const auto& line = group[1];
            std::shared_ptr<FungibleConstraint> angle;
            // The first neighbour wins when both are horizontal. The arguments follow the order of
            // the group, neighbour before chamfer here and chamfer before neighbour below, since
            // angularDimension keeps the order it is given.
            if (isHorizontalNeighbour(group[0])) {
                angle = angularDimension(recipe, group[0], line, priority);
            } else if (isHorizontalNeighbour(group[2])) {
                angle = angularDimension(recipe, line, group[2], priority);
            }
            if (angle) {
                angles.push_back(std::move(angle));
            }

            // The chamfer's length: a linear dimension the recipe holds between its ends, or a new aligned one.
            const auto& start = line->startPoint();
            const auto& end = line->endPoint();
            if (!start || !end) {
                continue;
            }
            std::shared_ptr<FungibleConstraint> aligned;
            // The first linear dimension found between the two ends is taken over with this
            // generator's footprint and priority, so the pair does not get a second one.
            for (const auto& held : recipe.geomToConstraintsMap().getCommonConstraints({start, end})) {
                if (held && held->type() == ConstraintType::LinearDimension) {
                    held->setFootPrint(footPrint());
                    held->setPriority(priority);
                    aligned = held;
                    break;
                }
            }
            if (!aligned) {
                const auto from = findNonFungibleDimensionPoint(viewPoints, start);
                const auto to = findNonFungibleDimensionPoint(viewPoints, end);
                // A new length needs a dimension point with at least one fungible point at both
                // ends; otherwise this chamfer adds no length.
                if (from && to && !from->fungiblePoints().empty() && !to->fungiblePoints().empty()) {
                    aligned = addProposal(recipe, std::make_shared<LinearDimension>(from, to, LinearDimension::Aligned),
                                          priority);
                }
            }
            if (aligned) {
                lengths.push_back(std::move(aligned));
            }
        }
        // Angles and lengths are merged as separate lists, so a requirement does not mix the two
        // kinds.
        if (own->mergeEqualChamferDims) {
            mergeIntoFirst(recipe, angles);
            mergeIntoFirst(recipe, lengths);
        }
    }
}

// Fixes each chamfer by its angle to a horizontal neighbour and one offset from that side. A
// chamfer without a horizontal neighbour gets neither.
void ChamferDimGenSketchAlgo::createHorizontalAndAngleChanferDim(const Groups& groups,
                                                                 AutoDimensionViewDataDimGeneratorContext& context)
{
    const auto own = ownSettings(algoSettings());
    const std::int64_t priority = own->offsetChamferDimPriority;
    DimensionRecipe& recipe = *context.recipe;
    const auto buckets = bucketByLength<ChamferEdgeGroup>(groups, [](const ChamferEdgeGroup& group) { return group; });
    for (const auto& [length, bucket] : buckets) {
        (void)length;
        std::vector<std::shared_ptr<FungibleConstraint>> angles;
        std::vector<std::shared_ptr<FungibleConstraint>> offsets;
        for (const auto& group : bucket) {
            const auto& line = group[1];
            const bool firstIsHorizontal = isHorizontalNeighbour(group[0]);
            if (!firstIsHorizontal && !isHorizontalNeighbour(group[2])) {
                continue;
            }
            // The first neighbour is preferred again, so that angle and offset refer to the same
            // side.
            const auto& horizontal = firstIsHorizontal ? group[0] : group[2];
            auto angle = firstIsHorizontal ? angularDimension(recipe, group[0], line, priority)
                                           : angularDimension(recipe, line, group[2], priority);
            if (angle) {
                angles.push_back(std::move(angle));
            }
            // The offset runs from the horizontal neighbour's side to the chamfer end that does not touch it.
            const auto& start = line->startPoint();
            const auto& end = line->endPoint();
            // The chamfer line may be stored in either direction. With the horizontal side on y =
            // 0, a chamfer from (8,0) to (10,2) is measured to its end and one from (10,2) to
            // (8,0) to its start, giving 2 both times.
            const MadeOffset offset = curvesAtHold(start, horizontal)
                                          ? offsetDimension(recipe, neighbourAt(start, line), end, priority)
                                          : offsetDimension(recipe, neighbourAt(end, line), start, priority);
            if (offset.held) {
                offsets.push_back(offset.held);
            }
        }
        // Only chamfers of one length bucket are merged, because both lists are created anew for
        // each bucket.
        if (own->mergeEqualChamferDims) {
            mergeIntoFirst(recipe, angles);
            mergeIntoFirst(recipe, offsets);
        }
    }
}

}  // namespace Vemo
