// Shared pieces of the tests of the proposal records: a small view with every kind of geometry the
// records refer to, a recipe with one proposal of each of the 21 classes that have a record, host data
// that refers to dimension points and proposals, and a description of a proposal's saved fields for
// comparing restored recipes with saved ones.
#pragma once

#include <cstdint>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/EqualConstraint.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/NoteDimensions.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/persistence/AppDataTypeManager.h"
#include "vemo/persistence/TypedStreams.h"

#include "persistence/PersistenceTestSupport.h"

namespace Vemo {
namespace PersistenceTests {

// A 40 x 20 rectangle (corners 0 to 3, sides 4 to 7, side i from corner i to corner i + 1), a hole of
// radius 4 about point 8 (circle 9), an arc about point 10 from point 11 to point 12 (arc 13), an ellipse
// about point 14 (ellipse 15) and a circle of radius 2 about point 8 (circle 16). The saved states of
// older versions kept as test data refer to these identifiers.
struct ProposalView {
    // View that owns the identifiers. makeProposalView creates it first and adds every other
    // member to it.
    std::shared_ptr<View> view;
    SketchFixtures::Rectangle rectangle;
    // Point 8, the centre of both the hole and the inner circle, which makes the two concentric.
    std::shared_ptr<ViewPoint> holeCentre;
    std::shared_ptr<ViewCircArc> hole;
    std::shared_ptr<ViewPoint> arcCentre;
    std::shared_ptr<ViewPoint> arcStart;
    std::shared_ptr<ViewPoint> arcEnd;
    std::shared_ptr<ViewCircArc> arc;
    std::shared_ptr<ViewPoint> ellipseCentre;
    std::shared_ptr<ViewEllipticalArc> ellipse;
    std::shared_ptr<ViewCircArc> innerHole;
};

// The order of the calls fixes the identifiers: the rectangle takes 0 to 7, and each later call
// takes the next number, up to 16 for the inner circle. A call inserted earlier would shift every
// number behind it and break the stored states that refer to them, so new geometry goes after the
// last call.
inline ProposalView makeProposalView()
{
    ProposalView result;
    result.view = SketchFixtures::makeView();
    result.rectangle = SketchFixtures::addRectangle(result.view, 0, 0, 40, 20);
    result.holeCentre = SketchFixtures::addPoint(result.view, 12, 9);
    result.hole = SketchFixtures::addCircle(result.view, result.holeCentre, 4);
    result.arcCentre = SketchFixtures::addPoint(result.view, 30, 10);
    result.arcStart = SketchFixtures::addPoint(result.view, 34, 10);
    result.arcEnd = SketchFixtures::addPoint(result.view, 30, 14);
    // Start (34, 10) and end (30, 14) both lie 4 from the centre (30, 10), so the three points
    // agree on one radius.
    result.arc = SketchFixtures::addArc(result.view, result.arcCentre, result.arcStart, result.arcEnd);
    result.ellipseCentre = SketchFixtures::addPoint(result.view, 20, 5);
    result.ellipse = SketchFixtures::addEllipse(result.view, result.ellipseCentre, 3, 1);
    // Added last although it belongs to point 8, so that the identifiers before it keep their
    // values.
    result.innerHole = SketchFixtures::addCircle(result.view, result.holeCentre, 2);
    return result;
}

// Host data of a proposal: a dimension point and another proposal that the state holds elsewhere.
class ProposalNote : public AppData {
public:
    static constexpr std::uint8_t kTypeId = 70;

    // Defining the class does not register it; this call enters it under kTypeId.
    static void registerType() { AppDataTypeManager::get().registerType<ProposalNote>(kTypeId); }

    // The copy constructor copies the two shared pointers, so the clone refers to the same point
    // and the same proposal as the original.
    std::shared_ptr<AppData> clone() const override { return std::make_shared<ProposalNote>(*this); }
    void assign(const std::shared_ptr<AppData>&) override {}
    // Does nothing, so a clone goes on referring to the original's objects whatever the map holds.
    void remapReferences(const ObjectMap&) override {}
    // Writes the two references under the names and in the order that load reads them. Change both
    // methods together.
    void save(OStream& stream) const override
    {
        stream.write("anchor", anchor);
        stream.write("related", related);
    }
    // The stream itself fills both pointers, so the deserializer stays unused.
    void load(IStream& stream, const EngineDeserializer*) override
    {
        stream.read("anchor", anchor);
        stream.read("related", related);
    }

