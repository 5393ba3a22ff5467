// Periodicity of a raster: repeats along the columns, and repeats around a centre.
#include <algorithm>
#include <list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "vemo/trell/CellmapUtils.h"

#include "TrellInternal.h"

namespace Trell {

namespace {

// The alive rows of every column of a grid, with a class per column (equal rows, equal class)
// and box queries over the grid padded by one column on each side: empty columns, or for a
// cyclic grid (angle columns) copies of the columns across the seam.
struct Columns {
    uint32_t rows = 0;
    uint32_t cols = 0;
    bool cyclic = false;
    int64_t rowTolerance = 0;        // rows of deviation between repeats
    int64_t likeTolerance = 0;       // rows of deviation between columns called alike
    int64_t flatTolerance = 0;       // rows of relief below which a period is no pattern
    int64_t columnSlack = 0;         // columns of deviation between repeats beyond the pitch's own
    std::vector<uint32_t> start;     // cols + 1 offsets into rowIndex
    std::vector<uint32_t> rowIndex;  // alive rows, ascending within each column
    std::vector<uint32_t> classOf;   // per column
    // Per column: how many columns right after it (across the seam on a cyclic grid, at most cols - 1)
    // are of its class, and on a grid that is not cyclic the first column of its stretch of that class.
    std::vector<uint32_t> sameAhead;
    std::vector<uint32_t> sameBehind;  // how many columns right before it are of its class
    std::vector<uint32_t> stretchStart;
    // Per column: its lowest and highest alive row (an empty column has lowest above highest).
    std::vector<int64_t> lowest;
    std::vector<int64_t> highest;
    uint32_t pad = 0;  // columns added on each side of the padded grid

    // One bit per cell of the padded grid, row after row, when it costs no more than the lists do.
    std::vector<uint64_t> bits;
    uint64_t wordsPerRow = 0;
    // Column by column over the padded grid, the alive rows as bits (rowWords words a column), when they
    // cost no more than the lists do or a quarter megabyte; and for a row tolerance and a window width,
    // the rows within the tolerance of an alive cell of columns [c, c + width - 1] (made when first asked
    // for), so that a column is tested against a whole window a word at a time.
    uint64_t rowWords = 0;
    // The column bits start at this word of the rows: the words below the lowest alive row are left out.
    uint64_t baseWord = 0;
    std::vector<uint64_t> columnBits;
    struct Window {
        int64_t tolerance;
        int64_t width;
        std::vector<uint64_t> bits;
    };
    mutable std::list<Window> windows;
    // Per column, the first and the last word its cells take (with the column bits).
    std::vector<uint32_t> firstWord;
    std::vector<uint32_t> lastWord;
    // The windows the searches ask for most, found once: repeats, alike, flat, repeats near.
    mutable const uint64_t* repeatWindow = nullptr;
    mutable const uint64_t* likeWindow = nullptr;
    mutable const uint64_t* flatWindow = nullptr;
    mutable const uint64_t* nearWindow = nullptr;

    uint64_t paddedCols() const { return uint64_t(cols) + 2 * pad; }
    bool fast() const { return !columnBits.empty(); }

    // With the column bits: whether every alive cell of column j has an alive cell within the window's
    // tolerance in the window's columns from padded column first on.
    bool coveredFast(uint32_t j, const uint64_t* window, uint64_t first) const
    {
        const uint64_t* own = columnBits.data() + (uint64_t(j) + pad) * rowWords;
        const uint64_t* reach = window + first * rowWords;
        for (uint32_t w = firstWord[j]; w <= lastWord[j]; ++w)
            if (own[w] & ~reach[w])
                return false;
        return true;
    }
    const uint64_t* repeatBits() const
    {
        return repeatWindow != nullptr ? repeatWindow : (repeatWindow = windowBits(rowTolerance, 2 * columnSlack + 2));
    }
    const uint64_t* likeBits() const
    {
        return likeWindow != nullptr ? likeWindow : (likeWindow = windowBits(likeTolerance, 1));
    }
    const uint64_t* flatBits() const
    {
        return flatWindow != nullptr ? flatWindow : (flatWindow = windowBits(flatTolerance, 1));
    }
    const uint64_t* nearBits() const
    {
        return nearWindow != nullptr ? nearWindow : (nearWindow = windowBits(rowTolerance, 2 * columnSlack + 3));
    }

    const uint64_t* windowBits(int64_t tolerance, int64_t width) const
    {
        for (const Window& window : windows)
            if (window.tolerance == tolerance && window.width == width)
                return window.bits.data();
        const uint64_t columnsPadded = paddedCols();
        // Each column widened by the tolerance along its rows (words with no cell within a word of them
        // stay empty) ...
        std::vector<uint64_t> result(columnBits.size(), 0);
        for (uint64_t c = 0; c < columnsPadded; ++c) {
            const uint64_t* in = columnBits.data() + c * rowWords;
            uint64_t* out = result.data() + c * rowWords;
            for (uint64_t w = 0; w < rowWords; ++w) {
                const uint64_t below = w > 0 ? in[w - 1] : 0;
                const uint64_t above = w + 1 < rowWords ? in[w + 1] : 0;
                if ((in[w] | below | above) == 0)
                    continue;
                uint64_t word = in[w];
                for (int64_t k = 1; k <= tolerance; ++k)
                    word |= in[w] << k | in[w] >> k | below >> (64 - k) | above << (64 - k);
                out[w] = word;
            }
        }
        // ... then each column takes the widened rows of the width of columns from it on (as far as the
        // padded grid goes). Each pass ORs into every column the one shift columns on: columns that held
        // `reach` columns then hold reach + shift, with shift up to reach, so the reach doubles a pass.
        // In place: a pass reads each column ahead before it writes it.
        const uint64_t total = result.size();
        for (uint64_t reach = 1; reach < uint64_t(std::max<int64_t>(width, 1));) {
            const uint64_t shift = std::min(reach, uint64_t(width) - reach);
            const uint64_t ahead = shift * rowWords;
            uint64_t* bits = result.data();
            for (uint64_t i = 0; i + ahead < total; ++i)
                bits[i] |= bits[i + ahead];
            reach += shift;
        }
        // The bits of a window never move once made: its vector is kept in a list of its own.
        windows.push_back(Window{tolerance, width, std::move(result)});
        return windows.back().bits.data();
    }

    uint32_t cellsIn(uint32_t c) const { return start[c + 1] - start[c]; }

    // The lowest and highest alive row over padded columns [c0, c1] (clamped as any clamps them).
    void extent(int64_t c0, int64_t c1, int64_t& low, int64_t& high) const
    {
        low = INT64_MAX;
        high = INT64_MIN;
        c0 = std::max<int64_t>(c0, 0);
        c1 = std::min<int64_t>(c1, int64_t(cols) + 2 * int64_t(pad) - 1);
        for (int64_t p = c0; p <= c1 && cols > 0; ++p) {
            int64_t c = p - int64_t(pad);
            if (c < 0 || c >= int64_t(cols)) {
                if (!cyclic)
                    continue;
                c = ((c % int64_t(cols)) + cols) % cols;
            }
            low = std::min(low, lowest[static_cast<size_t>(c)]);
            high = std::max(high, highest[static_cast<size_t>(c)]);
        }
    }

