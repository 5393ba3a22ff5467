// HoleAndThreadNote: the note that states the size of one hole or thread feature through the curves that
// belong to it.
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleDimension.h"

namespace Vemo {

class DimensionRecipe;
class Feature;
class IViewCurve;
class IViewGeometry;

class HoleAndThreadNote : public FungibleDimension {
public:
    explicit HoleAndThreadNote(const std::vector<std::shared_ptr<IViewCurve>>& edges);
    HoleAndThreadNote(const HoleAndThreadNote& other);
    HoleAndThreadNote& operator=(const HoleAndThreadNote& other);
    ~HoleAndThreadNote() override;

    // The curves of the hole or thread.
    const std::vector<std::shared_ptr<IViewCurve>>& edges() const { return mEdges; }
    // The host feature of the first edge; empty when the note has no first edge or it reports none.
    std::shared_ptr<Feature> feature() const;

    // Both notes have a first edge and those report the same feature object (two that report none are
    // equal); a note without a first edge equals nothing.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::HoleAndThreadNote; }
    // The first edge's view; empty without a first edge.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // At least one edge and no null edge.
    bool isValid() const override;
    // By the centre positions, when the first edges of both notes are circular arcs with centre points.
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;
    // Walks the recipe's requirements and their proposals in order (the geometry index is not used) and
    // returns the first note that finds this one equal. A recipe that keeps its note index current gives
    // the same answer from it without the walk.
    std::shared_ptr<FungibleConstraint> findEquivalentConstraint(const DimensionRecipe& recipe) const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    HoleAndThreadNote();

    // The first edge, or null when there is none.
    const IViewCurve* firstEdge() const;

    std::vector<std::shared_ptr<IViewCurve>> mEdges;
};

}  // namespace Vemo
