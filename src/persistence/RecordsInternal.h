// What every record of a saved engine state shares: the class traits each type is declared to the
// serialization library with (class version, tracking, class information), the serialize operations of
// the records that need no private access, the references by identifier that stand in for the host's
// views and geometry, and the helpers for lengths, hash maps and owning pointers. Every source that
// saves or loads a record includes this header, so that all of them see the same traits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/detail/stack_constructor.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/serialization.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/unique_ptr.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>
#include <boost/serialization/weak_ptr.hpp>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/EqualConstraint.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/Object.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/persistence/ArchivesInternal.h"
#include "vemo/persistence/StdOptionalInternal.h"

namespace Vemo {
namespace archive {

// ---------------------------------------------------------------------------------------------
// The records of the views' bookkeeping objects: built while saving, read and dropped while loading.

// One view with the bookkeeping records of the view, its points and its curves.
struct ViewImplWrapper {
    std::shared_ptr<IView> view;
};

// One point or curve with its kind and the record of its bookkeeping object.
struct GeometryImplWrapper {
    std::shared_ptr<IViewGeometry> geometry;
};

// Old references by identifier, read only from states of older versions.
struct ViewEdgeData {
    std::uint64_t viewId = 0;
    std::uint64_t viewEdgeId = 0;
};

struct DimensionEdgeData {
    ViewEdgeData viewEdgeData;
};

struct FungibleDimensionPointData {
    DimensionEdgeData dimEdgeData;
    std::int32_t pointType = 0;
};

// The recipes of the oldest engine records: a list of recipe records stored by value, read only.
struct RecipeValueList {
    std::vector<std::unique_ptr<DimensionRecipe>> recipes;
};

// A hash map written in the library's form for hash maps ("count", "bucket_count", "item_version", then
// one "item" per entry), with the entries in ascending key order and the bucket count a map of that many
// entries is given, so that the same content always gives the same bytes. Loading reserves by the stored
// count (which the archive has checked against the input) and never by the stored bucket count. The record
// stands where the map would stand and carries the map's class traits, so the bytes are the library's.
template <class Map, class Less = std::less<typename Map::key_type>>
struct UnorderedMapRecord {
    Map& map;
};

// The order of view keys: by view identifier, empty views first.
struct ViewIdLess {
    bool operator()(const std::shared_ptr<IView>& a, const std::shared_ptr<IView>& b) const
    {
        if (!a || !b) {
            return !a && b;
        }
        return a->id() < b->id();
    }
};

// What a reference writes for an empty pointer: identifiers that name nothing.
constexpr std::uint64_t kNoObjectId = std::numeric_limits<std::uint64_t>::max();

// The mixin of the input archive a record is loaded with.
template <class Archive>
iarchive_impl& loading(Archive& ar)
{
    return static_cast<iarchive_impl&>(ar);
}

// A stored class version above the one this build writes for the record (its class trait below) is
// refused.
template <class Record>
void checkVersion(unsigned int stored)
{
    if (stored > static_cast<unsigned int>(boost::serialization::version<Record>::value)) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version);
    }
}

}  // namespace archive

// ---------------------------------------------------------------------------------------------
// Serialize operations of the records without private state (defined in the record sources).

template <class Archive>
void serialize(Archive& ar, Object& object, unsigned int version);
template <class Archive>
void serialize(Archive& ar, NonFungibleDimensionPoint& point, unsigned int version);
template <class Archive>
void serialize(Archive& ar, ContourEdge& edge, unsigned int version);
template <class Archive>
void serialize(Archive& ar, UniqueSection& section, unsigned int version);
template <class Archive>
void serialize(Archive& ar, UniqueSectionInLoop& sections, unsigned int version);
template <class Archive>
void serialize(Archive& ar, AutoDimensionViewChainInfo& chain, unsigned int version);
template <class Archive>
void serialize(Archive& ar, RecipeSettings& settings, unsigned int version);
template <class Archive>
void serialize(Archive& ar, DimensionEngineSettings& settings, unsigned int version);
template <class Archive>
void serialize(Archive& ar, AlgoSettingStore& store, unsigned int version);
template <class Archive>
void serialize(Archive& ar, BitSet<2>& bits, unsigned int version);

