// The drafter's check of a finished recipe: the coordinates of the points, the radii of the circles and the
// dimensions become unknowns and equations, linearised at the drawn geometry; what the equations determine
// is fixed, and a dimension whose equations add nothing to the others is redundant.
#include "support/DraftingCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <utility>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeMatrix3d.h"
#include "vemo/redundancy/RedundantDimensionRemovalAlgorithm.h"

namespace Vemo {

namespace {

// Coordinates closer than this are one coordinate, as in the removal's look-ups.
constexpr double kCoordinateTolerance = 1e-6;
// The step of the numeric derivatives and the residual below which a row lies in a span.
constexpr double kStep = 1e-5;
// Rows are scaled to length 1 before they are compared, so this limit is relative and holds for
// lengths and angles alike. It must stay well above the noise of the derivatives: a double near
// 100 is spaced about 1.4e-14, which divided by twice the step gives about 7e-10.
constexpr double kSpanTolerance = 1e-6;
// Model axes X, Y, Z are 0, 1, 2; a view axis that shows none of them gets an axis of its own from here.
constexpr int kFirstViewOwnAxis = 3;
// Owners of equations that no proposal makes: the drawing's own relations, and what holds the drawing in
// place (the reference line's direction, like the datum's coordinates, fixes what the proposals leave to
// the drawing's placement; a proposal is never redundant for agreeing with it).
constexpr int kDrawingOwner = -1;
// Kept apart from the drawing's owner because these rows count when coordinates are judged fixed
// but are left out when a proposal is tested for redundancy. Both owners are negative, so an owner
// of 0 or more is an index into the proposals.
constexpr int kHeldOwner = -2;

using Values = std::vector<double>;

// Which axis a view axis shows and with which sign: view coordinate = sign * axis coordinate + constant.
struct AxisOfView {
    int axis = 0;
    // With -1 the view runs against the axis: when the axis coordinate grows by 2, the view
    // coordinate shrinks by 2.
    double sign = 1.0;
};

// The transform and the axes are worked out once for each view and then looked up by the view's
// address.
struct CheckedView {
    const IView* view = nullptr;
    std::array<AxisOfView, 2> axes;
    KrGeMatrix3d viewToModel;
};

// A view point's two view coordinates as unknowns: the coordinate classes and where the point lies.
struct PointUnknowns {
    // Points of one coordinate class share the index here, which is how alignment enters the
    // check: two points at the same x move together without an equation saying so.
    std::array<int, 2> unknown = {0, 0};
    // The point's own position is kept beside the class, since it may differ from the class's
    // value by up to the coordinate tolerance, and by the view's offset and sign.
    std::array<double, 2> drawn = {0.0, 0.0};
    std::array<double, 2> sign = {1.0, 1.0};
};

struct Equation {
    // These are the unknowns that get a derivative. The list must name each unknown the function
    // below reads, or its column stays zero and the relation looks weaker than it is. Naming one
    // twice does no harm.
    std::vector<int> unknowns;
    // Takes the full vector of values, indexed by unknown, and not just the ones listed above.
    std::function<double(const Values&)> value;
    // The proposal (position in the checked list) the equation comes from, or kDrawingOwner, kHeldOwner.
    int owner = -1;
};

// An orthonormal basis of the rows added so far.
class Span {
public:
    // The size is the number of unknowns. Rows of another length are ignored, so a span can be
    // built only once the unknowns of its rows are all known.
    explicit Span(std::size_t size) : mSize(size) {}

    // The length of what the row adds to the span (the row normalised first).
    double residual(const Values& row) const
    {
        // A zero row comes back empty and counts as adding nothing. That is what a horizontal
        // dimension between two points of the same x class produces, so it ends up redundant.
        Values rest = normalised(row);
        if (rest.empty()) {
            return 0.0;
        }
        project(rest);
        return norm(rest);
    }

    void add(const Values& row)
    {
        Values rest = normalised(row);
        if (rest.empty()) {
            return;
        }
        project(rest);
        const double length = norm(rest);
        // What is left after the projection is only rounding when the row already lies in the
        // span. Dividing by so small a length would blow that rounding up into a false basis
        // direction.
        if (length <= kSpanTolerance) {
            return;
        }
        for (double& entry : rest) {
            entry /= length;
        }
        mBasis.push_back(std::move(rest));
    }

private:
    static double norm(const Values& row)
    {
        double sum = 0.0;
        for (const double entry : row) {
            sum += entry * entry;
        }
        return std::sqrt(sum);
    }

    Values normalised(const Values& row) const
    {
        const double length = norm(row);
        // Both a zero row and a row of the wrong length give the empty result, which the callers
        // take as nothing to add.
        if (length == 0.0 || row.size() != mSize) {
            return {};
        }
        Values result(row);
        for (double& entry : result) {
            entry /= length;
        }
        return result;
    }

    // Subtracts the parts along the basis, twice for accuracy.
    void project(Values& row) const
    {
        for (int pass = 0; pass < 2; ++pass) {
            for (const Values& q : mBasis) {
                double dot = 0.0;
                for (std::size_t i = 0; i < mSize; ++i) {
                    dot += q[i] * row[i];
                }
                for (std::size_t i = 0; i < mSize; ++i) {
                    row[i] -= dot * q[i];
                }
            }
        }
    }

    std::size_t mSize;
    std::vector<Values> mBasis;
};

// Null unless the kind test and the cast both succeed, so callers also use the result as the test
// for a straight line.
const KrGeLineSeg3d* segmentOf(const IViewCurve& curve)
{
    return isLineSegment(curve.curve()) ? dynamic_cast<const KrGeLineSeg3d*>(curve.curve()) : nullptr;
}

const KrGeCircArc3d* arcOf(const IViewCurve& curve)
{
    return isCircleOrArc(curve.curve()) ? dynamic_cast<const KrGeCircArc3d*>(curve.curve()) : nullptr;
}

// Hands out the unknowns as indices into one vector of drawn values. Coordinates are shared by
// axis and value across the views, while radii belong to single curves. Looking up something new
// creates its unknown, so a lookup can lengthen the vector.
class Unknowns {
public:
    // The views are entered first and in chain order, which settles the numbers of the axes that
    // belong to one view alone.
    explicit Unknowns(const AutoDimensionViewChainInfo& chain)
    {
        for (const auto& viewData : chain.viewData) {
            if (viewData.view()) {
                viewOf(viewData.view().get());
            }
        }
    }

