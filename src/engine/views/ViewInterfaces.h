// The view interfaces a host implements (views, points and the six curve kinds), the engine's own
// bookkeeping objects that every view object carries, and the host feature classes the engine recognises.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vemo/engine/views/Extents.h"
#include "vemo/krge/KrGeMatrix3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"

class KrGeCurve3d;

namespace Vemo {

class IView;
class IViewGeometry;
class IViewPoint;
class IViewCurve;
class IViewLine;
class Feature;
class Parameter;
struct NonFungibleDimensionPoint;

// What IViewGeometry::type answers; every interface kind answers its own constant.
enum class GeometryType : int32_t {
    Point = 0,
    Line = 1,
    CircArc = 2,
    EllipticalArc = 3,
    Spline = 4,
    ConicCurve = 5,
    GenericCurve = 6,
};

// ---------------------------------------------------------------------------------------------
// Bookkeeping objects. Each view object creates one in its constructor and owns it for its whole
// life; persistence saves them as identity records without fields.

// Per-view bookkeeping: the back pointer to the view and the lazily computed extents of its curves.
class IViewImpl {
public:
    IViewImpl() = default;
    IViewImpl(const IViewImpl&) = delete;
    IViewImpl& operator=(const IViewImpl&) = delete;

    IView* view = nullptr;
    std::optional<Extents> cachedExtents;
};

// Per-geometry bookkeeping; the dynamic type of the object names the geometry's kind.
class IViewGeometryImpl {
public:
    IViewGeometryImpl() = default;
    IViewGeometryImpl(const IViewGeometryImpl&) = delete;
    IViewGeometryImpl& operator=(const IViewGeometryImpl&) = delete;
    virtual ~IViewGeometryImpl();

    IViewGeometry* geometry = nullptr;
};

// A view point's bookkeeping: the weak back-link to the dimension point that currently holds the point.
class IViewPointImpl : public IViewGeometryImpl {
public:
    IViewPointImpl() = default;
    ~IViewPointImpl() override;

    std::weak_ptr<NonFungibleDimensionPoint> dimensionPoint;
};

class IViewCurveImpl : public IViewGeometryImpl {
public:
    IViewCurveImpl() = default;
    ~IViewCurveImpl() override;
};

class IViewLineImpl : public IViewCurveImpl {
public:
    ~IViewLineImpl() override;
};

class IViewCircArcImpl : public IViewCurveImpl {
public:
    ~IViewCircArcImpl() override;
};

class IViewEllipticalArcImpl : public IViewCurveImpl {
public:
    ~IViewEllipticalArcImpl() override;
};

class IViewSplineImpl : public IViewCurveImpl {
public:
    ~IViewSplineImpl() override;
};

class IViewConicCurveImpl : public IViewCurveImpl {
public:
    ~IViewConicCurveImpl() override;
};

class IViewGenericCurveImpl : public IViewCurveImpl {
public:
    ~IViewGenericCurveImpl() override;
};

// ---------------------------------------------------------------------------------------------
// Host feature classes: the engine tests their dynamic type and asks whether two of them are alike.

class Feature {
public:
    // True when this feature and the other describe alike holes or threads, so that one note can stand for
    // both; hosts override it. By default a feature is alike only to itself (the same object).
    virtual bool isSimilarTo(const std::shared_ptr<Feature>& other) const;
    virtual ~Feature();
};

class HoleFeature : public Feature {
public:
    ~HoleFeature() override;
};

class ThreadFeature : public Feature {
public:
    ~ThreadFeature() override;
};

// ---------------------------------------------------------------------------------------------
// Views.

class IView {
public:
    IView();
    IView(const IView&) = delete;
    IView(IView&&) = delete;
    IView& operator=(const IView&) = delete;
    IView& operator=(IView&&) = delete;
    virtual ~IView();

    // The view this one was derived from; empty for a base view.
    virtual std::shared_ptr<IView> parentView() const = 0;
    virtual const std::vector<std::shared_ptr<IView>>& childViews() const = 0;
    // The curves every analysis and generator walks.
    virtual const std::vector<std::shared_ptr<IViewCurve>>& edges() const = 0;
    virtual const std::vector<std::shared_ptr<IViewPoint>>& points() const = 0;
    // Curves the host keeps apart from edges(); only redundancy removal and persistence read them.
    virtual const std::vector<std::shared_ptr<IViewCurve>>& specialEdges() const = 0;
    // Further geometry, read only by persistence (registered by id).
    virtual const std::vector<std::shared_ptr<IViewGeometry>>& otherGeometries() const = 0;
    virtual const KrGePoint3d& cameraPosition() const = 0;
    virtual const KrGePoint3d& cameraTarget() const = 0;
    virtual const KrGeVector3d& cameraUpVector() const = 0;
    virtual const KrGeMatrix3d& viewToModelTransform() const = 0;
    virtual const KrGeMatrix3d& modelToViewTransform() const = 0;
    // Unique within the host's chain of views.
    virtual uint64_t id() const = 0;

    // The engine's bookkeeping object of this view; never null.
    IViewImpl* impl() const { return mImpl.get(); }

private:
    std::unique_ptr<IViewImpl> mImpl;
};

// ---------------------------------------------------------------------------------------------
// View geometry.

class IViewGeometry {
public:
    IViewGeometry(const IViewGeometry&) = delete;
    IViewGeometry(IViewGeometry&&) = delete;
    IViewGeometry& operator=(const IViewGeometry&) = delete;
    IViewGeometry& operator=(IViewGeometry&&) = delete;
    virtual ~IViewGeometry();

