// Tests of the colinear line groups: filing lines against each group's first line, the group look-up of a
// line that was never filed, the three overlap queries on pairs of segments of one line, and the lines
// whose geometry is no segment.
#include "vemo/engine/model/ColinearLinesGroup.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/views/SketchView.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeTol.h"

#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Lines = ColinearLinesGroup::Lines;

const KrGeTol kTol(1e-6, 1e-4);

// A line of the host whose geometry is whatever curve it is given (an unbounded line, say).
std::shared_ptr<HostStubs::StubLine> hostLine(std::unique_ptr<KrGeCurve3d> geometry)
{
    HostStubs::CurveParts parts;
    parts.curve = std::move(geometry);
    return std::make_shared<HostStubs::StubLine>(std::move(parts));
}

class ColinearLinesGroupTest : public ::testing::Test {
protected:
    std::shared_ptr<IViewLine> segment(double x0, double y0, double x1, double y1)
    {
        return SketchFixtures::addLine(view, SketchFixtures::addPoint(view, x0, y0),
                                       SketchFixtures::addPoint(view, x1, y1));
    }

    std::shared_ptr<View> view = SketchFixtures::makeView();
};

TEST_F(ColinearLinesGroupTest, EachLineJoinsTheFirstGroupWhoseFirstLineItIsColinearWith)
{
    // With 0.1 as the point tolerance, y = 0.08 lies on the line y = 0, and y = 0.16 on y = 0.08 but not on
    // y = 0: membership is decided by the group's first line only.
    const KrGeTol loose(0.1, 1e-4);
    const auto base = segment(0, 0, 10, 0);
    const auto near = segment(20, 0.08, 30, 0.08);
    const auto farther = segment(40, 0.16, 50, 0.16);
    const auto vertical = segment(5, -5, 5, 5);
    const auto below = segment(-3, 0, -1, 0);

    ColinearLinesGroup group;
    for (const auto& line : {base, near, farther, vertical, below}) {
        EXPECT_TRUE(group.addLine(line, loose));
    }
    const auto& groups = group.getColinearLinesGroup();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->lines(), (Lines{base, near, below}));
    EXPECT_EQ(groups[1]->lines(), (Lines{farther}));
    EXPECT_EQ(groups[2]->lines(), (Lines{vertical}));
}

TEST_F(ColinearLinesGroupTest, LinesWithoutASegmentAreNotFiled)
{
    const auto unbounded = hostLine(std::make_unique<KrGeLine3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0)));
    const auto withoutGeometry = hostLine(nullptr);

    ColinearLinesGroup group;
    EXPECT_TRUE(group.addLine(segment(0, 0, 1, 0), kTol));
    for (const std::shared_ptr<IViewLine>& line :
         {std::shared_ptr<IViewLine>(unbounded), std::shared_ptr<IViewLine>(withoutGeometry),
          std::shared_ptr<IViewLine>()}) {
        EXPECT_FALSE(group.addLine(line, kTol));
        std::shared_ptr<ColinearLines> found;
        EXPECT_FALSE(group.getColinearLinesGroup(line, kTol, found));
        EXPECT_EQ(found, nullptr);
        Lines out;
        EXPECT_FALSE(group.getCompleteOverlapColinearLines(line, kTol, out));
        EXPECT_TRUE(out.empty());
    }
    ASSERT_EQ(group.getColinearLinesGroup().size(), 1u);
    EXPECT_EQ(group.getColinearLinesGroup().front()->lines().size(), 1u);
}

TEST_F(ColinearLinesGroupTest, GroupLookUpNeedsNoMembership)
{
    ColinearLinesGroup group;
    const auto first = segment(0, 0, 2, 0);
    group.addLine(first, kTol);
    group.addLine(segment(0, 3, 2, 3), kTol);

    std::shared_ptr<ColinearLines> found;
    EXPECT_TRUE(group.getColinearLinesGroup(segment(7, 0, 9, 0), kTol, found));
    EXPECT_EQ(found, group.getColinearLinesGroup().front());
    EXPECT_EQ(found->lines(), (Lines{first}));

    std::shared_ptr<ColinearLines> none;
    EXPECT_FALSE(group.getColinearLinesGroup(segment(0, 1, 2, 1), kTol, none));
    EXPECT_EQ(none, nullptr);
    Lines out;
    EXPECT_FALSE(group.getPartialOverlapColinearLines(segment(0, 1, 2, 1), kTol, out));
}

