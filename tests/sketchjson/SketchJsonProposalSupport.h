// Helpers of the tests of constraint and dimension items: one small sketch whose points and curves the
// items name, reading it with a "constraints" and a "dimensions" section of a test's own, and the
// geometries of a read proposal in the order its class keeps them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/OffsetCurveDimension.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/TwoCurveConstraints.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace SketchJsonTest {

// Ids: the corners a (0,0), b (10,0), c (10,10), d (0,10) with the sides l1 to l4; the diagonal "x" from a
// to c, whose id is also the point's at (3,3); m, the middle of l1; the circles c1 and c2 about o; the
// quarter arc a1 about o from "as" to "ae"; the ellipse e1 about ec (radii 5 and 2); the fixed spline "sp",
// whose id is also a point's.
inline const std::string kProposalGeometry = R"(
  "points": {"a": {}, "b": {"x": 10}, "c": {"x": 10, "y": 10}, "d": {"y": 10}, "x": {"x": 3, "y": 3},
             "m": {"x": 5}, "o": {"x": 5, "y": 5}, "as": {"x": 10, "y": 5}, "ae": {"x": 5, "y": 10},
             "ec": {"x": 30}, "sp": {"x": 40, "y": 5}},
  "curves": {
    "l1": {"type": "SketchLine", "start_point": "a", "end_point": "b"},
    "l2": {"type": "SketchLine", "start_point": "b", "end_point": "c"},
    "l3": {"type": "SketchLine", "start_point": "c", "end_point": "d"},
    "l4": {"type": "SketchLine", "start_point": "d", "end_point": "a"},
    "x": {"type": "SketchLine", "start_point": "a", "end_point": "c"},
    "c1": {"type": "SketchCircle", "center_point": "o", "radius": 3},
    "c2": {"type": "SketchCircle", "center_point": "o", "radius": 4},
    "a1": {"type": "SketchArc", "start_point": "as", "end_point": "ae", "center_point": "o", "radius": 5,
           "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966},
    "e1": {"type": "SketchEllipse", "center_point": "ec", "major_axis": {"x": 1}, "major_axis_radius": 5,
           "minor_axis_radius": 2},
    "sp": {"type": "SketchFixedSpline", "degree": 1, "periodic": false, "rational": false,
           "knots": [0, 0, 1, 1], "control_points": [{"x": 40}, {"x": 50}]}})";

// A parameter object of the given name and value.
inline std::string parameter(const std::string& name, const std::string& value)
{
    return R"({"name": ")" + name + R"(", "role": "r", "value": )" + value + R"(, "type": "ModelParameter"})";
}

// The sketch above read with the given members of "constraints" and of "dimensions".
struct ProposalReading {
    JsonToViewConverter converter;
    std::shared_ptr<View> view;

    // "p:id" names a point, "c:id" a curve; an unknown id gives an empty pointer.
    std::shared_ptr<IViewGeometry> geometry(const std::string& reference) const
    {
        const std::string id = reference.substr(2);
        if (reference.compare(0, 2, "p:") == 0) {
            return pointOf(converter, id);
        }
        const auto found = converter.idToCurveMap().find(id);
        return found == converter.idToCurveMap().end() ? nullptr : found->second;
    }
    std::vector<std::shared_ptr<IViewGeometry>> geometries(const std::vector<std::string>& references) const
    {
        std::vector<std::shared_ptr<IViewGeometry>> result;
        for (const auto& reference : references) {
            result.push_back(geometry(reference));
        }
        return result;
    }
    const std::vector<std::shared_ptr<FungibleConstraint>>& proposals() const
    {
        return SketchFixtures::constraints(*view);
    }
    const std::vector<std::shared_ptr<Parameter>>& parameters() const
    {
        return SketchFixtures::parameterTable(*view)->parameters();
    }
};

inline std::unique_ptr<ProposalReading> readProposals(const std::string& constraints, const std::string& dimensions)
{
    auto reading = std::make_unique<ProposalReading>();
    reading->view = reading->converter.execute("{" + kProposalGeometry + R"(, "constraints": {)" + constraints +
                                               R"(}, "dimensions": {)" + dimensions + "}}");
    return reading;
}

// Uses every read proposal the way the engine's rooms do, so that a proposal holding an empty entry shows
// up under the sanitizers.
inline void useEveryProposal(const ProposalReading& reading)
{
    for (const auto& proposal : reading.proposals()) {
        ASSERT_NE(proposal, nullptr);
        static_cast<void>(proposal->isValid());
        static_cast<void>(proposal->view());
        static_cast<void>(proposal->getGeometries());
        static_cast<void>(proposal->getGeometriesForFCA());
        static_cast<void>(proposal->isEqual(*proposal->clone()));
        static_cast<void>(isRankedBelow(proposal.get(), proposal.get()));
    }
}

template <class T>
std::vector<std::shared_ptr<IViewGeometry>> asGeometries(const std::vector<std::shared_ptr<T>>& list)
{
    return {list.begin(), list.end()};
}

