// Rasterisation of view curves into cellmaps: the cell size of a view, the alive cells of each curve with
// their flags, the masked variants, the raster of a whole view as the analyses read it, and the test
// whether a point lies in a cellmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/krge/KrGePoint3d.h"
#include "vemo/trell/Cell.h"
#include "vemo/trell/Cellmap.h"
#include "vemo/trell/Resolution.h"

namespace Vemo {

class AutoDimensionViewData;
class IView;
class IViewCurve;
struct NonFungibleDimensionPoint;
struct ViewRaster;

// The flags the rasteriser sets. Every alive cell carries exactly one of the first two, ORed with at
// most one curve-kind flag.
namespace CellFlags {
// The start point and the end point of a curve.
constexpr uint64_t kEndPoint = 2;
// The sample points of a curve, the extra cells of a nearly axis-aligned line, the cell of a point loop.
constexpr uint64_t kSample = 4;
// Never set by the rasteriser; part of the mask of every masked map.
constexpr uint64_t kReserved = 16;
// Every cell of a line (infinite lines, linear entities, line segments).
constexpr uint64_t kLine = 512;
// Every cell of a polyline.
constexpr uint64_t kPolyline = 1024;
// Every cell of a circular arc whose start and end point coincide (a full circle).
constexpr uint64_t kFullCircle = 2048;
// Every cell of any other circular arc with a start and an end point.
constexpr uint64_t kArc = 4096;
// Every cell of a spline.
constexpr uint64_t kSpline = 8192;
}  // namespace CellFlags

// The mask every view analysis applies to a view's raster (sample cells and the reserved flag).
inline Trell::Cell viewCellmapMask()
{
    return Trell::Cell(CellFlags::kSample | CellFlags::kReserved);
}

// The raster budget: no view is rasterised with more samples than this (the samples along its curves and
// the cells that fill nearly axis-aligned lines, each distinct curve counted once). It bounds the time and
// the memory of a view's raster whatever the input: the raster and its loop cellmaps take less than 48
// bytes a sample at their peak (some 300 MB at the most).
constexpr std::size_t kViewSampleBudget = std::size_t(6) << 20;

// The cell size for the view: its extents handed to the cellmap library with the given fineness, made
// finer where the view's content needs it, and coarser where the raster budget or the raster index range
// does.
//
// Finer: a raster piece that holds curves of more than one group of curves joined by their points (the
// curve graph) is looked at. Curves of two groups that touch (cross, meet a curve's inside, lie on each
// other) are one loop of the raster, as they are at any cell size. Curves of two groups that do not touch
// but fall into neighbouring cells would merge two loops: the cell size becomes an eighth of their distance
// (so that neither the pieces nor the point test reach from one to the other), and the view is looked at
// again, until no piece merges groups that do not touch.
//
// Coarser: never finer than 1/64 of the size it starts from (the standard size), so that the whole view
// takes at most about 64 times the samples of its standard raster, nor than the budget allows (the total
// samples at that size stay within kViewSampleBudget), nor than raster indices of the view's coordinates
// fit 2^30. Where a bound cuts (the size a merge asks for is finer than it allows), the last size looked
// at stays, and the raster parts the groups by the curve graph instead: see rasteriseView. So a small
// sketch whose loops come within a small fraction of a cell of each other (a line a thousandth of a cell
// above a circle) keeps the standard raster, and its loops are parted without a raster of millions of
// samples.
double calculateResolution(const std::shared_ptr<IView>& view, Trell::CellSize cellSize);

// The resolution every view analysis uses: the cell size of CellSize 1 with the default strategies.
Trell::Resolution viewResolution(const std::shared_ptr<IView>& view);

// The raster of the view at viewResolution, with its loop cellmaps: the connected pieces of the masked
// map of all edges, in the order of their first cells (row-major). Where a bound of calculateResolution
// cut, a piece that still merges curve groups that do not touch is not taken as one loop: each of its
// curve groups (with the groups it touches) gets a loop cellmap of its own cells, placed in the order by
// its first cell; so two loops are never merged, only drawn coarser than their distance. Two groups touch
// there when any two of their curves met at neighbouring cells lie within the touch tolerance (every such
// pair whose boxes meet is checked, up to some six million pairs and 4,096 distances a view, so that
// piles of thousands of curves in a cell stay affordable; groups left unchecked beyond that stay loops of
// their own); a piece whose groups all touch is taken whole. Curve groups are read through the dimension
// points that hold the curves' points (the view's places), or the points themselves. Exact copies of a
// curve in its own group add nothing to the raster and are not sampled. Never null.
std::shared_ptr<const ViewRaster> rasteriseView(const std::shared_ptr<IView>& view);

// The view's raster kept in the view data, made (rasteriseView) and kept there when it is not there yet:
// one rasterisation per view for everything that reads it (the masked map of the view is its viewMap).
const ViewRaster& viewRasterOf(AutoDimensionViewData& viewData);
// A fresh raster of the view, kept in the view data in place of any earlier one (the loop analyses make
// the raster of each initialize this way, so that it always shows the view as it is).
const ViewRaster& renewViewRaster(AutoDimensionViewData& viewData);

// The raster of the curves, or an empty pointer when they yield no alive cell. A null curve, or a curve
// without geometry, contributes nothing. The map costs its distinct cells, whatever its box; a cell whose
// raster index falls beyond 2^30 is left out.
std::shared_ptr<Trell::Cellmap> getCellmap(const Trell::Resolution& resolution,
                                           const std::vector<std::shared_ptr<IViewCurve>>& curves);

// getCellmap, then the mask applied to the map when there is one.
std::shared_ptr<Trell::Cellmap> getMaskedCellmap(const Trell::Resolution& resolution,
                                                 const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                 const Trell::Cell& mask);

// The raster of the view's edges (empty pointer for a null view or a view without edges).
std::shared_ptr<Trell::Cellmap> getViewCellmap(const Trell::Resolution& resolution, const std::shared_ptr<IView>& view);

// The masked raster of the view's edges.
std::shared_ptr<Trell::Cellmap> getMaskedViewCellmap(const Trell::Resolution& resolution,
                                                     const std::shared_ptr<IView>& view, const Trell::Cell& mask);

// Whether the dimension point lies in the map: false without connected curves; tested at its position,
// or at the start point of its first curve when that is a circular or an elliptical arc (so that the
// centre of a circle or an ellipse lands on the raster of its curve).
bool checkIfPointLiesInCellMap(Trell::Cellmap& map, const std::shared_ptr<NonFungibleDimensionPoint>& point,
                               double cellSize);

// Whether the point's cell, or one of the cells around it, is alive; a point up to one cell outside the
// map is tested against the border cells.
bool checkIfPointLiesInCellMap(Trell::Cellmap& map, const KrGePoint3d& point, double cellSize);

// The position at which checkIfPointLiesInCellMap tests a dimension point; false when the point has no
// connected curves (it then lies in no map).
bool cellmapTestPosition(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGePoint3d& position);

// The raster index of a model coordinate as the point test computes it: rounded half away from zero and
// clamped to the signed 32-bit range; false for a coordinate that gives no index (NaN).
bool cellIndexOf(double coordinate, double cellSize, int32_t& index);

}  // namespace Vemo
