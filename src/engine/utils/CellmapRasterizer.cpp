// Rasterisation of view curves into cellmaps, the raster of a whole view with a cell size that follows its
// content, and the point-in-cellmap test.
#include "vemo/engine/utils/CellmapRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/Extents.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeBoundBlock3d.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/trell/CellmapBuilder.h"
#include "vemo/trell/CellmapUtils.h"
#include "vemo/trell/ResolutionUtil.h"

namespace Vemo {

namespace {

// Tolerance of the parameter interval the sampling reads.
constexpr double kIntervalTolerance = 1e-12;

// No curve is sampled with more points than this (about a million cells of length); it keeps a
// resolution far finer than the curve from exhausting memory.
constexpr double kMaxSamplesPerCurve = 1 << 21;
// Nor does the strip of a nearly axis-aligned line take more cells than this.
constexpr double kMaxStripCells = 1 << 21;

// Raster indices the cellmap library accepts, either way from the origin.
constexpr double kMaxRasterIndex = 1073741824.0;  // 2^30

// Curves of two groups closer than this (relative to the size of their coordinates, and never below the
// geometry's equal-point tolerance) touch.
constexpr double kTouchRelative = 1e-12;
// A raster that parts two curves at distance d has cells of at most d / kSeparation: then their cells
// are at least three cells apart, beyond the reach of the pieces (one cell) and of the point test (one
// cell of clamping and the ring around it), whatever the rounding and the strips of nearly
// axis-aligned lines (within one cell of their line).
constexpr double kSeparation = 8.0;
// An arc spanning this many radians at least is a full circle.
constexpr double kFullTurn = 6.283185307179586 - 1e-12;
// Each refinement makes the cells at least this much finer.
constexpr double kMinRefinement = 0.5;
// The whole view is refined to cells at most this much finer than the size it starts from: the raster
// then takes at most about this many times the samples of the standard raster.
constexpr double kMaxRefinement = 64.0;
// Where the raster stays too coarse to part some groups, at most this many pairs of curves of two groups
// met at neighbouring cells are looked at, and at most this many distances of curves are worked out, to
// join the groups that touch.
constexpr std::size_t kMaxTouchChecks = kViewSampleBudget;
constexpr std::size_t kMaxTouchDistances = std::size_t(1) << 12;

using AliveCells = std::vector<Trell::AliveCell>;

bool isLineKind(const KrGeCurve3d& curve)
{
    for (KrGe::EntityId id :
         {KrGe::kLine2d, KrGe::kLine3d, KrGe::kLinearEnt3d, KrGe::kLinearEnt2d, KrGe::kLineSeg2d, KrGe::kLineSeg3d}) {
        if (curve.isKindOf(id)) {
            return true;
        }
    }
    return false;
}

// The curve-kind flag of a curve (0 for none).
uint64_t kindFlag(const KrGeCurve3d& curve)
{
    if (isLineKind(curve)) {
        return CellFlags::kLine;
    }
    if (curve.isKindOf(KrGe::kPolyline2d) || curve.isKindOf(KrGe::kPolyline3d)) {
        return CellFlags::kPolyline;
    }
    if (curve.isKindOf(KrGe::kCircArc2d) || curve.isKindOf(KrGe::kCircArc3d)) {
        KrGePoint3d start;
        KrGePoint3d end;
        if (!curve.hasStartPoint(start) || !curve.hasEndPoint(end)) {
            return 0;
        }
        return start.isEqualTo(end, KrGeContext::gTol) ? CellFlags::kFullCircle : CellFlags::kArc;
    }
    if (curve.isKindOf(KrGe::kSplineEnt2d) || curve.isKindOf(KrGe::kSplineEnt3d) ||
        curve.isKindOf(KrGe::kNurbCurve3d)) {
        return CellFlags::kSpline;
    }
    return 0;
}

// minimum, minimum + step, ... while below the maximum, then the maximum itself, each handed to use.
template <class Use>
void forEachStripValue(double minimum, double maximum, double step, Use&& use)
{
    for (double k = 0.0;; k += 1.0) {
        const double value = minimum + k * step;
        if (!(value < maximum)) {
            break;
        }
        use(value);
    }
    use(maximum);
}

// Whether the curve is a linear entity (the kinds a strip applies to).
bool isLinearEntity(const KrGeCurve3d& curve)
{
    return curve.isKindOf(KrGe::kLinearEnt3d) || curve.isKindOf(KrGe::kLinearEnt2d);
}

// Whether the strip of a nearly axis-aligned line applies at the cell size, for a curve known to be a
// linear entity or not.
bool stripApplies(bool linear, bool hasStart, const KrGePoint3d& start, bool hasEnd, const KrGePoint3d& end,
                  double cellSize)
{
    return linear && hasStart && hasEnd &&
           (std::fabs(start.x - end.x) < cellSize || std::fabs(start.y - end.y) < cellSize);
}

// Whether the strip of a nearly axis-aligned line applies to the curve at the cell size.
bool stripApplies(const KrGeCurve3d& curve, bool hasStart, const KrGePoint3d& start, bool hasEnd,
                  const KrGePoint3d& end, double cellSize)
{
    return stripApplies(isLinearEntity(curve), hasStart, start, hasEnd, end, cellSize);
}

// The cells of the strip over a box.
double stripCellCount(const KrGePoint3d& minPoint, const KrGePoint3d& maxPoint, double cellSize)
{
    const double step = cellSize / 2.0;
    const double columns = std::floor((maxPoint.x - minPoint.x) / step) + 2.0;
    const double rows = std::floor((maxPoint.y - minPoint.y) / step) + 2.0;
    return columns * rows;
}

// The length of the curve's parameter interval, as the sampling measures it.
double sampledLength(const KrGeCurve3d& curve)
{
    KrGeInterval interval(kIntervalTolerance);
    curve.getInterval(interval);
    return curve.length(interval.lowerBound(), interval.upperBound(), KrGeContext::gTol.equalPoint());
}

// The number of samples taken along a curve of that length.
double sampleCount(double length, double cellSize)
{
    const double cellsAlong = std::ceil(length / cellSize);
    return cellsAlong > 0.0 && cellsAlong * 2.0 <= kMaxSamplesPerCurve ? cellsAlong * 2.0 : 0.0;
}

// The alive cells of one curve of the given length, each handed to add as (x, y, flags): a cell at each
// end point (flag 2), 2n samples (flag 4) with n = ceil(length / cell size), and for a nearly
// axis-aligned line its bounding box filled at half-cell steps (flag 4); the curve's kind flag on all.
// Cells may come more than once: a map ORs the flags of the cells of one raster cell.
template <class Add>
void rasteriseCurve(const KrGeCurve3d& curve, double length, double cellSize, Add&& add)
{
    const uint64_t kind = kindFlag(curve);
    const uint64_t endFlags = CellFlags::kEndPoint | kind;
    const uint64_t sampleFlags = CellFlags::kSample | kind;

    KrGePoint3d start;
    const bool hasStart = curve.hasStartPoint(start);
    if (hasStart) {
        add(start.x, start.y, endFlags);
    }

    const double samples = sampleCount(length, cellSize);
    if (samples > 0.0) {
        KrGePoint3dArray points;
        curve.getSamplePoints(static_cast<int32_t>(samples), points);
        for (const KrGePoint3d& sample : points) {
            add(sample.x, sample.y, sampleFlags);
        }
    }

    KrGePoint3d end;
    const bool hasEnd = curve.hasEndPoint(end);
    if (hasEnd) {
        add(end.x, end.y, endFlags);
    }

    if (stripApplies(curve, hasStart, start, hasEnd, end, cellSize)) {
        KrGePoint3d minPoint;
        KrGePoint3d maxPoint;
        curve.boundBlock().getMinMaxPoints(minPoint, maxPoint);
        // An inverted, unbounded or absurdly fine box gives no strip.
        if (stripCellCount(minPoint, maxPoint, cellSize) <= kMaxStripCells) {
            const double step = cellSize / 2.0;
            forEachStripValue(minPoint.x, maxPoint.x, step, [&](double x) {
                forEachStripValue(minPoint.y, maxPoint.y, step, [&](double y) { add(x, y, sampleFlags); });
            });
        }
    }
}

// The first connected curve of a dimension point, when it is present.
const KrGeCurve3d* firstCurveGeometry(const std::vector<std::shared_ptr<IViewCurve>>& curves)
{
    if (curves.empty() || !curves.front()) {
        return nullptr;
    }
    return curves.front()->curve();
}

// The raster index of a model coordinate as the cellmap library places it; false beyond its range.
bool placeIndex(double coordinate, double cellSize, int64_t& index)
{
    const double rounded = std::round(coordinate / cellSize);
    if (!(std::fabs(rounded) <= kMaxRasterIndex)) {
        return false;
    }
    index = static_cast<int64_t>(rounded);
    return true;
}

// Keys of signed raster indices in row-major order.
uint64_t signedKey(int64_t row, int64_t col)
{
    return (uint64_t(uint32_t(row + (int64_t(1) << 31))) << 32) | uint64_t(uint32_t(col + (int64_t(1) << 31)));
}
int64_t keyRow(uint64_t key)
{
    return int64_t(key >> 32) - (int64_t(1) << 31);
}
int64_t keyCol(uint64_t key)
{
    return int64_t(key & 0xffffffffu) - (int64_t(1) << 31);
}

// ---------------------------------------------------------------------------------------------
// The raster of a view.

constexpr uint64_t kMaskFlags = CellFlags::kSample | CellFlags::kReserved;

// Union-find over indices; the root of a set is its smallest member.
class DisjointSets {
public:
    explicit DisjointSets(size_t count = 0) : mParent(count) { std::iota(mParent.begin(), mParent.end(), size_t(0)); }

