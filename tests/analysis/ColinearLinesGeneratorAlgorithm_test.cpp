// Tests of the colinear line analysis: the groups of every view's line edges in edge order, the tolerance
// taken from the settings, curves that are no lines passed over, and a chain without views.
#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Lines = ColinearLinesGroup::Lines;

// Each call adds two new points, so segments made here share no end point even where they line up.
// Any grouping the tests see has to come from the geometry.
std::shared_ptr<IViewLine> addSegment(const std::shared_ptr<View>& view, double x0, double y0, double x1, double y1)
{
    return SketchFixtures::addLine(view, SketchFixtures::addPoint(view, x0, y0),
                                   SketchFixtures::addPoint(view, x1, y1));
}

// Runs the analysis through its definition with the given settings.
bool runWith(AutoDimensionViewChainInfo& chain, std::shared_ptr<IAlgoSettings> settings)
{
    // The definition and the recipe are locals that outlive the execute call below. False covers
    // both a definition that built no algorithm and a run that failed, so callers can assert on
    // one value.
    TestColinearLinesGeneratorDef definition(kColinearLinesStage);
    DimensionRecipe recipe("EngineLevelRecipe", false, false, false);
    auto algorithm = definition.createAlgorithm(chain, recipe, std::move(settings));
    return algorithm && algorithm->execute();
}

// Three segments on y = 0 are mixed with one on y = 1, a circle and an arc, so a group has to
// gather lines that are not neighbours in the edge list.
TEST(ColinearLinesGeneratorAlgorithm, GroupsTheLineEdgesOfTheView)
{
    auto view = SketchFixtures::makeView();
    const auto first = addSegment(view, 0, 0, 2, 0);
    const auto raised = addSegment(view, 0, 1, 5, 1);
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 3, 3), 1);
    const auto second = addSegment(view, 4, 0, 6, 0);
    SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 0, 5), SketchFixtures::addPoint(view, 1, 5),
                           SketchFixtures::addPoint(view, 0, 6));
    // This segment runs from x = 9 back to x = 7, against the direction of the other two, and
    // still has to join their group.
    const auto third = addSegment(view, 9, 0, 7, 0);
    auto chain = AnalysisFixtures::makeChain(view);
    ASSERT_TRUE(runWith(*chain, TestColinearLinesGeneratorDef(kColinearLinesStage).createAlgorithmSettings(TurnOn{})));

    const auto& groups = chain->viewData.front().getColinearLines();
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->getColinearLinesGroup().size(), 2u);
    // The lines of a group keep edge order, and the groups follow their first lines: y = 0 opens
    // with the first edge, y = 1 with the second.
    EXPECT_EQ(groups->getColinearLinesGroup()[0]->lines(), (Lines{first, second, third}));
    EXPECT_EQ(groups->getColinearLinesGroup()[1]->lines(), (Lines{raised}));
}

// The two segments are parallel and 0.05 apart in y. The default settings must keep them in two
// groups and the loose ones must merge them into one. Null settings have to run as well and give
// the default result of 2.
TEST(ColinearLinesGeneratorAlgorithm, TolerancesComeFromTheSettings)
{
    struct Case {
        const char* name;
        std::shared_ptr<IAlgoSettings> settings;
        std::size_t groups;
    };
    const std::vector<Case> cases = {
        {"default settings", std::make_shared<AlgoSettings<TestColinearLinesGeneratorDef>>(TurnOn{}), 2},
        {"a loose linear tolerance", std::make_shared<AlgoSettings<TestColinearLinesGeneratorDef>>(1, 0.1, 1e-4), 1},
        {"no settings", nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The analysis stores its groups in the chain's view data, so each case gets its own view
        // and chain and cannot pass on an earlier case's result.
        auto view = SketchFixtures::makeView();
        addSegment(view, 0, 0, 10, 0);
        addSegment(view, 20, 0.05, 30, 0.05);
        auto chain = AnalysisFixtures::makeChain(view);
        ASSERT_TRUE(runWith(*chain, c.settings));
        ASSERT_NE(chain->viewData.front().getColinearLines(), nullptr);
        EXPECT_EQ(chain->viewData.front().getColinearLines()->getColinearLinesGroup().size(), c.groups);
    }
}

TEST(ColinearLinesGeneratorAlgorithm, EveryViewGetsANewGroupObject)
{
    auto base = SketchFixtures::makeView();
    addSegment(base, 0, 0, 1, 0);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addCircle(child, SketchFixtures::addPoint(child, 0, 0), 2);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    ASSERT_EQ(chain->viewData.size(), 2u);
    // Holding this pointer to the end keeps the old object alive, so a new group object cannot
    // reuse its address and the inequality check below stays meaningful.
    const auto earlier = std::make_shared<ColinearLinesGroup>();
    chain->viewData[0].setColinearLines(earlier);

    // The contexts point straight at elements of the chain's viewData, so that vector must not
    // change size before execute returns. The null entry in the middle must be passed over without
    // ending the run: the view after it still gets its groups and the result is still true.
    ColinearLinesGeneratorAlgorithm algorithm(IColinearLinesGeneratorAlgorithm::Context(
        {ColinearLinesGeneratorContext{&chain->viewData[0]}, ColinearLinesGeneratorContext{nullptr},
         ColinearLinesGeneratorContext{&chain->viewData[1]}},
        chain.get(), nullptr));
    EXPECT_TRUE(algorithm.execute());
    ASSERT_NE(chain->viewData[0].getColinearLines(), nullptr);
    EXPECT_NE(chain->viewData[0].getColinearLines(), earlier);
    EXPECT_EQ(chain->viewData[0].getColinearLines()->getColinearLinesGroup().size(), 1u);
    ASSERT_NE(chain->viewData[1].getColinearLines(), nullptr);
    // The child holds only a circle. A view without lines gets an empty group object, not a null
    // one, so null can still mean that the analysis has not run.
    EXPECT_TRUE(chain->viewData[1].getColinearLines()->getColinearLinesGroup().empty());
    SketchFixtures::clearChildViews(base);
}

TEST(ColinearLinesGeneratorAlgorithm, AChainWithoutViewsGivesFalse)
{
    // With no contexts there is nothing to work on and the result is false, unlike a view that has
    // no lines, which counts as success. The chain and the settings are null here too.
    ColinearLinesGeneratorAlgorithm algorithm(IColinearLinesGeneratorAlgorithm::Context({}, nullptr, nullptr));
    EXPECT_FALSE(algorithm.execute());
}

}  // namespace
}  // namespace Vemo
