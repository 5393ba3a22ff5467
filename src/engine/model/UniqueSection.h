// The part of a loop that does not repeat: for each direction of periodicity, the points of one period
// and the points worth dimensioning.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vemo {

struct NonFungibleDimensionPoint;

struct UniqueSection {
    // The point sets of the periods; exactly one list is kept, the points of one period.
    std::vector<std::vector<std::shared_ptr<NonFungibleDimensionPoint>>> perodicSets;
    // The points that lie in the section that does not repeat.
    std::vector<std::shared_ptr<NonFungibleDimensionPoint>> dimPoints;
};

struct UniqueSectionInLoop {
    // Direction of periodicity.
    enum class Type : int32_t {
        Vertical = 0,    // along the view's y axis
        Horizontal = 1,  // along the view's x axis
        Circular = 2,    // around a centre
    };

    // At most one section per direction.
    std::unordered_map<Type, std::shared_ptr<UniqueSection>> uniqueSections;
};

}  // namespace Vemo