    // The reference points into a vector that grows when an unseen view is looked up, so use it
    // before asking for another view.
    const CheckedView& viewOf(const IView* view)
    {
        for (const auto& checked : mViews) {
            if (checked.view == view) {
                return checked;
            }
        }
        CheckedView checked;
        checked.view = view;
        if (view != nullptr) {
            checked.viewToModel = view->viewToModelTransform();
        }
        // Shows where the view's x and y axes point in the model; only a direction along a model
        // axis lets the view share coordinates with other views.
        const KrGeVector3d directions[2] = {checked.viewToModel * KrGeVector3d::kXAxis,
                                            checked.viewToModel * KrGeVector3d::kYAxis};
        for (int k = 0; k < 2; ++k) {
            const double components[3] = {directions[k].x, directions[k].y, directions[k].z};
            // The fallback number is unique to the view and the direction: the view at index 1
            // gets 5 and 6. The loop below replaces it when the direction matches a model axis.
            checked.axes[static_cast<std::size_t>(k)] =
                AxisOfView{kFirstViewOwnAxis + 2 * static_cast<int>(mViews.size()) + k, 1.0};
            for (int axis = 0; axis < 3; ++axis) {
                // A component of length 1 means the direction runs along that axis, either way. A
                // tilted direction such as (0.8, 0, 0.6) matches none and keeps the view's own
                // axis.
                if (std::fabs(std::fabs(components[axis]) - 1.0) <= 1e-9) {
                    checked.axes[static_cast<std::size_t>(k)] = AxisOfView{axis, components[axis] > 0 ? 1.0 : -1.0};
                }
            }
        }
        mViews.push_back(checked);
        return mViews.back();
    }

    PointUnknowns pointOf(const IView* view, const KrGePoint3d& position)
    {
        const CheckedView& checked = viewOf(view);
        const KrGePoint3d model = checked.viewToModel * position;
        const double modelCoordinates[3] = {model.x, model.y, model.z};
        const double viewCoordinates[2] = {position.x, position.y};
        PointUnknowns result;
        for (std::size_t k = 0; k < 2; ++k) {
            const AxisOfView& axis = checked.axes[k];
            // On a model axis the model coordinate names the class, so two views showing that axis
            // meet in the same unknown even when their origins differ: x = 5 in a view placed at
            // 100 and x = 105 in one placed at 0 are both 105.
            const double value = axis.axis < kFirstViewOwnAxis ? modelCoordinates[axis.axis] : viewCoordinates[k];
            result.unknown[k] = classOf(axis.axis, value);
            result.drawn[k] = viewCoordinates[k];
            result.sign[k] = axis.axis < kFirstViewOwnAxis ? axis.sign : 1.0;
        }
        return result;
    }

    // The unknown of the coordinate class of the axis that holds the value; a new one when none does.
    int classOf(int axis, double value)
    {
        // Values are compared with the one that opened the class, so a class does not creep along
        // a chain of near values: of 0, 0.9e-6 and 1.8e-6 the second joins the first, and the
        // third opens a class of its own.
        auto& classes = mClasses[axis];
        for (const auto& [drawn, unknown] : classes) {
            if (std::fabs(drawn - value) <= kCoordinateTolerance) {
                return unknown;
            }
        }
        const int unknown = add(value);
        classes.emplace_back(value, unknown);
        return unknown;
    }

    // The first class of each axis, in the order the classes were made.
    std::vector<std::pair<int, int>> firstClasses() const
    {
        // The order matters to the check, which enters the view points before anything else so
        // that these classes belong to drawn points.
        std::vector<std::pair<int, int>> result;
        for (const auto& [axis, classes] : mClasses) {
            if (!classes.empty()) {
                result.emplace_back(axis, classes.front().second);
            }
        }
        return result;
    }

    // Keyed by the curve itself, so two circles of equal radius have separate unknowns. Equal
    // holes are tied together only by the proposals that size them.
    int radiusOf(const IViewCurve& curve)
    {
        const auto found = mRadii.find(&curve);
        if (found != mRadii.end()) {
            return found->second;
        }
        const KrGeCircArc3d* arc = arcOf(curve);
        const int unknown = add(arc != nullptr ? arc->radius() : 0.0);
        mRadii.emplace(&curve, unknown);
        return unknown;
    }

    double coordinate(const Values& values, const PointUnknowns& point, std::size_t k) const
    {
        const auto unknown = static_cast<std::size_t>(point.unknown[k]);
        // Starts from the point's own drawn position and adds only the change of its unknown,
        // turned by the sign. At the drawn values this gives the drawn coordinate exactly, however
        // the class was matched.
        return point.drawn[k] + point.sign[k] * (values[unknown] - mDrawn[unknown]);
    }

    const Values& drawn() const { return mDrawn; }

private:
    int add(double value)
    {
        // An index stays valid because entries are only appended; the vector of values passed to
        // an equation must be as long as this one.
        mDrawn.push_back(value);
        return static_cast<int>(mDrawn.size()) - 1;
    }

    std::vector<CheckedView> mViews;
    std::map<int, std::vector<std::pair<double, int>>> mClasses;
    std::map<const IViewCurve*, int> mRadii;
    Values mDrawn;
};

// Turns geometric relations into equations appended to the given list. Each method looks up its
// unknowns at once and stores a function that works from them later, when the derivatives are
// taken.
class EquationBuilder {
public:
    EquationBuilder(Unknowns& unknowns, std::vector<Equation>& equations) : mUnknowns(unknowns), mEquations(equations)
    {}

    // The difference of the coordinate along the view axis k from a to b.
    void difference(const IView* view, const KrGePoint3d& a, const KrGePoint3d& b, std::size_t k, int owner)
    {
        const PointUnknowns pa = mUnknowns.pointOf(view, a);
        const PointUnknowns pb = mUnknowns.pointOf(view, b);
        // The function captures this pointer and not the builder, because the equations outlive
        // the short-lived builders made for single requirements. The unknowns themselves must stay
        // in place as long as the equations are used.
        const Unknowns* unknowns = &mUnknowns;
        push(
            {pa.unknown[k], pb.unknown[k]},
            [unknowns, pa, pb, k](const Values& v) {
                // When both points share a class, a change moves them equally and the difference
                // stays constant, so the row is zero.
                return unknowns->coordinate(v, pb, k) - unknowns->coordinate(v, pa, k);
            },
            owner);
    }