// The proposal's geometries in the order its class keeps them (constructor order): a pattern's parents,
// then its children, then a circular pattern's centre; a polygon's points, then its lines, then its
// centre; an offset-curve dimension's offset constraint's chains. A proposal whose class does not match
// its type fails the test.
inline std::vector<std::shared_ptr<IViewGeometry>> geometriesInOrder(const FungibleConstraint& proposal)
{
    using G = std::vector<std::shared_ptr<IViewGeometry>>;
    const auto* p = &proposal;
    switch (proposal.type()) {
    case ConstraintType::HorizontalConstraint:
        if (const auto* c = dynamic_cast<const HorizontalConstraint*>(p)) {
            return c->geometries();
        }
        break;
    case ConstraintType::VerticalConstraint:
        if (const auto* c = dynamic_cast<const VerticalConstraint*>(p)) {
            return c->geometries();
        }
        break;
    case ConstraintType::ParallelConstraint:
    case ConstraintType::PerpendicularConstraint:
    case ConstraintType::ConcentricConstraint:
    case ConstraintType::EqualConstraint:
    case ConstraintType::SmoothConstraint:
    case ConstraintType::TangentConstraint:
        if (const auto* c = dynamic_cast<const TwoCurveConstraint*>(p)) {
            return G{c->edge1(), c->edge2()};
        }
        break;
    case ConstraintType::CollinearConstraint:
        if (const auto* c = dynamic_cast<const CollinearConstraint*>(p)) {
            return c->geometries();
        }
        break;
    case ConstraintType::CoincidentConstraint:
        if (const auto* c = dynamic_cast<const CoincidentConstraint*>(p)) {
            return G{c->point(), c->geometry()};
        }
        break;
    case ConstraintType::MidPointConstraint:
        if (const auto* c = dynamic_cast<const MidPointConstraint*>(p)) {
            return G{c->geometry1(), c->geometry2()};
        }
        break;
    case ConstraintType::SymmetryConstraint:
        if (const auto* c = dynamic_cast<const SymmetryConstraint*>(p)) {
            return G{c->geometry1(), c->geometry2(), c->symmetryLine()};
        }
        break;
    case ConstraintType::OffsetConstraint:
        if (const auto* c = dynamic_cast<const OffsetConstraint*>(p)) {
            return c->getGeometries();
        }
        break;
    case ConstraintType::RectangularPatternConstraint:
        if (const auto* c = dynamic_cast<const RectangularPatternConstraint*>(p)) {
            G all = c->parentGeometries();
            all.insert(all.end(), c->childGeometries().begin(), c->childGeometries().end());
            return all;
        }
        break;
    case ConstraintType::CircularPatternConstraint:
        if (const auto* c = dynamic_cast<const CircularPatternConstraint*>(p)) {
            G all = c->parentGeometries();
            all.insert(all.end(), c->childGeometries().begin(), c->childGeometries().end());
            all.push_back(c->center());
            return all;
        }
        break;
    case ConstraintType::PolygonConstraint:
        if (const auto* c = dynamic_cast<const PolygonConstraint*>(p)) {
            G all = asGeometries(c->polygonPoints());
            const G lines = asGeometries(c->polygonLines());
            all.insert(all.end(), lines.begin(), lines.end());
            all.push_back(c->center());
            return all;
        }
        break;
    case ConstraintType::LinearDimension:
        if (const auto* d = dynamic_cast<const LinearDimension*>(p)) {
            return G{d->startPoint(), d->endPoint()};
        }
        break;
    case ConstraintType::AngularDimension:
        if (const auto* d = dynamic_cast<const AngularDimension*>(p)) {
            return G{d->edge1(), d->edge2()};
        }
        break;
    case ConstraintType::ThreePointAngularDimension:
        if (const auto* d = dynamic_cast<const ThreePointAngularDimension*>(p)) {
            return G{d->point1(), d->anglePoint(), d->point2()};
        }
        break;
    case ConstraintType::CircularDimension:
        if (const auto* d = dynamic_cast<const CircularDimension*>(p)) {
            return G{d->edge()};
        }
        break;
    case ConstraintType::ConcentricCirclesDimension:
        if (const auto* d = dynamic_cast<const ConcentricCirclesDimension*>(p)) {
            return G{d->circle1(), d->circle2()};
        }
        break;
    case ConstraintType::EllipticalDimension:
        if (const auto* d = dynamic_cast<const EllipticalDimension*>(p)) {
            return G{d->ellipse()};
        }
        break;
    case ConstraintType::TangentDistanceDimension:
        if (const auto* d = dynamic_cast<const TangentDistanceDimension*>(p)) {
            return G{d->geometry(), d->circleArc()};
        }
        break;
    case ConstraintType::OffsetDimension:
        if (const auto* d = dynamic_cast<const OffsetDimension*>(p)) {
            return G{d->line(), d->geometry()};
        }
        break;
    case ConstraintType::LinearDiameterDimension:
        if (const auto* d = dynamic_cast<const LinearDiameterDimension*>(p)) {
            return G{d->line(), d->geometry()};
        }
        break;
    case ConstraintType::OffsetCurveDimension:
        if (const auto* d = dynamic_cast<const OffsetCurveDimension*>(p)) {
            const auto offset = d->getOffsetConstraint().lock();
            return offset ? offset->getGeometries() : G{};
        }
        break;
    case ConstraintType::HoleAndThreadNote:
        break;
    }
    ADD_FAILURE() << "the proposal's class does not match its type " << static_cast<int>(proposal.type());
    return {};
}

}  // namespace SketchJsonTest
}  // namespace Vemo