    // Whether any cell of rows [r0, r1] and padded columns [c0, c1] (clamped to the padded grid) is
    // alive.
    bool any(int64_t r0, int64_t r1, int64_t c0, int64_t c1) const
    {
        r0 = std::max<int64_t>(r0, 0);
        r1 = std::min<int64_t>(r1, int64_t(rows) - 1);
        c0 = std::max<int64_t>(c0, 0);
        c1 = std::min<int64_t>(c1, int64_t(cols) + 2 * int64_t(pad) - 1);
        if (r0 > r1 || c0 > c1 || cols == 0)
            return false;
        if (!bits.empty()) {
            for (int64_t r = r0; r <= r1; ++r) {
                const uint64_t* row = bits.data() + static_cast<size_t>(r) * wordsPerRow;
                for (int64_t w = c0 / 64; w <= c1 / 64; ++w) {
                    uint64_t word = row[w];
                    if (w == c0 / 64)
                        word &= ~uint64_t(0) << (c0 % 64);
                    if (w == c1 / 64 && c1 % 64 != 63)
                        word &= (uint64_t(1) << (c1 % 64 + 1)) - 1;
                    if (word != 0)
                        return true;
                }
            }
            return false;
        }
        for (int64_t p = c0; p <= c1; ++p) {
            int64_t c = p - int64_t(pad);
            if (c < 0 || c >= int64_t(cols)) {
                if (!cyclic)
                    continue;
                c = ((c % int64_t(cols)) + cols) % cols;
            }
            const auto first = rowIndex.begin() + start[static_cast<size_t>(c)];
            const auto last = rowIndex.begin() + start[static_cast<size_t>(c) + 1];
            const auto at = std::lower_bound(first, last, static_cast<uint32_t>(r0));
            if (at != last && int64_t(*at) <= r1)
                return true;
        }
        return false;
    }
};

// A hash of the rows of one column, for classing the columns.
struct RowsHash {
    static size_t of(const uint32_t* rows, size_t count) noexcept
    {
        uint64_t h = 1469598103934665603ull ^ count;
        for (size_t i = 0; i < count; ++i)
            h = (h ^ rows[i]) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

Columns makeColumns(const Grid& grid, bool cyclic, int64_t rowTolerance, int64_t likeTolerance, int64_t columnSlack)
{
    Columns d;
    d.rows = grid.rows;
    d.cols = grid.cols;
    d.cyclic = cyclic;
    d.rowTolerance = rowTolerance;
    d.likeTolerance = likeTolerance;
    d.columnSlack = columnSlack;
    // One row more than between repeats: a smooth curve that drifts by no more than the repeat
    // tolerance over a period is then always seen as flat, even where rounding jitters.
    d.flatTolerance = rowTolerance + 1;
    const uint32_t cols = grid.cols;
    d.start.assign(static_cast<size_t>(cols) + 1, 0);
    for (uint64_t key : grid.keys)
        ++d.start[keyCol(key) + 1];
    for (uint32_t c = 0; c < cols; ++c)
        d.start[c + 1] += d.start[c];
    d.rowIndex.assign(d.start[cols], 0);
    std::vector<uint32_t> fill(d.start.begin(), d.start.end() - 1);
    // Row-major order gives each column its rows in ascending order.
    for (uint64_t key : grid.keys)
        d.rowIndex[fill[keyCol(key)]++] = keyRow(key);

    // Classes are numbered in the order of their first column. An open table keyed by the hash of the
    // rows holds the first column of each class, against whose rows a column is compared in place.
    d.classOf.resize(cols);
    {
        size_t slots = 16;
        while (slots < 2 * size_t(cols))
            slots *= 2;
        constexpr uint32_t kFree = UINT32_MAX;
        std::vector<uint32_t> slotColumn(slots, kFree);
        std::vector<size_t> slotHash(slots, 0);
        uint32_t classCount = 0;
        const auto rowsOf = [&](uint32_t c) { return d.rowIndex.data() + d.start[c]; };
        for (uint32_t c = 0; c < cols; ++c) {
            const size_t h = RowsHash::of(rowsOf(c), d.cellsIn(c));
            size_t at = h & (slots - 1);
            while (slotColumn[at] != kFree) {
                const uint32_t other = slotColumn[at];
                if (slotHash[at] == h && d.cellsIn(other) == d.cellsIn(c) &&
                    std::equal(rowsOf(c), rowsOf(c) + d.cellsIn(c), rowsOf(other)))
                    break;
                at = (at + 1) & (slots - 1);
            }
            if (slotColumn[at] == kFree) {
                slotColumn[at] = c;
                slotHash[at] = h;
                d.classOf[c] = classCount++;
            } else {
                d.classOf[c] = d.classOf[slotColumn[at]];
            }
        }
    }

    d.lowest.assign(cols, INT64_MAX);
    d.highest.assign(cols, INT64_MIN);
    for (uint32_t c = 0; c < cols; ++c) {
        if (d.start[c] < d.start[c + 1]) {
            d.lowest[c] = d.rowIndex[d.start[c]];
            d.highest[c] = d.rowIndex[d.start[c + 1] - 1];
        }
    }
    d.sameAhead.assign(cols, 0);
    d.stretchStart.assign(cols, 0);
    for (uint32_t c = cols; c-- > 1;)
        if (d.classOf[c - 1] == d.classOf[c])
            d.sameAhead[c - 1] = d.sameAhead[c] + 1;
    if (cyclic && cols > 1 && d.classOf[cols - 1] == d.classOf[0]) {
        // Stretches across the seam: the last columns run on into the first ones.
        for (uint32_t c = cols; c-- > 0;) {
            const uint32_t next = (c + 1) % cols;
            if (d.classOf[c] != d.classOf[next])
                break;
            d.sameAhead[c] = std::min(cols - 1, d.sameAhead[next] + 1);
            if (c == 0)
                break;
        }
    }
    for (uint32_t c = 1; c < cols; ++c)
        d.stretchStart[c] = d.classOf[c - 1] == d.classOf[c] ? d.stretchStart[c - 1] : c;
    d.sameBehind.assign(cols, 0);
    for (uint32_t c = 1; c < cols; ++c)
        if (d.classOf[c - 1] == d.classOf[c])
            d.sameBehind[c] = d.sameBehind[c - 1] + 1;
    if (cyclic && cols > 1 && d.classOf[cols - 1] == d.classOf[0]) {
        for (uint32_t c = 0; c < cols; ++c) {
            const uint32_t previous = (c + cols - 1) % cols;
            if (d.classOf[c] != d.classOf[previous])
                break;
            d.sameBehind[c] = std::min(cols - 1, d.sameBehind[previous] + 1);
        }
    }

    // The widest reach of a window is two columns more than the slack past either end.
    d.pad = static_cast<uint32_t>(columnSlack) + 2;

    const uint64_t padded = uint64_t(cols) + 2 * d.pad;
    const uint64_t words = (padded + 63) / 64;
    // Column bits over the padded grid, for row tolerances a word can hold.
    // They hold the words from that of the lowest alive row to that of the highest (the grid is in
    // row-major order); whether they are kept is told by the words of all the rows.
    const uint64_t allWords = (uint64_t(grid.rows) + 63) / 64;
    d.baseWord = grid.empty() ? 0 : keyRow(grid.keys.front()) / 64;
    d.rowWords = grid.empty() ? allWords : keyRow(grid.keys.back()) / 64 - d.baseWord + 1;
    constexpr int64_t kWidestTolerance = 63;
    if (cols > 0 && d.paddedCols() * allWords * 64 <= std::max<uint64_t>(64 * grid.size(), uint64_t(1) << 21) &&
        rowTolerance + 1 <= kWidestTolerance) {
        d.columnBits.assign(static_cast<size_t>(d.paddedCols() * d.rowWords), 0);
        const auto set = [&](uint64_t p, uint32_t r) {
            d.columnBits[p * d.rowWords + r / 64 - d.baseWord] |= uint64_t(1) << (r % 64);
        };
        for (uint64_t key : grid.keys) {
            const uint32_t r = keyRow(key), c = keyCol(key);
            set(uint64_t(c) + d.pad, r);
            if (!cyclic)
                continue;
            // Copies across the seam: padded column p shows column (p - pad) mod cols.
            for (int64_t p = int64_t(c) + d.pad - cols; p >= 0; p -= cols)
                set(uint64_t(p), r);
            for (uint64_t p = uint64_t(c) + d.pad + cols; p < d.paddedCols(); p += cols)
                set(p, r);
        }
    }
    if (!d.columnBits.empty()) {
        d.firstWord.assign(cols, 1);
        d.lastWord.assign(cols, 0);
        for (uint32_t c = 0; c < cols; ++c) {
            if (d.start[c] < d.start[c + 1]) {
                d.firstWord[c] = static_cast<uint32_t>(uint64_t(d.lowest[c]) / 64 - d.baseWord);
                d.lastWord[c] = static_cast<uint32_t>(uint64_t(d.highest[c]) / 64 - d.baseWord);
            }
        }
    }
    // Bits when they cost no more than 64 a cell, or than 64 kilobytes (and the column bits, which answer
    // every query of the searches, are not there).
    if (cols > 0 && d.columnBits.empty() &&
        uint64_t(grid.rows) * words * 64 <= std::max<uint64_t>(64 * grid.size(), uint64_t(1) << 19)) {
        d.wordsPerRow = words;
        d.bits.assign(static_cast<size_t>(uint64_t(grid.rows) * words), 0);
        const auto set = [&](uint32_t r, uint64_t p) { d.bits[r * words + p / 64] |= uint64_t(1) << (p % 64); };
        for (uint64_t key : grid.keys) {
            const uint32_t r = keyRow(key), c = keyCol(key);
            set(r, uint64_t(c) + d.pad);
            if (!cyclic)
                continue;
            // Copies across the seam: padded column p shows column (p - pad) mod cols.
            for (int64_t p = int64_t(c) + d.pad - cols; p >= 0; p -= cols)
                set(r, uint64_t(p));
            for (uint64_t p = uint64_t(c) + d.pad + cols; p < padded; p += cols)
                set(r, p);
        }
    }
    return d;
}

// Every alive cell of column j has an alive cell within tolerance rows in one of the columns
// from to to.
bool coveredBy(const Columns& d, uint32_t j, int64_t from, int64_t to, int64_t tolerance)
{
    if (d.start[j] == d.start[j + 1])
        return true;
    const int64_t first = std::max<int64_t>(from + d.pad, 0);
    const int64_t last = std::min<int64_t>(to + d.pad, int64_t(d.paddedCols()) - 1);
    constexpr int64_t kWidestWindow = 16;
    if (!d.columnBits.empty() && tolerance >= 0 && last - first + 1 <= kWidestWindow) {
        if (first > last)
            return false;
        const uint64_t* window = d.windowBits(tolerance, last - first + 1) + uint64_t(first) * d.rowWords;
        // A word at a time over the words the column's cells take.
        const uint64_t* own = d.columnBits.data() + (uint64_t(j) + d.pad) * d.rowWords;
        const uint64_t lastWord = d.lastWord[j];
        for (uint64_t w = d.firstWord[j]; w <= lastWord; ++w)
            if (own[w] & ~window[w])
                return false;
        return true;
    }
    // The lowest and highest cells of j first: out of reach of the columns' rows, nothing covers them.
    int64_t low = 0, high = 0;
    d.extent(from + d.pad, to + d.pad, low, high);
    if (low > high || d.lowest[j] < low - tolerance || d.highest[j] > high + tolerance)
        return false;
    for (uint32_t i = d.start[j]; i < d.start[j + 1]; ++i) {
        const int64_t r = d.rowIndex[i];
        if (!d.any(r - tolerance, r + tolerance, from + d.pad, to + d.pad))
            return false;
    }
    return true;
}

// Columns j and k are alike: each one's cells lie within the like tolerance of the other's.
bool alike(const Columns& d, uint32_t j, uint32_t k)
{
    if (d.classOf[j] == d.classOf[k])
        return true;
    if (d.fast()) {
        const uint64_t* window = d.likeBits();
        return d.coveredFast(j, window, uint64_t(k) + d.pad) && d.coveredFast(k, window, uint64_t(j) + d.pad);
    }
    return coveredBy(d, j, k, k, d.likeTolerance) && coveredBy(d, k, j, j, d.likeTolerance);
}

// (a + b) mod n for a, b below n, without a division.
inline uint32_t wrapAdd(uint32_t a, uint32_t b, uint32_t n)
{
    const uint32_t sum = a + b;
    return sum >= n ? sum - n : sum;
}

// The set bits of a word.
uint64_t bitCount(uint64_t word)
{
    word = word - ((word >> 1) & 0x5555555555555555ull);
    word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);
    word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return (word * 0x0101010101010101ull) >> 56;
}

// Cells of column j that column k holds on the very same row.
uint64_t coincident(const Columns& d, uint32_t j, uint32_t k)
{
    if (d.classOf[j] == d.classOf[k])
        return d.start[j + 1] - d.start[j];
    if (!d.columnBits.empty()) {
        if (d.start[j] == d.start[j + 1] || d.start[k] == d.start[k + 1])
            return 0;
        const uint64_t* own = d.columnBits.data() + (uint64_t(j) + d.pad) * d.rowWords;
        const uint64_t* other = d.columnBits.data() + (uint64_t(k) + d.pad) * d.rowWords;
        const uint64_t from = uint64_t(std::max(d.lowest[j], d.lowest[k])) / 64 - d.baseWord;
        const uint64_t to = uint64_t(std::min(d.highest[j], d.highest[k])) / 64 - d.baseWord;
        uint64_t common = 0;
        for (uint64_t w = from; w <= to && w < d.rowWords; ++w)
            common += bitCount(own[w] & other[w]);
        return common;
    }
    uint64_t count = 0;
    for (uint32_t i = d.start[j]; i < d.start[j + 1]; ++i) {
        const int64_t r = d.rowIndex[i];
        if (d.any(r, r, int64_t(k) + d.pad, int64_t(k) + d.pad))
            ++count;
    }
    return count;
}

// Column j repeats as column k = j + period within the row tolerance. The true period may be no
// whole number of columns (a pitch that is no whole number of cells): taking the period as the
// whole columns of it, j's cells lie in column k or k + 1 and k's in column j - 1 or j. The
// window reaches one way only, so that no smooth curve repeats by sliding one column back. The
// column slack widens it both ways (unrolled maps, whose columns are narrower than a cell).
bool repeats(const Columns& d, uint32_t j, uint32_t k)
{
    const int64_t s = d.columnSlack;
    if (d.classOf[j] == d.classOf[k])
        return true;
    if (d.fast()) {
        // The windows lie inside the padded grid: the padding is two columns wider than the slack.
        const uint64_t* window = d.repeatBits();
        return d.coveredFast(j, window, uint64_t(int64_t(k) - s + d.pad)) &&
               d.coveredFast(k, window, uint64_t(int64_t(j) - 1 - s + d.pad));
    }
    return coveredBy(d, j, int64_t(k) - s, int64_t(k) + 1 + s, d.rowTolerance) &&
           coveredBy(d, k, int64_t(j) - 1 - s, int64_t(j) + s, d.rowTolerance);
}

// The same with one column more either way, for sparse features such as curve joints that are
// checked against a period already found.
bool repeatsNear(const Columns& d, uint32_t j, uint32_t k)
{
    const int64_t s = d.columnSlack + 1;
    if (d.classOf[j] == d.classOf[k])
        return true;
    if (d.fast()) {
        const uint64_t* window = d.nearBits();
        return d.coveredFast(j, window, uint64_t(int64_t(k) - s + d.pad)) &&
               d.coveredFast(k, window, uint64_t(int64_t(j) - s + d.pad));
    }
    return coveredBy(d, j, int64_t(k) - s, int64_t(k) + s, d.rowTolerance) &&
           coveredBy(d, k, int64_t(j) - s, int64_t(j) + s, d.rowTolerance);
}

struct PeriodRun {
    uint32_t period = 0;
    uint32_t start = 0;    // first column of the repeating stretch
    uint32_t matched = 0;  // columns j that repeat one period on; the stretch is matched + period
    bool ring = false;     // a cyclic grid that repeats all the way round
    uint64_t score = 0;    // matched columns that are alike in the same column
    uint64_t fit = 0;      // cells of matched columns found on the same row one period on
    uint32_t stretch() const { return matched + period; }
};

// A period whose columns are all alike (the long sides of a rectangle, a gently slanted line, a
// smooth curve) is no pattern.
bool uniformPeriod(const Columns& d, uint32_t start, uint32_t period)
{
    // The columns right after start that are of its class are alike to it.
    for (uint32_t q = 1 + std::min(d.sameAhead[start], period); q < period; ++q) {
        const uint32_t c = wrapAdd(start, q, d.cols);
        if (d.classOf[c] == d.classOf[start])
            continue;
        const bool flat =
            d.fast() ? d.coveredFast(c, d.flatBits(), uint64_t(start) + d.pad) &&
                           d.coveredFast(start, d.flatBits(), uint64_t(c) + d.pad)
                     : coveredBy(d, c, start, start, d.flatTolerance) && coveredBy(d, start, c, c, d.flatTolerance);
        if (!flat)
            return false;
    }
    return true;
}

// Whether the columns of the stretch of run repeat at the smaller period q all along it, and
// the period q is a pattern of its own: then run is a multiple of the period q.
bool stretchRepeatsAt(const Columns& d, const PeriodRun& run, uint32_t q)
{
    const uint32_t n = d.cols;
    // On a grid that is not cyclic the stretch lies inside the grid, so j + q does too.
    const uint32_t count = run.ring ? n : std::min(n, run.stretch() - q);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t j = (run.start + i) % n;
        if (!repeats(d, j, (j + q) % n))
            return false;
    }
    return !uniformPeriod(d, run.start, q);
}

// Bounds on the score of the runs of the periods in [shortest, last]. A column j (of those a period p
// looks at) counts for the score only when it is alike to column j + p; columns alike have each one's
// cells within the like tolerance of the other's, so their lowest rows and their highest rows lie
// within it too (an empty column is alike to an empty one only). This test costs two comparisons a
// column, against the several words of a search of the column, so a period is tested before it is
// searched, and the test on a few columns of each period tells which periods are likely to score highest.
class PeriodBounds {
public:
    PeriodBounds(const Columns& d, uint32_t shortest, uint32_t last)
        : mCols(d.cols),
          mCyclic(d.cyclic),
          mShortest(shortest),
          mLast(last)
    {
        // Rows as unsigned 32-bit numbers, whose differences wrap: rows below 2^30 and an empty column's
        // mark far above them never come within the tolerance of each other.
        constexpr uint32_t kMostRows = uint32_t(1) << 30;
        mUsable = d.rows <= kMostRows && shortest <= last && last < mCols;
        if (!mUsable)
            return;
        constexpr uint32_t kEmpty = uint32_t(0xf0000000u);
        const size_t length = mCyclic ? 2 * size_t(mCols) : size_t(mCols);
        mLow.resize(length);
        mHigh.resize(length);
        mClass.resize(length);
        for (size_t c = 0; c < length; ++c) {
            const size_t column = c < mCols ? c : c - mCols;
            const bool empty = d.start[column] == d.start[column + 1];
            mLow[c] = empty ? kEmpty : static_cast<uint32_t>(d.lowest[column]);
            mHigh[c] = empty ? kEmpty : static_cast<uint32_t>(d.highest[column]);
            mClass[c] = d.classOf[column];
        }
        mTolerance = static_cast<uint32_t>(d.likeTolerance);
    }