    void distance(const IView* view, const KrGePoint3d& a, const KrGePoint3d& b, int owner)
    {
        const PointUnknowns pa = mUnknowns.pointOf(view, a);
        const PointUnknowns pb = mUnknowns.pointOf(view, b);
        const Unknowns* unknowns = &mUnknowns;
        // The derivative is the unit direction between the points: from (0, 0) to (3, 4) the row
        // is -0.6, -0.8, 0.6, 0.8.
        push(
            {pa.unknown[0], pa.unknown[1], pb.unknown[0], pb.unknown[1]},
            [unknowns, pa, pb](const Values& v) {
                return std::hypot(unknowns->coordinate(v, pb, 0) - unknowns->coordinate(v, pa, 0),
                                  unknowns->coordinate(v, pb, 1) - unknowns->coordinate(v, pa, 1));
            },
            owner);
    }

    // The angle from the direction a1 -> a2 to the direction b1 -> b2.
    void angle(const IView* view, const std::array<KrGePoint3d, 4>& ends, int owner)
    {
        std::array<PointUnknowns, 4> p;
        std::vector<int> used;
        for (std::size_t i = 0; i < 4; ++i) {
            p[i] = mUnknowns.pointOf(view, ends[i]);
            // Eight entries, some of them possibly equal, as when both directions start at one
            // apex; the derivative step copes with repeats.
            used.push_back(p[i].unknown[0]);
            used.push_back(p[i].unknown[1]);
        }
        const Unknowns* unknowns = &mUnknowns;
        push(
            used,
            [unknowns, p](const Values& v) {
                const double ax = unknowns->coordinate(v, p[1], 0) - unknowns->coordinate(v, p[0], 0);
                const double ay = unknowns->coordinate(v, p[1], 1) - unknowns->coordinate(v, p[0], 1);
                const double bx = unknowns->coordinate(v, p[3], 0) - unknowns->coordinate(v, p[2], 0);
                const double by = unknowns->coordinate(v, p[3], 1) - unknowns->coordinate(v, p[2], 1);
                // Cross product over dot product, so the lengths cancel and the sign gives the
                // turning sense: directions (1, 0) and (0, 2) give atan2(2, 0), a quarter turn.
                return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
            },
            owner);
    }

    // The direction of a1 -> a2 against the view's x axis.
    void direction(const IView* view, const KrGePoint3d& a, const KrGePoint3d& b, int owner)
    {
        const PointUnknowns pa = mUnknowns.pointOf(view, a);
        const PointUnknowns pb = mUnknowns.pointOf(view, b);
        const Unknowns* unknowns = &mUnknowns;
        // Unlike the angle between two lines, this changes when the whole view turns, which is
        // what lets it hold the view's rotation.
        push(
            {pa.unknown[0], pa.unknown[1], pb.unknown[0], pb.unknown[1]},
            [unknowns, pa, pb](const Values& v) {
                return std::atan2(unknowns->coordinate(v, pb, 1) - unknowns->coordinate(v, pa, 1),
                                  unknowns->coordinate(v, pb, 0) - unknowns->coordinate(v, pa, 0));
            },
            owner);
    }

    // The signed distance of p from the line through a and b.
    void offset(const IView* view, const KrGePoint3d& a, const KrGePoint3d& b, const KrGePoint3d& point, int owner)
    {
        const PointUnknowns pa = mUnknowns.pointOf(view, a);
        const PointUnknowns pb = mUnknowns.pointOf(view, b);
        const PointUnknowns pp = mUnknowns.pointOf(view, point);
        const Unknowns* unknowns = &mUnknowns;
        push(
            {pa.unknown[0], pa.unknown[1], pb.unknown[0], pb.unknown[1], pp.unknown[0], pp.unknown[1]},
            [unknowns, pa, pb, pp](const Values& v) {
                const double dx = unknowns->coordinate(v, pb, 0) - unknowns->coordinate(v, pa, 0);
                const double dy = unknowns->coordinate(v, pb, 1) - unknowns->coordinate(v, pa, 1);
                const double px = unknowns->coordinate(v, pp, 0) - unknowns->coordinate(v, pa, 0);
                const double py = unknowns->coordinate(v, pp, 1) - unknowns->coordinate(v, pa, 1);
                const double length = std::hypot(dx, dy);
                // For a line from (0, 0) to (10, 0) and the point (4, 3) this is (10 * 3 - 0 * 4)
                // / 10 = 3; on the other side of the line it would be -3. A line of no length
                // yields 0 instead of a division by zero.
                return length > 0.0 ? (dx * py - dy * px) / length : 0.0;
            },
            owner);
    }

    // Creates the unknown without an equation, so a circle that nothing sizes still has a column
    // and can be reported as free.
    void radiusUnknown(const IViewCurve& curve) { mUnknowns.radiusOf(curve); }

    void radius(const IViewCurve& curve, int owner)
    {
        const int r = mUnknowns.radiusOf(curve);
        // This is the one kind of equation that lists a single unknown, and the check relies on
        // that to tell which curves a proposal sizes directly.
        push(
            {r}, [r](const Values& v) { return v[static_cast<std::size_t>(r)]; }, owner);
    }

    void radiusDifference(const IViewCurve& first, const IViewCurve& second, int owner)
    {
        const int r1 = mUnknowns.radiusOf(first);
        const int r2 = mUnknowns.radiusOf(second);
        // Sizes neither circle alone: with radii 10 and 6 it says 4, and one of the two must be
        // known from elsewhere before the other is fixed.
        push(
            {r1, r2},
            [r1, r2](const Values& v) { return v[static_cast<std::size_t>(r1)] - v[static_cast<std::size_t>(r2)]; },
            owner);
    }

    // The point lies on the arc about the centre.
    void onArc(const IViewCurve& arc, const KrGePoint3d& centre, const KrGePoint3d& point)
    {
        const IView* view = arc.view().get();
        const PointUnknowns pc = mUnknowns.pointOf(view, centre);
        const PointUnknowns pp = mUnknowns.pointOf(view, point);
        const int r = mUnknowns.radiusOf(arc);
        const Unknowns* unknowns = &mUnknowns;
        // The value is zero as drawn. For the centre (0, 0), the point (5, 0) and radius 5 the row
        // is -1, 0, 1, 0, -1, so knowing two of the centre's x, the point's x and the radius gives
        // the third.
        push(
            {pc.unknown[0], pc.unknown[1], pp.unknown[0], pp.unknown[1], r},
            [unknowns, pc, pp, r](const Values& v) {
                return std::hypot(unknowns->coordinate(v, pp, 0) - unknowns->coordinate(v, pc, 0),
                                  unknowns->coordinate(v, pp, 1) - unknowns->coordinate(v, pc, 1)) -
                       v[static_cast<std::size_t>(r)];
            },
            kDrawingOwner);
    }

