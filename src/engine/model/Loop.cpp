// Loops: gathering their curves and classifying them into canonical shapes.
#include "vemo/engine/model/Loop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

constexpr const char* kUnknownText = "Unknown";
// Indexed by the numeric value of the shape, so the order must follow the enumerators. A new shape
// needs both a new text and a larger size; a larger size without the text would leave a null
// pointer that getLoopTypeString would turn into a string.
constexpr std::array<const char*, 12> kShapeTexts = {
    "Unknown",
    "SinglePoint",
    "Circle",
    "TwoPointRectangle",
    "ThreePointRectangle",
    "CenterRectangle",
    "CenterCenterLinearSlot",
    "OverallLinearSlot",
    "MidpointLinearSlot",
    "CircularSlot",
    "Ellipse",
    "Polygon",
};

// Positions count as the same within this distance in the slot, polygon and centre tests.
constexpr double kShapeTolerance = 1e-6;
// Used for comparing positions. Tests of direction and closure use the library's global tolerance
// KrGeContext::gTol instead.
const KrGeTol kShapePointTol(kShapeTolerance, kShapeTolerance);

// The four corners of a slot outline.
constexpr std::size_t kSlotCorners = 4;

// A null curve has no type, so callers may pass one without checking first.
bool isType(const std::shared_ptr<IViewCurve>& curve, GeometryType type)
{
    return curve && curve->type() == type;
}

// The geometry of a view line as a linear entity; null when the curve is not a line or has none.
const KrGeLinearEnt3d* lineGeometry(const std::shared_ptr<IViewCurve>& curve)
{
    if (!isType(curve, GeometryType::Line) || curve->curve() == nullptr) {
        return nullptr;
    }
    return dynamic_cast<const KrGeLinearEnt3d*>(curve->curve());
}

// The geometry of a view curve as a circular arc; null when it is none.
const KrGeCircArc3d* arcGeometry(const std::shared_ptr<IViewCurve>& curve)
{
    if (!isType(curve, GeometryType::CircArc) || curve->curve() == nullptr) {
        return nullptr;
    }
    return dynamic_cast<const KrGeCircArc3d*>(curve->curve());
}

bool isAxisAligned(const KrGeLinearEnt3d& line)
{
    const KrGeVector3d direction = line.direction();
    return direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol) ||
           direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol);
}

bool arePerpendicular(const KrGeLinearEnt3d& a, const KrGeLinearEnt3d& b)
{
    return a.isPerpendicularTo(b, KrGeContext::gTol);
}

// Whether one of the view's points lies at the position: from the locator when it indexes this view,
// else by walking the view's points.
bool viewHasPointAt(const IView& view, const KrGePoint3d& position, const ViewPointLocator* locator)
{
    // The locator is used only if it was built for this very view object. Both ways compare with
    // the same tolerance; the locator merely avoids walking all points for each query.
    if (locator != nullptr && locator->view() == &view) {
        return locator->hasPointAt(position);
    }
    const auto& points = view.points();
    return std::any_of(points.begin(), points.end(), [&position](const std::shared_ptr<IViewPoint>& point) {
        return point && point->position().isEqualTo(position, kShapePointTol);
    });
}

// The curves at each point, in the order of the points (none for a null point).
std::vector<Loop::Curves> edgesOfPoints(const Loop::Points& points)
{
    // One entry per point, null points included, keeps edges[i] matched to points[i], which isSlot
    // relies on.
    std::vector<Loop::Curves> edges(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]) {
            edges[i] = points[i]->edges();
        }
    }
    return edges;
}

