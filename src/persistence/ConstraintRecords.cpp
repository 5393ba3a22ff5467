// The records of the geometric constraints a requirement can save: the axis and two-curve bases with the
// classes on them, collinear and offset constraints, and the two patterns with their counts, distances,
// flags and the parameters that drive them. The geometry is referred to by identifier.
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

// The record of a class that adds nothing to its base: the base part alone.
template <class Base, class Archive, class Constraint>
void serializeKind(Archive& ar, Constraint& constraint, const char* name, unsigned int version)
{
    // The test is a compile-time constant, so an archive that saves never instantiates the check.
    // On loading it comes before the first read, with the version of the derived class, not of
    // Base.
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<Constraint>(version);
    }
    // Going through base_object instead of calling Base::serialize directly makes the library
    // treat the base as a class of its own, with its own version, and, for polymorphic classes,
    // registers the relation it needs to convert pointers between the two classes. The name is the
    // XML tag.
    ar& boost::serialization::make_nvp(name, boost::serialization::base_object<Base>(constraint));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Axis constraints

template <class Archive>
void AxisConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<AxisConstraint>(version);
    }
    // The same statements write on saving and read on loading, so their order is the record's
    // layout. Text and binary archives store no names: moving a line here makes older states in
    // those forms read the wrong data.
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    ar& make_nvp("geometries", mGeometries);
}

template <class Archive>
void HorizontalConstraint::serialize(Archive& ar, const unsigned int version)
{
    // Three records nest here: this class holds an axisCon element, which holds fungCon and
    // geometries. The version passed on is that of HorizontalConstraint; AxisConstraint::serialize
    // receives and checks its own.
    serializeKind<AxisConstraint>(ar, *this, "axisCon", version);
}

template <class Archive>
void VerticalConstraint::serialize(Archive& ar, const unsigned int version)
{
    // The body has the same layout and tag as that of a horizontal constraint. Nothing in it tells
    // the two apart, so the difference rests on the class that the record is loaded as.
    serializeKind<AxisConstraint>(ar, *this, "axisCon", version);
}

// ---------------------------------------------------------------------------------------------
// Constraints between two curves

template <class Archive>
void TwoCurveConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<TwoCurveConstraint>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    // In the text and binary forms only this order tells the first edge from the second.
    ar& make_nvp("edge1", mEdge1);
    ar& make_nvp("edge2", mEdge2);
}

template <class Archive>
void ParallelConstraint::serialize(Archive& ar, const unsigned int version)
{
    // The tag says twoEdgeCon although the base is TwoCurveConstraint. It is part of the XML
    // format, where element names are checked on loading, so renaming it to match the class would
    // make saved XML states fail to load.
    serializeKind<TwoCurveConstraint>(ar, *this, "twoEdgeCon", version);
}

template <class Archive>
void PerpendicularConstraint::serialize(Archive& ar, const unsigned int version)
{
    serializeKind<TwoCurveConstraint>(ar, *this, "twoEdgeCon", version);
}

template <class Archive>
void ConcentricConstraint::serialize(Archive& ar, const unsigned int version)
{
    serializeKind<TwoCurveConstraint>(ar, *this, "twoEdgeCon", version);
}

template <class Archive>
void EqualConstraint::serialize(Archive& ar, const unsigned int version)
{
    serializeKind<TwoCurveConstraint>(ar, *this, "twoEdgeCon", version);
}

template <class Archive>
void SmoothConstraint::serialize(Archive& ar, const unsigned int version)
{
    // As with the other two-curve kinds, a field added to this class alone would have to follow
    // the base part and be read only from a raised class version on.
    serializeKind<TwoCurveConstraint>(ar, *this, "twoEdgeCon", version);
}

template <class Archive>
void TangentConstraint::serialize(Archive& ar, const unsigned int version)
{
    serializeKind<TwoCurveConstraint>(ar, *this, "twoEdgeCon", version);
}

// ---------------------------------------------------------------------------------------------
// Collinear and offset constraints

template <class Archive>
void CollinearConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<CollinearConstraint>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    // The geometries element has the name used in AxisConstraint, but it stands directly beside
    // fungCon here, without an axisCon level around it. Moving this class onto that base would
    // change its saved layout.
    ar& make_nvp("geometries", mGeometries);
}

// The offset distance is not saved: a restored offset constraint has none.
template <class Archive>
void OffsetConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<OffsetConstraint>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    // The parent chain precedes the child chain, and in text and binary input their roles follow
    // from this position alone.
    ar& make_nvp("parentCurveChain", mParentCurveChain);
    ar& make_nvp("childCurveChain", mChildCurveChain);
}

// ---------------------------------------------------------------------------------------------
// Patterns. A parameter shared with dimensions, other patterns or the recipe's table is written once and
// restores as one object.

