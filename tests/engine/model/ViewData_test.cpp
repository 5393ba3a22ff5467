// Tests of the per-view working data and the chain info: validity, the dimension point lists and their
// back-links, removal by position, the appending and replacing writers, the kept view raster, and the
// chain order.
#include "vemo/engine/model/ViewData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/views/SketchView.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// Takes the list as it is, including an empty one or one with null entries, so tests can build
// malformed dimension points as easily as good ones.
std::shared_ptr<NonFungibleDimensionPoint> dimensionPoint(const std::vector<std::shared_ptr<IViewPoint>>& points)
{
    return std::make_shared<NonFungibleDimensionPoint>(points);
}

TEST(AutoDimensionViewData, BuiltOnAViewEverythingIsEmpty)
{
    auto view = SketchFixtures::makeView();
    const AutoDimensionViewData data(view);
    EXPECT_EQ(data.view(), view);
    EXPECT_TRUE(data.getDimensionPoints().empty());
    EXPECT_TRUE(data.getPoints().empty());
    EXPECT_TRUE(data.loops().empty());
    EXPECT_TRUE(data.uniqueSectionInLoops().empty());
    EXPECT_TRUE(data.getUniqueLoops().empty());
    EXPECT_TRUE(data.getLoopSymmetryInfo().empty());
    // Colinear lines come back through a pointer, so before anything is stored the answer is null,
    // where the other getters give an empty list.
    EXPECT_EQ(data.getColinearLines(), nullptr);
    EXPECT_TRUE(data.getFixedPoints().empty());
    EXPECT_TRUE(data.getDatumsFromFixedPoints().empty());
}

TEST(AutoDimensionViewData, Validity)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 1, 0);

    // The view and the points vary separately, because either a null view or a single bad
    // dimension point must be enough to make the data invalid.
    struct Case {
        std::string name;
        std::shared_ptr<IView> view;
        DimensionPoints dimensionPoints;
        bool valid;
    };
    const std::vector<Case> cases{
        {"view without geometry", view, {}, true},
        {"null view", nullptr, {}, false},
        {"good points", view, {dimensionPoint({a}), dimensionPoint({a, b})}, true},
        {"null dimension point", view, {dimensionPoint({a}), nullptr}, false},
        {"dimension point without view points", view, {dimensionPoint({})}, false},
        {"dimension point holding a null view point", view, {dimensionPoint({a, nullptr})}, false},
    };
    // Each case fills new data, so no bad point from one case is left in the lists of the next.
    // The bad points go in through the ordinary writer, which accepts them; only isValid reports
    // them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AutoDimensionViewData data(c.view);
        for (const auto& point : c.dimensionPoints) {
            data.addDimensionPoint(point);
        }
        EXPECT_EQ(data.isValid(), c.valid);
    }
}

TEST(AutoDimensionViewData, AddDimensionPointListsItTwiceAndLinksItsViewPoints)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    // Both view points lie at the same coordinates but remain two objects, and one dimension point
    // holds them. Both must therefore get a back-link, not just the first in the list.
    auto b = SketchFixtures::addPoint(view, 0, 0);
    auto point = dimensionPoint({a, b});

    AutoDimensionViewData data(view);
    data.addDimensionPoint(point);
    EXPECT_EQ(data.getDimensionPoints(), DimensionPoints{point});
    EXPECT_EQ(data.getPoints(), DimensionPoints{point});
    EXPECT_EQ(NonFungibleDimensionPoint::get(a), point);
    EXPECT_EQ(NonFungibleDimensionPoint::get(b), point);
}