    // Whether the bounds can be made (they cannot for rows beyond 2^30).
    bool usable() const { return mUsable; }

    // Up to count periods likely to score highest: of a few columns spread over those a period looks at,
    // the most whose rows match one period on, and then the most of the same class, the shorter period
    // first.
    std::vector<uint32_t> likeliest(size_t count) const
    {
        constexpr uint32_t kSamples = 32;
        std::vector<std::pair<uint64_t, uint32_t>> ranked;
        ranked.reserve(mLast - mShortest + 1);
        for (uint32_t p = mShortest; p <= mLast; ++p) {
            const uint32_t columns = countOf(p);
            const uint32_t step = std::max<uint32_t>(1, columns / kSamples);
            uint32_t matched = 0, equal = 0;
            for (uint32_t j = 0; j < columns; j += step) {
                matched += rowsMatch(j, j + p);
                equal += static_cast<uint32_t>(mClass[j] == mClass[j + p]);
            }
            ranked.emplace_back((uint64_t(matched) << 32) | equal, p);
        }
        const size_t kept = std::min(count, ranked.size());
        std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept), ranked.end(),
                          [](const auto& a, const auto& b) {
                              return a.first > b.first || (a.first == b.first && a.second < b.second);
                          });
        std::vector<uint32_t> periods;
        for (size_t i = 0; i < kept; ++i)
            periods.push_back(ranked[i].second);
        return periods;
    }

