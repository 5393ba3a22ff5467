// Shared parts of the proposal class tests: a stand-in proposal of any type and the copy rules every
// proposal class must keep.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"

namespace Vemo {
namespace proposal_test {

// A proposal that claims any type but is none of the concrete classes.
class StubProposal : public FungibleConstraint {
public:
    explicit StubProposal(ConstraintType type) : mType(type) {}

    bool isEqual(const FungibleConstraint& /*other*/) const override { return true; }
    ConstraintType type() const override { return mType; }
    std::shared_ptr<IView> view() const override { return nullptr; }
    std::shared_ptr<FungibleConstraint> clone() const override { return std::make_shared<StubProposal>(*this); }
    bool isValid() const override { return true; }
    bool isLessThan(const FungibleConstraint* /*other*/) const override { return true; }
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override { return {}; }

private:
    ConstraintType mType;
};

// Gives the proposal part non-default values.
inline void markProposalPart(FungibleConstraint& proposal, const std::shared_ptr<NonFungibleConstraint>& owner)
{
    BitSet<2> footPrint;
    footPrint.set(3);
    footPrint.set(70);
    proposal.setPriority(42);
    proposal.setFootPrint(footPrint);
    proposal.setZone(DimensionZone::Yellow);
    proposal.setNonFungibleConstraint(owner);
}

// The clone is of the same class, states the same thing on the same geometry and keeps priority,
// footprint, zone and owner.
inline void expectFaithfulClone(const FungibleConstraint& original, const FungibleConstraint& copy)
{
    EXPECT_EQ(typeid(copy), typeid(original));
    EXPECT_EQ(copy.type(), original.type());
    EXPECT_EQ(copy.getGeometries(), original.getGeometries());
    EXPECT_EQ(copy.view(), original.view());
    EXPECT_EQ(copy.isValid(), original.isValid());
    EXPECT_EQ(copy.priority(), original.priority());
    EXPECT_EQ(copy.footPrintValue(), original.footPrintValue());
    EXPECT_EQ(copy.zone(), original.zone());
    EXPECT_EQ(copy.nonFungibleConstraint(), original.nonFungibleConstraint());
}

// Runs the copy rules of a constraint class on one object: clone, copy construction and copy
// assignment keep every field.
template <class C>
void expectConstraintCopies(const std::shared_ptr<C>& original)
{
    const auto owner = std::make_shared<NonFungibleConstraint>();
    markProposalPart(*original, owner);

    const auto cloned = original->clone();
    ASSERT_NE(cloned, nullptr);
    expectFaithfulClone(*original, *cloned);
    EXPECT_TRUE(cloned->isEqual(*original));

    const auto assigned = std::static_pointer_cast<C>(cloned->clone());
    assigned->setPriority(7);
    *assigned = *original;
    expectFaithfulClone(*original, *assigned);
}

// Runs the copy rules of a dimension class on one object: a clone keeps the proposal part but carries
// no parameter, text position or driven flag; copy assignment carries all three.
template <class D>
void expectDimensionCopies(const std::shared_ptr<D>& original)
{
    const auto owner = std::make_shared<NonFungibleConstraint>();
    markProposalPart(*original, owner);
    const auto table = ParameterTable::make();
    const auto parameter = Parameter::make(table);
    original->setParameter(parameter);
    original->textPosition(KrGePoint3d(1.0, 2.0, 0.0));
    original->driven(true);

    const auto cloned = std::dynamic_pointer_cast<D>(original->clone());
    ASSERT_NE(cloned, nullptr);
    expectFaithfulClone(*original, *cloned);
    EXPECT_EQ(cloned->parameter(), nullptr);
    EXPECT_FALSE(cloned->textPosition().has_value());
    EXPECT_FALSE(cloned->driven());

    *cloned = *original;
    expectFaithfulClone(*original, *cloned);
    EXPECT_EQ(cloned->parameter(), parameter);
    ASSERT_TRUE(cloned->textPosition().has_value());
    EXPECT_DOUBLE_EQ(cloned->textPosition()->y, 2.0);
    EXPECT_TRUE(cloned->driven());
}

}  // namespace proposal_test
}  // namespace Vemo
