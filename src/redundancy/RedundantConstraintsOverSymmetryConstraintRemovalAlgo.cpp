// The removal of proposals that symmetry constraints imply.
#include "vemo/redundancy/RedundantConstraintsOverSymmetryConstraintRemovalAlgo.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// A Dominant proposal is skipped entirely, so it does not receive this remover's footprint either.
void demote(FungibleConstraint& proposal)
{
    if (!RemoverSupport::isDominant(proposal)) {
        moveToRedZone(proposal, RedundantConstraintsOverSymmetryConstraintRemovalAlgo::footPrint());
    }
}

// A circular arc whose curve is closed; an arc without curve is not.
bool isClosedArc(const std::shared_ptr<IViewCircArc>& arc)
{
    // The curve is tested for null before it is asked whether it is closed, so an arc without
    // geometry counts as open in both passes of execute.
    return arc && arc->curve() != nullptr && arc->curve()->isClosed(KrGeContext::gTol);
}

// Some symmetry constraint refers to both geometries.
bool areSymmetric(const GeomToConstraintsMap& index, const std::shared_ptr<IViewGeometry>& a,
                  const std::shared_ptr<IViewGeometry>& b)
{
    if (!a || !b) {
        return false;
    }
    // Only the type of the shared proposal is read, not its zone or its symmetry line, so a
    // symmetry constraint about another line also counts as evidence.
    for (const auto& proposal : index.getCommonConstraints({a, b})) {
        if (proposal->type() == ConstraintType::SymmetryConstraint) {
            return true;
        }
    }
    return false;
}

bool holdsGeometry(const GeometryList& geometries, const std::shared_ptr<IViewGeometry>& geometry)
{
    return RemoverSupport::holds(geometries, geometry);
}

// The other geometry of a two-geometry proposal: its second when its first is the given one, else its first.
std::shared_ptr<IViewGeometry> partnerOf(const GeometryList& geometries, const std::shared_ptr<IViewGeometry>& geometry)
{
    // The caller must have checked that the list holds two entries, since both indices are read
    // unchecked. If neither entry is the given geometry, the first one is returned.
    return geometries[0] == geometry ? geometries[1] : geometries[0];
}

// The start and end points of the lines among the geometries, each once.
std::vector<std::shared_ptr<IViewPoint>> lineEnds(const GeometryList& geometries)
{
    std::vector<std::shared_ptr<IViewPoint>> ends;
    for (const auto& geometry : geometries) {
        if (const auto line = std::dynamic_pointer_cast<IViewLine>(geometry)) {
            RemoverSupport::appendOnce(ends, line->startPoint());
            RemoverSupport::appendOnce(ends, line->endPoint());
        }
    }
    return ends;
}

// Demotes every proposal on g2 that mirrors a proposal (no symmetry constraint) on g1.
void demoteMirrorRelations(const GeomToConstraintsMap& index, const std::shared_ptr<IViewGeometry>& g1,
                           const std::shared_ptr<IViewGeometry>& g2, const std::shared_ptr<IViewLine>& line)
{
    // The roles are not symmetric: proposals on g1 serve as evidence and the matching ones on g2
    // are demoted. The caller's argument order therefore decides which side keeps its relations.
    const auto onFirst = index.getConstraints(g1);
    const auto onSecond = index.getConstraints(g2);
    for (const auto& c1 : onFirst) {
        // impliedBySymmetry would refuse this type through its default case as well; skipping it
        // here spares the inner loop.
        if (c1->type() == ConstraintType::SymmetryConstraint) {
            continue;
        }
        for (const auto& c2 : onSecond) {
            if (RedundantConstraintsOverSymmetryConstraintRemovalAlgo::impliedBySymmetry(c1, c2, g1, g2, index, line)) {
                demote(*c2);
            }
        }
    }
}

}  // namespace

RedundantConstraintsOverSymmetryConstraintRemovalAlgo::RedundantConstraintsOverSymmetryConstraintRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantConstraintsOverSymmetryConstraintRemovalAlgo::~RedundantConstraintsOverSymmetryConstraintRemovalAlgo() =
    default;