template <class Archive>
void serialize(Archive& ar, IViewImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewGeometryImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewPointImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewCurveImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewLineImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewCircArcImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewEllipticalArcImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewSplineImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewConicCurveImpl& impl, unsigned int version);
template <class Archive>
void serialize(Archive& ar, IViewGenericCurveImpl& impl, unsigned int version);

namespace archive {

template <class Archive>
void serialize(Archive& ar, ViewImplWrapper& wrapper, unsigned int version);
template <class Archive>
void serialize(Archive& ar, GeometryImplWrapper& wrapper, unsigned int version);
template <class Archive>
void serialize(Archive& ar, ViewEdgeData& data, unsigned int version);
template <class Archive>
void serialize(Archive& ar, DimensionEdgeData& data, unsigned int version);
template <class Archive>
void serialize(Archive& ar, FungibleDimensionPointData& data, unsigned int version);
template <class Archive>
void serialize(Archive& ar, RecipeValueList& list, unsigned int version);

// One view record per view that viewChain lists for the view, in that order.
std::vector<ViewImplWrapper> makeViewImplWrappers(const std::shared_ptr<IView>& view);

// ---------------------------------------------------------------------------------------------
// Hash maps

template <class Archive, class Map, class Less>
void serialize(Archive& ar, UnorderedMapRecord<Map, Less>& record, const unsigned int /*version*/)
{
    using Value = typename Map::value_type;
    using boost::serialization::collection_size_type;
    using boost::serialization::item_version_type;
    using boost::serialization::make_nvp;

    if constexpr (Archive::is_saving::value) {
        std::vector<const Value*> entries;
        entries.reserve(record.map.size());
        for (const auto& entry : record.map) {
            entries.push_back(&entry);
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Value* a, const Value* b) { return Less()(a->first, b->first); });
        Map sized;
        sized.reserve(entries.size());
        const collection_size_type count(entries.size());
        const collection_size_type bucket_count(sized.bucket_count());
        const item_version_type item_version(boost::serialization::version<Value>::value);
        ar << make_nvp("count", count);
        ar << make_nvp("bucket_count", bucket_count);
        ar << make_nvp("item_version", item_version);
        for (const Value* entry : entries) {
            ar << make_nvp("item", *entry);
        }
    } else {
        collection_size_type count;
        collection_size_type bucket_count;
        item_version_type item_version(0);
        ar >> make_nvp("count", count);
        loading(ar).skipNextCountCheck();
        ar >> make_nvp("bucket_count", bucket_count);
        if (boost::serialization::library_version_type(3) < ar.get_library_version()) {
            ar >> make_nvp("item_version", item_version);
        }
        record.map.clear();
        record.map.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            boost::serialization::detail::stack_construct<Archive, Value> item(ar, item_version);
            ar >> make_nvp("item", item.reference());
            const auto inserted = record.map.insert(std::move(item.reference()));
            if (inserted.second) {
                ar.reset_object_address(&inserted.first->second, &item.reference().second);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// References to the host's views and geometry

template <class Archive, class Geometry>
void serializeGeometryReference(Archive& ar, std::shared_ptr<Geometry>& geometry)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        std::uint64_t viewId = kNoObjectId;
        std::uint64_t viewGeometryId = kNoObjectId;
        if (geometry) {
            if (const std::shared_ptr<IView> view = geometry->view()) {
                viewId = view->id();
            }
            viewGeometryId = geometry->id();
        }
        ar << make_nvp("viewId", viewId);
        ar << make_nvp("viewGeometryId", viewGeometryId);
    } else {
        std::uint64_t viewId = 0;
        std::uint64_t viewGeometryId = 0;
        ar >> make_nvp("viewId", viewId);
        ar >> make_nvp("viewGeometryId", viewGeometryId);
        std::shared_ptr<IViewGeometry> found;
        if (viewId != kNoObjectId || viewGeometryId != kNoObjectId) {
            found = loading(ar).findGeometry(viewId, viewGeometryId);
        }
        geometry = std::dynamic_pointer_cast<Geometry>(std::move(found));
    }
}

}  // namespace archive

