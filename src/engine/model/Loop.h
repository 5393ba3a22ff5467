// A loop: one connected group of a view's geometry, with its curves, its dimension points, its canonical
// shape, an optional datum point and its contours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vemo/krge/KrGePoint3d.h"

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Vemo {

class IView;
class IViewCurve;
class IViewPoint;
class Contour;
class EngineDeserializer;
class EngineSerializer;
struct NonFungibleDimensionPoint;

enum class VemoCanonicalShapeType : int32_t {
    Unknown = 0,
    SinglePoint = 1,
    Circle = 2,
    TwoPointRectangle = 3,
    ThreePointRectangle = 4,
    CenterRectangle = 5,
    CenterCenterLinearSlot = 6,
    OverallLinearSlot = 7,
    MidpointLinearSlot = 8,
    CircularSlot = 9,
    Ellipse = 10,
    Polygon = 11,
};

// The name of the shape; "Unknown" for a value outside the enumeration.
std::string getLoopTypeString(VemoCanonicalShapeType shape);

// The points of one view by position, for the shape tests that ask whether the view has a point at a
// place (the polygon's centre, the slot's midpoint): built once per view, it answers from the few points
// near the place instead of walking every point of the view.
class ViewPointLocator {
public:
    // Indexes the view's points (none for a null view).
    explicit ViewPointLocator(const std::shared_ptr<IView>& view);

    const IView* view() const { return mView; }
    // Whether one of the view's points lies at the position within the shape tests' tolerance (1e-6).
    bool hasPointAt(const KrGePoint3d& position) const;

private:
    // The key of the bucket (dx, dy) buckets away from the one of (x, y); false when x or y gives none.
    bool bucketOf(double x, double y, int64_t dx, int64_t dy, uint64_t& key) const;

    const IView* mView = nullptr;
    double mTolerance = 0.0;
    // Points by the bucket (of the tolerance's size) their x and y fall into; points whose coordinates
    // give no bucket are kept apart and always compared.
    std::unordered_multimap<uint64_t, KrGePoint3d> mBuckets;
    std::vector<KrGePoint3d> mUnbucketed;
};

class Loop {
public:
    using Points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;
    using Contours = std::vector<std::shared_ptr<Contour>>;

    // Copies the points, gathers the curves connected to them (each curve object once, in the order met)
    // and classifies the loop.
    explicit Loop(const Points& points);
    // The same, answering the shape tests' look-ups of view points from the locator when it indexes the
    // view asked about (the loop generators build one per view).
    Loop(const Points& points, const ViewPointLocator* locator);
    // Takes the curves and points as given; the shape stays Unknown.
    Loop(const Curves& curves, const Points& points);

    // Copies share the curve, point, datum and contour objects.
    Loop(const Loop&) = default;
    Loop(Loop&&) = default;
    Loop& operator=(const Loop&) = default;
    Loop& operator=(Loop&&) = default;
    ~Loop() = default;

    const Curves& curves() const { return mCurves; }
    const Points& points() const { return mPoints; }
    const Contours& contours() const { return mContours; }
    VemoCanonicalShapeType getShapeType() const { return mShape; }

    std::shared_ptr<NonFungibleDimensionPoint> datum() const { return mDatum; }
    void set_datum(std::shared_ptr<NonFungibleDimensionPoint> datum);

    void setContours(Contours&& contours);
    void addContour(const std::shared_ptr<Contour>& contour);

    // No curve and exactly one point.
    bool isStandalonePointLoop() const;
    // Exactly one contour, covering every curve, with as many points as a closed (or open) chain of that
    // many edges has.
    bool isSingleContourLoop() const;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    Loop() = default;

    // The curves of each point, in point order (empty for an empty entry), read once for every test.
    using PointEdges = std::vector<Curves>;

    void gatherCurves(const PointEdges& edges);
    void computeLoopShape();
    void computeLoopShape(const PointEdges& edges, const ViewPointLocator* locator);
    static bool isRectangle(const Points& points);
    static bool isRectangle(const PointEdges& edges);
    static bool isPolygon(const Points& points, const Curves& curves);
    static bool isPolygon(const Points& points, const Curves& curves, const ViewPointLocator* locator);

    Curves mCurves;
    Points mPoints;
    VemoCanonicalShapeType mShape = VemoCanonicalShapeType::Unknown;
    std::shared_ptr<NonFungibleDimensionPoint> mDatum;
    Contours mContours;
};

}  // namespace Vemo
