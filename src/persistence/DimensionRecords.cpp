// The records of the dimensions a requirement can save: the dimension base with its parameter, text
// position and driven flag, and the nine dimension classes with the geometry they measure, referred to by
// identifier. The four oldest classes also read their older forms: a proposal base in place of the
// dimension base, geometry named by old edge references, and linear dimensions between lists of points.
#include <vector>

#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/LinearDimMigrationInternal.h"
#include "vemo/persistence/Migrators.h"
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

// The stored direction that carried a vector after it.
constexpr std::int32_t kAlignedDirection = 2;

// The base part of the four oldest dimension classes: the dimension base, or in their first version the
// proposal base (then the dimension has no parameter, no text position and is not driven).
template <class Archive, class Dimension>
void serializeOldestBase(Archive& ar, Dimension& dimension, unsigned int version)
{
    using boost::serialization::base_object;
    using boost::serialization::make_nvp;
    if (Archive::is_saving::value || version >= 2) {
        ar& make_nvp("fungDim", base_object<FungibleDimension>(dimension));
    } else {
        ar& make_nvp("fungDim", base_object<FungibleConstraint>(dimension));
    }
}

// The geometry an old edge reference names, when it is of the kind; otherwise empty.
template <class Geometry, class Archive>
std::shared_ptr<Geometry> loadOldEdge(Archive& ar, const char* name)
{
    archive::DimensionEdgeData edge;
    ar >> boost::serialization::make_nvp(name, edge);
    return std::dynamic_pointer_cast<Geometry>(
        archive::loading(ar).findGeometry(edge.viewEdgeData.viewId, edge.viewEdgeData.viewEdgeId));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Dimension base

// The parameter is written as the object its weak link yields (empty once the parameter is gone); the
// first occurrence in a state writes the parameter in full, later ones refer to it.
template <class Archive>
void FungibleDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<FungibleDimension>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    if (Archive::is_saving::value || version >= 2) {
        ar& make_nvp("dimParameter", mParameter);
    }
    if (Archive::is_saving::value || version >= 3) {
        ar& make_nvp("textPosition", mTextPosition);
        ar& make_nvp("isDriven", mDriven);
    }
}

// ---------------------------------------------------------------------------------------------
// The four oldest classes

template <class Archive>
void LinearDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<LinearDimension>(version);
    }
    serializeOldestBase(ar, *this, version);
    if constexpr (Archive::is_saving::value) {
        const auto directionType = static_cast<std::int32_t>(mDirection);
        ar << make_nvp("startPt", mStartPoint);
        ar << make_nvp("endPt", mEndPoint);
        ar << make_nvp("directionType", directionType);
    } else if (version >= 3) {
        std::int32_t directionType = Aligned;
        ar >> make_nvp("startPt", mStartPoint);
        ar >> make_nvp("endPt", mEndPoint);
        ar >> make_nvp("directionType", directionType);
        mDirection = static_cast<Direction>(directionType);
    } else {
        // Once the dimension measured between two lists of dimension points; the conversion gives it two
        // points at once and widens it into further dimensions after the engine record.
        auto data = std::make_shared<MultiPointLinearDimensionData>();
        std::int32_t direction = 0;
        ar >> make_nvp("startPts", data->startPts);
        ar >> make_nvp("endPts", data->endPts);
        ar >> make_nvp("direction_enum", direction);
        if (direction == kAlignedDirection) {
            KrGeVector3d dropped;
            ar >> make_nvp("direction", dropped);
        }
        data->direction = static_cast<Direction>(direction);
        archive::iarchive_impl& loader = archive::loading(ar);
        if (archive::LinearDimMigrationContext* context = loader.migrationContext()) {
            context->addMultiPointDimension(*this, data);
        } else {
            // An old dimension in a state whose engine record is of the current form: it gets its two
            // points, and nothing is widened.
            const EngineDeserializer* deserializer = loader.deserializer();
            archive::LinearDimMigrationContext::convertToFirstPoints(
                *this, data, deserializer != nullptr ? deserializer->linearDimMigrator() : nullptr);
        }
    }
}

template <class Archive>
void AngularDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<AngularDimension>(version);
    }
    serializeOldestBase(ar, *this, version);
    if constexpr (Archive::is_loading::value) {
        if (version < 3) {
            mEdge1 = loadOldEdge<IViewLine>(ar, "edge1");
            mEdge2 = loadOldEdge<IViewLine>(ar, "edge2");
            return;
        }
    }
    ar& make_nvp("edge1", mEdge1);
    ar& make_nvp("edge2", mEdge2);
}

