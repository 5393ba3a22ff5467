// The collinear constraint generator: single points on one line, three at a time in the order of the
// view's single points, and neighbouring lines of each colinear group; loop points never take part.
#include "vemo/constraints/CollinearConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

#include "constraints/ConstraintTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using ::testing::UnorderedElementsAreArray;

using CollinearDef =
    HostAlgorithmDef<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>;
// The colinear line analysis, which a host registers to give the views their colinear groups.
using ColinearLinesDef =
    HostAlgorithmDef<ColinearLinesGeneratorAlgorithm, AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, 14>;

const char* const kDiagonalPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 1, "y": 1}, "S3": {"x": 2, "y": 2}, "S4": {"x": 3, "y": 3}}
})";

const char* const kTwoPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 1, "y": 1}}
})";

const char* const kVerticalPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 0, "y": 5}, "S3": {"x": 0, "y": 9}}
})";

// The slopes from S1 are 1 and 1.000005.
const char* const kNearlyCollinearPoints = R"({
  "points": {"S1": {"x": 0, "y": 0}, "S2": {"x": 1, "y": 1}, "S3": {"x": 2, "y": 2.00001}}
})";

// Two rectangle corners lie on the diagonal of the single points, but only the single points count.
const char* const kRectangleAndPoints = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 10, "y": 0}, "P3": {"x": 10, "y": 10}, "P4": {"x": 0, "y": 10},
             "S1": {"x": 20, "y": 20}, "S2": {"x": 30, "y": 30}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

// Three lines on y = 0 and one on y = 10.
const char* const kColinearLines = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 20, "y": 0}, "B2": {"x": 30, "y": 0},
             "C1": {"x": 40, "y": 0}, "C2": {"x": 50, "y": 0}, "D1": {"x": 0, "y": 10}, "D2": {"x": 5, "y": 10}},
  "curves": {"A": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "B": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "C": {"type": "SketchLine", "start_point": "C1", "end_point": "C2"},
             "D": {"type": "SketchLine", "start_point": "D1", "end_point": "D2"}}
})";

struct CollinearCase {
    const char* name;
    const char* json;
    double angularTolerance;
    bool withColinearGroups;
    std::vector<std::string> expected;
};

const CollinearCase kCases[] = {
    // Both candidate groups merge into one set of four points.
    {"FourPointsOnADiagonal",
     kDiagonalPoints,
     1e-4,
     false,
     {"CollinearConstraint [S1 S2 S3] p2 Green fp{57}", "CollinearConstraint [S2 S3 S4] p2 Green fp{57}"}},
    {"TwoPointsNothing", kTwoPoints, 1e-4, false, {}},
    {"PointsOnAVerticalLine", kVerticalPoints, 1e-4, false, {"CollinearConstraint [S1 S2 S3] p2 Green fp{57}"}},
    {"SlopesWithinTheAngularToleranceAreOne",
     kNearlyCollinearPoints,
     1e-4,
     false,
     {"CollinearConstraint [S1 S2 S3] p2 Green fp{57}"}},
    {"SlopesOutsideTheAngularToleranceAreNot", kNearlyCollinearPoints, 1e-7, false, {}},
    {"LoopPointsTakeNoPart", kRectangleAndPoints, 1e-4, false, {}},
    {"NeighbouringLinesOfAColinearGroup",
     kColinearLines,
     1e-4,
     true,
     {"CollinearConstraint [A B] p2 Green fp{57}", "CollinearConstraint [B C] p2 Green fp{57}"}},
    {"NoColinearGroupsNoLineConstraints", kColinearLines, 1e-4, false, {}},
};

TEST(CollinearConstraintGeneratorAlgo, ProposesCollinearPointsAndLines)
{
    for (const CollinearCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = harnessFor(c.json);
        if (c.withColinearGroups) {
            ColinearLinesDef colinearLines(static_cast<AlgorithmType>(6));
            ASSERT_TRUE(harness.run(colinearLines).returned);
        }
        EXPECT_THAT(runAndDescribe<CollinearDef>(harness, plainSettings<CollinearDef>(2, 1e-6, c.angularTolerance)),
                    UnorderedElementsAreArray(c.expected));
    }
}