template <class Archive>
void RectangularPatternConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<RectangularPatternConstraint>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    // These two tags use underscores, unlike the others in the record. The spelling is part of the
    // XML format and has to stay.
    ar& make_nvp("parent_geometries", mParentGeometries);
    ar& make_nvp("child_geometries", mChildGeometries);
    ar& make_nvp("uDirection", mUDirection);
    // Saving and loading use different helpers, so the branch is chosen at compile time and each
    // archive instantiates just the helper that fits it. Both calls have to pass the same two
    // names in the same order, or a saved XML record would not match what the load expects.
    if constexpr (Archive::is_saving::value) {
        archive::saveOptionalGeometryReference(ar, mUDirectionGeometry, "hasUDirectionGeometry", "uDirectionGeometry");
    } else {
        archive::loadOptionalGeometryReference(ar, mUDirectionGeometry, "hasUDirectionGeometry", "uDirectionGeometry");
    }
    // The record interleaves the directions: the U vector, the optional U geometry, the V vector,
    // the optional V geometry. Grouping the two vectors together would break the layout.
    ar& make_nvp("vDirection", mVDirection);
    if constexpr (Archive::is_saving::value) {
        archive::saveOptionalGeometryReference(ar, mVDirectionGeometry, "hasVDirectionGeometry", "vDirectionGeometry");
    } else {
        archive::loadOptionalGeometryReference(ar, mVDirectionGeometry, "hasVDirectionGeometry", "vDirectionGeometry");
    }
    ar& make_nvp("uCount", mUCount);
    ar& make_nvp("vCount", mVCount);
    ar& make_nvp("uDistance", mUDistance);
    ar& make_nvp("vDistance", mVDistance);
    ar& make_nvp("isUSymmetric", mIsUSymmetric);
    ar& make_nvp("isVSymmetric", mIsVSymmetric);
    ar& make_nvp("isExtentDistanceType", mIsExtentDistanceType);
    ar& make_nvp("suppressedOccurrences", mSuppressedOccurrences);
    // Saving writes the four parameters whatever the version. Loading a version 1 record evaluates
    // 1 >= 2, skips them and leaves the members as they were before the load; a version 2 record
    // reads all four. Without the test, an old record would consume data belonging to whatever
    // follows it. The counts and distances above are stored as plain values in both versions, so
    // an old pattern still gets them.
    if (Archive::is_saving::value || version >= 2) {
        ar& make_nvp("uCountParam", mUCountParameter);
        ar& make_nvp("vCountParam", mVCountParameter);
        ar& make_nvp("uDistanceParam", mUDistanceParameter);
        ar& make_nvp("vDistanceParam", mVDistanceParameter);
    }
}

template <class Archive>
void CircularPatternConstraint::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<CircularPatternConstraint>(version);
    }
    ar& make_nvp("fungCon", boost::serialization::base_object<FungibleConstraint>(*this));
    // The centre comes before the geometry lists here, whereas the rectangular pattern starts with
    // its lists.
    ar& make_nvp("center", mCenter);
    ar& make_nvp("parent_geometries", mParentGeometries);
    ar& make_nvp("child_geometries", mChildGeometries);
    ar& make_nvp("count", mCount);
    ar& make_nvp("angle", mAngle);
    ar& make_nvp("isSymmetric", mIsSymmetric);
    ar& make_nvp("suppressedOccurrences", mSuppressedOccurrences);
    // The 2 refers to this class's own version, which is counted apart from that of the
    // rectangular pattern. Here too the added fields stand last, so a version 1 record is a plain
    // prefix of the newer layout: it ends after suppressedOccurrences.
    if (Archive::is_saving::value || version >= 2) {
        ar& make_nvp("countParam", mCountParameter);
        ar& make_nvp("angleParam", mAngleParameter);
    }
}

// The serialize templates are defined in this source file, so other translation units can link to
// them only through these explicit instantiations. A new constraint class needs its own line here.
// The parameter is written without const because a top-level const is not part of a function's
// type, so the declarations still match the definitions.
#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void AxisConstraint::serialize<Archive>(Archive&, unsigned int);                                          \
    template void HorizontalConstraint::serialize<Archive>(Archive&, unsigned int);                                    \
    template void VerticalConstraint::serialize<Archive>(Archive&, unsigned int);                                      \
    template void TwoCurveConstraint::serialize<Archive>(Archive&, unsigned int);                                      \
    template void ParallelConstraint::serialize<Archive>(Archive&, unsigned int);                                      \
    template void PerpendicularConstraint::serialize<Archive>(Archive&, unsigned int);                                 \
    template void ConcentricConstraint::serialize<Archive>(Archive&, unsigned int);                                    \
    template void EqualConstraint::serialize<Archive>(Archive&, unsigned int);                                         \
    template void SmoothConstraint::serialize<Archive>(Archive&, unsigned int);                                        \
    template void TangentConstraint::serialize<Archive>(Archive&, unsigned int);                                       \
    template void CollinearConstraint::serialize<Archive>(Archive&, unsigned int);                                     \
    template void OffsetConstraint::serialize<Archive>(Archive&, unsigned int);                                        \
    template void RectangularPatternConstraint::serialize<Archive>(Archive&, unsigned int);                            \
    template void CircularPatternConstraint::serialize<Archive>(Archive&, unsigned int);
// Expands the list once for each archive class that the macro names. It has to stand after all the
// definitions above, since an explicit instantiation needs the template's body to be visible.
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