    // The line from the point to the other end meets the radius from the centre at a right angle.
    void tangent(const IView* view, const KrGePoint3d& centre, const KrGePoint3d& point, const KrGePoint3d& other)
    {
        const PointUnknowns pc = mUnknowns.pointOf(view, centre);
        const PointUnknowns pp = mUnknowns.pointOf(view, point);
        const PointUnknowns po = mUnknowns.pointOf(view, other);
        const Unknowns* unknowns = &mUnknowns;
        push(
            {pc.unknown[0], pc.unknown[1], pp.unknown[0], pp.unknown[1], po.unknown[0], po.unknown[1]},
            [unknowns, pc, pp, po](const Values& v) {
                const double rx = unknowns->coordinate(v, pp, 0) - unknowns->coordinate(v, pc, 0);
                const double ry = unknowns->coordinate(v, pp, 1) - unknowns->coordinate(v, pc, 1);
                const double lx = unknowns->coordinate(v, po, 0) - unknowns->coordinate(v, pp, 0);
                const double ly = unknowns->coordinate(v, po, 1) - unknowns->coordinate(v, pp, 1);
                // Dividing by the line's length keeps the value on the scale of the radius, and
                // the lower bound avoids a division by zero. In an axis-parallel slot the arc's
                // centre and end share x and the line's ends share y, so the row is zero there;
                // the relation matters for slanted lines.
                return (rx * lx + ry * ly) / std::max(std::hypot(lx, ly), 1e-12);
            },
            kDrawingOwner);
    }

private:
    void push(std::vector<int> used, std::function<double(const Values&)> value, int owner)
    {
        mEquations.push_back(Equation{std::move(used), std::move(value), owner});
    }

    Unknowns& mUnknowns;
    std::vector<Equation>& mEquations;
};

// The gradient of the equation at the drawn geometry.
Values rowOf(const Equation& equation, const Values& drawn)
{
    Values row(drawn.size(), 0.0);
    Values at(drawn);
    // Only the listed unknowns are moved, one at a time, while the rest stay as drawn; the other
    // entries keep the zero they started with.
    for (const int unknown : equation.unknowns) {
        const auto i = static_cast<std::size_t>(unknown);
        if (row[i] != 0.0) {
            continue;  // an unknown listed twice is derived once
        }
        at[i] = drawn[i] + kStep;
        const double above = equation.value(at);
        at[i] = drawn[i] - kStep;
        const double below = equation.value(at);
        at[i] = drawn[i];
        // Stepping to both sides cancels the curvature of the equation, so distances and angles
        // come out almost as exactly as plain differences.
        row[i] = (above - below) / (2 * kStep);
    }
    return row;
}

// The two end positions of a line (its end points, else its segment's).
bool lineEnds(const IViewCurve& line, KrGePoint3d& start, KrGePoint3d& end)
{
    // Both points must exist for this branch; with only one of them the geometry is used for both
    // ends.
    if (line.startPoint() && line.endPoint()) {
        start = line.startPoint()->position();
        end = line.endPoint()->position();
        return true;
    }
    if (const KrGeLineSeg3d* segment = segmentOf(line)) {
        start = segment->startPoint();
        end = segment->endPoint();
        return true;
    }
    return false;
}

// The equations of one proposal; false when the check does not read its kind.
bool addProposal(EquationBuilder& builder, const std::shared_ptr<FungibleConstraint>& proposal, int owner)
{
    // A return of false leaves the equation list untouched, because each test comes before the
    // builder is called. The caller can then report the proposal as unread without undoing
    // anything.
    const IView* view = proposal->view().get();
    if (const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
        if (!linear->startPoint() || !linear->endPoint()) {
            return false;
        }
        const KrGePoint3d a = linear->startPoint()->position();
        const KrGePoint3d b = linear->endPoint()->position();
        switch (linear->directionType()) {
        // Horizontal and vertical dimensions read one view coordinate and leave the other free; an
        // aligned one reads the true distance and so involves both.
        case LinearDimension::Horizontal:
            builder.difference(view, a, b, 0, owner);
            return true;
        case LinearDimension::Vertical:
            builder.difference(view, a, b, 1, owner);
            return true;
        case LinearDimension::Aligned:
            builder.distance(view, a, b, owner);
            return true;
        }
        // Reached for a direction that none of the cases names.
        return false;
    }
    if (const auto angular = std::dynamic_pointer_cast<AngularDimension>(proposal)) {
        std::array<KrGePoint3d, 4> ends;
        if (!angular->edge1() || !angular->edge2() || !lineEnds(*angular->edge1(), ends[0], ends[1]) ||
            !lineEnds(*angular->edge2(), ends[2], ends[3])) {
            return false;
        }
        builder.angle(view, ends, owner);
        return true;
    }
    if (const auto threePoint = std::dynamic_pointer_cast<ThreePointAngularDimension>(proposal)) {
        if (!threePoint->point1() || !threePoint->anglePoint() || !threePoint->point2()) {
            return false;
        }
        const KrGePoint3d apex = threePoint->anglePoint()->position();
        // The apex is the start of both directions, so the angle is the one seen from it.
        builder.angle(view, {apex, threePoint->point1()->position(), apex, threePoint->point2()->position()}, owner);
        return true;
    }
    if (const auto circular = std::dynamic_pointer_cast<CircularDimension>(proposal)) {
        if (!circular->edge()) {
            return false;
        }
        builder.radius(*circular->edge(), owner);
        return true;
    }
    if (const auto note = std::dynamic_pointer_cast<HoleAndThreadNote>(proposal)) {
        bool any = false;
        // One note yields one radius equation for each round edge, all with the same owner: a note
        // on four holes fixes four radii and stands or falls as a whole.
        for (const auto& edge : note->edges()) {
            if (edge && arcOf(*edge) != nullptr) {
                builder.radius(*edge, owner);
                any = true;
            }
        }
        // A note without a round edge has added no equation and counts as unread.
        return any;
    }
    if (const auto concentric = std::dynamic_pointer_cast<ConcentricCirclesDimension>(proposal)) {
        if (!concentric->circle1() || !concentric->circle2()) {
            return false;
        }
        builder.radiusDifference(*concentric->circle1(), *concentric->circle2(), owner);
        return true;
    }
    std::shared_ptr<IViewLine> line;
    std::shared_ptr<IViewGeometry> other;
    if (const auto offset = std::dynamic_pointer_cast<OffsetDimension>(proposal)) {
        line = offset->line();
        other = offset->geometry();
    } else if (const auto diameter = std::dynamic_pointer_cast<LinearDiameterDimension>(proposal)) {
        line = diameter->line();
        other = diameter->geometry();
    } else {
        return false;
    }
    // Both kinds that reach this point are read as the distance of a point from a line.
    KrGePoint3d a;
    KrGePoint3d b;
    if (!line || !other || !lineEnds(*line, a, b)) {
        return false;
    }
    KrGePoint3d point;
    if (const auto asPoint = IViewPoint::cast(other)) {
        point = asPoint->position();
    } else if (const auto asCurve = std::dynamic_pointer_cast<IViewCurve>(other)) {
        KrGePoint3d unused;
        // A curve is represented by its start alone, so the equation says nothing about its
        // direction. A curve with no pair of end points and no segment leaves the proposal unread.
        if (!lineEnds(*asCurve, point, unused)) {
            return false;
        }
    } else {
        return false;
    }
    builder.offset(view, a, b, point, owner);
    return true;
}

// The equations of a shown proposal and of every alternative of its requirement that measures the same (same
// kind and, for linear dimensions, direction; same values at the drawn geometry): the requirement stands for all of
// them, as one note or one diameter stands for equal holes and one distance for its symmetric twin. False when the
// check does not read the proposal's kind.
bool addRequirement(Unknowns& unknowns, std::vector<Equation>& equations,
                    const std::shared_ptr<FungibleConstraint>& proposal, int owner)
{
    // The equations are gathered apart from the main list so that those of an alternative can be
    // compared first and dropped when they do not match.
    std::vector<Equation> own;
    EquationBuilder builder(unknowns, own);
    if (!addProposal(builder, proposal, owner)) {
        return false;
    }
    // Taken before any alternative is appended: the list grows below, and each alternative must be
    // compared with the shown proposal's own equations, which are the first ones.
    const std::size_t count = own.size();
    const auto requirement = proposal->nonFungibleConstraint();
    if (requirement) {
        for (const auto& alternative : requirement->fungibleConstraints()) {
            if (!alternative || alternative == proposal || alternative->type() != proposal->type()) {
                continue;
            }
            const auto* shownLinear = dynamic_cast<const LinearDimension*>(proposal.get());
            const auto* otherLinear = dynamic_cast<const LinearDimension*>(alternative.get());
            // A horizontal and a vertical distance may have the same value by chance, as in a
            // square, yet they fix different coordinates.
            if (shownLinear && otherLinear && shownLinear->directionType() != otherLinear->directionType()) {
                continue;
            }
            std::vector<Equation> more;
            EquationBuilder alternativeBuilder(unknowns, more);
            if (!addProposal(alternativeBuilder, alternative, owner) || more.size() != count) {
                continue;
            }
            bool same = true;
            for (std::size_t e = 0; e < count; ++e) {
                // Compared without sign, because the sign of an offset or a difference depends
                // only on the side or the order of the points: 3 and -3 are the same dimension.
                const double a = std::fabs(own[e].value(unknowns.drawn()));
                const double b = std::fabs(more[e].value(unknowns.drawn()));
                same = same && std::fabs(a - b) <= kCoordinateTolerance;
            }
            if (same) {
                // The matching equations carry the shown proposal's owner, so one diameter offered
                // for either of two equal holes fixes both radii.
                own.insert(own.end(), more.begin(), more.end());
            }
        }
    }
    equations.insert(equations.end(), own.begin(), own.end());
    return true;
}

// The drawing's own relations of one view: arcs hold their end points, tangent lines meet radii at a
// right angle, and a view without horizontal or vertical lines keeps its greatest line's direction.
void addDrawing(EquationBuilder& builder, const AutoDimensionViewData& viewData,
                std::vector<std::shared_ptr<IViewCurve>>& round)
{
    // Expects the points of the views to have been entered among the unknowns already. Also
    // collects the circles and arcs it meets, which the check later examines for their size.
    const std::shared_ptr<IView>& view = viewData.view();
    if (!view) {
        return;
    }
    std::vector<std::shared_ptr<IViewCurve>> lines;
    for (const auto* list : {&view->edges(), &view->specialEdges()}) {
        for (const auto& curve : *list) {
            if (curve && segmentOf(*curve) != nullptr) {
                lines.push_back(curve);
            }
        }
    }
    // A horizontal line has both ends in one y class, which already keeps it from turning. Without
    // such a line nothing stops the view from rotating about the datum, and points sized in full
    // would still appear free.
    const bool anyAxisLine = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        const KrGeLineSeg3d* segment = segmentOf(*line);
        return isHorizontalLineSeg(segment) || isVerticalLineSeg(segment);
    });
    if (!lines.empty() && !anyAxisLine) {
        const std::shared_ptr<IViewCurve>* reference = &lines.front();
        for (const auto& line : lines) {
            // The reference moves only to a line that ranks strictly higher, so the earlier of two
            // equal lines stays.
            if (referenceLineLess(*reference, line)) {
                reference = &line;
            }
        }
        KrGePoint3d start;
        KrGePoint3d end;
        if (lineEnds(**reference, start, end)) {
            builder.direction(view.get(), start, end, kHeldOwner);
        }
    }

