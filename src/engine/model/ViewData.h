// The working data of the engine's views: per view, what the analysis finds in it (dimension points, loops,
// unique sections, symmetry, colinear lines, fixed points, datum pairs); per chain, one such record per view.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/krge/KrGePoint3d.h"

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Trell {
class Cellmap;
}  // namespace Trell

namespace Vemo {

class IView;
class IViewCurve;
class EngineDeserializer;
class EngineSerializer;
struct NonFungibleDimensionPoint;

// The chain's default recipe; the symmetric recipe setting switches it to Symmetric.
enum class VemoRecipes : int32_t {
    Default = 0,
    Symmetric = 3,
};

// The raster of one view as every analysis reads it, made once per initialize (the view's loop analysis
// makes it, the others reuse it): the cell size chosen for the view's content, the masked map of all its
// edges and the loop cellmaps, one per loop of the raster in the order of their first cells.
struct ViewRaster {
    double cellSize = 1.0;
    // Null for a view whose edges give no alive cell.
    std::shared_ptr<Trell::Cellmap> viewMap;
    std::vector<std::shared_ptr<Trell::Cellmap>> loopMaps;
    // Where the raster budget kept the cells too coarse to part curves that do not touch, the loop
    // cellmaps of the curves joined by their points (the curve graph) are made one by one instead of
    // taken from the merged piece. For each loop cellmap: the curve group it was made of, or kWholePiece.
    static constexpr uint32_t kWholePiece = 0xffffffffu;
    std::vector<uint32_t> loopGroups;
    // The curve group of each edge, filled only when a loop cellmap was made from a group.
    std::unordered_map<const IViewCurve*, uint32_t> groupOfCurve;
};

class AutoDimensionViewData {
public:
    using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using DatumPair = std::pair<std::shared_ptr<NonFungibleDimensionPoint>, std::shared_ptr<NonFungibleDimensionPoint>>;

    // Every list empty, no colinear lines.
    explicit AutoDimensionViewData(const std::shared_ptr<IView>& view);

    AutoDimensionViewData(const AutoDimensionViewData&) = default;
    AutoDimensionViewData(AutoDimensionViewData&&) = default;
    AutoDimensionViewData& operator=(const AutoDimensionViewData&) = default;
    AutoDimensionViewData& operator=(AutoDimensionViewData&&) = default;
    ~AutoDimensionViewData();

    // The points worth dimensioning.
    const DimensionPoints& getDimensionPoints() const { return mDimensionPoints; }
    // Every dimension point added, a superset of getDimensionPoints.
    const DimensionPoints& getPoints() const { return mPoints; }
    const std::vector<std::shared_ptr<Loop>>& loops() const { return mLoops; }
    // One per loop, in loop order.
    const std::vector<UniqueSectionInLoop>& uniqueSectionInLoops() const { return mUniqueSectionInLoops; }
    // Groups of congruent loops, by loop index.
    const std::vector<std::vector<uint32_t>>& getUniqueLoops() const { return mUniqueLoops; }
    // The symmetry mask of each loop.
    const std::vector<unsigned char>& getLoopSymmetryInfo() const { return mLoopSymmetryInfo; }
    const std::shared_ptr<IView>& view() const { return mView; }
    // Null unless the colinear line generator ran.
    const std::shared_ptr<ColinearLinesGroup>& getColinearLines() const { return mColinearLines; }
    DimensionPoints getFixedPoints() const { return mFixedPoints; }
    // The view's raster once an analysis has made it (null before).
    const std::shared_ptr<const ViewRaster>& viewRaster() const { return mViewRaster; }
    const std::vector<DatumPair>& getDatumsFromFixedPoints() const { return mDatumsFromFixedPoints; }

    // The view's own lists (empty lists when there is no view).
    const std::vector<std::shared_ptr<IViewCurve>>& getEdges() const;
    const std::vector<std::shared_ptr<IViewCurve>>& getSpecialEdges() const;

    // A view is set and every dimension point holds at least one view point and no null one.
    bool isValid() const;

    // Appends to the points worth dimensioning, then addPoint.
    void addDimensionPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point);
    // Appends to the points and links each of its view points back to it.
    void addPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point);
    // Removes the first dimension point whose first view point lies at the position (global tolerance).
    void removeDimensionPoint(const KrGePoint3d& position);
    // The same on the list of all points.
    void removePoint(const KrGePoint3d& position);

    void addLoop(const std::shared_ptr<Loop>& loop);
    void setLoops(std::vector<std::shared_ptr<Loop>>&& loops);
    void setUniqueSectionInLoops(std::vector<UniqueSectionInLoop>&& sections);
    void setUniqueLoops(std::vector<std::vector<uint32_t>>&& uniqueLoops);
    void setLoopSymmetryInfo(std::vector<unsigned char>&& symmetryInfo);
    void setColinearLines(const std::shared_ptr<ColinearLinesGroup>& colinearLines);
    // Both append to what is already there.
    void setFixedPoints(const DimensionPoints& fixedPoints);
    void setDatumsFromFixedPoints(const std::vector<DatumPair>& datums);
    // Keeps the view's raster for the analyses that run after the one that made it.
    void setViewRaster(std::shared_ptr<const ViewRaster> raster);

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    AutoDimensionViewData();

    // Restores the view points' back-links, which are not saved.
    void postDeserialize();

    DimensionPoints mDimensionPoints;
    DimensionPoints mPoints;
    std::vector<std::shared_ptr<Loop>> mLoops;
    std::vector<UniqueSectionInLoop> mUniqueSectionInLoops;
    std::vector<std::vector<uint32_t>> mUniqueLoops;
    std::vector<unsigned char> mLoopSymmetryInfo;
    std::shared_ptr<IView> mView;
    std::shared_ptr<ColinearLinesGroup> mColinearLines;
    DimensionPoints mFixedPoints;
    std::vector<DatumPair> mDatumsFromFixedPoints;
    // A cache of the analyses, not saved.
    std::shared_ptr<const ViewRaster> mViewRaster;
};

// The working data of every view of the engine's chain.
struct AutoDimensionViewChainInfo {
    // One record per view that viewChain lists for the view, in that order (the root first).
    explicit AutoDimensionViewChainInfo(const std::shared_ptr<IView>& view);

    std::vector<AutoDimensionViewData> viewData;
    VemoRecipes defaultRecipe = VemoRecipes::Default;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    AutoDimensionViewChainInfo() = default;
};

}  // namespace Vemo