    virtual GeometryType type() const = 0;
    virtual std::shared_ptr<IView> view() const = 0;
    // Linked to (projected from) geometry outside the view.
    virtual bool isLinked() const = 0;
    virtual bool isFixed() const = 0;
    virtual bool isFullyConstrained() const = 0;
    virtual bool isVisible() const = 0;
    // Unique within the geometry's view.
    virtual uint64_t id() const = 0;
    // The geometry this one was derived from; none unless the host says otherwise.
    virtual std::shared_ptr<IViewGeometry> sourceGeometry() const;

    // The engine's bookkeeping object of this geometry (null only if a host subclass passed none).
    IViewGeometryImpl* impl() const { return mImpl.get(); }

protected:
    // Takes the bookkeeping object over and points it back at this geometry.
    explicit IViewGeometry(std::unique_ptr<IViewGeometryImpl> impl);

private:
    std::unique_ptr<IViewGeometryImpl> mImpl;
};

class IViewPoint : public IViewGeometry {
public:
    IViewPoint();
    ~IViewPoint() override;

    GeometryType type() const final { return GeometryType::Point; }

    // Where the point lies, in view coordinates.
    virtual const KrGePoint3d& position() const = 0;
    // The curves that use this point as start, end, centre or apex point.
    virtual std::vector<std::shared_ptr<IViewCurve>> curves() const = 0;

    // The point's bookkeeping object, with its back-link to a dimension point.
    IViewPointImpl* impl() const { return static_cast<IViewPointImpl*>(IViewGeometry::impl()); }

    // The argument as a point when it is one (sharing ownership), else empty.
    static std::shared_ptr<IViewPoint> cast(const std::shared_ptr<IViewGeometry>& geometry);
};

class IViewCurve : public IViewGeometry {
public:
    ~IViewCurve() override;

    // The curve's geometry in view coordinates; never null for a valid curve.
    virtual const KrGeCurve3d* curve() const = 0;
    virtual bool isConstruction() const = 0;
    virtual bool isCenterLine() const = 0;
    // A further flag of the host; the engine never reads it.
    virtual bool hostFlag() const = 0;
    // Both may be empty for a closed curve (full circle, full ellipse).
    virtual const std::shared_ptr<IViewPoint>& startPoint() const = 0;
    virtual const std::shared_ptr<IViewPoint>& endPoint() const = 0;
    // Exempts an arc from the small-arc rule (and a pair of lines from angular redundancy removal).
    virtual bool isExempt() const = 0;
    // The host feature the curve belongs to, empty when none.
    virtual std::shared_ptr<Feature> feature() const = 0;

    IViewCurveImpl* impl() const { return static_cast<IViewCurveImpl*>(IViewGeometry::impl()); }

protected:
    explicit IViewCurve(std::unique_ptr<IViewCurveImpl> impl);
};

class IViewLine : public IViewCurve {
public:
    IViewLine();
    ~IViewLine() override;

    GeometryType type() const final { return GeometryType::Line; }

    // The line is a tangent handle of a fitted spline.
    virtual bool isTangentHandle() const = 0;
    // Used only as a look-up key; empty when none.
    virtual std::shared_ptr<IViewGeometry> associatedGeometry() const = 0;
};

class IViewCircArc : public IViewCurve {
public:
    IViewCircArc();
    ~IViewCircArc() override;

    GeometryType type() const final { return GeometryType::CircArc; }

    virtual const std::shared_ptr<IViewPoint>& centerPoint() const = 0;
};

class IViewEllipticalArc : public IViewCurve {
public:
    IViewEllipticalArc();
    ~IViewEllipticalArc() override;

    GeometryType type() const final { return GeometryType::EllipticalArc; }

    virtual const std::shared_ptr<IViewPoint>& centerPoint() const = 0;
    // Each axis line is empty when the host has none.
    virtual const std::shared_ptr<IViewLine>& majorAxisLine() const = 0;
    virtual const std::shared_ptr<IViewLine>& minorAxisLine() const = 0;
};

class IViewSpline : public IViewCurve {
public:
    IViewSpline();
    ~IViewSpline() override;

    GeometryType type() const final { return GeometryType::Spline; }

    // True: described by its control polygon (controlEdges); false: by its fit points.
    virtual bool isDefinedByControlPoints() const = 0;
    // The interpolation points, in order.
    virtual const std::vector<std::shared_ptr<IViewPoint>>& fitPoints() const = 0;
    // The tangent handle line at the fit point with this index, empty when none.
    virtual std::shared_ptr<IViewLine> tangentHandle(uint64_t index) const = 0;
    // A host link found by fit-point index; the engine never calls it.
    virtual std::shared_ptr<IViewGeometry> fitPointLink(uint64_t index) const = 0;
    // The lines of the control polygon, in order.
    virtual const std::vector<std::shared_ptr<IViewLine>>& controlEdges() const = 0;
};

class IViewConicCurve : public IViewCurve {
public:
    IViewConicCurve();
    ~IViewConicCurve() override;

    GeometryType type() const final { return GeometryType::ConicCurve; }

    virtual std::shared_ptr<IViewPoint> apexPoint() const = 0;
    virtual double rho() const = 0;
    virtual std::shared_ptr<Parameter> rhoParameter() const = 0;
};

class IViewGenericCurve : public IViewCurve {
public:
    IViewGenericCurve();
    ~IViewGenericCurve() override;

    GeometryType type() const final { return GeometryType::GenericCurve; }
};

}  // namespace Vemo
