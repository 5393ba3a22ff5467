// What a drafter checks on a finished recipe: whether the dimensions a host shows (each requirement's
// preferred proposal in the green zone) fix every dimension point's x and y from the datum, size every
// circle and arc, size equal holes once, hold no dimension whose value already follows from the others, and
// follow the recipe's strategy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class IViewCurve;
class IViewPoint;
struct AutoDimensionViewChainInfo;
struct NonFungibleDimensionPoint;

// The check reads the drawing as a drafter does and as the redundant dimension removal treats it:
// - along each axis, points whose coordinates agree within 1e-6 share that coordinate (so the ends of a
//   horizontal line share their y); across the views of a chain, view axes that show one model axis share
//   their coordinates, placed through each view's view-to-model transform;
// - the datum (the recipe's datum point of the base view, else the corner of the base view's dimension points
//   that the recipe's datum setting names) fixes its own coordinates; a model axis the base view does not show is held
//   at the first point of the first view that shows it; a view without horizontal or vertical lines keeps the direction
//   of its greatest line (the longest, as the removal's reference line) as drawn. What holds the drawing in place never
//   makes a dimension redundant;
// - a shown horizontal (vertical) dimension fixes the difference of x (y) of its ends, an aligned one their
//   distance, an angular one the angle between its lines, a circular one its curve's radius, a hole note
//   the radius of each of its curves, an offset or linear diameter dimension the distance of its point (or
//   the first end of its line) from its line, a concentric circles dimension the difference of the radii;
// - a shown proposal stands for every alternative of its requirement of the same kind (for linear
//   dimensions, the same direction) and the same value: one note or diameter for equal holes, one distance
//   for its mirrored twin, one angle for equal angles;
// - the drawing holds each arc's end points on the arc, and a line that meets an arc at an end point at a
//   right angle to the radius there stays tangent.
// Ellipses and splines are checked through their points only. A coordinate is fixed when these relations
// determine it (to first order at the drawn geometry).
class DraftingCheck {
public:
    struct PointState {
        std::shared_ptr<NonFungibleDimensionPoint> point;
        bool xFixed = false;
        bool yFixed = false;
    };

    struct Result {
        // Every dimension point of every view of the chain (getDimensionPoints), view by view.
        std::vector<PointState> points;
        // The proposals a drafter strikes as redundant: from the last given up, a proposal whose relations add
        // nothing to those of the proposals still standing and the drawing. In the given order.
        std::vector<std::shared_ptr<FungibleConstraint>> redundant;
        // Circles and arcs of the views whose radius is not fixed, in view and edge order.
        std::vector<std::shared_ptr<IViewCurve>> unsized;
        // Per circle or arc, the proposals that set its radius directly (circular dimensions and notes).
        std::map<const IViewCurve*, std::vector<std::shared_ptr<FungibleConstraint>>> sizedBy;
        // Groups of closed circles of one radius that are not sized by one and the same single proposal.
        std::vector<std::vector<std::shared_ptr<IViewCurve>>> sizedApart;
        // Proposals of kinds the check does not read (they fix nothing here).
        std::vector<std::shared_ptr<FungibleConstraint>> unread;
    };

    // Names of points, proposals and curves in the findings.
    struct Names {
        // A view point's name; empty or unset: its position "(x, y)".
        std::function<std::string(const std::shared_ptr<IViewPoint>&)> point;
        // A proposal's description; unset: "proposal of type <n>".
        std::function<std::string(const std::shared_ptr<FungibleConstraint>&)> proposal;
        // A curve's name; empty or unset: "curve <id>".
        std::function<std::string(const std::shared_ptr<IViewCurve>&)> curve;
    };

    // The preferred proposal of every requirement whose preferred proposal is in the green zone (its most
    // significant zone Green, or Dominant), in recipe order.
    static std::vector<std::shared_ptr<FungibleConstraint>> greenPreferred(const DimensionRecipe& recipe);

    // Checks the proposals over the chain's views.
    static Result check(const AutoDimensionViewChainInfo& chain, const DimensionRecipe& recipe,
                        const std::vector<std::shared_ptr<FungibleConstraint>>& proposals);
    // The same on the recipe's green preferred proposals.
    static Result check(const AutoDimensionViewChainInfo& chain, const DimensionRecipe& recipe);

    // The findings, one line each, in this order: "<point> x free", "<point> y free" (points in view order),
    // "redundant <proposal>", "unsized <curve>", "sized apart <curve> <curve> ...", "unread <proposal>".
    // Empty when the drawing is fully and exactly dimensioned.
    static std::vector<std::string> findings(const Result& result, const Names& names);

    // How the recipe's green preferred horizontal and vertical dimensions break its strategy, one line each (a
    // dimension between two points of one loop inside the view's extent sizes that feature and is left out):
    // - strategy 2 (baseline): "not from the datum <proposal>" for a dimension neither of whose ends lies at
    //   its view's datum (as for the check) along its axis;
    // - strategy 1 (chain): "<outer> spans <inner>, <inner>..." for a dimension that reaches over shorter ones of
    //   its view and axis without being the view's overall extent along that axis;
    // - any other strategy: nothing.
    static std::vector<std::string> strategyFindings(const AutoDimensionViewChainInfo& chain,
                                                     const DimensionRecipe& recipe, const Names& names);
};

}  // namespace Vemo