    // Both references are null until a test or load sets them.
    std::shared_ptr<NonFungibleDimensionPoint> anchor;
    std::shared_ptr<FungibleConstraint> related;
};

// Gives the proposal an uncommon priority, zone and footprint (in both words), so that a restored copy
// shows every field of the proposal base.
inline std::shared_ptr<FungibleConstraint> marked(std::shared_ptr<FungibleConstraint> proposal, std::int64_t priority)
{
    // Changes the proposal in place and returns the same pointer, so that the call can be nested
    // in another one.
    proposal->setPriority(priority);
    proposal->setZone(priority % 2 == 0 ? DimensionZone::Yellow : DimensionZone::Red);
    // The remainder picks a bit of the first word and bit 70 lies in the second. Priority 101
    // gives bit 37, since 101 - 64 = 37, and its odd value gives the red zone. The priority must
    // not be negative: a negative remainder would become a huge index.
    proposal->setFootPrint(BitSet<2>::single(static_cast<std::size_t>(priority % 64)) | BitSet<2>::single(70));
    return proposal;
}

// One requirement per proposal class that has a record, in the order of ConstraintType, each proposal
// marked; the linear and the circular dimension and the rectangular pattern share the parameter, which the
// recipe's table holds. Returns the proposals in that order.
inline std::vector<std::shared_ptr<FungibleConstraint>>
addEveryProposalClass(DimensionRecipe& recipe, const ProposalView& v, const std::shared_ptr<Parameter>& shared)
{
    const auto& corners = v.rectangle.corners;
    const auto& sides = v.rectangle.sides;

    auto linear = std::make_shared<LinearDimension>(corners[0], corners[1], LinearDimension::Horizontal);
    linear->setParameter(shared);
    // Optional dimension fields are spread over the classes: this one sets text position and
    // driven flag, the angular one only the position, the concentric circles only the flag.
    linear->textPosition(KrGePoint3d(20, -5, 0));
    linear->driven(true);
    auto circular = std::make_shared<CircularDimension>(v.hole);
    circular->setIsRadial(true);
    circular->setParameter(shared);
    auto note = std::make_shared<HoleAndThreadNote>(std::vector<std::shared_ptr<IViewCurve>>{v.hole, v.innerHole});
    auto angular = std::make_shared<AngularDimension>(sides[0], sides[1]);
    // 1.5 and 2.25, like 12.5, 0.25 and 3.25 below, are exact in binary, so writing them as text
    // loses nothing.
    angular->textPosition(KrGePoint3d(1.5, 2.25, 0));
    auto elliptical = std::make_shared<EllipticalDimension>(v.ellipse, EllipticalDimension::MinorDiameter);
    // Neighbouring values differ on purpose of comparison: 2 and 1, 12.5 and 0.25, true and false.
    // Values swapped while saving or loading therefore change the description.
    auto rectangular = std::make_shared<RectangularPatternConstraint>(
        std::vector<std::shared_ptr<IViewGeometry>>{v.hole}, std::vector<std::shared_ptr<IViewGeometry>>{v.innerHole},
        2, 1, 12.5, 0.25, true, false, true, std::vector<int>{1});
    rectangular->uCountParameter(shared);
    // A second shared parameter, made with the recipe's own table. It serves as a distance here
    // and as the angle of the circular pattern, so one parameter is referred to by two pattern
    // classes.
    auto patternDistance = Parameter::make(recipe.parameterTable());
    patternDistance->setName(L"pitch");
    patternDistance->setValue(12.5);
    rectangular->uDistanceParameter(patternDistance);
    // Two suppressed occurrences against one in the rectangular pattern, because describe shows
    // only their number.
    auto circularPattern = std::make_shared<CircularPatternConstraint>(
        v.arcCentre, std::vector<std::shared_ptr<IViewGeometry>>{v.hole},
        std::vector<std::shared_ptr<IViewGeometry>>{v.innerHole}, 2, 3.25, true, std::vector<int>{0, 3});
    circularPattern->angleParameter(patternDistance);
    auto offset = std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{sides[0]},
                                                     std::vector<std::shared_ptr<IViewCurve>>{sides[2]});
    auto concentricCircles = std::make_shared<ConcentricCirclesDimension>(v.hole, v.innerHole);
    concentricCircles->driven(true);

