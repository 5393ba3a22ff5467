// Contours of a loop: chains of curves in which each curve ends where the next begins, every link
// expressed through the loop's dimension points.
#pragma once

#include <memory>
#include <vector>

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Vemo {

class IViewCurve;
class EngineDeserializer;
class EngineSerializer;
struct NonFungibleDimensionPoint;

// One curve of a contour with the dimension points at which the contour enters and leaves it.
struct ContourEdge {
public:
    ContourEdge(std::shared_ptr<IViewCurve> curve, std::shared_ptr<NonFungibleDimensionPoint> start,
                std::shared_ptr<NonFungibleDimensionPoint> end);
    ContourEdge(const ContourEdge&) = default;
    ContourEdge(ContourEdge&&) = default;
    ContourEdge& operator=(const ContourEdge&) = default;
    ContourEdge& operator=(ContourEdge&&) = default;
    ~ContourEdge() = default;

    std::shared_ptr<IViewCurve> curve;
    std::shared_ptr<NonFungibleDimensionPoint> start;
    std::shared_ptr<NonFungibleDimensionPoint> end;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    ContourEdge() = default;
};

// A chain of edges in walking order: an edge's end is the next edge's start.
class Contour {
public:
    explicit Contour(const std::vector<ContourEdge>& edges);
    Contour(const Contour&) = default;
    Contour(Contour&&) = default;
    Contour& operator=(const Contour&) = default;
    Contour& operator=(Contour&&) = default;
    ~Contour() = default;

    const std::vector<ContourEdge>& edges() const { return mEdges; }

    // Whether the chain returns to its first point: never without edges; for one edge when its start and
    // end are the same dimension point (or both are absent); otherwise when the first edge's start is
    // present and is the last edge's end.
    bool isClosed() const;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    Contour() = default;

    std::vector<ContourEdge> mEdges;
};

}  // namespace Vemo
