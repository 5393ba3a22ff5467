// Axis-aligned bounding box of the geometry layer.
#pragma once

#include "vemo/krge/KrGePoint3d.h"

class KrGeBoundBlock3d {
public:
    // The empty box: contains nothing, disjoint from every box.
    constexpr KrGeBoundBlock3d() = default;
    // The box spanned by two corners (componentwise minimum and maximum).
    constexpr KrGeBoundBlock3d(const KrGePoint3d& p1, const KrGePoint3d& p2)
        : mMin(p1.x < p2.x ? p1.x : p2.x, p1.y < p2.y ? p1.y : p2.y, p1.z < p2.z ? p1.z : p2.z),
          mMax(p1.x < p2.x ? p2.x : p1.x, p1.y < p2.y ? p2.y : p1.y, p1.z < p2.z ? p2.z : p1.z)
    {}

    // Componentwise minimum and maximum; an empty box reports +max and -max doubles.
    void getMinMaxPoints(KrGePoint3d& minPoint, KrGePoint3d& maxPoint) const;
    // Every side moves out by margin (in by a negative margin).
    KrGeBoundBlock3d& swell(double margin);
    // Grows the box to hold the point.
    KrGeBoundBlock3d& extend(const KrGePoint3d& point);
    // Grows the box to hold the other box.
    KrGeBoundBlock3d& extend(const KrGeBoundBlock3d& block);
    // The boxes share no point; touching boxes are not disjoint.
    bool isDisjoint(const KrGeBoundBlock3d& block) const;
    bool contains(const KrGePoint3d& point) const;
    bool isEmpty() const;
    // Always an axis-aligned box in this layer.
    constexpr bool isBox() const { return true; }

private:
    static constexpr double kHuge = 1.7976931348623157e308;

    KrGePoint3d mMin{kHuge, kHuge, kHuge};
    KrGePoint3d mMax{-kHuge, -kHuge, -kHuge};
};