// A point qualifies as the start of the slot walk when at least one of its curves has both end points
// and every view point of it lies at an end of every such curve.
bool qualifiesAsSlotStart(const NonFungibleDimensionPoint& point, const Loop::Curves& edges)
{
    // Without this flag a point with no usable curve would pass, since there would be nothing to
    // contradict it.
    bool anyCurve = false;
    for (const auto& curve : edges) {
        // A curve without both end points is passed over and does not disqualify the point.
        if (!curve || !curve->startPoint() || !curve->endPoint()) {
            continue;
        }
        anyCurve = true;
        const KrGePoint3d& start = curve->startPoint()->position();
        const KrGePoint3d& end = curve->endPoint()->position();
        for (const auto& viewPoint : point.fungiblePoints()) {
            if (!viewPoint) {
                return false;
            }
            const KrGePoint3d& position = viewPoint->position();
            if (!position.isEqualTo(start, kShapePointTol) && !position.isEqualTo(end, kShapePointTol)) {
                return false;
            }
        }
    }
    return anyCurve;
}

// An arc whose start and end lie opposite each other about its centre.
bool isHalfCircle(const KrGeCircArc3d& arc)
{
    const KrGeVector3d toStart = (arc.startPoint() - arc.center()).normal(KrGeContext::gTol);
    const KrGeVector3d toEnd = (arc.endPoint() - arc.center()).normal(KrGeContext::gTol);
    // Unit vectors in opposite directions have a dot product of -1. Ends at (1, 0) and (-1, 0)
    // about the centre give -1 + 1 = 0 and pass; a quarter circle gives 0 + 1 = 1 and fails.
    return std::fabs(toStart.dotProduct(toEnd) + 1.0) <= kShapeTolerance;
}

// Accepts only pieces that can lead from one joint to another, so a full circle is refused. A
// curve without geometry is not refused at this step.
bool isSlotOutlineCurve(const std::shared_ptr<IViewCurve>& curve)
{
    if (!isType(curve, GeometryType::Line) && !isType(curve, GeometryType::CircArc)) {
        return false;
    }
    const KrGeCurve3d* geometry = curve->curve();
    return geometry == nullptr || !geometry->isClosed(KrGeContext::gTol);
}

// Walks the outline from the start point through four joints: each joint joins exactly two lines or
// open arcs with a common tangent, and at least two of the curves are half circles.
bool walkSlotOutline(std::shared_ptr<IViewPoint> current)
{
    // On each turn, current is a joint, incoming the curve the walk arrived by and outgoing the
    // one it leaves by. Each turn returns or raises visited, so the loop ends after four joints at
    // the latest.
    std::size_t halfCircles = 0;
    std::size_t visited = 0;
    std::shared_ptr<IViewCurve> incoming;
    bool firstStep = true;
    while (true) {
        if (!current) {
            return false;  // a curve of the outline lacks an end point
        }
        const std::vector<std::shared_ptr<IViewCurve>> curves = current->curves();
        // A third curve at a joint, such as a helper line ending there, means the outline is not a
        // plain slot.
        if (curves.size() != 2) {
            return false;
        }
        std::shared_ptr<IViewCurve> outgoing;
        if (firstStep) {
            // No curve has been travelled yet at the start, so the first one listed is treated as
            // the arrival curve. This only fixes the direction of the walk.
            incoming = curves[0];
            outgoing = curves[1];
            firstStep = false;
        } else {
            outgoing = curves[0] == incoming ? curves[1] : curves[0];
        }
        if (!isSlotOutlineCurve(incoming) || !isSlotOutlineCurve(outgoing)) {
            return false;
        }
        // Only the incoming curve is counted, so an arc is not counted again as the outgoing curve
        // of the same joint. Over four joints, an outline of line, half circle, line, half circle
        // yields two.
        if (const KrGeCircArc3d* arc = arcGeometry(incoming)) {
            if (isHalfCircle(*arc)) {
                ++halfCircles;
            }
        }
        KrGeVector3d tangentIn;
        KrGeVector3d tangentOut;
        const KrGePoint3d& position = current->position();
        // Both tangents are taken at the joint itself. A corner, where the two directions differ,
        // ends the walk, which is what separates a slot from other four-curve outlines.
        if (!getTangent(incoming->curve(), position, tangentIn) ||
            !getTangent(outgoing->curve(), position, tangentOut) ||
            !tangentIn.isParallelTo(tangentOut, KrGeContext::gTol)) {
            return false;
        }
        ++visited;
        incoming = outgoing;
        // Steps to the far end of the outgoing curve. The curve may be stored in either direction,
        // so the end is chosen by comparing point objects.
        current = outgoing->startPoint() == current ? outgoing->endPoint() : outgoing->startPoint();
        if (visited == kSlotCorners) {
            return halfCircles >= 2;
        }
    }
}

