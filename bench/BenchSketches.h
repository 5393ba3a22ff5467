// Sketch views the benchmarks build in code: small plates, plates with many holes, separate rectangles,
// hexagonal holes, a comb outline, coincident circles and a hatch, each with the number of loops drawn.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace BenchSketches {

using Vemo::View;
using Vemo::ViewPoint;

// A sketch and what was drawn in it.
struct Sketch {
    std::shared_ptr<View> view;
    std::size_t curves = 0;
    // Loops drawn: connected outlines plus the points that stand on their own (centre points of polygons).
    std::size_t loops = 0;
};

class Builder {
public:
    Builder() : mView(std::make_shared<View>()) {}

    std::shared_ptr<ViewPoint> point(double x, double y)
    {
        return View::makePoint(mView, KrGePoint3d(x, y, 0.0), mNextId++);
    }

    void line(const std::shared_ptr<ViewPoint>& start, const std::shared_ptr<ViewPoint>& end)
    {
        auto line =
            View::makeLine(mView, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), mNextId++);
        line->setEndPoints(start, end);
        start->linkCurve(line);
        end->linkCurve(line);
        ++mCurves;
    }

    void circle(const std::shared_ptr<ViewPoint>& centre, double radius)
    {
        auto circle = View::makeCircArc(
            mView, std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius), mNextId++);
        circle->setCenterPoint(centre);
        centre->linkCurve(circle);
        ++mCurves;
    }

    // The arc about centre from start to end, counter-clockwise.
    void arc(const std::shared_ptr<ViewPoint>& centre, const std::shared_ptr<ViewPoint>& start,
             const std::shared_ptr<ViewPoint>& end)
    {
        const KrGePoint3d& c = centre->position();
        const double radius = c.distanceTo(start->position());
        const double from = std::atan2(start->position().y - c.y, start->position().x - c.x);
        const double to = std::atan2(end->position().y - c.y, end->position().x - c.x);
        auto arc = View::makeCircArc(
            mView, std::make_unique<KrGeCircArc3d>(c, KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, radius, from, to),
            mNextId++);
        arc->setEndPoints(start, end);
        arc->setCenterPoint(centre);
        start->linkCurve(arc);
        end->linkCurve(arc);
        centre->linkCurve(arc);
        ++mCurves;
    }

    // A closed outline through the corners.
    void polygon(const std::vector<KrGePoint3d>& corners)
    {
        std::vector<std::shared_ptr<ViewPoint>> points;
        points.reserve(corners.size());
        for (const KrGePoint3d& corner : corners) {
            points.push_back(point(corner.x, corner.y));
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            line(points[i], points[(i + 1) % points.size()]);
        }
    }

    void rectangle(double x0, double y0, double x1, double y1)
    {
        polygon({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    }

    // A regular hexagon of the given circumradius with a point at its centre.
    void hexagon(double cx, double cy, double radius)
    {
        std::vector<KrGePoint3d> corners;
        for (int k = 0; k < 6; ++k) {
            const double angle = k * 3.14159265358979323846 / 3.0;
            corners.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0.0);
        }
        polygon(corners);
        point(cx, cy);
    }

    // A slot between (x0, y) and (x1, y) of the given half width: two lines and two half circles.
    void slot(double x0, double x1, double y, double halfWidth)
    {
        auto a = point(x0, y - halfWidth), b = point(x1, y - halfWidth);
        auto c = point(x1, y + halfWidth), d = point(x0, y + halfWidth);
        line(a, b);
        arc(point(x1, y), b, c);
        line(c, d);
        arc(point(x0, y), d, a);
    }

    Sketch done(std::size_t loops) { return Sketch{mView, mCurves, loops}; }

private:
    std::shared_ptr<View> mView;
    uint64_t mNextId = 0;
    std::size_t mCurves = 0;
};

inline std::size_t side(std::size_t count)
{
    std::size_t s = 1;
    while (s * s < count) {
        ++s;
    }
    return s;
}

// A square plate with count round holes (with centre points) at a pitch of 4 and radius 1.
inline Sketch plateWithHoles(std::size_t count)
{
    Builder b;
    const std::size_t perRow = side(count);
    const double size = 4.0 * static_cast<double>(perRow + 1);
    b.rectangle(0, 0, size, size);
    for (std::size_t i = 0; i < count; ++i) {
        b.circle(b.point(4.0 * static_cast<double>(1 + i % perRow), 4.0 * static_cast<double>(1 + i / perRow)), 1.0);
    }
    return b.done(count + 1);
}

// count separate rectangles of 2 x 1 on a grid of pitch 3 x 2.
inline Sketch separateRectangles(std::size_t count)
{
    Builder b;
    const std::size_t perRow = side(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = 3.0 * static_cast<double>(i % perRow);
        const double y = 2.0 * static_cast<double>(i / perRow);
        b.rectangle(x, y, x + 2.0, y + 1.0);
    }
    return b.done(count);
}

