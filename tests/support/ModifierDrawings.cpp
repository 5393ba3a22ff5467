// The host drawings of the modifier tests.
#include "support/ModifierDrawings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/HostViewStubs.h"

namespace Vemo {

namespace {

using HostStubs::CurveParts;
using HostStubs::OwnedStub;
using HostStubs::StubArc;
using HostStubs::StubDerivedLine;
using HostStubs::StubLine;
using HostStubs::StubPoint;
using HostStubs::StubView;

// Builds complete host drawings from stubs, for modifier tests that need source geometry. A
// Builder makes one view and then adds named points before the curves that look them up. Each
// element is stored twice, in the view's lists and under its name in the drawing. The drawing owns
// the view, while points and curves refer back to it weakly, so the drawing must stay alive while
// they are asked for their view.
constexpr double kHalfPi = 1.5707963267948966;

// A host arc projected from another piece of geometry (or from none).
class StubDerivedArc : public StubArc {
public:
    StubDerivedArc(CurveParts parts, std::shared_ptr<IViewPoint> centre, std::shared_ptr<IViewGeometry> source)
        : StubArc(std::move(parts), std::move(centre)),
          mSource(std::move(source))
    {}

    std::shared_ptr<IViewGeometry> sourceGeometry() const override { return mSource; }

private:
    std::shared_ptr<IViewGeometry> mSource;
};

// A curve of no view carrying the geometry, to stand as the source of a view curve.
std::shared_ptr<IViewGeometry> sourceCurve(std::unique_ptr<KrGeCurve3d> geometry)
{
    CurveParts parts;
    parts.curve = std::move(geometry);
    // A StubLine carries every kind of geometry here, even an arc, so the source's kind shows in
    // curve() and not in its interface. It has no end points, and its id stays 0.
    return std::make_shared<StubLine>(std::move(parts));
}

// An elliptical outline around the point: neither a line nor a circular arc.
std::unique_ptr<KrGeCurve3d> freeformAround(const KrGePoint3d& at)
{
    // The unequal radii, 20 and 5, keep the outline from being a circle.
    return std::make_unique<KrGeEllipArc3d>(at, KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 20.0, 5.0);
}

class Builder {
public:
    explicit Builder(HostDrawing& drawing) : mDrawing(drawing)
    {
        mView = std::make_shared<StubView>();
        mView->viewId = 1;
        // The camera looks straight down the z axis with y up, matching drawings laid out in the
        // plane z = 0.
        mView->position = KrGePoint3d(0, 0, 100);
        mView->target = KrGePoint3d::kOrigin;
        mView->up = KrGeVector3d::kYAxis;
        mDrawing.views.push_back(mView);
    }

    std::shared_ptr<StubPoint> point(const std::string& name, double x, double y)
    {
        // Points and curves draw ids from one counter, so no two elements of a view share an id:
        // in filletedRectangle the six points take 0 to 5 and L1 takes 6.
        auto point = std::make_shared<StubPoint>(mView, KrGePoint3d(x, y, 0), mNextId++);
        mView->pointList.push_back(point);
        mDrawing.points[name] = point;
        return point;
    }

    void line(const std::string& name, const std::string& startName, const std::string& endName,
              ModifierDrawings::Source source)
    {
        auto start = stubPoint(startName);
        auto end = stubPoint(endName);
        CurveParts parts;
        parts.curve = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
        parts.start = start;
        parts.end = end;
        parts.id = mNextId++;
        // Stays empty for Source::None, and the curve then reports no source geometry.
        std::shared_ptr<IViewGeometry> from;
        if (source == ModifierDrawings::Source::LineOrArc) {
            from = sourceCurve(std::make_unique<KrGeLineSeg3d>(start->position(), end->position()));
        } else if (source == ModifierDrawings::Source::Freeform) {
            from = sourceCurve(freeformAround(start->position()));
        }
        // CurveParts::view is left empty because OwnedStub answers view() from its own weak
        // pointer; a strong one would form a cycle with edgeList.
        auto curve = std::make_shared<OwnedStub<StubDerivedLine>>(mView, std::move(parts), std::move(from));
        start->linkCurve(curve);
        end->linkCurve(curve);
        mView->edgeList.push_back(curve);
        mDrawing.curves[name] = curve;
    }