template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IView>& view, const unsigned int /*version*/)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_saving::value) {
        std::uint64_t viewid = view ? view->id() : archive::kNoObjectId;
        ar << make_nvp("viewid", viewid);
    } else {
        std::uint64_t viewid = 0;
        ar >> make_nvp("viewid", viewid);
        view = viewid == archive::kNoObjectId ? nullptr : archive::loading(ar).findView(viewid);
    }
}

template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IViewGeometry>& geometry, const unsigned int /*version*/)
{
    archive::serializeGeometryReference(ar, geometry);
}
template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IViewPoint>& point, const unsigned int /*version*/)
{
    archive::serializeGeometryReference(ar, point);
}
template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IViewCurve>& curve, const unsigned int /*version*/)
{
    archive::serializeGeometryReference(ar, curve);
}
template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IViewLine>& line, const unsigned int /*version*/)
{
    archive::serializeGeometryReference(ar, line);
}
template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IViewCircArc>& arc, const unsigned int /*version*/)
{
    archive::serializeGeometryReference(ar, arc);
}
template <class Archive>
void serialize(Archive& ar, std::shared_ptr<IViewEllipticalArc>& arc, const unsigned int /*version*/)
{
    archive::serializeGeometryReference(ar, arc);
}

namespace archive {

// A line that may be empty: the presence flag under the first name, then, when set, the reference under
// the second.
template <class Archive>
void saveOptionalGeometryReference(Archive& ar, const std::shared_ptr<IViewLine>& line, const char* flagName,
                                   const char* referenceName)
{
    const bool present = static_cast<bool>(line);
    ar << boost::serialization::make_nvp(flagName, present);
    if (present) {
        ar << boost::serialization::make_nvp(referenceName, line);
    }
}

template <class Archive>
void loadOptionalGeometryReference(Archive& ar, std::shared_ptr<IViewLine>& line, const char* flagName,
                                   const char* referenceName)
{
    bool present = false;
    ar >> boost::serialization::make_nvp(flagName, present);
    if (present) {
        ar >> boost::serialization::make_nvp(referenceName, line);
    } else {
        line.reset();
    }
}

}  // namespace archive

// ---------------------------------------------------------------------------------------------
// Owning pointers of the system's records. They keep the library's form; loading tells the archive
// which kind of owner takes the object over.

template <class Archive>
void serialize(Archive& ar, std::unique_ptr<AutoDimensionViewChainInfo>& chain, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::loading(ar).expectOwnedPointer();
    }
    boost::serialization::split_free(ar, chain, version);
}

template <class Archive>
void serialize(Archive& ar, std::unique_ptr<DimensionRecipe>& recipe, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::loading(ar).expectOwnedPointer();
    }
    boost::serialization::split_free(ar, recipe, version);
}

template <class Archive>
void serialize(Archive& ar, std::shared_ptr<FungibleConstraint>& proposal, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::loading(ar).expectPointerBase(
            boost::serialization::singleton<typename boost::serialization::type_info_implementation<
                FungibleConstraint>::type>::get_const_instance());
    }
    boost::serialization::split_free(ar, proposal, version);
}

}  // namespace Vemo

// ---------------------------------------------------------------------------------------------
// Plain values without class information.