    // Whether the runs of period p can score atLeast: whether at least that many of its columns match.
    bool canReach(uint32_t p, uint64_t atLeast) const
    {
        const uint32_t columns = countOf(p);
        if (atLeast > columns)
            return false;
        // Given up once more columns fail than the score leaves room for.
        const uint64_t room = columns - atLeast;
        uint64_t failed = 0;
        constexpr uint32_t kBlock = 64;
        // Through pointers with a size_t count, so that the columns j and j + p are read a vector at a time.
        const uint32_t t = mTolerance;
        for (uint32_t from = 0; from < columns; from += kBlock) {
            const size_t length = std::min<size_t>(columns - from, kBlock);
            const uint32_t* low = mLow.data() + from;
            const uint32_t* high = mHigh.data() + from;
            const uint32_t* lowOn = low + p;
            const uint32_t* highOn = high + p;
            uint32_t matched = 0;
            for (size_t i = 0; i < length; ++i)
                matched += static_cast<uint32_t>(low[i] - lowOn[i] + t <= 2 * t) &
                           static_cast<uint32_t>(high[i] - highOn[i] + t <= 2 * t);
            failed += length - matched;
            if (failed > room)
                return false;
        }
        return true;
    }

private:
    uint32_t countOf(uint32_t p) const { return mCyclic ? mCols : mCols - p; }

