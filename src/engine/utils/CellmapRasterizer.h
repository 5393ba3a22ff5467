// Rasterisation of view curves into cellmaps: the cell size of a view, the alive cells of each curve with
// their flags, the masked variants, and the test whether a point lies in a cellmap.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/krge/KrGePoint3d.h"
#include "vemo/trell/Cell.h"
#include "vemo/trell/Cellmap.h"
#include "vemo/trell/Resolution.h"

namespace Vemo {

class IView;
class IViewCurve;
struct NonFungibleDimensionPoint;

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

// The cell size for the view: its extents handed to the cellmap library with the given fineness.
double calculateResolution(const std::shared_ptr<IView>& view, Trell::CellSize cellSize);

// The resolution every view analysis uses: the cell size of CellSize 1 with the default strategies.
Trell::Resolution viewResolution(const std::shared_ptr<IView>& view);

// The raster of the curves, or an empty pointer when they yield no alive cell. A null curve, or a curve
// without geometry, contributes nothing.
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
