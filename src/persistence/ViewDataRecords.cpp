// The view data records: per view, the analysis results (dimension points, loops with their contours,
// unique sections, congruent loops, loop symmetry, all points), and the old forms older states hold.
#include <vector>

#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

using DimensionPointRef = std::shared_ptr<NonFungibleDimensionPoint>;
using WeakDimensionPoints = std::vector<std::weak_ptr<NonFungibleDimensionPoint>>;

// Builds the weak list from the iterator range, so order and length stay the same; a null shared
// pointer becomes an empty weak pointer and comes back as null from locked().
WeakDimensionPoints weakened(const std::vector<DimensionPointRef>& points)
{
    return WeakDimensionPoints(points.begin(), points.end());
}

// Turns weak pointers back into owning ones, slot by slot. A point that is empty or has expired
// yields null at its own index instead of being skipped, so three points with the middle one gone
// come back as first, null, third. Callers must expect null entries.
std::vector<DimensionPointRef> locked(const WeakDimensionPoints& points)
{
    std::vector<DimensionPointRef> result;
    result.reserve(points.size());
    for (const auto& point : points) {
        result.push_back(point.lock());
    }
    return result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// View data

template <class Archive>
void AutoDimensionViewData::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    // The branch has to be resolved at compile time: a saving archive has no operator for reading
    // and a loading one none for writing, so an ordinary if would not compile. Saving writes one
    // layout, the newest; the version number matters only when loading.
    if constexpr (Archive::is_saving::value) {
        // The groups of congruent loops are stored as signed 32-bit loop indices.
        std::vector<std::vector<std::int32_t>> uniqueLoops;
        uniqueLoops.reserve(mUniqueLoops.size());
        for (const auto& group : mUniqueLoops) {
            // The iterator range converts the indices one at a time, since the member's groups
            // cannot be handed over as a vector of another element type. Loading converts them
            // back the same way.
            uniqueLoops.emplace_back(group.begin(), group.end());
        }
        ar << make_nvp("view", mView);
        ar << make_nvp("dimensionPoints", mDimensionPoints);
        ar << make_nvp("loops", mLoops);
        ar << make_nvp("uniqueSectionInLoops", mUniqueSectionInLoops);
        ar << make_nvp("uniqueloops", uniqueLoops);
        ar << make_nvp("loopSymmetryInfo", mLoopSymmetryInfo);
        ar << make_nvp("AllPoints", mPoints);
    } else {
        // Checked before the first field, because the version decides which fields follow and in
        // which order.
        archive::checkVersion<AutoDimensionViewData>(version);
        ar >> make_nvp("view", mView);
        // The edges are read only to move past them and are then dropped. In the formats that
        // store values alone, leaving them out would make the next read start in the middle of the
        // edge data.
        if (version <= 2) {
            std::vector<archive::DimensionEdgeData> edges;
            ar >> make_nvp("edges", edges);
        }
        ar >> make_nvp("dimensionPoints", mDimensionPoints);
        // A version 3 state, for example, has no "edges", lists points per loop here, does hold
        // the symmetry info and has no "AllPoints".
        if (version >= 4) {
            ar >> make_nvp("loops", mLoops);
        } else {
            // Old states list each loop's dimension points; the loops are built from them.
            std::vector<WeakDimensionPoints> pointsPerLoop;
            ar >> make_nvp("dimensionPointsPerLoop", pointsPerLoop);
            mLoops.clear();
            for (const auto& points : pointsPerLoop) {
                // The Loop constructor gets owning pointers in the stored order. This runs after
                // the dimension points have been read, so those held by mDimensionPoints can be
                // locked; an entry that cannot be locked is passed as null.
                mLoops.push_back(std::make_shared<Loop>(locked(points)));
            }
        }
        ar >> make_nvp("uniqueSectionInLoops", mUniqueSectionInLoops);
        std::vector<std::vector<std::int32_t>> uniqueLoops;
        ar >> make_nvp("uniqueloops", uniqueLoops);
        // Cleared first because the loop below appends; groups already in the object would
        // otherwise stay in front of the loaded ones.
        mUniqueLoops.clear();
        for (const auto& group : uniqueLoops) {
            mUniqueLoops.emplace_back(group.begin(), group.end());
        }
        // Version 1 has no symmetry info, and the member then keeps whatever value it had before
        // loading.
        if (version >= 2) {
            ar >> make_nvp("loopSymmetryInfo", mLoopSymmetryInfo);
        }
        if (version >= 5) {
            ar >> make_nvp("AllPoints", mPoints);
        } else {
            // Before version 5 there is no separate list of all points, so the dimension points
            // take its place. This relies on mDimensionPoints having been read above.
            mPoints = mDimensionPoints;
        }
        // Has to stay last: by now the members are filled, whichever version was read, including
        // the loops and points derived from older layouts.
        postDeserialize();
    }
}

