// Tests of periodicity along the columns (unique sections) and around a centre (circularity).
#include <gtest/gtest.h>

#include "TrellTestSupport.h"

using namespace TrellTest;
using Trell::Cell;
using Trell::Cellmap;
using Trell::CellmapUtils;
using Trell::Resolution;
using Trell::UniqueSectionResult;

namespace {

// Outline of a comb: a bar [0, barEnd] x [0, barHeight] with teeth of the given width rising
// to toothTop, the first tooth starting at firstTooth, one every pitch.
std::vector<Point> combOutline(int teeth, double firstTooth, double pitch, double width, double barEnd,
                               double barHeight, double toothTop, double dx = 0.0, double dy = 0.0)
{
    std::vector<Point> points{{dx, dy}, {barEnd + dx, dy}, {barEnd + dx, barHeight + dy}};
    for (int k = teeth - 1; k >= 0; --k) {
        const double left = firstTooth + k * pitch, right = left + width;
        points.push_back({right + dx, barHeight + dy});
        points.push_back({right + dx, toothTop + dy});
        points.push_back({left + dx, toothTop + dy});
        points.push_back({left + dx, barHeight + dy});
    }
    points.push_back({dx, barHeight + dy});
    return points;
}

std::shared_ptr<Cellmap> polylineMap(const std::vector<Point>& points, double cellSize, bool swapAxes = false)
{
    Raster raster(cellSize);
    std::vector<Point> used = points;
    if (swapAxes)
        for (Point& p : used)
            std::swap(p.x, p.y);
    raster.addPolyline(used, true);
    return raster.maskedMap();
}

Trell::Status section(const std::shared_ptr<Cellmap>& map, UniqueSectionResult& result, int32_t maxPeriod = -1)
{
    return CellmapUtils::findUniqueSectionHZ(map, result, maxPeriod, 1);
}

// Six lobes around (cx, cy): radius r + a cos(6 (t - turn)), drawn as twelve curves that meet at
// the tips and the valleys.
Raster lobes(double cx, double cy, double r, double a, double turn, double cellSize)
{
    Raster raster(cellSize);
    for (int k = 0; k < 12; ++k) {
        const double t0 = turn + k * kPi / 6.0, t1 = t0 + kPi / 6.0;
        raster.addParametric(
            [=](double u) {
                const double t = t0 + u * (t1 - t0);
                const double radius = r + a * std::cos(6.0 * (t - turn));
                return Point{cx + radius * std::cos(t), cy + radius * std::sin(t)};
            },
            kSplineFlag);
    }
    return raster;
}

std::vector<Point> regularPolygon(int sides, double cx, double cy, double r, double turn)
{
    std::vector<Point> points;
    for (int k = 0; k < sides; ++k)
        points.push_back(
            {cx + r * std::cos(turn + 2 * kPi * k / sides), cy + r * std::sin(turn + 2 * kPi * k / sides)});
    return points;
}

// A star of the given points about (cx, cy): tips at radius outer, notches at radius inner.
std::vector<Point> star(int points, double cx, double cy, double inner, double outer)
{
    std::vector<Point> corners;
    for (int k = 0; k < 2 * points; ++k) {
        const double r = k % 2 == 0 ? outer : inner, t = kPi * k / points;
        corners.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return corners;
}

// The outline at the cell size of a view that holds only it.
std::shared_ptr<Cellmap> atViewResolution(const std::vector<Point>& outline)
{
    return polylineMap(outline, viewCellSize(outline));
}

// Polar angle of a point about (cx, cy) in degrees, in [0, 360).
double degreesAbout(const Point& p, double cx, double cy)
{
    const double degrees = std::atan2(p.y - cy, p.x - cx) * 180.0 / kPi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// Distance between two angles in degrees, the short way round.
double degreesApart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

}  // namespace

TEST(CellmapUniqueSection, CombOfFiveTeeth)
{
    // Teeth 2 cells wide every 4 cells; the bar ends one cell before the first tooth and one after
    // the last, and is thick enough that its ends do not look like tooth sides.
    const auto comb = polylineMap(combOutline(5, 1, 4, 2, 20, 5, 9), 1.0);
    ASSERT_EQ(comb->originX, 0);
    UniqueSectionResult result;
    ASSERT_EQ(section(comb, result), Trell::kSuccess);
    const auto& [period, sectionMap, repeats, periodic] = result;
    EXPECT_EQ(period, 4u);
    ASSERT_NE(sectionMap, nullptr);
    ASSERT_NE(repeats, nullptr);
    ASSERT_GE(periodic.size(), 2u);
    EXPECT_EQ(periodic.front().first, 5u);  // the first column of the second tooth
    // Periodic cells are the alive cells of the repeats, column by column.
    EXPECT_EQ(periodic.size(), repeats->aliveCount());
    for (size_t i = 1; i < periodic.size(); ++i)
        EXPECT_LE(periodic[i - 1].first, periodic[i].first);
    // Section and repeats split the cells of the comb and stay in its frame.
    EXPECT_EQ(sectionMap->aliveCount() + repeats->aliveCount(), comb->aliveCount());
    for (const auto& m : {sectionMap, repeats}) {
        EXPECT_EQ(m->originX, comb->originX);
        EXPECT_EQ(m->originY, comb->originY);
        EXPECT_EQ(m->rows, comb->rows);
        EXPECT_EQ(m->cols, comb->cols);
    }
    struct Probe {
        double x, y;
        bool inSection;
    };
    const Probe probes[] = {
        {0, 0, true},   {0, 5, true},   {1, 9, true},   {3, 9, true}, {2, 9, true},  // bar's left end, first tooth
        {20, 0, true},  {20, 5, true},                                               // bar's right end
        {10, 9, false}, {14, 9, false}, {18, 9, false},                              // tops of later teeth
    };
    for (const Probe& p : probes)
        EXPECT_EQ(pointInMap(*sectionMap, p.x, p.y, 1.0), p.inSection) << p.x << ", " << p.y;
}

TEST(CellmapUniqueSection, BarLongerThanTheTeethStartsTheRunInTheBar)
{
    // Bar columns look like the gap columns one period on, so the repeating stretch starts in the
    // bar: the first periodic column is the gap before the second tooth.
    const auto comb = polylineMap(combOutline(5, 4, 4, 2, 26, 5, 9), 1.0);
    UniqueSectionResult result;
    ASSERT_EQ(section(comb, result), Trell::kSuccess);
    EXPECT_EQ(std::get<0>(result), 4u);
    EXPECT_EQ(std::get<3>(result).front().first, 7u);
    EXPECT_TRUE(pointInMap(*std::get<1>(result), 5, 9, 1.0));
    EXPECT_FALSE(pointInMap(*std::get<1>(result), 13, 9, 1.0));
}

TEST(CellmapUniqueSection, CombAtViewResolution)
{
    // Real views: the pitch is no whole number of cells and the comb lies anywhere.
    struct Case {
        double pitch;
        double dx, dy;
    };
    const Case cases[] = {
        {10.0, 0.0, 0.0},  {10.0, 0.031, 0.047}, {10.0, -123.456, 78.9},
        {10.37, 0.0, 0.0}, {10.37, 3.21, -0.05}, {7.3, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        const double barEnd = 5 * c.pitch;
        const double extents[2][2] = {{c.dx, c.dy}, {barEnd + c.dx, 20 + c.dy}};
        const double cellSize = Trell::ResolutionUtil::calculateResolution(extents, Trell::kCellSizeStandard);
        const double toothWidth = c.pitch / 2;
        const double first = c.pitch / 4;
        const auto comb = polylineMap(combOutline(5, first, c.pitch, toothWidth, barEnd, 8, 20, c.dx, c.dy), cellSize);
        UniqueSectionResult result;
        ASSERT_EQ(section(comb, result), Trell::kSuccess) << c.pitch << " " << c.dx;
        const auto& [period, sectionMap, repeats, periodic] = result;
        ASSERT_NE(sectionMap, nullptr);
        ASSERT_NE(repeats, nullptr);
        ASSERT_GE(periodic.size(), 2u);
        EXPECT_NEAR(double(period), c.pitch / cellSize, 1.0) << c.pitch << " " << c.dx;
        // The window of one period, in model units, holds the first tooth.
        const double lo = double(sectionMap->originX + int32_t(periodic.front().first) - int32_t(period)) * cellSize;
        const double hi = double(sectionMap->originX + int32_t(periodic.front().first)) * cellSize;
        EXPECT_LE(lo, first + c.dx);
        EXPECT_GE(hi, first + toothWidth + c.dx);
        for (int k = 0; k < 5; ++k) {
            const double left = first + k * c.pitch + c.dx, right = left + toothWidth, top = 20 + c.dy;
            EXPECT_EQ(pointInMap(*sectionMap, left, top, cellSize), k == 0) << c.pitch << " tooth " << k;
            EXPECT_EQ(pointInMap(*sectionMap, right, top, cellSize), k == 0) << c.pitch << " tooth " << k;
        }
        // Only periods up to 50 cells: none.
        UniqueSectionResult narrow;
        EXPECT_EQ(section(comb, narrow, 50), Trell::kNotFound);
    }
}

TEST(CellmapUniqueSection, NoTrivialPeriods)
{
    const double c30 = std::cos(3 * kPi / 180), s30 = std::sin(3 * kPi / 180);
    std::vector<Point> tilted;
    for (const Point& p : std::vector<Point>{{0, 0}, {60, 0}, {60, 10}, {0, 10}})
        tilted.push_back({p.x * c30 - p.y * s30, p.x * s30 + p.y * c30});
    Raster circle(0.25);
    circle.addCircle(0, 0, 10);
    struct Case {
        const char* name;
        std::shared_ptr<Cellmap> map;
    };
    const Case cases[] = {
        {"rectangle outline", polylineMap({{0, 0}, {60, 0}, {60, 20}, {0, 20}}, 0.25)},
        {"rectangle outline at view resolution", polylineMap({{0, 0}, {60, 0}, {60, 20}, {0, 20}}, 60.0 / 512)},
        {"square", polylineMap({{0, 0}, {30, 0}, {30, 30}, {0, 30}}, 0.1)},
        {"rectangle tilted by 3 degrees", polylineMap(tilted, 0.1)},
        {"flat triangle", polylineMap({{0, 0}, {60, 0}, {30, 6}}, 0.1)},
        {"rectangle with one notch",
         polylineMap({{0, 0}, {60, 0}, {60, 20}, {35, 20}, {35, 15}, {30, 15}, {30, 20}, {0, 20}}, 0.2)},
        {"circle", circle.maskedMap()},
    };
    for (const Case& c : cases) {
        for (const bool transposed : {false, true}) {
            std::shared_ptr<Cellmap> map = c.map;
            if (transposed)
                CellmapUtils::transpose(c.map, map);
            UniqueSectionResult result(7u, std::make_shared<Cellmap>(), std::make_shared<Cellmap>(), {{1u, Cell(4)}});
            EXPECT_NE(section(map, result), Trell::kSuccess) << c.name << (transposed ? " transposed" : "");
            EXPECT_EQ(std::get<0>(result), 0u);
            EXPECT_EQ(std::get<1>(result), nullptr);
            EXPECT_EQ(std::get<2>(result), nullptr);
            EXPECT_TRUE(std::get<3>(result).empty());
        }
    }
}

TEST(CellmapUniqueSection, VerticalCombIsFoundOnTheTransposedMap)
{
    const auto upright = polylineMap(combOutline(5, 1, 4, 2, 20, 5, 9), 1.0, true);
    UniqueSectionResult result;
    EXPECT_NE(section(upright, result), Trell::kSuccess);
    std::shared_ptr<Cellmap> transposed;
    ASSERT_EQ(CellmapUtils::transpose(upright, transposed), Trell::kSuccess);
    ASSERT_EQ(section(transposed, result), Trell::kSuccess);
    EXPECT_EQ(std::get<0>(result), 4u);
    EXPECT_EQ(std::get<3>(result).front().first, 5u);
}

TEST(CellmapUniqueSection, CogRepeatsOneToothNotAWholeColumnMultiple)
{
    // Unrolled at view resolution the pitch of these cogs is no whole number of angle columns, and
    // a whole-column multiple of it (two or three teeth) fits the columns better than the pitch.
    struct Case {
        int teeth;
        double firstDegrees;
        double cx, cy;
    };
    const Case cases[] = {
        {6, 20, 0, 0}, {8, 20, 0, 0}, {12, 20, 0, 0}, {8, 0, 0, 0}, {8, 7, 3.1, -2.7}, {12, 33, -4.4, 1.3},
    };
    for (const Case& c : cases) {
        const auto cog = atViewResolution(cogOutline(c.teeth, c.firstDegrees, 0.5, c.cx, c.cy));
        std::shared_ptr<Cellmap> unrolled;
        ASSERT_EQ(CellmapUtils::unwrap(cog, unrolled, true), Trell::kSuccess);
        UniqueSectionResult result;
        ASSERT_EQ(section(unrolled, result), Trell::kSuccess) << c.teeth << " teeth at " << c.firstDegrees;
        const auto& [period, sectionMap, repeats, periodic] = result;
        ASSERT_NE(sectionMap, nullptr);
        ASSERT_NE(repeats, nullptr);
        ASSERT_GE(periodic.size(), 2u);
        EXPECT_NEAR(double(period), double(unrolled->cols) / c.teeth, 1.0) << c.teeth << " teeth at " << c.firstDegrees;
        // The repeats run on to the last tooth.
        EXPECT_GE(periodic.back().first + period, unrolled->cols) << c.teeth << " teeth at " << c.firstDegrees;
    }
}

TEST(CellmapUniqueSection, RingOfRepeatsStartsBetweenTeeth)
{
    // The teeth repeat all the way round, so the first period may start anywhere; here the last
    // tooth ends 2.5 degrees before the +x direction, where column 0 starts. The first period
    // starts between that tooth and the first one and holds the first tooth whole, its ends well
    // away from every corner.
    for (const int teeth : {3, 5, 8, 12}) {
        const double pitch = 360.0 / teeth;
        const std::vector<Point> corners = cogOutline(teeth, pitch / 2 - 2.5);
        const auto cog = atViewResolution(corners);
        std::shared_ptr<Cellmap> unrolled;
        ASSERT_EQ(CellmapUtils::unwrap(cog, unrolled, true), Trell::kSuccess);
        UniqueSectionResult result;
        ASSERT_EQ(section(unrolled, result), Trell::kSuccess) << teeth;
        const auto& [period, sectionMap, repeats, periodic] = result;
        ASSERT_GE(periodic.size(), 2u);
        EXPECT_NEAR(double(period), double(unrolled->cols) / teeth, 1.0) << teeth;
        const double step = 360.0 / unrolled->cols;
        const double lo = (double(periodic.front().first) - period) * step;
        const double hi = double(periodic.front().first) * step;
        for (size_t i = 0; i < corners.size(); ++i) {
            const double at = degreesAbout(corners[i], 0, 0);
            EXPECT_GE(degreesApart(at, lo), pitch / 8) << teeth << " teeth, corner " << i;
            EXPECT_GE(degreesApart(at, hi), pitch / 8) << teeth << " teeth, corner " << i;
            if (i < 4) {
                EXPECT_GT(at, lo) << teeth << " teeth, corner " << i;
                EXPECT_LT(at, hi) << teeth << " teeth, corner " << i;
            }
        }
    }
}

TEST(CellmapUniqueSection, InvalidInput)
{
    UniqueSectionResult result;
    EXPECT_EQ(CellmapUtils::findUniqueSectionHZ(nullptr, result, -1, 1), Trell::kInvalidInput);
    EXPECT_EQ(std::get<1>(result), nullptr);
    EXPECT_EQ(CellmapUtils::findUniqueSectionHZ(std::make_shared<Cellmap>(), result, -1, 1), Trell::kNotFound);
    EXPECT_EQ(CellmapUtils::findUniqueSectionHZ(fromPicture({"#.#"}), result, -1, 1), Trell::kNotFound);
    // Negative row tolerance acts as zero.
    EXPECT_EQ(CellmapUtils::findUniqueSectionHZ(polylineMap(combOutline(5, 1, 4, 2, 20, 5, 9), 1.0), result, -1, -5),
              Trell::kSuccess);
}

TEST(CellmapCircular, RepetitionAroundACentre)
{
    const double cellSize = 0.25;
    Raster fullCircle(cellSize), halves(cellSize), combRaster(cellSize);
    fullCircle.addCircle(0.3, -0.2, 10);
    halves.addArc(0.3, -0.2, 10, 0, kPi);
    halves.addArc(0.3, -0.2, 10, kPi, 2 * kPi);
    combRaster.addPolyline(combOutline(5, 2, 8, 4, 40, 6, 14), true);
    struct Case {
        const char* name;
        std::shared_ptr<Cellmap> map;
        Trell::CircularCheckLogic logic;
        bool circular;
        Cell joints = Cell(kEndFlag);
    };
    const Case cases[] = {
        {"six lobes", lobes(0, 0, 10, 1.5, 0, cellSize).maskedMap(), Trell::kCircularLogicDefault, true},
        {"six lobes turned and moved", lobes(3.37, -8.11, 10, 1.5, 0.3, cellSize).maskedMap(),
         Trell::kCircularLogicDefault, true},
        {"full circle", fullCircle.maskedMap(), Trell::kCircularLogicDefault, false},
        {"circle of two half arcs", halves.maskedMap(), Trell::kCircularLogicDefault, false},
        {"rectangle", polylineMap({{0, 0}, {30, 0}, {30, 12}, {0, 12}}, cellSize), Trell::kCircularLogicDefault, false},
        {"square", polylineMap({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, cellSize), Trell::kCircularLogicDefault, false},
        {"hexagon", polylineMap(regularPolygon(6, 1, 1, 10, 0.1), cellSize), Trell::kCircularLogicDefault, false},
        {"six lobes on a fine raster", lobes(0, 0, 10, 1.0, 0.2, 0.05).maskedMap(), Trell::kCircularLogicDefault, true},
        {"hexagon on a fine raster", polylineMap(regularPolygon(6, 0, 0, 10, 0.1), 0.05), Trell::kCircularLogicDefault,
         false},
        {"joints taken as nothing", lobes(0, 0, 10, 1.5, 0, cellSize).maskedMap(), Trell::kCircularLogicDefault, false,
         Cell::zero()},
        {"square, outline only", polylineMap({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, cellSize),
         Trell::kCircularLogicOutlineOnly, true},
        {"comb", combRaster.maskedMap(), Trell::kCircularLogicDefault, false},
        {"pentagon", polylineMap(regularPolygon(5, 1, 1, 10, 0.1), cellSize), Trell::kCircularLogicDefault, false},
        {"triangle", polylineMap(regularPolygon(3, 1, 1, 10, 0.1), cellSize), Trell::kCircularLogicDefault, false},
        {"five-pointed star", polylineMap(star(5, -2.2, 0.9, 5, 12), 0.05), Trell::kCircularLogicDefault, true},
    };
    for (const Case& c : cases) {
        bool circular = !c.circular;
        double angle = -1.0;
        Trell::CircularCheckTolarance tolerance = 4;
        CellmapUtils::isCircular(c.map, circular, angle, tolerance, c.logic, Cell(kCircleFlag), c.joints);
        EXPECT_EQ(circular, c.circular) << c.name;
        EXPECT_EQ(tolerance, 4) << c.name;
        if (c.circular)
            EXPECT_GE(angle, 90.0) << c.name;
        else
            EXPECT_EQ(angle, 0.0) << c.name;
    }
}

TEST(CellmapCircular, CogsOfEveryToothCountRepeatAroundTheirCentre)
{
    // Teeth half a pitch wide keep the box centred on the cog, teeth a third of a pitch wide move
    // it off the centre when their number is odd (by 8 to 21 cells at view resolution); the
    // repetition is found either way, around the cog's own centre.
    struct Case {
        int teeth;
        double toothFraction;
        double cx, cy;
    };
    const Case cases[] = {
        {3, 0.5, 0, 0},     {5, 0.5, 0, 0},     {7, 0.5, 3.1, -2.7}, {6, 0.5, 0, 0},          {8, 0.5, -4.4, 1.3},
        {3, 1.0 / 3, 0, 0}, {5, 1.0 / 3, 0, 0}, {7, 1.0 / 3, 0, 0},  {5, 1.0 / 3, 3.1, -2.7}, {4, 1.0 / 3, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cog = atViewResolution(cogOutline(c.teeth, 20, c.toothFraction, c.cx, c.cy));
        bool circular = false;
        double angle = 0.0;
        Trell::CircularCheckTolarance tolerance = 4;
        EXPECT_EQ(CellmapUtils::isCircular(cog, circular, angle, tolerance, Trell::kCircularLogicDefault,
                                           Cell(kCircleFlag), Cell(kEndFlag)),
                  Trell::kSuccess);
        EXPECT_TRUE(circular) << c.teeth << " teeth, " << c.toothFraction << " of the pitch wide";
        EXPECT_EQ(angle, 360.0) << c.teeth << " teeth, " << c.toothFraction << " of the pitch wide";
    }
}

TEST(CellmapCircular, InvalidInput)
{
    bool circular = true;
    double angle = 5.0;
    Trell::CircularCheckTolarance tolerance = 4;
    EXPECT_NE(CellmapUtils::isCircular(nullptr, circular, angle, tolerance, Trell::kCircularLogicDefault,
                                       Cell(kCircleFlag), Cell(kEndFlag)),
              Trell::kSuccess);
    EXPECT_FALSE(circular);
    EXPECT_EQ(angle, 0.0);
    circular = true;
    EXPECT_NE(CellmapUtils::isCircular(std::make_shared<Cellmap>(), circular, angle, tolerance,
                                       Trell::kCircularLogicDefault, Cell(kCircleFlag), Cell(kEndFlag)),
              Trell::kSuccess);
    EXPECT_FALSE(circular);
}
