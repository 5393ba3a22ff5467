// The unique-section generator and its definition's factory.
#include "vemo/analysis/UniqueSectionGeneratorAlgorithm.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "vemo/analysis/LoopCellmapUtils.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

using Points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using PeriodicCells = std::vector<std::pair<uint32_t, Trell::Cell>>;

// A piece counts as repeating around a centre when the repetition spans at least this many degrees.
constexpr double kMinCircularAngle = 90.0;
// Radial tolerance of the circularity test, in cells.
constexpr Trell::CircularCheckTolarance kCircularTolerance = 4;
// Arguments of the period search: every period width the library tries, one row of tolerance.
constexpr int32_t kAnyPeriod = -1;
constexpr int32_t kPeriodRowTolerance = 1;
// A piece is clearly wider than tall (or the reverse) beyond this ratio of its column and row counts.
constexpr double kAspectRatio = 0.7;
// Points within this distance (model units) of the first period's window belong to the period.
constexpr double kWindowMargin = 0.5;

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Where the period of a section lies: between two x values, two y values, or two polar angles about a
// centre (counter-clockwise from the x direction).
struct PeriodWindow {
    UniqueSectionInLoop::Type direction = UniqueSectionInLoop::Type::Horizontal;
    double lo = 0.0;
    double hi = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;

    bool holds(const KrGePoint3d& position) const
    {
        switch (direction) {
        case UniqueSectionInLoop::Type::Horizontal:
            return position.x > lo - kWindowMargin && position.x < hi + kWindowMargin;
        case UniqueSectionInLoop::Type::Vertical:
            return position.y > lo - kWindowMargin && position.y < hi + kWindowMargin;
        case UniqueSectionInLoop::Type::Circular:
            return distanceToWedge(position) < kWindowMargin;
        }
        return false;
    }

    // Distance from the wedge between the rays at the angles lo and hi.
    double distanceToWedge(const KrGePoint3d& position) const
    {
        const double dx = position.x - centreX;
        const double dy = position.y - centreY;
        const double radius = std::hypot(dx, dy);
        double angle = std::atan2(dy, dx);
        if (angle < 0.0) {
            angle += kTwoPi;
        }
        if (angle >= lo && angle <= hi) {
            return 0.0;
        }
        const double apart =
            std::fmin(std::fabs(std::remainder(angle - lo, kTwoPi)), std::fabs(std::remainder(angle - hi, kTwoPi)));
        return apart >= kTwoPi / 4.0 ? radius : radius * std::sin(apart);
    }
};

// The points of one period and the points in the section map, or an empty pointer when there are fewer
// than two periodic cells or either list is empty.
std::shared_ptr<UniqueSection> makeUniqueSection(const Trell::Resolution& resolution, const Points& points,
                                                 const PeriodWindow& window, const PeriodicCells& periodicCells,
                                                 Trell::Cellmap& sectionMap)
{
    if (periodicCells.size() < 2) {
        return nullptr;
    }
    Points periodPoints;
    Points sectionPoints;
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        if (window.holds(point->projectedPoint())) {
            periodPoints.push_back(point);
        }
        if (checkIfPointLiesInCellMap(sectionMap, point, resolution.cellSize)) {
            sectionPoints.push_back(point);
        }
    }
    if (periodPoints.empty() || sectionPoints.empty()) {
        return nullptr;
    }
    auto section = std::make_shared<UniqueSection>();
    section->perodicSets.push_back(std::move(periodPoints));
    section->dimPoints = std::move(sectionPoints);
    return section;
}

// The window of the first period: the period count p columns before the first repeated column f of the
// searched map. Along x and y it starts at the section map's origin along that axis; around a centre the
// columns are the angle steps of the unrolled map about the centre it was unrolled around.
PeriodWindow periodWindow(UniqueSectionInLoop::Type direction, const Trell::Cellmap& loopMap,
                          const Trell::Cellmap& workMap, const Trell::Cellmap& sectionMap, uint32_t periodCount,
                          uint32_t firstPeriodic, double cellSize)
{
    PeriodWindow window;
    window.direction = direction;
    const int64_t f = int32_t(firstPeriodic);
    const int64_t p = int32_t(periodCount);
    if (direction == UniqueSectionInLoop::Type::Circular) {
        // The unrolled map knows the centre and the angle step it was unrolled with; a map without that
        // frame falls back to the centre of the loop map's box and equal steps over its columns.
        if (const auto& frame = workMap.polarFrame()) {
            window.lo = static_cast<double>(f - p) * frame->angleStep;
            window.hi = static_cast<double>(f) * frame->angleStep;
            window.centreX = frame->centreX;
            window.centreY = frame->centreY;
            return window;
        }
        const double step = workMap.cols == 0 ? 0.0 : kTwoPi / static_cast<double>(workMap.cols);
        window.lo = static_cast<double>(f - p) * step;
        window.hi = static_cast<double>(f) * step;
        window.centreX =
            (static_cast<double>(loopMap.originX) + (static_cast<double>(loopMap.cols) - 1.0) / 2.0) * cellSize;
        window.centreY =
            (static_cast<double>(loopMap.originY) + (static_cast<double>(loopMap.rows) - 1.0) / 2.0) * cellSize;
        return window;
    }
    const int64_t o = direction == UniqueSectionInLoop::Type::Vertical ? sectionMap.originY : sectionMap.originX;
    window.lo = static_cast<double>(o + f - p) * cellSize;
    window.hi = static_cast<double>(o + f) * cellSize;
    return window;
}

