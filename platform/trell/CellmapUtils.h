// Operations on raster maps: building alive cells, connected pieces, shape comparison,
// mirror symmetry, periodicity along the columns or around a centre, and frame changes.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "vemo/trell/Cell.h"
#include "vemo/trell/Cellmap.h"
#include "vemo/trell/Status.h"

namespace Trell {

// Tolerance of the circularity test, in cells along the radius.
using CircularCheckTolarance = int32_t;

// What has to repeat for a piece to be circular: the outline and the curve joints, or the
// outline only.
enum CircularCheckLogic : int32_t { kCircularLogicDefault = 0, kCircularLogicOutlineOnly = 1 };

// Period width in columns, the section map (every column but the repeats), the map of the
// repeats, and (column index, cell) of every alive cell of the repeats in column-major order.
using UniqueSectionResult =
    std::tuple<uint32_t, std::shared_ptr<Cellmap>, std::shared_ptr<Cellmap>, std::vector<std::pair<uint32_t, Cell>>>;

class CellmapUtils {
public:
    CellmapUtils() = delete;

    // Appends the alive cell {flags, x, y}.
    static void addAliveCell(std::vector<AliveCell>& cells, double x, double y, const Cell& flags);

    // out = a deep copy of in with its 8-connected pieces labelled.
    static Status explodeCellmapIntoConnectedLoops(const std::shared_ptr<Cellmap>& in, std::shared_ptr<Cellmap>& out);

    // One map per 8-connected piece, at the same resolution, trimmed to the piece with its model
    // placement kept, flags kept; ordered by each piece's first cell in a row-major scan from
    // row 0 and column 0. kNotFound when the map holds no alive cell.
    static Status splitIntoUniqueCellmaps(const std::shared_ptr<Cellmap>& in,
                                          std::vector<std::shared_ptr<Cellmap>>& out);

    // Whether the two maps hold the same shape wherever they lie, within one cell; flags are
    // ignored. allowRotation also accepts quarter turns and mirror images. Maps whose alive boxes
    // differ by more than one row or column (in every orientation tried), or whose alive counts
    // differ more than one cell's neighbourhood allows, are told apart before any comparison grid
    // is built, so that comparing a small piece with a large one costs the large one's sides only.
    static Status isSame(const std::shared_ptr<Cellmap>& a, const std::shared_ptr<Cellmap>& b, bool& same,
                         bool allowRotation);

    // mask bit 1: symmetric about the middle row (a horizontal axis); bit 2: about the middle
    // column (a vertical axis); within one cell unless exact. out = the map mirrored about the
    // first symmetric axis, null when there is none. The map itself is not changed.
    static Status isSymmetric(std::shared_ptr<Cellmap> map, unsigned char& mask, std::shared_ptr<Cellmap>& out,
                              bool exact);

    // Whether the map repeats at least three times around its centre (the centre unwrap takes
    // with aboutCentre, found on the whole map): cells carrying a flag of first (full circles) are
    // ignored; tolerance is the radial tolerance in cells between repeats and is not changed; with
    // logic 0 the cells carrying a flag of second (curve joints) repeat too and every repeat holds
    // two of them at least, so that a regular polygon is no repetition. angle = degrees spanned by
    // the repetition (360 for a full ring), 0 when not circular.
    static Status isCircular(const std::shared_ptr<Cellmap>& map, bool& circular, double& angle,
                             CircularCheckTolarance& tolerance, CircularCheckLogic logic, const Cell& first,
                             const Cell& second);

    // out(c, r) = in(r, c); rows and cols, originX and originY swap.
    static Status transpose(const std::shared_ptr<Cellmap>& in, std::shared_ptr<Cellmap>& out);

    // Unrolls in from polar to row form; out carries the polar frame that wrap needs. With
    // aboutCentre, about the map's centre: the centre of its box when the map is symmetric under a
    // half turn about it (within one cell), else the centroid of the area its cells enclose (the
    // alive cells and the dead cells they surround; the alive cells alone when they surround
    // none). A piece that repeats around a centre has that centre as the centroid of the area it
    // encloses whatever the number of repeats, while its box is centred on it only for an even
    // number of repeats or by chance: a cog of an odd number of teeth is thus unrolled about its
    // own centre. The centroid of the alive cells alone is no such centre, since a raster holds
    // fewer cells per length along a diagonal than along an axis. isCircular and makeCenterSame
    // take the same centre. Without aboutCentre, about the centroid of the alive cells.
    static Status unwrap(const std::shared_ptr<Cellmap>& in, std::shared_ptr<Cellmap>& out, bool aboutCentre);
    // Rolls an unrolled map back into model placement; kInvalidInput without a polar frame.
    static Status wrap(const std::shared_ptr<Cellmap>& in, std::shared_ptr<Cellmap>& out);

    // Periodicity along the columns. maxPeriod: the widest period tried (-1: cols / 2);
    // rowTolerance: rows of deviation accepted between repeats (one more on a map made by
    // unwrap, and two columns more either way, whose angle columns are narrower than a cell). The
    // period is the whole number of columns of the smallest shift under which a stretch of at
    // least two periods repeats: where a whole-column multiple of a pitch that is no whole number
    // of columns fits the columns best, the stretch is brought down to the smallest period that
    // divides it within one column per repeat and repeats along the same stretch. A stretch whose
    // columns are all alike (a plain rectangle) is none. On a map made by unwrap whose every
    // column repeats, the first period starts in the middle of the plain stretch of columns
    // (alike to their neighbours) that holds column 0, not before column 0, so that its ends fall
    // between features. kNotFound and empty maps when there is no such period.
    static Status findUniqueSectionHZ(const std::shared_ptr<Cellmap>& in, UniqueSectionResult& result,
                                      int32_t maxPeriod, int32_t rowTolerance);

    // Moves map (its origin indices) so that its centre falls on the reference's centre, in whole
    // cells. A map made by wrap is centred on the centre it was wrapped around, any other on the
    // centre unwrap takes with aboutCentre (the centre of its box for a map symmetric under a
    // half turn). The reference is not changed.
    static Status makeCenterSame(const std::shared_ptr<Cellmap>& reference, const std::shared_ptr<Cellmap>& map);
    // Re-indexes map into the reference's frame (resolution, origin and counts); cells keep their
    // model placement, cells outside the frame are dropped. The reference is not changed.
    static Status makeOriginSame(const std::shared_ptr<Cellmap>& reference, const std::shared_ptr<Cellmap>& map);
};

}  // namespace Trell
