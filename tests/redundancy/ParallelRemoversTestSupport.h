// Shared by the tests of the three removers that lower parallel constraints: a sketch of lines and a table
// runner comparing what changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace ParallelRemoversTest {

// The parallel lines LA (A1 to A2), LB and LC above it, LD on the straight of LA, the line T across them, the
// lines U and V, and the lone point Z.
inline const std::string kLines = R"(
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 0, "y": 5}, "B2": {"x": 10, "y": 5},
             "C1": {"x": 0, "y": 9}, "C2": {"x": 10, "y": 9}, "D1": {"x": 20, "y": 0}, "D2": {"x": 30, "y": 0},
             "T1": {"x": 40, "y": -5}, "T2": {"x": 40, "y": 15}, "U1": {"x": 50, "y": 0}, "U2": {"x": 50, "y": 10},
             "V1": {"x": 60, "y": 0}, "V2": {"x": 60, "y": 10}, "Z": {"x": 5, "y": 30}},
  "curves": {"LA": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "LB": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "LC": {"type": "SketchLine", "start_point": "C1", "end_point": "C2"},
             "LD": {"type": "SketchLine", "start_point": "D1", "end_point": "D2"},
             "T": {"type": "SketchLine", "start_point": "T1", "end_point": "T2"},
             "U": {"type": "SketchLine", "start_point": "U1", "end_point": "U2"},
             "V": {"type": "SketchLine", "start_point": "V1", "end_point": "V2"}})";

inline std::string twoLine(const char* id, const char* type, const char* one, const char* two)
{
    return std::string("\"") + id + R"(": {"type": ")" + type + R"(", "line_one": ")" + one + R"(", "line_two": ")" +
           two + R"("})";
}

inline std::string parallel(const char* id, const char* one, const char* two)
{
    return twoLine(id, "ParallelConstraint", one, two);
}

inline std::string perpendicular(const char* id, const char* one, const char* two)
{
    return twoLine(id, "PerpendicularConstraint", one, two);
}

struct Case {
    const char* name;
    std::string constraints;
    std::string dimensions;
    std::vector<std::string> dominant;
    std::vector<std::string> red;
    std::vector<std::string> expected;
};

// Each case on a fresh sketch of kLines with its proposals, a run of the remover with priorityValue 50, then
// what changed.
template <class Remover, class RemoverDef>
void runCases(const std::vector<Case>& cases, std::size_t childViews = 0)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kLines, c.constraints, c.dimensions), childViews);
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        for (const auto& id : c.red) {
            fixture.proposal(id)->setZone(DimensionZone::Red);
        }
        const auto result = fixture.template run<Remover, RemoverDef>(50);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

}  // namespace ParallelRemoversTest
}  // namespace Vemo
