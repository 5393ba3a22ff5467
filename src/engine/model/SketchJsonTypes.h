// The "type" words of the JSON sketch format: the kinds of view geometry and of proposals as a sketch
// document names them. The sketch reader and the type names of proposals and geometry both use these.
#pragma once

namespace Vemo {

// The kinds of view geometry. Points carry no "type" in a document; records and type names use the
// point's word.
namespace SketchGeometryTypes {
constexpr const char* kSketchPoint = "SketchPoint";
constexpr const char* kSketchLine = "SketchLine";
constexpr const char* kSketchCircle = "SketchCircle";
constexpr const char* kSketchArc = "SketchArc";
constexpr const char* kSketchEllipse = "SketchEllipse";
constexpr const char* kSketchEllipticalArc = "SketchEllipticalArc";
constexpr const char* kSketchEllipticalArcAxis = "SketchEllipticalArcAxis";
constexpr const char* kSketchFittedSpline = "SketchFittedSpline";
constexpr const char* kSketchFixedSpline = "SketchFixedSpline";
constexpr const char* kSketchControlPointSpline = "SketchControlPointSpline";
constexpr const char* kControlEdge = "ControlEdge";
constexpr const char* kTangentHandle = "TangentHandle";
constexpr const char* kSketchConicCurve = "SketchConicCurve";
}  // namespace SketchGeometryTypes

// The kinds of proposals: dimensions and constraints.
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
// The axis constraints between two points. Only a document uses these words: they make the same classes
// as the line forms, and the type names of those classes are the line forms' words.
constexpr const char* kHorizontalPointsConstraint = "HorizontalPointsConstraint";
constexpr const char* kVerticalPointsConstraint = "VerticalPointsConstraint";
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

}  // namespace Vemo