// addPoint fills only the list behind getPoints, whereas addDimensionPoint fills both lists. Each
// sets the back-links of the view points.
TEST(AutoDimensionViewData, AddPointListsItOnceAndALaterPointClaimsTheViewPoint)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto first = dimensionPoint({a});
    auto second = dimensionPoint({a});

    AutoDimensionViewData data(view);
    data.addPoint(first);
    EXPECT_TRUE(data.getDimensionPoints().empty());
    EXPECT_EQ(data.getPoints(), DimensionPoints{first});
    EXPECT_EQ(NonFungibleDimensionPoint::get(a), first);

    // The back-link has room for one owner, so the last add wins. The first dimension point stays
    // listed although its view point now leads to the second, so the list and the links need not
    // agree.
    data.addPoint(second);
    EXPECT_EQ(NonFungibleDimensionPoint::get(a), second);
    EXPECT_EQ(data.getPoints(), (DimensionPoints{first, second}));
}

TEST(AutoDimensionViewData, NullPointsAreListedButLinkNothing)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    // A null entry counts in both lists, so code that walks them has to expect null unless isValid
    // has been asked first.
    data.addDimensionPoint(nullptr);
    EXPECT_EQ(data.getDimensionPoints().size(), 1u);
    EXPECT_EQ(data.getPoints().size(), 1u);
    EXPECT_FALSE(data.isValid());
}

TEST(AutoDimensionViewData, RemoveByPositionTakesOnlyTheFirstMatch)
{
    auto view = SketchFixtures::makeView();
    auto first = dimensionPoint({SketchFixtures::addPoint(view, 1, 1)});
    auto other = dimensionPoint({SketchFixtures::addPoint(view, 2, 2)});
    auto sameSpot = dimensionPoint({SketchFixtures::addPoint(view, 1, 1)});
    // This point has no view points and so no position to compare. Placed at the front of the
    // lists, it makes each removal step over it before reaching a match.
    auto empty = dimensionPoint({});

    AutoDimensionViewData data(view);
    for (const auto& point : {empty, first, other, sameSpot}) {
        data.addDimensionPoint(point);
    }

    // The list {empty, first, other, sameSpot} loses first, while sameSpot at the same (1, 1)
    // stays. Removing every point at a position would take repeated calls.
    data.removeDimensionPoint(KrGePoint3d(1, 1, 0));
    EXPECT_EQ(data.getDimensionPoints(), (DimensionPoints{empty, other, sameSpot}));
    // Adding filled both lists, but removal touches one. A caller who wants the point gone from
    // both must call removeDimensionPoint and removePoint.
    EXPECT_EQ(data.getPoints(), (DimensionPoints{empty, first, other, sameSpot}));

    data.removeDimensionPoint(KrGePoint3d(5, 5, 0));  // no match: nothing happens
    EXPECT_EQ(data.getDimensionPoints().size(), 3u);

    data.removePoint(KrGePoint3d(2, 2, 0));
    EXPECT_EQ(data.getPoints(), (DimensionPoints{empty, first, sameSpot}));
    EXPECT_EQ(data.getDimensionPoints(), (DimensionPoints{empty, other, sameSpot}));

    // Equality under the global tolerance: 1e-11 away matches, 1e-6 away does not.
    data.removePoint(KrGePoint3d(1, 1 + 1e-6, 0));
    EXPECT_EQ(data.getPoints().size(), 3u);
    data.removePoint(KrGePoint3d(1, 1 + 1e-11, 0));
    EXPECT_EQ(data.getPoints(), (DimensionPoints{empty, sameSpot}));
}

TEST(AutoDimensionViewData, FixedPointsAndDatumPairsAccumulate)
{
    auto view = SketchFixtures::makeView();
    auto point = dimensionPoint({SketchFixtures::addPoint(view, 0, 0)});
    auto other = dimensionPoint({SketchFixtures::addPoint(view, 1, 0)});

    AutoDimensionViewData data(view);
    // In spite of its name this setter appends and does not look for duplicates: giving the same
    // point twice leaves two entries.
    data.setFixedPoints({point});
    data.setFixedPoints({point});
    EXPECT_EQ(data.getFixedPoints(), (DimensionPoints{point, point}));

    // The datum pairs are appended as well, so the pair of the second call is found at index 1 and
    // the first pair keeps index 0.
    data.setDatumsFromFixedPoints({{point, other}});
    data.setDatumsFromFixedPoints({{other, point}});
    ASSERT_EQ(data.getDatumsFromFixedPoints().size(), 2u);
    EXPECT_EQ(data.getDatumsFromFixedPoints()[1].first, other);
}

