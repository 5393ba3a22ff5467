// Host view objects the sketch classes cannot stand for: curves with any geometry (or none), feature, id
// and source, splines with any fit points and control edges, points with a source geometry, and a view whose
// lists, camera and id a test sets freely.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeMatrix3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {
namespace HostStubs {

// The parts of a host curve the tests choose freely.
struct CurveParts {
    std::unique_ptr<KrGeCurve3d> curve;
    std::shared_ptr<IViewPoint> start;
    std::shared_ptr<IViewPoint> end;
    std::shared_ptr<Feature> feature;
    std::shared_ptr<IView> view;
    uint64_t id = 0;
    bool isLinked = false;
};

// A host curve of the base's kind; not fixed, not fully constrained, visible, no construction, centre
// line or host flag, not exempt, and no source geometry of its own.
template <class Base>
class StubCurve : public Base {
public:
    explicit StubCurve(CurveParts parts) : mParts(std::move(parts)) {}

    std::shared_ptr<IView> view() const override { return mParts.view; }
    bool isLinked() const override { return mParts.isLinked; }
    bool isFixed() const override { return false; }
    bool isFullyConstrained() const override { return false; }
    bool isVisible() const override { return true; }
    uint64_t id() const override { return mParts.id; }
    const KrGeCurve3d* curve() const override { return mParts.curve.get(); }
    bool isConstruction() const override { return false; }
    bool isCenterLine() const override { return false; }
    bool hostFlag() const override { return false; }
    const std::shared_ptr<IViewPoint>& startPoint() const override { return mParts.start; }
    const std::shared_ptr<IViewPoint>& endPoint() const override { return mParts.end; }
    bool isExempt() const override { return false; }
    std::shared_ptr<Feature> feature() const override { return mParts.feature; }

protected:
    CurveParts mParts;
};

// A host arc with any curve geometry (or none), centre point and feature.
class StubArc : public StubCurve<IViewCircArc> {
public:
    StubArc(CurveParts parts, std::shared_ptr<IViewPoint> centre)
        : StubCurve<IViewCircArc>(std::move(parts)),
          mCentre(std::move(centre))
    {}

    const std::shared_ptr<IViewPoint>& centerPoint() const override { return mCentre; }

private:
    std::shared_ptr<IViewPoint> mCentre;
};

// A full circle of the radius about the centre point's position, in the plane z = 0, in the centre's view.
inline std::shared_ptr<StubArc> featureCircle(const std::shared_ptr<IViewPoint>& centre, double radius,
                                              std::shared_ptr<Feature> feature)
{
    CurveParts parts;
    parts.curve = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius);
    parts.feature = std::move(feature);
    parts.view = centre->view();
    return std::make_shared<StubArc>(std::move(parts), centre);
}

// A host line with any curve geometry (or none) and feature; no tangent handle, no associated geometry.
class StubLine : public StubCurve<IViewLine> {
public:
    explicit StubLine(CurveParts parts) : StubCurve<IViewLine>(std::move(parts)) {}

    bool isTangentHandle() const override { return false; }
    std::shared_ptr<IViewGeometry> associatedGeometry() const override { return nullptr; }
};

// A host line derived from another piece of geometry (or from none).
class StubDerivedLine : public StubLine {
public:
    StubDerivedLine(CurveParts parts, std::shared_ptr<IViewGeometry> source)
        : StubLine(std::move(parts)),
          mSource(std::move(source))
    {}

    std::shared_ptr<IViewGeometry> sourceGeometry() const override { return mSource; }

private:
    std::shared_ptr<IViewGeometry> mSource;
};

// A host spline with any geometry, fit points and control edges, defined by control points or by its fit
// points as asked; it has no tangent handles and no fit-point links.
class StubSpline : public StubCurve<IViewSpline> {
public:
    StubSpline(CurveParts parts, std::vector<std::shared_ptr<IViewPoint>> fitPoints, bool definedByControlPoints,
               std::vector<std::shared_ptr<IViewLine>> controlEdges = {})
        : StubCurve<IViewSpline>(std::move(parts)),
          mFitPoints(std::move(fitPoints)),
          mControlEdges(std::move(controlEdges)),
          mDefinedByControlPoints(definedByControlPoints)
    {}