TEST_F(ColinearLinesGroupTest, OverlapQueriesOnTwoSegmentsOfOneLine)
{
    struct Case {
        std::string name;
        double a0, a1, b0, b1;
        // Whether b is listed for a in the complete, no and partial overlap queries, and a for b.
        bool completeAB, noneAB, partialAB;
        bool completeBA, noneBA, partialBA;
    };
    const std::vector<Case> cases = {
        {"one covers the other", 0, 4, 1, 2, true, false, false, true, false, false},
        {"staggered", 0, 2, 1, 3, false, false, true, false, false, true},
        {"apart", 0, 1, 2, 3, false, true, false, false, true, false},
        {"end to end", 0, 1, 1, 2, false, false, true, false, false, true},
        {"identical", 0, 2, 0, 2, true, false, false, true, false, false},
        {"reversed and identical", 0, 2, 2, 0, true, false, false, true, false, false},
        // b lies on a with one end shared: covered, and one end of a lies on b while the other does not.
        {"covered with a shared end", 0, 4, 0, 2, true, false, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view = SketchFixtures::makeView();
        const auto a = segment(c.a0, 0, c.a1, 0);
        const auto b = segment(c.b0, 0, c.b1, 0);
        ColinearLinesGroup group;
        group.addLine(a, kTol);
        group.addLine(b, kTol);
        ASSERT_EQ(group.getColinearLinesGroup().size(), 1u);

        const auto listed = [&group](const std::shared_ptr<IViewLine>& query, int which) {
            Lines out;
            bool found = false;
            if (which == 0) {
                found = group.getCompleteOverlapColinearLines(query, kTol, out);
            } else if (which == 1) {
                found = group.getNoOverlapColinearLines(query, kTol, out);
            } else {
                found = group.getPartialOverlapColinearLines(query, kTol, out);
            }
            EXPECT_TRUE(found);
            // The queried line itself is never listed.
            EXPECT_LE(out.size(), 1u);
            return out.size() == 1;
        };
        EXPECT_EQ(listed(a, 0), c.completeAB);
        EXPECT_EQ(listed(a, 1), c.noneAB);
        EXPECT_EQ(listed(a, 2), c.partialAB);
        EXPECT_EQ(listed(b, 0), c.completeBA);
        EXPECT_EQ(listed(b, 1), c.noneBA);
        EXPECT_EQ(listed(b, 2), c.partialBA);
    }
}

TEST_F(ColinearLinesGroupTest, QueriesAppendInGroupOrderAndKeepWhatTheListHeld)
{
    ColinearLinesGroup group;
    const auto query = segment(0, 0, 10, 0);
    const auto inside = segment(2, 0, 3, 0);
    const auto apart = segment(20, 0, 30, 0);
    const auto alsoInside = segment(8, 0, 6, 0);
    for (const auto& line : {inside, query, apart, alsoInside}) {
        group.addLine(line, kTol);
    }
    const auto earlier = segment(0, 5, 1, 5);
    Lines out{earlier};
    EXPECT_TRUE(group.getCompleteOverlapColinearLines(query, kTol, out));
    EXPECT_EQ(out, (Lines{earlier, inside, alsoInside}));

    // A line that is not a member is compared with every member.
    Lines none;
    EXPECT_TRUE(group.getNoOverlapColinearLines(segment(40, 0, 50, 0), kTol, none));
    EXPECT_EQ(none, (Lines{inside, query, apart, alsoInside}));
}

TEST_F(ColinearLinesGroupTest, CopiesShareTheGroups)
{
    ColinearLinesGroup group;
    group.addLine(segment(0, 0, 1, 0), kTol);
    ColinearLinesGroup copy(group);
    copy.addLine(segment(2, 0, 3, 0), kTol);
    copy.addLine(segment(0, 1, 1, 1), kTol);
    EXPECT_EQ(copy.getColinearLinesGroup().front(), group.getColinearLinesGroup().front());
    EXPECT_EQ(group.getColinearLinesGroup().front()->lines().size(), 2u);
    EXPECT_EQ(group.getColinearLinesGroup().size(), 1u);
    EXPECT_EQ(copy.getColinearLinesGroup().size(), 2u);
}

}  // namespace
}  // namespace Vemo
