// The JSON sketch reader's working state and its item readers: what one converter has read so far (the
// maps from item ids to view objects, the numbering, the pending links and the log) and how it reads more.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "vemo/sketchjson/JsonToViewConverter.h"

class KrGeNurbCurve3d;
class KrGePoint3d;

namespace Vemo {

class FungibleConstraint;
class FungibleDimension;
class IViewCurve;
class IViewGeometry;
class IViewLine;
class Parameter;
class View;
class ViewPoint;
class ViewLine;
class ViewCircArc;
class ViewEllipticalArc;
class ViewSpline;
class ViewConicCurve;
template <class I>
class ViewGeometry;
template <class Self, class I, class G>
class ViewCurve;

// The reader behind one JsonToViewConverter. Its state only grows: every read makes a new view but keeps
// the maps, the numbering and the log of earlier reads, so references by id reach the earlier items.
class SketchJsonReader {
public:
    using ptree = boost::property_tree::ptree;

    // Reads a parsed document into a new view, which becomes the current view, and returns it.
    std::shared_ptr<View> read(const ptree& tree);

    // The same read in steps, for a document read item by item while it is parsed: beginRead makes the new
    // view; readPointItem and readCurveItem read one item of the "points" and "curves" sections as the
    // section loops do (in document order, points before curves); endCurves runs what follows the curve
    // items of a "curves" section; finishRead reads the document's other sections and returns the view.
    void beginRead();
    void readPointItem(const ptree& item, const std::string& itemId);
    void readCurveItem(const ptree& item, const std::string& itemId);
    void endCurves();
    std::shared_ptr<View> finishRead(const ptree& tree);

    const std::shared_ptr<View>& view() const { return mView; }
    const std::vector<JsonToViewConverterLogItem>& logs() const { return mLogs; }
    const std::unordered_map<std::string, std::shared_ptr<ViewPoint>>& idToPointMap() const { return mIdToPointMap; }
    const std::unordered_map<std::string, std::shared_ptr<IViewCurve>>& idToCurveMap() const { return mIdToCurveMap; }
    const std::unordered_map<std::string, std::shared_ptr<FungibleConstraint>>& idToConstraintMap() const
    {
        return mIdToConstraintMap;
    }

private:
    // The links from an ellipse to its axis lines, resolved once every curve is read.
    struct EllipseAxisLinks {
        std::shared_ptr<ViewEllipticalArc> ellipse;
        std::string majorAxisLineId;
        std::string minorAxisLineId;
    };
    // The control edges a control-point spline names, in document order.
    struct ControlEdgeLinks {
        std::shared_ptr<ViewSpline> spline;
        std::vector<std::string> controlEdgeIds;
    };
    // A tangent handle waiting for its spline and fit point.
    struct TangentHandleLink {
        std::string handleId;
        std::string splineId;
        std::string fitPointId;
    };
    struct ParameterDependency {
        std::wstring name;
        double value = 0.0;
    };
    // The parameters a named parameter depends on, resolved once every section is read.
    struct ParameterDependencies {
        std::wstring name;
        std::vector<ParameterDependency> dependencies;
    };

    // Points and curves number their view objects from one counter, but each kind keeps its own map from
    // item id to number: a point and a curve with the same item id must not share a number.
    enum class IdSpace { Point, Curve };

    // A reader of one curve kind, as the dispatch calls it.
    using CurveReader = std::shared_ptr<IViewCurve> (SketchJsonReader::*)(const ptree&, const std::string&);

    // Driver pieces.
    template <class Read>
    void forEachItem(const ptree& section, const char* fixedType, Read&& read);
    template <class Read>
    void readItem(const ptree& item, const std::string& itemId, const char* fixedType, Read&& read);
    void processPoints(const ptree& section);
    void processCurves(const ptree& section);
    void processConstraints(const ptree& section);
    void processDimensions(const ptree& section);

    // Log and registration.
    void addError(std::string type, std::string id, std::string message);
    void addWarning(std::string type, std::string id, std::string message);
    uint64_t getNumericId(const std::string& itemId, IdSpace space);
    void mapPoint(const std::string& itemId, std::shared_ptr<ViewPoint> point);
    void mapCurve(const std::string& itemId, const std::string& itemType, std::shared_ptr<IViewCurve> curve);
    void mapConstraint(const std::string& itemId, const std::string& itemType,
                       std::shared_ptr<FungibleConstraint> proposal);

