// The type names under which proposals and view geometry are written in the JSON form of a sketch, and
// the per-view line sets that tell the special kinds of line apart.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

namespace Vemo {

class FungibleConstraint;
class IView;
class IViewGeometry;
class IViewLine;

// The type words of proposals in the JSON sketch format. (The words of view geometry are the JSON
// reader's, in sketchjson/SketchJsonNamesInternal.h.)
namespace SketchProposalTypes {
constexpr const char* kSketchLinearDimension = "SketchLinearDimension";
constexpr const char* kSketchRadialDimension = "SketchRadialDimension";
constexpr const char* kSketchDiameterDimension = "SketchDiameterDimension";
constexpr const char* kSketchAngularDimension = "SketchAngularDimension";
constexpr const char* kSketchEllipseMajorRadiusDimension = "SketchEllipseMajorRadiusDimension";
constexpr const char* kSketchEllipseMinorRadiusDimension = "SketchEllipseMinorRadiusDimension";
constexpr const char* kSketchTangentDistanceDimension = "SketchTangentDistanceDimension";
constexpr const char* kHorizontalConstraint = "HorizontalConstraint";
constexpr const char* kVerticalConstraint = "VerticalConstraint";
constexpr const char* kParallelConstraint = "ParallelConstraint";
constexpr const char* kPerpendicularConstraint = "PerpendicularConstraint";
constexpr const char* kConcentricConstraint = "ConcentricConstraint";
constexpr const char* kCollinearConstraint = "CollinearConstraint";
constexpr const char* kEqualConstraint = "EqualConstraint";
constexpr const char* kSmoothConstraint = "SmoothConstraint";
constexpr const char* kTangentConstraint = "TangentConstraint";
constexpr const char* kSymmetryConstraint = "SymmetryConstraint";
constexpr const char* kCoincidentConstraint = "CoincidentConstraint";
constexpr const char* kMidPointConstraint = "MidPointConstraint";
constexpr const char* kRectangularPatternConstraint = "RectangularPatternConstraint";
constexpr const char* kCircularPatternConstraint = "CircularPatternConstraint";
constexpr const char* kPolygonConstraint = "PolygonConstraint";
constexpr const char* kOffsetConstraint = "OffsetConstraint";
constexpr const char* kSketchOffsetDimension = "SketchOffsetDimension";
constexpr const char* kSketchOffsetCurvesDimension = "SketchOffsetCurvesDimension";
constexpr const char* kSketchConcentricCircleDimension = "SketchConcentricCircleDimension";
constexpr const char* kSketchLinearDiameterDimension = "SketchLinearDiameterDimension";
}  // namespace SketchProposalTypes

using ViewLineSet = std::unordered_set<std::shared_ptr<IViewLine>>;

// The name of the proposal's kind; the empty string for hole and thread notes, for kinds without a
// name, and for a null proposal.
std::string getSketchJsonType(const std::shared_ptr<FungibleConstraint>& proposal);

// The name of the geometry's kind, lines told apart by the three sets of the geometry's view; the empty
// string for generic curves, for a null geometry and for a geometry whose class does not have the
// interface its type names.
std::string getSketchJsonType(const std::shared_ptr<IViewGeometry>& geometry, const ViewLineSet& ellipticalArcAxes,
                              const ViewLineSet& controlEdges, const ViewLineSet& tangentHandles);

// The major and minor axis lines of the view's elliptical arcs.
ViewLineSet getEllipticalArcAxes(const std::shared_ptr<IView>& view);
// The control polygon lines of the view's splines.
ViewLineSet getControlEdges(const std::shared_ptr<IView>& view);
// The tangent handle lines at the fit points of the view's splines.
ViewLineSet getTangentHandles(const std::shared_ptr<IView>& view);

}  // namespace Vemo