// Only judges and changes nothing; demoteMirrorRelations acts on the answer. c1 is the relation
// taken as given and c2 the one that may be superfluous, so swapping them can change the result
// for perpendicular constraints.
bool RedundantConstraintsOverSymmetryConstraintRemovalAlgo::impliedBySymmetry(
    const std::shared_ptr<FungibleConstraint>& c1, const std::shared_ptr<FungibleConstraint>& c2,
    const std::shared_ptr<IViewGeometry>& g1, const std::shared_ptr<IViewGeometry>& g2,
    const GeomToConstraintsMap& index, const std::shared_ptr<IViewLine>& line)
{
    if (!c1 || !c2 || c1->type() != c2->type()) {
        return false;
    }
    switch (c1->type()) {
    case ConstraintType::LinearDimension:
    case ConstraintType::OffsetDimension:
    case ConstraintType::ConcentricCirclesDimension:
    case ConstraintType::ParallelConstraint: {
        // Mirrored curve pairs are examined without a line, so these four types can match only in
        // the first pass of execute.
        if (!line) {
            return false;
        }
        const auto first = c1->getGeometries();
        const auto second = c2->getGeometries();
        const std::shared_ptr<IViewGeometry> symmetryLine = line;
        // Example: a dimension from g1 to the symmetry line and one from g2 to the same line
        // measure equal distances, so the second adds nothing. The size check rejects proposals
        // that involve further geometry.
        return first.size() == 2 && second.size() == 2 && holdsGeometry(first, symmetryLine) &&
               holdsGeometry(second, symmetryLine);
    }
    case ConstraintType::HorizontalConstraint:
    case ConstraintType::VerticalConstraint:
        // The geometries are not looked at, so a horizontal constraint that refers to both g1 and
        // g2 is found on both sides and matches itself.
        return true;
    case ConstraintType::PerpendicularConstraint: {
        const auto first = c1->getGeometries();
        const auto second = c2->getGeometries();
        // partnerOf reads two entries, so this check has to come before it.
        if (first.size() != 2 || second.size() != 2) {
            return false;
        }
        const auto partner1 = partnerOf(first, g1);
        const auto partner2 = partnerOf(second, g2);
        if (!partner1 || !partner2) {
            return false;
        }
        if (areSymmetric(index, partner1, partner2)) {
            return true;
        }
        const auto ends1 = lineEnds(first);
        const auto ends2 = lineEnds(second);
        // With no line on c1's side there is no end point left to disprove the mirroring, so the
        // condition counts as met. This test must stay ahead of the one on ends2: in the other
        // order, two empty lists would give false.
        if (ends1.empty()) {
            return true;
        }
        if (ends2.empty()) {
            return false;
        }
        // The check runs one way: each end on c1's side needs a symmetric end on c2's side, while
        // surplus ends of c2 do not matter. Two lines that share a corner contribute 3 ends, so at
        // most 9 look-ups are made.
        for (const auto& end1 : ends1) {
            bool mirrored = false;
            for (const auto& end2 : ends2) {
                if (areSymmetric(index, end1, end2)) {
                    mirrored = true;
                    break;
                }
            }
            if (!mirrored) {
                return false;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

// Makes two passes over one list of symmetry constraints collected up front: first the geometries
// each constraint names, then the curves whose two ends are both symmetric points.
bool RedundantConstraintsOverSymmetryConstraintRemovalAlgo::execute()
{
    if (mContext.viewContexts.empty() || mContext.recipe == nullptr) {
        return false;
    }
    const DimensionRecipe& recipe = *mContext.recipe;
    const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
    std::vector<std::shared_ptr<SymmetryConstraint>> symmetries;
    for (const auto& proposal : RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::SymmetryConstraint})) {
        if (auto symmetry = std::dynamic_pointer_cast<SymmetryConstraint>(proposal)) {
            symmetries.push_back(std::move(symmetry));
        }
    }
    if (symmetries.empty()) {
        return false;
    }

    // The relations each symmetry implies between its own two geometries.
    for (const auto& symmetry : symmetries) {
        const auto& g1 = symmetry->geometry1();
        const auto& g2 = symmetry->geometry2();
        if (!g1 || !g2) {
            continue;
        }
        const auto arc1 = std::dynamic_pointer_cast<IViewCircArc>(g1);
        const auto arc2 = std::dynamic_pointer_cast<IViewCircArc>(g2);
        // Two open arcs pass, and so do one open and one closed; only when both are closed is
        // their equal constraint kept.
        if (arc1 && arc2 && !(isClosedArc(arc1) && isClosedArc(arc2))) {
            for (const auto& common : index.getCommonConstraints({g1, g2})) {
                if (common != symmetry && common->type() == ConstraintType::EqualConstraint) {
                    demote(*common);
                }
            }
        }
        // Runs for arcs and all other geometries alike. Relations on geometry1 are the ones kept,
        // those on geometry2 the ones demoted.
        demoteMirrorRelations(index, g1, g2, symmetry->symmetryLine());
    }

    // Symmetric point pairs in both orders, and the mirror of each point (the partner of its last pair).
    std::vector<std::pair<std::shared_ptr<IViewPoint>, std::shared_ptr<IViewPoint>>> pairs;
    for (const auto& symmetry : symmetries) {
        auto a = IViewPoint::cast(symmetry->geometry1());
        auto b = IViewPoint::cast(symmetry->geometry2());
        if (a && b) {
            // Both orders are stored so that the map built from this list can be asked from either
            // point of a symmetry.
            pairs.emplace_back(a, b);
            pairs.emplace_back(b, a);
        }
    }
    std::unordered_map<const IViewPoint*, std::shared_ptr<IViewPoint>> mirror;
    for (const auto& [a, b] : pairs) {
        // A later pair overwrites an earlier one. With P symmetric to Q and then P to R, the map
        // gives R for P, while Q still leads to P.
        mirror[a.get()] = b;
    }
    std::vector<MirroredCurvePair> records;
    for (const auto& [a, b] : pairs) {
        const auto curvesA = a->curves();
        const auto curvesB = b->curves();
        for (const auto& ca : curvesA) {
            for (const auto& cb : curvesB) {
                // A line that joins the two symmetric points is found at both of them; it is its
                // own mirror and forms no pair.
                if (!ca || !cb || ca == cb) {
                    continue;
                }
                const auto oa = RemoverSupport::otherEndPoint(ca, a);
                const auto ob = RemoverSupport::otherEndPoint(cb, b);
                if (!oa || !ob) {
                    continue;
                }
                const auto mirrored = mirror.find(oa.get());
                // Example: A mirrors C and B mirrors D. At the pair (A, C), line AB has the other
                // end B and line CD the other end D; the map gives D for B, so the two lines
                // mirror each other.
                if (mirrored == mirror.end() || mirrored->second != ob) {
                    continue;
                }
                // The same two curves turn up again from their other ends and in swapped order: AB
                // and CD are met at (A, C), (C, A), (B, D) and (D, B). Only the first find is
                // kept. A swapped second record would demote the relations of AB as well as those
                // of CD, leaving neither line with its own.
                bool known = false;
                for (const auto& record : records) {
                    if ((record.curve1 == ca && record.curve2 == cb) || (record.curve1 == cb && record.curve2 == ca)) {
                        known = true;
                        break;
                    }
                }
                if (!known) {
                    records.push_back({ca, cb, a, oa, b, ob});
                }
            }
        }
    }

    // The relations each pair of mirrored curves implies.
    for (const auto& record : records) {
        for (const auto& common : index.getCommonConstraints({record.curve1, record.curve2})) {
            if (common->type() == ConstraintType::EqualConstraint) {
                demote(*common);
            }
        }
        // Without a symmetry line, only horizontal, vertical and perpendicular constraints can
        // match here.
        demoteMirrorRelations(index, record.curve1, record.curve2, nullptr);
        const auto arc = std::dynamic_pointer_cast<IViewCircArc>(record.curve1);
        // A closed arc is left out, as is one that no proposal refers to. The centre is tested
        // last because it is used as the look-up key just below.
        if (arc && !isClosedArc(arc) && !index.getConstraints(record.curve1).empty() && arc->centerPoint()) {
            const auto onCentre = index.getConstraints(arc->centerPoint());
            for (const auto& proposal : onCentre) {
                if (proposal->type() == ConstraintType::SymmetryConstraint) {
                    demote(*proposal);
                }
            }
        }
    }
    return true;
}

}  // namespace Vemo
