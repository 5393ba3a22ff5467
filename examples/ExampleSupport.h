// Printing helpers of the example host: points, zones, footprints, proposals, requirements, the analysis
// of a view, and the step runner that shows how far the engine gets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vemo/vemo.h"

namespace Example {

std::string format(const KrGePoint3d& p);
// The zones of a zone set, most significant first ("green+yellow").
std::string zoneNames(std::uint8_t zone);
// The numbers of the algorithms that made or touched a proposal.
std::string footprintNumbers(const Vemo::BitSet<2>& footprint);
// One line for a proposal, with the value it measures.
std::string describe(const Vemo::FungibleConstraint& proposal);
// The names of the registered dimension generators whose bits the footprint holds, in pipeline order;
// "no registered generator" when it holds none.
std::string generatorNames(const Vemo::BitSet<2>& footprint);
// Every requirement of the recipe with its preferred proposal, the value it measures and the generators that
// made it, zone by zone: green (what a drawing shows) first, then dominant, yellow and red.
void printRequirements(const Vemo::DimensionRecipe& recipe);
// Runs one step; a failure is printed and stops the steps after it, so the output always shows how far
// the engine got.
bool step(const char* title, const std::function<void()>& work);
const char* levelName(Vemo::JsonToViewConverterLogLevel level);
const char* directionName(Vemo::UniqueSectionInLoop::Type type);
std::string symmetryName(unsigned char mask);
// The dimension points, loops, congruent loops, symmetry and unique sections of one view.
void printAnalysis(const Vemo::AutoDimensionViewData& viewData);

}  // namespace Example
