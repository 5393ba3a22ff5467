// Tests of the dimension base: parameter link, text position and driven flag, and which copies carry them.
#include "vemo/engine/model/FungibleDimension.h"

#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Parameter.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// Checks the three fields a dimension adds to a proposal, and what each way of copying does with
// them. The fixture makes a view with two points and a parameter in a table, and decorated()
// builds a dimension with every one of those fields set. Clone and copy construction leave the
// fields at their defaults, while copy assignment carries them over; the proposal's own state goes
// along either way.
class FungibleDimensionTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = SketchFixtures::makeView();
        start = SketchFixtures::addPoint(view, 0, 0);
        end = SketchFixtures::addPoint(view, 4, 0);
        table = ParameterTable::make();
        parameter = Parameter::make(table);
    }

    // Every value set here differs from that of a new dimension, so a field that a copy dropped
    // can be told from one it carried.
    std::shared_ptr<LinearDimension> decorated() const
    {
        auto d = std::make_shared<LinearDimension>(start, end, LinearDimension::Horizontal);
        d->setParameter(parameter);
        d->textPosition(KrGePoint3d(2, 1, 0));
        d->driven(true);
        d->setPriority(12);
        d->setZone(DimensionZone::Yellow);
        return d;
    }

    std::shared_ptr<View> view;
    std::shared_ptr<ViewPoint> start;
    std::shared_ptr<ViewPoint> end;
    std::shared_ptr<ParameterTable> table;
    std::shared_ptr<Parameter> parameter;
};

TEST_F(FungibleDimensionTest, NewDimensionHasNoParameterTextPositionOrDrivenFlag)
{
    const LinearDimension d(start, end, LinearDimension::Horizontal);
    EXPECT_EQ(d.parameter(), nullptr);
    EXPECT_FALSE(d.textPosition().has_value());
    EXPECT_FALSE(d.driven());
}

TEST_F(FungibleDimensionTest, AccessorsSetAndReset)
{
    const auto d = decorated();
    EXPECT_EQ(d->parameter(), parameter);
    // Reading an empty optional is undefined behaviour, so the test has to stop here if no
    // position is held.
    ASSERT_TRUE(d->textPosition().has_value());
    EXPECT_EQ(*d->textPosition(), KrGePoint3d(2, 1, 0));
    EXPECT_TRUE(d->driven());

    d->resetTextPosition();
    EXPECT_FALSE(d->textPosition().has_value());
    d->driven(false);
    EXPECT_FALSE(d->driven());
    d->setParameter(nullptr);
    EXPECT_EQ(d->parameter(), nullptr);
}

TEST_F(FungibleDimensionTest, ParameterLinkIsWeak)
{
    const auto d = decorated();
    // The table and the fixture's own member each hold the parameter, so both must let go before
    // it is destroyed. The dimension's link then reads as null.
    table->clear();
    parameter.reset();
    EXPECT_EQ(d->parameter(), nullptr);
}

TEST_F(FungibleDimensionTest, CloneAndCopyConstructionDropTheDimensionFields)
{
    const auto source = decorated();
    const auto clone = std::static_pointer_cast<LinearDimension>(source->clone());
    const LinearDimension copy(*source);
    // The element type is spelled out because the two pointers differ in constness, and a plain
    // braced list could not deduce a common type.
    for (const LinearDimension* d : std::initializer_list<const LinearDimension*>{clone.get(), &copy}) {
        EXPECT_EQ(d->parameter(), nullptr);
        EXPECT_FALSE(d->textPosition().has_value());
        EXPECT_FALSE(d->driven());
        // The proposal part is copied.
        EXPECT_EQ(d->priority(), 12);
        EXPECT_EQ(d->zone(), source->zone());
    }
}

TEST_F(FungibleDimensionTest, CopyAssignmentCarriesTheDimensionFields)
{
    const auto source = decorated();
    // The target starts with swapped ends and another direction, so the checks below fail if the
    // assignment leaves any of these as they were.
    LinearDimension target(end, start, LinearDimension::Vertical);
    target = *source;
    EXPECT_EQ(target.parameter(), parameter);
    ASSERT_TRUE(target.textPosition().has_value());
    EXPECT_EQ(*target.textPosition(), KrGePoint3d(2, 1, 0));
    EXPECT_TRUE(target.driven());
    EXPECT_EQ(target.priority(), 12);
    EXPECT_EQ(target.startPoint(), start);
    EXPECT_EQ(target.directionType(), LinearDimension::Horizontal);

    const auto line = SketchFixtures::addLine(view, start, end);
    OffsetDimension offsetSource(line, end);
    offsetSource.setParameter(parameter);
    offsetSource.driven(true);
    OffsetDimension offsetTarget(line, start);
    offsetTarget = offsetSource;
    EXPECT_EQ(offsetTarget.parameter(), parameter);
    EXPECT_TRUE(offsetTarget.driven());
    EXPECT_EQ(offsetTarget.geometry(), end);
    // The same source gave its parameter to offsetTarget by assignment, but a copy-constructed
    // dimension starts without one. Code that needs the link after copy construction has to set it
    // again.
    EXPECT_EQ(OffsetDimension(offsetSource).parameter(), nullptr);
}

}  // namespace
}  // namespace Vemo
