// Alive cell lists and the separation of a raster into its 8-connected pieces.
#include <algorithm>
#include <limits>

#include "vemo/trell/CellmapUtils.h"

#include "TrellInternal.h"

namespace Trell {

namespace {

std::vector<uint8_t> aliveFlags(const Cellmap& m)
{
    const auto& cells = CellmapAccess::cells(m);
    std::vector<uint8_t> alive(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        alive[i] = cells[i].any() ? 1 : 0;
    return alive;
}

}  // namespace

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
    labelPieces(labelled->rows, labelled->cols, aliveFlags(*labelled), false, CellmapAccess::labels(*labelled));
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
    std::vector<int32_t> labels;
    const int32_t count = labelPieces(map.rows, map.cols, aliveFlags(map), false, labels);
    if (count == 0)
        return kNotFound;

    struct Box {
        uint32_t r0 = std::numeric_limits<uint32_t>::max(), r1 = 0;
        uint32_t c0 = std::numeric_limits<uint32_t>::max(), c1 = 0;
    };
    std::vector<Box> boxes(static_cast<size_t>(count));
    for (uint32_t r = 0; r < map.rows; ++r) {
        for (uint32_t c = 0; c < map.cols; ++c) {
            const int32_t label = labels[static_cast<size_t>(r) * map.cols + c];
            if (label < 0)
                continue;
            Box& box = boxes[static_cast<size_t>(label)];
            box.r0 = std::min(box.r0, r);
            box.r1 = std::max(box.r1, r);
            box.c0 = std::min(box.c0, c);
            box.c1 = std::max(box.c1, c);
        }
    }

    // Labels follow the row-major order of each piece's first cell, so label order is the order
    // of the output.
    out.reserve(static_cast<size_t>(count));
    for (const Box& box : boxes)
        out.push_back(CellmapAccess::make(map.resolution(), box.r1 - box.r0 + 1, box.c1 - box.c0 + 1,
                                          static_cast<int32_t>(int64_t(map.originX) + box.c0),
                                          static_cast<int32_t>(int64_t(map.originY) + box.r0)));

    const auto& cells = CellmapAccess::cells(map);
    for (uint32_t r = 0; r < map.rows; ++r) {
        for (uint32_t c = 0; c < map.cols; ++c) {
            const size_t index = static_cast<size_t>(r) * map.cols + c;
            const int32_t label = labels[index];
            if (label < 0)
                continue;
            const Box& box = boxes[static_cast<size_t>(label)];
            Cellmap& piece = *out[static_cast<size_t>(label)];
            CellmapAccess::cells(piece)[static_cast<size_t>(r - box.r0) * piece.cols + (c - box.c0)] = cells[index];
        }
    }
    return kSuccess;
}

}  // namespace Trell