bool isSlot(const Loop::Points& points, const Loop::Curves& curves, const std::vector<Loop::Curves>& edges)
{
    // Four curves form the outline alone; a fifth leaves room for one extra curve, which
    // computeLoopShape uses to tell the linear slots apart.
    if (points.empty() || (curves.size() != 4 && curves.size() != 5)) {
        return false;
    }
    std::shared_ptr<IViewPoint> start;
    bool found = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        // The scan does not stop at the first match, so the last qualifying point in the list
        // becomes the start of the walk. A qualifying point without view points gives a null
        // start, which walkSlotOutline rejects.
        if (point && qualifiesAsSlotStart(*point, edges[i])) {
            start = point->fungiblePoints().empty() ? nullptr : point->fungiblePoints().front();
            found = true;
        }
    }
    return found && walkSlotOutline(start);
}

// The length of a line between the positions of its end points; false when one is missing.
bool lineLength(const std::shared_ptr<IViewCurve>& curve, double& length)
{
    if (!isType(curve, GeometryType::Line) || !curve->startPoint() || !curve->endPoint()) {
        // The length argument is left unchanged on failure, so callers must look at the result
        // before using it.
        return false;
    }
    length = curve->startPoint()->position().distanceTo(curve->endPoint()->position());
    return true;
}

// Each line is compared with the first one and not with its neighbour, so small differences cannot
// build up around the outline. With a first length of 5, a line of 5.0000005 passes and one of
// 5.00001 fails. A curve that is not a line fails the whole test.
bool areEqualLengthLines(const Loop::Curves& curves)
{
    if (curves.size() < 3) {
        return false;
    }
    double first = 0.0;
    if (!lineLength(curves.front(), first)) {
        return false;
    }
    return std::all_of(curves.begin() + 1, curves.end(), [first](const std::shared_ptr<IViewCurve>& curve) {
        double length = 0.0;
        return lineLength(curve, length) && std::fabs(length - first) <= kShapeTolerance;
    });
}

bool arePointsCentred(const Loop::Points& points, const ViewPointLocator* locator)
{
    // Null points are ruled out before the sums below, which dereference every entry.
    if (points.empty() || std::any_of(points.begin(), points.end(), [](const auto& point) { return !point; })) {
        return false;
    }
    KrGeVector3d sum;
    for (const auto& point : points) {
        sum += point->projectedPoint().asVector();
    }
    const KrGeVector3d mean = sum / static_cast<double>(points.size());
    // The mean of the corners is taken as the centre. For a square at (0, 0), (2, 0), (2, 2), (0,
    // 2) it is (1, 1).
    const KrGePoint3d centre(mean.x, mean.y, mean.z);

    const std::shared_ptr<IView> view = points.front()->view();
    // Equal spacing is not enough: the view must also contain a point at the centre, so a regular
    // outline without one is not accepted.
    if (!view || !viewHasPointAt(*view, centre, locator)) {
        return false;
    }
    const double radius = points.front()->projectedPoint().distanceTo(centre);
    // All corners must lie as far from the centre as the first one. Together with the equal side
    // lengths checked before, this rules out shapes such as a flattened rhombus.
    return std::all_of(points.begin() + 1, points.end(), [&centre, radius](const auto& point) {
        return std::fabs(point->projectedPoint().distanceTo(centre) - radius) <= kShapeTolerance;
    });
}