    for (const auto& curve : view->edges()) {
        const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve);
        if (!arc || arcOf(*arc) == nullptr) {
            continue;
        }
        round.push_back(curve);
        // Every circle and arc has its radius among the unknowns before the relations are derived.
        builder.radiusUnknown(*arc);
        // An arc without a centre point takes the centre from its geometry; the lookup then gives
        // that position unknowns of its own or joins it to matching classes.
        const KrGePoint3d centre = arc->centerPoint() ? arc->centerPoint()->position() : arcOf(*arc)->center();
        for (const auto& end : {arc->startPoint(), arc->endPoint()}) {
            // A curve without end points contributes just its radius unknown, with no relation to
            // tie it to the outline.
            if (!end) {
                continue;
            }
            builder.onArc(*arc, centre, end->position());
            for (const auto& touching : end->curves()) {
                KrGePoint3d a;
                KrGePoint3d b;
                if (!touching || touching == curve || segmentOf(*touching) == nullptr || !lineEnds(*touching, a, b)) {
                    continue;
                }
                const KrGePoint3d here = end->position();
                // The line may be stored in either direction, so the end away from the contact is
                // the one that does not coincide with it.
                const KrGePoint3d far = here.distanceTo(a) <= kCoordinateTolerance ? b : a;
                const KrGeVector3d radius = here - centre;
                const KrGeVector3d along = far - here;
                // The relation is added only where the lines are drawn tangent. The limit is
                // scaled by both lengths, so it bounds the cosine of the angle and does not depend
                // on the size of the drawing.
                if (radius.length() > 0 && along.length() > 0 &&
                    std::fabs(radius.dotProduct(along)) <= 1e-6 * radius.length() * along.length()) {
                    builder.tangent(view.get(), centre, here, far);
                }
            }
        }
    }
}

