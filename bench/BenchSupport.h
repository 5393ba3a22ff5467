// What the engine benchmarks share: the one global interface of a benchmark program, and the small pieces
// that draw sketch views in code (points, lines, closed polylines, circles about a centre point) with ids
// that count the objects already drawn, plus the two sketches several benchmarks run on: a plate with holes
// and a comb.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace BenchSupport {

using Vemo::View;
using Vemo::ViewPoint;

class BenchHost : public Vemo::GlobalInterface {
public:
    void hostOperation() override {}
};

// The one global interface of the program.
inline void ensureHost()
{
    static BenchHost host;
}

// The id of the next object of the view: the number of its points and edges so far.
inline std::uint64_t nextId(const View& view)
{
    return static_cast<std::uint64_t>(view.points().size() + view.edges().size());
}

inline std::shared_ptr<ViewPoint> addPoint(const std::shared_ptr<View>& view, double x, double y)
{
    return View::makePoint(view, KrGePoint3d(x, y, 0.0), nextId(*view));
}

inline void addLine(const std::shared_ptr<View>& view, const std::shared_ptr<ViewPoint>& start,
                    const std::shared_ptr<ViewPoint>& end)
{
    auto line =
        View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), nextId(*view));
    line->setEndPoints(start, end);
    start->linkCurve(line);
    end->linkCurve(line);
}

// A closed outline: a point at every vertex, then the lines from each vertex to the next.
inline void addPolyline(const std::shared_ptr<View>& view, const std::vector<KrGePoint3d>& vertices)
{
    std::vector<std::shared_ptr<ViewPoint>> points;
    for (const auto& vertex : vertices) {
        points.push_back(addPoint(view, vertex.x, vertex.y));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        addLine(view, points[i], points[(i + 1) % points.size()]);
    }
}

// A circle of the radius about a new centre point at (x, y).
inline void addCircle(const std::shared_ptr<View>& view, double x, double y, double radius)
{
    auto centre = addPoint(view, x, y);
    auto circle = View::makeCircArc(
        view, std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius), nextId(*view));
    circle->setCenterPoint(centre);
    centre->linkCurve(circle);
}

// A square plate with n circular holes of radius 2 on a square grid of pitch 10.
inline std::shared_ptr<View> plateWithHoles(int n)
{
    auto view = std::make_shared<View>();
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const double pitch = 10.0;
    const double size = pitch * (perRow + 1);
    addPolyline(view, {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
    for (int i = 0; i < n; ++i) {
        addCircle(view, pitch * (1 + i % perRow), pitch * (1 + i / perRow), 2.0);
    }
    return view;
}

// A comb: a bar 5 high with n teeth 2 wide and 10 high on top, at a pitch of 4, with a margin of 3.
inline std::shared_ptr<View> comb(int n)
{
    auto view = std::make_shared<View>();
    const double width = 2.0;
    const double pitch = 4.0;
    const double margin = 3.0;
    const double bar = 5.0;
    const double tooth = 10.0;
    const double length = 2 * margin + (n - 1) * pitch + width;
    std::vector<KrGePoint3d> vertices{{0, 0, 0}, {length, 0, 0}, {length, bar, 0}};
    for (int i = n - 1; i >= 0; --i) {
        const double left = margin + i * pitch;
        vertices.push_back({left + width, bar, 0});
        vertices.push_back({left + width, bar + tooth, 0});
        vertices.push_back({left, bar + tooth, 0});
        vertices.push_back({left, bar, 0});
    }
    vertices.push_back({0, bar, 0});
    addPolyline(view, vertices);
    return view;
}

}  // namespace BenchSupport
