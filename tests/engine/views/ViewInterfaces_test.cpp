// Tests of the view interfaces: kind constants, the bookkeeping objects every view object creates,
// point casts, defaults of the overridable operations and the host feature classes.
#include "vemo/engine/views/ViewInterfaces.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/views/SketchView.h"

#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// A host curve of the generic kind, which the sketch classes do not provide; it has no geometry and does
// not override the source geometry.
std::shared_ptr<IViewGenericCurve> hostGenericCurve()
{
    // Only the id is set here; the remaining parts keep the values that CurveParts starts with.
    HostStubs::CurveParts parts;
    parts.id = 7;
    return std::make_shared<HostStubs::StubCurve<IViewGenericCurve>>(std::move(parts));
}

// One object of every kind, with the type it must report and a test of its bookkeeping object's class.
struct KindCase {
    // Given to SCOPED_TRACE, so that a failure inside a loop over the cases tells which kind it
    // concerns.
    std::string name;
    std::shared_ptr<IViewGeometry> geometry;
    GeometryType expectedType;
    // A plain function pointer holds any instantiation of implIs, which lets one table carry a
    // different class to test for in each row.
    bool (*implHasKind)(const IViewGeometryImpl*);
};

// The cast yields null for a null pointer as well as for an object of another class, so both give
// false. A class derived from Impl also passes, so true means "is a kind of Impl" and not "is
// exactly Impl".
template <class Impl>
bool implIs(const IViewGeometryImpl* impl)
{
    return dynamic_cast<const Impl*>(impl) != nullptr;
}

// The curves share three points instead of each getting its own. The apex (1, 1) is sqrt(2) away
// from both (0, 0) and (2, 0), so the start and end used for the arc lie on one circle around it.
// The generic curve is the only object that is not added to the view.
std::vector<KindCase> makeKindCases(const std::shared_ptr<View>& view)
{
    auto start = SketchFixtures::addPoint(view, 0, 0);
    auto apex = SketchFixtures::addPoint(view, 1, 1);
    auto end = SketchFixtures::addPoint(view, 2, 0);
    return {
        {"point", start, GeometryType::Point, &implIs<IViewPointImpl>},
        {"line", SketchFixtures::addLine(view, start, end), GeometryType::Line, &implIs<IViewLineImpl>},
        {"arc", SketchFixtures::addArc(view, apex, start, end), GeometryType::CircArc, &implIs<IViewCircArcImpl>},
        {"ellipse", SketchFixtures::addEllipse(view, apex, 2, 1), GeometryType::EllipticalArc,
         &implIs<IViewEllipticalArcImpl>},
        {"spline", SketchFixtures::addSpline(view, {start, apex, end}), GeometryType::Spline, &implIs<IViewSplineImpl>},
        {"conic", SketchFixtures::addConic(view, start, apex, end), GeometryType::ConicCurve,
         &implIs<IViewConicCurveImpl>},
        {"generic", hostGenericCurve(), GeometryType::GenericCurve, &implIs<IViewGenericCurveImpl>},
    };
}

TEST(ViewInterfaces, EveryKindReportsItsConstant)
{
    auto view = SketchFixtures::makeView();
    for (const auto& c : makeKindCases(view)) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.geometry->type(), c.expectedType);
    }
    // The persisted values of the kinds.
    EXPECT_EQ(static_cast<int32_t>(GeometryType::Point), 0);
    // The loop above compares enumerators by name and would still pass if they were reordered.
    // These literals fail as soon as a value shifts.
    EXPECT_EQ(static_cast<int32_t>(GeometryType::Line), 1);
    EXPECT_EQ(static_cast<int32_t>(GeometryType::CircArc), 2);
    EXPECT_EQ(static_cast<int32_t>(GeometryType::EllipticalArc), 3);
    EXPECT_EQ(static_cast<int32_t>(GeometryType::Spline), 4);
    EXPECT_EQ(static_cast<int32_t>(GeometryType::ConicCurve), 5);
    EXPECT_EQ(static_cast<int32_t>(GeometryType::GenericCurve), 6);
}

TEST(ViewInterfaces, EveryGeometryOwnsABookkeepingObjectOfItsKindPointingBack)
{
    auto view = SketchFixtures::makeView();
    for (const auto& c : makeKindCases(view)) {
        SCOPED_TRACE(c.name);
        const IViewGeometryImpl* impl = c.geometry->impl();
        // A fatal assertion, because the next lines dereference the pointer; a null ends the test
        // without looking at the remaining kinds.
        ASSERT_NE(impl, nullptr);
        // The link back is a plain address, so it is compared with the raw pointer of the owner.
        EXPECT_EQ(impl->geometry, c.geometry.get());
        EXPECT_TRUE(c.implHasKind(impl));
    }
}