template <class Archive>
void CircularDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<CircularDimension>(version);
    }
    serializeOldestBase(ar, *this, version);
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("edge", mEdge);
        ar << make_nvp("isRadial", mIsRadial);
    } else {
        if (version >= 3) {
            ar >> make_nvp("edge", mEdge);
        } else {
            mEdge = loadOldEdge<IViewCircArc>(ar, "edge");
        }
        if (version >= 4) {
            ar >> make_nvp("isRadial", mIsRadial);
        } else {
            // The flag was not stored: radial for an open arc, diametral for a full circle.
            determineIsRadial();
        }
    }
}

template <class Archive>
void HoleAndThreadNote::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<HoleAndThreadNote>(version);
    }
    serializeOldestBase(ar, *this, version);
    if constexpr (Archive::is_loading::value) {
        if (version < 3) {
            // Old edge references; those that no longer name a curve are left out.
            std::vector<archive::DimensionEdgeData> edges;
            ar >> make_nvp("edges", edges);
            const archive::iarchive_impl& registry = archive::loading(ar);
            mEdges.clear();
            for (const auto& edge : edges) {
                auto curve = std::dynamic_pointer_cast<IViewCurve>(
                    registry.findGeometry(edge.viewEdgeData.viewId, edge.viewEdgeData.viewEdgeId));
                if (curve) {
                    mEdges.push_back(std::move(curve));
                }
            }
            return;
        }
    }
    ar& make_nvp("edges", mEdges);
}

// ---------------------------------------------------------------------------------------------
// The newer classes. The elliptical, linear diameter and offset dimensions write the proposal base, so
// their parameter, text position and driven flag are not saved.

template <class Archive>
void EllipticalDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<EllipticalDimension>(version);
    }
    ar& make_nvp("fungDim", boost::serialization::base_object<FungibleConstraint>(*this));
    ar& make_nvp("ellipse", mEllipse);
    if constexpr (Archive::is_saving::value) {
        const auto dimensionType = static_cast<std::int32_t>(mDimensionType);
        ar << make_nvp("dimensionType", dimensionType);
    } else {
        std::int32_t dimensionType = MajorRadius;
        ar >> make_nvp("dimensionType", dimensionType);
        mDimensionType = static_cast<EllipticalDimensionType>(dimensionType);
    }
}

template <class Archive>
void ConcentricCirclesDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<ConcentricCirclesDimension>(version);
    }
    ar& make_nvp("fungDim", boost::serialization::base_object<FungibleDimension>(*this));
    ar& make_nvp("circle1", mCircle1);
    ar& make_nvp("circle2", mCircle2);
}

template <class Archive>
void ThreePointAngularDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<ThreePointAngularDimension>(version);
    }
    ar& make_nvp("fungDim", boost::serialization::base_object<FungibleDimension>(*this));
    ar& make_nvp("point1", mPoint1);
    ar& make_nvp("anglePoint", mAnglePoint);
    ar& make_nvp("point2", mPoint2);
}

template <class Archive>
void LinearDiameterDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<LinearDiameterDimension>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    ar& make_nvp("line", mLine);
    ar& make_nvp("geometry", mGeometry);
}

template <class Archive>
void OffsetDimension::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<OffsetDimension>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    ar& make_nvp("line", mLine);
    ar& make_nvp("geometry", mGeometry);
}

#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void FungibleDimension::serialize<Archive>(Archive&, unsigned int);                                       \
    template void LinearDimension::serialize<Archive>(Archive&, unsigned int);                                         \
    template void AngularDimension::serialize<Archive>(Archive&, unsigned int);                                        \
    template void CircularDimension::serialize<Archive>(Archive&, unsigned int);                                       \
    template void HoleAndThreadNote::serialize<Archive>(Archive&, unsigned int);                                       \
    template void EllipticalDimension::serialize<Archive>(Archive&, unsigned int);                                     \
    template void ConcentricCirclesDimension::serialize<Archive>(Archive&, unsigned int);                              \
    template void ThreePointAngularDimension::serialize<Archive>(Archive&, unsigned int);                              \
    template void LinearDiameterDimension::serialize<Archive>(Archive&, unsigned int);                                 \
    template void OffsetDimension::serialize<Archive>(Archive&, unsigned int);
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
