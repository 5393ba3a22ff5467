// Printing helpers of the example host.
#include "ExampleSupport.h"

#include <exception>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <utility>

namespace Example {

using namespace Vemo;

std::string format(const KrGePoint3d& p)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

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

std::string describe(const FungibleConstraint& proposal)
{
    std::ostringstream text;
    if (const auto* linear = dynamic_cast<const LinearDimension*>(&proposal)) {
        const char* direction = linear->isHorizontal() ? "horizontal" : linear->isVertical() ? "vertical" : "aligned";
        text << direction << " linear dimension " << std::fixed << std::setprecision(2) << linear->measuringDistance()
             << " from " << format(linear->startPoint()->position()) << " to "
             << format(linear->endPoint()->position());
    } else if (const auto* note = dynamic_cast<const HoleAndThreadNote*>(&proposal)) {
        text << "hole or thread note on " << note->edges().size() << " curve(s)";
        const auto& first = note->edges().empty() ? nullptr : note->edges().front();
        if (const auto* arc = first ? dynamic_cast<const KrGeCircArc3d*>(first->curve()) : nullptr) {
            text << ", the first about " << format(arc->center());
        }
    } else {
        text << "proposal of type " << static_cast<int>(proposal.type());
    }
    return text.str();
}

std::string generatorNames(const BitSet<2>& footprint)
{
    std::string names;
    for (const auto& def : AutoDimensionAlgoManager::getManager().getAlgoDefs()) {
        if (def && def->type() == AlgorithmType::DimensionGenerator && footprint.intersects(def->getFootPrint())) {
            names += (names.empty() ? "" : ", ") + def->name();
        }
    }
    return names.empty() ? "no registered generator" : names;
}

void printRequirements(const DimensionRecipe& recipe)
{
    const auto& requirements = recipe.getDimensions();
    std::cout << "  recipe \"" << recipe.name() << "\": " << requirements.size() << " requirement(s)\n";
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const auto& requirement = requirements[i];
        const auto preferred = requirement ? requirement->getHighPriorityDim() : nullptr;
        if (!preferred) {
            std::cout << "    " << i + 1 << ". (no proposal)\n";
            continue;
        }
        std::cout << "    " << i + 1 << ". " << describe(*preferred) << "\n"
                  << "       made by " << generatorNames(preferred->footPrintValue()) << "\n"
                  << "       zone " << zoneNames(preferred->zone()) << ", priority " << preferred->priority()
                  << ", footprint " << footprintNumbers(preferred->footPrintValue()) << ", "
                  << requirement->fungibleConstraints().size() << " alternative(s)\n";
    }
}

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

const char* levelName(JsonToViewConverterLogLevel level)
{
    return level == JsonToViewConverterLogLevel::Error ? "error" : "warning";
}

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
    return "unknown";
}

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
        text += text.empty() ? "about the vertical middle" : " and the vertical middle";
    }
    return text;
}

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
            if (found != sections[i].uniqueSections.end() && found->second) {
                std::cout << "    loop " << i << " repeats " << directionName(type)
                          << "ly: " << found->second->dimPoints.size()
                          << " point(s) worth dimensioning in its unique section\n";
            }
        }
    }
}

}  // namespace Example