// Expects a loop that isSlot has accepted, which also guarantees that curves.front() exists.
VemoCanonicalShapeType linearSlotShape(const Loop::Curves& curves, const ViewPointLocator* locator)
{
    std::vector<KrGePoint3d> centres;
    for (const auto& curve : curves) {
        if (const KrGeCircArc3d* arc = arcGeometry(curve)) {
            centres.push_back(arc->center());
        }
    }
    if (centres.size() != 2) {
        return VemoCanonicalShapeType::Unknown;
    }
    // Halfway between the two arc centres: centres at (0, 0) and (6, 0) give (3, 0). A view point
    // at that place makes this a midpoint slot, otherwise it is a centre-to-centre slot.
    const KrGePoint3d midpoint((centres[0].x + centres[1].x) * 0.5, (centres[0].y + centres[1].y) * 0.5,
                               (centres[0].z + centres[1].z) * 0.5);
    const std::shared_ptr<IView> view = curves.front() ? curves.front()->view() : nullptr;
    if (!view) {
        return VemoCanonicalShapeType::Unknown;
    }
    return viewHasPointAt(*view, midpoint, locator) ? VemoCanonicalShapeType::MidpointLinearSlot
                                                    : VemoCanonicalShapeType::CenterCenterLinearSlot;
}

VemoCanonicalShapeType rectangleShape(const Loop::Points& points, const Loop::Curves& curves)
{
    // Six curves on four corners are the four sides and two more. This is decided before
    // orientation, so a centre rectangle is reported as such at any angle.
    if (points.size() == 4 && curves.size() == 6) {
        return VemoCanonicalShapeType::CenterRectangle;
    }
    if (curves.empty() || !curves.front()) {
        return VemoCanonicalShapeType::Unknown;
    }
    // The first curve stands for the orientation of the whole loop: along x or y it is a two-point
    // rectangle, otherwise a three-point one. This relies on isRectangle having already confirmed
    // the right angles.
    const KrGeCurve3d* geometry = curves.front()->curve();
    const auto* line = geometry == nullptr ? nullptr : dynamic_cast<const KrGeLinearEnt3d*>(geometry);
    return line != nullptr && isAxisAligned(*line) ? VemoCanonicalShapeType::TwoPointRectangle
                                                   : VemoCanonicalShapeType::ThreePointRectangle;
}

}  // namespace

// Values outside the table, negative ones included, give the fallback text, so the lookup cannot
// read past the array.
std::string getLoopTypeString(VemoCanonicalShapeType shape)
{
    const auto value = static_cast<int32_t>(shape);
    if (value < 0 || value >= static_cast<int32_t>(kShapeTexts.size())) {
        return kUnknownText;
    }
    return kShapeTexts[static_cast<std::size_t>(value)];
}

// Without a locator, the centre tests walk the points of the view.
Loop::Loop(const Points& points) : Loop(points, nullptr) {}

Loop::Loop(const Points& points, const ViewPointLocator* locator) : mPoints(points)
{
    // The curves at the points are read once and shared by both steps. The order matters:
    // gatherCurves fills mCurves, which computeLoopShape then counts and inspects.
    const PointEdges edges = edgesOfPoints(mPoints);
    gatherCurves(edges);
    computeLoopShape(edges, locator);
}

void Loop::gatherCurves(const PointEdges& edges)
{
    // Each curve object once, in the order met.
    std::unordered_set<const IViewCurve*> seen;
    for (const auto& curves : edges) {
        for (const auto& curve : curves) {
            // Neighbouring points list the same curve, so a four-sided outline with two curves per
            // corner offers eight entries and stores four. The set only detects repeats; the
            // vector keeps the order, and rectangleShape depends on which curve is first.
            if (seen.insert(curve.get()).second) {
                mCurves.push_back(curve);
            }
        }
    }
}

// Takes both lists as given and does not classify them; computeLoopShape() must be called for a
// shape.
Loop::Loop(const Curves& curves, const Points& points) : mCurves(curves), mPoints(points) {}

void Loop::set_datum(std::shared_ptr<NonFungibleDimensionPoint> datum)
{
    mDatum = std::move(datum);
}

void Loop::setContours(Contours&& contours)
{
    mContours = std::move(contours);
}