    // Look-ups; none writes a record.
    std::shared_ptr<ViewPoint> getPoint(const std::string& itemId) const;
    std::shared_ptr<ViewPoint> getPoint(const ptree& item, const char* member) const;
    std::shared_ptr<ViewPoint> getPoint(const KrGePoint3d& position) const;
    std::shared_ptr<IViewCurve> getCurve(const std::string& itemId) const;
    std::shared_ptr<IViewLine> getLine(const std::string& itemId) const;
    std::shared_ptr<IViewGeometry> getGeometry(const std::string& itemId) const;
    std::shared_ptr<FungibleConstraint> getConstraint(const std::string& itemId) const;

    // Shared readers of flags (the readers of positions and vectors are free functions of the reader's files).
    template <class I>
    static void readGeometryFlags(ViewGeometry<I>& geometry, const ptree& item);
    template <class Self, class I, class G>
    static void readCurveFlags(ViewCurve<Self, I, G>& curve, const ptree& item);
    // Gives an arc (circular or elliptical) its start, end and centre points, links each of them to it and
    // reads its curve flags.
    template <class Arc>
    static void attachArcPoints(const std::shared_ptr<Arc>& arc, const std::shared_ptr<ViewPoint>& start,
                                const std::shared_ptr<ViewPoint>& end, const std::shared_ptr<ViewPoint>& center,
                                const ptree& item);

