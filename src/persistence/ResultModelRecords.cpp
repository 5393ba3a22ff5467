// The records of a recipe's result model that the recipe record holds: requirements, the proposal base,
// the 128-bit footprint, and the parameters with their table.
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

// Both words as a fixed array of two in the library's array form; a stored array of fewer words leaves
// the other words as they were.
template <class Archive>
void serialize(Archive& ar, BitSet<2>& bits, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<BitSet<2>>(version);
    }
    std::uint64_t words[2] = {bits.word(0), bits.word(1)};
    ar& boost::serialization::make_nvp("disabledAlgorithmsData", words);
    if constexpr (Archive::is_loading::value) {
        bits.setWord(0, words[0]);
        bits.setWord(1, words[1]);
    }
}

// Written only as the base part of a proposal record. The link to the owning requirement is not saved:
// the recipe restores it after loading.
template <class Archive>
void FungibleConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<FungibleConstraint>(version);
    }
    ar& make_nvp("object", static_cast<Object&>(*this));
    if constexpr (Archive::is_saving::value) {
        const auto zone = static_cast<std::int32_t>(mZone);
        ar << make_nvp("priority", mPriority);
        ar << make_nvp("zone", zone);
        ar << make_nvp("algoFootPrint", mFootPrint);
    } else {
        std::int32_t zone = 0;
        ar >> make_nvp("priority", mPriority);
        ar >> make_nvp("zone", zone);
        mZone = static_cast<std::uint8_t>(zone);
        if (version >= 2) {
            ar >> make_nvp("algoFootPrint", mFootPrint);
        } else {
            // Once the footprint's first word alone.
            std::uint64_t word = 0;
            ar >> make_nvp("algoFootPrint", word);
            mFootPrint.setWord(0, word);
        }
    }
}

namespace {

// The proposal classes that have a record, in the order in which every requirement record registers them
// with the archive. The archive numbers classes in the order in which it first meets or registers them,
// and a stored proposal carries only the number of its class; this order is therefore part of the format
// and must never change. The other proposal classes (symmetry, coincident, midpoint, polygon, tangent
// distance and offset curve) have no record and are not registered: the archive refuses to save them.
template <class Archive>
void registerProposalClasses(Archive& ar)
{
    ar.template register_type<LinearDimension>();
    ar.template register_type<CircularDimension>();
    ar.template register_type<HoleAndThreadNote>();
    ar.template register_type<AngularDimension>();
    ar.template register_type<HorizontalConstraint>();
    ar.template register_type<VerticalConstraint>();
    ar.template register_type<ConcentricConstraint>();
    ar.template register_type<CollinearConstraint>();
    ar.template register_type<TangentConstraint>();
    ar.template register_type<SmoothConstraint>();
    ar.template register_type<PerpendicularConstraint>();
    ar.template register_type<ParallelConstraint>();
    ar.template register_type<EqualConstraint>();
    ar.template register_type<RectangularPatternConstraint>();
    ar.template register_type<CircularPatternConstraint>();
    ar.template register_type<OffsetConstraint>();
    ar.template register_type<OffsetDimension>();
    ar.template register_type<EllipticalDimension>();
    ar.template register_type<ConcentricCirclesDimension>();
    ar.template register_type<ThreePointAngularDimension>();
    ar.template register_type<LinearDiameterDimension>();
}

}  // namespace

// A requirement registers the proposal classes, then writes its proposals through pointers to their base.
// A proposal of a class without a record makes saving fail with the library's unregistered-class
// exception. The host data and the recipe link of a requirement are not saved.
template <class Archive>
void NonFungibleConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<NonFungibleConstraint>(version);
    }
    registerProposalClasses(ar);
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("fungibleConstraints", mFungibleConstraints);
    } else {
        ar >> make_nvp(version >= 2 ? "fungibleConstraints" : "fungibleDimensions", mFungibleConstraints);
    }
}

// The texts, the value and the raw list of dependent links (expired links included, at their places).
// Not saved: the host data, the flags and the table link.
template <class Archive>
void Parameter::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<Parameter>(version);
    }
    ar& make_nvp("name", mName);
    ar& make_nvp("expression", mExpression);
    ar& make_nvp("value", mValue);
    ar& make_nvp("dependentParameters", mDependents);
    if (Archive::is_saving::value || version >= 2) {
        ar& make_nvp("systemName", mSystemName);
    }
}

template <class Archive>
void ParameterTable::serialize(Archive& ar, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<ParameterTable>(version);
    }
    ar& boost::serialization::make_nvp("parameter", mParameters);
}

#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void serialize<Archive>(Archive&, BitSet<2>&, unsigned int);                                              \
    template void FungibleConstraint::serialize<Archive>(Archive&, unsigned int);                                      \
    template void NonFungibleConstraint::serialize<Archive>(Archive&, unsigned int);                                   \
    template void Parameter::serialize<Archive>(Archive&, unsigned int);                                               \
    template void ParameterTable::serialize<Archive>(Archive&, unsigned int);
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
