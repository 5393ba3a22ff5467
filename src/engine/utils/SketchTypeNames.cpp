// Type names of proposals and view geometry in the JSON sketch format, and the line sets of a view that
// separate elliptical arc axes, control edges and tangent handles from plain lines.
#include "vemo/engine/utils/SketchTypeNames.h"

#include <cstdint>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

namespace Words = SketchProposalTypes;
namespace Geometry = SketchGeometryTypes;

// The proposal's type says which interface to expect and the cast confirms it; a mismatch ends in
// the empty name instead of a null dereference.
std::string circularDimensionName(const std::shared_ptr<FungibleConstraint>& proposal)
{
    const auto dimension = std::dynamic_pointer_cast<CircularDimension>(proposal);
    if (!dimension) {
        return {};
    }
    return dimension->isRadial() ? Words::kSketchRadialDimension : Words::kSketchDiameterDimension;
}

std::string ellipticalDimensionName(const std::shared_ptr<FungibleConstraint>& proposal)
{
    const auto dimension = std::dynamic_pointer_cast<EllipticalDimension>(proposal);
    if (!dimension) {
        return {};
    }
    // Radius and diameter share one name per axis, so a major diameter is written as a major
    // radius dimension. The name alone does not tell a reader which of the two was meant.
    switch (dimension->dimensionType()) {
    case EllipticalDimension::MajorRadius:
    case EllipticalDimension::MajorDiameter:
        return Words::kSketchEllipseMajorRadiusDimension;
    case EllipticalDimension::MinorRadius:
    case EllipticalDimension::MinorDiameter:
        return Words::kSketchEllipseMinorRadiusDimension;
    }
    // Reached when the dimension type matches none of the cases above.
    return {};
}

// Closedness is judged within the global tolerance, so end points need not coincide exactly. A
// curve without geometry counts as open and is therefore named as an arc, not as a circle or an
// ellipse.
bool isClosedCurve(const IViewCurve& curve)
{
    return curve.curve() != nullptr && curve.curve()->isClosed(KrGeContext::gTol);
}

// The sets are searched by object identity, so they have to come from the same view objects as the
// geometry. With three empty sets, each line is named a plain sketch line.
std::string lineName(const std::shared_ptr<IViewGeometry>& geometry, const ViewLineSet& ellipticalArcAxes,
                     const ViewLineSet& controlEdges, const ViewLineSet& tangentHandles)
{
    const auto line = std::dynamic_pointer_cast<IViewLine>(geometry);
    if (!line) {
        return {};
    }
    // The order of the tests decides for a line found in more than one set: axis first, then
    // control edge, then tangent handle.
    if (ellipticalArcAxes.count(line) != 0) {
        return Geometry::kSketchEllipticalArcAxis;
    }
    if (controlEdges.count(line) != 0) {
        return Geometry::kControlEdge;
    }
    if (tangentHandles.count(line) != 0) {
        return Geometry::kTangentHandle;
    }
    return Geometry::kSketchLine;
}

std::string splineName(const std::shared_ptr<IViewGeometry>& geometry)
{
    const auto spline = std::dynamic_pointer_cast<IViewSpline>(geometry);
    if (!spline) {
        return {};
    }
    // Fit points take precedence: a spline with both fit points and control edges is named as
    // fitted. A spline with neither falls through to the fixed name.
    if (!spline->fitPoints().empty()) {
        return Geometry::kSketchFittedSpline;
    }
    if (!spline->controlEdges().empty()) {
        return Geometry::kSketchControlPointSpline;
    }
    return Geometry::kSketchFixedSpline;
}

// Collects the view's edges that have the requested interface, in the view's edge order. A null
// edge fails the cast and drops out, and a null view gives an empty list, which makes the three
// set builders below return empty sets.
template <class Curve>
std::vector<std::shared_ptr<Curve>> curvesOfKind(const std::shared_ptr<IView>& view)
{
    std::vector<std::shared_ptr<Curve>> result;
    if (!view) {
        return result;
    }
    for (const auto& edge : view->edges()) {
        if (auto curve = std::dynamic_pointer_cast<Curve>(edge)) {
            result.push_back(std::move(curve));
        }
    }
    return result;
}

// Keeps null out of the sets, so their size counts real lines: an arc with a major axis line but
// no minor one adds a single entry.
void insertIfPresent(ViewLineSet& lines, const std::shared_ptr<IViewLine>& line)
{
    if (line) {
        lines.insert(line);
    }
}

}  // namespace