    size_t find(size_t i)
    {
        while (mParent[i] != i) {
            mParent[i] = mParent[mParent[i]];
            i = mParent[i];
        }
        return i;
    }

    void unite(size_t a, size_t b)
    {
        a = find(a);
        b = find(b);
        if (a < b) {
            mParent[b] = a;
        } else if (b < a) {
            mParent[a] = b;
        }
    }

private:
    std::vector<size_t> mParent;
};

// One edge of the view with geometry, as the view raster reads it.
struct CurveRecord {
    const IViewCurve* viewCurve = nullptr;
    const KrGeCurve3d* geometry = nullptr;
    double length = 0.0;
    // Whether the curve is sampled: an exact copy of an earlier curve of its group adds nothing.
    bool sampled = true;
    // For the strip estimate of linear entities.
    bool hasStart = false;
    bool hasEnd = false;
    bool linear = false;
    KrGePoint3d start;
    KrGePoint3d end;
    KrGePoint3d boxMin;
    KrGePoint3d boxMax;
};

// One cell one curve contributes to the raster of a view: its signed key, its flags, and the curve.
struct CurveCell {
    uint64_t key;
    uint32_t flags;
    uint32_t curve;
};

// The defining numbers of a curve of a kind whose samples they fix, for finding exact copies; empty for
// every other kind.
std::vector<double> exactSignature(const KrGeCurve3d& curve)
{
    std::vector<double> numbers;
    const auto point = [&numbers](const KrGePoint3d& p) { numbers.insert(numbers.end(), {p.x, p.y, p.z}); };
    const auto vector = [&numbers](const KrGeVector3d& v) { numbers.insert(numbers.end(), {v.x, v.y, v.z}); };
    if (typeid(curve) == typeid(KrGeLineSeg3d)) {
        const auto& line = static_cast<const KrGeLineSeg3d&>(curve);
        numbers.push_back(1.0);
        point(line.startPoint());
        point(line.endPoint());
    } else if (typeid(curve) == typeid(KrGeCircArc3d)) {
        const auto& arc = static_cast<const KrGeCircArc3d&>(curve);
        numbers.push_back(2.0);
        point(arc.center());
        vector(arc.normal());
        vector(arc.refVec());
        numbers.insert(numbers.end(), {arc.radius(), arc.startAng(), arc.endAng()});
    } else if (typeid(curve) == typeid(KrGeEllipArc3d)) {
        const auto& arc = static_cast<const KrGeEllipArc3d&>(curve);
        numbers.push_back(3.0);
        point(arc.center());
        vector(arc.majorAxis());
        vector(arc.minorAxis());
        vector(arc.normal());
        numbers.insert(numbers.end(), {arc.majorRadius(), arc.minorRadius(), arc.startAng(), arc.endAng()});
    }
    return numbers;
}

struct SignatureHash {
    size_t operator()(const std::vector<double>& numbers) const noexcept
    {
        uint64_t h = 1469598103934665603ull;
        for (double value : numbers) {
            uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof(bits));
            h = (h ^ bits) * 1099511628211ull;
        }
        return static_cast<size_t>(h ^ (h >> 31));
    }
};

struct SignatureEqual {
    bool operator()(const std::vector<double>& a, const std::vector<double>& b) const noexcept
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    }
};