    // Whether the lowest rows and the highest rows of columns j and k lie within the tolerance.
    uint32_t rowsMatch(uint32_t j, uint32_t k) const
    {
        const uint32_t t = mTolerance;
        return static_cast<uint32_t>(mLow[j] - mLow[k] + t <= 2 * t) &
               static_cast<uint32_t>(mHigh[j] - mHigh[k] + t <= 2 * t);
    }

    uint32_t mCols;
    bool mCyclic;
    uint32_t mShortest;
    uint32_t mLast;
    bool mUsable = false;
    uint32_t mTolerance = 0;
    std::vector<uint32_t> mLow;
    std::vector<uint32_t> mHigh;
    std::vector<uint32_t> mClass;
};

// The best period in [2, maxPeriod] (from 2 (slack + 1) on with a column slack) repeated at least
// minRepeats times: the one whose repeating stretch has the most columns alike at exactly one
// period, then the most cells on the same row one period on (which tells the nearest whole period
// when the row tolerance lets neighbouring periods match too), then the longest stretch, then the
// smallest period. A whole-column multiple of a pitch that is no whole number of columns lines up
// with the columns better than the pitch itself and so can win that ranking; the best is
// therefore brought down to the smallest period that divides it (within one column per repeat,
// the tolerance of such pitches) and under which the same stretch repeats.
std::optional<PeriodRun> findPeriod(const Columns& d, uint32_t maxPeriod, uint32_t minRepeats, PeriodOrder periodOrder)
{
    const uint32_t n = d.cols;
    const auto key = [](const PeriodRun& r) { return std::make_tuple(r.score, r.fit, r.matched); };
    std::vector<std::optional<PeriodRun>> bestOf(static_cast<size_t>(std::min(maxPeriod, n)) + 1);
    // The highest score of the periods kept so far: a later period can be the best only with a higher
    // score, since of equal keys the smaller period is kept.
    uint64_t bestScore = 0;
    bool haveBest = false;
    auto offer = [&](const PeriodRun& candidate) {
        if (candidate.stretch() < static_cast<uint64_t>(minRepeats) * candidate.period && !candidate.ring)
            return;
        std::optional<PeriodRun>& slot = bestOf[candidate.period];
        if (slot && key(candidate) <= key(*slot))
            return;
        if (uniformPeriod(d, candidate.start, candidate.period))
            return;
        slot = candidate;
        bestScore = std::max(bestScore, candidate.score);
        haveBest = true;
    };

    // Whether column j repeats one period on, worked out only when asked for (stamp: the period
    // it was worked out for), with whether it is alike and how many cells coincide.
    std::vector<uint32_t> stamp(n, 0);
    std::vector<uint8_t> tolerant(n, 0), exact(n, 0);
    std::vector<uint64_t> same(n, 0);
    std::vector<std::pair<uint32_t, uint32_t>> runs;  // first and last column of each run
    std::vector<std::pair<uint64_t, uint64_t>> sums;  // score and fit of each run
    // A period must be wider than the slack of its window both ways, or a smooth curve would
    // repeat by sliding back within the slack.
    const uint32_t shortest = static_cast<uint32_t>(2 * (d.columnSlack + 1));
    // Searches the one period p: offers its runs, or nothing when it is given up.
    const auto searchPeriod = [&](uint32_t p) {
        const uint32_t count = d.cyclic ? n : n - p;
        // The score of any run of this period is at most the columns found alike so far plus the
        // columns not looked at: once that falls below the best score kept, the period is given up.
        uint64_t looked = 0, alikeFound = 0;
        const auto hopeless = [&]() { return haveBest && alikeFound + (count - looked) < bestScore; };
        const auto at = [&](uint32_t j) {
            if (stamp[j] != p) {
                stamp[j] = p;
                const uint32_t k = d.cyclic ? wrapAdd(j, p, n) : j + p;
                tolerant[j] = repeats(d, j, k) ? 1 : 0;
                exact[j] = tolerant[j] && alike(d, j, k) ? 1 : 0;
                same[j] = tolerant[j] ? coincident(d, j, k) : 0;
                ++looked;
                alikeFound += exact[j];
            }
            return tolerant[j] != 0;
        };
        bool givenUp = false;
        // Where column j and column j + period are of one class, and so are the columns after both, they
        // all repeat alike with every cell coinciding: such stretches are taken whole. (Around the seam
        // of a cyclic grid too.) The number of such columns from j on, and back from j:
        const auto aheadAlike = [&](uint32_t j) -> uint32_t {
            const uint32_t k = d.cyclic ? wrapAdd(j, p, n) : j + p;
            return d.classOf[j] == d.classOf[k] ? std::min(d.sameAhead[j], d.sameAhead[k]) + 1 : 0;
        };
        const auto behindAlike = [&](uint32_t j) -> uint32_t {
            const uint32_t k = d.cyclic ? wrapAdd(j, p, n) : j + p;
            return d.classOf[j] == d.classOf[k] ? std::min(d.sameBehind[j], d.sameBehind[k]) + 1 : 0;
        };
        // On a cyclic grid, the first column that does not repeat; none makes a ring.
        uint32_t first = 0;
        if (d.cyclic) {
            uint64_t ringScore = 0, ringFit = 0;
            while (first < n) {
                const uint32_t alikeCount = std::min(aheadAlike(first), n - first);
                if (alikeCount > 0) {
                    ringScore += alikeCount;
                    ringFit += uint64_t(alikeCount) * d.cellsIn(first);
                    first += alikeCount;
                    continue;
                }
                if (!at(first))
                    break;
                ringScore += exact[first];
                ringFit += same[first];
                ++first;
                if (hopeless()) {
                    givenUp = true;
                    break;
                }
            }
            if (givenUp)
                return;
            if (first == n) {
                if (static_cast<uint64_t>(minRepeats) * p > n)
                    return;
                PeriodRun ring{p, 0, n, true, ringScore, ringFit};
                offer(ring);
                return;
            }
        }
        // Maximal runs of consecutive repeating columns (across the seam of a cyclic grid). A run
        // that can be offered holds (minRepeats - 1) periods of columns at least, so it holds one
        // of the columns that far apart: runs are grown from those columns only.
        const uint32_t spacing = std::max<uint32_t>(1, (minRepeats - 1) * p);
        // Samples come in ascending order and runs are disjoint: a sample can lie only in the last run, or
        // in the one run (of a cyclic grid) that crosses the seam from the end to the start.
        size_t seamRun = SIZE_MAX;
        const auto within = [&](uint32_t j, const std::pair<uint32_t, uint32_t>& run) {
            return run.first <= run.second ? run.first <= j && j <= run.second : j >= run.first || j <= run.second;
        };
        const auto inRun = [&](uint32_t j) {
            return (!runs.empty() && within(j, runs.back())) || (seamRun != SIZE_MAX && within(j, runs[seamRun]));
        };
        runs.clear();
        sums.clear();
        for (uint32_t sample = 0; sample < count && !givenUp; sample += spacing) {
            if (inRun(sample) || !at(sample)) {
                givenUp = hopeless();
                continue;
            }
            // A run that can be offered reaches half the spacing from the sample one way at least: when
            // neither column that far off repeats, the sample's run is too short to grow.
            const uint32_t half = spacing / 2;
            if (half > 0) {
                const bool below = d.cyclic ? at((sample + n - half % n) % n) : sample >= half && at(sample - half);
                const bool above = d.cyclic ? at((sample + half) % n) : sample + half < count && at(sample + half);
                if (!below && !above) {
                    givenUp = hopeless();
                    continue;
                }
            }
            uint32_t lo = sample, hi = sample;
            uint64_t score = exact[sample], fit = same[sample];
            if (d.cyclic) {
                // Grown both ways; a column that does not repeat exists, so both stop.
                while (true) {
                    const uint32_t j = lo == 0 ? n - 1 : lo - 1;
                    const uint32_t alikeCount = behindAlike(j);
                    if (alikeCount > 0) {
                        score += alikeCount;
                        fit += uint64_t(alikeCount) * d.cellsIn(j);
                        lo = (j + n - (alikeCount - 1)) % n;
                        continue;
                    }
                    if (!at(j) || (givenUp = hopeless()))
                        break;
                    lo = j;
                    score += exact[j];
                    fit += same[j];
                }
                while (true) {
                    const uint32_t j = hi + 1 == n ? 0 : hi + 1;
                    const uint32_t alikeCount = aheadAlike(j);
                    if (alikeCount > 0) {
                        score += alikeCount;
                        fit += uint64_t(alikeCount) * d.cellsIn(j);
                        hi = (j + alikeCount - 1) % n;
                        continue;
                    }
                    if (!at(j) || (givenUp = hopeless()))
                        break;
                    hi = j;
                    score += exact[j];
                    fit += same[j];
                }
            } else {
                // Where column j and column j + period are of one class, and so are the columns after
                // both, they all repeat alike with every cell coinciding: such stretches are taken whole.
                while (lo > 0) {
                    const uint32_t j = lo - 1;
                    if (d.classOf[j] == d.classOf[j + p]) {
                        const uint32_t stretchFrom =
                            std::max(d.stretchStart[j], d.stretchStart[j + p] - std::min(d.stretchStart[j + p], p));
                        score += j - stretchFrom + 1;
                        fit += uint64_t(j - stretchFrom + 1) * d.cellsIn(j);
                        lo = stretchFrom;
                        continue;
                    }
                    if (!at(j) || (givenUp = hopeless()))
                        break;
                    lo = j;
                    score += exact[j];
                    fit += same[j];
                }
                while (hi + 1 < count) {
                    const uint32_t j = hi + 1;
                    if (d.classOf[j] == d.classOf[j + p]) {
                        const uint32_t last = std::min({j + d.sameAhead[j], j + d.sameAhead[j + p], count - 1});
                        score += last - j + 1;
                        fit += uint64_t(last - j + 1) * d.cellsIn(j);
                        hi = last;
                        continue;
                    }
                    if (!at(j) || (givenUp = hopeless()))
                        break;
                    hi = j;
                    score += exact[j];
                    fit += same[j];
                }
            }
            if (givenUp)
                break;
            if (lo > hi)
                seamRun = runs.size();
            runs.emplace_back(lo, hi);
            sums.emplace_back(score, fit);
        }
        if (givenUp)
            return;
        // Offered in the order of the columns from the first mismatch on (on a cyclic grid), so
        // that of equal runs the same one is kept as by a scan of every column.
        std::vector<size_t> order(runs.size());
        for (size_t r = 0; r < order.size(); ++r)
            order[r] = r;
        if (d.cyclic)
            std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
                return (runs[x].first + n - first) % n < (runs[y].first + n - first) % n;
            });
        for (size_t r : order) {
            const auto& [lo, hi] = runs[r];
            PeriodRun run{p, lo, (hi + n - lo) % n + 1, false, sums[r].first, sums[r].second};
            offer(run);
        }
    };
    // The longest period tried: one column short of the grid (none on a grid without columns).
    const uint32_t last = n == 0 ? 0 : std::min(maxPeriod, n - 1);
    bool searchedAll = false;
    if (periodOrder == PeriodOrder::kByBound && shortest <= last) {
        // The periods likely to score highest are searched first, so that a high best score is known early;
        // then every other period in ascending order, unless its bound shows that it cannot reach the best
        // score kept (tested once the best score leaves less than half the columns to fail, where the test
        // is likely to tell). Every period left out scores below the best, so the best is the same as when
        // every period is searched in ascending order.
        const PeriodBounds bounds(d, shortest, last);
        if (bounds.usable()) {
            constexpr size_t kFirst = 4;
            std::vector<uint8_t> searched(static_cast<size_t>(last) + 1, 0);
            const auto worthSearching = [&](uint32_t p) {
                const uint64_t count = d.cyclic ? n : n - p;
                return !haveBest || (count >= bestScore && (2 * bestScore <= count || bounds.canReach(p, bestScore)));
            };
            for (uint32_t p : bounds.likeliest(kFirst)) {
                searched[p] = 1;
                if (worthSearching(p))
                    searchPeriod(p);
            }
            for (uint32_t p = shortest; p <= last; ++p) {
                // Fewer columns than the best score kept, here and for every longer period.
                if (haveBest && (d.cyclic ? n : n - p) < bestScore)
                    break;
                if (!searched[p] && worthSearching(p))
                    searchPeriod(p);
            }
            searchedAll = true;
        }
    }
    if (!searchedAll) {
        for (uint32_t p = shortest; p <= last; ++p) {
            // Fewer columns than the best score kept, here and for every longer period.
            if (haveBest && (d.cyclic ? n : n - p) < bestScore)
                break;
            searchPeriod(p);
        }
    }

    std::optional<PeriodRun> best;
    for (const std::optional<PeriodRun>& run : bestOf)
        if (run && (!best || key(*run) > key(*best)))
            best = run;
    if (!best)
        return best;
    // A period of 2 is never taken for a reduction (one column of slack is half of it), nor one
    // shorter than the search allows.
    for (uint32_t q = std::max<uint32_t>(3, shortest); q < best->period; ++q) {
        const uint32_t multiple = (best->period + q / 2) / q;
        const int64_t error = int64_t(multiple) * q - int64_t(best->period);
        if (multiple < 2 || error > int64_t(multiple) || -error > int64_t(multiple))
            continue;
        if (!best->ring && best->stretch() < static_cast<uint64_t>(minRepeats) * q)
            continue;
        if (!stretchRepeatsAt(d, *best, q))
            continue;
        PeriodRun reduced = *best;
        reduced.period = q;
        if (!best->ring)
            reduced.matched = best->stretch() - q;
        return reduced;
    }
    return best;
}

