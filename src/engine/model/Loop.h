// A loop: one connected group of a view's geometry, with its curves, its dimension points, its canonical
// shape, an optional datum point and its contours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace boost {
namespace serialization {
class access;
}  // namespace serialization
}  // namespace boost

namespace Vemo {

class IViewCurve;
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

class Loop {
public:
    using Points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;
    using Contours = std::vector<std::shared_ptr<Contour>>;

    // Copies the points, gathers the curves connected to them (each curve object once, in the order met)
    // and classifies the loop.
    explicit Loop(const Points& points);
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

    void computeLoopShape();
    static bool isRectangle(const Points& points);
    static bool isPolygon(const Points& points, const Curves& curves);

    Curves mCurves;
    Points mPoints;
    VemoCanonicalShapeType mShape = VemoCanonicalShapeType::Unknown;
    std::shared_ptr<NonFungibleDimensionPoint> mDatum;
    Contours mContours;
};

}  // namespace Vemo
