// InclusionExclusionRegion: the areas of one view, drawn by the host as cellmaps, in which dimensions are
// wanted (inclusion) or unwanted (exclusion), softly or hard, all at one resolution.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "vemo/trell/Cellmap.h"

namespace Vemo {

class InclusionExclusionRegion {
public:
    using CellmapList = std::vector<std::shared_ptr<Trell::Cellmap>>;

    explicit InclusionExclusionRegion(const Trell::Resolution& resolution) : mResolution(resolution) {}
    InclusionExclusionRegion(const InclusionExclusionRegion&) = default;
    InclusionExclusionRegion& operator=(const InclusionExclusionRegion&) = default;
    // Moving leaves the source's lists empty.
    InclusionExclusionRegion(InclusionExclusionRegion&& other) noexcept
        : mSoftInclusion(std::exchange(other.mSoftInclusion, {})),
          mHardInclusion(std::exchange(other.mHardInclusion, {})),
          mSoftExclusion(std::exchange(other.mSoftExclusion, {})),
          mHardExclusion(std::exchange(other.mHardExclusion, {})),
          mResolution(other.mResolution)
    {}
    InclusionExclusionRegion& operator=(InclusionExclusionRegion&& other) noexcept
    {
        if (this != &other) {
            mSoftInclusion = std::exchange(other.mSoftInclusion, {});
            mHardInclusion = std::exchange(other.mHardInclusion, {});
            mSoftExclusion = std::exchange(other.mSoftExclusion, {});
            mHardExclusion = std::exchange(other.mHardExclusion, {});
            mResolution = other.mResolution;
        }
        return *this;
    }
    ~InclusionExclusionRegion() = default;

    // Each builds one cellmap of the given cells at the region's resolution and appends it.
    bool addSoftInclusionRegion(const std::vector<Trell::AliveCell>& cells) { return append(mSoftInclusion, cells); }
    bool addHardInclusionRegion(const std::vector<Trell::AliveCell>& cells) { return append(mHardInclusion, cells); }
    bool addSoftExclusionRegion(const std::vector<Trell::AliveCell>& cells) { return append(mSoftExclusion, cells); }
    bool addHardExclusionRegion(const std::vector<Trell::AliveCell>& cells) { return append(mHardExclusion, cells); }

    const CellmapList& softInclusionRegion() const { return mSoftInclusion; }
    const CellmapList& hardInclusionRegion() const { return mHardInclusion; }
    const CellmapList& softExclusionRegion() const { return mSoftExclusion; }
    const CellmapList& hardExclusionRegion() const { return mHardExclusion; }

    // The cell size of the region's resolution.
    double resolution() const { return mResolution.cellSize; }

    bool anyRegionPresent() const
    {
        return !mSoftInclusion.empty() || !mHardInclusion.empty() || !mSoftExclusion.empty() || !mHardExclusion.empty();
    }

private:
    bool append(CellmapList& list, const std::vector<Trell::AliveCell>& cells)
    {
        list.push_back(std::make_shared<Trell::Cellmap>(mResolution, cells, false));
        return true;
    }

    CellmapList mSoftInclusion;
    CellmapList mHardInclusion;
    CellmapList mSoftExclusion;
    CellmapList mHardExclusion;
    Trell::Resolution mResolution;
};

}  // namespace Vemo
