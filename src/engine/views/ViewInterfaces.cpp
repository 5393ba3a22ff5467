// Constructors and destructors of the view interfaces: each object creates the bookkeeping object of its
// own kind and points it back at itself.
#include "vemo/engine/views/ViewInterfaces.h"

#include <utility>

namespace Vemo {

// The base destructor is virtual, so a derived record is destroyed correctly through the
// unique_ptr to the base type that IViewGeometry holds.
IViewGeometryImpl::~IViewGeometryImpl() = default;
IViewPointImpl::~IViewPointImpl() = default;
IViewCurveImpl::~IViewCurveImpl() = default;
IViewLineImpl::~IViewLineImpl() = default;
IViewCircArcImpl::~IViewCircArcImpl() = default;
IViewEllipticalArcImpl::~IViewEllipticalArcImpl() = default;
IViewSplineImpl::~IViewSplineImpl() = default;
IViewConicCurveImpl::~IViewConicCurveImpl() = default;
IViewGenericCurveImpl::~IViewGenericCurveImpl() = default;

bool Feature::isSimilarTo(const std::shared_ptr<Feature>& other) const
{
    // Compares addresses, not contents; an empty other gives false.
    return other.get() == this;
}

Feature::~Feature() = default;
HoleFeature::~HoleFeature() = default;
ThreadFeature::~ThreadFeature() = default;

IView::IView() : mImpl(std::make_unique<IViewImpl>())
{
    // The back pointer stays valid for the record's whole life because views can be neither copied
    // nor moved.
    mImpl->view = this;
}

IView::~IView() = default;

IViewGeometry::IViewGeometry(std::unique_ptr<IViewGeometryImpl> impl) : mImpl(std::move(impl))
{
    if (mImpl) {
        // Only the address is stored: the derived parts are not constructed yet, so virtual
        // methods must not be called through it here.
        mImpl->geometry = this;
    }
}

IViewGeometry::~IViewGeometry() = default;

std::shared_ptr<IViewGeometry> IViewGeometry::sourceGeometry() const
{
    return {};
}

// The record's class must match the interface, because IViewPoint::impl() downcasts with an
// unchecked static_cast.
IViewPoint::IViewPoint() : IViewGeometry(std::make_unique<IViewPointImpl>()) {}
IViewPoint::~IViewPoint() = default;

std::shared_ptr<IViewPoint> IViewPoint::cast(const std::shared_ptr<IViewGeometry>& geometry)
{
    // An empty argument gives an empty result, as does geometry of another kind.
    return std::dynamic_pointer_cast<IViewPoint>(geometry);
}

// Accepting only curve records keeps the static_cast in IViewCurve::impl() valid for every curve
// kind below.
IViewCurve::IViewCurve(std::unique_ptr<IViewCurveImpl> impl) : IViewGeometry(std::move(impl)) {}
IViewCurve::~IViewCurve() = default;

IViewLine::IViewLine() : IViewCurve(std::make_unique<IViewLineImpl>()) {}
IViewLine::~IViewLine() = default;

IViewCircArc::IViewCircArc() : IViewCurve(std::make_unique<IViewCircArcImpl>()) {}
IViewCircArc::~IViewCircArc() = default;

IViewEllipticalArc::IViewEllipticalArc() : IViewCurve(std::make_unique<IViewEllipticalArcImpl>()) {}
IViewEllipticalArc::~IViewEllipticalArc() = default;

IViewSpline::IViewSpline() : IViewCurve(std::make_unique<IViewSplineImpl>()) {}
IViewSpline::~IViewSpline() = default;

IViewConicCurve::IViewConicCurve() : IViewCurve(std::make_unique<IViewConicCurveImpl>()) {}
IViewConicCurve::~IViewConicCurve() = default;

IViewGenericCurve::IViewGenericCurve() : IViewCurve(std::make_unique<IViewGenericCurveImpl>()) {}
IViewGenericCurve::~IViewGenericCurve() = default;

}  // namespace Vemo
