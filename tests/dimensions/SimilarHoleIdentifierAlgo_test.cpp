// Tests of the similar hole identifier: the notes of a view whose largest radii agree within 1e-6 and whose
// features report each other alike become one requirement; other radii, features that are not alike, notes
// of other views, dominant pairs and requirements of another shape stay as they are. Also the default of
// Feature::isSimilarTo, which the identifier asks.
#include "vemo/dimensions/SimilarHoleIdentifierAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/HoleAndThreadNoteGeneratorAlgo.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/HostViewStubs.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using Lines = RequirementLines;

// A host hole feature that reports holes of its own kind alike.
class KindOfHole : public HoleFeature {
public:
    explicit KindOfHole(int kind) : mKind(kind) {}

    bool isSimilarTo(const std::shared_ptr<Feature>& other) const override
    {
        const auto hole = std::dynamic_pointer_cast<KindOfHole>(other);
        return hole && hole->mKind == mKind;
    }

private:
    int mKind;
};

struct Hole {
    double radius;
    std::shared_ptr<Feature> feature;
};

// A view with one circle per hole, in a row along x: centres H1, H2, ... and circles C1, C2, ...
HostDrawing rowOfHoles(const std::vector<Hole>& holes)
{
    HostDrawing drawing;
    auto view = std::make_shared<HostStubs::StubView>();
    view->viewId = 1;
    view->position = KrGePoint3d(0, 0, 100);
    view->up = KrGeVector3d::kYAxis;
    drawing.views.push_back(view);
    std::uint64_t id = 0;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        auto centre = std::make_shared<HostStubs::StubPoint>(view, KrGePoint3d(30.0 * (i + 1), 20, 0), id++);
        HostStubs::CurveParts parts;
        parts.curve = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, holes[i].radius);
        parts.feature = holes[i].feature;
        parts.id = id++;
        auto circle = std::make_shared<HostStubs::OwnedStub<HostStubs::StubArc>>(view, std::move(parts), centre);
        centre->linkCurve(circle);
        view->pointList.push_back(centre);
        view->edgeList.push_back(circle);
        drawing.points["H" + std::to_string(i + 1)] = centre;
        drawing.curves["C" + std::to_string(i + 1)] = circle;
    }
    return drawing;
}

class SimilarHoleTest : public testing::Test {
protected:
    HoleAndThreadNoteGeneratorAlgoDef notes;
    SimilarHoleIdentifierAlgoDef identifier;

    // The notes of the drawing, then the identifier; the requirements by item name.
    Lines notesThenIdentifier(RecipeHarness& harness, const HostDrawing& drawing)
    {
        harness.run(notes, GeneratorTestSupport::registeredDefault("HoleAndThreadNoteGeneratorAlgo"));
        const auto result =
            harness.run(identifier, GeneratorTestSupport::registeredDefault("SimilarHoleIdentifierAlgo"));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        return lines(harness, drawing);
    }
    static Lines lines(const RecipeHarness& harness, const HostDrawing& drawing)
    {
        return GeneratorTestSupport::requirementLines(
            harness, [&drawing](const std::string& line) { return drawing.named(line); });
    }
};