// ---------------------------------------------------------------------------------------------
// Dimension points, loops, contours, unique sections

template <class Archive>
void serialize(Archive& ar, NonFungibleDimensionPoint& point, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<NonFungibleDimensionPoint>(version);
    }
    // The Object part goes first in both directions, ahead of the points, so one line serves
    // saving and loading and the order cannot drift apart.
    ar& make_nvp("object", boost::serialization::base_object<Object>(point));
    if constexpr (Archive::is_saving::value) {
        ar << make_nvp("fungibleDimensionPoints", point.fungiblePoints());
    } else if (version >= 2) {
        // Read into a local list and then handed over one at a time, so that restored points enter
        // through addFungiblePoint just as the resolved old references do below.
        std::vector<std::shared_ptr<IViewPoint>> viewPoints;
        ar >> make_nvp("fungibleDimensionPoints", viewPoints);
        for (const auto& viewPoint : viewPoints) {
            point.addFungiblePoint(viewPoint);
        }
    } else {
        // Old references by curve and point type; those that no longer resolve are left out.
        std::vector<archive::FungibleDimensionPointData> references;
        ar >> make_nvp("fungibleDimensionPoints", references);
        // Old states name a point by view id, edge id and point type instead of storing the
        // object, so the loading archive has to look it up. If one of three references finds
        // nothing, the dimension point gets two fungible points.
        const archive::iarchive_impl& registry = archive::loading(ar);
        for (const auto& reference : references) {
            const archive::ViewEdgeData& edge = reference.dimEdgeData.viewEdgeData;
            if (auto viewPoint = registry.resolveDimensionPoint(edge.viewId, edge.viewEdgeId, reference.pointType)) {
                point.addFungiblePoint(viewPoint);
            }
        }
    }
}

// One body serves both directions, as the & operator writes or reads depending on the archive. The
// shape is computed after all three lists are in place; moved ahead of the points and curves, it
// would be derived from the state before loading.
template <class Archive>
void Loop::serialize(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<Loop>(version);
    }
    ar& make_nvp("points", mPoints);
    ar& make_nvp("curves", mCurves);
    ar& make_nvp("contours", mContours);
    if constexpr (Archive::is_loading::value) {
        // The shape is not stored; it is a function of the points and curves, as when the loop was made.
        computeLoopShape();
    }
}

// The list of edges is the whole record. The version is checked only on loading, because on saving
// the library passes the class's current version.
template <class Archive>
void Contour::serialize(Archive& ar, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<Contour>(version);
    }
    ar& boost::serialization::make_nvp("edges", mEdges);
}

// The curve and both ends are stored as they are, and nothing is recomputed on loading. The order
// of the three lines is part of the saved form.
template <class Archive>
void serialize(Archive& ar, ContourEdge& edge, const unsigned int version)
{
    using boost::serialization::make_nvp;
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<ContourEdge>(version);
    }
    ar& make_nvp("curve", edge.curve);
    ar& make_nvp("start", edge.start);
    ar& make_nvp("end", edge.end);
}

