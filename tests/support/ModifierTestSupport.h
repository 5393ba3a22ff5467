// Small helpers of the modifier tests: footprints from algorithm numbers, linear dimensions between named
// points of a sketch document or a host drawing, seeding proposals and checking their descriptions case by
// case, and JSON sketches of polygons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/views/ViewInterfaces.h"

#include "support/RecipeHarness.h"

namespace Vemo {
namespace ModifierTestSupport {

// The footprint holding the bits of the algorithm numbers.
inline BitSet<2> bits(std::initializer_list<std::size_t> numbers)
{
    BitSet<2> footPrint;
    for (const std::size_t n : numbers) {
        footPrint.set(n);
    }
    return footPrint;
}

// A new linear dimension between the named points of the document or drawing.
template <class Drawing>
std::shared_ptr<LinearDimension> linear(const Drawing& drawing, const std::string& start, const std::string& end,
                                        LinearDimension::Direction direction)
{
    return std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(drawing.point(start)),
                                             std::shared_ptr<IViewPoint>(drawing.point(end)), direction);
}

// Seeds the proposal of every case (its member dimension), each a requirement of its own with the footprint
// and priority, in case order.
template <class Cases>
void seedEach(RecipeHarness& harness, const Cases& cases, const BitSet<2>& footPrint, std::int64_t priority)
{
    for (const auto& c : cases) {
        harness.seed(c.dimension, footPrint, priority);
    }
}

// The harness describes the proposal of every case as the case expects (its member expected).
template <class Cases>
void expectDescribed(const RecipeHarness& harness, const Cases& cases)
{
    for (const auto& c : cases) {
        EXPECT_EQ(harness.describe(c.dimension), c.expected);
    }
}

// A JSON sketch of the closed polygon through the points (x and y as JSON number texts): points P1 .. Pn
// and lines L1 .. Ln, Li from Pi to the next point and Ln back to P1.
inline std::string polygonJson(const std::vector<std::pair<const char*, const char*>>& points)
{
    std::string pointsText;
    std::string curvesText;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string next = std::to_string((i + 1) % points.size() + 1);
        pointsText += (i == 0 ? "" : ", ") + std::string("\"P") + n + "\": {\"x\": " + points[i].first +
                      ", \"y\": " + points[i].second + "}";
        curvesText += (i == 0 ? "" : ", ") + std::string("\"L") + n +
                      "\": {\"type\": \"SketchLine\", \"start_point\": \"P" + n + "\", \"end_point\": \"P" + next +
                      "\"}";
    }
    return "{\"points\": {" + pointsText + "}, \"curves\": {" + curvesText + "}}";
}

}  // namespace ModifierTestSupport
}  // namespace Vemo
