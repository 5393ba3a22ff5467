// Tests of the host-data rules of Object: which copy or assignment clones, assigns, shares or drops.
#include "vemo/engine/model/Object.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace Vemo {
namespace {

// Host data with a text payload that records the last operation applied to it.
class TextData : public AppData {
public:
    // lastOperation is left as the empty string here, so an empty value later means that neither
    // clone() nor assign() has touched this object.
    explicit TextData(std::string text) : text(std::move(text)) {}

    std::shared_ptr<AppData> clone() const override
    {
        // The label goes on the copy and the original keeps its own, so a test can tell a cloned
        // object from the one it was cloned from.
        auto copy = std::make_shared<TextData>(text);
        copy->lastOperation = "cloned";
        return copy;
    }
    void assign(const std::shared_ptr<AppData>& other) override
    {
        // The cast is unchecked: other must be non-null and really hold a TextData. The tests meet
        // this by storing no other kind of host data.
        text = std::static_pointer_cast<TextData>(other)->text;
        lastOperation = "assigned";
    }
    // Copying and assigning are what these tests watch, so remapping and serialisation are empty
    // overrides.
    void remapReferences(const ObjectMap& /*copies*/) override {}
    void save(OStream& /*stream*/) const override {}
    void load(IStream& /*stream*/, const EngineDeserializer* /*deserializer*/) override {}

    std::string text;
    std::string lastOperation;
};

// Gives typed access to the payload through an unchecked cast. An object without data yields a
// null pointer, so a caller must know that data is present before reading through the result.
std::shared_ptr<TextData> dataOf(const Object& object)
{
    return std::static_pointer_cast<TextData>(object.appData());
}

TEST(ObjectTest, NewObjectCarriesNoHostData)
{
    Object object;
    EXPECT_EQ(object.appData(), nullptr);
}

TEST(ObjectTest, CopyConstructionClonesTheHostData)
{
    Object source;
    // On a non-const object appData() can be assigned to, which is how the tests attach their
    // data.
    source.appData() = std::make_shared<TextData>("a");

    Object copy(source);

    // A fatal assertion, because the lines below dereference the copy's data.
    ASSERT_NE(copy.appData(), nullptr);
    // Compares pointers, not contents: the copy must own a second data object even though its text
    // is the same.
    EXPECT_NE(copy.appData(), source.appData());
    EXPECT_EQ(dataOf(copy)->text, "a");
    EXPECT_EQ(dataOf(copy)->lastOperation, "cloned");
}

TEST(ObjectTest, CopyConstructionOfAnObjectWithoutDataGivesNone)
{
    Object source;
    Object copy(source);
    EXPECT_EQ(copy.appData(), nullptr);
}

struct AssignmentCase {
    const char* name;
    bool sourceHasData;
    bool targetHasData;
    // What the target holds afterwards.
    bool expectData;
    // Read only when expectData is true; in the rows without data it is never compared, and
    // neither are the two expected strings.
    bool expectTargetPointerKept;
    const char* expectText;
    const char* expectOperation;
};

TEST(ObjectTest, CopyAssignmentFollowsTheHostDataOfBothSides)
{
    // The four rows cover every combination of the two flags. In the first, the target starts with
    // "target" and must end with "source" inside the same TextData object; in the second, there is
    // nothing to assign into, so a new object appears, marked "cloned".
    const AssignmentCase cases[] = {
        {"both carry data: assign into the target's object", true, true, true, true, "source", "assigned"},
        {"only the source: clone", true, false, true, false, "source", "cloned"},
        {"only the target: dropped", false, true, false, false, "", ""},
        {"neither: none", false, false, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object source;
        Object target;
        if (c.sourceHasData) {
            source.appData() = std::make_shared<TextData>("source");
        }
        if (c.targetHasData) {
            target.appData() = std::make_shared<TextData>("target");
        }
        // Holding a second owner keeps the old data object alive through the assignment. Its
        // address therefore cannot be reused by a new clone, and the pointer comparison below
        // stays meaningful.
        const std::shared_ptr<AppData> targetBefore = target.appData();

        target = source;

        ASSERT_EQ(target.appData() != nullptr, c.expectData);
        // With no data left, dataOf() would return null, so the remaining checks are skipped for
        // this row.
        if (!c.expectData) {
            continue;
        }
        EXPECT_EQ(target.appData() == targetBefore, c.expectTargetPointerKept);
        // Holds for both the clone and the assign row: copy assignment must not leave the two
        // objects sharing one data object when they did not share it before.
        EXPECT_NE(target.appData(), source.appData());
        EXPECT_EQ(dataOf(target)->text, c.expectText);
        EXPECT_EQ(dataOf(target)->lastOperation, c.expectOperation);
    }
}

TEST(ObjectTest, SelfAssignmentChangesNothing)
{
    Object object;
    object.appData() = std::make_shared<TextData>("a");
    const auto before = object.appData();

    // Going through a reference avoids the compiler warning that a literal self-assignment can
    // raise.
    Object& alias = object;
    object = alias;

    EXPECT_EQ(object.appData(), before);
    // The empty string shows that assign() was not called with the object's own data.
    EXPECT_EQ(dataOf(object)->lastOperation, "");
}

TEST(ObjectTest, AssignmentBetweenObjectsSharingOneDataObjectLeavesItAlone)
{
    Object source;
    source.appData() = std::make_shared<TextData>("shared");
    Object target;
    // Two different Objects now point at one TextData. Comparing the addresses of the Objects
    // would not detect this case; the data pointers have to be compared.
    target.appData() = source.appData();

    target = source;

    EXPECT_EQ(target.appData(), source.appData());
    // Neither a clone nor an assign ran, so the sharing set up above survives the assignment.
    EXPECT_EQ(dataOf(target)->lastOperation, "");
}

TEST(ObjectTest, MovesTakeThePointerAndLeaveTheSourceEmpty)
{
    Object source;
    source.appData() = std::make_shared<TextData>("a");
    // A separate owner, kept so that the pointer can still be compared after source has given it
    // up.
    const auto data = source.appData();

    Object moved(std::move(source));
    EXPECT_EQ(moved.appData(), data);
    EXPECT_EQ(source.appData(), nullptr);  // NOLINT(bugprone-use-after-move): the moved-from state is the point

    Object target;
    // The data travels from source to moved to target, and the same pointer must arrive each time,
    // with no clone made on the way.
    target = std::move(moved);
    EXPECT_EQ(target.appData(), data);
    EXPECT_EQ(moved.appData(), nullptr);  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace Vemo