// The places of a curve: its end points, centre and fit points (the points the curve graph walks through),
// each as the dimension point that holds it, or the point itself.
void curvePlaces(const IViewCurve& curve, std::vector<const void*>& places)
{
    places.clear();
    const auto add = [&places](const std::shared_ptr<IViewPoint>& point) {
        if (!point) {
            return;
        }
        const std::shared_ptr<NonFungibleDimensionPoint> holder = NonFungibleDimensionPoint::get(point);
        places.push_back(holder ? static_cast<const void*>(holder.get()) : static_cast<const void*>(point.get()));
    };
    add(curve.startPoint());
    add(curve.endPoint());
    if (const auto* arc = dynamic_cast<const IViewCircArc*>(&curve)) {
        add(arc->centerPoint());
    } else if (const auto* ellipse = dynamic_cast<const IViewEllipticalArc*>(&curve)) {
        add(ellipse->centerPoint());
    } else if (const auto* spline = dynamic_cast<const IViewSpline*>(&curve)) {
        if (!spline->isDefinedByControlPoints()) {
            for (const auto& fitPoint : spline->fitPoints()) {
                add(fitPoint);
            }
        }
    }
}

double samplesAt(const std::vector<CurveRecord>& curves, double cellSize);

// Sorts curve cells by key, keeping the order of equal keys: a radix sort on the key taken relative to
// the smallest row and column, eleven bits a pass.
void sortByKey(std::vector<CurveCell>& cells)
{
    constexpr size_t kSmall = 256;
    if (cells.size() < kSmall) {
        std::stable_sort(cells.begin(), cells.end(),
                         [](const CurveCell& a, const CurveCell& b) { return a.key < b.key; });
        return;
    }
    int64_t minRow = keyRow(cells.front().key), maxRow = minRow;
    int64_t minCol = keyCol(cells.front().key), maxCol = minCol;
    for (const CurveCell& cell : cells) {
        minRow = std::min(minRow, keyRow(cell.key));
        maxRow = std::max(maxRow, keyRow(cell.key));
        minCol = std::min(minCol, keyCol(cell.key));
        maxCol = std::max(maxCol, keyCol(cell.key));
    }
    const uint64_t width = static_cast<uint64_t>(maxCol - minCol + 1);
    const uint64_t largest = static_cast<uint64_t>(maxRow - minRow) * width + (width - 1);
    // The key relative to the smallest row and column, worked out again at each pass rather than kept in
    // arrays of its own.
    const auto local = [minRow, minCol, width](uint64_t key) {
        return static_cast<uint64_t>(keyRow(key) - minRow) * width + static_cast<uint64_t>(keyCol(key) - minCol);
    };
    std::vector<CurveCell> sortedCells(cells.size());
    constexpr unsigned kDigitBits = 11;
    constexpr uint64_t kDigitMask = (uint64_t(1) << kDigitBits) - 1;
    std::vector<size_t> counts(size_t(1) << kDigitBits);
    for (unsigned shift = 0; shift < 64 && (largest >> shift) != 0; shift += kDigitBits) {
        std::fill(counts.begin(), counts.end(), size_t(0));
        for (const CurveCell& cell : cells) {
            ++counts[(local(cell.key) >> shift) & kDigitMask];
        }
        size_t total = 0;
        for (size_t& count : counts) {
            const size_t here = count;
            count = total;
            total += here;
        }
        for (const CurveCell& cell : cells) {
            sortedCells[counts[(local(cell.key) >> shift) & kDigitMask]++] = cell;
        }
        cells.swap(sortedCells);
    }
}

// The distance between two curves: in closed form for two full circles in one plane, else the geometry
// library's.
double curveDistance(const KrGeCurve3d& a, const KrGeCurve3d& b)
{
    if (typeid(a) == typeid(KrGeCircArc3d) && typeid(b) == typeid(KrGeCircArc3d)) {
        const auto& first = static_cast<const KrGeCircArc3d&>(a);
        const auto& second = static_cast<const KrGeCircArc3d&>(b);
        const KrGeVector3d& normal = first.normal();
        const KrGeVector3d between = second.center() - first.center();
        const auto fullTurn = [](const KrGeCircArc3d& arc) { return arc.endAng() - arc.startAng() >= kFullTurn; };
        if (fullTurn(first) && fullTurn(second) && normal.isParallelTo(second.normal(), KrGeContext::gTol) &&
            std::fabs(between.dotProduct(normal)) <= KrGeContext::gTol.equalPoint() * std::max(1.0, normal.length())) {
            const double centres = between.length();
            const double outside = centres - first.radius() - second.radius();
            const double inside = std::fabs(first.radius() - second.radius()) - centres;
            const double d = std::max({outside, inside, 0.0});
            return d <= KrGeContext::gTol.equalPoint() ? 0.0 : d;
        }
    }
    return a.distanceTo(b);
}

// The raster of one view at one cell size: the cells every curve contributes, the merged masked map,
// its pieces and, per piece, whether it merges curve groups that do not touch.
class ViewRasterProbe {
public:
    ViewRasterProbe(const std::vector<CurveRecord>& curves, double cellSize) : mCurves(curves), mCellSize(cellSize)
    {
        collect();
        merge();
        label();
    }

    double cellSize() const { return mCellSize; }

