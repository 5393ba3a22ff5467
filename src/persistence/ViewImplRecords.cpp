// The records of the bookkeeping objects of the engine's views and of their points and curves. They carry
// no field, only the class structure; loading them checks that every stored point or curve still has the
// kind that was saved.
#include <list>
#include <stdexcept>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

constexpr const char* kUnexpectedGeometryTypeMessage = "Unexpected geometry type";

// Derived is deduced from impl, so callers spell out only the archive and the base. Going through
// base_object makes the base run its own serialize, with its own version check on loading, under
// the element name given.
template <class Archive, class Base, class Derived>
void serializeImplBase(Archive& ar, Derived& impl, const char* name, unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<Derived>(version);
    }
    ar& boost::serialization::make_nvp(name, boost::serialization::base_object<Base>(impl));
}

// "Impl" of a geometry of the interface's kind, written as the kind's bookkeeping record: into the
// geometry's own bookkeeping object, or a stand-in when there is no geometry (or it has none of that
// class). Throws "Unexpected geometry type" when the geometry is not of the interface.
template <class Interface, class Impl, class Archive>
void serializeGeometryImpl(Archive& ar, const std::shared_ptr<IViewGeometry>& geometry)
{
    // Stays null when there is no geometry, when the geometry has no bookkeeping object (a
    // dynamic_cast of null gives null) or when that object is of another class.
    Impl* impl = nullptr;
    if (geometry) {
        // The check that catches a changed kind: if the stored type says line but the restored
        // geometry is a point, the cast fails and this throws before any of "Impl" is read. A null
        // geometry skips the check.
        if (!std::dynamic_pointer_cast<Interface>(geometry)) {
            throw std::runtime_error(kUnexpectedGeometryTypeMessage);
        }
        impl = dynamic_cast<Impl*>(geometry->impl());
    }
    if (impl != nullptr) {
        ar& boost::serialization::make_nvp("Impl", *impl);
    } else {
        // The element still has to be written or read, or the archive would be out of step for
        // whatever follows. What is loaded into this temporary is dropped with it.
        Impl standIn;
        ar& boost::serialization::make_nvp("Impl", standIn);
    }
}

// Chooses the record by the number passed in, not by asking the geometry. On saving that number is
// the geometry's own type, on loading the one stored beside it, so both directions pick the same
// record. A new kind needs a case here as well as its own record.
template <class Archive>
void serializeGeometryImplOfType(Archive& ar, std::int32_t type, const std::shared_ptr<IViewGeometry>& geometry)
{
    switch (static_cast<GeometryType>(type)) {
    case GeometryType::Point:
        serializeGeometryImpl<IViewPoint, IViewPointImpl>(ar, geometry);
        break;
    case GeometryType::Line:
        serializeGeometryImpl<IViewLine, IViewLineImpl>(ar, geometry);
        break;
    case GeometryType::CircArc:
        serializeGeometryImpl<IViewCircArc, IViewCircArcImpl>(ar, geometry);
        break;
    case GeometryType::EllipticalArc:
        serializeGeometryImpl<IViewEllipticalArc, IViewEllipticalArcImpl>(ar, geometry);
        break;
    case GeometryType::Spline:
        serializeGeometryImpl<IViewSpline, IViewSplineImpl>(ar, geometry);
        break;
    case GeometryType::ConicCurve:
        serializeGeometryImpl<IViewConicCurve, IViewConicCurveImpl>(ar, geometry);
        break;
    case GeometryType::GenericCurve:
        serializeGeometryImpl<IViewGenericCurve, IViewGenericCurveImpl>(ar, geometry);
        break;
    // Neither direction touches "Impl" here, so saving and loading stay in step; the geometry is
    // not checked against an interface either.
    default:
        // Another kind has no bookkeeping record.
        break;
    }
}

// One wrapper per point or curve of the list; empty entries have no place in the saved form.
template <class List>
std::vector<archive::GeometryImplWrapper> wrappersOf(const List& list)
{
    std::vector<archive::GeometryImplWrapper> wrappers;
    // An upper bound: a list of five with two empty entries reserves five places and fills three.
    wrappers.reserve(list.size());
    for (const auto& geometry : list) {
        // Needed for more than tidiness: saving a GeometryImplWrapper calls type() on its geometry
        // without testing for null.
        if (geometry) {
            wrappers.push_back(archive::GeometryImplWrapper{geometry});
        }
    }
    return wrappers;
}

}  // namespace

// An empty record: no value is stored, and on loading only the class version is checked. It still
// has to exist so that "Impl" of a view can be written and read like the others.
template <class Archive>
void serialize(Archive& /*ar*/, IViewImpl& /*impl*/, unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<IViewImpl>(version);
    }
}

// The end of every geometry record's nesting. A line, for instance, goes from its own record to
// "viewCurveImpl", then to "viewGeometryImpl", and stops here.
template <class Archive>
void serialize(Archive& /*ar*/, IViewGeometryImpl& /*impl*/, unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<IViewGeometryImpl>(version);
    }
}

// A point sits directly on the geometry base, so its record is one level shallower than that of a
// line or an arc.
template <class Archive>
void serialize(Archive& ar, IViewPointImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewGeometryImpl>(ar, impl, "viewGeometryImpl", version);
}

// The middle link shared by all curve kinds; it is reached through their base part.
template <class Archive>
void serialize(Archive& ar, IViewCurveImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewGeometryImpl>(ar, impl, "viewGeometryImpl", version);
}

// Loading a line checks three versions in turn: the line's, the curve's and the geometry's. The
// curve kinds below follow the same path.
template <class Archive>
void serialize(Archive& ar, IViewLineImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewCurveImpl>(ar, impl, "viewCurveImpl", version);
}

