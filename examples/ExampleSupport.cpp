// Printing helpers of the example host.
#include "ExampleSupport.h"

#include <exception>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <utility>

namespace Example {

using namespace Vemo;

// Rounds to two decimals in fixed notation and leaves z out: x 12.5 and y 3 read "(12.50, 3.00)".
// Points that differ only in z or beyond the rounding print alike, so the text is for reading and
// not for comparing.
std::string format(const KrGePoint3d& p)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

// Tests each table entry against the set and joins the hits with "+". The order of the table, not
// the value of the bits, decides the order of the names, and a set that holds none of the four
// gives "none".
std::string zoneNames(std::uint8_t zone)
{
    const std::pair<DimensionZone, const char*> names[] = {{DimensionZone::Dominant, "dominant"},
                                                           {DimensionZone::Green, "green"},
                                                           {DimensionZone::Yellow, "yellow"},
                                                           {DimensionZone::Red, "red"}};
    std::string text;
    for (const auto& [bit, name] : names) {
        if ((zone & zoneBits(bit)) != 0) {
            text += text.empty() ? name : std::string("+") + name;
        }
    }
    return text.empty() ? "none" : text;
}

// Tries the numbers 0 to 127 in ascending order, so a footprint with 14 and 127 set gives "14,127"
// whatever order the algorithms ran in.
std::string footprintNumbers(const BitSet<2>& footprint)
{
    std::string text;
    for (std::size_t bit = 0; bit < 128; ++bit) {
        if (footprint.test(bit)) {
            text += (text.empty() ? "" : ",") + std::to_string(bit);
        }
    }
    return text.empty() ? "none" : text;
}

namespace {

// Uses the same two decimals as format(), so a measured value and the coordinates beside it are
// rounded alike.
std::string number(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

// The centre of a circle or arc curve, "" when the curve is none.
std::string aboutCentre(const std::shared_ptr<IViewCurve>& curve)
{
    // A null curve and a curve that is no circular arc both end as a null arc, so a caller needs
    // no test of its own.
    const auto* arc = curve ? dynamic_cast<const KrGeCircArc3d*>(curve->curve()) : nullptr;
    // The leading space belongs to the phrase: describe() appends it directly after "arc" or
    // "circle", and nothing is left dangling when it is empty.
    return arc != nullptr ? " about " + format(arc->center()) : "";
}

}  // namespace

// The first cast that succeeds decides the wording, so a class derived from another one in this
// chain has to be tested before its base. A proposal that matches no cast is still reported, by
// the number of its type.
std::string describe(const FungibleConstraint& proposal)
{
    // This is 180 divided by pi; the measured angle is in radians, so pi/2 prints as 90.00.
    constexpr double kDegreesPerRadian = 57.29577951308232;
    std::ostringstream text;
    if (const auto* linear = dynamic_cast<const LinearDimension*>(&proposal)) {
        const char* direction = linear->isHorizontal() ? "horizontal" : linear->isVertical() ? "vertical" : "aligned";
        text << direction << " linear dimension " << number(linear->measuringDistance()) << " from "
             << format(linear->startPoint()->position()) << " to " << format(linear->endPoint()->position());
    } else if (const auto* circular = dynamic_cast<const CircularDimension*>(&proposal)) {
        // One radius serves both wordings: with radius 6 a radial dimension reads "radius 6.00 of
        // the arc" and any other "diameter 12.00 of the circle". The noun follows isRadial() and
        // not the geometry of the edge.
        const double radius = circular->radius();
        text << (circular->isRadial() ? "radius " + number(radius) : "diameter " + number(2 * radius)) << " of the "
             << (circular->isRadial() ? "arc" : "circle") << aboutCentre(circular->edge());
    } else if (const auto* note = dynamic_cast<const HoleAndThreadNote*>(&proposal)) {
        // The test for an empty list must come first, since front() of an empty container is
        // undefined. Mixing nullptr with a shared pointer makes the conditional yield a temporary,
        // whose life the reference extends to the end of the block.
        const auto& first = note->edges().empty() ? nullptr : note->edges().front();
        const auto* arc = first ? dynamic_cast<const KrGeCircArc3d*>(first->curve()) : nullptr;
        text << "hole or thread note";
        // The arc is tested twice because the diameter goes before the number of curves and the
        // centre after it. When the first curve is no circular arc, both are left out and the
        // count stands alone.
        if (arc != nullptr) {
            text << " diameter " << number(2 * arc->radius());
        }
        text << " on " << note->edges().size() << " curve(s)";
        if (arc != nullptr) {
            text << ", the first about " << format(arc->center());
        }
    } else if (const auto* angular = dynamic_cast<const AngularDimension*>(&proposal)) {
        text << "angular dimension " << number(angular->measuringAngle() * kDegreesPerRadian) << " degrees";
        KrGePoint3d vertex;
        // The vertex is filled through the argument and means something only when the call returns
        // true; otherwise the text ends after the degrees.
        if (angular->centerPoint(vertex)) {
            text << " at " << format(vertex);
        }
    } else if (const auto* elliptical = dynamic_cast<const EllipticalDimension*>(&proposal)) {
        const auto& ellipse = elliptical->ellipse();
        const auto* curve = ellipse ? dynamic_cast<const KrGeEllipArc3d*>(ellipse->curve()) : nullptr;
        // Indexed by the numeric value of the dimension type, so the order of these words has to
        // stay in step with that enumeration and with the choice of the value below.
        static const char* const kinds[] = {"major radius", "minor radius", "major diameter", "minor diameter"};
        const auto kind = static_cast<int>(elliptical->dimensionType());
        // The range test keeps a type outside the table from reading past its end.
        text << (kind >= 0 && kind < 4 ? kinds[kind] : "measure");
        if (curve != nullptr) {
            // Kinds 0 and 1 take a radius as it is, 2 and 3 double it: a minor radius of 4 prints
            // as 4.00 for kind 1 and as 8.00 for kind 3.
            const double value = kind == 0   ? curve->majorRadius()
                                 : kind == 1 ? curve->minorRadius()
                                 : kind == 2 ? 2 * curve->majorRadius()
                                             : 2 * curve->minorRadius();
            text << " " << number(value) << " of the ellipse about " << format(curve->center());
        }
    } else if (const auto* offset = dynamic_cast<const OffsetDimension*>(&proposal)) {
        text << "offset dimension " << number(offset->measuringDistance());
    } else {
        text << "proposal of type " << static_cast<int>(proposal.type());
    }
    return text.str();
}

// Reads the registry at the time of the call, so only algorithms registered by then can be named.
std::string generatorNames(const BitSet<2>& footprint)
{
    std::string names;
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        // A footprint can also carry the bits of algorithms from other stages; the type test
        // leaves those out, and they show only as numbers in footprintNumbers(). Empty registry
        // entries are skipped.
        if (def && def->type() == AlgorithmType::DimensionGenerator && footprint.intersects(def->getFootPrint())) {
            names += (names.empty() ? "" : ", ") + def->name();
        }
    }
    return names.empty() ? "no registered generator" : names;
}

// Goes over the requirements once to find those without a proposal and then twice per zone, first
// to count and then to print, because the heading with its count comes before the entries. Null
// requirements are tolerated throughout.
void printRequirements(const DimensionRecipe& recipe)
{
    const auto& requirements = recipe.getDimensions();
    std::cout << "  recipe \"" << recipe.name() << "\": " << requirements.size() << " requirement(s)\n";
    // The zone of a requirement is that of its preferred proposal; the green zone, which a drawing shows,
    // comes first, each zone in recipe order.
    const std::pair<DimensionZone, const char*> zones[] = {{DimensionZone::Green, "green"},
                                                           {DimensionZone::Dominant, "dominant"},
                                                           {DimensionZone::Yellow, "yellow"},
                                                           {DimensionZone::Red, "red"}};
    std::size_t empty = 0;
    for (const auto& requirement : requirements) {
        // The && binds tighter than the conditional, so a null requirement and one without a
        // preferred proposal both add 1.
        empty += requirement && requirement->getHighPriorityDim() ? 0 : 1;
    }
    for (const auto& [zone, zoneName] : zones) {
        std::size_t count = 0;
        for (const auto& requirement : requirements) {
            const auto preferred = requirement ? requirement->getHighPriorityDim() : nullptr;
            // Compares the single most significant zone, so a requirement is listed under one
            // heading at most even when its proposal carries several zones; the full set appears
            // in its "zones" entry.
            count += preferred && preferred->mostSignificantZone() == zone ? 1 : 0;
        }
        if (count == 0) {
            continue;
        }
        std::cout << "  " << zoneName << " zone: " << count << " requirement(s)\n";
        for (std::size_t i = 0; i < requirements.size(); ++i) {
            const auto preferred = requirements[i] ? requirements[i]->getHighPriorityDim() : nullptr;
            if (!preferred || preferred->mostSignificantZone() != zone) {
                continue;
            }
            // The number is the position in the recipe, counted from 1, and not the position
            // within the zone. Numbers can therefore jump under a heading, for example 2, 5, 6,
            // but they match those of printConstraints() for the same recipe.
            std::cout << "    " << i + 1 << ". " << describe(*preferred) << "\n"
                      << "       made by " << generatorNames(preferred->footPrintValue()) << "\n"
                      << "       zones " << zoneNames(preferred->zone()) << ", priority " << preferred->priority()
                      << ", footprint " << footprintNumbers(preferred->footPrintValue()) << ", "
                      << requirements[i]->fungibleConstraints().size() << " alternative(s)\n";
        }
    }
    if (empty != 0) {
        std::cout << "  " << empty << " requirement(s) without a proposal\n";
    }
}

// The result lets a caller chain steps with &&, so that a later one does not start after a
// failure. Work reports failure by throwing a std::exception; an exception of another type passes
// through to the caller. What the work printed before it threw stays in the output.
bool step(const char* title, const std::function<void()>& work)
{
    std::cout << "== " << title << "\n";
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        std::cout << "  stopped: " << error.what() << "\n";
        return false;
    }
}