    // Checks every piece against the curve groups: joins the groups that touch (through groups, a
    // persistent union-find over curve groups, and distances, a cache of curve distances) and returns
    // the smallest distance found between groups that do not touch but share a piece (infinity when
    // none does). Pieces holding such groups are marked unresolved.
    double findMergedGroups(const std::vector<uint32_t>& groupOf, DisjointSets& groups,
                            std::unordered_map<uint64_t, double>& distances)
    {
        mUnresolved.assign(mPieceCount, 0);
        double smallest = std::numeric_limits<double>::infinity();
        size_t below = 0;
        // Most pieces hold curves of one group only: nothing to look at there.
        const std::vector<uint8_t> mixed = mixedPieces(groupOf, groups, false);
        std::vector<std::pair<size_t, uint32_t>> here, there;
        for (size_t i = 0; i < mKeys.size(); ++i) {
            const uint32_t piece = mPieceOf[i];
            if (!mixed[piece] || mUnresolved[piece]) {
                continue;
            }
            // The groups present in the cell, each with the curves of it there; checked against each
            // other, then against the groups of the cells after it that touch it.
            presentGroups(i, groupOf, groups, here);
            const auto check = [&](const std::vector<std::pair<size_t, uint32_t>>& a,
                                   const std::vector<std::pair<size_t, uint32_t>>& b, bool same) {
                for (size_t p = 0; p < a.size() && !mUnresolved[piece]; ++p) {
                    for (size_t q = same ? p + 1 : 0; q < b.size() && !mUnresolved[piece]; ++q) {
                        if (groups.find(a[p].first) == groups.find(b[q].first)) {
                            continue;
                        }
                        double d = 0.0;
                        if (groupsTouch(a[p].second, b[q].second, distances, d)) {
                            groups.unite(a[p].first, b[q].first);
                            continue;
                        }
                        mUnresolved[piece] = 1;
                        smallest = std::min(smallest, d);
                    }
                }
            };
            check(here, here, true);
            forEachNeighbourAfter(i, below, [&](size_t j) {
                if (!mUnresolved[piece]) {
                    presentGroups(j, groupOf, groups, there);
                    check(here, there, false);
                }
            });
        }
        return smallest;
    }

    bool anyUnresolved() const { return std::find(mUnresolved.begin(), mUnresolved.end(), 1) != mUnresolved.end(); }

    // For a raster that stays too coarse to part some groups: joins, within the unresolved pieces, the
    // groups of which any two curves met at neighbouring cells touch (findMergedGroups stops at the first
    // pair of a piece that does not touch, and reads one curve of each group in a cell), within
    // kMaxTouchChecks pairs and kMaxTouchDistances distances worked out; a piece then left with one group
    // is taken whole. Groups never joined stay loops of their own: two groups are never merged without a
    // touch.
    void joinTouchingGroups(const std::vector<uint32_t>& groupOf, DisjointSets& groups,
                            std::unordered_map<uint64_t, double>& distances)
    {
        std::size_t checks = 0;
        const std::size_t known = distances.size();
        std::size_t below = 0;
        const auto joinAt = [&](std::size_t a, std::size_t b, bool same) {
            for (uint32_t p = mPresentStart[a]; p < mPresentStart[a + 1]; ++p) {
                for (uint32_t q = same ? p + 1 : mPresentStart[b]; q < mPresentStart[b + 1]; ++q) {
                    const uint32_t first = mPresent[p], second = mPresent[q];
                    if (groups.find(groupOf[first]) == groups.find(groupOf[second])) {
                        continue;
                    }
                    if (++checks > kMaxTouchChecks || distances.size() - known >= kMaxTouchDistances) {
                        return false;
                    }
                    double d = 0.0;
                    if (boxesMeet(first, second) && groupsTouch(first, second, distances, d)) {
                        groups.unite(groupOf[first], groupOf[second]);
                    }
                }
            }
            return true;
        };
        bool within = true;
        for (std::size_t i = 0; i < mKeys.size() && within; ++i) {
            if (!mUnresolved[mPieceOf[i]]) {
                continue;
            }
            within = joinAt(i, i, true);
            forEachNeighbourAfter(i, below, [&](std::size_t j) { within = within && joinAt(i, j, false); });
        }
        // Pieces whose groups are all joined now.
        const std::vector<uint8_t> mixed = mixedPieces(groupOf, groups, true);
        for (std::size_t piece = 0; piece < mPieceCount; ++piece) {
            mUnresolved[piece] = static_cast<uint8_t>(mUnresolved[piece] && mixed[piece]);
        }
    }

    // The masked map of the whole view.
    std::shared_ptr<Trell::Cellmap> viewMap() const
    {
        Trell::CellmapBuilder builder(resolution());
        for (size_t i = 0; i < mKeys.size(); ++i) {
            builder.addIndex(keyCol(mKeys[i]), keyRow(mKeys[i]), Trell::Cell(mFlags[i]));
        }
        return builder.build();
    }

