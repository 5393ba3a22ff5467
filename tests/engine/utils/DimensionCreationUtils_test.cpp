// Tests of the creation helpers: one linear dimension (with the offset dimension that can replace it) or
// one axis constraint between two view points, and the search for that offset dimension.
#include "vemo/engine/utils/DimensionCreationUtils.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// The default tolerance of these tests, far below the spacing of their sketch points. Only the
// coincidence test swaps in a coarser one for a case.
const KrGeTol kTol(1e-6, 1e-6);

// Builds a footprint with a single bit set, so that comparing footprints shows whether the exact
// bit was carried over. The template argument 2 is not a number of bits: the tests below set bits
// 9 and 70.
BitSet<2> footPrintOf(std::size_t bit)
{
    BitSet<2> footPrint;
    footPrint.set(bit);
    return footPrint;
}

// A sketch, its view data and a recipe, with the generator context over both.
class CreationTest : public testing::Test {
protected:
    // One dimension point per position, linked back to the view points; call once the geometry stands.
    void linkDimensionPoints() { AnalysisFixtures::addDimensionPoints(viewData); }

    // The order of these members matters: viewData is built from view, and context keeps the
    // addresses of viewData and recipe, so each must be declared after what it uses. GoogleTest
    // makes a new fixture object per test, so nothing carries over from one test to the next.
    std::shared_ptr<View> view = SketchFixtures::makeView();
    AutoDimensionViewData viewData{view};
    DimensionRecipe recipe{"r", false, false, false};
    AutoDimensionViewDataDimGeneratorContext context{&viewData, &recipe};
};

// The only proposal of requirement i.
template <class T>
std::shared_ptr<T> soleProposal(const DimensionRecipe& recipe, std::size_t i)
{
    // Returns null if requirement i does not exist, if it holds no proposal or more than one, or
    // if its proposal is not a T. A caller's single null check therefore covers count and type
    // together, and the index needs no check beforehand.
    const auto& requirements = recipe.getDimensions();
    if (i >= requirements.size() || requirements[i]->fungibleConstraints().size() != 1) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<T>(requirements[i]->fungibleConstraints().front());
}

TEST_F(CreationTest, CreateLinearDimensionAddsTheDimensionAndItsOffsetDimension)
{
    // Corners 0 and 1 are the ends of side 0 along the bottom; sides 3 and 1 are the vertical
    // sides through them, 50 apart.
    const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 50, 100);
    const auto freeA = SketchFixtures::addPoint(view, 20, 200);
    const auto freeB = SketchFixtures::addPoint(view, 70, 260);
    linkDimensionPoints();
    // Added after linkDimensionPoints(), so this view point has no dimension point. Moving it
    // above that call would give it one and spoil the last case.
    const auto unlinked = SketchFixtures::addPoint(view, 90, 90);
    const auto& c = rectangle.corners;
    const auto& s = rectangle.sides;

    struct Case {
        const char* name;
        LinearDimension::Direction direction;
        std::shared_ptr<IViewPoint> start;
        std::shared_ptr<IViewPoint> end;
        // The first two cases differ only in this setting and expect the same result:
        // createLinearDimension adds the offset dimension whether or not the recipe's flag is set.
        bool createOffsetDimensionsFlag;
        std::shared_ptr<IViewLine> offsetLine;  // empty: no offset dimension
        std::shared_ptr<IViewGeometry> offsetGeometry;
    };
    const Case cases[] = {
        {"corners on two parallel vertical sides", LinearDimension::Horizontal, c[0], c[1], false, s[3], s[1]},
        {"the same with the recipe's offset flag set", LinearDimension::Horizontal, c[0], c[1], true, s[3], s[1]},
        {"a corner to a free point: the side across the direction", LinearDimension::Vertical, c[0], freeA, false, s[0],
         freeA},
        {"two free points: no line, no offset", LinearDimension::Aligned, freeA, freeB, false, nullptr, nullptr},
        {"a point without dimension point: no offset", LinearDimension::Horizontal, c[0], unlinked, false, nullptr,
         nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one recipe. Without clearing it, requirement 0 would still be the
        // dimension of the first case and the counts below would grow.
        recipe.clearConstraints();
        recipe.settings().createOffsetDimensions = k.createOffsetDimensionsFlag;
        createLinearDimension(k.direction, k.start, k.end, footPrintOf(9), 250, context, kTol);

        // The offset dimension is expected as a requirement of its own at index 1, not as a second
        // proposal inside requirement 0; soleProposal would return null for the latter.
        const std::size_t expectedRequirements = k.offsetLine ? 2 : 1;
        ASSERT_EQ(recipe.getDimensions().size(), expectedRequirements);
        const auto dimension = soleProposal<LinearDimension>(recipe, 0);
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->startPoint(), k.start);
        EXPECT_EQ(dimension->endPoint(), k.end);
        EXPECT_EQ(dimension->directionType(), k.direction);
        EXPECT_EQ(dimension->priority(), 250);
        EXPECT_EQ(dimension->footPrintValue(), footPrintOf(9));
        if (k.offsetLine) {
            const auto offset = soleProposal<OffsetDimension>(recipe, 1);
            ASSERT_NE(offset, nullptr);
            EXPECT_EQ(offset->line(), k.offsetLine);
            EXPECT_EQ(offset->geometry(), k.offsetGeometry);
            // The offset dimension must take over the priority and footprint passed in. A fresh
            // one from createFungibleOffsetDimension has priority 1 and an empty footprint, as the
            // last test checks, so createLinearDimension has to set both.
            EXPECT_EQ(offset->priority(), 250);
            EXPECT_EQ(offset->footPrintValue(), footPrintOf(9));
        }
    }
}