TEST(AutoDimensionViewData, ReplacingWritersMoveTheirArgumentIn)
{
    auto view = SketchFixtures::makeView();
    auto a = dimensionPoint({SketchFixtures::addPoint(view, 0, 0)});
    auto loop = std::make_shared<Loop>(std::vector<std::shared_ptr<IViewCurve>>{}, DimensionPoints{a});

    AutoDimensionViewData data(view);
    data.addLoop(loop);
    EXPECT_EQ(data.loops(), std::vector<std::shared_ptr<Loop>>{loop});

    auto otherLoop = std::make_shared<Loop>(std::vector<std::shared_ptr<IViewCurve>>{}, DimensionPoints{});
    std::vector<std::shared_ptr<Loop>> loops{otherLoop, loop};
    // Unlike addLoop, this replaces the list: the loop added above would appear twice had the two
    // new entries been appended. std::move by itself moves nothing, so the emptied source vector
    // shows that the setter took over its contents.
    data.setLoops(std::move(loops));
    EXPECT_EQ(data.loops(), (std::vector<std::shared_ptr<Loop>>{otherLoop, loop}));
    EXPECT_TRUE(loops.empty());  // NOLINT(bugprone-use-after-move): the writer leaves it empty

    UniqueSectionInLoop section;
    section.uniqueSections[UniqueSectionInLoop::Type::Horizontal] = std::make_shared<UniqueSection>();
    // One filled and one empty section show that entries keep their positions and that an empty
    // one is not dropped.
    std::vector<UniqueSectionInLoop> sections{section, UniqueSectionInLoop()};
    data.setUniqueSectionInLoops(std::move(sections));
    ASSERT_EQ(data.uniqueSectionInLoops().size(), 2u);
    EXPECT_EQ(data.uniqueSectionInLoops()[0].uniqueSections.count(UniqueSectionInLoop::Type::Horizontal), 1u);
    EXPECT_TRUE(data.uniqueSectionInLoops()[1].uniqueSections.empty());
    EXPECT_TRUE(sections.empty());  // NOLINT(bugprone-use-after-move)

    std::vector<std::vector<uint32_t>> unique{{0, 1}};
    data.setUniqueLoops(std::move(unique));
    EXPECT_EQ(data.getUniqueLoops(), (std::vector<std::vector<uint32_t>>{{0, 1}}));
    EXPECT_TRUE(unique.empty());  // NOLINT(bugprone-use-after-move)

    // The braces list two values, 3 and 0; they do not mean three zeros.
    std::vector<unsigned char> symmetry{3, 0};
    data.setLoopSymmetryInfo(std::move(symmetry));
    EXPECT_EQ(data.getLoopSymmetryInfo(), (std::vector<unsigned char>{3, 0}));
    EXPECT_TRUE(symmetry.empty());  // NOLINT(bugprone-use-after-move)
}

TEST(AutoDimensionViewData, EdgeListsAreTheViewsOwn)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 2, 1);
    const AutoDimensionViewData data(view);
    // Addresses are compared, not contents: the getter hands out a reference to the view's own
    // list, so it copies nothing and is tied to that view.
    EXPECT_EQ(&data.getEdges(), &view->edges());
    EXPECT_EQ(&data.getSpecialEdges(), &view->specialEdges());
    EXPECT_EQ(data.getEdges().size(), 4u);

    // With no view there is no list to refer to, yet the getters still return a reference, which
    // must then lead to an empty list.
    const AutoDimensionViewData withoutView(nullptr);
    EXPECT_TRUE(withoutView.getEdges().empty());
    EXPECT_TRUE(withoutView.getSpecialEdges().empty());
}