    // The loop cellmaps: one per piece, except that an unresolved piece gives one per group of touching
    // curve groups present in it, made of the cells that group contributes; in the order of their first
    // cells, then of their smallest curve.
    void loopMaps(const std::vector<uint32_t>& groupOf, DisjointSets& groups, ViewRaster& raster) const
    {
        struct Loop {
            uint64_t firstKey;
            uint32_t firstCurve;
            uint32_t group;  // ViewRaster::kWholePiece for a piece taken whole
            std::unique_ptr<Trell::CellmapBuilder> builder;
        };
        std::vector<Loop> loops;
        std::vector<int64_t> wholeOf(mPieceCount, -1);
        // Per unresolved piece: its group loops by group root.
        std::unordered_map<uint64_t, size_t> groupLoops;
        std::vector<std::pair<size_t, uint32_t>> present;
        for (size_t i = 0; i < mKeys.size(); ++i) {
            const uint32_t piece = mPieceOf[i];
            const int64_t row = keyRow(mKeys[i]), col = keyCol(mKeys[i]);
            if (!mUnresolved[piece]) {
                if (wholeOf[piece] < 0) {
                    wholeOf[piece] = static_cast<int64_t>(loops.size());
                    loops.push_back(Loop{mKeys[i], smallestCurve(i), ViewRaster::kWholePiece,
                                         std::make_unique<Trell::CellmapBuilder>(resolution())});
                }
                loops[static_cast<size_t>(wholeOf[piece])].builder->addIndex(col, row, Trell::Cell(mFlags[i]));
                continue;
            }
            // The cells a group contributes carry that group's flags only.
            presentGroups(i, groupOf, groups, present);
            for (uint32_t e = mCellStart[i]; e < mCellStart[i + 1]; ++e) {
                const CurveCell& cell = mCells[e];
                const size_t root = groups.find(groupOf[cell.curve]);
                const auto at = std::lower_bound(present.begin(), present.end(), std::make_pair(root, uint32_t(0)));
                if (at == present.end() || at->first != root) {
                    continue;
                }
                const uint64_t slot = (uint64_t(piece) << 32) | root;
                auto found = groupLoops.find(slot);
                if (found == groupLoops.end()) {
                    found = groupLoops.emplace(slot, loops.size()).first;
                    loops.push_back(Loop{mKeys[i], cell.curve, static_cast<uint32_t>(root),
                                         std::make_unique<Trell::CellmapBuilder>(resolution())});
                }
                Loop& loop = loops[found->second];
                loop.firstCurve = std::min(loop.firstCurve, cell.curve);
                loop.builder->addIndex(col, row, Trell::Cell(cell.flags));
            }
        }
        std::vector<size_t> order(loops.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(), [&loops](size_t a, size_t b) {
            return std::make_pair(loops[a].firstKey, loops[a].firstCurve) <
                   std::make_pair(loops[b].firstKey, loops[b].firstCurve);
        });
        bool anyGroup = false;
        for (size_t index : order) {
            raster.loopMaps.push_back(loops[index].builder->build());
            raster.loopGroups.push_back(loops[index].group);
            anyGroup |= loops[index].group != ViewRaster::kWholePiece;
            loops[index].builder.reset();
        }
        if (anyGroup) {
            for (size_t k = 0; k < mCurves.size(); ++k) {
                raster.groupOfCurve.emplace(mCurves[k].viewCurve, static_cast<uint32_t>(groups.find(groupOf[k])));
            }
        }
    }

private:
    Trell::Resolution resolution() const
    {
        return Trell::Resolution(mCellSize, Trell::kMapStrategyDefault, Trell::kBBoxStrategyDefault);
    }

    // Every sampled curve's own cells, then all of them in key order with the cells of one curve in one
    // raster cell merged.
    void collect()
    {
        mCells.reserve(static_cast<size_t>(std::min(samplesAt(mCurves, mCellSize), double(kViewSampleBudget))) / 2);
        for (size_t k = 0; k < mCurves.size(); ++k) {
            const CurveRecord& record = mCurves[k];
            if (!record.sampled) {
                continue;
            }
            const auto curve = static_cast<uint32_t>(k);
            const size_t first = mCells.size();
            rasteriseCurve(*record.geometry, record.length, mCellSize, [&](double x, double y, uint64_t flags) {
                int64_t col = 0, row = 0;
                if (!placeIndex(x, mCellSize, col) || !placeIndex(y, mCellSize, row)) {
                    return;
                }
                const uint64_t key = signedKey(row, col);
                // Neighbouring samples mostly fall into one cell.
                if (mCells.size() > first && mCells.back().key == key) {
                    mCells.back().flags |= static_cast<uint32_t>(flags);
                    return;
                }
                mCells.push_back(CurveCell{key, static_cast<uint32_t>(flags), curve});
            });
        }
        // In key order, and within a key in the order added (by curve).
        sortByKey(mCells);
        size_t out = 0;
        for (size_t i = 0; i < mCells.size(); ++i) {
            if (out > 0 && mCells[out - 1].key == mCells[i].key && mCells[out - 1].curve == mCells[i].curve) {
                mCells[out - 1].flags |= mCells[i].flags;
            } else {
                mCells[out++] = mCells[i];
            }
        }
        mCells.resize(out);
    }

    // The alive cells of the masked map (flags of every curve merged, kept when one carries the mask),
    // with the curves present in each: those whose own cell there carries the mask.
    void merge()
    {
        // The alive cells and the present curves counted first, so that their lists take what they hold.
        size_t alive = 0;
        size_t present = 0;
        for (size_t i = 0; i < mCells.size();) {
            size_t j = i;
            uint32_t flags = 0;
            size_t masked = 0;
            for (; j < mCells.size() && mCells[j].key == mCells[i].key; ++j) {
                flags |= mCells[j].flags;
                masked += (mCells[j].flags & kMaskFlags) != 0 ? 1 : 0;
            }
            if ((flags & kMaskFlags) != 0) {
                ++alive;
                present += masked;
            }
            i = j;
        }
        mKeys.reserve(alive);
        mFlags.reserve(alive);
        mCellStart.reserve(alive + 1);
        mPresentStart.reserve(alive + 1);
        mPresent.reserve(present);
        mCellStart.push_back(0);
        mPresentStart.push_back(0);
        size_t i = 0;
        while (i < mCells.size()) {
            size_t j = i;
            uint32_t flags = 0;
            for (; j < mCells.size() && mCells[j].key == mCells[i].key; ++j) {
                flags |= mCells[j].flags;
            }
            if ((flags & kMaskFlags) != 0) {
                mKeys.push_back(mCells[i].key);
                mFlags.push_back(flags);
                // Keep the curve cells of alive cells only: compact them in place.
                for (size_t e = i; e < j; ++e) {
                    if ((mCells[e].flags & kMaskFlags) != 0) {
                        mPresent.push_back(mCells[e].curve);
                    }
                    mCells[mKept++] = mCells[e];
                }
                mCellStart.push_back(static_cast<uint32_t>(mKept));
                mPresentStart.push_back(static_cast<uint32_t>(mPresent.size()));
            }
            i = j;
        }
        mCells.resize(mKept);
        mCells.shrink_to_fit();
    }

    // The pieces of the masked map, numbered in the order of their first cells.
    void label()
    {
        DisjointSets sets(mKeys.size());
        size_t below = 0;
        for (size_t i = 0; i < mKeys.size(); ++i) {
            forEachNeighbourAfter(i, below, [&](size_t j) { sets.unite(i, j); });
        }
        mPieceOf.assign(mKeys.size(), 0);
        for (size_t i = 0; i < mKeys.size(); ++i) {
            const size_t root = sets.find(i);
            mPieceOf[i] = root == i ? static_cast<uint32_t>(mPieceCount++) : mPieceOf[root];
        }
    }

