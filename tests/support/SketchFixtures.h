// Builders of small sketch views for tests: points, lines, arcs, circles, rectangles and the other curve
// kinds, linked the way the JSON sketch reader links them.
//
// Every builder appends to the given view through the view's own builders and gives the new object the
// next id of one counter shared by points and curves (the number of points plus curves already in the
// view), as the reader does. Each point a curve uses (start, end, centre, apex, fit points) receives a
// weak link to that curve in its list of connected curves, one link per use. All geometry lies in the
// plane z = 0; arcs run counter-clockwise about +Z.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class SketchFixtures {
public:
    // The flags the reader reads for every point and curve.
    using GeometryFlags = ViewGeometryFlags;

    // An axis-aligned rectangle: corners counter-clockwise from (x0, y0); side i runs from corner i to
    // corner i + 1 (the last one back to corner 0).
    struct Rectangle {
        std::vector<std::shared_ptr<ViewPoint>> corners;
        std::vector<std::shared_ptr<ViewLine>> sides;
    };

    // A rectangle with a circular hole inside it.
    struct RectangleWithHole {
        Rectangle outline;
        std::shared_ptr<ViewPoint> holeCentre;
        std::shared_ptr<ViewCircArc> hole;
    };

    // A new empty sketch.
    static std::shared_ptr<View> makeView();

    // A point at (x, y, 0).
    static std::shared_ptr<ViewPoint> addPoint(const std::shared_ptr<View>& view, double x, double y);

    // A line from start to end, both linked to it.
    static std::shared_ptr<ViewLine> addLine(const std::shared_ptr<View>& view, const std::shared_ptr<ViewPoint>& start,
                                             const std::shared_ptr<ViewPoint>& end);

    // An arc about centre from start to end (radius: the distance from centre to start); start, end and
    // centre are linked to it.
    static std::shared_ptr<ViewCircArc> addArc(const std::shared_ptr<View>& view,
                                               const std::shared_ptr<ViewPoint>& centre,
                                               const std::shared_ptr<ViewPoint>& start,
                                               const std::shared_ptr<ViewPoint>& end);

    // A full circle: a centre point (linked) and no start or end point.
    static std::shared_ptr<ViewCircArc> addCircle(const std::shared_ptr<View>& view,
                                                  const std::shared_ptr<ViewPoint>& centre, double radius);

    // A full ellipse with its major axis along X: a centre point (linked), no start or end point, no axis lines.
    static std::shared_ptr<ViewEllipticalArc> addEllipse(const std::shared_ptr<View>& view,
                                                         const std::shared_ptr<ViewPoint>& centre, double majorRadius,
                                                         double minorRadius);

    // A fitted spline through the fit points (at least two; a degree-1 curve through them), starting at the
    // first and ending at the last; every fit point is linked to it.
    static std::shared_ptr<ViewSpline> addSpline(const std::shared_ptr<View>& view,
                                                 const std::vector<std::shared_ptr<ViewPoint>>& fitPoints);

    // A conic from start to end whose end tangents meet at apex; rho stays at the default. Start, apex and
    // end are linked to it.
    static std::shared_ptr<ViewConicCurve> addConic(const std::shared_ptr<View>& view,
                                                    const std::shared_ptr<ViewPoint>& start,
                                                    const std::shared_ptr<ViewPoint>& apex,
                                                    const std::shared_ptr<ViewPoint>& end);

    // Four corners and four sides.
    static Rectangle addRectangle(const std::shared_ptr<View>& view, double x0, double y0, double x1, double y1);

    // The rectangle, then the hole's centre point and circle.
    static RectangleWithHole addRectangleWithHole(const std::shared_ptr<View>& view, double x0, double y0, double x1,
                                                  double y1, double holeX, double holeY, double holeRadius);

    // Marks line as the tangent handle of the spline at the fit point with that index.
    static void setTangentHandle(const std::shared_ptr<ViewSpline>& spline, uint64_t index,
                                 const std::shared_ptr<ViewLine>& line);

    // Appends a weak link to the curve to the point's connected curves.
    static void linkCurve(const std::shared_ptr<ViewPoint>& point, const std::shared_ptr<IViewCurve>& curve);

    // Makes child a child view of parent (and parent the child's parent view). For tests of view chains
    // only: a sketch read from JSON is always a base view.
    static void addChildView(const std::shared_ptr<View>& parent, const std::shared_ptr<View>& child);
    // Drops the view's child views (breaks cycles a test built on purpose).
    static void clearChildViews(const std::shared_ptr<View>& view);

    template <class I>
    static void setFlags(ViewGeometry<I>& geometry, const GeometryFlags& flags)
    {
        geometry.setFlags(flags);
    }

    template <class I>
    static bool isReference(const ViewGeometry<I>& geometry)
    {
        return geometry.isReference();
    }

    // The construction and centre-line flags of a curve.
    template <class Self, class I, class G>
    static void setCurveFlags(ViewCurve<Self, I, G>& curve, bool isConstruction, bool isCenterLine)
    {
        curve.setConstruction(isConstruction);
        curve.setCenterLine(isCenterLine);
    }

    // Replaces a curve's start and end points without touching any link.
    template <class Self, class I, class G>
    static void setEndPoints(ViewCurve<Self, I, G>& curve, const std::shared_ptr<IViewPoint>& start,
                             const std::shared_ptr<IViewPoint>& end)
    {
        curve.setEndPoints(start, end);
    }

    // The sketch's constraints and parameters, as the reader fills them.
    static const std::vector<std::shared_ptr<FungibleConstraint>>& constraints(const View& view);
    static const std::shared_ptr<ParameterTable>& parameterTable(const View& view);

private:
    static uint64_t nextId(const View& view);
};

}  // namespace Vemo