// The angle columns of an unrolled map whose every column repeats have no first one, so the
// first period may start anywhere in [0, period). It starts where it cuts no feature: in the
// middle of the plain stretch (columns alike to both neighbours) that holds column 0, but not
// before column 0 and leaving two periods of repeats. Column 0 on a feature keeps the start.
PeriodRun placeAroundTheSeam(const Columns& d, const PeriodRun& run)
{
    const uint32_t n = d.cols;
    const auto plain = [&](uint32_t c) { return alike(d, c, (c + n - 1) % n) && alike(d, c, (c + 1) % n); };
    if (n < 3 || !plain(0))
        return run;
    uint32_t right = 0;
    while (right + 1 < n && plain(right + 1))
        ++right;
    uint32_t left = 0;
    while (left + 1 + right < n && plain(n - 1 - left))
        ++left;
    // The plain stretch runs from column -left to column right (across the seam).
    const int64_t period = run.period;
    const int64_t latest = std::max<int64_t>(0, std::min<int64_t>(period - 1, int64_t(run.stretch()) - 2 * period));
    const int64_t start = std::clamp<int64_t>((int64_t(right) - int64_t(left)) / 2, 0, latest);
    PeriodRun placed = run;
    placed.start = static_cast<uint32_t>(start);
    placed.matched = run.matched - placed.start;
    return placed;
}