// Appends as it comes, with no check for null or repeats; isSingleContourLoop allows for a null
// entry.
void Loop::addContour(const std::shared_ptr<Contour>& contour)
{
    mContours.push_back(contour);
}

bool Loop::isStandalonePointLoop() const
{
    return mCurves.empty() && mPoints.size() == 1;
}

bool Loop::isSingleContourLoop() const
{
    if (mContours.size() != 1 || !mContours.front()) {
        return false;
    }
    const Contour& contour = *mContours.front();
    const std::size_t edges = contour.edges().size();
    if (edges != mCurves.size()) {
        return false;
    }
    // A closed contour has as many points as edges, an open one has one more: four closed edges
    // need 4 points, three open edges also need 4.
    return mPoints.size() == (contour.isClosed() ? edges : edges + 1);
}

void Loop::computeLoopShape()
{
    // Reads the curves at each point afresh but does not gather mCurves again, so curves added to
    // the points since construction are not counted in the loop.
    computeLoopShape(edgesOfPoints(mPoints), nullptr);
}

void Loop::computeLoopShape(const PointEdges& edges, const ViewPointLocator* locator)
{
    const std::size_t n = mPoints.size();
    const std::size_t m = mCurves.size();

    // One point with one curve is a curve that closes on itself, so its type alone names the
    // shape.
    if (n == 1 && m == 1) {
        if (isType(mCurves.front(), GeometryType::CircArc)) {
            mShape = VemoCanonicalShapeType::Circle;
        } else if (isType(mCurves.front(), GeometryType::EllipticalArc)) {
            mShape = VemoCanonicalShapeType::Ellipse;
        }
        return;
    }
    // Rectangles are tested before polygons because a square with a view point at its centre
    // satisfies both tests.
    if (n == 4 && isRectangle(edges)) {
        mShape = rectangleShape(mPoints, mCurves);
        return;
    }
    if (isSlot(mPoints, mCurves, edges)) {
        // The most specific slot comes first: arcs alone make a circular slot, then four curves an
        // overall slot. What remains has five curves, since isSlot accepts no other count.
        if (std::all_of(mCurves.begin(), mCurves.end(),
                        [](const auto& curve) { return isType(curve, GeometryType::CircArc); })) {
            mShape = VemoCanonicalShapeType::CircularSlot;
        } else if (m == 4) {
            mShape = VemoCanonicalShapeType::OverallLinearSlot;
        } else {
            mShape = linearSlotShape(mCurves, locator);
        }
        return;
    }
    if (isPolygon(mPoints, mCurves, locator)) {
        mShape = VemoCanonicalShapeType::Polygon;
        return;
    }
    mShape = VemoCanonicalShapeType::Unknown;
}

bool Loop::isRectangle(const Points& points)
{
    if (points.size() != 4) {
        return false;
    }
    return isRectangle(edgesOfPoints(points));
}

bool Loop::isRectangle(const PointEdges& edges)
{
    if (edges.size() != 4) {
        return false;
    }
    // A corner where three curves meet still counts if some two of them are perpendicular, which
    // admits a diagonal running into the corner. A corner with any other number of curves adds
    // nothing but does not reject the loop, whereas a curve that is not a line does.
    int rightAngles = 0;
    for (const Curves& curves : edges) {
        if (curves.size() == 2) {
            const KrGeLinearEnt3d* a = lineGeometry(curves[0]);
            const KrGeLinearEnt3d* b = lineGeometry(curves[1]);
            if (a == nullptr || b == nullptr) {
                return false;
            }
            if (arePerpendicular(*a, *b)) {
                ++rightAngles;
            }
        } else if (curves.size() == 3) {
            const KrGeLinearEnt3d* a = lineGeometry(curves[0]);
            const KrGeLinearEnt3d* b = lineGeometry(curves[1]);
            const KrGeLinearEnt3d* c = lineGeometry(curves[2]);
            if (a == nullptr || b == nullptr || c == nullptr) {
                return false;
            }
            if (arePerpendicular(*a, *b) || arePerpendicular(*a, *c) || arePerpendicular(*b, *c)) {
                ++rightAngles;
            }
        }
        // Three right angles are enough, because the angles of a closed flat quadrilateral add up
        // to 360 degrees and the fourth must then be 90 as well.
        if (rightAngles == 3) {
            return true;
        }
    }
    return false;
}