// Nothing of the arc's shape is stored here; the record holds just the nested base part.
template <class Archive>
void serialize(Archive& ar, IViewCircArcImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewCurveImpl>(ar, impl, "viewCurveImpl", version);
}

template <class Archive>
void serialize(Archive& ar, IViewEllipticalArcImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewCurveImpl>(ar, impl, "viewCurveImpl", version);
}

// The element name is that of the base, the same for each curve kind, so the name alone does not
// tell the kinds apart; the stored "GeometryType" does.
template <class Archive>
void serialize(Archive& ar, IViewSplineImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewCurveImpl>(ar, impl, "viewCurveImpl", version);
}

template <class Archive>
void serialize(Archive& ar, IViewConicCurveImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewCurveImpl>(ar, impl, "viewCurveImpl", version);
}

// Generic curves have a class and a case of their own and do not fall into the default branch of
// the switch above.
template <class Archive>
void serialize(Archive& ar, IViewGenericCurveImpl& impl, unsigned int version)
{
    serializeImplBase<Archive, IViewCurveImpl>(ar, impl, "viewCurveImpl", version);
}

namespace archive {

// The view comes first because on loading "Impl" is read into the bookkeeping object of the view
// just restored. Saving dereferences both the view and its bookkeeping object, so neither may be
// null there.
template <class Archive>
void serialize(Archive& ar, ViewImplWrapper& wrapper, unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("View", wrapper.view);
        const IViewImpl& impl = *wrapper.view->impl();
        ar << make_nvp("Impl", impl);
        // Kept in a named local because make_nvp takes a reference. The same filtering applies to
        // the curves below.
        const std::vector<GeometryImplWrapper> points = wrappersOf(wrapper.view->points());
        ar << make_nvp("PointImpl", points);
        const std::vector<GeometryImplWrapper> curves = wrappersOf(wrapper.view->edges());
        ar << make_nvp("CurveImpl", curves);
    } else {
        checkVersion<ViewImplWrapper>(version);
        ar >> make_nvp("View", wrapper.view);
        // Loading accepts a missing view or bookkeeping object: the element is then read into a
        // temporary to keep the archive position right.
        if (wrapper.view && wrapper.view->impl() != nullptr) {
            ar >> make_nvp("Impl", *wrapper.view->impl());
        } else {
            IViewImpl standIn;
            ar >> make_nvp("Impl", standIn);
        }
        // Each element checks its geometry while it loads; the lists are dropped.
        std::vector<GeometryImplWrapper> points;
        ar >> make_nvp("PointImpl", points);
        std::vector<GeometryImplWrapper> curves;
        ar >> make_nvp("CurveImpl", curves);
    }
}

// The type number is stored between the geometry and its "Impl" because loading must know the kind
// before it can read the record that follows.
template <class Archive>
void serialize(Archive& ar, GeometryImplWrapper& wrapper, unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("Geometry", wrapper.geometry);
        // Converted to 32 bits so that the stored width does not depend on the enum's underlying
        // type.
        const auto type = static_cast<std::int32_t>(wrapper.geometry->type());
        ar << make_nvp("GeometryType", type);
        serializeGeometryImplOfType(ar, type, wrapper.geometry);
    } else {
        checkVersion<GeometryImplWrapper>(version);
        ar >> make_nvp("Geometry", wrapper.geometry);
        std::int32_t type = -1;
        ar >> make_nvp("GeometryType", type);
        // Uses the number from the archive, not the restored geometry's type(): it tells which
        // record was written, and comparing it with the geometry is what reveals a mismatch.
        serializeGeometryImplOfType(ar, type, wrapper.geometry);
    }
}

// Gives one wrapper per non-null view, in the order viewChain lists them; a null view gives an
// empty list. Dropping null views here meets the precondition of saving a ViewImplWrapper.
std::vector<ViewImplWrapper> makeViewImplWrappers(const std::shared_ptr<IView>& view)
{
    std::vector<ViewImplWrapper> wrappers;
    if (!view) {
        return wrappers;
    }
    std::list<std::shared_ptr<IView>> chain;
    viewChain(view, chain);
    for (const auto& chainView : chain) {
        if (chainView) {
            wrappers.push_back(ViewImplWrapper{chainView});
        }
    }
    return wrappers;
}

}  // namespace archive

// The two wrappers live in the nested namespace and need the archive:: prefix. A bookkeeping class
// left out of this list has no definition to link against.
#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void serialize<Archive>(Archive&, IViewImpl&, unsigned int);                                              \
    template void serialize<Archive>(Archive&, IViewGeometryImpl&, unsigned int);                                      \
    template void serialize<Archive>(Archive&, IViewPointImpl&, unsigned int);                                         \
    template void serialize<Archive>(Archive&, IViewCurveImpl&, unsigned int);                                         \
    template void serialize<Archive>(Archive&, IViewLineImpl&, unsigned int);                                          \
    template void serialize<Archive>(Archive&, IViewCircArcImpl&, unsigned int);                                       \
    template void serialize<Archive>(Archive&, IViewEllipticalArcImpl&, unsigned int);                                 \
    template void serialize<Archive>(Archive&, IViewSplineImpl&, unsigned int);                                        \
    template void serialize<Archive>(Archive&, IViewConicCurveImpl&, unsigned int);                                    \
    template void serialize<Archive>(Archive&, IViewGenericCurveImpl&, unsigned int);                                  \
    template void archive::serialize<Archive>(Archive&, archive::ViewImplWrapper&, unsigned int);                      \
    template void archive::serialize<Archive>(Archive&, archive::GeometryImplWrapper&, unsigned int);
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