    // The alive cells after cell i in row-major order that touch it, each handed to use in the order
    // (row, col + 1), (row + 1, col - 1), (row + 1, col), (row + 1, col + 1); below is a cursor into the
    // next row that only moves forward, for calls in ascending i.
    template <class Use>
    void forEachNeighbourAfter(size_t i, size_t& below, Use&& use) const
    {
        const int64_t row = keyRow(mKeys[i]), col = keyCol(mKeys[i]);
        if (i + 1 < mKeys.size() && mKeys[i + 1] == signedKey(row, col + 1)) {
            use(i + 1);
        }
        const uint64_t from = signedKey(row + 1, col - 1);
        const uint64_t to = signedKey(row + 1, col + 1);
        while (below < mKeys.size() && mKeys[below] < from) {
            ++below;
        }
        for (size_t j = below; j < mKeys.size() && mKeys[j] <= to; ++j) {
            use(j);
        }
    }

    // Per piece, whether its present curves belong to more than one group (by their roots in groups);
    // with onlyUnresolved, the pieces not marked unresolved are not looked at and stay unmixed.
    std::vector<uint8_t> mixedPieces(const std::vector<uint32_t>& groupOf, DisjointSets& groups,
                                     bool onlyUnresolved) const
    {
        std::vector<size_t> firstGroup(mPieceCount, std::numeric_limits<size_t>::max());
        std::vector<uint8_t> mixed(mPieceCount, 0);
        for (size_t i = 0; i < mKeys.size(); ++i) {
            const uint32_t piece = mPieceOf[i];
            if (onlyUnresolved && !mUnresolved[piece]) {
                continue;
            }
            for (uint32_t p = mPresentStart[i]; p < mPresentStart[i + 1]; ++p) {
                const size_t root = groups.find(groupOf[mPresent[p]]);
                if (firstGroup[piece] == std::numeric_limits<size_t>::max()) {
                    firstGroup[piece] = root;
                } else if (firstGroup[piece] != root) {
                    mixed[piece] = 1;
                }
            }
        }
        return mixed;
    }