namespace boost {
namespace serialization {

template <class Archive>
void serialize(Archive& ar, KrGePoint3d& point, const unsigned int /*version*/)
{
    ar& make_nvp("Px", point.x);
    ar& make_nvp("Py", point.y);
    ar& make_nvp("Pz", point.z);
}

template <class Archive>
void serialize(Archive& ar, KrGeVector3d& vector, const unsigned int /*version*/)
{
    ar& make_nvp("x", vector.x);
    ar& make_nvp("y", vector.y);
    ar& make_nvp("z", vector.z);
}

// The hash map record carries the traits of the map it stands for: class information, version 0, not
// tracked (the map is never saved through a pointer).
template <class Map, class Less>
struct tracking_level<Vemo::archive::UnorderedMapRecord<Map, Less>> {
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};

}  // namespace serialization
}  // namespace boost

// ---------------------------------------------------------------------------------------------
// Class traits

BOOST_CLASS_IMPLEMENTATION(KrGePoint3d, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(KrGePoint3d, boost::serialization::track_never)
BOOST_CLASS_IMPLEMENTATION(KrGeVector3d, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(KrGeVector3d, boost::serialization::track_never)

BOOST_CLASS_VERSION(Vemo::DimensionEngine, 6)
BOOST_CLASS_TRACKING(Vemo::DimensionEngine, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::AutoDimensionViewChainInfo, 2)
BOOST_CLASS_TRACKING(Vemo::AutoDimensionViewChainInfo, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::DimensionRecipe, 8)
BOOST_CLASS_TRACKING(Vemo::DimensionRecipe, boost::serialization::track_selectively)

BOOST_CLASS_VERSION(Vemo::RecipeSettings, 4)
BOOST_CLASS_TRACKING(Vemo::RecipeSettings, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::DimensionEngineSettings, 3)
BOOST_CLASS_TRACKING(Vemo::DimensionEngineSettings, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::AlgoSettingStore, 1)
BOOST_CLASS_TRACKING(Vemo::AlgoSettingStore, boost::serialization::track_never)

BOOST_CLASS_VERSION(Vemo::Object, 2)
BOOST_CLASS_TRACKING(Vemo::Object, boost::serialization::track_selectively)

BOOST_CLASS_VERSION(Vemo::archive::ViewImplWrapper, 1)
BOOST_CLASS_TRACKING(Vemo::archive::ViewImplWrapper, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::archive::GeometryImplWrapper, 1)
BOOST_CLASS_TRACKING(Vemo::archive::GeometryImplWrapper, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewGeometryImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewGeometryImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewPointImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewPointImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewCurveImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewCurveImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewLineImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewLineImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewCircArcImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewCircArcImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewEllipticalArcImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewEllipticalArcImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewSplineImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewSplineImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewConicCurveImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewConicCurveImpl, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::IViewGenericCurveImpl, 1)
BOOST_CLASS_TRACKING(Vemo::IViewGenericCurveImpl, boost::serialization::track_never)

BOOST_CLASS_VERSION(Vemo::AutoDimensionViewData, 5)
BOOST_CLASS_TRACKING(Vemo::AutoDimensionViewData, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::NonFungibleDimensionPoint, 2)
BOOST_CLASS_TRACKING(Vemo::NonFungibleDimensionPoint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::Loop, 1)
BOOST_CLASS_TRACKING(Vemo::Loop, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::Contour, 1)
BOOST_CLASS_TRACKING(Vemo::Contour, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::ContourEdge, 1)
BOOST_CLASS_TRACKING(Vemo::ContourEdge, boost::serialization::track_selectively)
BOOST_CLASS_VERSION(Vemo::UniqueSection, 1)
BOOST_CLASS_TRACKING(Vemo::UniqueSection, boost::serialization::track_selectively)
BOOST_CLASS_VERSION(Vemo::UniqueSectionInLoop, 1)
BOOST_CLASS_TRACKING(Vemo::UniqueSectionInLoop, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::archive::ViewEdgeData, 1)
BOOST_CLASS_TRACKING(Vemo::archive::ViewEdgeData, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::archive::DimensionEdgeData, 1)
BOOST_CLASS_TRACKING(Vemo::archive::DimensionEdgeData, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::archive::FungibleDimensionPointData, 1)
BOOST_CLASS_TRACKING(Vemo::archive::FungibleDimensionPointData, boost::serialization::track_never)
// The traits of the library's lists, whose form the record keeps.
BOOST_CLASS_VERSION(Vemo::archive::RecipeValueList, 0)
BOOST_CLASS_TRACKING(Vemo::archive::RecipeValueList, boost::serialization::track_never)

BOOST_CLASS_VERSION(Vemo::BitSet<2>, 1)
BOOST_CLASS_TRACKING(Vemo::BitSet<2>, boost::serialization::track_never)
BOOST_CLASS_VERSION(Vemo::FungibleConstraint, 2)
BOOST_CLASS_TRACKING(Vemo::FungibleConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::FungibleDimension, 3)
BOOST_CLASS_TRACKING(Vemo::FungibleDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::NonFungibleConstraint, 2)
BOOST_CLASS_TRACKING(Vemo::NonFungibleConstraint, boost::serialization::track_always)

BOOST_CLASS_VERSION(Vemo::LinearDimension, 3)
BOOST_CLASS_TRACKING(Vemo::LinearDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::AngularDimension, 3)
BOOST_CLASS_TRACKING(Vemo::AngularDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::CircularDimension, 4)
BOOST_CLASS_TRACKING(Vemo::CircularDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::HoleAndThreadNote, 3)
BOOST_CLASS_TRACKING(Vemo::HoleAndThreadNote, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::EllipticalDimension, 1)
BOOST_CLASS_TRACKING(Vemo::EllipticalDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::ConcentricCirclesDimension, 1)
BOOST_CLASS_TRACKING(Vemo::ConcentricCirclesDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::ThreePointAngularDimension, 1)
BOOST_CLASS_TRACKING(Vemo::ThreePointAngularDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::LinearDiameterDimension, 1)
BOOST_CLASS_TRACKING(Vemo::LinearDiameterDimension, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::OffsetDimension, 1)
BOOST_CLASS_TRACKING(Vemo::OffsetDimension, boost::serialization::track_always)

BOOST_CLASS_VERSION(Vemo::AxisConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::AxisConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::HorizontalConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::HorizontalConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::VerticalConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::VerticalConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::TwoCurveConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::TwoCurveConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::ParallelConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::ParallelConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::PerpendicularConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::PerpendicularConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::ConcentricConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::ConcentricConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::EqualConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::EqualConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::SmoothConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::SmoothConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::TangentConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::TangentConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::CollinearConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::CollinearConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::OffsetConstraint, 1)
BOOST_CLASS_TRACKING(Vemo::OffsetConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::RectangularPatternConstraint, 2)
BOOST_CLASS_TRACKING(Vemo::RectangularPatternConstraint, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::CircularPatternConstraint, 2)
BOOST_CLASS_TRACKING(Vemo::CircularPatternConstraint, boost::serialization::track_always)

BOOST_CLASS_VERSION(Vemo::Parameter, 2)
BOOST_CLASS_TRACKING(Vemo::Parameter, boost::serialization::track_always)
BOOST_CLASS_VERSION(Vemo::ParameterTable, 1)
BOOST_CLASS_TRACKING(Vemo::ParameterTable, boost::serialization::track_always)

// Explicit instantiation of a record's serialize operation for the six archives of the system, in the
// source that defines it: the library's output archives and the system's input archives.
#define VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(X)                                                                           \
    X(::boost::archive::text_oarchive)                                                                                 \
    X(::boost::archive::binary_oarchive)                                                                               \
    X(::boost::archive::xml_oarchive)                                                                                  \
    X(::Vemo::archive::text_iarchive)                                                                                  \
    X(::Vemo::archive::binary_iarchive)                                                                                \
    X(::Vemo::archive::xml_iarchive)
