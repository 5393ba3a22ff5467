// The system's own view classes for a 2-D sketch: plain holders that implement the view interfaces, made
// by the builders of View and filled through their small set of setters (the JSON sketch reader and
// hand-built sketches use them; the engine only reads through the view interfaces).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeMatrix3d.h"
#include "vemo/krge/KrGeNurbCurve3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

class FungibleConstraint;
class ParameterTable;
class Parameter;
class View;
class ViewPoint;
class ViewLine;
class ViewCircArc;
class ViewEllipticalArc;
class ViewSpline;
class ViewConicCurve;

// The five flags every sketch object carries, in the order they are kept.
struct ViewGeometryFlags {
    bool isLinked = false;
    // Read from the sketch; no interface operation reports it.
    bool isReference = false;
    bool isFixed = false;
    bool isFullyConstrained = false;
    bool isVisible = false;
};

// The viewing set-up of a sketch: eye point, point looked at and up direction.
struct Camera {
    KrGePoint3d position;
    KrGePoint3d target;
    KrGeVector3d up;

    // Looks at the origin from 10 units along the Z axis, Y up.
    Camera();
    // Stores the three values unchanged.
    Camera(const KrGePoint3d& position, const KrGePoint3d& target, const KrGeVector3d& up);
    // Looks at point along -(x × y) from 10 units away, up = unit y.
    Camera(const KrGePoint3d& point, const KrGeVector3d& xDirection, const KrGeVector3d& yDirection);
    // Reads the matrix's coordinate system: looks at its origin along its negated third axis, up = its second.
    explicit Camera(const KrGeMatrix3d& matrix);

    Camera(const Camera&) = default;
    Camera(Camera&&) = default;
    Camera& operator=(const Camera&) = default;
    Camera& operator=(Camera&&) = default;

    // Unit vector from the eye to the target.
    KrGeVector3d getViewDirection() const;
    // Origin target, y = unit up, z = towards the eye, x = unit (y × z).
    KrGeMatrix3d getCoordinateSystem() const;
};

// A sketch: always a base view with id 0 whose view and model coordinates coincide.
class View : public IView {
public:
    // Empty lists, a new parameter table, the default camera, identity transforms, id 0.
    View();
    ~View() override;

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

    // Builders: make the object, set its id and its weak link to the view, and append it to the view's
    // points or curves. Everything else (end points, centre, flags, ...) is set afterwards by the caller.
    // A null view gives an object that belongs to no view.
    static std::shared_ptr<ViewPoint> makePoint(const std::shared_ptr<View>& view, const KrGePoint3d& position,
                                                uint64_t id);
    static std::shared_ptr<ViewLine> makeLine(const std::shared_ptr<View>& view, std::unique_ptr<KrGeLineSeg3d> curve,
                                              uint64_t id);
    static std::shared_ptr<ViewCircArc> makeCircArc(const std::shared_ptr<View>& view,
                                                    std::unique_ptr<KrGeCircArc3d> curve, uint64_t id);
    static std::shared_ptr<ViewEllipticalArc> makeEllipticalArc(const std::shared_ptr<View>& view,
                                                                std::unique_ptr<KrGeEllipArc3d> curve, uint64_t id);
    static std::shared_ptr<ViewSpline> makeSpline(const std::shared_ptr<View>& view,
                                                  std::unique_ptr<KrGeNurbCurve3d> curve, uint64_t id);
    static std::shared_ptr<ViewConicCurve> makeConicCurve(const std::shared_ptr<View>& view,
                                                          std::unique_ptr<KrGeNurbCurve3d> curve, uint64_t id);

    // The constraints and dimensions read with the sketch, in document order; no view interface
    // operation returns them.
    const std::vector<std::shared_ptr<FungibleConstraint>>& constraints() const { return mConstraints; }
    // Appends a constraint or dimension read with the sketch to that list.
    void addConstraint(std::shared_ptr<FungibleConstraint> proposal) { mConstraints.push_back(std::move(proposal)); }
    // The sketch's parameters; the JSON reader makes the parameters of dimensions and conics in it.
    const std::shared_ptr<ParameterTable>& parameterTable() const { return mParameterTable; }

    // Makes child a child view of parent and parent the child's parent view. A sketch read from JSON is
    // always a base view; chains of views are built by hand only.
    static void addChildView(const std::shared_ptr<View>& parent, const std::shared_ptr<View>& child);
    // Drops the child views (the children keep their parent link).
    void clearChildViews();

private:
    // Sets the object's id and view link, appends it to the view's points or curves and returns it.
    template <class Object>
    static std::shared_ptr<Object> attach(const std::shared_ptr<View>& view, std::shared_ptr<Object> object,
                                          uint64_t id);

