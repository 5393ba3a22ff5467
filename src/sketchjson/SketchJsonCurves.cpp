// Sketch reader: points, lines, control edges, circles and arcs, the readers of positions and vectors that
// every item uses, and the dispatch of a curve item to the reader of its kind.
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

// ---------------------------------------------------------------------------------------------
// Values

namespace SketchJson {

using boost::property_tree::ptree;

// No coordinate is required here, so an object that gives only x = 2 becomes (2, 0, 0) and an
// empty one becomes the origin, with no record written. Readers that need a position to be present
// must test for the object themselves, as the reader of a dimension's text position does.
KrGePoint3d readPoint(const ptree& object)
{
    // A coordinate that is missing or not a number is 0.
    return KrGePoint3d(object.get_optional<double>(kX).value_or(0.0), object.get_optional<double>(kY).value_or(0.0),
                       object.get_optional<double>(kZ).value_or(0.0));
}

// The components give the direction and, when "length" is absent or not a number, the magnitude
// too. A numeric length rescales them: (3, 4, 0) with length 10 has a current length of 5, is
// multiplied by 2 and becomes (6, 8, 0). A length of 0 collapses the vector to zero, and a
// negative one reverses it.
KrGeVector3d readVector(const ptree& object)
{
    KrGeVector3d vector(object.get_optional<double>(kX).value_or(0.0), object.get_optional<double>(kY).value_or(0.0),
                        object.get_optional<double>(kZ).value_or(0.0));
    if (const auto length = object.get_optional<double>(kLength)) {
        // Compared with the library's vector tolerance rather than with 0, so that a tiny length
        // never becomes the divisor below.
        const double current = vector.length();
        // A zero vector has no direction to scale along and stays zero.
        if (current > KrGeContext::gTol.equalVector()) {
            vector *= *length / current;
        }
    }
    return vector;
}

KrGeVector3d readVector(const ptree& item, const char* member)
{
    // A missing member throws the tree library's "No such node" error.
    return readVector(item.get_child(member));
}

// The default stands in only for an absent member. A member that is present but has no coordinates
// is still read, and gives the zero vector instead of the default.
KrGeVector3d readVector(const ptree& item, const char* member, const KrGeVector3d& defaultVector)
{
    const auto object = item.get_child_optional(member);
    return object ? readVector(*object) : defaultVector;
}

}  // namespace SketchJson

using namespace SketchJson;
using namespace SketchGeometryTypes;

// ---------------------------------------------------------------------------------------------
// Points

std::shared_ptr<ViewPoint> SketchJsonReader::processPoint(const ptree& item, const std::string& itemId)
{
    const KrGePoint3d position = readPoint(item);
    // Points and curves ask for their numbers in different id spaces, so the space passed here
    // must match the kind of item being built.
    const uint64_t numericId = getNumericId(itemId, IdSpace::Point);
    auto point = View::makePoint(mView, position, numericId);
    readGeometryFlags(*point, item);
    return point;
}

// ---------------------------------------------------------------------------------------------
// Curve dispatch

template <auto Reader>
std::shared_ptr<IViewCurve> SketchJsonReader::readCurveAs(const ptree& item, const std::string& itemId)
{
    // The readers return pointers to different curve classes, so their member pointers have
    // different types. This wrapper converts each result to the common curve pointer, which lets
    // one table hold them all; a null result stays null.
    return (this->*Reader)(item, itemId);
}