TEST(AutoDimensionViewData, CopiesShareThePointedToObjects)
{
    auto view = SketchFixtures::makeView();
    auto point = dimensionPoint({SketchFixtures::addPoint(view, 0, 0)});
    AutoDimensionViewData data(view);
    data.addDimensionPoint(point);
    data.addLoop(std::make_shared<Loop>(std::vector<std::shared_ptr<IViewCurve>>{}, DimensionPoints{point}));

    const AutoDimensionViewData copy(data);
    EXPECT_EQ(copy.view(), view);
    // Comparing vectors of shared_ptr compares pointers, so equality here means the same objects
    // and not merely equal ones. A change made to a loop through the copy would show in the source
    // too.
    EXPECT_EQ(copy.getDimensionPoints(), data.getDimensionPoints());
    EXPECT_EQ(copy.loops(), data.loops());

    // The source is moved from only after the comparisons with the copy, and it is not read again.
    AutoDimensionViewData moved(std::move(data));
    EXPECT_EQ(moved.getDimensionPoints(), DimensionPoints{point});
    EXPECT_EQ(moved.view(), view);
}

TEST(AutoDimensionViewChainInfo, OneViewDataPerViewInChainOrder)
{
    auto root = SketchFixtures::makeView();
    auto a = SketchFixtures::makeView();
    auto b = SketchFixtures::makeView();
    auto c = SketchFixtures::makeView();
    SketchFixtures::addChildView(root, a);
    SketchFixtures::addChildView(root, b);
    SketchFixtures::addChildView(a, c);

    // The chain is asked for from the leaf c, yet it starts at the root and includes b, which is
    // no ancestor of c. The order goes level by level: root, then a and b, then c. Going depth
    // first would have put c before b.
    const AutoDimensionViewChainInfo info(c);
    ASSERT_EQ(info.viewData.size(), 4u);
    EXPECT_EQ(info.viewData[0].view(), root);
    EXPECT_EQ(info.viewData[1].view(), a);
    EXPECT_EQ(info.viewData[2].view(), b);
    EXPECT_EQ(info.viewData[3].view(), c);
    EXPECT_EQ(info.defaultRecipe, VemoRecipes::Default);
    // The numeric values are pinned along with the names, so reordering the enumerators fails
    // here.
    EXPECT_EQ(static_cast<int32_t>(info.defaultRecipe), 0);
    EXPECT_EQ(static_cast<int32_t>(VemoRecipes::Symmetric), 3);
}

TEST(AutoDimensionViewChainInfo, SingleViewAndNoView)
{
    auto view = SketchFixtures::makeView();
    const AutoDimensionViewChainInfo single(view);
    ASSERT_EQ(single.viewData.size(), 1u);
    EXPECT_EQ(single.viewData[0].view(), view);
    EXPECT_TRUE(single.viewData[0].isValid());

    // A null view gives an empty chain, not one record with a null view, so a loop over viewData
    // simply does nothing.
    const AutoDimensionViewChainInfo none(nullptr);
    EXPECT_TRUE(none.viewData.empty());
}

TEST(AutoDimensionViewData, KeepsTheViewRasterItIsGiven)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    EXPECT_EQ(data.viewRaster(), nullptr);
    auto raster = std::make_shared<ViewRaster>();
    raster->cellSize = 0.25;
    data.setViewRaster(raster);
    EXPECT_EQ(data.viewRaster(), raster);
    // Copies share the raster; a new one replaces it in one record only.
    const AutoDimensionViewData copy(data);
    EXPECT_EQ(copy.viewRaster(), raster);
    // Only the pointer in this record changes. Writing through the shared raster, by contrast,
    // would be seen by both records.
    data.setViewRaster(std::make_shared<ViewRaster>());
    EXPECT_NE(data.viewRaster(), raster);
    EXPECT_EQ(copy.viewRaster(), raster);
}

}  // namespace
}  // namespace Vemo