// A square plate with count hexagonal holes (circumradius 1, each with a centre point) at a pitch of 3.
inline Sketch plateWithHexagons(std::size_t count)
{
    Builder b;
    const std::size_t perRow = side(count);
    const double size = 3.0 * static_cast<double>(perRow + 1);
    b.rectangle(0, 0, size, size);
    for (std::size_t i = 0; i < count; ++i) {
        b.hexagon(3.0 * static_cast<double>(1 + i % perRow), 3.0 * static_cast<double>(1 + i / perRow), 1.0);
    }
    // The outline, every hexagon, and every centre point on its own.
    return b.done(1 + 2 * count);
}

// One closed comb outline of lines: teeth 2 wide and 3 high at a pitch of 4 on a bar 2 high; four lines
// per tooth and four for the bar.
inline Sketch comb(std::size_t lines)
{
    const std::size_t teeth = lines < 8 ? 1 : (lines - 4) / 4;
    std::vector<KrGePoint3d> corners;
    const double length = 6.0 + 4.0 * static_cast<double>(teeth - 1) + 2.0;
    corners.emplace_back(0, 0, 0);
    corners.emplace_back(length, 0, 0);
    corners.emplace_back(length, 2, 0);
    for (std::size_t i = teeth; i-- > 0;) {
        const double left = 3.0 + 4.0 * static_cast<double>(i);
        corners.emplace_back(left + 2.0, 2, 0);
        corners.emplace_back(left + 2.0, 5, 0);
        corners.emplace_back(left, 5, 0);
        corners.emplace_back(left, 2, 0);
    }
    corners.emplace_back(0, 2, 0);
    Builder b;
    b.polygon(corners);
    return b.done(1);
}

// A cog of the given number of teeth (four lines each, between radii 40 and 50) around a bore of radius 10:
// a pattern that repeats around its centre.
inline Sketch cog(std::size_t teeth)
{
    Builder b;
    std::vector<KrGePoint3d> corners;
    const double step = 2.0 * 3.14159265358979323846 / static_cast<double>(teeth);
    for (std::size_t k = 0; k < teeth; ++k) {
        const double a = step * static_cast<double>(k);
        for (const auto& [angle, radius] :
             {std::make_pair(a, 40.0), std::make_pair(a + 0.2 * step, 50.0), std::make_pair(a + 0.6 * step, 50.0),
              std::make_pair(a + 0.8 * step, 40.0)}) {
            corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0);
        }
    }
    b.polygon(corners);
    b.circle(b.point(0, 0), 10.0);
    return b.done(2);
}

// count circles of radius 10 about one centre point.
inline Sketch identicalCircles(std::size_t count)
{
    Builder b;
    auto centre = b.point(0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        b.circle(centre, 10.0);
    }
    return b.done(1);
}

// count circles about one centre point, of radii 10, 10.001, ...: distinct curves whose samples together
// exceed the raster budget. They meet at their centre, so they are one loop of the curve graph.
inline Sketch concentricCircles(std::size_t count)
{
    Builder b;
    auto centre = b.point(0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        b.circle(centre, 10.0 + 0.001 * static_cast<double>(i));
    }
    return b.done(1);
}

// count parallel lines at 45 degrees, one unit apart along x, each as long as the hatch is wide.
inline Sketch hatch(std::size_t count)
{
    Builder b;
    const double height = static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        b.line(b.point(x, 0), b.point(x + height, height));
    }
    return b.done(count);
}

// A small part of about the given number of curves: a plate with rounded corners, a slot, a hexagonal
// hole and a rectangular cut-out when there is room, and round holes for the rest. One curve gives a
// single circle.
inline Sketch smallPart(std::size_t curves)
{
    Builder b;
    if (curves <= 1) {
        b.circle(b.point(0, 0), 10.0);
        return b.done(1);
    }
    std::size_t loops = 1;
    if (curves < 12) {
        b.rectangle(0, 0, 100, 60);
    } else {
        // Rounded corners of radius 5 on a 100 x 60 plate.
        auto p0 = b.point(5, 0), p1 = b.point(95, 0), p2 = b.point(100, 5), p3 = b.point(100, 55);
        auto p4 = b.point(95, 60), p5 = b.point(5, 60), p6 = b.point(0, 55), p7 = b.point(0, 5);
        b.line(p0, p1);
        b.arc(b.point(95, 5), p1, p2);
        b.line(p2, p3);
        b.arc(b.point(95, 55), p3, p4);
        b.line(p4, p5);
        b.arc(b.point(5, 55), p5, p6);
        b.line(p6, p7);
        b.arc(b.point(5, 5), p7, p0);
        b.slot(15, 35, 45, 4);
        b.hexagon(80, 40, 6);
        loops += 3;  // the slot, the hexagon and its centre point
    }
    if (curves >= 26) {
        b.rectangle(45, 30, 65, 50);
        ++loops;
    }
    std::size_t holes = 0;
    while (b.done(0).curves < curves) {
        const double x = 10.0 + 8.0 * static_cast<double>(holes % 11);
        const double y = 8.0 + 8.0 * static_cast<double>(holes / 11 % 3);
        b.circle(b.point(x, y), 2.0);
        ++holes;
        ++loops;
    }
    return b.done(loops);
}

}  // namespace BenchSketches