TEST_F(CreationTest, CreationHelpersAddNothingForMissingOrCoincidentPoints)
{
    const auto a = SketchFixtures::addPoint(view, 0, 0);
    const auto b = SketchFixtures::addPoint(view, 10, 0);
    // The distance of 1e-4 lies between the two tolerances used here: within 1e-3, so the points
    // count as coincident, but beyond the 1e-6 of kTol, so they count as distinct.
    const auto nearA = SketchFixtures::addPoint(view, 1e-4, 0);
    const auto onA = SketchFixtures::addPoint(view, 0, 0);
    linkDimensionPoints();
    struct Case {
        const char* name;
        std::shared_ptr<IViewPoint> first;
        std::shared_ptr<IViewPoint> second;
        KrGeTol tol;
    };
    const Case cases[] = {
        {"no start", nullptr, b, kTol},
        {"no end", a, nullptr, kTol},
        {"the same position", a, onA, kTol},
        {"within the given tolerance", a, nearA, KrGeTol(1e-3, 1e-3)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        createLinearDimension(LinearDimension::Horizontal, k.first, k.second, footPrintOf(1), 5, context, k.tol);
        createHorizontalVerticalConstraint(k.first, k.second, true, footPrintOf(1), 5, context, k.tol);
        // The recipe is not cleared between cases because it has to stay empty throughout; one
        // unwanted requirement would make the later cases fail too.
        EXPECT_TRUE(recipe.getDimensions().empty());
    }
    // Beyond a tighter tolerance the same pair is dimensioned.
    createLinearDimension(LinearDimension::Horizontal, a, nearA, footPrintOf(1), 5, context, kTol);
    // This one requirement is also the baseline for the calls without a recipe below, after which
    // the count must still be 1.
    EXPECT_EQ(recipe.getDimensions().size(), 1u);

    // A context without a recipe has nowhere to add to.
    AutoDimensionViewDataDimGeneratorContext noRecipe{&viewData, nullptr};
    createLinearDimension(LinearDimension::Horizontal, a, b, footPrintOf(1), 5, noRecipe, kTol);
    createHorizontalVerticalConstraint(a, b, true, footPrintOf(1), 5, noRecipe, kTol);
    EXPECT_EQ(recipe.getDimensions().size(), 1u);
}

TEST_F(CreationTest, CreateHorizontalVerticalConstraintAddsOneConstraintOfTheAskedKind)
{
    const auto a = SketchFixtures::addPoint(view, 0, 0);
    // The points are neither level nor upright to each other, being 10 apart in x and 0.5 in y.
    // The type of constraint must therefore follow the flag, not the positions. Dimension points
    // are not linked in this test, as the constraint is expected without them.
    const auto b = SketchFixtures::addPoint(view, 10, 0.5);
    struct Case {
        bool horizontal;
        ConstraintType expected;
    };
    for (const Case k :
         {Case{true, ConstraintType::HorizontalConstraint}, Case{false, ConstraintType::VerticalConstraint}}) {
        SCOPED_TRACE(k.horizontal);
        recipe.clearConstraints();
        createHorizontalVerticalConstraint(a, b, k.horizontal, footPrintOf(70), 33, context, kTol);
        const auto constraint = soleProposal<AxisConstraint>(recipe, 0);
        ASSERT_EQ(recipe.getDimensions().size(), 1u);
        ASSERT_NE(constraint, nullptr);
        EXPECT_EQ(constraint->type(), k.expected);
        // The vectors are compared element by element, so the order of the two points counts as
        // well.
        EXPECT_EQ(constraint->geometries(), (std::vector<std::shared_ptr<IViewGeometry>>{a, b}));
        EXPECT_EQ(constraint->priority(), 33);
        EXPECT_EQ(constraint->footPrintValue(), footPrintOf(70));
    }
}

TEST_F(CreationTest, CreateFungibleOffsetDimensionFindsTheLinesThatCarryTheDistance)
{
    const auto line = [this](double x1, double y1, double x2, double y2) {
        return SketchFixtures::addLine(view, SketchFixtures::addPoint(view, x1, y1),
                                       SketchFixtures::addPoint(view, x2, y2));
    };
    // Two parallel vertical lines, and a vertical line with a free point to its right.
    const auto left = line(0, 0, 0, 10);
    // Its height range, 5 to 20, only partly overlaps the 0 to 10 of the left line. The start
    // points used below differ in y by 5, yet the horizontal distance is 30, the same as between
    // the lines.
    const auto right = line(30, 5, 30, 20);
    const auto lone = line(100, 0, 100, 10);
    const auto free = SketchFixtures::addPoint(view, 130, 3);
    // A vertical line whose two ends are dimensioned horizontally, and a horizontal line.
    const auto upright = line(200, 0, 200, 10);
    const auto flat = line(300, 0, 340, 0);
    // An inclined line with an aligned dimension across it.
    const auto inclined = line(500, 0, 497, 4);
    // The inclined line runs along (-3, 4) and the step from its start to this point is (8, 6).
    // Their dot product is -24 + 24 = 0, so the aligned dimension stands square to the line and
    // measures 10.
    const auto across = SketchFixtures::addPoint(view, 508, 6);
    linkDimensionPoints();
    // Created after the linking call for the same reason as in the first test: it must have no
    // dimension point.
    const auto unlinked = SketchFixtures::addPoint(view, 130, 50);

    const auto dim = [](const std::shared_ptr<IViewPoint>& start, const std::shared_ptr<IViewPoint>& end,
                        LinearDimension::Direction direction) {
        return std::make_shared<LinearDimension>(start, end, direction);
    };
    struct Case {
        const char* name;
        std::shared_ptr<LinearDimension> dimension;
        std::shared_ptr<IViewLine> expectedLine;  // empty: no offset dimension
        std::shared_ptr<IViewGeometry> expectedGeometry;
    };
    // If both ends lie on lines across the direction, the start's line becomes the offset's line
    // and the end's line its geometry. If only one end does, that line is paired with the other
    // point, whichever end it is. The upright line gives nothing because both its ends are at x =
    // 200, so there is no horizontal distance to carry; the flat line runs along the measured
    // direction instead of across it.
    const Case cases[] = {
        {"two parallel lines across the direction",
         dim(left->startPoint(), right->startPoint(), LinearDimension::Horizontal), left, right},
        {"only the start on such a line", dim(lone->startPoint(), free, LinearDimension::Horizontal), lone, free},
        {"only the end on such a line", dim(free, lone->endPoint(), LinearDimension::Horizontal), lone, free},
        {"the end lies on the start's line",
         dim(upright->startPoint(), upright->endPoint(), LinearDimension::Horizontal), nullptr, nullptr},
        {"a line along the direction", dim(flat->startPoint(), flat->endPoint(), LinearDimension::Horizontal), nullptr,
         nullptr},
        {"an aligned dimension across an inclined line", dim(inclined->startPoint(), across, LinearDimension::Aligned),
         inclined, across},
        {"an end without dimension point", dim(lone->startPoint(), unlinked, LinearDimension::Horizontal), nullptr,
         nullptr},
        {"no dimension", nullptr, nullptr, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto offset = createFungibleOffsetDimension(k.dimension);
        if (!k.expectedLine) {
            EXPECT_EQ(offset, nullptr);
            // Skips the checks below, which would dereference the null offset and, in the last
            // case, a null dimension.
            continue;
        }
        ASSERT_NE(offset, nullptr);
        EXPECT_EQ(offset->line(), k.expectedLine);
        EXPECT_EQ(offset->geometry(), k.expectedGeometry);
        // Fresh: the caller sets priority, zone and footprint.
        EXPECT_EQ(offset->priority(), 1);
        EXPECT_EQ(offset->zone(), zoneBits(DimensionZone::Green));
        EXPECT_EQ(offset->footPrintValue(), BitSet<2>());
        // It measures what the linear dimension measures.
        EXPECT_NEAR(offset->measuringDistance(), k.dimension->measuringDistance(), 1e-9);
    }
}

}  // namespace
}  // namespace Vemo
