// The three slot recognisers: sides, end arcs and centre curve of circular and linear slot loops.
#include "vemo/modifiers/SlotPattern.h"

#include <cmath>
#include <map>
#include <vector>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

namespace Vemo {

namespace {

using Curve = std::shared_ptr<IViewCurve>;
using Curves = std::vector<Curve>;

// The loop's lines and arcs, each in loop order.
struct LinesAndArcs {
    Curves lines;
    Curves arcs;
};

// The order of the loop is kept because the linear recognisers give out roles by position in these
// lists. A null entry fails both casts and is dropped like any other kind of curve.
LinesAndArcs splitCurves(const Loop& loop)
{
    LinesAndArcs split;
    for (const auto& curve : loop.curves()) {
        if (std::dynamic_pointer_cast<IViewLine>(curve)) {
            split.lines.push_back(curve);
        } else if (std::dynamic_pointer_cast<IViewCircArc>(curve)) {
            split.arcs.push_back(curve);
        }
    }
    return split;
}

// The position of the arc's centre point; false when the curve is no arc, has no centre point or a centre
// that is not a number (it could not key the ordered grouping).
bool centreOf(const Curve& curve, KrGePoint3d& centre)
{
    const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve);
    if (!arc || !arc->centerPoint()) {
        return false;
    }
    // The output is written before the finiteness test, so its value may be used only when the
    // result is true.
    centre = arc->centerPoint()->position();
    return std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z);
}

// The walk over the candidates, the centre curve passed over: the first met is side1, every later one
// side2 (so the last one stays).
void assignSides(const Curves& candidates, SlotPattern& pattern)
{
    // Three arcs A, C, B with C as centre give side1 A and side2 B. With a single candidate left
    // side2 stays empty, and the callers still return the pattern.
    for (const Curve& curve : candidates) {
        if (curve == pattern.centre) {
            continue;
        }
        if (!pattern.side1) {
            pattern.side1 = curve;
        } else {
            pattern.side2 = curve;
        }
    }
}

}  // namespace

std::optional<SlotPattern> getCircularSlotPattern(const std::shared_ptr<Loop>& loop, const KrGeTol& tolerance)
{
    if (!loop) {
        return std::nullopt;
    }
    std::map<KrGePoint3d, Curves, KrGePoint3dComparator> byCentre{KrGePoint3dComparator(tolerance.equalPoint())};
    for (const Curve& arc : splitCurves(*loop).arcs) {
        KrGePoint3d centre;
        // An arc without a usable centre is left out of the grouping; it does not reject the loop.
        if (centreOf(arc, centre)) {
            byCentre[centre].push_back(arc);
        }
    }
    SlotPattern pattern;
    Curves concentric;
    for (const auto& entry : byCentre) {
        const Curves& arcs = entry.second;
        // Groups of four or more arcs are ignored. The walk follows the order of the centres and
        // not of the loop: with sides about (0,0) and ends about (25,0) and (0,25), end1 is the
        // arc at (0,25).
        if (arcs.size() == 2 || arcs.size() == 3) {
            concentric = arcs;
        } else if (arcs.size() == 1) {
            (pattern.end1 ? pattern.end2 : pattern.end1) = arcs.front();
        }
    }
    // Only the ends are required. The sides may stay empty in a returned pattern, so a user of it
    // has to allow for that.
    if (!pattern.end1 || !pattern.end2) {
        return std::nullopt;
    }
    KrGePoint3d c1;
    KrGePoint3d c2;
    // The results can be ignored, because both ends came out of the grouping, which admits only
    // arcs for which centreOf succeeded.
    centreOf(pattern.end1, c1);
    centreOf(pattern.end2, c2);
    for (const Curve& arc : concentric) {
        const KrGeCurve3d* geometry = arc->curve();
        // In the same example an arc of radius 25 about (0,0) passes through both end centres and
        // becomes the centre, while sides of radius 20 and 30 do not.
        if (geometry != nullptr && geometry->isOn(c1, tolerance) && geometry->isOn(c2, tolerance)) {
            pattern.centre = arc;
            break;
        }
    }
    if (!pattern.centre && concentric.size() == 2) {
        pattern.side1 = concentric[0];
        pattern.side2 = concentric[1];
    } else {
        assignSides(concentric, pattern);
    }
    return pattern;
}

std::optional<SlotPattern> getLinearSlotPattern(const std::shared_ptr<Loop>& loop, const KrGeTol& tolerance)
{
    if (!loop) {
        return std::nullopt;
    }
    const LinesAndArcs split = splitCurves(*loop);
    if (split.arcs.size() != 2) {
        return std::nullopt;
    }
    SlotPattern pattern;
    pattern.end1 = split.arcs[0];
    pattern.end2 = split.arcs[1];
    KrGePoint3d c1;
    KrGePoint3d c2;
    // When an end has no usable centre no centre line is sought, but the loop can still fit
    // through its first two lines.
    if (centreOf(pattern.end1, c1) && centreOf(pattern.end2, c2)) {
        for (const Curve& line : split.lines) {
            // A line whose geometry is missing or not linear gives null here and is passed over.
            // For end centres (0,0) and (40,0) the line y = 0 holds both, the sides at y = 5 and y
            // = -5 neither.
            const auto* carrier = dynamic_cast<const KrGeLinearEnt3d*>(line->curve());
            if (carrier != nullptr && carrier->isOn(c1, tolerance) && carrier->isOn(c2, tolerance)) {
                pattern.centre = line;
                break;
            }
        }
    }
    if (!pattern.centre) {
        // The number of lines is checked only without a centre line; with one, the sides are
        // whatever lines remain, possibly none.
        if (split.lines.size() < 2) {
            return std::nullopt;
        }
        pattern.side1 = split.lines[0];
        pattern.side2 = split.lines[1];
    } else {
        assignSides(split.lines, pattern);
    }
    return pattern;
}

std::optional<SlotPattern> getOverallSlotPattern(const std::shared_ptr<Loop>& loop)
{
    if (!loop) {
        return std::nullopt;
    }
    const LinesAndArcs split = splitCurves(*loop);
    // The counts are the whole test, so a slot with a drawn centre line, having three lines, does
    // not fit. In a returned pattern both sides and both ends are set, and processOverallSlot
    // relies on this when it dereferences the ends.
    if (split.lines.size() != 2 || split.arcs.size() != 2) {
        return std::nullopt;
    }
    SlotPattern pattern;
    pattern.side1 = split.lines[0];
    pattern.side2 = split.lines[1];
    pattern.end1 = split.arcs[0];
    pattern.end2 = split.arcs[1];
    return pattern;
}

}  // namespace Vemo