    std::weak_ptr<IView> mParentView;
    std::vector<std::shared_ptr<IView>> mChildViews;
    std::vector<std::shared_ptr<IViewCurve>> mEdges;
    std::vector<std::shared_ptr<IViewPoint>> mPoints;
    std::vector<std::shared_ptr<IViewGeometry>> mOtherGeometries;
    std::vector<std::shared_ptr<IViewCurve>> mSpecialEdges;
    // The constraints and dimensions read with the sketch, in document order.
    std::vector<std::shared_ptr<FungibleConstraint>> mConstraints;
    std::shared_ptr<ParameterTable> mParameterTable;
    Camera mCamera;
    KrGeMatrix3d mViewToModelTransform;
    KrGeMatrix3d mModelToViewTransform;
    uint64_t mId = 0;
};

// The part common to every sketch object: the owning view, five flags and the id.
template <class I>
class ViewGeometry : public I {
public:
    ViewGeometry() = default;

    std::shared_ptr<IView> view() const override { return mView.lock(); }
    bool isLinked() const override { return mIsLinked; }
    bool isFixed() const override { return mIsFixed; }
    bool isFullyConstrained() const override { return mIsFullyConstrained; }
    bool isVisible() const override { return mIsVisible; }
    uint64_t id() const override { return mId; }

    bool isReference() const { return mIsReference; }
    void setFlags(const ViewGeometryFlags& flags)
    {
        mIsLinked = flags.isLinked;
        mIsReference = flags.isReference;
        mIsFixed = flags.isFixed;
        mIsFullyConstrained = flags.isFullyConstrained;
        mIsVisible = flags.isVisible;
    }

private:
    friend class View;

    std::weak_ptr<IView> mView;
    bool mIsLinked = false;
    // Read from the sketch; no interface operation reports it.
    bool mIsReference = false;
    bool mIsFixed = false;
    bool mIsFullyConstrained = false;
    bool mIsVisible = false;
    uint64_t mId = 0;
};

// The part common to every sketch curve: the owned curve geometry of type G, three flags and the end points.
template <class Self, class I, class G>
class ViewCurve : public ViewGeometry<I> {
public:
    ViewCurve() = default;

    const KrGeCurve3d* curve() const override { return mCurve.get(); }
    bool isConstruction() const override { return mIsConstruction; }
    bool isCenterLine() const override { return mIsCenterLine; }
    bool hostFlag() const override { return mHostFlag; }
    const std::shared_ptr<IViewPoint>& startPoint() const override { return mStartPoint; }
    const std::shared_ptr<IViewPoint>& endPoint() const override { return mEndPoint; }
    bool isExempt() const override { return false; }
    std::shared_ptr<Feature> feature() const override { return {}; }

    void setConstruction(bool isConstruction) { mIsConstruction = isConstruction; }
    void setCenterLine(bool isCenterLine) { mIsCenterLine = isCenterLine; }
    // Sets both end points (either may be empty); links nothing.
    void setEndPoints(const std::shared_ptr<IViewPoint>& start, const std::shared_ptr<IViewPoint>& end)
    {
        mStartPoint = start;
        mEndPoint = end;
    }

private:
    friend class View;

    // Makes a Self that owns the given geometry.
    static std::shared_ptr<Self> create(std::unique_ptr<G> curve)
    {
        auto object = std::make_shared<Self>();
        object->mCurve = std::move(curve);
        return object;
    }

    std::unique_ptr<G> mCurve;
    bool mIsConstruction = false;
    bool mHostFlag = false;
    bool mIsCenterLine = false;
    std::shared_ptr<IViewPoint> mStartPoint;
    std::shared_ptr<IViewPoint> mEndPoint;
};

class ViewPoint : public ViewGeometry<IViewPoint> {
public:
    ViewPoint() = default;

    const KrGePoint3d& position() const override { return mPosition; }
    // One entry per link, in link order; an empty entry for a curve that no longer exists.
    std::vector<std::shared_ptr<IViewCurve>> curves() const override;

    // Appends a weak link to the curve to the connected curves; a curve the point serves twice is linked twice.
    void linkCurve(const std::shared_ptr<IViewCurve>& curve);
    // Removes the last link to the curve, when there is one.
    void unlinkCurve(const std::shared_ptr<IViewCurve>& curve);

private:
    friend class View;

    KrGePoint3d mPosition;
    // Weak, so that points and curves do not keep each other alive.
    std::vector<std::weak_ptr<IViewCurve>> mCurves;
};

class ViewLine : public ViewCurve<ViewLine, IViewLine, KrGeLineSeg3d> {
public:
    ViewLine() = default;

    bool isTangentHandle() const override { return mIsTangentHandle; }
    std::shared_ptr<IViewGeometry> associatedGeometry() const override { return mAssociatedGeometry.lock(); }