    bool isDefinedByControlPoints() const override { return mDefinedByControlPoints; }
    const std::vector<std::shared_ptr<IViewPoint>>& fitPoints() const override { return mFitPoints; }
    std::shared_ptr<IViewLine> tangentHandle(uint64_t) const override { return nullptr; }
    std::shared_ptr<IViewGeometry> fitPointLink(uint64_t) const override { return nullptr; }
    const std::vector<std::shared_ptr<IViewLine>>& controlEdges() const override { return mControlEdges; }

private:
    std::vector<std::shared_ptr<IViewPoint>> mFitPoints;
    std::vector<std::shared_ptr<IViewLine>> mControlEdges;
    bool mDefinedByControlPoints;
};

// A host point at any position, in any view, with any source geometry; it lists the curves linked to it
// (weakly, one entry per link, an empty entry for a curve that no longer exists) as its connected curves.
class StubPoint : public IViewPoint {
public:
    StubPoint(const std::shared_ptr<IView>& view, const KrGePoint3d& position, uint64_t pointId = 0)
        : mView(view),
          mPosition(position),
          mId(pointId)
    {}

    std::shared_ptr<IView> view() const override { return mView.lock(); }
    bool isLinked() const override { return false; }
    bool isFixed() const override { return false; }
    bool isFullyConstrained() const override { return false; }
    bool isVisible() const override { return true; }
    uint64_t id() const override { return mId; }
    std::shared_ptr<IViewGeometry> sourceGeometry() const override { return source; }
    const KrGePoint3d& position() const override { return mPosition; }
    std::vector<std::shared_ptr<IViewCurve>> curves() const override
    {
        std::vector<std::shared_ptr<IViewCurve>> linked;
        for (const auto& curve : mCurves) {
            linked.push_back(curve.lock());
        }
        return linked;
    }

    void linkCurve(const std::shared_ptr<IViewCurve>& curve) { mCurves.push_back(curve); }

    // The geometry the point was projected from; empty unless a test sets it.
    std::shared_ptr<IViewGeometry> source;

private:
    std::weak_ptr<IView> mView;
    KrGePoint3d mPosition;
    uint64_t mId;
    std::vector<std::weak_ptr<IViewCurve>> mCurves;
};

// A stub curve (StubLine, StubArc, StubDerivedLine, ...) that a view holds in its lists: it refers to its
// view weakly, so that the view and its curves do not keep each other alive. Leave CurveParts::view empty.
template <class Stub>
class OwnedStub : public Stub {
public:
    template <class... Args>
    explicit OwnedStub(const std::shared_ptr<IView>& view, Args&&... args)
        : Stub(std::forward<Args>(args)...),
          mView(view)
    {}

    std::shared_ptr<IView> view() const override { return mView.lock(); }

private:
    std::weak_ptr<IView> mView;
};

// A host view that answers with its public fields: a parent and child views, lists that may hold what the
// sketch classes never do (empty entries, foreign curves), any camera and transforms, and any id. All lists
// start empty, the camera at the origin with a zero up vector, both transforms the identity, the id 0.
class StubView : public IView {
public:
    std::shared_ptr<IView> parentView() const override;
    const std::vector<std::shared_ptr<IView>>& childViews() const override;
    const std::vector<std::shared_ptr<IViewCurve>>& edges() const override;
    const std::vector<std::shared_ptr<IViewPoint>>& points() const override;
    const std::vector<std::shared_ptr<IViewCurve>>& specialEdges() const override;
    const std::vector<std::shared_ptr<IViewGeometry>>& otherGeometries() const override;
    const KrGePoint3d& cameraPosition() const override;
    const KrGePoint3d& cameraTarget() const override;
    const KrGeVector3d& cameraUpVector() const override;
    const KrGeMatrix3d& viewToModelTransform() const override;
    const KrGeMatrix3d& modelToViewTransform() const override;
    uint64_t id() const override;

    std::weak_ptr<IView> parent;
    std::vector<std::shared_ptr<IView>> children;
    std::vector<std::shared_ptr<IViewCurve>> edgeList;
    std::vector<std::shared_ptr<IViewPoint>> pointList;
    std::vector<std::shared_ptr<IViewCurve>> specialEdgeList;
    std::vector<std::shared_ptr<IViewGeometry>> otherGeometryList;
    KrGePoint3d position;
    KrGePoint3d target;
    KrGeVector3d up;
    KrGeMatrix3d viewToModel;
    KrGeMatrix3d modelToView;
    uint64_t viewId = 0;
};

}  // namespace HostStubs
}  // namespace Vemo