// Most kinds map straight from the type to a word. Circular and elliptical dimensions need the
// object itself, since one type covers several names there.
std::string getSketchJsonType(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal) {
        return {};
    }
    switch (proposal->type()) {
    case ConstraintType::LinearDimension:
        return Words::kSketchLinearDimension;
    case ConstraintType::CircularDimension:
        return circularDimensionName(proposal);
    case ConstraintType::HoleAndThreadNote:
        return {};
    case ConstraintType::AngularDimension:
        return Words::kSketchAngularDimension;
    case ConstraintType::EllipticalDimension:
        return ellipticalDimensionName(proposal);
    case ConstraintType::TangentDistanceDimension:
        return Words::kSketchTangentDistanceDimension;
    case ConstraintType::HorizontalConstraint:
        return Words::kHorizontalConstraint;
    case ConstraintType::VerticalConstraint:
        return Words::kVerticalConstraint;
    case ConstraintType::ParallelConstraint:
        return Words::kParallelConstraint;
    case ConstraintType::PerpendicularConstraint:
        return Words::kPerpendicularConstraint;
    case ConstraintType::ConcentricConstraint:
        return Words::kConcentricConstraint;
    case ConstraintType::CollinearConstraint:
        return Words::kCollinearConstraint;
    case ConstraintType::EqualConstraint:
        return Words::kEqualConstraint;
    case ConstraintType::SmoothConstraint:
        return Words::kSmoothConstraint;
    case ConstraintType::TangentConstraint:
        return Words::kTangentConstraint;
    case ConstraintType::SymmetryConstraint:
        return Words::kSymmetryConstraint;
    case ConstraintType::CoincidentConstraint:
        return Words::kCoincidentConstraint;
    case ConstraintType::MidPointConstraint:
        return Words::kMidPointConstraint;
    case ConstraintType::RectangularPatternConstraint:
        return Words::kRectangularPatternConstraint;
    case ConstraintType::CircularPatternConstraint:
        return Words::kCircularPatternConstraint;
    case ConstraintType::PolygonConstraint:
        return Words::kPolygonConstraint;
    case ConstraintType::OffsetConstraint:
        return Words::kOffsetConstraint;
    case ConstraintType::OffsetDimension:
        return Words::kSketchOffsetDimension;
    case ConstraintType::OffsetCurveDimension:
        return Words::kSketchOffsetCurvesDimension;
    case ConstraintType::ConcentricCirclesDimension:
        return Words::kSketchConcentricCircleDimension;
    // Shares its name with the two-line case of AngularDimension above, so the mapping cannot be
    // reversed from the name alone.
    case ConstraintType::ThreePointAngularDimension:
        return Words::kSketchAngularDimension;
    case ConstraintType::LinearDiameterDimension:
        return Words::kSketchLinearDiameterDimension;
    }
    // A type value that matches no case ends here with the empty name, which callers have to be
    // ready for.
    return {};
}

// The type picks the branch, and where the name depends on more than the type, a cast gives access
// to the details. Points and conic curves are named from the type alone.
std::string getSketchJsonType(const std::shared_ptr<IViewGeometry>& geometry, const ViewLineSet& ellipticalArcAxes,
                              const ViewLineSet& controlEdges, const ViewLineSet& tangentHandles)
{
    if (!geometry) {
        return {};
    }
    switch (geometry->type()) {
    case GeometryType::Point:
        return Geometry::kSketchPoint;
    case GeometryType::Line:
        return lineName(geometry, ellipticalArcAxes, controlEdges, tangentHandles);
    // Full circles and arcs have the same geometry type; closedness tells them apart.
    case GeometryType::CircArc: {
        const auto arc = std::dynamic_pointer_cast<IViewCurve>(geometry);
        if (!arc) {
            return {};
        }
        return isClosedCurve(*arc) ? Geometry::kSketchCircle : Geometry::kSketchArc;
    }
    // Works like the circular case: a closed curve is an ellipse, an open one an elliptical arc.
    case GeometryType::EllipticalArc: {
        const auto arc = std::dynamic_pointer_cast<IViewCurve>(geometry);
        if (!arc) {
            return {};
        }
        return isClosedCurve(*arc) ? Geometry::kSketchEllipse : Geometry::kSketchEllipticalArc;
    }
    case GeometryType::Spline:
        return splineName(geometry);
    case GeometryType::ConicCurve:
        return Geometry::kSketchConicCurve;
    case GeometryType::GenericCurve:
        return {};
    }
    return {};
}

// Walks the view's edges on each call, so when naming many geometries of one view it pays to build
// the set once and reuse it. The set shares ownership of the lines it holds.
ViewLineSet getEllipticalArcAxes(const std::shared_ptr<IView>& view)
{
    ViewLineSet lines;
    for (const auto& arc : curvesOfKind<IViewEllipticalArc>(view)) {
        insertIfPresent(lines, arc->majorAxisLine());
        insertIfPresent(lines, arc->minorAxisLine());
    }
    return lines;
}

// A control edge that turns up more than once is stored once, since the set compares pointers.
ViewLineSet getControlEdges(const std::shared_ptr<IView>& view)
{
    ViewLineSet lines;
    for (const auto& spline : curvesOfKind<IViewSpline>(view)) {
        for (const auto& edge : spline->controlEdges()) {
            insertIfPresent(lines, edge);
        }
    }
    return lines;
}

ViewLineSet getTangentHandles(const std::shared_ptr<IView>& view)
{
    ViewLineSet lines;
    for (const auto& spline : curvesOfKind<IViewSpline>(view)) {
        // Indices below the count, so that a spline without fit points asks for no handle at all.
        const std::uint64_t count = spline->fitPoints().size();
        for (std::uint64_t index = 0; index < count; ++index) {
            // An index that yields no handle adds nothing: four fit points with handles at 0 and 3
            // alone add two lines.
            insertIfPresent(lines, spline->tangentHandle(index));
        }
    }
    return lines;
}

}  // namespace Vemo
