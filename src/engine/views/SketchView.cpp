// The sketch view classes: the camera's geometry, the view's answers, its builders and the links between
// points and curves.
#include "vemo/engine/views/SketchView.h"

#include <type_traits>
#include <utility>

#include "vemo/engine/model/Parameter.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// Fixed distance between a camera's eye and its target.
constexpr double kEyeDistance = 10.0;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Camera

Camera::Camera()
    : position(KrGePoint3d::kOrigin + kEyeDistance * KrGeVector3d::kZAxis),
      target(KrGePoint3d::kOrigin),
      up(KrGeVector3d::kYAxis)
{}

// Does not normalise up or check it against the line of sight. getCoordinateSystem brings up to
// unit length itself but does not make it perpendicular to the view direction, so a tilted up
// gives a y axis that is not square to z.
Camera::Camera(const KrGePoint3d& position, const KrGePoint3d& target, const KrGeVector3d& up)
    : position(position),
      target(target),
      up(up)
{}

// The eye goes on the side x × y points to. With point (1,2,0), x (2,0,0) and y (0,3,0) the
// product is (0,0,6), its unit (0,0,1), so the eye is (1,2,10) and up is (0,1,0). The two
// directions must not be parallel, as their product would then have no direction.
Camera::Camera(const KrGePoint3d& point, const KrGeVector3d& xDirection, const KrGeVector3d& yDirection)
    : position(point + kEyeDistance * xDirection.crossProduct(yDirection).normal(KrGeContext::gTol)),
      target(point),
      up(yDirection.normal(KrGeContext::gTol))
{}

Camera::Camera(const KrGeMatrix3d& matrix)
{
    KrGePoint3d origin;
    KrGeVector3d xAxis;
    KrGeVector3d yAxis;
    KrGeVector3d zAxis;
    matrix.getCoordSystem(origin, xAxis, yAxis, zAxis);
    target = origin;
    // Normalised first so that a scaled matrix still puts the eye 10 units away: a z axis of
    // (0,0,2) gives 10, not 20. Scale is therefore lost, and so is mirroring, because
    // getCoordinateSystem derives x again from y and z.
    position = origin + kEyeDistance * zAxis.normal(KrGeContext::gTol);
    up = yAxis.normal(KrGeContext::gTol);
}

KrGeVector3d Camera::getViewDirection() const
{
    // The distance cancels out: the default camera gives (0,0,-10), hence (0,0,-1). Eye and target
    // must differ for a direction to exist.
    return (target - position).normal(KrGeContext::gTol);
}

KrGeMatrix3d Camera::getCoordinateSystem() const
{
    const KrGeVector3d yAxis = up.normal(KrGeContext::gTol);
    const KrGeVector3d zAxis = -getViewDirection();
    // The order y × z keeps the system right-handed: (0,1,0) × (0,0,1) is (1,0,0). The product of
    // two unit vectors is shorter than 1 when they are not perpendicular, so it is normalised
    // again.
    const KrGeVector3d xAxis = yAxis.crossProduct(zAxis).normal(KrGeContext::gTol);
    KrGeMatrix3d result;
    result.setToIdentity();
    result.setCoordSystem(target, xAxis, yAxis, zAxis);
    return result;
}

// ---------------------------------------------------------------------------------------------
// View

View::View() : mParameterTable(ParameterTable::make())
{
    mViewToModelTransform.setToIdentity();
    mModelToViewTransform.setToIdentity();
}

// Points and curves held elsewhere outlive the view; their weak link then locks to empty.
View::~View() = default;

std::shared_ptr<IView> View::parentView() const
{
    // Empty for a base view and also once the parent has been destroyed, since the child does not
    // keep it alive.
    return mParentView.lock();
}

const std::vector<std::shared_ptr<IView>>& View::childViews() const
{
    return mChildViews;
}

// This is the live list, not a copy: building another curve in the view while walking it can
// invalidate the iterators.
const std::vector<std::shared_ptr<IViewCurve>>& View::edges() const
{
    return mEdges;
}

const std::vector<std::shared_ptr<IViewPoint>>& View::points() const
{
    return mPoints;
}

const std::vector<std::shared_ptr<IViewCurve>>& View::specialEdges() const
{
    return mSpecialEdges;
}

const std::vector<std::shared_ptr<IViewGeometry>>& View::otherGeometries() const
{
    return mOtherGeometries;
}

const KrGePoint3d& View::cameraPosition() const
{
    return mCamera.position;
}

const KrGePoint3d& View::cameraTarget() const
{
    return mCamera.target;
}

const KrGeVector3d& View::cameraUpVector() const
{
    return mCamera.up;
}