void clearResult(UniqueSectionResult& result)
{
    result = UniqueSectionResult(0u, nullptr, nullptr, {});
}

// Columns of slack between repeats on a map unrolled by unwrap. An angle column is about one cell
// of arc at the outer radius and less further in, and unwrap spreads every cell over the columns
// it covers; so congruent features around the centre (the corner of an edge along an axis and the
// same corner of an edge along a diagonal) lie up to two columns further apart than the pitch.
constexpr int64_t kUnrolledColumnSlack = 2;

}  // namespace

Status CellmapUtils::findUniqueSectionHZ(const std::shared_ptr<Cellmap>& in, UniqueSectionResult& result,
                                         int32_t maxPeriod, int32_t rowTolerance)
{
    return Trell::findUniqueSectionHZ(in, result, maxPeriod, rowTolerance, PeriodOrder::kByBound);
}

Status findUniqueSectionHZ(const std::shared_ptr<Cellmap>& input, UniqueSectionResult& result, int32_t maxPeriod,
                           int32_t rowTolerance, PeriodOrder order)
{
    const std::shared_ptr<Cellmap> in = input;  // input may be a map of the previous result
    clearResult(result);
    if (!in || !CellmapAccess::consistent(*in))
        return kInvalidInput;
    const Cellmap& map = *in;
    const uint32_t widest = maxPeriod < 0 ? map.cols / 2 : std::min<uint32_t>(uint32_t(maxPeriod), map.cols / 2);
    if (widest < 2)
        return kNotFound;
    // Rows of an unrolled map are radii of raster cells, rounded once more: congruent features
    // around the centre differ there by one row more than features shifted along a row do, and
    // by columns more along the angle.
    const bool unrolled = CellmapAccess::polar(map).has_value();
    const int64_t unrolledSlack = unrolled ? 1 : 0;
    const int64_t tolerance = std::clamp<int64_t>(int64_t(rowTolerance) + unrolledSlack, 0, map.rows);
    const int64_t likeTolerance = std::min<int64_t>(tolerance, 1);
    const Grid grid = gridOf(map);
    const Columns columns = makeColumns(grid, false, tolerance, likeTolerance, unrolled ? kUnrolledColumnSlack : 0);
    std::optional<PeriodRun> run = findPeriod(columns, widest, 2, order);
    if (!run)
        return kNotFound;
    if (unrolled && run->start == 0 && run->stretch() >= map.cols)
        run = placeAroundTheSeam(columns, *run);

    // The repeats are the stretch after its first period; the section keeps everything else,
    // so it holds one period and the part that does not repeat. Both stay in the map's frame
    // (and keep a polar frame, so an unrolled section can be wrapped).
    const uint32_t repeatFrom = run->start + run->period;
    const uint32_t repeatTo = run->start + run->stretch();
    Grid sectionCells, repeatCells;
    sectionCells.rows = repeatCells.rows = map.rows;
    sectionCells.cols = repeatCells.cols = map.cols;
    // Each list holds its own cells only.
    const size_t repeatCount = static_cast<size_t>(std::count_if(grid.keys.begin(), grid.keys.end(), [&](uint64_t key) {
        return keyCol(key) >= repeatFrom && keyCol(key) < repeatTo;
    }));
    sectionCells.keys.reserve(grid.size() - repeatCount);
    sectionCells.cells.reserve(grid.size() - repeatCount);
    repeatCells.keys.reserve(repeatCount);
    repeatCells.cells.reserve(repeatCount);
    // Cells of the repeats counted by column, for their column-major order.
    std::vector<uint32_t> columnStart(static_cast<size_t>(map.cols) + 1, 0);
    for (size_t i = 0; i < grid.size(); ++i) {
        const uint32_t c = keyCol(grid.keys[i]);
        const bool inRepeats = c >= repeatFrom && c < repeatTo;
        Grid& target = inRepeats ? repeatCells : sectionCells;
        target.keys.push_back(grid.keys[i]);
        target.cells.push_back(grid.cells[i]);
        if (inRepeats)
            ++columnStart[c + 1];
    }
    for (size_t c = 1; c < columnStart.size(); ++c)
        columnStart[c] += columnStart[c - 1];
    // The periodic cells in column-major order, rows ascending within a column: the repeats are in
    // row-major order, so placing them column by column keeps their rows ascending.
    std::vector<std::pair<uint32_t, Cell>> periodic(repeatCells.size());
    for (size_t i = 0; i < repeatCells.size(); ++i) {
        const uint32_t c = keyCol(repeatCells.keys[i]);
        periodic[columnStart[c]++] = {c, repeatCells.cells[i]};
    }
    auto section = CellmapAccess::make(map.resolution(), std::move(sectionCells), map.originX, map.originY);
    auto repeatMap = CellmapAccess::make(map.resolution(), std::move(repeatCells), map.originX, map.originY);
    CellmapAccess::polar(*section) = CellmapAccess::polar(map);
    CellmapAccess::polar(*repeatMap) = CellmapAccess::polar(map);
    result = UniqueSectionResult(run->period, std::move(section), std::move(repeatMap), std::move(periodic));
    return kSuccess;
}

