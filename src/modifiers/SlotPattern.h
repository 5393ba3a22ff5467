// Slot pattern recognition: which curves of a loop classed as a slot are its sides, its end arcs and its
// centre curve, for the circular slots and for the linear slots drawn centre to centre, by their midpoint or
// by their overall length.
#pragma once

#include <memory>
#include <optional>

#include "vemo/krge/KrGeTol.h"

namespace Vemo {

class IViewCurve;
class Loop;

// The curves of one slot; a role the loop does not fill is empty. The pattern shares the loop's curves and
// owns nothing else.
struct SlotPattern {
    // The sides: lines of a straight slot, concentric arcs of a circular one.
    std::shared_ptr<IViewCurve> side1;
    std::shared_ptr<IViewCurve> side2;
    // The rounded ends (arcs).
    std::shared_ptr<IViewCurve> end1;
    std::shared_ptr<IViewCurve> end2;
    // The line or arc of the loop on which the centres of both end arcs lie.
    std::shared_ptr<IViewCurve> centre;
};

// The recognisers read the loop's curves in their stored order: an IViewLine counts as a line, an
// IViewCircArc as an arc, every other curve is ignored; the centre of an arc is the position of its centre
// point (an arc without one has no centre). tolerance is the equal-point and equal-vector tolerance of the
// modifier's run; its equal-point value also groups arc centres. A loop whose curves do not fit gives no
// pattern; a null loop never fits.

// A circular slot: the arcs with a centre grouped by it (points ordered by x, then y, then z, coordinates within the
// tolerance counting as equal): the last group of two or three arcs in that order is the concentric group;
// of the arcs with a centre of their own the first is end1 and the last end2 (no pattern without both). The
// centre is the first arc of the concentric group through both end-arc centres; the sides are the group's
// two arcs when it has two and no centre, else its first and last arc other than the centre.
std::optional<SlotPattern> getCircularSlotPattern(const std::shared_ptr<Loop>& loop, const KrGeTol& tolerance);

// A linear slot drawn centre to centre or by its midpoint: exactly two arcs, end1 and end2 in loop order;
// the centre is the first line through both arc centres (none when an arc has no centre); the sides are the first two
// lines when there is no centre (no pattern with fewer), else the first and the last line other than the centre.
std::optional<SlotPattern> getLinearSlotPattern(const std::shared_ptr<Loop>& loop, const KrGeTol& tolerance);

// A linear slot drawn by its overall length: exactly two lines (the sides) and two arcs (the ends), in loop
// order, and no centre.
std::optional<SlotPattern> getOverallSlotPattern(const std::shared_ptr<Loop>& loop);

}  // namespace Vemo