// Where dimensioning of the view starts: the recipe's datum point of the view, else the corner of the view's
// dimension points that the recipe's datum setting names (bit 0: the largest x, bit 1: the largest y).
KrGePoint3d datumOf(const AutoDimensionViewData& viewData, const DimensionRecipe& recipe)
{
    std::shared_ptr<NonFungibleDimensionPoint> datum;
    if (recipe.datum(viewData.view(), datum) && datum) {
        return datum->projectedPoint();
    }
    // Setting 1 means largest x and smallest y, 2 the reverse, 3 largest of both. A value outside
    // 0 to 3 falls back to the smallest of both.
    const auto corner = static_cast<std::int32_t>(recipe.settings().datum);
    const bool largestX = corner >= 0 && corner <= 3 && (corner & 1) != 0;
    const bool largestY = corner >= 0 && corner <= 3 && (corner & 2) != 0;
    KrGePoint3d result;
    bool any = false;
    for (const auto& point : viewData.getDimensionPoints()) {
        if (!point) {
            continue;
        }
        const KrGePoint3d at = point->projectedPoint();
        // The two coordinates are gathered separately, so the corner may be a place where no point
        // lies, as with an L-shaped outline missing that corner.
        result.x = !any ? at.x : largestX ? std::max(result.x, at.x) : std::min(result.x, at.x);
        result.y = !any ? at.y : largestY ? std::max(result.y, at.y) : std::min(result.y, at.y);
        any = true;
    }
    return result;
}

std::string formatPosition(const KrGePoint3d& position)
{
    std::ostringstream text;
    text << std::setprecision(6) << "(" << position.x << ", " << position.y << ")";
    return text.str();
}

}  // namespace

std::vector<std::shared_ptr<FungibleConstraint>> DraftingCheck::greenPreferred(const DimensionRecipe& recipe)
{
    std::vector<std::shared_ptr<FungibleConstraint>> result;
    // The recipe's order is kept, and it matters: the check takes later entries as lower in rank
    // and strikes them first.
    for (const auto& requirement : recipe.getDimensions()) {
        const auto preferred = requirement ? requirement->getHighPriorityDim() : nullptr;
        if (preferred && (preferred->mostSignificantZone() == DimensionZone::Green ||
                          preferred->mostSignificantZone() == DimensionZone::Dominant)) {
            result.push_back(preferred);
        }
    }
    return result;
}

DraftingCheck::Result DraftingCheck::check(const AutoDimensionViewChainInfo& chain, const DimensionRecipe& recipe)
{
    return check(chain, recipe, greenPreferred(recipe));
}

