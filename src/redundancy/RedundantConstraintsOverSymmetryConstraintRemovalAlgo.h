// A remover a host registers: sends to the red zone what a symmetry constraint already implies: an equal
// constraint between two symmetric arcs, the mirror copy on the second geometry of a relation the first one
// carries, the same for curves mirrored through symmetric end points, and a symmetry between the centres of
// mirrored arcs.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class FungibleConstraint;
class GeomToConstraintsMap;
class IViewCurve;
class IViewGeometry;
class IViewLine;
class IViewPoint;

// Two curves that mirror each other because their end points are symmetric points: curve1 found at point1
// (its other end otherPoint1), curve2 at point2 (its other end otherPoint2).
struct MirroredCurvePair {
    std::shared_ptr<IViewCurve> curve1;
    std::shared_ptr<IViewCurve> curve2;
    std::shared_ptr<IViewPoint> point1;
    std::shared_ptr<IViewPoint> otherPoint1;
    std::shared_ptr<IViewPoint> point2;
    std::shared_ptr<IViewPoint> otherPoint2;
};

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantConstraintsOverSymmetryConstraintRemovalAlgo,
//                    AlgoSettings<RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 89); no settings value is read.
//
// Demoting is: leaving a Dominant proposal alone, else the red zone with bit 89. For every symmetry
// constraint of the recipe (geometry1, geometry2, line), in recipe order:
// - an equal constraint between the two geometries when both are circular arcs, not both closed;
// - every proposal c2 on geometry2 that mirrors a proposal c1 (no symmetry constraint) on geometry1 by
//   impliedBySymmetry; c1 and c2 may be one proposal.
// Then, for pairs of curves found through symmetric point pairs (two symmetry constraints on points whose
// other end points mirror), in the order found: the equal constraints between the two curves, the mirror
// relations on the second curve (without a symmetry line), and, when the first curve is an open circular
// arc that some proposal refers to, the symmetry constraints on its centre point. Unlike the other removers
// it walks the recipe once, whatever the number of views.
class RedundantConstraintsOverSymmetryConstraintRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantConstraintsOverSymmetryConstraintRemovalAlgo, 89> {
public:
    explicit RedundantConstraintsOverSymmetryConstraintRemovalAlgo(Context context);
    RedundantConstraintsOverSymmetryConstraintRemovalAlgo(
        const RedundantConstraintsOverSymmetryConstraintRemovalAlgo&) = default;
    RedundantConstraintsOverSymmetryConstraintRemovalAlgo(RedundantConstraintsOverSymmetryConstraintRemovalAlgo&&) =
        default;
    ~RedundantConstraintsOverSymmetryConstraintRemovalAlgo() override;

    // False when the context holds no view or the recipe no symmetry constraint, else true.
    bool execute() override;

    // c2 (on g2) is the mirror image of c1 (on g1): the same type, and for linear, offset and
    // concentric-circles dimensions and parallel constraints (only with a line) both have two geometries one
    // of which is the line; horizontal and vertical constraints always; perpendicular constraints when their
    // partners of g1 and g2 are symmetric (a symmetry constraint refers to both), or when every end point of
    // c1's lines has a symmetric end point among c2's lines. False for every other type.
    static bool impliedBySymmetry(const std::shared_ptr<FungibleConstraint>& c1,
                                  const std::shared_ptr<FungibleConstraint>& c2,
                                  const std::shared_ptr<IViewGeometry>& g1, const std::shared_ptr<IViewGeometry>& g2,
                                  const GeomToConstraintsMap& index, const std::shared_ptr<IViewLine>& line);
};

}  // namespace Vemo