    // A counter-clockwise arc about the centre from the start angle to the end angle.
    void arc(const std::string& name, const std::string& startName, const std::string& endName,
             const std::string& centreName, double radius, double startAngle, double endAngle,
             ModifierDrawings::Source source)
    {
        auto start = stubPoint(startName);
        auto end = stubPoint(endName);
        auto centre = stubPoint(centreName);
        // Builds a new arc on each call, since the curve and its source each own their geometry
        // through a unique_ptr.
        const auto geometry = [&] {
            return std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis,
                                                   radius, startAngle, endAngle);
        };
        CurveParts parts;
        parts.curve = geometry();
        parts.start = start;
        parts.end = end;
        parts.id = mNextId++;
        std::shared_ptr<IViewGeometry> from;
        if (source == ModifierDrawings::Source::LineOrArc) {
            from = sourceCurve(geometry());
        } else if (source == ModifierDrawings::Source::Freeform) {
            from = sourceCurve(freeformAround(centre->position()));
        }
        auto curve = std::make_shared<OwnedStub<StubDerivedArc>>(mView, std::move(parts), centre, std::move(from));
        start->linkCurve(curve);
        end->linkCurve(curve);
        // The centre lists the arc among its curves too, although it is not an end of it.
        centre->linkCurve(curve);
        mView->edgeList.push_back(curve);
        mDrawing.curves[name] = curve;
    }

    // Four corners prefix1 .. prefix4 counter-clockwise from (x, y), four sides linePrefix1 .. 4, and, for
    // a depth, a source point at that depth under each corner.
    void square(const std::string& prefix, const std::string& linePrefix, double x, double y, double width,
                double height, const double* depth)
    {
        const double corners[4][2] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
        for (int i = 0; i < 4; ++i) {
            auto corner = point(prefix + std::to_string(i + 1), corners[i][0], corners[i][1]);
            // A null pointer means no source points, whereas a depth of 0 still creates them, as
            // for the plate.
            if (depth != nullptr) {
                corner->source =
                    std::make_shared<StubPoint>(nullptr, KrGePoint3d(corners[i][0], corners[i][1], *depth));
            }
        }
        for (int i = 0; i < 4; ++i) {
            // The modulo closes the outline: for i = 3 the end is (3 + 1) % 4 + 1 = 1, so the
            // fourth side runs from corner 4 to corner 1.
            line(linePrefix + std::to_string(i + 1), prefix + std::to_string(i + 1),
                 prefix + std::to_string((i + 1) % 4 + 1), ModifierDrawings::Source::None);
        }
    }

private:
    std::shared_ptr<StubPoint> stubPoint(const std::string& name)
    {
        // The unchecked cast holds because point() alone fills this map in Builder, always with
        // StubPoint; linkCurve needs that type.
        return std::static_pointer_cast<StubPoint>(mDrawing.points.at(name));
    }

    HostDrawing& mDrawing;
    std::shared_ptr<StubView> mView;
    std::uint64_t mNextId = 0;
};

}  // namespace

HostDrawing ModifierDrawings::filletedRectangle(Source source)
{
    HostDrawing drawing;
    Builder builder(drawing);
    builder.point("P1", 0, 0);
    builder.point("P2", 60, 0);
    builder.point("P3", 60, 30);
    builder.point("P4", 50, 40);
    builder.point("P5", 0, 40);
    builder.point("C1", 50, 30);
    builder.line("L1", "P1", "P2", source);
    builder.line("L2", "P2", "P3", source);
    // Angles and end points are given separately and must agree: about C1 (50, 30) with radius 10,
    // angle 0 gives P3 (60, 30) and kHalfPi gives P4 (50, 40).
    builder.arc("A1", "P3", "P4", "C1", 10, 0, kHalfPi, source);
    builder.line("L3", "P4", "P5", source);
    builder.line("L4", "P5", "P1", source);
    return drawing;
}

HostDrawing ModifierDrawings::pocketedPlate(double pocketDepth)
{
    HostDrawing drawing;
    Builder builder(drawing);
    const double plateDepth = 0;
    builder.square("P", "L", 0, 0, 100, 60, &plateDepth);
    builder.square("Q", "M", 20, 20, 20, 20, &pocketDepth);
    builder.square("R", "N", 60, 20, 20, 20, nullptr);
    return drawing;
}

}  // namespace Vemo