TEST(ViewInterfaces, CurveAndPointBookkeepingDiffer)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 1, 0);
    auto line = SketchFixtures::addLine(view, a, b);
    // The qualified call picks the accessor of the common base, so the cast starts from the
    // general bookkeeping type and is decided at run time. A null bookkeeping object would pass
    // these checks too; that it is not null is tested for every kind above.
    EXPECT_EQ(dynamic_cast<const IViewPointImpl*>(line->IViewGeometry::impl()), nullptr);
    EXPECT_EQ(dynamic_cast<const IViewCurveImpl*>(a->IViewGeometry::impl()), nullptr);
    EXPECT_EQ(dynamic_cast<const IViewCircArcImpl*>(line->IViewGeometry::impl()), nullptr);
}

TEST(ViewInterfaces, NewPointHasNoDimensionPointLink)
{
    auto view = SketchFixtures::makeView();
    auto point = SketchFixtures::addPoint(view, 3, 4);
    ASSERT_NE(point->impl(), nullptr);
    // expired() is also true of a weak pointer that was never set, which is the state expected of
    // a fresh point.
    EXPECT_TRUE(point->impl()->dimensionPoint.expired());
}

TEST(ViewInterfaces, ViewOwnsABookkeepingObjectWithEmptyCache)
{
    auto view = SketchFixtures::makeView();
    ASSERT_NE(view->impl(), nullptr);
    EXPECT_EQ(view->impl()->view, view.get());
    // Nothing has asked for the extents yet, so the optional must still be empty.
    EXPECT_FALSE(view->impl()->cachedExtents.has_value());
}

TEST(ViewInterfaces, PointCast)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 1, 0);
    auto line = SketchFixtures::addLine(view, a, b);

    // An object of another kind gives null rather than an exception, and so does an empty pointer.
    EXPECT_EQ(IViewPoint::cast(line), nullptr);
    EXPECT_EQ(IViewPoint::cast(std::shared_ptr<IViewGeometry>()), nullptr);

    // The count is compared relative to this value because other owners of the point may exist.
    const long before = a.use_count();
    const std::shared_ptr<IViewPoint> cast = IViewPoint::cast(a);
    EXPECT_EQ(cast.get(), a.get());
    // Any temporary pointer made for the argument is gone by now, so the single extra owner is the
    // result of the cast.
    EXPECT_EQ(a.use_count(), before + 1);  // shares ownership
}

TEST(ViewInterfaces, SourceGeometryIsEmptyUnlessOverridden)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 1, 0);
    auto line = SketchFixtures::addLine(view, a, b);
    EXPECT_EQ(a->sourceGeometry(), nullptr);
    EXPECT_EQ(line->sourceGeometry(), nullptr);
    EXPECT_EQ(hostGenericCurve()->sourceGeometry(), nullptr);
}

TEST(ViewInterfaces, BaseViewHasNoParentAndSingleViewNoChildren)
{
    auto view = SketchFixtures::makeView();
    EXPECT_EQ(view->parentView(), nullptr);
    EXPECT_TRUE(view->childViews().empty());
}

TEST(ViewInterfaces, FeaturesAreRecognisedByDynamicType)
{
    // Held through the base class, so that the casts below depend on the object's run-time type
    // and not on the type of the variable.
    const std::shared_ptr<Feature> hole = std::make_shared<HoleFeature>();
    const std::shared_ptr<Feature> thread = std::make_shared<ThreadFeature>();
    const std::shared_ptr<Feature> plain = std::make_shared<Feature>();

    EXPECT_NE(std::dynamic_pointer_cast<HoleFeature>(hole), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ThreadFeature>(hole), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ThreadFeature>(thread), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<HoleFeature>(thread), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<HoleFeature>(plain), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ThreadFeature>(plain), nullptr);
}

TEST(ViewInterfaces, InterfacesAreNeitherCopyableNorMovable)
{
    // These are compile-time checks: a violation stops the build. A bookkeeping object stores the
    // plain address of its owner, which stays right only while the owner keeps its place and its
    // identity.
    static_assert(!std::is_copy_constructible_v<IView> && !std::is_copy_assignable_v<IView>);
    static_assert(!std::is_move_constructible_v<IView> && !std::is_move_assignable_v<IView>);
    static_assert(!std::is_copy_constructible_v<IViewGeometry> && !std::is_copy_assignable_v<IViewGeometry>);
    static_assert(!std::is_copy_constructible_v<ViewPoint> && !std::is_copy_assignable_v<ViewLine>);
    SUCCEED();
}

}  // namespace
}  // namespace Vemo