Status CellmapUtils::isCircular(const std::shared_ptr<Cellmap>& map, bool& circular, double& angle,
                                CircularCheckTolarance& tolerance, CircularCheckLogic logic, const Cell& first,
                                const Cell& second)
{
    return Trell::isCircular(map, circular, angle, tolerance, logic, first, second, PeriodOrder::kByBound);
}

Status isCircular(const std::shared_ptr<Cellmap>& map, bool& circular, double& angle,
                  const CircularCheckTolarance& tolerance, CircularCheckLogic logic, const Cell& first,
                  const Cell& second, PeriodOrder order)
{
    circular = false;
    angle = 0.0;
    if (!map || !CellmapAccess::consistent(*map) || !validCellSize(map->resolution().cellSize))
        return kInvalidInput;

    // Full circles look the same at every angle and say nothing about a repetition.
    const Grid whole = gridOf(*map);
    Grid outline;
    outline.rows = whole.rows;
    outline.cols = whole.cols;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (first.any() && (whole.cells[i] & first).any())
            continue;
        outline.keys.push_back(whole.keys[i]);
        outline.cells.push_back(whole.cells[i]);
    }
    // Unrolled about the centre of the whole map, the one unwrap takes, so that a repetition
    // found here is found again on the map the caller unrolls.
    const CentreIndex centre = mapCentre(whole);
    UnrollFrame frame;
    const Status framed = unrollFrame(outline, centre, frame);
    if (framed != kSuccess)
        return framed;
    const uint32_t rows = frame.rows;
    const uint32_t cols = frame.cols;
    // The tolerance applies between repeats, whose radii differ when the centre found is off the
    // centre of the repetition; columns within one repeat are told apart at one row, or a
    // polygon of small radial relief would look like a plain circle.
    const int64_t rowTolerance = std::clamp<int64_t>(tolerance, 0, rows);
    const int64_t likeTolerance = std::min<int64_t>(rowTolerance, 1);
    // A repetition around a centre needs three repeats at least: two would make every
    // rectangle and slot circular.
    constexpr uint32_t kMinRepeats = 3;
    // With the joints counted, every repeat holds two joints at least and there are three repeats at
    // least: a piece of fewer joint clusters (a rectangle, a slot, a line) is not searched at all. The
    // joints are unrolled alone for that (a cell of the unrolled map is a joint when one of the cells
    // unrolled into it is).
    const bool jointsCount = logic != kCircularLogicOutlineOnly;
    Grid joints;
    std::vector<int32_t> labels;
    int32_t clusterCount = 0;
    if (jointsCount) {
        const Status jointStatus = unrollCells(outline, centre, frame, joints, second);
        if (jointStatus != kSuccess)
            return jointStatus;
        joints.cells.clear();
        clusterCount = labelPieces(joints, true, labels);
        if (clusterCount < int32_t(2 * kMinRepeats))
            return kNotFound;
    }
    Grid unrolledGrid;
    const Status unrolledStatus = unrollCells(outline, centre, frame, unrolledGrid);
    if (unrolledStatus != kSuccess)
        return unrolledStatus;
    const Columns columns = makeColumns(unrolledGrid, true, rowTolerance, likeTolerance, kUnrolledColumnSlack);
    const std::optional<PeriodRun> run = findPeriod(columns, cols / kMinRepeats, kMinRepeats, order);
    if (!run)
        return kNotFound;
    const uint32_t stretch = run->ring ? cols : std::min(cols, run->stretch());

    if (jointsCount) {
        // The curve joints repeat with the outline, and each repeat holds two of them at least:
        // a regular polygon (one corner per repeat) is a plain outline, not a pattern.
        const Columns jointColumns = makeColumns(joints, true, rowTolerance, likeTolerance, kUnrolledColumnSlack);
        for (uint32_t q = 0; q < run->matched; ++q) {
            const uint32_t j = (run->start + q) % cols;
            if (!repeatsNear(jointColumns, j, (j + run->period) % cols))
                return kNotFound;
        }
        std::vector<uint8_t> inStretch(static_cast<size_t>(clusterCount), 0);
        for (size_t i = 0; i < joints.size(); ++i) {
            const uint32_t c = keyCol(joints.keys[i]);
            if ((c + cols - run->start % cols) % cols < stretch)
                inStretch[static_cast<size_t>(labels[i])] = 1;
        }
        const uint64_t clusters = static_cast<uint64_t>(std::count(inStretch.begin(), inStretch.end(), 1));
        const uint64_t repeatCount = stretch / run->period;
        if (clusters < 2 * repeatCount)
            return kNotFound;
    }
    circular = true;
    angle = run->ring ? 360.0 : 360.0 * static_cast<double>(stretch) / static_cast<double>(cols);
    // When no cell was left out, this is the unrolling unwrap makes about the centre: kept with the map
    // for it (up to a bound, beyond which unwrap makes it again).
    constexpr size_t kMostCachedCells = size_t(1) << 20;
    if (outline.size() == whole.size() && unrolledGrid.size() <= kMostCachedCells) {
        auto cache = std::make_shared<UnrollCache>();
        cache->source = std::move(outline);
        cache->centre = centre;
        cache->frame = frame;
        cache->unrolled = std::move(unrolledGrid);
        CellmapAccess::setUnrollCache(*map, std::move(cache));
    }
    return kSuccess;
}

}  // namespace Trell
