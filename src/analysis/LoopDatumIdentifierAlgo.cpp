// Loop datums chosen by loop shape around the recipe's datum of the view.
#include "vemo/analysis/LoopDatumIdentifierAlgo.h"

#include <limits>
#include <optional>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// A circular slot's datum lies where three curves meet.
constexpr std::size_t kCircularSlotJointCurves = 3;
// A polygon needs more corners and sides than this.
constexpr std::size_t kPolygonMinimum = 2;

// The first of the loop's points nearest to the position; empty when the loop has none.
std::shared_ptr<NonFungibleDimensionPoint> nearestPoint(const Loop& loop, const KrGePoint3d& position)
{
    std::shared_ptr<NonFungibleDimensionPoint> nearest;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const auto& point : loop.points()) {
        if (!point) {
            continue;
        }
        const double distance = point->projectedPoint().distanceTo(position);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    return nearest;
}

// The centre point of a circular or elliptical arc; empty for any other curve.
std::shared_ptr<IViewPoint> arcCentre(const std::shared_ptr<IViewCurve>& curve)
{
    if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
        return arc->centerPoint();
    }
    if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
        return ellipse->centerPoint();
    }
    return nullptr;
}

void setCircleOrEllipseDatum(Loop& loop)
{
    if (loop.curves().empty() || !loop.curves().front()) {
        return;
    }
    const std::shared_ptr<IViewCurve>& first = loop.curves().front();
    if (first->type() != GeometryType::CircArc && first->type() != GeometryType::EllipticalArc) {
        return;
    }
    loop.set_datum(NonFungibleDimensionPoint::get(arcCentre(first)));
}

void setRectangleDatum(Loop& loop, const KrGePoint3d& position)
{
    if (auto nearest = nearestPoint(loop, position)) {
        loop.set_datum(std::move(nearest));
    }
}

// The centre, nearest to the position, of the slot's circular arcs.
void setLinearSlotDatum(Loop& loop, const KrGePoint3d& position)
{
    std::shared_ptr<IViewPoint> nearest;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const auto& curve : loop.curves()) {
        if (!curve || curve->type() != GeometryType::CircArc) {
            continue;
        }
        const std::shared_ptr<IViewPoint> centre = arcCentre(curve);
        if (!centre) {
            continue;
        }
        const double distance = centre->position().distanceTo(position);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = centre;
        }
    }
    loop.set_datum(NonFungibleDimensionPoint::get(nearest));
}

// The last dimension point whose view points, walked in order up to the first that decides, meet three
// curves at one of them; once a datum is set, a view point with another count ends the walk of its point.
void setCircularSlotDatum(Loop& loop)
{
    bool datumSet = false;
    for (const auto& point : loop.points()) {
        if (!point) {
            continue;
        }
        for (const auto& viewPoint : point->fungiblePoints()) {
            if (!viewPoint) {
                continue;
            }
            if (viewPoint->curves().size() == kCircularSlotJointCurves) {
                loop.set_datum(point);
                datumSet = true;
                break;
            }
            if (datumSet) {
                break;
            }
        }
    }
}

// The dimension point of the last view point of the first curve's view that lies at the centroid of the
// loop's points.
void setPolygonDatum(Loop& loop)
{
    if (loop.points().size() <= kPolygonMinimum || loop.curves().size() <= kPolygonMinimum) {
        return;
    }
    const std::shared_ptr<IViewCurve>& first = loop.curves().front();
    const std::shared_ptr<IView> view = first ? first->view() : nullptr;
    if (!view) {
        return;
    }
    const std::optional<KrGePoint3d> centroid = DatumIdentifierUtils::centroidOf(loop.points());
    if (!centroid) {
        return;
    }
    for (const auto& viewPoint : view->points()) {
        if (viewPoint && viewPoint->position().isEqualTo(*centroid, KrGeContext::gTol)) {
            loop.set_datum(NonFungibleDimensionPoint::get(viewPoint));
        }
    }
}

void setLoopDatum(Loop& loop, const KrGePoint3d& position)
{
    switch (loop.getShapeType()) {
    case VemoCanonicalShapeType::Unknown:
        loop.set_datum(nearestPoint(loop, position));
        break;
    case VemoCanonicalShapeType::Circle:
    case VemoCanonicalShapeType::Ellipse:
        setCircleOrEllipseDatum(loop);
        break;
    case VemoCanonicalShapeType::TwoPointRectangle:
    case VemoCanonicalShapeType::ThreePointRectangle:
    case VemoCanonicalShapeType::CenterRectangle:
        setRectangleDatum(loop, position);
        break;
    case VemoCanonicalShapeType::CenterCenterLinearSlot:
    case VemoCanonicalShapeType::OverallLinearSlot:
    case VemoCanonicalShapeType::MidpointLinearSlot:
        setLinearSlotDatum(loop, position);
        break;
    case VemoCanonicalShapeType::CircularSlot:
        setCircularSlotDatum(loop);
        break;
    case VemoCanonicalShapeType::Polygon:
        setPolygonDatum(loop);
        break;
    default:
        // A single point, and any value outside the shapes, keeps its datum.
        break;
    }
}

}  // namespace

LoopDatumIdentifierAlgo::LoopDatumIdentifierAlgo(Context context) : IDatumAlgorithm(std::move(context)) {}

LoopDatumIdentifierAlgo::~LoopDatumIdentifierAlgo() = default;

bool LoopDatumIdentifierAlgo::execute()
{
    for (const DatumAlgoContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || element.viewData == nullptr) {
            continue;
        }
        std::shared_ptr<NonFungibleDimensionPoint> viewDatum;
        if (!element.recipe->datum(element.viewData->view(), viewDatum) || !viewDatum) {
            continue;
        }
        const KrGePoint3d position = viewDatum->projectedPoint();
        for (const auto& loop : element.viewData->loops()) {
            if (loop) {
                setLoopDatum(*loop, position);
            }
        }
    }
    return true;
}

std::string LoopDatumIdentifierAlgoDef::description()
{
    return "LoopDatumIdentifierAlgo";
}

}  // namespace Vemo
