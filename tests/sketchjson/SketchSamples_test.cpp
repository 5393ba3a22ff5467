// Tests that the hand-written sample sketches read without a record and describe consistent geometry: every
// curve's geometry starts and ends at its points, fit points lie on their spline, and outlines are closed;
// each carries a few constraints and dimensions of its own.
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeInterval.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

// VEMO_SOURCE_DIR has to be defined by the build as a string. The result stays a
// std::filesystem::path, so that execute is given a file to open and not JSON text.
std::filesystem::path samplePath(const char* name)
{
    return std::filesystem::path(VEMO_SOURCE_DIR) / "examples" / "sketches" / name;
}

// A kind that doesn't occur has no entry, and operator[] starts a new one at zero. Comparing the
// whole map therefore also fails when a sketch contains a kind that the test doesn't list.
std::map<GeometryType, std::size_t> kindsOf(const View& view)
{
    std::map<GeometryType, std::size_t> kinds;
    for (const auto& curve : view.edges()) {
        ++kinds[curve->type()];
    }
    return kinds;
}

using ProposalKinds = std::map<ConstraintType, std::size_t>;

// Dimensions are counted together with geometric constraints, since both are proposals and share
// the same type enumeration.
ProposalKinds proposalKindsOf(const View& view)
{
    ProposalKinds kinds;
    for (const auto& proposal : SketchFixtures::constraints(view)) {
        ++kinds[proposal->type()];
    }
    return kinds;
}

// Every dimension of the samples carries its parameter.
void expectDimensionsWithParameters(const View& view)
{
    for (const auto& proposal : SketchFixtures::constraints(view)) {
        // Proposals that are not dimensions give null here and are skipped. The helper passes if
        // there are no dimensions at all, so the tests also compare the counts by kind.
        if (const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(proposal)) {
            EXPECT_NE(dimension->parameter(), nullptr);
        }
    }
}

// The ASSERT macros return from this helper only, so a failed one ends the remaining curves'
// checks while the calling test goes on.
void expectConsistentGeometry(const View& view)
{
    constexpr double kTol = 1e-9;
    for (const auto& curve : view.edges()) {
        SCOPED_TRACE(curve->id());
        KrGePoint3d start;
        KrGePoint3d end;
        // The call fills the argument and reports whether the curve has a start. Curves without
        // start and end points in the sketch have to pass this as well.
        ASSERT_TRUE(curve->curve()->hasStartPoint(start));
        ASSERT_TRUE(curve->curve()->hasEndPoint(end));
        // A curve may have no start or end point in the sketch, as the reader tests show for fixed
        // splines. The geometry then has nothing to be compared with.
        if (curve->startPoint()) {
            EXPECT_NEAR(distance(start, curve->startPoint()->position()), 0.0, kTol);
        }
        if (curve->endPoint()) {
            EXPECT_NEAR(distance(end, curve->endPoint()->position()), 0.0, kTol);
        }
        if (const auto spline = std::dynamic_pointer_cast<IViewSpline>(curve)) {
            for (const auto& fitPoint : spline->fitPoints()) {
                EXPECT_NEAR(curve->curve()->distanceTo(fitPoint->position()), 0.0, kTol);
            }
        }
    }
}

TEST(SketchSamplesTest, BracketWithHoles)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(samplePath("bracket_with_holes.json"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(converter.logs().empty());
    // The expected map is wrapped in parentheses because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(kindsOf(*view),
              (std::map<GeometryType, std::size_t>{{GeometryType::Line, 6}, {GeometryType::CircArc, 2}}));
    expectConsistentGeometry(*view);
    // The outline is one closed chain: each corner joins two lines.
    for (const char* corner : {"P1", "P2", "P3", "P4", "P5", "P6"}) {
        // Six lines have 12 ends, and six corners with two curves take up all of them, so no line
        // end is left loose.
        EXPECT_EQ(pointOf(converter, corner)->curves().size(), 2u) << corner;
    }
    EXPECT_EQ(proposalKindsOf(*view), (ProposalKinds{{ConstraintType::HorizontalConstraint, 1},
                                                     {ConstraintType::VerticalConstraint, 1},
                                                     {ConstraintType::PerpendicularConstraint, 1},
                                                     {ConstraintType::EqualConstraint, 1},
                                                     {ConstraintType::LinearDimension, 2},
                                                     {ConstraintType::CircularDimension, 2}}));
    expectDimensionsWithParameters(*view);
}