template <class Archive>
void serialize(Archive& ar, UniqueSection& section, const unsigned int version)
{
    using boost::serialization::make_nvp;
    // The section refers to its points without owning them: they are stored as weak pointers.
    if constexpr (Archive::is_saving::value) {
        // The weak lists are built beside the section, which stays unchanged by saving. The
        // nesting is kept: two sets of three points become two weak lists of three.
        std::vector<WeakDimensionPoints> sets;
        sets.reserve(section.perodicSets.size());
        for (const auto& set : section.perodicSets) {
            sets.push_back(weakened(set));
        }
        const WeakDimensionPoints points = weakened(section.dimPoints);
        ar << make_nvp("perodicSets", sets);
        ar << make_nvp("dimPoints", points);
    } else {
        archive::checkVersion<UniqueSection>(version);
        std::vector<WeakDimensionPoints> sets;
        WeakDimensionPoints points;
        ar >> make_nvp("perodicSets", sets);
        ar >> make_nvp("dimPoints", points);
        // Only perodicSets needs clearing, since it is appended to; dimPoints is replaced as a
        // whole below. Each set keeps its length, with null where a point could not be locked.
        section.perodicSets.clear();
        for (const auto& set : sets) {
            section.perodicSets.push_back(locked(set));
        }
        section.dimPoints = locked(points);
    }
}

template <class Archive>
void serialize(Archive& ar, UniqueSectionInLoop& sections, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        archive::checkVersion<UniqueSectionInLoop>(version);
    }
    // The record is given the map itself and nothing is copied back after the call, so on loading
    // it is through this record that the map gets filled. It is a named local because make_nvp
    // takes a reference.
    archive::UnorderedMapRecord<decltype(sections.uniqueSections)> record{sections.uniqueSections};
    ar& boost::serialization::make_nvp("uniqueSections", record);
}

// ---------------------------------------------------------------------------------------------
// Old records

namespace archive {

// The innermost old record: the ids of a view and of an edge in it, which a version 1 dimension
// point uses for its lookup. The dotted names belong to the saved form and must stay as they are.
template <class Archive>
void serialize(Archive& ar, ViewEdgeData& data, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        checkVersion<ViewEdgeData>(version);
    }
    ar& boost::serialization::make_nvp("viewEdge.viewId", data.viewId);
    ar& boost::serialization::make_nvp("viewEdge.viewEdgeId", data.viewEdgeId);
}

// Wraps the edge ids one level deeper. View data up to version 2 holds a list of these, and each
// old point reference contains one.
template <class Archive>
void serialize(Archive& ar, DimensionEdgeData& data, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        checkVersion<DimensionEdgeData>(version);
    }
    ar& boost::serialization::make_nvp("dimEdge.viewEdgeData", data.viewEdgeData);
}

// Adds the point type to the edge reference; together they form the three-part key passed to
// resolveDimensionPoint.
template <class Archive>
void serialize(Archive& ar, FungibleDimensionPointData& data, const unsigned int version)
{
    if constexpr (Archive::is_loading::value) {
        checkVersion<FungibleDimensionPointData>(version);
    }
    ar& boost::serialization::make_nvp("fungPt.dimEdgeData", data.dimEdgeData);
    ar& boost::serialization::make_nvp("fungPt.pointType", data.pointType);
}

}  // namespace archive

// The template bodies are visible in this source file alone, so each record has to be instantiated
// here for other sources to link against it. A new record type needs its own line in this list.
#define VEMO_INSTANTIATE(Archive)                                                                                      \
    template void AutoDimensionViewData::serialize<Archive>(Archive&, unsigned int);                                   \
    template void serialize<Archive>(Archive&, NonFungibleDimensionPoint&, unsigned int);                              \
    template void Loop::serialize<Archive>(Archive&, unsigned int);                                                    \
    template void Contour::serialize<Archive>(Archive&, unsigned int);                                                 \
    template void serialize<Archive>(Archive&, ContourEdge&, unsigned int);                                            \
    template void serialize<Archive>(Archive&, UniqueSection&, unsigned int);                                          \
    template void serialize<Archive>(Archive&, UniqueSectionInLoop&, unsigned int);                                    \
    template void archive::serialize<Archive>(Archive&, archive::ViewEdgeData&, unsigned int);                         \
    template void archive::serialize<Archive>(Archive&, archive::DimensionEdgeData&, unsigned int);                    \
    template void archive::serialize<Archive>(Archive&, archive::FungibleDimensionPointData&, unsigned int);
// Expands the list above for each archive type that the FOR_EACH macro names.
VEMO_PERSISTENCE_FOR_EACH_ARCHIVE(VEMO_INSTANTIATE)
#undef VEMO_INSTANTIATE

}  // namespace Vemo