// Every level other than Error reads "warning", the same split that printReadSummary() uses for
// its counts.
const char* levelName(JsonToViewConverterLogLevel level)
{
    return level == JsonToViewConverterLogLevel::Error ? "error" : "warning";
}

// printAnalysis() appends "ly" to the word, so a new name here has to take that ending.
const char* directionName(UniqueSectionInLoop::Type type)
{
    switch (type) {
    case UniqueSectionInLoop::Type::Vertical:
        return "vertical";
    case UniqueSectionInLoop::Type::Horizontal:
        return "horizontal";
    case UniqueSectionInLoop::Type::Circular:
        return "circular";
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when an enumerator is left out of the switch.
    return "unknown";
}

// Two independent bits: 1 gives the horizontal middle, 2 the vertical one, and 3 reads "about the
// horizontal middle and the vertical middle".
std::string symmetryName(unsigned char mask)
{
    if (mask == 0) {
        return "none";
    }
    std::string text;
    if ((mask & 1) != 0) {
        text = "about the horizontal middle";
    }
    if ((mask & 2) != 0) {
        // Whether the first bit already wrote something decides between a full phrase and a
        // continuation.
        text += text.empty() ? "about the vertical middle" : " and the vertical middle";
    }
    return text;
}

// The index of a loop ties the sections of the report together: symmetry and unique sections are
// looked up by the same index, and the congruent groups hold such indices.
void printAnalysis(const AutoDimensionViewData& viewData)
{
    const auto& points = viewData.getDimensionPoints();
    const auto& loops = viewData.loops();
    std::cout << "  view " << viewData.view()->id() << ": " << points.size() << " dimension point(s), " << loops.size()
              << " loop(s)\n";
    for (const auto& point : points) {
        std::cout << "    point " << format(point->projectedPoint()) << " holding " << point->fungiblePoints().size()
                  << " view point(s)\n";
    }
    const auto& symmetry = viewData.getLoopSymmetryInfo();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const auto& loop = loops[i];
        std::cout << "    loop " << i << ": " << getLoopTypeString(loop->getShapeType()) << ", "
                  << loop->curves().size() << " curve(s), " << loop->points().size() << " point(s), symmetric "
                  << (i < symmetry.size() ? symmetryName(symmetry[i]) : "unknown") << "\n";
    }
    for (const auto& group : viewData.getUniqueLoops()) {
        std::cout << "    congruent loops:";
        // These are indices counted from 0, the same numbers as in the "loop" lines above.
        for (const auto index : group) {
            std::cout << " " << index;
        }
        std::cout << "\n";
    }
    const auto& sections = viewData.uniqueSectionInLoops();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Report the directions in a fixed order.
        for (const auto type : {UniqueSectionInLoop::Type::Horizontal, UniqueSectionInLoop::Type::Vertical,
                                UniqueSectionInLoop::Type::Circular}) {
            const auto found = sections[i].uniqueSections.find(type);
            // A direction may be absent or stored with a null section; both are passed over, so a
            // loop without repeats adds no line.
            if (found != sections[i].uniqueSections.end() && found->second) {
                std::cout << "    loop " << i << " repeats " << directionName(type)
                          << "ly: " << found->second->dimPoints.size()
                          << " point(s) worth dimensioning in its unique section\n";
            }
        }
    }
}

}  // namespace Example