TEST(SketchSamplesTest, SlottedPlate)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(samplePath("slotted_plate.json"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(converter.logs().empty());
    EXPECT_EQ(kindsOf(*view),
              (std::map<GeometryType, std::size_t>{{GeometryType::Line, 6}, {GeometryType::CircArc, 3}}));
    expectConsistentGeometry(*view);
    // The eight corners take 16 curve ends: 12 from the six lines and 4 from the two slot arcs.
    // The S points join a line to an arc, and the circle C1 adds nothing to any corner.
    for (const char* corner : {"P1", "P2", "P3", "P4", "S1", "S2", "S3", "S4"}) {
        EXPECT_EQ(pointOf(converter, corner)->curves().size(), 2u) << corner;
    }
    // The slot's ends are half circles bulging outwards.
    for (const char* id : {"SA1", "SA2"}) {
        const auto arc = curveAs<IViewCircArc>(converter, id);
        ASSERT_NE(arc, nullptr);
        KrGeInterval interval;
        arc->curve()->getInterval(interval);
        // Half a circle of radius r has length pi * r, so 6 * pi means radius 6; acos(-1) supplies
        // pi. The length can't tell which way the arc bulges, which is left to the check of its
        // middle.
        EXPECT_NEAR(arc->curve()->length(interval.lowerBound(), interval.upperBound()), 6.0 * std::acos(-1.0), 1e-9)
            << id;
        // Its middle lies outside the slot's straight part.
        const KrGePoint3d middle = arc->curve()->evalPoint((interval.lowerBound() + interval.upperBound()) / 2);
        // The middles must lie at x = 24 and x = 66. A half circle of radius 6 that bulges along x
        // has its ends 6 closer to 45, at a distance of 15. Swept the other way it would have its
        // middle at 15 - 6 = 9, so an arc read with the wrong direction fails here.
        EXPECT_NEAR(std::abs(middle.x - 45.0), 21.0, 1e-9) << id;
        EXPECT_FALSE(arc->curve()->isClosed());
    }
    EXPECT_TRUE(curveAs<IViewCircArc>(converter, "C1")->curve()->isClosed());
    EXPECT_EQ(proposalKindsOf(*view), (ProposalKinds{{ConstraintType::HorizontalConstraint, 2},
                                                     {ConstraintType::ParallelConstraint, 1},
                                                     {ConstraintType::TangentConstraint, 1},
                                                     {ConstraintType::EqualConstraint, 1},
                                                     {ConstraintType::LinearDimension, 2},
                                                     {ConstraintType::CircularDimension, 2},
                                                     {ConstraintType::OffsetDimension, 1}}));
    expectDimensionsWithParameters(*view);
}

TEST(SketchSamplesTest, PlateWithHolesAndSlot)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(samplePath("plate_with_holes_and_slot.json"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(converter.logs().empty());
    EXPECT_EQ(kindsOf(*view),
              (std::map<GeometryType, std::size_t>{{GeometryType::Line, 6}, {GeometryType::CircArc, 4}}));
    expectConsistentGeometry(*view);
    EXPECT_EQ(proposalKindsOf(*view), (ProposalKinds{{ConstraintType::HorizontalConstraint, 2},
                                                     {ConstraintType::VerticalConstraint, 1},
                                                     {ConstraintType::EqualConstraint, 1},
                                                     {ConstraintType::TangentConstraint, 1},
                                                     {ConstraintType::LinearDimension, 3},
                                                     {ConstraintType::CircularDimension, 2}}));
    expectDimensionsWithParameters(*view);
    // The distance between the holes is a reference dimension.
    const auto between = std::dynamic_pointer_cast<FungibleDimension>(converter.idToConstraintMap().at("HD"));
    // The lookup with at() throws when "HD" is absent, which fails the test by itself. Null here
    // means that the constraint exists but is not a dimension.
    ASSERT_NE(between, nullptr);
    // A driven dimension reports a measured value and doesn't control the geometry, yet it must
    // carry a parameter like the others.
    EXPECT_TRUE(between->driven());
}

TEST(SketchSamplesTest, EllipseAndSplines)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(samplePath("ellipse_and_splines.json"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(converter.logs().empty());
    EXPECT_EQ(kindsOf(*view),
              (std::map<GeometryType, std::size_t>{
                  {GeometryType::Line, 5}, {GeometryType::EllipticalArc, 1}, {GeometryType::Spline, 2}}));
    expectConsistentGeometry(*view);

    const auto ellipse = curveAs<IViewEllipticalArc>(converter, "E1");
    ASSERT_NE(ellipse, nullptr);
    // The ellipse must hold the same line objects that are registered under these ids, not copies
    // of them. The two axes and the three control edges below account for the five lines counted
    // above.
    EXPECT_EQ(ellipse->majorAxisLine(), curveAs<IViewLine>(converter, "AX1"));
    EXPECT_EQ(ellipse->minorAxisLine(), curveAs<IViewLine>(converter, "AX2"));

    const auto fitted = curveAs<IViewSpline>(converter, "FS1");
    ASSERT_NE(fitted, nullptr);
    EXPECT_FALSE(fitted->isDefinedByControlPoints());
    EXPECT_EQ(fitted->fitPoints().size(), 3u);

    const auto controlled = curveAs<IViewSpline>(converter, "CS1");
    ASSERT_NE(controlled, nullptr);
    EXPECT_TRUE(controlled->isDefinedByControlPoints());
    // The lines are fetched as IViewLine so that both vectors have the same element type. The
    // comparison covers identity, number and order of the edges.
    const std::vector<std::shared_ptr<IViewLine>> edges = {curveAs<IViewLine>(converter, "CE1"),
                                                           curveAs<IViewLine>(converter, "CE2"),
                                                           curveAs<IViewLine>(converter, "CE3")};
    EXPECT_EQ(controlled->controlEdges(), edges);
    EXPECT_EQ(proposalKindsOf(*view), (ProposalKinds{{ConstraintType::HorizontalConstraint, 1},
                                                     {ConstraintType::PerpendicularConstraint, 1},
                                                     {ConstraintType::MidPointConstraint, 1},
                                                     {ConstraintType::CoincidentConstraint, 1},
                                                     {ConstraintType::EllipticalDimension, 2},
                                                     {ConstraintType::ThreePointAngularDimension, 1},
                                                     {ConstraintType::LinearDimension, 1}}));
    expectDimensionsWithParameters(*view);
}

}  // namespace
}  // namespace Vemo