    // The groups (roots, ascending) present at alive cell i, each with its smallest curve there.
    void presentGroups(size_t i, const std::vector<uint32_t>& groupOf, DisjointSets& groups,
                       std::vector<std::pair<size_t, uint32_t>>& present) const
    {
        present.clear();
        for (uint32_t p = mPresentStart[i]; p < mPresentStart[i + 1]; ++p) {
            present.emplace_back(groups.find(groupOf[mPresent[p]]), mPresent[p]);
        }
        std::sort(present.begin(), present.end());
        present.erase(std::unique(present.begin(), present.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      present.end());
    }

    // Whether two groups met at neighbouring cells touch there, told by the smallest curve of each there
    // (a touch elsewhere is found when a finer raster parts these two); d is their distance.
    bool groupsTouch(uint32_t a, uint32_t b, std::unordered_map<uint64_t, double>& distances, double& d) const
    {
        d = distance(a, b, distances);
        return d <= touchTolerance(a, b);
    }

    // Whether the boxes of two curves come within the touch tolerance of each other (two curves whose
    // boxes do not cannot touch); true for a box that compares with nothing (NaN).
    bool boxesMeet(uint32_t a, uint32_t b) const
    {
        const double tolerance = touchTolerance(a, b);
        const CurveRecord& first = mCurves[a];
        const CurveRecord& second = mCurves[b];
        const auto apart = [tolerance](double lowA, double highA, double lowB, double highB) {
            return lowA > highB + tolerance || lowB > highA + tolerance;
        };
        return !(apart(first.boxMin.x, first.boxMax.x, second.boxMin.x, second.boxMax.x) ||
                 apart(first.boxMin.y, first.boxMax.y, second.boxMin.y, second.boxMax.y) ||
                 apart(first.boxMin.z, first.boxMax.z, second.boxMin.z, second.boxMax.z));
    }

    uint32_t smallestCurve(size_t i) const
    {
        uint32_t smallest = std::numeric_limits<uint32_t>::max();
        for (uint32_t p = mPresentStart[i]; p < mPresentStart[i + 1]; ++p) {
            smallest = std::min(smallest, mPresent[p]);
        }
        return smallest;
    }

    double distance(uint32_t a, uint32_t b, std::unordered_map<uint64_t, double>& distances) const
    {
        const uint64_t pair = (uint64_t(std::min(a, b)) << 32) | std::max(a, b);
        const auto known = distances.find(pair);
        if (known != distances.end()) {
            return known->second;
        }
        const double d = curveDistance(*mCurves[a].geometry, *mCurves[b].geometry);
        distances.emplace(pair, d);
        return d;
    }

    double touchTolerance(uint32_t a, uint32_t b) const
    {
        double scale = 1.0;
        for (const CurveRecord* record : {&mCurves[a], &mCurves[b]}) {
            for (double v : {record->boxMin.x, record->boxMin.y, record->boxMax.x, record->boxMax.y}) {
                if (std::isfinite(v)) {
                    scale = std::max(scale, std::fabs(v));
                }
            }
        }
        return std::max(KrGeContext::gTol.equalPoint(), kTouchRelative * scale);
    }

    const std::vector<CurveRecord>& mCurves;
    double mCellSize;
    // Curve cells in key order; after merge only those of alive cells, mCellStart[i] the first of cell i.
    std::vector<CurveCell> mCells;
    size_t mKept = 0;
    std::vector<uint32_t> mCellStart;
    // Alive cells of the masked map in key order, their merged flags, their piece and present curves.
    std::vector<uint64_t> mKeys;
    std::vector<uint32_t> mFlags;
    std::vector<uint32_t> mPieceOf;
    size_t mPieceCount = 0;
    std::vector<uint32_t> mPresentStart;
    std::vector<uint32_t> mPresent;
    std::vector<uint8_t> mUnresolved;
};

// The samples a raster of the curves at the cell size takes.
double samplesAt(const std::vector<CurveRecord>& curves, double cellSize)
{
    double total = 0.0;
    for (const CurveRecord& record : curves) {
        if (!record.sampled) {
            continue;
        }
        total += 2.0 + sampleCount(record.length, cellSize);
        if (stripApplies(record.linear, record.hasStart, record.start, record.hasEnd, record.end, cellSize)) {
            const double strip = stripCellCount(record.boxMin, record.boxMax, cellSize);
            total += strip <= kMaxStripCells ? strip : 0.0;
        }
    }
    return total;
}

// The finest cell size the index range allows: indices stay a cell inside the range, for the padding
// the library may add.
double indexFloor(const Extents& extents)
{
    double largest = 0.0;
    for (double v : {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y}) {
        if (std::isfinite(v)) {
            largest = std::max(largest, std::fabs(v));
        }
    }
    return largest / (kMaxRasterIndex - 2.0);
}

// The finest cell size the budget and the index range allow, searched from the given size.
double finestCellSize(const std::vector<CurveRecord>& curves, const Extents& extents, double start)
{
    const double byIndex = indexFloor(extents);
    const double budget = static_cast<double>(kViewSampleBudget);
    // The samples grow as the cells shrink (until a curve would take too many and is left out): halve
    // or double to the budget, then bisect between.
    double coarse = start;
    double finer = start / 2.0;
    if (samplesAt(curves, start) <= budget) {
        while (coarse > byIndex && coarse > start * 1e-15 && samplesAt(curves, coarse / 2.0) <= budget) {
            coarse /= 2.0;
        }
        finer = coarse / 2.0;
    } else {
        while (samplesAt(curves, coarse) > budget && coarse < start * 1e15) {
            coarse *= 2.0;
        }
        finer = coarse / 2.0;
    }
    for (int step = 0; step < 20; ++step) {
        const double middle = std::sqrt(coarse * finer);
        (samplesAt(curves, middle) <= budget ? coarse : finer) = middle;
    }
    return std::max(coarse, byIndex);
}

// What the raster of a view is made from: its curves with geometry, their groups in the curve graph.
struct ViewCurves {
    std::vector<CurveRecord> curves;
    std::vector<uint32_t> groupOf;
    Extents extents;
};

ViewCurves readCurves(const std::shared_ptr<IView>& view)
{
    ViewCurves read;
    if (!view) {
        return read;
    }
    read.extents = getViewExtents(view);
    const auto& edges = view->edges();
    for (const auto& edge : edges) {
        if (!edge || edge->curve() == nullptr) {
            continue;
        }
        CurveRecord record;
        record.viewCurve = edge.get();
        record.geometry = edge->curve();
        record.length = sampledLength(*record.geometry);
        record.hasStart = record.geometry->hasStartPoint(record.start);
        record.hasEnd = record.geometry->hasEndPoint(record.end);
        record.linear = isLinearEntity(*record.geometry);
        record.geometry->boundBlock().getMinMaxPoints(record.boxMin, record.boxMax);
        read.curves.push_back(record);
    }

    // Groups: curves that share a place.
    DisjointSets sets(read.curves.size());
    std::unordered_map<const void*, size_t> firstAt;
    std::vector<const void*> places;
    for (size_t k = 0; k < read.curves.size(); ++k) {
        curvePlaces(*read.curves[k].viewCurve, places);
        for (const void* place : places) {
            const auto [at, fresh] = firstAt.emplace(place, k);
            if (!fresh) {
                sets.unite(at->second, k);
            }
        }
    }
    read.groupOf.resize(read.curves.size());
    for (size_t k = 0; k < read.curves.size(); ++k) {
        read.groupOf[k] = static_cast<uint32_t>(sets.find(k));
    }

    // Exact copies within a group are not sampled.
    std::unordered_map<std::vector<double>, size_t, SignatureHash, SignatureEqual> firstCopy;
    for (size_t k = 0; k < read.curves.size(); ++k) {
        std::vector<double> signature = exactSignature(*read.curves[k].geometry);
        if (signature.empty()) {
            continue;
        }
        signature.push_back(static_cast<double>(read.groupOf[k]));
        const auto [at, fresh] = firstCopy.emplace(std::move(signature), k);
        if (!fresh) {
            read.curves[k].sampled = false;
        }
    }
    return read;
}

double extentCellSize(const Extents& extents, Trell::CellSize cellSize)
{
    const double box[2][2] = {{extents.minPoint().x, extents.minPoint().y},
                              {extents.maxPoint().x, extents.maxPoint().y}};
    return Trell::ResolutionUtil::calculateResolution(box, cellSize);
}

// The cell size of the view's content starting from the given one, and the probe made at it.
std::unique_ptr<ViewRasterProbe> probeView(const ViewCurves& read, double start, DisjointSets& groups, bool& cut)
{
    cut = false;
    std::unordered_map<uint64_t, double> distances;
    // The finest size allowed is worked out only when it matters.
    double finest = -1.0;
    const auto finestAllowed = [&]() {
        if (finest < 0.0) {
            finest = finestCellSize(read.curves, read.extents, start);
        }
        return finest;
    };
    double cellSize = start;
    if (start < indexFloor(read.extents) || samplesAt(read.curves, start) > static_cast<double>(kViewSampleBudget)) {
        cellSize = std::max(start, finestAllowed());
    }
    while (true) {
        auto probe = std::make_unique<ViewRasterProbe>(read.curves, cellSize);
        const double smallest = probe->findMergedGroups(read.groupOf, groups, distances);
        if (!probe->anyUnresolved()) {
            return probe;
        }
        const double wanted = std::min(smallest / kSeparation, cellSize * kMinRefinement);
        if (wanted >= finestAllowed() && wanted >= start / kMaxRefinement) {
            cellSize = wanted;
            continue;
        }
        // The groups cannot be parted within the bounds: this raster stays, parted by the curve graph.
        cut = true;
        probe->joinTouchingGroups(read.groupOf, groups, distances);
        return probe;
    }
}

}  // namespace

double calculateResolution(const std::shared_ptr<IView>& view, Trell::CellSize cellSize)
{
    const ViewCurves read = readCurves(view);
    const double byExtent = extentCellSize(read.extents, cellSize);
    if (read.curves.empty()) {
        return byExtent;
    }
    DisjointSets groups(read.curves.size());
    bool cut = false;
    const double standard = extentCellSize(read.extents, Trell::kCellSizeStandard);
    const auto probe = probeView(read, standard, groups, cut);
    // The content's size where it differs from the standard size; else the size asked for, within the
    // budget.
    if (probe->cellSize() != standard || cellSize == Trell::kCellSizeStandard) {
        return probe->cellSize();
    }
    if (byExtent >= indexFloor(read.extents) && samplesAt(read.curves, byExtent) <= double(kViewSampleBudget)) {
        return byExtent;
    }
    return std::max(byExtent, finestCellSize(read.curves, read.extents, byExtent));
}