// Looks the item's kind up in a table and hands the whole item to the reader found there. A null
// result means that the kind is unknown or that the reader gave up on the item. A new kind of
// curve needs an entry here whose reader takes the same two arguments.
std::shared_ptr<IViewCurve> SketchJsonReader::processCurve(const ptree& item, const std::string& itemId)
{
    struct Entry {
        const char* type;
        CurveReader reader;
    };
    static const Entry kReaders[] = {
        {kSketchLine, &SketchJsonReader::readCurveAs<&SketchJsonReader::processLine>},
        {kSketchCircle, &SketchJsonReader::readCurveAs<&SketchJsonReader::processCircle>},
        {kSketchArc, &SketchJsonReader::readCurveAs<&SketchJsonReader::processArc>},
        {kSketchEllipse, &SketchJsonReader::readCurveAs<&SketchJsonReader::processEllipse>},
        {kSketchEllipticalArc, &SketchJsonReader::readCurveAs<&SketchJsonReader::processEllipticalArc>},
        {kSketchFittedSpline, &SketchJsonReader::readCurveAs<&SketchJsonReader::processFittedSpline>},
        {kSketchFixedSpline, &SketchJsonReader::readCurveAs<&SketchJsonReader::processFixedSpline>},
        {kSketchControlPointSpline, &SketchJsonReader::readCurveAs<&SketchJsonReader::processControlPointSpline>},
        {kSketchEllipticalArcAxis, &SketchJsonReader::readCurveAs<&SketchJsonReader::processEllipticalArcAxis>},
        {kControlEdge, &SketchJsonReader::readCurveAs<&SketchJsonReader::processControlEdge>},
        {kTangentHandle, &SketchJsonReader::readCurveAs<&SketchJsonReader::processTangentHandle>},
        {kSketchConicCurve, &SketchJsonReader::readCurveAs<&SketchJsonReader::processConicCurve>},
    };

    // The kind is required; a missing "type" throws the tree library's error.
    const std::string type = item.get<std::string>(kType);
    // Names are compared whole and case-sensitively, and the first match ends the search.
    for (const Entry& entry : kReaders) {
        if (type == entry.type) {
            return (this->*entry.reader)(item, itemId);
        }
    }
    addError(type, itemId, kUnsupportedCurveType);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lines and control edges

std::shared_ptr<ViewLine> SketchJsonReader::processLine(const ptree& item, const std::string& itemId)
{
    // Both points are looked up before either is tested, so an item lacking both still gets a
    // single record.
    const auto start = getPoint(item, kStartPoint);
    const auto end = getPoint(item, kEndPoint);
    if (!start || !end) {
        // Reported as a line whatever kind of line the item is.
        addError(kSketchLine, itemId, kStartOrEndPointMissing);
        return nullptr;
    }
    auto segment = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
    // Asked for only once the end points are found, so an item rejected above requests no curve
    // number.
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto line = View::makeLine(mView, std::move(segment), numericId);
    // The connection is made in both directions: the line is given its end points, and each point
    // is told of the line. Linking needs the shared pointer, so it has to follow makeLine.
    line->setEndPoints(start, end);
    start->linkCurve(line);
    end->linkCurve(line);
    // A value that is not a boolean counts as absent, and the line then keeps the setting it was
    // made with.
    if (const auto centerline = item.get_optional<bool>(kCenterline)) {
        line->setCenterLine(*centerline);
    }
    readCurveFlags(*line, item);
    return line;
}

std::shared_ptr<ViewLine> SketchJsonReader::processControlEdge(const ptree& item, const std::string& itemId)
{
    // A control edge is an ordinary line until a control-point spline adopts it.
    return processLine(item, itemId);
}

// ---------------------------------------------------------------------------------------------
// Circles and arcs

std::shared_ptr<ViewCircArc> SketchJsonReader::processCircle(const ptree& item, const std::string& itemId)
{
    const auto center = getPoint(item, kCenterPoint);
    if (!center) {
        addError(kSketchCircle, itemId, kCenterPointMissing);
        return nullptr;
    }
    // Required: a missing or non-numeric radius throws the tree library's error. Because the
    // centre is tested first, an item lacking both gets a record instead of that exception.
    const double radius = item.get<double>(kRadius);
    const KrGeVector3d normal = readVector(item, kNormal, KrGeVector3d::kZAxis);
    auto geometry = std::make_unique<KrGeCircArc3d>(center->position(), normal, radius);
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto circle = View::makeCircArc(mView, std::move(geometry), numericId);
    circle->setCenterPoint(center);
    center->linkCurve(circle);
    readCurveFlags(*circle, item);
    return circle;
}

// Builds the arc from its three points, with the radius, normal and reference vector taken from
// the item. The points are checked first, so a missing one is recorded before any absent required
// number can throw.
std::shared_ptr<ViewCircArc> SketchJsonReader::processArc(const ptree& item, const std::string& itemId)
{
    const auto start = getPoint(item, kStartPoint);
    const auto end = getPoint(item, kEndPoint);
    const auto center = getPoint(item, kCenterPoint);
    if (!start || !end || !center) {
        addError(kSketchArc, itemId, kArcPointMissing);
        return nullptr;
    }
    const double radius = item.get<double>(kRadius);
    // Required, unlike the normal, which falls back to the Z axis: it is the zero direction from
    // which both angles below are measured.
    const KrGeVector3d reference = readVector(item, kReferenceVector);
    // Both angles must be given, but the arc's angles come from its points.
    static_cast<void>(item.get<double>(kStartAngle));
    static_cast<void>(item.get<double>(kEndAngle));
    const KrGeVector3d normal = readVector(item, kNormal, KrGeVector3d::kZAxis);

    // The angles are those of the directions from the centre to the end points, so a start point
    // lying along the reference vector gives a start angle of 0 whatever the item states. The same
    // reference and normal must go to the geometry, or the angles would be applied in another
    // frame.
    const KrGeVector3d startVector = start->position() - center->position();
    const KrGeVector3d endVector = end->position() - center->position();
    const double startAngle = reference.angleTo(startVector, normal, false);
    const double endAngle = reference.angleTo(endVector, normal, false);
    auto geometry =
        std::make_unique<KrGeCircArc3d>(center->position(), normal, reference, radius, startAngle, endAngle);
    const uint64_t numericId = getNumericId(itemId, IdSpace::Curve);
    auto arc = View::makeCircArc(mView, std::move(geometry), numericId);
    attachArcPoints(arc, start, end, center, item);
    return arc;
}

}  // namespace Vemo
