// The result of DimensionEngine::calculatePartComplexityMeasurement: how simple a part and one of its
// recipes are to dimension, with the counts the score is made of.
#pragma once

#include <cstdint>

namespace Vemo {

// The score is at most 90: two views, about 20 requirements with few alternatives, few small or open
// arcs and at most 70 curves; it falls as the part departs from that.
struct PartComplexityMeasurement {
    double score = 0.0;
    // Requirements of the recipe.
    std::uint32_t numberOfDimensions = 0;
    // Small circular arcs of all views (full circles included).
    std::uint32_t numberOfSmallArcs = 0;
    // Circular arcs of all views that are not closed.
    std::uint32_t numberOfOpenArcs = 0;
    // Views of the chain.
    std::uint32_t numberOfViews = 0;
    // Proposals of all requirements of the recipe.
    std::uint32_t numberOfFungibleConstraints = 0;
    // Always 0; it enters the score as a constant term.
    std::uint32_t spareCount = 0;
    // Curves of all views.
    std::uint32_t numberOfCurves = 0;
};

}  // namespace Vemo