// The point pass straight as described: per point the later points by slope, the groups merged into the
// first set whose first two points lie on the group's line, each set's consecutive triples. Used to check
// the generator's look-up of matching sets on clouds with near-horizontal lines, whose directions lie near
// both ends of the angle range.
std::vector<std::vector<std::shared_ptr<IViewPoint>>>
referenceTriples(const std::vector<std::shared_ptr<IViewPoint>>& points, const KrGeTol& tolerance)
{
    std::vector<std::vector<std::size_t>> candidates;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::map<double, std::vector<std::size_t>, DoubleComparator> bySlope{DoubleComparator(tolerance.equalVector())};
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double dx = points[i]->position().x - points[j]->position().x;
            const double dy = points[i]->position().y - points[j]->position().y;
            bySlope[std::fabs(dx) <= 1e-6 ? std::numeric_limits<double>::infinity() : dy / dx].push_back(j);
        }
        for (auto& entry : bySlope) {
            if (entry.second.size() >= 2) {
                entry.second.push_back(i);
                candidates.push_back(entry.second);
            }
        }
    }
    std::vector<std::set<std::size_t>> sets;
    for (const auto& group : candidates) {
        const KrGeLineSeg3d segment(points[group[0]]->position(), points[group[1]]->position());
        std::set<std::size_t>* joined = nullptr;
        for (auto& set : sets) {
            auto it = set.begin();
            const KrGePoint3d& a = points[*it]->position();
            const KrGePoint3d& b = points[*++it]->position();
            if (KrGeLineSeg3d(a, b).isColinearTo(segment, tolerance)) {
                joined = &set;
                break;
            }
        }
        if (joined != nullptr) {
            joined->insert(group.begin(), group.end());
        } else {
            sets.emplace_back(group.begin(), group.end());
        }
    }
    std::vector<std::vector<std::shared_ptr<IViewPoint>>> triples;
    for (const auto& set : sets) {
        const std::vector<std::size_t> ordered(set.begin(), set.end());
        for (std::size_t k = 0; k + 2 < ordered.size(); ++k) {
            triples.push_back({points[ordered[k]], points[ordered[k + 1]], points[ordered[k + 2]]});
        }
    }
    return triples;
}

TEST(CollinearConstraintGeneratorAlgo, PointPassMatchesTheStraightReading)
{
    // The fourth cloud has a point off the plane z = 0, for which every set is tested.
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> along(0.0, 100.0);
        std::uniform_real_distribution<double> noise(-1e-7, 1e-7);
        auto view = SketchFixtures::makeView();
        for (int k = 0; k < 15; ++k) {
            // A point on y = 5 and a twin 0.001 beside it: the twin lies on the line within the linear
            // tolerance, but its slope from the point is off by more than the angular one, so it joins the
            // line's set only through a group found from a point further away.
            const double x = along(random);
            SketchFixtures::addPoint(view, x, 5.0 + noise(random));
            SketchFixtures::addPoint(view, x + 0.001, 5.0 + 3.0 * noise(random));
            const double u = along(random);
            SketchFixtures::addPoint(view, u, 2.0 * u + 1.0 + noise(random));
            SketchFixtures::addPoint(view, along(random), along(random));
        }
        if (seed == 4) {
            View::makePoint(view, KrGePoint3d(500.0, 500.0, 1.0), view->points().size());
        }
        RecipeHarness harness(view);
        const KrGeTol tolerance(1e-6, 1e-4);
        runAndDescribe<CollinearDef>(harness,
                                     plainSettings<CollinearDef>(2, tolerance.equalPoint(), tolerance.equalVector()));

        // The reference's triples, a triple equal to an earlier one (same points in any order) absorbed.
        const auto points = getDistinctPoints(harness.chainInfo().viewData.front().loops());
        std::vector<std::string> expected;
        std::vector<std::set<std::shared_ptr<IViewPoint>>> seen;
        for (const auto& triple : referenceTriples(points, tolerance)) {
            const std::set<std::shared_ptr<IViewPoint>> members(triple.begin(), triple.end());
            if (std::find(seen.begin(), seen.end(), members) != seen.end()) {
                continue;
            }
            seen.push_back(members);
            expected.push_back(
                harness.describe(std::make_shared<CollinearConstraint>(triple[0], triple[1], triple[2])));
        }
        std::vector<std::string> actual;
        for (const auto& proposal : harness.proposals()) {
            auto copy = proposal->clone();
            copy->setPriority(1);
            copy->removeFootPrint(copy->footPrintValue());
            actual.push_back(harness.describe(copy));
        }
        EXPECT_GE(expected.size(), 40u);
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace Vemo
