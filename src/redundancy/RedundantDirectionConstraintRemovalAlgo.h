// A remover a host registers: per view, keeps one proposal that fixes the direction of each line and sends
// the other direction proposals (angular dimensions, horizontal, vertical, parallel and perpendicular
// constraints) to the red zone.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class FungibleConstraint;
class IViewLine;

// One proposal seen as an edge between lines: it fixes the direction of its one line by itself (absolute),
// or the direction of one line relative to the other.
struct DirectionConstraintWrapper {
    // Copies the lists and sorts the proposals by rank, highest first.
    DirectionConstraintWrapper(std::vector<std::shared_ptr<IViewLine>> lines,
                               std::vector<std::shared_ptr<FungibleConstraint>> constraints, bool absolute,
                               bool keptAlways);

    // One or two lines.
    std::vector<std::shared_ptr<IViewLine>> lines;
    // Highest ranked first; the wrappers the remover builds hold one proposal each.
    std::vector<std::shared_ptr<FungibleConstraint>> constraints;
    // The proposal fixes the direction of its one line by itself.
    bool absolute = false;
    // The remover never demotes the proposal (collinear constraints, offset dimensions).
    bool keptAlways = false;
};

// The first proposal of a ranks below the first proposal of b (isRankedBelow).
bool isRankedBelow(const DirectionConstraintWrapper& a, const DirectionConstraintWrapper& b);

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantDirectionConstraintRemovalAlgo,
//                    AlgoSettings<RedundantDirectionConstraintRemovalAlgoDef>>
// (a redundant-dimension remover, AlgorithmType 18, number 76); no settings value is read.
//
// For each view of the chain it looks at the proposals of that view (in any zone): angular dimensions between
// two lines, horizontal and vertical constraints on a line or on the two end points of a line, parallel and
// perpendicular constraints between two lines, collinear constraints between two lines and offset
// dimensions between two lines. The lines joined by them form groups; in each group the lines whose
// direction is held already (the line, or two of its end points, fixed or linked) need nothing, and a walk
// from a held line (else from the best absolute proposal's line, else from the group's first line) chooses
// for every line it reaches the best-ranked proposal that fixes it. Every proposal not chosen goes to the
// red zone with bit 76, except collinear constraints and offset dimensions, which are never demoted.
// Priorities do not change; nothing is deleted or merged.
class RedundantDirectionConstraintRemovalAlgo : public IRedundantDimensionRemovalAlgorithm,
                                                public RemoverFootPrint<RedundantDirectionConstraintRemovalAlgo, 76> {
public:
    explicit RedundantDirectionConstraintRemovalAlgo(Context context);
    RedundantDirectionConstraintRemovalAlgo(const RedundantDirectionConstraintRemovalAlgo&) = default;
    RedundantDirectionConstraintRemovalAlgo(RedundantDirectionConstraintRemovalAlgo&&) = default;
    ~RedundantDirectionConstraintRemovalAlgo() override;

    // True, also for a context without views.
    bool execute() override;

private:
    using Wrapper = std::shared_ptr<DirectionConstraintWrapper>;
    using Wrappers = std::vector<Wrapper>;
    using LineIndex = std::unordered_map<const IViewLine*, Wrappers>;
    // The wrapper fixing each line of a group (null: held already, or the walk's start), and the line that
    // was entered first.
    struct FixedBy {
        std::unordered_map<const IViewLine*, Wrapper> entries;
        std::shared_ptr<IViewLine> first;

        bool has(const IViewLine* line) const { return entries.count(line) != 0; }
        void enter(const std::shared_ptr<IViewLine>& line, Wrapper wrapper);
    };

    void removeRedundantInView(const RedundantDimensionRemovalContext& element,
                               const std::vector<std::shared_ptr<FungibleConstraint>>& proposals);
    Wrappers makeDirectionConstraintWrappers(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals) const;
    static Wrapper makeTwoLineWrapper(const std::shared_ptr<IViewLine>& first, const std::shared_ptr<IViewLine>& second,
                                      const std::shared_ptr<FungibleConstraint>& proposal, bool keptAlways);
    static Wrapper makeSingleLineWrapper(const std::shared_ptr<IViewLine>& line,
                                         const std::shared_ptr<FungibleConstraint>& proposal, bool keptAlways);
    FixedBy selectDirectionConstraints(const std::vector<std::shared_ptr<IViewLine>>& group,
                                       const LineIndex& index) const;
};

}  // namespace Vemo