DraftingCheck::Result DraftingCheck::check(const AutoDimensionViewChainInfo& chain, const DimensionRecipe& recipe,
                                           const std::vector<std::shared_ptr<FungibleConstraint>>& proposals)
{
    Result result;
    // Must stay alive and in place throughout, because the stored equations refer back to it.
    Unknowns unknowns(chain);
    std::vector<Equation> equations;
    EquationBuilder builder(unknowns, equations);

    // The coordinate classes of every point, views in chain order, so that each axis's first class is
    // the first point of the first view that shows it.
    for (const auto& viewData : chain.viewData) {
        for (const auto& point : viewData.getPoints()) {
            if (point) {
                unknowns.pointOf(viewData.view().get(), point->projectedPoint());
            }
        }
    }

    // The datum fixes the axes of the base view; every other axis is held at its first class.
    std::vector<int> held;
    std::vector<int> heldAxes;
    // The first view of the chain is the base. Without one no datum is held here, and the step
    // after the proposals holds the first class of each axis instead.
    if (!chain.viewData.empty() && chain.viewData.front().view()) {
        const auto& base = chain.viewData.front();
        const PointUnknowns p = unknowns.pointOf(base.view().get(), datumOf(base, recipe));
        for (std::size_t k = 0; k < 2; ++k) {
            held.push_back(p.unknown[k]);
            // Remembering the axes keeps a second coordinate on the same axis from being held
            // later, which would fix the distance between the two without any dimension.
            heldAxes.push_back(unknowns.viewOf(base.view().get()).axes[k].axis);
        }
    }
    std::vector<std::shared_ptr<IViewCurve>> round;
    for (const auto& viewData : chain.viewData) {
        addDrawing(builder, viewData, round);
    }
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        const auto& proposal = proposals[i];
        // The position in the list becomes the owner, which links each row back to its proposal in
        // the steps below. A null entry is listed as unread like a kind that cannot be read.
        if (!proposal || !addRequirement(unknowns, equations, proposal, static_cast<int>(i))) {
            result.unread.push_back(proposal);
        }
    }
    // Every axis the datum does not show is held at its first class.
    for (const auto& [axis, first] : unknowns.firstClasses()) {
        if (std::find(heldAxes.begin(), heldAxes.end(), axis) == heldAxes.end()) {
            held.push_back(first);
        }
    }
    // Taken only now, when the drawing and the proposals have created their unknowns. The rows
    // must all have this length, so no equation may be added after this point.
    const std::size_t size = unknowns.drawn().size();

    std::vector<Values> rows;
    // Runs parallel to the rows: the entry at an index names the owner of the row at that index.
    std::vector<int> owners;
    for (const Equation& equation : equations) {
        rows.push_back(rowOf(equation, unknowns.drawn()));
        owners.push_back(equation.owner);
    }
    // The row that says one unknown is known: 1 in its own column and 0 elsewhere. It serves both
    // to hold an unknown and to ask whether it is determined.
    auto unit = [size](int unknown) {
        Values row(size, 0.0);
        row[static_cast<std::size_t>(unknown)] = 1.0;
        return row;
    };

    // Holds everything that restrains the drawing, redundant proposals included, since they cannot
    // add freedom.
    Span all(size);
    for (const auto& row : rows) {
        all.add(row);
    }
    for (const int h : held) {
        all.add(unit(h));
    }

    // An unknown made after the rows were derived takes part in no relation.
    const auto isFixed = [&all, &unit, size](int unknown) {
        // An unknown is determined when its unit row lies in the span. With x0 held, row (1, 0),
        // and a dimension to x1, row (-1, 1), the row (0, 1) is their sum, so x1 is fixed; without
        // the dimension its residual is 1.
        return static_cast<std::size_t>(unknown) < size && all.residual(unit(unknown)) <= kSpanTolerance;
    };
    for (const auto& viewData : chain.viewData) {
        for (const auto& point : viewData.getDimensionPoints()) {
            if (!point) {
                continue;
            }
            // This lookup may create an unknown for a dimension point that matches no class. Its
            // index is then not below the size, so the point is reported as free.
            const PointUnknowns p = unknowns.pointOf(viewData.view().get(), point->projectedPoint());
            result.points.push_back(PointState{point, isFixed(p.unknown[0]), isFixed(p.unknown[1])});
        }
    }
    for (const auto& curve : round) {
        // Catches radii that follow from other relations as well: an arc whose centre and end
        // point are fixed needs no dimension of its own.
        if (!isFixed(unknowns.radiusOf(*curve))) {
            result.unsized.push_back(curve);
        }
    }
    // What each circular dimension and note sizes directly.
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        const auto& proposal = proposals[i];
        if (!std::dynamic_pointer_cast<CircularDimension>(proposal) &&
            !std::dynamic_pointer_cast<HoleAndThreadNote>(proposal)) {
            continue;
        }
        for (const Equation& equation : equations) {
            // A single unknown marks a radius equation, including those added for equal
            // alternatives, so each hole a note stands for gets that note in its list.
            if (equation.owner != static_cast<int>(i) || equation.unknowns.size() != 1) {
                continue;
            }
            for (const auto& curve : round) {
                if (unknowns.radiusOf(*curve) == equation.unknowns.front()) {
                    auto& list = result.sizedBy[curve.get()];
                    // A proposal can bring more than one equation for the same curve but is listed
                    // once.
                    if (std::find(list.begin(), list.end(), proposal) == list.end()) {
                        list.push_back(proposal);
                    }
                }
            }
        }
    }

    // Equal holes are sized once: closed circles of one radius share one single sizing proposal.
    std::vector<bool> grouped(round.size(), false);
    for (std::size_t i = 0; i < round.size(); ++i) {
        const KrGeCircArc3d* first = arcOf(*round[i]);
        // A curve with a start point is an arc of an outline and not a hole, so it joins no group.
        if (grouped[i] || round[i]->startPoint() || first == nullptr) {
            continue;
        }
        std::vector<std::shared_ptr<IViewCurve>> group{round[i]};
        for (std::size_t j = i + 1; j < round.size(); ++j) {
            const KrGeCircArc3d* other = arcOf(*round[j]);
            // Compared with the group's first circle, and across all views, since the collected
            // curves are not separated by view.
            if (!grouped[j] && !round[j]->startPoint() && other != nullptr &&
                std::fabs(other->radius() - first->radius()) <= kCoordinateTolerance) {
                grouped[j] = true;
                group.push_back(round[j]);
            }
        }
        if (group.size() < 2) {
            continue;
        }
        const auto& sizing = result.sizedBy[group.front().get()];
        // The group passes when its first circle has exactly one sizing proposal and the others
        // have the same list. Circles that nothing sizes fail too, because their lists are empty,
        // so they are reported here as well as among the unsized.
        const bool once = sizing.size() == 1 && std::all_of(group.begin(), group.end(), [&](const auto& curve) {
                              return result.sizedBy[curve.get()] == sizing;
                          });
        if (!once) {
            result.sizedApart.push_back(group);
        }
    }

    // The redundant proposals, as a drafter strikes them: from the lowest-ranked (the last given) up, a
    // proposal whose equations add nothing to those of the proposals still standing is struck.
    std::vector<bool> standing(proposals.size(), true);
    // The test comes before the decrement, so the loop visits the last index down to 0 and does
    // nothing for an empty list.
    for (std::size_t i = proposals.size(); i-- > 0;) {
        const auto owner = static_cast<int>(i);
        // A proposal that produced no equation cannot be judged and is not called redundant; it is
        // already among the unread.
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) {
            continue;
        }
        // Built afresh for each proposal, because a row cannot be taken out of a finished basis.
        Span others(size);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Takes the drawing's relations and the proposals not yet struck, but not the
            // reference direction. For dimensions 0-10, 10-20 and 0-20 given in that order, the
            // third is the sum of the first two and is struck; with it gone, the second adds
            // something again and stays.
            if (owners[r] == kDrawingOwner ||
                (owners[r] >= 0 && owners[r] != owner && standing[static_cast<std::size_t>(owners[r])])) {
                others.add(rows[r]);
            }
        }
        for (const int h : held) {
            others.add(unit(h));
        }
        bool addsSomething = false;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // One row that adds something is enough to keep the proposal, so a note on four holes
            // stays while any one of the radii depends on it.
            if (owners[r] == owner && others.residual(rows[r]) > kSpanTolerance) {
                addsSomething = true;
            }
        }
        if (!addsSomething) {
            standing[i] = false;
        }
    }
    // Collected in the order given, although the striking ran backwards.
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        if (!standing[i]) {
            result.redundant.push_back(proposals[i]);
        }
    }
    return result;
}

std::vector<std::string> DraftingCheck::findings(const Result& result, const Names& names)
{
    auto pointName = [&names](const std::shared_ptr<NonFungibleDimensionPoint>& point) {
        // A dimension point may stand for several view points at one place; the first gives it its
        // name. An empty name falls back to the position.
        const auto& viewPoints = point->fungiblePoints();
        const std::shared_ptr<IViewPoint> first = viewPoints.empty() ? nullptr : viewPoints.front();
        if (names.point && first) {
            const std::string name = names.point(first);
            if (!name.empty()) {
                return name;
            }
        }
        return formatPosition(point->projectedPoint());
    };
    auto proposalName = [&names](const std::shared_ptr<FungibleConstraint>& proposal) {
        // The proposal is not tested for null here. Struck proposals have equations and so are not
        // null, and the unread list, which may hold null, is tested by its caller below.
        if (names.proposal) {
            return names.proposal(proposal);
        }
        return std::string("proposal of type ") + std::to_string(static_cast<int>(proposal->type()));
    };
    auto curveName = [&names](const std::shared_ptr<IViewCurve>& curve) {
        if (names.curve) {
            const std::string name = names.curve(curve);
            if (!name.empty()) {
                return name;
            }
        }
        return "curve " + std::to_string(curve->id());
    };

    std::vector<std::string> lines;
    // The groups of lines come in a fixed order, and a point free in both directions gets two
    // lines, so results can be compared as plain lists.
    for (const auto& state : result.points) {
        if (!state.xFixed) {
            lines.push_back(pointName(state.point) + " x free");
        }
        if (!state.yFixed) {
            lines.push_back(pointName(state.point) + " y free");
        }
    }
    for (const auto& proposal : result.redundant) {
        lines.push_back("redundant " + proposalName(proposal));
    }
    for (const auto& curve : result.unsized) {
        lines.push_back("unsized " + curveName(curve));
    }
    for (const auto& group : result.sizedApart) {
        std::string line = "sized apart";
        for (const auto& curve : group) {
            line += " " + curveName(curve);
        }
        lines.push_back(line);
    }
    for (const auto& proposal : result.unread) {
        lines.push_back("unread " + (proposal ? proposalName(proposal) : std::string("null")));
    }
    return lines;
}