// The section of the loop map in one direction: searched along the columns of the map itself, of its
// transpose (periodic along y) or of its polar unrolling (periodic around its centre).
std::shared_ptr<UniqueSection> findUniqueSection(const std::shared_ptr<Trell::Cellmap>& map, const Points& points,
                                                 const Trell::Resolution& resolution, bool transposeFirst,
                                                 bool circular)
{
    std::shared_ptr<Trell::Cellmap> workMap = map;
    if (transposeFirst) {
        Trell::CellmapUtils::transpose(map, workMap);
    } else if (circular) {
        Trell::CellmapUtils::unwrap(map, workMap, true);
    }

    Trell::UniqueSectionResult result;
    if (Trell::CellmapUtils::findUniqueSectionHZ(workMap, result, kAnyPeriod, kPeriodRowTolerance) != Trell::kSuccess ||
        !std::get<1>(result) || !std::get<2>(result)) {
        return nullptr;
    }
    const uint32_t periodCount = std::get<0>(result);
    const std::shared_ptr<Trell::Cellmap>& found = std::get<1>(result);
    const PeriodicCells& periodicCells = std::get<3>(result);

    std::shared_ptr<Trell::Cellmap> sectionMap;
    UniqueSectionInLoop::Type direction = UniqueSectionInLoop::Type::Horizontal;
    if (transposeFirst) {
        Trell::CellmapUtils::transpose(found, sectionMap);
        direction = UniqueSectionInLoop::Type::Vertical;
    } else if (circular) {
        Trell::CellmapUtils::wrap(found, sectionMap);
        if (sectionMap) {
            Trell::CellmapUtils::makeCenterSame(map, sectionMap);
            auto frame = std::make_shared<Trell::Cellmap>(*map);
            Trell::CellmapUtils::makeOriginSame(frame, sectionMap);
        }
        direction = UniqueSectionInLoop::Type::Circular;
    } else {
        sectionMap = found;
    }
    if (!sectionMap || periodCount == 0 || periodicCells.empty()) {
        return nullptr;
    }
    const PeriodWindow window = periodWindow(direction, *map, *workMap, *sectionMap, periodCount,
                                             periodicCells.front().first, resolution.cellSize);
    return makeUniqueSection(resolution, points, window, periodicCells, *sectionMap);
}

// The sections of one loop, by direction.
UniqueSectionInLoop sectionsOfLoop(const std::shared_ptr<Trell::Cellmap>& map, const Points& points,
                                   const Trell::Resolution& resolution)
{
    UniqueSectionInLoop sections;
    bool circular = false;
    double angle = 0.0;
    Trell::CircularCheckTolarance tolerance = kCircularTolerance;
    Trell::CellmapUtils::isCircular(map, circular, angle, tolerance, Trell::kCircularLogicDefault,
                                    Trell::Cell(CellFlags::kFullCircle), Trell::Cell(CellFlags::kEndPoint));
    if (circular && angle >= kMinCircularAngle) {
        if (auto section = findUniqueSection(map, points, resolution, false, true)) {
            sections.uniqueSections[UniqueSectionInLoop::Type::Circular] = std::move(section);
        }
        return sections;
    }

    const double cols = map ? static_cast<double>(map->cols) : 0.0;
    const double rows = map ? static_cast<double>(map->rows) : 0.0;
    bool across = true;
    bool down = true;
    if (cols * kAspectRatio > rows) {
        down = false;
    } else if (cols > rows * kAspectRatio) {
        across = false;
    }
    if (across) {
        if (auto section = findUniqueSection(map, points, resolution, false, false)) {
            sections.uniqueSections[UniqueSectionInLoop::Type::Horizontal] = std::move(section);
        }
    }
    if (down) {
        if (auto section = findUniqueSection(map, points, resolution, true, false)) {
            sections.uniqueSections[UniqueSectionInLoop::Type::Vertical] = std::move(section);
        }
    }
    return sections;
}

}  // namespace

UniqueSectionGeneratorAlgorithm::UniqueSectionGeneratorAlgorithm(Context context)
    : IUniqueSectionGeneratorAlgorithm(std::move(context))
{}

UniqueSectionGeneratorAlgorithm::~UniqueSectionGeneratorAlgorithm() = default;

bool UniqueSectionGeneratorAlgorithm::execute()
{
    for (const UniqueSectionGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        AutoDimensionViewData& viewData = *element.viewData;
        // The pieces of the view's one raster (made by the loop analysis, or here when it did not run).
        const ViewRaster& raster = viewRasterOf(viewData);
        const Trell::Resolution resolution(raster.cellSize, Trell::kMapStrategyDefault, Trell::kBBoxStrategyDefault);
        const LoopCellmaps& loopCellmaps = raster.loopMaps;
        const auto& loops = viewData.loops();
        // Point loops have no piece of the raster, so the loops no longer match the pieces one to one.
        if (loops.empty() || loops.size() != loopCellmaps.size()) {
            continue;
        }
        std::vector<UniqueSectionInLoop> sections;
        sections.reserve(loops.size());
        for (std::size_t i = 0; i < loops.size(); ++i) {
            const Points noPoints;
            sections.push_back(sectionsOfLoop(loopCellmaps[i], loops[i] ? loops[i]->points() : noPoints, resolution));
        }
        viewData.setUniqueSectionInLoops(std::move(sections));
    }
    return true;
}

// The create code of the built-in definition UniqueSectionGeneratorAlgorithmDef.
template struct AlgorithmFactory<UniqueSectionGeneratorAlgorithm>;

}  // namespace Vemo