    void markAsTangentHandle() { mIsTangentHandle = true; }
    // Kept weakly.
    void setAssociatedGeometry(const std::shared_ptr<IViewGeometry>& geometry) { mAssociatedGeometry = geometry; }

private:
    bool mIsTangentHandle = false;
    // Weak: the spline holds its handles strongly, so a strong link back would
    // keep both alive forever.
    std::weak_ptr<IViewGeometry> mAssociatedGeometry;
};

class ViewCircArc : public ViewCurve<ViewCircArc, IViewCircArc, KrGeCircArc3d> {
public:
    ViewCircArc() = default;

    const std::shared_ptr<IViewPoint>& centerPoint() const override { return mCenterPoint; }

    void setCenterPoint(const std::shared_ptr<IViewPoint>& center) { mCenterPoint = center; }

private:
    std::shared_ptr<IViewPoint> mCenterPoint;
};

class ViewEllipticalArc : public ViewCurve<ViewEllipticalArc, IViewEllipticalArc, KrGeEllipArc3d> {
public:
    ViewEllipticalArc() = default;

    const std::shared_ptr<IViewPoint>& centerPoint() const override { return mCenterPoint; }
    const std::shared_ptr<IViewLine>& majorAxisLine() const override { return mMajorAxisLine; }
    const std::shared_ptr<IViewLine>& minorAxisLine() const override { return mMinorAxisLine; }

    void setCenterPoint(const std::shared_ptr<IViewPoint>& center) { mCenterPoint = center; }
    // Either line may be empty.
    void setAxisLines(const std::shared_ptr<IViewLine>& majorAxisLine, const std::shared_ptr<IViewLine>& minorAxisLine)
    {
        mMajorAxisLine = majorAxisLine;
        mMinorAxisLine = minorAxisLine;
    }

private:
    std::shared_ptr<IViewPoint> mCenterPoint;
    std::shared_ptr<IViewLine> mMajorAxisLine;
    std::shared_ptr<IViewLine> mMinorAxisLine;
};

class ViewSpline : public ViewCurve<ViewSpline, IViewSpline, KrGeNurbCurve3d> {
public:
    ViewSpline() = default;

    bool isDefinedByControlPoints() const override { return mIsDefinedByControlPoints; }
    const std::vector<std::shared_ptr<IViewPoint>>& fitPoints() const override { return mFitPoints; }
    std::shared_ptr<IViewLine> tangentHandle(uint64_t index) const override;
    std::shared_ptr<IViewGeometry> fitPointLink(uint64_t index) const override;
    const std::vector<std::shared_ptr<IViewLine>>& controlEdges() const override { return mControlEdges; }

    void setDefinedByControlPoints(bool isDefinedByControlPoints)
    {
        mIsDefinedByControlPoints = isDefinedByControlPoints;
    }
    // The lists are taken as given; nothing is linked.
    void setFitPoints(std::vector<std::shared_ptr<IViewPoint>> fitPoints) { mFitPoints = std::move(fitPoints); }
    void setControlEdges(std::vector<std::shared_ptr<IViewLine>> edges) { mControlEdges = std::move(edges); }
    // The handle of the fit point with that index; replaces an earlier one. Marks nothing on the line.
    void setTangentHandle(uint64_t index, const std::shared_ptr<IViewLine>& handle) { mTangentHandles[index] = handle; }

private:
    bool mIsDefinedByControlPoints = false;
    std::vector<std::shared_ptr<IViewPoint>> mFitPoints;
    std::vector<std::shared_ptr<IViewLine>> mControlEdges;
    // Fit-point index -> tangent handle line.
    std::unordered_map<uint64_t, std::shared_ptr<IViewLine>> mTangentHandles;
    // Never filled by the reader.
    std::unordered_map<uint64_t, std::shared_ptr<IViewGeometry>> mFitPointLinks;
};

class ViewConicCurve : public ViewCurve<ViewConicCurve, IViewConicCurve, KrGeNurbCurve3d> {
public:
    ViewConicCurve() = default;

    std::shared_ptr<IViewPoint> apexPoint() const override { return mApexPoint; }
    double rho() const override { return mRho; }
    std::shared_ptr<Parameter> rhoParameter() const override { return mRhoParameter; }

    void setApexPoint(const std::shared_ptr<IViewPoint>& apex) { mApexPoint = apex; }
    // The value and the parameter it came from (empty when the sketch gives none).
    void setRho(double rho, const std::shared_ptr<Parameter>& rhoParameter)
    {
        mRho = rho;
        mRhoParameter = rhoParameter;
    }

private:
    std::shared_ptr<IViewPoint> mApexPoint;
    // The sketch's value when it gives one.
    double mRho = 0.75;
    std::shared_ptr<Parameter> mRhoParameter;
};

}  // namespace Vemo
