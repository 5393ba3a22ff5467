// The chamfer routines the chamfer sketch generator and the chamfer dimension generator share: the
// dimension points at a chamfer group's ends, the span record over them, the search for a neighbour that
// two chamfer groups share, the spans of the neighbours no other group shares, and making a span's
// dimension. The chamfer sketch generator's source file holds them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "vemo/dimensions/ChamferDimGenSketchAlgo.h"
#include "vemo/engine/model/RecipeSettings.h"

namespace Vemo {

class AxisAlignedLinearDimensionCreateHelper;
class IViewCurve;
struct NonFungibleConstraint;
struct NonFungibleDimensionPoint;

namespace ChamferSpans {

using DimPoints = ChamferDimGenSketchAlgo::DimPoints;
using Group = ChamferDimGenSketchAlgo::ChamferEdgeGroup;
using Groups = std::vector<Group>;
using NeighbourFlags = ChamferDimGenSketchAlgo::NeighbourFlags;
using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// What every span record of one view is measured from.
struct SpanDatums {
    // The recipe's datum corner.
    Datum corner = kDatumMinXMinY;
    // The extreme points of the view toward that corner along x and along y (baseline recipes only).
    std::shared_ptr<NonFungibleDimensionPoint> horizontal;
    std::shared_ptr<NonFungibleDimensionPoint> vertical;
    // The recipe's datum point of the view.
    std::shared_ptr<NonFungibleDimensionPoint> viewDatum;
};

// The axis a direction runs along: 0 for x, 1 for y (either sense, under the tolerance (1e-10, 1e-6)),
// -1 for neither.
int axisOf(const IViewCurve& curve);

// Appends, curve by curve and start before end, the view's dimension point holding each end point, unless
// the list already holds that dimension point.
void fillEdgePoints(const std::vector<std::shared_ptr<IViewCurve>>& curves, DimensionPoints& points,
                    const DimensionPoints& viewPoints);

// The span over the points along the axis (0 x, 1 y): from their lowest to their highest coordinate, or,
// with an axis datum, between the datum and the far side (the view's datum point when there is one).
DimPoints spanRecord(const DimensionPoints& points, int axis, Datum corner,
                     const std::shared_ptr<NonFungibleDimensionPoint>& axisDatum,
                     const std::shared_ptr<NonFungibleDimensionPoint>& viewDatum);

// Looks through the working list (indices into the groups) for the first group other than the one of the
// chamfer line that has the neighbour as its first or third curve. On a match: a span record over both
// groups' end points when the neighbour runs along x or y, the matched group's flag at the neighbour's
// place, the match taken off the working list, and true.
bool findSharedNeighbour(std::vector<std::size_t>& workingList, const Groups& groups, std::size_t searching,
                         const std::shared_ptr<IViewCurve>& neighbour, const SpanDatums& datums,
                         const DimensionPoints& viewPoints, std::vector<DimPoints>& records, NeighbourFlags& flags);

// The shared-neighbour search of every group through two working lists, one for first neighbours and one
// for second neighbours; sets each group's own flags where a search succeeded.
void findSharedNeighbours(const Groups& groups, const SpanDatums& datums, const DimensionPoints& viewPoints,
                          std::vector<DimPoints>& records, NeighbourFlags& flags);

// A span record for each neighbour of a group whose flag is clear, for the groups of three curves whose
// two neighbours have both end points and run along x or y.
void addUnattendedSpans(const Groups& groups, const SpanDatums& datums, const DimensionPoints& viewPoints,
                        std::vector<DimPoints>& records, const NeighbourFlags& flags);

// The record's dimension by the helper of its axis; nothing when both sides hold the same points in the
// same order, or when either side is empty.
std::shared_ptr<NonFungibleConstraint> createSpanDimension(const DimPoints& record,
                                                           AxisAlignedLinearDimensionCreateHelper& horizontal,
                                                           AxisAlignedLinearDimensionCreateHelper& vertical);

}  // namespace ChamferSpans
}  // namespace Vemo
