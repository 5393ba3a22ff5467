// The fixed words of the JSON sketch format that only the reader uses: section and member names and the
// texts of its log records. Each is written here once; the "type" words of the item kinds are shared with
// the type names of geometry and proposals and live in engine/model/SketchJsonTypes.h.
#pragma once

#include <cstddef>

#include "vemo/engine/model/SketchJsonTypes.h"

namespace Vemo {
namespace SketchJson {

// Sections of the document.
constexpr const char* kPointsSection = "points";
// Read after the points, so that a curve can look up its points by id. The links between curves,
// such as an ellipse's axis lines, are made after the last item here.
constexpr const char* kCurvesSection = "curves";
// Read once the curves are linked to each other. Items here may refer to points and curves by id,
// whatever the order in which the sections stand in the document.
constexpr const char* kConstraintsSection = "constraints";
// Read after the constraints and registered in the same map, so an id must be unique across both
// sections. With a constraint "7" and a dimension "7", the id keeps naming the constraint and the
// dimension is logged as a duplicate.
constexpr const char* kDimensionsSection = "dimensions";

// Deepest nesting of arrays and objects that a document may have; deeper input is refused before
// parsing, because the tree library's parser recurses once per level.
constexpr std::size_t kMaxNestingDepth = 512;
// The number is written out in the text, so it has to change together with kMaxNestingDepth.
constexpr const char* kNestingTooDeep = "JSON nesting deeper than 512 levels";

// Members of items.
constexpr const char* kType = "type";
// Member names must not contain a dot. The property tree's get and get_child_optional take a dot
// as a path separator, so "a.b" would look for b inside a.
constexpr const char* kX = "x";
constexpr const char* kY = "y";
constexpr const char* kZ = "z";
constexpr const char* kLength = "length";
constexpr const char* kFixed = "fixed";
constexpr const char* kLinked = "linked";
constexpr const char* kReference = "reference";
constexpr const char* kFullyConstrained = "fully_constrained";
constexpr const char* kVisible = "visible";
constexpr const char* kConstructionGeom = "construction_geom";
constexpr const char* kCenterline = "centerline";
// The value is the id of an item in the points section, not a position. An absent member and an id
// that names no registered point both come back from getPoint as null.
constexpr const char* kStartPoint = "start_point";
constexpr const char* kEndPoint = "end_point";
constexpr const char* kCenterPoint = "center_point";
constexpr const char* kApexPoint = "apex_point";
constexpr const char* kRadius = "radius";
// Optional for ellipses and elliptical arcs, where the Z axis stands in. It also fixes the
// direction of the sweep, which runs counter-clockwise about it.
constexpr const char* kNormal = "normal";
constexpr const char* kReferenceVector = "reference_vector";
constexpr const char* kStartAngle = "start_angle";
constexpr const char* kEndAngle = "end_angle";
// The direction from which the polar angles of an elliptical arc's ends are measured. The minor
// axis has no member of its own: with normal (0, 0, 1) and major axis (1, 0, 0) it is computed as
// (0, 1, 0).
constexpr const char* kMajorAxis = "major_axis";
// Both radii of an ellipse are required numbers. If one is absent or does not convert, the read
// throws before any geometry is made, and the item ends as a log record.
constexpr const char* kMajorAxisRadius = "major_axis_radius";
constexpr const char* kMinorAxisRadius = "minor_axis_radius";
// Optional id of a line that may stand later in the curves section, so it is kept as text and
// resolved after the last curve. Without it the ellipse gets a null line for this axis.
constexpr const char* kMajorAxisLine = "major_axis_line";
constexpr const char* kMinorAxisLine = "minor_axis_line";
constexpr const char* kIsMajor = "is_major";
constexpr const char* kKnots = "knots";
constexpr const char* kControlPoints = "control_points";
constexpr const char* kDegree = "degree";
constexpr const char* kPeriodic = "periodic";
constexpr const char* kRational = "rational";
constexpr const char* kWeights = "weights";
constexpr const char* kFitPoints = "fit_points";
constexpr const char* kControlEdges = "control_edges";
// The capitals here and in the next two words are part of the format. Text is compared with case,
// so "Curves" and the section name "curves" are two different words.
constexpr const char* kTangent = "Tangent";
constexpr const char* kCurves = "Curves";
constexpr const char* kFitPoint = "FitPoint";
constexpr const char* kRho = "rho";

// Members of constraint items.
constexpr const char* kLine = "line";
constexpr const char* kLineOne = "line_one";
constexpr const char* kLineTwo = "line_two";
constexpr const char* kPoint = "point";
constexpr const char* kPointOne = "point_one";
constexpr const char* kPointTwo = "point_two";
constexpr const char* kPointThree = "point_three";
constexpr const char* kCurveOne = "curve_one";
constexpr const char* kCurveTwo = "curve_two";
constexpr const char* kEntity = "entity";
constexpr const char* kEntityOne = "entity_one";
constexpr const char* kEntityTwo = "entity_two";
constexpr const char* kMidPointCurve = "mid_point_curve";
constexpr const char* kMidPointCurveOne = "mid_point_curve_one";
constexpr const char* kMidPointCurveTwo = "mid_point_curve_two";
constexpr const char* kSymmetryLine = "symmetry_line";
constexpr const char* kParentCurves = "parent_curves";
constexpr const char* kChildCurves = "child_curves";
constexpr const char* kDistance = "distance";
constexpr const char* kEntities = "entities";
constexpr const char* kCreatedEntities = "created_entities";
constexpr const char* kIsSuppressed = "is_suppressed";
constexpr const char* kIsSymmetricInDirectionOne = "is_symmetric_in_direction_one";
constexpr const char* kIsSymmetricInDirectionTwo = "is_symmetric_in_direction_two";
constexpr const char* kDistanceOne = "distance_one";
constexpr const char* kDistanceTwo = "distance_two";
constexpr const char* kQuantityOne = "quantity_one";
constexpr const char* kQuantityTwo = "quantity_two";
constexpr const char* kDistanceType = "distance_type";
constexpr const char* kExtentPatternDistanceType = "ExtentPatternDistanceType";
constexpr const char* kQuantity = "quantity";
constexpr const char* kTotalAngle = "total_angle";
constexpr const char* kIsSymmetric = "is_symmetric";
constexpr const char* kLines = "lines";
// The member of polygon and angular items that lists point ids (the same word as the points section).
constexpr const char* kPointIds = "points";

// Members of dimension items (beside the constraint members they share).
constexpr const char* kIsDriving = "is_driving";
constexpr const char* kTextPosition = "text_position";
constexpr const char* kOrientation = "orientation";
constexpr const char* kHorizontalDimensionOrientation = "HorizontalDimensionOrientation";
constexpr const char* kVerticalDimensionOrientation = "VerticalDimensionOrientation";
constexpr const char* kCurve = "curve";
constexpr const char* kEllipse = "ellipse";
constexpr const char* kCircleOrArc = "circle_or_arc";
constexpr const char* kOffsetConstraintId = "offset_constraint";

// Members of a parameter object, and the member of an item that holds its parameter object.
constexpr const char* kParameter = "parameter";
// Required, though it may be empty. A parameter with an empty name is still made, but its
// dependencies are not read, because they are recorded under the owner's name.
constexpr const char* kParameterName = "name";
// Required; stored as the parameter's system name, beside the name above.
constexpr const char* kParameterRole = "role";
// Required when a parameter is made from the object. When only the value is wanted,
// readParameterValue returns an empty optional instead of throwing.
constexpr const char* kParameterValue = "value";
// The same word as kType, but read inside the parameter object, so it does not clash with the
// item's own type.
constexpr const char* kParameterType = "type";
// Optional; when absent, no expression is set and the parameter has just its value.
constexpr const char* kParameterExpression = "expression";
// An object whose keys are parameter names and whose values are numbers. For {"w": 5} the
// parameter "w" is looked up after all sections are read, and only if there is none is a user
// parameter "w" made with the value 5.
constexpr const char* kDependencyParameters = "dependency_parameters";
// The one value of the parameter's type that marks a model parameter; any other text gives a user
// parameter.
constexpr const char* kModelParameter = "ModelParameter";

// Texts of the log records.
constexpr const char* kDuplicatePointId = "Duplicate Point Id found";
// The first curve with the id keeps it, so later references reach that one.
constexpr const char* kDuplicateCurveId = "Duplicate Curve Id found";
// One text for both kinds, because constraints and dimensions are registered in one map. The
// record's type field tells which kind the repeated item was.
constexpr const char* kDuplicateConstraintId = "Duplicate Constraint/Dimension Id found";
constexpr const char* kUnsupportedCurveType = "Unsupported curve type";
constexpr const char* kStartOrEndPointMissing = "StartPoint/EndPoint missing";
constexpr const char* kCenterPointMissing = "CenterPoint is missing";
// Logged when at least one of the three look-ups gives null; the text does not tell which one. An
// id that is present but unknown counts as missing too.
constexpr const char* kArcPointMissing = "Start/End/CenterPoint is missing";
constexpr const char* kConicPointMissing = "Start/End/ApexPoint is missing";
constexpr const char* kFitPointNotFound = "Failed to find FitPoint from coordinate";
constexpr const char* kFitPointsEmpty = "FitPoints is empty";
constexpr const char* kFirstFitPointNotStart = "First FitPoint != StartPoint";
constexpr const char* kLastFitPointNotEnd = "End FitPoint != EndPoint";
constexpr const char* kTangentNotParallel = "TangentVector and Start-To-End vectors are not parallel";
constexpr const char* kFitPointSplineNotFound = "Failed to find FitPointSpline";
constexpr const char* kTangentHandleNotFound = "Failed to find TangentHandle";
constexpr const char* kSplineOrFitPointNotFound = "Failed to find Fit-Point-Spline or Fit-Point";
constexpr const char* kFitPointOfSplineNotFound = "Failed to find Fit-Point";
constexpr const char* kFitPointRemapped = "Fit point mapped to wrong Sketch Point";
constexpr const char* kRhoMissing = "Rho parameter is missing. Using 0.75 as default";
// Constraint items.
constexpr const char* kUnsupportedConstraintType = "Unsupported constraint type";
constexpr const char* kLineMissing = "Line missing";
constexpr const char* kPointMissing = "Point missing";
constexpr const char* kCurveMissing = "Curve missing";
constexpr const char* kCoincidentEntityMissing = "Other entity is missing/invalid";
constexpr const char* kInvalidCollinear = "Invalid collinear constraint";
constexpr const char* kPointOrCurveMissing = "Point/Curve missing";
constexpr const char* kEntityOrSymmetryLineMissing = "Entity/SymmetryLine missing";
constexpr const char* kCurveChainsEmpty = "Parent/Child curve chains empty";
constexpr const char* kDistanceCountParametersMissing = "Distance/Count Parameters missing";
constexpr const char* kAngleQuantityParametersMissing = "Angle/Quantity parameters missing";
constexpr const char* kCenterOrPointsMissing = "Failed to find center point or points";
// Dimension items.
constexpr const char* kUnsupportedDimensionType = "Unsupported dimension type";
constexpr const char* kNotThreePoints = "Number of points is not 3";
constexpr const char* kCircleOrArcMissing = "Circle/Arc missing";
constexpr const char* kEllipseMissing = "Failed to find ellipse for EllipseDimension";
constexpr const char* kEllipseValueMismatch = "Dimension value does not match ellipse radius/diameter";
constexpr const char* kOtherEntityMissing = "Other entity missing";
constexpr const char* kOffsetConstraintMissing = "Offset constraint missing";
constexpr const char* kCenterLineMissing = "CenterLine missing";
constexpr const char* kDiameterEntityMissing = "Other entity missing/invalid";
// Spline data whose counts do not fit together.
constexpr const char* kDegreeOutOfRange = "Degree must be at least 1 and less than the number of control points";
// The two counts must be equal: five control points call for five weights.
constexpr const char* kWeightCountMismatch = "Number of weights differs from the number of control points";
constexpr const char* kKnotCountMismatch = "Number of knots does not fit the degree and the control points";

}  // namespace SketchJson
}  // namespace Vemo