    // The position in this list decides the priority, and with it the zone and footprint, so
    // inserting an entry changes the marks of all that follow. The proposals need not hold in the
    // view: the collinear one joins two ends of a side with a point inside the rectangle.
    const std::vector<std::shared_ptr<FungibleConstraint>> proposals = {
        linear,
        circular,
        note,
        angular,
        elliptical,
        std::make_shared<HorizontalConstraint>(sides[0]),
        std::make_shared<VerticalConstraint>(corners[0], corners[3]),
        std::make_shared<ParallelConstraint>(sides[0], sides[2]),
        std::make_shared<PerpendicularConstraint>(sides[0], sides[1]),
        std::make_shared<ConcentricConstraint>(v.hole, v.innerHole),
        std::make_shared<CollinearConstraint>(corners[0], corners[1], v.holeCentre),
        std::make_shared<EqualConstraint>(sides[1], sides[3]),
        std::make_shared<SmoothConstraint>(sides[1], v.arc),
        std::make_shared<TangentConstraint>(sides[2], v.arc),
        rectangular,
        circularPattern,
        offset,
        std::make_shared<OffsetDimension>(sides[0], corners[2]),
        concentricCircles,
        std::make_shared<ThreePointAngularDimension>(corners[1], corners[0], corners[3]),
        std::make_shared<LinearDiameterDimension>(sides[1], sides[3]),
    };
    // Incremented before use: the 21 proposals get 101 to 121, which gives them the distinct
    // footprint bits 37 to 57.
    std::int64_t priority = 100;
    for (const auto& proposal : proposals) {
        // Each proposal gets a requirement of its own, built from the same pointer that the
        // returned list holds.
        recipe.addDimension(std::make_shared<NonFungibleConstraint>(marked(proposal, ++priority)));
    }
    return proposals;
}

// ---------------------------------------------------------------------------------------------
// Descriptions

inline std::string idOf(const std::shared_ptr<IViewGeometry>& geometry)
{
    // A dash stands for a missing reference, so that it cannot be confused with identifier 0.
    return geometry ? std::to_string(geometry->id()) : std::string("-");
}

// Works for lists of curves as well as of geometries, since their pointers convert to the type
// idOf takes. Identifiers 9 and 16 give "[9 16]", an empty list "[]".
template <class List>
std::string idsOf(const List& list)
{
    std::string text = "[";
    for (const auto& geometry : list) {
        // The text already holds the bracket, so a length above 1 means that an element precedes
        // and a space is due.
        text += (text.size() > 1 ? " " : "") + idOf(geometry);
    }
    return text + "]";
}

inline std::string narrow(const std::wstring& text)
{
    std::string result;
    for (const wchar_t c : text) {
        // Characters outside ASCII all become a question mark, so names that differ only in such
        // characters read the same.
        result += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return result;
}

// Describes a parameter by its fields, not its identity: two separate parameters with equal fields
// give the same text. Whether two dimensions share one parameter has to be checked on the
// pointers.
inline std::string describe(const std::shared_ptr<Parameter>& parameter)
{
    if (!parameter) {
        return "none";
    }
    std::ostringstream text;
    text << narrow(parameter->name()) << "=" << parameter->value() << "(" << narrow(parameter->expression()) << ","
         << narrow(parameter->systemName()) << ")";
    return text.str();
}

// Every field that the record of the proposal's class saves, in a fixed form.
inline std::string describe(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal) {
        return "null";
    }
    std::ostringstream text;
    // 17 significant digits tell any two different doubles apart, so equal text means equal
    // numbers.
    text << std::setprecision(17);
    const BitSet<2> footPrint = proposal->footPrintValue();
    // The type number comes first and separates classes that share a branch below. Of host data
    // only the presence is shown, not the content.
    text << static_cast<int>(proposal->type()) << " p" << proposal->priority() << " z" << int(proposal->zone()) << " fp"
         << footPrint.word(0) << "/" << footPrint.word(1) << (proposal->appData() ? " data" : "");
    // Stands apart from the chain below, because a dimension gets these common fields and then
    // those of its own class.
    if (const auto d = std::dynamic_pointer_cast<FungibleDimension>(proposal)) {
        text << " param " << describe(d->parameter()) << " driven " << d->driven();
        if (d->textPosition()) {
            text << " text " << d->textPosition()->x << "," << d->textPosition()->y;
        }
    }
    // The first cast that succeeds decides, so a derived class must come before its base.
    // Horizontal and vertical proposals, for instance, have no branch of their own. A class that
    // matches nothing gets only the common part, so a new class needs a branch here.
    if (const auto d = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
        text << " " << idOf(d->startPoint()) << "-" << idOf(d->endPoint()) << " dir " << d->directionType();
    } else if (const auto d = std::dynamic_pointer_cast<AngularDimension>(proposal)) {
        text << " " << idOf(d->edge1()) << "," << idOf(d->edge2());
    } else if (const auto d = std::dynamic_pointer_cast<CircularDimension>(proposal)) {
        text << " " << idOf(d->edge()) << " radial " << d->isRadial();
    } else if (const auto d = std::dynamic_pointer_cast<HoleAndThreadNote>(proposal)) {
        text << " " << idsOf(d->edges());
    } else if (const auto d = std::dynamic_pointer_cast<EllipticalDimension>(proposal)) {
        text << " " << idOf(d->ellipse()) << " kind " << d->dimensionType();
    } else if (const auto d = std::dynamic_pointer_cast<ConcentricCirclesDimension>(proposal)) {
        text << " " << idOf(d->circle1()) << "," << idOf(d->circle2());
    } else if (const auto d = std::dynamic_pointer_cast<ThreePointAngularDimension>(proposal)) {
        text << " " << idOf(d->point1()) << "," << idOf(d->anglePoint()) << "," << idOf(d->point2());
    } else if (const auto d = std::dynamic_pointer_cast<LinearDiameterDimension>(proposal)) {
        text << " " << idOf(d->line()) << "," << idOf(d->geometry());
    } else if (const auto d = std::dynamic_pointer_cast<OffsetDimension>(proposal)) {
        text << " " << idOf(d->line()) << "," << idOf(d->geometry());
    } else if (const auto c = std::dynamic_pointer_cast<AxisConstraint>(proposal)) {
        text << " " << idsOf(c->geometries());
    } else if (const auto c = std::dynamic_pointer_cast<TwoCurveConstraint>(proposal)) {
        text << " " << idOf(c->edge1()) << "," << idOf(c->edge2());
    } else if (const auto c = std::dynamic_pointer_cast<CollinearConstraint>(proposal)) {
        text << " " << idsOf(c->geometries());
    } else if (const auto c = std::dynamic_pointer_cast<OffsetConstraint>(proposal)) {
        // Shows only whether a distance is set, not its value.
        text << " " << idsOf(c->parentCurveChain()) << idsOf(c->childCurveChain())
             << (c->distance() ? " distance" : "");
    } else if (const auto c = std::dynamic_pointer_cast<RectangularPatternConstraint>(proposal)) {
        // The three flags are written without separators, as in "101", and suppressed occurrences
        // as a count. A direction without geometry shows a dash, a parameter that is not set
        // "none".
        text << " " << idsOf(c->parentGeometries()) << idsOf(c->childGeometries()) << " u(" << c->uDirection().x << ","
             << c->uDirection().y << ")" << idOf(c->uDirectionGeometry()) << " v(" << c->vDirection().x << ","
             << c->vDirection().y << ")" << idOf(c->vDirectionGeometry()) << " " << c->uCount() << "x" << c->vCount()
             << " " << c->uDistance() << "/" << c->vDistance() << " " << c->isUSymmetric() << c->isVSymmetric()
             << c->isExtentDistanceType() << " suppressed " << c->suppressedOccurrences().size() << " params "
             << describe(c->uCountParameter()) << "," << describe(c->vCountParameter()) << ","
             << describe(c->uDistanceParameter()) << "," << describe(c->vDistanceParameter());
    } else if (const auto c = std::dynamic_pointer_cast<CircularPatternConstraint>(proposal)) {
        text << " " << idOf(c->center()) << idsOf(c->parentGeometries()) << idsOf(c->childGeometries()) << " "
             << c->count() << " " << c->angle() << " " << c->isSymmetric() << " suppressed "
             << c->suppressedOccurrences().size() << " params " << describe(c->countParameter()) << ","
             << describe(c->angleParameter());
    }
    return text.str();
}

// The recipe's requirements, each as the descriptions of its proposals.
inline std::vector<std::vector<std::string>> describeRequirements(const DimensionRecipe& recipe)
{
    std::vector<std::vector<std::string>> result;
    for (const auto& requirement : recipe.getDimensions()) {
        std::vector<std::string> proposals;
        if (requirement) {
            for (const auto& proposal : requirement->fungibleConstraints()) {
                proposals.push_back(describe(proposal));
            }
        }
        // A null requirement adds an empty list instead of being skipped, so positions in the
        // result match those in the recipe.
        result.push_back(proposals);
    }
    return result;
}

}  // namespace PersistenceTests
}  // namespace Vemo