    // Points, lines, circles and arcs, and the curve dispatch.
    std::shared_ptr<ViewPoint> processPoint(const ptree& item, const std::string& itemId);
    std::shared_ptr<IViewCurve> processCurve(const ptree& item, const std::string& itemId);
    template <auto Reader>
    std::shared_ptr<IViewCurve> readCurveAs(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewLine> processLine(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewLine> processControlEdge(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewCircArc> processCircle(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewCircArc> processArc(const ptree& item, const std::string& itemId);

    // Ellipses, elliptical arcs and axis lines.
    std::shared_ptr<ViewEllipticalArc> processEllipse(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewEllipticalArc> processEllipticalArc(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewLine> processEllipticalArcAxis(const ptree& item, const std::string& itemId);
    void postProcessEllipses();

    // Splines, tangent handles and conics.
    static std::unique_ptr<KrGeNurbCurve3d> readNurbsCurve(const ptree& item);
    std::shared_ptr<ViewSpline> processFittedSpline(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewSpline> processFixedSpline(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewSpline> processControlPointSpline(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewLine> processTangentHandle(const ptree& item, const std::string& itemId);
    std::shared_ptr<ViewConicCurve> processConicCurve(const ptree& item, const std::string& itemId);
    void postProcessControlPointSplines();
    void postProcessTangentHandles();
    // Gives the point as many links to the fitted spline as its roles on it (start, end, fit point) call for.
    static void relinkToSpline(ViewPoint& point, const std::shared_ptr<ViewSpline>& spline);

    // Constraints: the dispatch, the builders of the kinds that tie one line, two points, two curves or two
    // lines (one body per shape, over the class to make), and the resolution of id lists.
    std::shared_ptr<FungibleConstraint> processConstraint(const ptree& item, const std::string& itemId);
    template <class C>
    std::shared_ptr<FungibleConstraint> processAxisConstraintOnLine(const ptree& item, const std::string& itemType,
                                                                    const std::string& itemId);
    template <class C>
    std::shared_ptr<FungibleConstraint> processAxisConstraintOnPoints(const ptree& item, const std::string& itemType,
                                                                      const std::string& itemId);
    template <class C>
    std::shared_ptr<FungibleConstraint> processTwoCurveConstraint(const ptree& item, const std::string& itemType,
                                                                  const std::string& itemId);
    template <class C>
    std::shared_ptr<FungibleConstraint> processTwoLineConstraint(const ptree& item, const std::string& itemType,
                                                                 const std::string& itemId);
    // One entry per element of the array under the required member, empty where an id names nothing.
    std::vector<std::shared_ptr<IViewCurve>> getCurvesByKey(const ptree& item, const char* member) const;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometriesByKey(const ptree& item, const char* member) const;

    // Coincident, collinear, midpoint and symmetry constraints.
    std::shared_ptr<FungibleConstraint> processCoincidentConstraint(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleConstraint> processCollinearConstraint(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleConstraint> processMidPointConstraint(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleConstraint> processSymmetryConstraint(const ptree& item, const std::string& itemId);

    // Offset, pattern and polygon constraints.
    std::shared_ptr<FungibleConstraint> processOffsetConstraint(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleConstraint> processPatternConstraint(const ptree& item, bool isCircular,
                                                                 const std::string& itemId);
    std::shared_ptr<FungibleConstraint> processPolygonConstraint(const ptree& item, const std::string& itemId);

    // Dimensions: the dispatch and the members every dimension may carry.
    std::shared_ptr<FungibleDimension> processDimension(const ptree& item, const std::string& itemId);
    void readDimensionMembers(FungibleDimension& dimension, const ptree& item);
    // Linear, angular and circular dimensions.
    std::shared_ptr<FungibleDimension> processLinearDimension(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleDimension> processAngularDimension(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleDimension> processCircularDimension(const ptree& item, bool isRadial,
                                                                const std::string& itemId);
    std::shared_ptr<FungibleDimension> processConcentricCirclesDimension(const ptree& item, const std::string& itemId);
    // Ellipse radii, tangent distances, offsets, offset curves and linear diameters.
    std::shared_ptr<FungibleDimension> processEllipticalDimension(const ptree& item, bool isMajor, bool isRadius,
                                                                  const std::string& itemType,
                                                                  const std::string& itemId);
    std::shared_ptr<FungibleDimension> processTangentDistanceDimension(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleDimension> processOffsetDimension(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleDimension> processOffsetCurveDimension(const ptree& item, const std::string& itemId);
    std::shared_ptr<FungibleDimension> processLinearDiameterDimension(const ptree& item, const std::string& itemId);

    // Parameters.
    std::shared_ptr<Parameter> processParameter(const ptree& item, const char* member);
    std::shared_ptr<Parameter> processParameter(const ptree& parameterObject);
    void postProcessParameters();
    // The number "value" of the item's "parameter" object, when there is one that converts.
    static std::optional<double> readParameterValue(const ptree& item);

    std::unordered_map<std::string, std::shared_ptr<ViewPoint>> mIdToPointMap;
    std::unordered_map<std::string, std::shared_ptr<IViewCurve>> mIdToCurveMap;
    std::unordered_map<std::string, std::shared_ptr<FungibleConstraint>> mIdToConstraintMap;
    std::unordered_map<std::string, uint64_t> mPointIdToNumericIdMap;
    std::unordered_map<std::string, uint64_t> mCurveIdToNumericIdMap;
    uint64_t mNextNumericId = 0;
    std::shared_ptr<View> mView;
    // Pending links of the current read only; each list is emptied when its pass has run, so a later read
    // never applies them again to an earlier view.
    std::vector<EllipseAxisLinks> mPendingEllipseAxes;
    std::vector<ControlEdgeLinks> mPendingControlEdges;
    std::vector<TangentHandleLink> mPendingTangentHandles;
    std::vector<ParameterDependencies> mPendingParameterDependencies;
    std::vector<JsonToViewConverterLogItem> mLogs;
    // The registered points in registration order, so that the look-up by position is deterministic.
    std::vector<std::shared_ptr<ViewPoint>> mRegisteredPoints;
    // For the look-up by position, made on its first use and brought up to date on later ones: the
    // registration numbers of the points by the square (of twice the look-up's tolerance) their position
    // falls into, sorted by square, and the points whose position gives no square; so that a look-up reads
    // the few points near the position rather than every point. It covers the first mIndexedPoints points.
    mutable std::vector<std::pair<uint64_t, uint32_t>> mPointSquares;
    mutable std::vector<uint32_t> mPointsWithoutSquare;
    mutable std::size_t mIndexedPoints = 0;
};

}  // namespace Vemo
