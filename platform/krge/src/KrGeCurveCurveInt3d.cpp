// Curve-curve intersection and the least distance between two curves.
// Closed forms serve line-line, line-conic and coplanar circle-circle pairs;
// every other pair goes through the generic method: both curves sampled to
// polylines, candidate segment pairs by bounding-volume trees, Newton on
// |C1(s) - C2(t)|^2, acceptance at the tolerance, merging of near points and
// collapsing of overlapping stretches to their ends.
#include "vemo/krge/KrGeCurveCurveInt3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"

#include "KrGeNumerics.h"

using namespace KrGeNum;

namespace {

// Chords per interval between break parameters. Three such intervals give 1 + 3 * 32 = 97 samples
// and 96 segments, so this number sets both the size of the trees and how near the Newton starts
// lie.
constexpr int kTrackSamplesPerPiece = 32;
// Caps the Newton runs in genericDistance. Candidates past the cap still count through the
// distance of their chord start points, which was folded into the bound during the tree walk.
constexpr std::size_t kMaxDistanceRefinements = 32;

// One meeting of the pair. s and p1 belong to the caller's first curve and t to the second,
// whichever curve drove the search; d2 is the squared distance between the two curve points and
// decides which of two merged contacts stays.
struct Contact {
    double s;
    double t;
    KrGePoint3d p1;
    double d2;
};

// ---------------------------------------------------------------- tracks

// A curve sampled to a polyline over its working parameter range.
struct Track {
    const KrGeCurve3d* curve = nullptr;
    // Finite range that is really sampled. For an unbounded line it is the stretch beside the
    // other curve, so lo and hi need not be ends of the curve.
    double lo = 0.0;
    double hi = 0.0;
    // Tell a true curve end from a place where an infinite line was merely cut. End probes run
    // just where these are set; otherwise a cut could be reported as a contact.
    bool boundedBelow = false;
    bool boundedAbove = false;
    // ts and ps run in parallel, and segment i spans entries i and i + 1, so boxes has one entry
    // fewer than they have.
    std::vector<double> ts;
    std::vector<KrGePoint3d> ps;
    std::vector<KrGeBoundBlock3d> boxes;  // per segment, grown by the chord allowance
    std::vector<double> allowance;
};

// Parameter range of an unbounded linear entity that covers the box.
void clipLinear(const KrGeCurve3d& line, const KrGeBoundBlock3d& box, double margin, double& lo, double& hi)
{
    // The box corners are projected onto the line, and the extreme parameters bound the projection
    // of the whole box. With q at the origin, v = (2,0,0) and x from 4 to 10 in the box, s runs
    // from 2 to 5; a margin of 0.2 widens that to 1.9 .. 5.1. The foot of a perpendicular from any
    // point in the box falls inside this interval, so the cut loses no nearest point on an
    // infinite line.
    const LinearData l = linearData(line);
    const double a = l.v.lengthSqrd();
    // A zero direction or an empty box gives nothing to project; the range shrinks to the
    // parameter 0, which makeTrack turns into one zero-length segment.
    if (!(a > 0.0) || box.isEmpty()) {
        lo = hi = 0.0;
        return;
    }
    KrGePoint3d mn;
    KrGePoint3d mx;
    box.getMinMaxPoints(mn, mx);
    lo = HUGE_VAL;
    hi = -HUGE_VAL;
    for (int i = 0; i < 8; ++i) {
        const KrGePoint3d c((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        const double s = (c - l.q).dotProduct(l.v) / a;
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    // margin is a length, while lo and hi are parameters, hence the division by the length of v.
    const double m = margin / std::sqrt(a);
    lo = std::max(lo - m, l.lo);
    hi = std::min(hi + m, l.hi);
    // The box lies wholly beyond an end of a half-bounded line. The range then shrinks to 0
    // clamped into the line's own range: for a line starting at 2 and open above, that is 2.
    if (!(lo <= hi)) {
        lo = hi = std::max(l.lo, std::min(l.hi, 0.0));
    }
}

bool isUnboundedLinear(const KrGeCurve3d& c)
{
    KrGeInterval iv;
    c.getInterval(iv);
    return !iv.isBounded() && dynamic_cast<const KrGeLinearEnt3d*>(&c) != nullptr;
}

// The other curve matters here just for its box, which limits an unbounded line to a finite
// stretch. The boxes are what the tree search tests; the samples supply the Newton start values.
Track makeTrack(const KrGeCurve3d& curve, const KrGeCurve3d& other, double eq)
{
    Track tr;
    tr.curve = &curve;
    KrGeInterval iv;
    curve.getInterval(iv);
    tr.boundedBelow = iv.isBoundedBelow();
    tr.boundedAbove = iv.isBoundedAbove();
    const bool linear = dynamic_cast<const KrGeLinearEnt3d*>(&curve) != nullptr;
    if (linear && !iv.isBounded()) {
        // An unbounded line has no finite box to clip against, so two of them get an empty box and
        // clipLinear settles on a single parameter.
        KrGeBoundBlock3d box = isUnboundedLinear(other) ? KrGeBoundBlock3d() : other.orthoBoundBlock();
        KrGePoint3d mn;
        KrGePoint3d mx;
        box.getMinMaxPoints(mn, mx);
        const double size = box.isEmpty() ? 0.0 : mn.distanceTo(mx);
        // The extra terms keep round-off from cutting away a contact on the border of the box.
        // They also leave a non-empty range when a flat curve is met by a line at right angles,
        // where the box corners project to one parameter.
        clipLinear(curve, box, eq + 1e-9 * size + 1e-12, tr.lo, tr.hi);
    } else {
        workingRange(curve, tr.lo, tr.hi);
    }
    Evaluator ev(curve);
    if (!(tr.hi > tr.lo)) {
        // Two equal samples still form one segment, so a degenerate range gets a leaf in the tree
        // instead of dropping out of the search.
        tr.ts = {tr.lo, tr.lo};
    } else if (linear) {
        // One chord is exact for a line, so no subdivision and, below, no allowance is needed.
        tr.ts = {tr.lo, tr.hi};
    } else {
        const std::vector<double> pieces = piecesBetween(curve, tr.lo, tr.hi);
        tr.ts.push_back(tr.lo);
        for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
            for (int i = 1; i <= kTrackSamplesPerPiece; ++i) {
                // The last sample of each interval takes the break value itself rather than an
                // interpolated one. Round-off could otherwise put the vertex beside a corner of
                // the curve, and the chord would cut that corner.
                tr.ts.push_back(i == kTrackSamplesPerPiece
                                    ? pieces[k + 1]
                                    : pieces[k] + (pieces[k + 1] - pieces[k]) *
                                                      (static_cast<double>(i) / kTrackSamplesPerPiece));
            }
        }
    }
    tr.ps.reserve(tr.ts.size());
    for (double t : tr.ts) {
        tr.ps.push_back(ev.point(t));
    }
    for (std::size_t i = 0; i + 1 < tr.ps.size(); ++i) {
        const double chord = tr.ps[i].distanceTo(tr.ps[i + 1]);
        // The curve bulges off its chord, and a box around the chord alone would let the tree
        // search discard real contacts. A full circle in 32 chords bulges by about 0.025 of a
        // chord, inside the tenth allowed here.
        const double allow = linear ? 0.0 : 0.1 * chord;
        KrGeBoundBlock3d box(tr.ps[i], tr.ps[i + 1]);
        box.swell(allow);
        tr.boxes.push_back(box);
        tr.allowance.push_back(allow);
    }
    return tr;
}

// Bounding-volume tree over the segments of a track.
struct Bvh {
    // Covers the half-open segment range [first, last). A leaf holds one segment, its index in
    // first, and has left = -1, which is the test the tree walks use. The root has index 0, so
    // callers must check that nodes is not empty before they start there.
    struct Node {
        KrGeBoundBlock3d box;
        int first = 0;
        int last = 0;
        int left = -1;
        int right = -1;
    };
    std::vector<Node> nodes;

    explicit Bvh(const Track& tr)
    {
        if (!tr.boxes.empty()) {
            // n leaves need n - 1 inner nodes, 2n - 1 in total, so the vector does not reallocate
            // while building.
            nodes.reserve(2 * tr.boxes.size());
            build(tr, 0, static_cast<int>(tr.boxes.size()));
        }
    }

    // Appends the node before its children, which puts the root at index 0, and returns its index.
    // Five segments split into [0,2) and [2,5). Nodes are addressed by index because the recursive
    // calls append to the same vector, and an index survives a reallocation where a reference
    // would not.
    int build(const Track& tr, int first, int last)
    {
        const int id = static_cast<int>(nodes.size());
        nodes.push_back(Node{});
        nodes[id].first = first;
        nodes[id].last = last;
        if (last - first == 1) {
            nodes[id].box = tr.boxes[first];
            return id;
        }
        const int mid = first + (last - first) / 2;
        const int l = build(tr, first, mid);
        const int r = build(tr, mid, last);
        nodes[id].left = l;
        nodes[id].right = r;
        // The children must be complete at this point, since a parent's box is the union of
        // theirs.
        KrGeBoundBlock3d box = nodes[l].box;
        box.extend(nodes[r].box);
        nodes[id].box = box;
        return id;
    }
};

// Per-axis gaps of two boxes, and their Euclidean distance.
void boxGaps(const KrGeBoundBlock3d& a, const KrGeBoundBlock3d& b, double g[3])
{
    KrGePoint3d amn;
    KrGePoint3d amx;
    KrGePoint3d bmn;
    KrGePoint3d bmx;
    a.getMinMaxPoints(amn, amx);
    b.getMinMaxPoints(bmn, bmx);
    for (int k = 0; k < 3; ++k) {
        // Intervals that overlap on an axis give 0; [0,2] against [5,6] gives 3, in either order
        // of the boxes.
        g[k] = std::max({0.0, bmn[k] - amx[k], amn[k] - bmx[k]});
    }
}

double boxDistance(const KrGeBoundBlock3d& a, const KrGeBoundBlock3d& b)
{
    double g[3];
    boxGaps(a, b, g);
    // No point in one box can be nearer to a point in the other than this, which is what lets
    // genericDistance prune with it.
    return std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
}

// Segment pairs whose boxes come within margin of each other (each axis).
void overlappingPairs(const Bvh& b1, int n1, const Bvh& b2, int n2, double margin,
                      std::vector<std::pair<int, int>>& out)
{
    double g[3];
    boxGaps(b1.nodes[n1].box, b2.nodes[n2].box, g);
    // Testing each axis alone is looser than the Euclidean distance: gaps of 0.9, 0.9 and 0 pass a
    // margin of 1 although the boxes are about 1.27 apart. Such extra pairs cost a refinement and
    // are then dropped by the tolerance test on the refined distance.
    if (!(g[0] <= margin && g[1] <= margin && g[2] <= margin)) {
        return;
    }
    const Bvh::Node& a = b1.nodes[n1];
    const Bvh::Node& b = b2.nodes[n2];
    const bool leafA = a.left < 0;
    const bool leafB = b.left < 0;
    if (leafA && leafB) {
        out.emplace_back(a.first, b.first);
    } else if (leafB || (!leafA && a.last - a.first >= b.last - b.first)) {
        // The node with more segments is split, or the one that is not a leaf, so both sides
        // shrink together. A leaf has no children to index and must not be split.
        overlappingPairs(b1, a.left, b2, n2, margin, out);
        overlappingPairs(b1, a.right, b2, n2, margin, out);
    } else {
        overlappingPairs(b1, n1, b2, b.left, margin, out);
        overlappingPairs(b1, n1, b2, b.right, margin, out);
    }
}

// Start parameters of a segment pair: the nearest points of the two chords.
void chordStart(const Track& t1, int i, const Track& t2, int j, double& s, double& t)
{
    // Each chord becomes a line entity with the local range 0 .. 1, so the nearest points found
    // stay within the two segments.
    LinearData a;
    a.q = t1.ps[i];
    a.v = t1.ps[i + 1] - t1.ps[i];
    a.lo = 0.0;
    a.hi = 1.0;
    LinearData b;
    b.q = t2.ps[j];
    b.v = t2.ps[j + 1] - t2.ps[j];
    b.lo = 0.0;
    b.hi = 1.0;
    double alpha = 0.0;
    double beta = 0.0;
    closestLinLin(a, b, alpha, beta);
    // Maps the chord fraction linearly to the curve's parameter: samples at 2 and 4 with alpha
    // 0.25 give 2.5. On a curved segment this is just an estimate, which refinePair improves.
    s = t1.ts[i] + alpha * (t1.ts[i + 1] - t1.ts[i]);
    t = t2.ts[j] + beta * (t2.ts[j + 1] - t2.ts[j]);
}

// ---------------------------------------------------------------- Newton

struct PairResult {
    double s;
    double t;
    double d2;
    KrGePoint3d p1;
};

// Minimises |C1(s) - C2(t)|^2 over [lo1, hi1] x [lo2, hi2]: Newton with a
// Gauss-Newton fallback, bounds by projection, and backtracking.
PairResult refinePair(Evaluator& e1, Evaluator& e2, double s, double t, double lo1, double hi1, double lo2, double hi2)
{
    const auto clamp = [](double x, double lo, double hi) { return std::max(lo, std::min(hi, x)); };
    // The start is forced into the bounds because later steps assume that s and t lie inside them.
    // A step is taken when it lowers the distance and not otherwise, so the result is no farther
    // apart than this clamped start.
    s = clamp(s, lo1, hi1);
    t = clamp(t, lo2, hi2);
    KrGeVector3d a1;
    KrGeVector3d a2;
    KrGeVector3d b1;
    KrGeVector3d b2;
    KrGePoint3d p1 = e1.point2(s, a1, a2);
    KrGePoint3d p2 = e2.point2(t, b1, b2);
    double f = dist2(p1, p2);
    // Step size below which a parameter counts as settled, scaled to the range: bounds 0 and 10
    // give 2e-14. The tiny constant keeps it above zero for an empty range at 0.
    const double epsS = 1e-15 * (std::fabs(lo1) + std::fabs(hi1) + (hi1 - lo1)) + 1e-300;
    const double epsT = 1e-15 * (std::fabs(lo2) + std::fabs(hi2) + (hi2 - lo2)) + 1e-300;
    for (int it = 0; it < 60 && f > 0.0 && std::isfinite(f); ++it) {
        const KrGeVector3d r = p1 - p2;
        // gs and gt are half the gradient of the squared distance, and h11, h22, h12 half its
        // second derivatives; the common factor 2 cancels in the Newton step.
        const double gs = a1.dotProduct(r);
        const double gt = -b1.dotProduct(r);
        const double h11 = a1.lengthSqrd() + a2.dotProduct(r);
        const double h22 = b1.lengthSqrd() - b2.dotProduct(r);
        const double h12 = -a1.dotProduct(b1);
        // A parameter is held when it sits on a bound and descent would push it outside. This is
        // decided anew in each pass, so it may leave the bound later when the gradient turns.
        const bool fixS = (s <= lo1 && gs > 0.0) || (s >= hi1 && gs < 0.0);
        const bool fixT = (t <= lo2 && gt > 0.0) || (t >= hi2 && gt < 0.0);
        double ds = 0.0;
        double dt = 0.0;
        if (!fixS && !fixT) {
            double g11 = h11;
            double g22 = h22;
            double det = g11 * g22 - h12 * h12;
            // Away from a minimum, or with parallel tangents, the full matrix may not be positive
            // definite, and Newton could head for a saddle. Dropping the curvature terms and
            // adding the small mu gives a matrix that normally yields a descent step.
            if (!(g11 > 0.0 && det > 0.0)) {
                const double mu = 1e-12 * (a1.lengthSqrd() + b1.lengthSqrd()) + 1e-300;
                g11 = a1.lengthSqrd() + mu;
                g22 = b1.lengthSqrd() + mu;
                det = g11 * g22 - h12 * h12;
            }
            if (det > 0.0) {
                // Cramer's rule for the 2 x 2 system. For C1 = (s,0), C2 = (0,t) at s = 3, t = 4,
                // gs is 3, gt is 4 and h12 is 0, so the step is (-3,-4) and lands on the crossing
                // at once.
                ds = (-gs * g22 + gt * h12) / det;
                dt = (-gt * g11 + gs * h12) / det;
            }
        } else if (!fixS) {
            // With t held, the problem has one variable; the squared speed replaces a second
            // derivative that is not positive.
            const double h = h11 > 0.0 ? h11 : a1.lengthSqrd();
            ds = h > 0.0 ? -gs / h : 0.0;
        } else if (!fixT) {
            const double h = h22 > 0.0 ? h22 : b1.lengthSqrd();
            dt = h > 0.0 ? -gt / h : 0.0;
        } else {
            // Both parameters are pressed against their bounds, so no admissible step reduces the
            // distance to first order.
            break;
        }
        // Catches a step that does not go downhill, including a zero step from a singular system,
        // and replaces it by steepest descent. Dividing by the squared speeds turns the gradient
        // into a step of parameter size.
        if (!(ds * gs + dt * gt < 0.0)) {
            const double scale = 1.0 / std::max(a1.lengthSqrd() + b1.lengthSqrd(), 1e-300);
            ds = fixS ? 0.0 : -gs * scale;
            dt = fixT ? 0.0 : -gt * scale;
        }
        bool accepted = false;
        double lambda = 1.0;
        double sn = s;
        double tn = t;
        KrGePoint3d q1;
        KrGePoint3d q2;
        KrGeVector3d c1;
        KrGeVector3d c2;
        KrGeVector3d d1;
        KrGeVector3d d2;
        double fn = f;
        for (int ls = 0; ls < 40; ++ls) {
            // Clamping each trial, not the full step once, lets the search slide along a bound
            // while the other parameter still moves.
            sn = clamp(s + lambda * ds, lo1, hi1);
            tn = clamp(t + lambda * dt, lo2, hi2);
            q1 = e1.point2(sn, c1, c2);
            q2 = e2.point2(tn, d1, d2);
            fn = dist2(q1, q2);
            // Strict decrease rules out cycling, and a distance that is not a number fails the
            // comparison and leads to a shorter step.
            if (fn < f) {
                accepted = true;
                break;
            }
            lambda *= 0.5;
        }
        if (!accepted) {
            break;
        }
        // Has to be computed before s and t are overwritten. The derivatives of the accepted trial
        // are then carried over, so the next pass needs no new evaluation.
        const bool converged = std::fabs(sn - s) <= epsS && std::fabs(tn - t) <= epsT;
        s = sn;
        t = tn;
        p1 = q1;
        p2 = q2;
        a1 = c1;
        a2 = c2;
        b1 = d1;
        b2 = d2;
        f = fn;
        if (converged) {
            break;
        }
    }
    return PairResult{s, t, f, p1};
}

// ---------------------------------------------------------------- post-processing

// Sort by the parameter on curve 1 and merge points within eq (the closer pair stays).
void sortAndMerge(std::vector<Contact>& hits, double eq)
{
    std::stable_sort(hits.begin(), hits.end(), [](const Contact& a, const Contact& b) { return a.s < b.s; });
    // All pairs for the usual handful of points; neighbours in parameter
    // order only for the long lists of overlapping stretches.
    const bool allPairs = hits.size() <= 64;
    std::vector<Contact> out;
    for (const Contact& h : hits) {
        bool merged = false;
        for (std::size_t i = allPairs ? 0 : (out.empty() ? 0 : out.size() - 1); i < out.size(); ++i) {
            Contact& o = out[i];
            // Nearness is judged by the points on curve 1, not by parameters, so on a closed curve
            // a contact at the start and one at the end parameter can merge although they are far
            // apart in the sorted order.
            if (std::sqrt(dist2(o.p1, h.p1)) <= eq) {
                if (h.d2 < o.d2) {
                    o = h;
                }
                merged = true;
                break;
            }
        }
        if (!merged) {
            out.push_back(h);
        }
    }
    // Replacing a kept contact by a closer one also changes its s. If a hit at the end of a closed
    // curve displaces the one at its start, the list is out of order until this second sort.
    std::stable_sort(out.begin(), out.end(), [](const Contact& a, const Contact& b) { return a.s < b.s; });
    hits.swap(out);
}

// Curve 1 stays within eq of curve 2 between two hits.
bool connected(const Track& t1, const Track& t2, Evaluator& e2, const Contact& h0, const Contact& h1, double eq)
{
    const double tlo = std::max(t2.lo, std::min(h0.t, h1.t));
    const double thi = std::min(t2.hi, std::max(h0.t, h1.t));
    // Samples the stretch at its quarter points; one of them farther than eq from curve 2
    // separates the two hits.
    for (double f : {0.25, 0.5, 0.75}) {
        const KrGePoint3d p = t1.curve->evalPoint(h0.s + f * (h1.s - h0.s));
        const Closest local = closestOnPiece(e2, p, tlo, thi, 8);
        if (std::sqrt(local.d2) <= eq) {
            continue;
        }
        // The search between the two t values is tried first as it is narrow. It can miss when the
        // common stretch passes the seam of a closed curve 2 and so lies outside tlo .. thi; the
        // whole curve then has the last word.
        if (t2.curve->distanceTo(p) > eq) {
            return false;
        }
    }
    return true;
}

// Collapses each run of connected hits: an overlapping stretch keeps its two
// ends; a run no longer than the numeric resolution of a tangent contact
// keeps its closest point.
void collapseOverlaps(const Track& t1, const Track& t2, std::vector<Contact>& hits, double eq)
{
    // Expects hits in order of s, since only neighbours in the list are compared.
    if (hits.size() < 2) {
        return;
    }
    KrGeBoundBlock3d all;
    for (const KrGeBoundBlock3d& b : t1.boxes) {
        all.extend(b);
    }
    for (const KrGeBoundBlock3d& b : t2.boxes) {
        all.extend(b);
    }
    KrGePoint3d mn;
    KrGePoint3d mx;
    all.getMinMaxPoints(mn, mx);
    const double scale = all.isEmpty() ? 0.0 : mn.distanceTo(mx);
    // Near a tangent contact the gap grows with the square of the offset, so a stretch much longer
    // than eq still lies within it. With radius 50 against a line the gap is x^2 / 100, under
    // 1e-10 up to x = 1e-4; a box diagonal of 100 gives just that threshold.
    const double contact = std::max(eq, 1e-6 * scale);
    Evaluator e2(*t2.curve);
    std::vector<Contact> out;
    std::size_t k = 0;
    while (k < hits.size()) {
        std::size_t m = k;
        // Extends the run link by link. Hits strictly between its ends are dropped below, unless
        // the run is short and one of them is the closest.
        while (m + 1 < hits.size() && connected(t1, t2, e2, hits[m], hits[m + 1], eq)) {
            ++m;
        }
        if (m == k) {
            out.push_back(hits[k]);
        } else if (hits[k].p1.distanceTo(hits[m].p1) > contact) {
            out.push_back(hits[k]);
            out.push_back(hits[m]);
        } else {
            std::size_t best = k;
            for (std::size_t i = k; i <= m; ++i) {
                if (hits[i].d2 < hits[best].d2) {
                    best = i;
                }
            }
            out.push_back(hits[best]);
        }
        k = m + 1;
    }
    hits.swap(out);
}

// ---------------------------------------------------------------- pair methods

void addEndContacts(const Track& from, const KrGeCurve3d& onto, bool fromIsFirst, double eq, std::vector<Contact>& hits)
{
    // Newton started inside an overlap stops at some point of it, not at its border. Probing the
    // curve ends supplies the exact limits of a stretch that stops where a curve stops, and
    // collapseOverlaps can then keep them.
    const auto probe = [&](double param) {
        const KrGePoint3d p = from.curve->evalPoint(param);
        const double q = onto.paramOf(p);
        const KrGePoint3d c = onto.evalPoint(q);
        const double d2 = dist2(p, c);
        if (std::sqrt(d2) <= eq) {
            // When the probed end belongs to curve 2, both the parameters and the point change
            // places, so that the stored point still lies on curve 1.
            hits.push_back(fromIsFirst ? Contact{param, q, p, d2} : Contact{q, param, c, d2});
        }
    };
    if (from.boundedBelow) {
        probe(from.lo);
    }
    if (from.boundedAbove) {
        probe(from.hi);
    }
}

void genericIntersect(const KrGeCurve3d& c1, const KrGeCurve3d& c2, double eq, std::vector<Contact>& hits)
{
    const Track t1 = makeTrack(c1, c2, eq);
    const Track t2 = makeTrack(c2, c1, eq);
    const Bvh b1(t1);
    const Bvh b2(t2);
    // The recursion starts at node 0, which an empty tree does not have.
    if (b1.nodes.empty() || b2.nodes.empty()) {
        return;
    }
    std::vector<std::pair<int, int>> pairs;
    overlappingPairs(b1, 0, b2, 0, eq, pairs);
    Evaluator e1(c1);
    Evaluator e2(c2);
    for (const auto& pr : pairs) {
        double s = 0.0;
        double t = 0.0;
        chordStart(t1, pr.first, t2, pr.second, s, t);
        // The bounds are those of the whole tracks, not of the two segments, so a start near a
        // segment border may run into the neighbour. Several pairs can thus reach the same
        // contact, and sortAndMerge reduces them to one.
        const PairResult r = refinePair(e1, e2, s, t, t1.lo, t1.hi, t2.lo, t2.hi);
        if (std::sqrt(r.d2) <= eq) {
            hits.push_back(Contact{r.s, r.t, r.p1, r.d2});
        }
    }
    addEndContacts(t1, c2, true, eq, hits);
    addEndContacts(t2, c1, false, eq, hits);
    // The order matters: collapsing relies on sorted hits without duplicates, and the end contacts
    // must be in the list before it. The last pass merges points that collapsing has brought next
    // to each other.
    sortAndMerge(hits, eq);
    collapseOverlaps(t1, t2, hits, eq);
    sortAndMerge(hits, eq);
}

// Colinear lines yield the ends of their common stretch, other pairs at most one contact at their
// nearest points. Each candidate passes through probe, which clamps it to l1, finds its partner on
// l2 and applies the tolerance.
void linearLinearIntersect(const KrGeLinearEnt3d& l1, const KrGeLinearEnt3d& l2, const KrGeTol& tol, double eq,
                           std::vector<Contact>& hits)
{
    const LinearData a = linearData(l1);
    const LinearData b = linearData(l2);
    const auto probe = [&](double s) {
        s = std::max(a.lo, std::min(a.hi, s));
        const KrGePoint3d p = l1.evalPoint(s);
        const double t = l2.paramOf(p);
        const double d2 = dist2(p, l2.evalPoint(t));
        if (std::sqrt(d2) <= eq) {
            hits.push_back(Contact{s, t, p, d2});
        }
    };
    const double av = a.v.lengthSqrd();
    if (av > 0.0 && b.v.lengthSqrd() > 0.0 && l1.isColinearTo(l2, tol)) {
        // Overlap: the ends of the common stretch, in the parameters of l1.
        double sb0 = -HUGE_VAL;
        double sb1 = HUGE_VAL;
        if (std::isfinite(b.lo) && std::isfinite(b.hi)) {
            // Brings the ends of l2 into the parameters of l1. With a.q at the origin, a.v =
            // (10,0,0) and range 0 .. 1, an l2 from x = 4 to 14 gives 0.4 and 1.4; the common
            // range is 0.4 .. 1, with contacts at x = 4 and x = 10.
            sb0 = ((b.q + b.v * b.lo) - a.q).dotProduct(a.v) / av;
            sb1 = ((b.q + b.v * b.hi) - a.q).dotProduct(a.v) / av;
            // An l2 running against l1 delivers its ends in reverse order.
            if (sb0 > sb1) {
                std::swap(sb0, sb1);
            }
        }
        const double lo = std::max(a.lo, sb0);
        const double hi = std::min(a.hi, sb1);
        const double margin = eq / std::sqrt(av);
        if (lo > hi + margin) {
            return;
        }
        // The entities are end to end with a gap no wider than the tolerance: a single contact,
        // tried at the middle of the gap and clamped to l1 by probe.
        if (lo > hi) {
            probe(0.5 * (lo + hi));
        } else {
            // An infinite side has no end to report, so two coincident lines without ends produce
            // no contacts.
            if (std::isfinite(lo)) {
                probe(lo);
            }
            if (std::isfinite(hi)) {
                probe(hi);
            }
        }
        sortAndMerge(hits, eq);
        return;
    }
    double s = 0.0;
    double t = 0.0;
    closestLinLin(a, b, s, t);
    probe(s);
}

// Coplanar circles in closed form; false when the pair needs the generic method.
bool circleCircleIntersect(const KrGeCircArc3d& a1, const KrGeCircArc3d& a2, double eq, std::vector<Contact>& hits)
{
    // Returning true means the pair is decided, also when no contact was found; false hands it to
    // the generic method.
    const KrGeVector3d n = a1.normal();
    // The cross product vanishes for opposite normals as well, so circles running in opposite
    // senses are handled here too.
    if (n.crossProduct(a2.normal()).length() > 1e-12) {
        return false;
    }
    const double r1 = std::fabs(a1.radius());
    const double r2 = std::fabs(a2.radius());
    if (!(r1 > 0.0 && r2 > 0.0) || !std::isfinite(r1) || !std::isfinite(r2)) {
        return false;
    }
    const KrGeVector3d w = a2.center() - a1.center();
    if (std::fabs(w.dotProduct(n)) > eq) {
        return true;  // parallel planes farther apart than the tolerance
    }
    const KrGeVector3d inPlane = w - n * w.dotProduct(n);
    const double d = inPlane.length();
    if (d + std::fabs(r1 - r2) <= eq) {
        return false;  // the same circle within the tolerance: overlap
    }
    if (!(d > 0.0)) {
        return true;  // concentric, radii apart
    }
    const KrGeVector3d e = inPlane / d;
    const KrGeVector3d f = n.crossProduct(e);
    const KrGePoint3d c1 = a1.center();
    std::vector<KrGePoint3d> cands;
    // gapOut is positive when the circles lie apart, gapIn when one lies inside the other. At most
    // one of them can be positive; when neither is, the circles cross or touch.
    const double gapOut = d - (r1 + r2);
    const double gapIn = std::fabs(r1 - r2) - d;
    if (gapOut > 0.0) {
        if (gapOut <= eq) {
            cands.push_back(c1 + e * r1);
        }
    } else if (gapIn > 0.0) {
        if (gapIn <= eq) {
            // The touching point lies towards the second centre if circle 1 is the larger, and on
            // the far side if it is the smaller. Radii 1 and 3 with centres at 0 and 2 touch at
            // -1, which is c1 - e * r1.
            cands.push_back(r1 >= r2 ? c1 + e * r1 : c1 - e * r1);
        }
    } else {
        // x is the distance from the first centre to the common chord and h half the chord's
        // length. Radii of 5 and 5 with d = 6 give x = 3 and h = 4.
        const double x = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
        const double h2 = r1 * r1 - x * x;
        const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
        // Crossings no more than eq apart, or an h2 that is mere round-off, count as one tangent
        // point. It is set on circle 1 itself, on the side that the sign of x shows.
        if (2.0 * h <= eq || h2 <= 1e-13 * (r1 * r1 + x * x)) {
            cands.push_back(c1 + e * std::copysign(r1, x));
        } else {
            cands.push_back(c1 + e * x + f * h);
            cands.push_back(c1 + e * x - f * h);
        }
    }
    for (const KrGePoint3d& x : cands) {
        // The candidates belong to the full circles, while the inputs may be arcs. Evaluating both
        // arcs again and testing that distance drops candidates that lie off either arc.
        const double s = a1.paramOf(x);
        const KrGePoint3d q1 = a1.evalPoint(s);
        const double t = a2.paramOf(q1);
        const double d2 = dist2(q1, a2.evalPoint(t));
        if (std::sqrt(d2) <= eq) {
            hits.push_back(Contact{s, t, q1, d2});
        }
    }
    sortAndMerge(hits, eq);
    return true;
}

bool conicFrameOf(const KrGeCurve3d& c, ConicFrame& f)
{
    if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(&c)) {
        // The second axis is normal x refVec, and a circle enters as an ellipse with two equal
        // radii. For other curve types f is left untouched and false is returned.
        f = ConicFrame{arc->center(), arc->refVec(), arc->normal().crossProduct(arc->refVec()),
                       arc->normal(), arc->radius(), arc->radius()};
        return true;
    }
    if (const auto* ell = dynamic_cast<const KrGeEllipArc3d*>(&c)) {
        f = ConicFrame{ell->center(), ell->majorAxis(),   ell->minorAxis(),
                       ell->normal(), ell->majorRadius(), ell->minorRadius()};
        return true;
    }
    return false;
}

// The intersections of a linear entity with a conic as contacts of the pair in the caller's order: the
// line first (its parameter and point first) or the conic first.
void lineConicContacts(const KrGeCurve3d& line, const KrGeCurve3d& conic, const ConicFrame& f, double eq,
                       bool lineFirst, std::vector<Contact>& hits)
{
    std::vector<LineConicHit> lc;
    intersectLineConic(line, conic, f, eq, lc);
    for (const LineConicHit& h : lc) {
        hits.push_back(lineFirst ? Contact{h.lineParam, h.conicParam, h.onLine, h.d2}
                                 : Contact{h.conicParam, h.lineParam, h.onConic, h.d2});
    }
    sortAndMerge(hits, eq);
}

// The 3-D intersection of two curves.
void intersect3d(const KrGeCurve3d& c1, const KrGeCurve3d& c2, const KrGeTol& tol, double eq,
                 std::vector<Contact>& hits)
{
    // Closed forms are tried first, and the line-conic helper wants the line as its first
    // argument, hence the two mirrored branches. Circles that are not coplanar or coincide fall
    // through to the generic method.
    const auto* l1 = dynamic_cast<const KrGeLinearEnt3d*>(&c1);
    const auto* l2 = dynamic_cast<const KrGeLinearEnt3d*>(&c2);
    ConicFrame f;
    if (l1 && l2) {
        linearLinearIntersect(*l1, *l2, tol, eq, hits);
        return;
    }
    if (l1 && conicFrameOf(c2, f)) {
        lineConicContacts(c1, c2, f, eq, true, hits);
        return;
    }
    if (l2 && conicFrameOf(c1, f)) {
        lineConicContacts(c2, c1, f, eq, false, hits);
        return;
    }
    const auto* a1 = dynamic_cast<const KrGeCircArc3d*>(&c1);
    const auto* a2 = dynamic_cast<const KrGeCircArc3d*>(&c2);
    if (a1 && a2 && circleCircleIntersect(*a1, *a2, eq, hits)) {
        return;
    }
    hits.clear();
    genericIntersect(c1, c2, eq, hits);
}

// A curve seen along a direction: every point and derivative projected into
// the plane through the origin perpendicular to the unit normal.
class ProjectedCurve : public KrGeCurve3d {
public:
    // Keeps a pointer to the base without owning it, so the base must outlive this object and its
    // copies. n must have unit length, or subtracting the normal component would not project.
    ProjectedCurve(const KrGeCurve3d& base, const KrGeVector3d& n) : mBase(&base), mN(n) {}
    KrGe::EntityId type() const override { return KrGe::kCurve3d; }
    std::unique_ptr<KrGeEntity3d> copy() const override { return std::make_unique<ProjectedCurve>(*this); }

protected:
    void doGetInterval(KrGeInterval& interval) const override { mBase->getInterval(interval); }
    KrGePoint3d doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const override
    {
        KrGeVector3dArray d;
        const KrGePoint3d p = mBase->evalPoint(param, derivatives ? numDeriv : 0, d);
        if (derivatives) {
            for (const KrGeVector3d& v : d) {
                // Projection is linear, so the derivative of the projected curve is the projected
                // derivative. The parameter is unchanged, which is why range and break parameters
                // can come straight from the base.
                derivatives->append(v - mN * v.dotProduct(mN));
            }
        }
        return p - mN * p.asVector().dotProduct(mN);
    }
    void doBreakParams(KrGeDoubleArray& params) const override { KrGeCurve3dAccess::breakParams(*mBase, params); }
    bool doIsEvaluable() const override { return KrGeCurve3dAccess::isEvaluable(*mBase); }

private:
    const KrGeCurve3d* mBase;
    KrGeVector3d mN;
};

// The projection of a curve: linear entities stay linear entities.
std::unique_ptr<KrGeCurve3d> project(const KrGeCurve3d& c, const KrGeVector3d& n)
{
    // Keeping segments and lines in their own classes lets intersect3d choose the closed forms for
    // them; a ProjectedCurve passes none of its casts and goes to the generic method.
    const auto proj = [&](const KrGePoint3d& p) { return p - n * p.asVector().dotProduct(n); };
    if (const auto* seg = dynamic_cast<const KrGeLineSeg3d*>(&c)) {
        return std::make_unique<KrGeLineSeg3d>(proj(seg->startPoint()), proj(seg->endPoint()));
    }
    if (dynamic_cast<const KrGeLine3d*>(&c)) {
        const LinearData l = linearData(c);
        return std::make_unique<KrGeLine3d>(proj(l.q), l.v - n * l.v.dotProduct(n));
    }
    return std::make_unique<ProjectedCurve>(c, n);
}

// ---------------------------------------------------------------- distance

double genericDistance(const KrGeCurve3d& c1, const KrGeCurve3d& c2)
{
    const Track t1 = makeTrack(c1, c2, 0.0);
    const Track t2 = makeTrack(c2, c1, 0.0);
    const Bvh b1(t1);
    const Bvh b2(t2);
    Evaluator e1(c1);
    Evaluator e2(c2);
    // Upper bound on the distance, lowered as the search proceeds. The end probes come first,
    // since a minimum may sit at an end and a small bound prunes more of the tree walk.
    double best = HUGE_VAL;
    const auto endProbe = [&](const Track& from, const KrGeCurve3d& onto) {
        if (from.boundedBelow) {
            best = std::min(best, onto.distanceTo(from.curve->evalPoint(from.lo)));
        }
        if (from.boundedAbove) {
            best = std::min(best, onto.distanceTo(from.curve->evalPoint(from.hi)));
        }
    };
    endProbe(t1, c2);
    endProbe(t2, c1);
    if (b1.nodes.empty() || b2.nodes.empty()) {
        return best;
    }
    struct Candidate {
        double lower;
        double s;
        double t;
    };
    std::vector<Candidate> cands;
    // Branch and bound over the two trees, nearer node pairs first.
    const auto visit = [&](const auto& self, int n1, int n2) -> void {
        // The box distance is a lower estimate for everything below the two nodes, so a pair
        // already above the bound cannot improve it.
        if (boxDistance(b1.nodes[n1].box, b2.nodes[n2].box) > best) {
            return;
        }
        const Bvh::Node& a = b1.nodes[n1];
        const Bvh::Node& b = b2.nodes[n2];
        const bool leafA = a.left < 0;
        const bool leafB = b.left < 0;
        if (leafA && leafB) {
            double s = 0.0;
            double t = 0.0;
            chordStart(t1, a.first, t2, b.first, s, t);
            const double d = e1.point(s).distanceTo(e2.point(t));
            // Both points lie on the curves, so their distance is a valid upper bound even before
            // refinement and can prune the pairs visited later.
            best = std::min(best, d);
            const double chordD = boxDistance(b1.nodes[n1].box, b2.nodes[n2].box);
            cands.push_back(Candidate{chordD, s, t});
            return;
        }
        int pairs[2][2];
        if (leafB || (!leafA && a.last - a.first >= b.last - b.first)) {
            pairs[0][0] = a.left;
            pairs[0][1] = n2;
            pairs[1][0] = a.right;
            pairs[1][1] = n2;
        } else {
            pairs[0][0] = n1;
            pairs[0][1] = b.left;
            pairs[1][0] = n1;
            pairs[1][1] = b.right;
        }
        const double d0 = boxDistance(b1.nodes[pairs[0][0]].box, b2.nodes[pairs[0][1]].box);
        const double d1 = boxDistance(b1.nodes[pairs[1][0]].box, b2.nodes[pairs[1][1]].box);
        // Visiting the nearer child pair first tends to lower the bound early, so the other pair
        // is more often cut off at once.
        const int first = d1 < d0 ? 1 : 0;
        self(self, pairs[first][0], pairs[first][1]);
        self(self, pairs[1 - first][0], pairs[1 - first][1]);
    };
    visit(visit, 0, 0);
    std::stable_sort(cands.begin(), cands.end(),
                     [](const Candidate& x, const Candidate& y) { return x.lower < y.lower; });
    std::size_t refined = 0;
    for (const Candidate& c : cands) {
        // The list is sorted by lower estimate, so the first candidate above the bound ends the
        // loop: with best = 2, one at 2.5 rules out those after it. The bound may have dropped
        // since a candidate was stored, hence the new test.
        if (c.lower > best || refined >= kMaxDistanceRefinements) {
            break;
        }
        const PairResult r = refinePair(e1, e2, c.s, c.t, t1.lo, t1.hi, t2.lo, t2.hi);
        best = std::min(best, std::sqrt(r.d2));
        ++refined;
    }
    return best;
}

}  // namespace

namespace KrGeNum {

double curveDistance(const KrGeCurve3d& c1, const KrGeCurve3d& c2, double eqPoint)
{
    double d = 0.0;
    const auto* l1 = dynamic_cast<const KrGeLinearEnt3d*>(&c1);
    const auto* l2 = dynamic_cast<const KrGeLinearEnt3d*>(&c2);
    if (l1 && l2) {
        const LinearData a = linearData(c1);
        const LinearData b = linearData(c2);
        double s = 0.0;
        double t = 0.0;
        closestLinLin(a, b, s, t);
        d = c1.evalPoint(s).distanceTo(c2.evalPoint(t));
    } else {
        d = genericDistance(c1, c2);
    }
    // Distances up to eqPoint become exactly 0, so a caller can test for contact by comparing with
    // zero.
    return d <= eqPoint ? 0.0 : d;
}

}  // namespace KrGeNum

KrGeCurveCurveInt3d::KrGeCurveCurveInt3d(const KrGeCurve3d& curve1, const KrGeCurve3d& curve2,
                                         const KrGeVector3d& planeNormal, const KrGeTol& tol)
{
    const double eq = cleanTol(tol.equalPoint());
    std::vector<Contact> hits;
    // A zero plane normal asks for the true 3-D intersection; any other has both curves projected
    // along it first. If no unit vector can be formed from it, hits stays empty.
    if (!(planeNormal.lengthSqrd() > 0.0)) {
        intersect3d(curve1, curve2, tol, eq, hits);
    } else {
        const KrGeVector3d n = unitOrZero(planeNormal);
        if (n.lengthSqrd() > 0.0) {
            const std::unique_ptr<KrGeCurve3d> p1 = project(curve1, n);
            const std::unique_ptr<KrGeCurve3d> p2 = project(curve2, n);
            intersect3d(*p1, *p2, tol, eq, hits);
            for (Contact& h : hits) {
                // The contact was found on the projected curve, so its point lies in the
                // projection plane. Evaluating curve1 at the same parameter puts it back on the
                // original curve.
                h.p1 = curve1.evalPoint(h.s);
            }
        }
    }
    mHits.reserve(hits.size());
    for (const Contact& h : hits) {
        mHits.push_back(KrGeCurveCurveInt3d::Hit{h.s, h.t, h.p1});
    }
}

KrGePoint3d KrGeCurveCurveInt3d::intPoint(int index) const
{
    if (index < 0 || index >= numIntPoints()) {
        // An index out of range yields the origin, which looks the same as a real contact there;
        // compare with numIntPoints() first.
        return KrGePoint3d::kOrigin;
    }
    return mHits[static_cast<std::size_t>(index)].point1;
}

void KrGeCurveCurveInt3d::getIntParams(int index, double& param1, double& param2) const
{
    if (index < 0 || index >= numIntPoints()) {
        // Leaves param1 and param2 as the caller set them, so they should be initialised if the
        // index may be out of range.
        return;
    }
    param1 = mHits[static_cast<std::size_t>(index)].param1;
    param2 = mHits[static_cast<std::size_t>(index)].param2;
}