TEST_F(SimilarHoleTest, AlikeHolesOfOneRadiusBecomeOneRequirement)
{
    struct Case {
        const char* name;
        std::vector<Hole> holes;
        Lines expected;
    };
    const auto a = [] { return std::make_shared<KindOfHole>(1); };
    const auto b = [] { return std::make_shared<KindOfHole>(2); };
    const Case cases[] = {
        {"three alike of radius 5 and one other of radius 5.0000005: one bucket, the alike three merged",
         {{5, a()}, {5.0000005, b()}, {5, a()}, {5, a()}},
         {{"HoleAndThreadNote [C1] p3500 Green fp{29}", "HoleAndThreadNote [C3] p3500 Green fp{29}",
           "HoleAndThreadNote [C4] p3500 Green fp{29}"},
          {"HoleAndThreadNote [C2] p3500 Green fp{29}"}}},
        {"alike holes of radii 5 and 6 stay apart",
         {{5, a()}, {6, a()}},
         {{"HoleAndThreadNote [C1] p3500 Green fp{29}"}, {"HoleAndThreadNote [C2] p3500 Green fp{29}"}}},
        {"radii 5 and 5.0000005 are one radius; each kind merges with its own",
         {{5, a()}, {5.0000005, b()}, {5.0000005, a()}, {5, b()}},
         {{"HoleAndThreadNote [C1] p3500 Green fp{29}", "HoleAndThreadNote [C3] p3500 Green fp{29}"},
          {"HoleAndThreadNote [C2] p3500 Green fp{29}", "HoleAndThreadNote [C4] p3500 Green fp{29}"}}},
        // Feature::isSimilarTo by default: a feature is alike only to itself.
        {"two hole features of the default kind stay apart",
         {{5, std::make_shared<HoleFeature>()}, {5, std::make_shared<ThreadFeature>()}},
         {{"HoleAndThreadNote [C1] p3500 Green fp{29}"}, {"HoleAndThreadNote [C2] p3500 Green fp{29}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HostDrawing drawing = rowOfHoles(c.holes);
        RecipeHarness harness(drawing.view());
        EXPECT_EQ(notesThenIdentifier(harness, drawing), c.expected);
    }
}

TEST_F(SimilarHoleTest, TheDefaultLikenessIsIdentity)
{
    const std::shared_ptr<Feature> hole = std::make_shared<HoleFeature>();
    const std::shared_ptr<Feature> thread = std::make_shared<ThreadFeature>();
    const std::shared_ptr<Feature> plain = std::make_shared<Feature>();
    EXPECT_TRUE(hole->isSimilarTo(hole));
    EXPECT_FALSE(hole->isSimilarTo(std::make_shared<HoleFeature>()));
    EXPECT_FALSE(hole->isSimilarTo(thread));
    EXPECT_FALSE(hole->isSimilarTo(nullptr));
    EXPECT_TRUE(plain->isSimilarTo(plain));
    EXPECT_FALSE(plain->isSimilarTo(hole));
}

TEST_F(SimilarHoleTest, DominantPairsOtherViewsAndOtherShapesStayApart)
{
    const auto kind = [] { return std::make_shared<KindOfHole>(1); };
    const HostDrawing drawing = rowOfHoles({{5, kind()}, {5, kind()}, {5, kind()}, {5, kind()}});
    RecipeHarness harness(drawing.view());
    harness.run(notes, GeneratorTestSupport::registeredDefault("HoleAndThreadNoteGeneratorAlgo"));
    ASSERT_EQ(harness.requirements().size(), 4U);
    // C1 and C2 both dominant: C2 cannot join C1; C3 and C4 still do.
    harness.proposals()[0]->setZone(DimensionZone::Dominant);
    harness.proposals()[1]->setZone(DimensionZone::Dominant);
    // A note of a view outside the chain, alike and of the same radius.
    const HostDrawing other = rowOfHoles({{5, kind()}});
    harness.seed(std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{other.curve("C1")}));
    // A requirement of a circular dimension alone.
    auto circular = std::make_shared<CircularDimension>(std::dynamic_pointer_cast<IViewCircArc>(drawing.curve("C4")));
    const auto mixed = harness.seed(circular);
    ASSERT_NE(mixed, nullptr);

    harness.run(identifier);
    const Lines result = lines(harness, drawing);
    ASSERT_EQ(result.size(), 4U);
    EXPECT_EQ(result[0], (std::vector<std::string>{"HoleAndThreadNote [C1] p3500 Dominant fp{29}",
                                                   "HoleAndThreadNote [C3] p3500 Green fp{29}",
                                                   "HoleAndThreadNote [C4] p3500 Green fp{29}"}));
    EXPECT_EQ(result[1], (std::vector<std::string>{"HoleAndThreadNote [C2] p3500 Dominant fp{29}"}));
    // The other view's note stays alone; so does the requirement led by a circular dimension.
    EXPECT_EQ(result[2].size(), 1U);
    EXPECT_EQ(result[3], (std::vector<std::string>{"CircularDimension [C4] p1 Green fp{}"}));
}

TEST_F(SimilarHoleTest, ARequirementLedByAnotherKindOfProposalIsComparedWithNothing)
{
    const auto kind = [] { return std::make_shared<KindOfHole>(1); };
    const HostDrawing drawing = rowOfHoles({{5, kind()}, {5, kind()}});
    RecipeHarness harness(drawing.view());
    // C1's requirement is led by a circular dimension and holds C1's note as its alternative.
    auto circular = std::make_shared<CircularDimension>(std::dynamic_pointer_cast<IViewCircArc>(drawing.curve("C1")));
    const auto led = harness.seed(circular);
    harness.seed(std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{drawing.curve("C1")}),
                 led);
    harness.seed(std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{drawing.curve("C2")}));
    harness.run(identifier);
    EXPECT_EQ(lines(harness, drawing),
              (Lines{{"CircularDimension [C1] p1 Green fp{}", "HoleAndThreadNote [C1] p1 Green fp{}"},
                     {"HoleAndThreadNote [C2] p1 Green fp{}"}}));
}

TEST_F(SimilarHoleTest, BuiltFromItsPublicConstructor)
{
    const auto kind = [] { return std::make_shared<KindOfHole>(1); };
    const HostDrawing drawing = rowOfHoles({{5, kind()}, {5, kind()}});
    RecipeHarness harness(drawing.view());
    harness.run(notes);
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    EXPECT_TRUE(SimilarHoleIdentifierAlgo(std::move(context)).execute());
    EXPECT_EQ(harness.requirements().size(), 1U);
}

}  // namespace
}  // namespace Vemo