const KrGeMatrix3d& View::viewToModelTransform() const
{
    return mViewToModelTransform;
}

const KrGeMatrix3d& View::modelToViewTransform() const
{
    return mModelToViewTransform;
}

uint64_t View::id() const
{
    return mId;
}

template <class Object>
std::shared_ptr<Object> View::attach(const std::shared_ptr<View>& view, std::shared_ptr<Object> object, uint64_t id)
{
    // The id is stored as given; duplicates are not looked for, so the caller must keep ids unique
    // within the view.
    object->mId = id;
    object->mView = view;
    if (view) {
        // Decided at compile time, because the branch for the other kind would not compile: a
        // point cannot go into a list of curves.
        if constexpr (std::is_base_of_v<IViewPoint, Object>) {
            view->mPoints.push_back(object);
        } else {
            view->mEdges.push_back(object);
        }
    }
    return object;
}

std::shared_ptr<ViewPoint> View::makePoint(const std::shared_ptr<View>& view, const KrGePoint3d& position, uint64_t id)
{
    auto point = std::make_shared<ViewPoint>();
    point->mPosition = position;
    return attach(view, std::move(point), id);
}

std::shared_ptr<ViewLine> View::makeLine(const std::shared_ptr<View>& view, std::unique_ptr<KrGeLineSeg3d> curve,
                                         uint64_t id)
{
    // Ownership of the geometry passes to the line. A null curve is not rejected and would make
    // curve() return null.
    return attach(view, ViewLine::create(std::move(curve)), id);
}

std::shared_ptr<ViewCircArc> View::makeCircArc(const std::shared_ptr<View>& view, std::unique_ptr<KrGeCircArc3d> curve,
                                               uint64_t id)
{
    return attach(view, ViewCircArc::create(std::move(curve)), id);
}

std::shared_ptr<ViewEllipticalArc> View::makeEllipticalArc(const std::shared_ptr<View>& view,
                                                           std::unique_ptr<KrGeEllipArc3d> curve, uint64_t id)
{
    return attach(view, ViewEllipticalArc::create(std::move(curve)), id);
}

std::shared_ptr<ViewSpline> View::makeSpline(const std::shared_ptr<View>& view, std::unique_ptr<KrGeNurbCurve3d> curve,
                                             uint64_t id)
{
    return attach(view, ViewSpline::create(std::move(curve)), id);
}

std::shared_ptr<ViewConicCurve> View::makeConicCurve(const std::shared_ptr<View>& view,
                                                     std::unique_ptr<KrGeNurbCurve3d> curve, uint64_t id)
{
    // Same geometry type as a spline; only the class of the object made here tells the two kinds
    // apart.
    return attach(view, ViewConicCurve::create(std::move(curve)), id);
}

// Both views must be non-null. The parent owns the child while the child refers back weakly, so
// the pair forms no ownership cycle. Adding a child twice lists it twice.
void View::addChildView(const std::shared_ptr<View>& parent, const std::shared_ptr<View>& child)
{
    parent->mChildViews.push_back(child);
    child->mParentView = parent;
}

void View::clearChildViews()
{
    mChildViews.clear();
}

// ---------------------------------------------------------------------------------------------
// Points and curves

std::vector<std::shared_ptr<IViewCurve>> ViewPoint::curves() const
{
    std::vector<std::shared_ptr<IViewCurve>> result;
    result.reserve(mCurves.size());
    for (const auto& link : mCurves) {
        // Expired links are kept as empty entries, so callers must test each one before using it.
        result.push_back(link.lock());
    }
    return result;
}

void ViewPoint::linkCurve(const std::shared_ptr<IViewCurve>& curve)
{
    mCurves.push_back(curve);
}

void ViewPoint::unlinkCurve(const std::shared_ptr<IViewCurve>& curve)
{
    // Walks backwards so that the newest link goes first: with links A, B, A, unlinking A leaves
    // A, B. An empty argument matches the last expired link, because that also locks to empty.
    for (auto it = mCurves.end(); it != mCurves.begin();) {
        --it;
        if (it->lock() == curve) {
            mCurves.erase(it);
            return;
        }
    }
}

std::shared_ptr<IViewLine> ViewSpline::tangentHandle(uint64_t index) const
{
    // Uses find because operator[] would insert an entry, which a const method cannot do. Indexes
    // may have gaps.
    const auto found = mTangentHandles.find(index);
    return found == mTangentHandles.end() ? nullptr : found->second;
}

std::shared_ptr<IViewGeometry> ViewSpline::fitPointLink(uint64_t index) const
{
    const auto found = mFitPointLinks.find(index);
    return found == mFitPointLinks.end() ? nullptr : found->second;
}

}  // namespace Vemo