std::vector<std::string> DraftingCheck::strategyFindings(const AutoDimensionViewChainInfo& chain,
                                                         const DimensionRecipe& recipe, const Names& names)
{
    auto proposalName = [&names](const std::shared_ptr<FungibleConstraint>& proposal) {
        return names.proposal ? names.proposal(proposal)
                              : std::string("proposal of type ") + std::to_string(static_cast<int>(proposal->type()));
    };
    const std::uint16_t strategy = recipe.settings().strategy;
    // The same selection that the check uses by default, so both look at the same dimensions.
    const auto shown = greenPreferred(recipe);
    std::vector<std::string> lines;
    for (const auto& viewData : chain.viewData) {
        const std::shared_ptr<IView>& view = viewData.view();
        // The view's extent along each axis, over its dimension points.
        std::array<double, 2> low = {0.0, 0.0};
        std::array<double, 2> high = {0.0, 0.0};
        bool any = false;
        for (const auto& point : viewData.getDimensionPoints()) {
            const KrGePoint3d at = point->projectedPoint();
            const std::array<double, 2> c = {at.x, at.y};
            for (std::size_t k = 0; k < 2; ++k) {
                // The first point sets both limits, so the zeros they start with do not enter the
                // extent of a view that lies away from the origin.
                low[k] = any ? std::min(low[k], c[k]) : c[k];
                high[k] = any ? std::max(high[k], c[k]) : c[k];
            }
            any = true;
        }
        const KrGePoint3d datum = datumOf(viewData, recipe);
        // The loops that lie inside the view's extent: a dimension between two points of one of them sizes that
        // feature and follows no strategy.
        std::vector<const Loop*> inner;
        for (const auto& loop : viewData.loops()) {
            if (!loop || loop->points().empty()) {
                continue;
            }
            std::array<double, 2> loopLow = {0.0, 0.0};
            std::array<double, 2> loopHigh = {0.0, 0.0};
            bool first = true;
            for (const auto& point : loop->points()) {
                const KrGePoint3d at = point->projectedPoint();
                const std::array<double, 2> c = {at.x, at.y};
                for (std::size_t k = 0; k < 2; ++k) {
                    loopLow[k] = first ? c[k] : std::min(loopLow[k], c[k]);
                    loopHigh[k] = first ? c[k] : std::max(loopHigh[k], c[k]);
                }
                first = false;
            }
            bool inside = false;
            for (std::size_t k = 0; k < 2; ++k) {
                // A loop counts as inner when it falls short of the extent on at least one side.
                // In a plate of 100 by 100 a slot from 0 to 100 in x and 20 to 40 in y counts,
                // while the outline that reaches all four sides does not.
                inside = inside || loopLow[k] > low[k] + kCoordinateTolerance ||
                         loopHigh[k] < high[k] - kCoordinateTolerance;
            }
            if (inside) {
                inner.push_back(loop.get());
            }
        }
        const auto sizesAFeature = [&inner](const LinearDimension& dimension) {
            const auto start = dimension.nonFungStartPoint();
            const auto end = dimension.nonFungEndPoint();
            return start && end && std::any_of(inner.begin(), inner.end(), [&start, &end](const Loop* loop) {
                       const auto& points = loop->points();
                       // Both ends must be dimension points of the same loop. A distance from one
                       // hole to another, or from the outline to a hole, places the feature and
                       // remains subject to the strategy.
                       return std::find(points.begin(), points.end(), start) != points.end() &&
                              std::find(points.begin(), points.end(), end) != points.end();
                   });
        };

        struct Span1d {
            std::shared_ptr<FungibleConstraint> proposal;
            double from = 0.0;
            double to = 0.0;
        };
        std::array<std::vector<Span1d>, 2> spans;
        for (const auto& proposal : shown) {
            const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal);
            // Aligned dimensions are left out because they do not run along one of the two axes on
            // which spans are compared.
            if (!linear || linear->view() != view || !linear->startPoint() || !linear->endPoint() ||
                linear->directionType() == LinearDimension::Aligned || sizesAFeature(*linear)) {
                continue;
            }
            const std::size_t k = linear->directionType() == LinearDimension::Horizontal ? 0 : 1;
            const KrGePoint3d a = linear->startPoint()->position();
            const KrGePoint3d b = linear->endPoint()->position();
            const double ca = k == 0 ? a.x : a.y;
            const double cb = k == 0 ? b.x : b.y;
            // Stored with the smaller coordinate first, so the order of the dimension's ends plays
            // no part in the comparisons below.
            spans[k].push_back(Span1d{proposal, std::min(ca, cb), std::max(ca, cb)});
        }
        for (std::size_t k = 0; k < 2; ++k) {
            for (const Span1d& outer : spans[k]) {
                if (strategy == 2) {
                    const double d = k == 0 ? datum.x : datum.y;
                    // With this setting a dimension must have one of its ends at the datum's
                    // coordinate; which end does not matter, since the datum may be on the large
                    // side.
                    if (std::fabs(outer.from - d) > kCoordinateTolerance &&
                        std::fabs(outer.to - d) > kCoordinateTolerance) {
                        lines.push_back("not from the datum " + proposalName(outer.proposal));
                    }
                }
                if (strategy != 1) {
                    continue;
                }
                // A dimension over the view's full extent is allowed to span others.
                const bool overall = std::fabs(outer.from - low[k]) <= kCoordinateTolerance &&
                                     std::fabs(outer.to - high[k]) <= kCoordinateTolerance;
                std::string spanned;
                for (const Span1d& inner : spans[k]) {
                    // Reports a dimension that encloses a clearly shorter one on the same axis. In
                    // a view from 0 to 30 with dimensions 0-10, 0-20 and 0-30, the second spans
                    // the first and is reported, while the third is the overall size. Two
                    // dimensions of equal length do not span each other.
                    if (!overall && &inner != &outer && outer.from <= inner.from + kCoordinateTolerance &&
                        inner.to <= outer.to + kCoordinateTolerance &&
                        inner.to - inner.from < outer.to - outer.from - kCoordinateTolerance) {
                        spanned += (spanned.empty() ? "" : ", ") + proposalName(inner.proposal);
                    }
                }
                if (!spanned.empty()) {
                    lines.push_back(proposalName(outer.proposal) + " spans " + spanned);
                }
            }
        }
    }
    return lines;
}

}  // namespace Vemo