Trell::Resolution viewResolution(const std::shared_ptr<IView>& view)
{
    return Trell::Resolution(calculateResolution(view, Trell::kCellSizeStandard), Trell::kMapStrategyDefault,
                             Trell::kBBoxStrategyDefault);
}

std::shared_ptr<const ViewRaster> rasteriseView(const std::shared_ptr<IView>& view)
{
    auto raster = std::make_shared<ViewRaster>();
    const ViewCurves read = readCurves(view);
    raster->cellSize = extentCellSize(read.extents, Trell::kCellSizeStandard);
    if (read.curves.empty()) {
        return raster;
    }
    DisjointSets groups(read.curves.size());
    bool cut = false;
    const auto probe = probeView(read, raster->cellSize, groups, cut);
    raster->cellSize = probe->cellSize();
    raster->viewMap = probe->viewMap();
    probe->loopMaps(read.groupOf, groups, *raster);
    return raster;
}

const ViewRaster& viewRasterOf(AutoDimensionViewData& viewData)
{
    if (!viewData.viewRaster()) {
        return renewViewRaster(viewData);
    }
    return *viewData.viewRaster();
}

const ViewRaster& renewViewRaster(AutoDimensionViewData& viewData)
{
    viewData.setViewRaster(rasteriseView(viewData.view()));
    return *viewData.viewRaster();
}

std::shared_ptr<Trell::Cellmap> getCellmap(const Trell::Resolution& resolution,
                                           const std::vector<std::shared_ptr<IViewCurve>>& curves)
{
    Trell::CellmapBuilder builder(resolution);
    bool anyCell = false;
    for (const auto& curve : curves) {
        const KrGeCurve3d* geometry = curve ? curve->curve() : nullptr;
        if (geometry == nullptr) {
            continue;
        }
        rasteriseCurve(*geometry, sampledLength(*geometry), resolution.cellSize,
                       [&](double x, double y, uint64_t flags) {
                           anyCell = true;
                           builder.add(x, y, Trell::Cell(flags));
                       });
    }
    if (!anyCell) {
        return nullptr;
    }
    std::shared_ptr<Trell::Cellmap> map = builder.build();
    // Cells that give no raster index make an empty map, as the library's constructor would.
    return map ? map : std::make_shared<Trell::Cellmap>(resolution, AliveCells(), false);
}

std::shared_ptr<Trell::Cellmap> getMaskedCellmap(const Trell::Resolution& resolution,
                                                 const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                 const Trell::Cell& mask)
{
    auto map = getCellmap(resolution, curves);
    if (map) {
        map->runMask(mask);
    }
    return map;
}

std::shared_ptr<Trell::Cellmap> getViewCellmap(const Trell::Resolution& resolution, const std::shared_ptr<IView>& view)
{
    if (!view) {
        return nullptr;
    }
    return getCellmap(resolution, view->edges());
}

std::shared_ptr<Trell::Cellmap> getMaskedViewCellmap(const Trell::Resolution& resolution,
                                                     const std::shared_ptr<IView>& view, const Trell::Cell& mask)
{
    if (!view) {
        return nullptr;
    }
    return getMaskedCellmap(resolution, view->edges(), mask);
}

bool cellIndexOf(double coordinate, double cellSize, int32_t& index)
{
    const double rounded = std::round(coordinate / cellSize);
    if (std::isnan(rounded)) {
        return false;
    }
    constexpr double kLowest = std::numeric_limits<int32_t>::lowest();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    index = static_cast<int32_t>(std::clamp(rounded, kLowest, kHighest));
    return true;
}

bool checkIfPointLiesInCellMap(Trell::Cellmap& map, const KrGePoint3d& point, double cellSize)
{
    int32_t colIndex = 0;
    int32_t rowIndex = 0;
    if (!cellIndexOf(point.x, cellSize, colIndex) || !cellIndexOf(point.y, cellSize, rowIndex)) {
        return false;
    }
    // 64-bit so that an index far outside the map cannot overflow.
    int64_t col = int64_t(colIndex) - map.originX;
    int64_t row = int64_t(rowIndex) - map.originY;
    const int64_t cols = map.cols;
    const int64_t rows = map.rows;

    if (col == -1) {
        col = 0;
    }
    if (col == cols) {
        col = cols - 1;
    }
    if (row == -1) {
        row = 0;
    }
    if (row == rows) {
        row = rows - 1;
    }
    if (col < 0 || row < 0 || col >= cols || row >= rows) {
        return false;
    }
    // The cell or one of the eight around it, read without storing anything in the map.
    return static_cast<const Trell::Cellmap&>(map).anyAliveWithin(row, col, 1);
}

bool cellmapTestPosition(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGePoint3d& position)
{
    if (!point) {
        return false;
    }
    const std::vector<std::shared_ptr<IViewCurve>> curves = point->edges();
    if (curves.empty()) {
        return false;
    }
    position = point->projectedPoint();
    const KrGeCurve3d* geometry = firstCurveGeometry(curves);
    if (geometry == nullptr) {
        return true;
    }
    // A kind id does not prove the class (a host curve may answer any id), so the cast decides.
    if (geometry->isKindOf(KrGe::kCircArc3d)) {
        if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(geometry)) {
            position = arc->startPoint();
        }
    } else if (geometry->isKindOf(KrGe::kEllipArc3d)) {
        if (const auto* ellipse = dynamic_cast<const KrGeEllipArc3d*>(geometry)) {
            position = ellipse->startPoint();
        }
    }
    return true;
}

bool checkIfPointLiesInCellMap(Trell::Cellmap& map, const std::shared_ptr<NonFungibleDimensionPoint>& point,
                               double cellSize)
{
    KrGePoint3d position;
    if (!cellmapTestPosition(point, position)) {
        return false;
    }
    return checkIfPointLiesInCellMap(map, position, cellSize);
}

}  // namespace Vemo
