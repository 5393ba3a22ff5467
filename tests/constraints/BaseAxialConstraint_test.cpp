// The point operations of the axial constraints: points grouped by one coordinate, each group's first
// point tied to the others; between two sets only pairs from the first set to the second; and, off axial
// edges, no pair whose points both end a line along the constraint's axis.
#include "vemo/constraints/BaseAxialConstraint.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "constraints/ConstraintTestSupport.h"

namespace Vemo {
namespace {

// Single points on y = 0 and at (0,5); two horizontal lines and a vertical one whose ends lie on y = 10.
const char* const kPoints = R"({
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 5, "y": 0}, "C": {"x": 9, "y": 0}, "D": {"x": 4, "y": 0},
             "E": {"x": 7, "y": 0}, "F": {"x": 0, "y": 5},
             "Q1": {"x": 0, "y": 10}, "Q2": {"x": 2, "y": 10}, "Q3": {"x": 5, "y": 10}, "Q4": {"x": 8, "y": 10},
             "Q5": {"x": 11, "y": 10}, "Q6": {"x": 11, "y": 15}},
  "curves": {"HL1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "HL2": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
             "VL": {"type": "SketchLine", "start_point": "Q5", "end_point": "Q6"}}
})";

enum class Operation { ForPoints, BetweenPoints, OffAxialEdges };

struct PointCase {
    const char* name;
    Operation operation;
    // The coordinate that tied points must share: 1 is y and gives a HorizontalConstraint, 0 is x
    // and gives a VerticalConstraint. The row with axis 2 expects nothing.
    std::int32_t axis;
    std::vector<std::string> a;
    // Stays empty in ForPoints rows, since that branch of the switch does not pass it on.
    std::vector<std::string> b;
    // Order counts, as EXPECT_EQ compares the two vectors element by element. In each text, p7 and
    // fp{4} echo the priority and the footprint bit that the test passes in.
    std::vector<std::string> expected;
};

// Two rows traced: on x, A (0,0) and F (0,5) share x = 0 while B has x = 5, so only A and F are
// tied. Off axial edges on y, Q2 ends HL1 and Q3 starts HL2, both horizontal, so that pair is
// dropped; Q5 ends only the vertical VL, so Q2 and Q5 stay.
const PointCase kPointCases[] = {
    {"GroupOnYTiesTheFirstToEachOther",
     Operation::ForPoints,
     1,
     {"A", "B", "C"},
     {},
     {"HorizontalConstraint [A B] p7 Green fp{4}", "HorizontalConstraint [A C] p7 Green fp{4}"}},
    {"GroupOnXGivesVerticalConstraints",
     Operation::ForPoints,
     0,
     {"A", "B", "F"},
     {},
     {"VerticalConstraint [A F] p7 Green fp{4}"}},
    {"AnotherAxisMakesNothing", Operation::ForPoints, 2, {"A", "B", "C"}, {}, {}},
    {"FromTheFirstSetToTheSecond",
     Operation::BetweenPoints,
     1,
     {"A"},
     {"D", "E"},
     {"HorizontalConstraint [A D] p7 Green fp{4}", "HorizontalConstraint [A E] p7 Green fp{4}"}},
    {"TheFirstSetComesFirstWhateverTheCoordinates",
     Operation::BetweenPoints,
     1,
     {"D"},
     {"A"},
     {"HorizontalConstraint [D A] p7 Green fp{4}"}},
    {"OtherPointsOfTheFirstSetAreNotPaired",
     Operation::BetweenPoints,
     1,
     {"A", "B"},
     {"C"},
     {"HorizontalConstraint [A C] p7 Green fp{4}"}},
    {"APointInBothSetsIsNotTiedToItself",
     Operation::BetweenPoints,
     1,
     {"A"},
     {"A", "B"},
     {"HorizontalConstraint [A B] p7 Green fp{4}"}},
    {"OffAxialEdgesSkipsTwoEndsOfHorizontalLines",
     Operation::OffAxialEdges,
     1,
     {"Q2"},
     {"Q3", "Q5"},
     {"HorizontalConstraint [Q2 Q5] p7 Green fp{4}"}},
    {"OffAxialEdgesOnXLooksForVerticalLines", Operation::OffAxialEdges, 0, {"Q6"}, {"Q5"}, {}},
};

// Keeps the order of the ids, which matters: the first point of a group is the one the others are
// tied to, so A, B, C on y = 0 gives A-B and A-C.
std::vector<std::shared_ptr<IViewPoint>> pointsOf(const SketchDocument& document, const std::vector<std::string>& ids)
{
    std::vector<std::shared_ptr<IViewPoint>> points;
    for (const auto& id : ids) {
        points.push_back(document.point(id));
    }
    return points;
}

TEST(BaseAxialConstraint, PointOperations)
{
    BitSet<2> footPrint;
    footPrint.set(4);
    for (const PointCase& c : kPointCases) {
        SCOPED_TRACE(c.name);
        // A new harness for each row, so that the proposals of one row cannot show up in the next
        // row's descriptions.
        RecipeHarness harness = harnessFor(kPoints);
        // Takes the addresses of the harness's first view data and of its recipe, so the harness
        // has to outlive it.
        AutoDimensionViewDataDimGeneratorContext element{&harness.chainInfo().viewData.front(), &harness.recipe()};
        const auto a = pointsOf(harness.document(), c.a);
        const auto b = pointsOf(harness.document(), c.b);
        const BaseAxialConstraint operations;
        // An enumerator added to Operation needs a branch here: without one nothing is called, and
        // a row that expects no constraints would still pass.
        switch (c.operation) {
        case Operation::ForPoints:
            operations.addAxialConsForPoints(c.axis, a, element, footPrint, 7);
            break;
        case Operation::BetweenPoints:
            operations.addAxialConsBetweenPoints(c.axis, a, b, element, footPrint, 7);
            break;
        case Operation::OffAxialEdges:
            operations.addAxialConsBetweenPointsOffAxialEdges(c.axis, a, b, element, footPrint, 7);
            break;
        }
        EXPECT_EQ(harness.descriptions(), c.expected);
    }
}

}  // namespace
}  // namespace Vemo
