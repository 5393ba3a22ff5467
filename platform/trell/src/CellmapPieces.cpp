// Alive cell lists and the separation of a raster into its 8-connected pieces.
#include <algorithm>
#include <limits>

#include "vemo/trell/CellmapUtils.h"

#include "TrellInternal.h"

namespace Trell {

void CellmapUtils::addAliveCell(std::vector<AliveCell>& cells, double x, double y, const Cell& flags)
{
    cells.push_back(AliveCell{flags, x, y});
}

Status CellmapUtils::explodeCellmapIntoConnectedLoops(const std::shared_ptr<Cellmap>& input,
                                                      std::shared_ptr<Cellmap>& out)
{
    const std::shared_ptr<Cellmap> in = input;  // out may be the very pointer handed in
    out.reset();
    if (!in || !CellmapAccess::consistent(*in))
        return kInvalidInput;
    auto labelled = std::make_shared<Cellmap>(*in);
    // The copy keeps every stored cell, dead ones included, so that cells reached through getCell
    // keep their meaning; the labels follow the stored cells.
    Grid alive = gridOf(*labelled);
    std::vector<int32_t> pieces;
    labelPieces(alive, false, pieces);
    const auto& keys = CellmapAccess::keys(*labelled);
    std::vector<int32_t>& labels = CellmapAccess::labels(*labelled);
    labels.assign(keys.size(), -1);
    for (size_t i = 0, k = 0; i < alive.size(); ++i) {
        while (k < keys.size() && keys[k] < alive.keys[i])
            ++k;
        if (k < keys.size() && keys[k] == alive.keys[i])
            labels[k] = pieces[i];
    }
    out = std::move(labelled);
    return kSuccess;
}

Status CellmapUtils::splitIntoUniqueCellmaps(const std::shared_ptr<Cellmap>& input,
                                             std::vector<std::shared_ptr<Cellmap>>& out)
{
    const std::shared_ptr<Cellmap> in = input;  // input may be an element of out
    out.clear();
    if (!in || !CellmapAccess::consistent(*in))
        return kInvalidInput;
    const Cellmap& map = *in;

    // Labels are always recomputed: cells reached through getCell may have changed since the
    // map was labelled, and labelling costs no more than checking old labels would.
    const Grid alive = gridOf(map);
    std::vector<int32_t> labels;
    const int32_t count = labelPieces(alive, false, labels);
    if (count == 0)
        return kNotFound;

    struct Box {
        uint32_t r0 = std::numeric_limits<uint32_t>::max(), r1 = 0;
        uint32_t c0 = std::numeric_limits<uint32_t>::max(), c1 = 0;
        size_t cells = 0;
    };
    std::vector<Box> boxes(static_cast<size_t>(count));
    for (size_t i = 0; i < alive.size(); ++i) {
        Box& box = boxes[static_cast<size_t>(labels[i])];
        const uint32_t r = keyRow(alive.keys[i]), c = keyCol(alive.keys[i]);
        box.r0 = std::min(box.r0, r);
        box.r1 = std::max(box.r1, r);
        box.c0 = std::min(box.c0, c);
        box.c1 = std::max(box.c1, c);
        ++box.cells;
    }

    // Labels follow the row-major order of each piece's first cell, so label order is the order
    // of the output; each piece's cells come in row-major order.
    std::vector<Grid> grids(static_cast<size_t>(count));
    for (size_t p = 0; p < grids.size(); ++p) {
        grids[p].rows = boxes[p].r1 - boxes[p].r0 + 1;
        grids[p].cols = boxes[p].c1 - boxes[p].c0 + 1;
        grids[p].keys.reserve(boxes[p].cells);
        grids[p].cells.reserve(boxes[p].cells);
    }
    for (size_t i = 0; i < alive.size(); ++i) {
        const size_t p = static_cast<size_t>(labels[i]);
        grids[p].keys.push_back(cellKey(keyRow(alive.keys[i]) - boxes[p].r0, keyCol(alive.keys[i]) - boxes[p].c0));
        grids[p].cells.push_back(alive.cells[i]);
    }
    out.reserve(grids.size());
    for (size_t p = 0; p < grids.size(); ++p)
        out.push_back(CellmapAccess::make(map.resolution(), std::move(grids[p]),
                                          static_cast<int32_t>(int64_t(map.originX) + boxes[p].c0),
                                          static_cast<int32_t>(int64_t(map.originY) + boxes[p].r0)));
    return kSuccess;
}

}  // namespace Trell