bool Loop::isPolygon(const Points& points, const Curves& curves)
{
    return isPolygon(points, curves, nullptr);
}

bool Loop::isPolygon(const Points& points, const Curves& curves, const ViewPointLocator* locator)
{
    // The centre test comes last because without a locator it may have to walk every point of the
    // view.
    return curves.size() >= 3 && areEqualLengthLines(curves) && arePointsCentred(points, locator);
}

// Takes a snapshot: positions are copied now, so points added or moved later are not seen and a
// new locator is needed. Only the raw address of the view is kept, for the identity check in
// viewHasPointAt.
ViewPointLocator::ViewPointLocator(const std::shared_ptr<IView>& view) : mView(view.get()), mTolerance(kShapeTolerance)
{
    if (!view) {
        return;
    }
    for (const auto& point : view->points()) {
        if (!point) {
            continue;
        }
        const KrGePoint3d& position = point->position();
        uint64_t key = 0;
        // Several points may fall under one key, and all of them are kept. Coordinates too large
        // for a bucket number go to a separate list that is searched in full.
        if (bucketOf(position.x, position.y, 0, 0, key)) {
            mBuckets.emplace(key, position);
        } else {
            mUnbucketed.push_back(position);
        }
    }
}

bool ViewPointLocator::hasPointAt(const KrGePoint3d& position) const
{
    // This is the same value as the tolerance that sets the bucket size. If it were raised alone,
    // a match could lie beyond the neighbouring buckets and be missed.
    const KrGeTol& tol = kShapePointTol;
    for (const KrGePoint3d& other : mUnbucketed) {
        if (other.isEqualTo(position, tol)) {
            return true;
        }
    }
    // Two close points may fall on either side of a bucket border, so the eight neighbours are
    // searched along with the bucket itself.
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            uint64_t key = 0;
            if (!bucketOf(position.x, position.y, dx, dy, key)) {
                // A place whose coordinates give no bucket can only match an unbucketed point.
                return false;
            }
            const auto range = mBuckets.equal_range(key);
            for (auto it = range.first; it != range.second; ++it) {
                // The key leaves out z and different buckets can share a key, so the full position
                // is compared before a match is reported.
                if (it->second.isEqualTo(position, tol)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool ViewPointLocator::bucketOf(double x, double y, int64_t dx, int64_t dy, uint64_t& key) const
{
    // Buckets a little larger than the tolerance, so that a point within it lies in a neighbouring one.
    const double size = mTolerance > 0.0 ? mTolerance * 2.0 : 1e-300;
    // With a tolerance of 1e-6 the size is 2e-6: x = 1.9e-6 falls in bucket 0 and x = 2.1e-6 in
    // bucket 1, though they are only 2e-7 apart. The floor keeps buckets equally wide across zero,
    // where a plain cast would merge two.
    const double bx = std::floor(x / size);
    const double by = std::floor(y / size);
    constexpr double kLimit = 4.0e18;
    // Written as a negated comparison so that NaN is refused too. The limit stays well inside the
    // 64-bit signed range, so the casts below and the step of one to a neighbour cannot overflow.
    if (!(std::fabs(bx) < kLimit) || !(std::fabs(by) < kLimit)) {
        return false;
    }
    // The neighbour step is added while the number is still signed; the conversion to unsigned
    // then makes the mixing below wrap around in a defined way, negative buckets included.
    const uint64_t ix = static_cast<uint64_t>(static_cast<int64_t>(bx) + dx);
    const uint64_t iy = static_cast<uint64_t>(static_cast<int64_t>(by) + dy);
    key = (ix * 0x9E3779B97F4A7C15ull) ^ (iy + 0x632BE59BD9B4E019ull + (ix << 6) + (ix >> 2));
    return true;
}

}  // namespace Vemo
