// Tests of host data in saved states: the type registry, the typed streams with their fourteen value
// types, the Object record of each form and its oldest version.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Object.h"
#include "vemo/persistence/AppDataTypeManager.h"
#include "vemo/persistence/Migrators.h"
#include "vemo/persistence/TypedStreams.h"

#include "persistence/PersistenceTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

constexpr std::uint8_t kNoteId = 41;
constexpr std::uint8_t kLiteralId = 42;
constexpr std::uint8_t kNullFactoryId = 43;
constexpr std::uint8_t kUnknownId = 250;

// Host data with one value of every type the streams carry.
class HostNote : public AppData {
public:
    std::shared_ptr<AppData> clone() const override { return std::make_shared<HostNote>(*this); }
    void assign(const std::shared_ptr<AppData>&) override {}
    void remapReferences(const ObjectMap&) override {}

    void save(OStream& stream) const override
    {
        stream.write("point", point);
        stream.write("proposal", proposal);
        stream.write("text", text);
        stream.write("single", single);
        stream.write("real", real);
        stream.write("u64", u64);
        stream.write("i64", i64);
        stream.write("u32", u32);
        stream.write("i32", i32);
        stream.write("u16", u16);
        stream.write("i16", i16);
        stream.write("uchar", uchar);
        stream.write("letter", letter);
        stream.write("flag", flag);
    }
    void load(IStream& stream, const EngineDeserializer* deserializer) override
    {
        stream.read("point", point);
        stream.read("proposal", proposal);
        stream.read("text", text);
        stream.read("single", single);
        stream.read("real", real);
        stream.read("u64", u64);
        stream.read("i64", i64);
        stream.read("u32", u32);
        stream.read("i32", i32);
        stream.read("u16", u16);
        stream.read("i16", i16);
        stream.read("uchar", uchar);
        stream.read("letter", letter);
        stream.read("flag", flag);
        loadedBy = deserializer;
    }

    std::shared_ptr<NonFungibleDimensionPoint> point;
    std::shared_ptr<FungibleConstraint> proposal;
    std::string text = "a <note> & \"more\"";
    float single = 0.1f;
    double real = 1.0 / 3.0;
    std::uint64_t u64 = 18446744073709551615ULL;
    std::int64_t i64 = -9223372036854775807LL - 1;
    std::uint32_t u32 = 4000000000U;
    std::int32_t i32 = -2000000000;
    std::uint16_t u16 = 65535;
    std::int16_t i16 = -32768;
    unsigned char uchar = 200;
    char letter = 'A';
    bool flag = true;
    const EngineDeserializer* loadedBy = nullptr;
};

// Host data that writes a text given as a literal.
class LiteralNote : public AppData {
public:
    std::shared_ptr<AppData> clone() const override { return std::make_shared<LiteralNote>(*this); }
    void assign(const std::shared_ptr<AppData>&) override {}
    void remapReferences(const ObjectMap&) override {}
    void save(OStream& stream) const override { stream.write("literal", "written as text"); }
    void load(IStream& stream, const EngineDeserializer*) override { stream.read("literal", text); }

    std::string text;
};

// Host data of a class that is never registered.
class UnregisteredNote : public LiteralNote {};
// Host data whose factory makes nothing.
class NullFactoryNote : public LiteralNote {};

// The old form's converter: records what it was given and makes a note of the text.
class RecordingMigrator : public ISerializedStringToAppDataMigrator {
public:
    std::shared_ptr<AppData> migrate(std::uint8_t typeId, const std::string& text) override
    {
        calls.push_back(std::to_string(typeId) + ":" + text);
        auto note = std::make_shared<LiteralNote>();
        note->text = text;
        return note;
    }
    std::vector<std::string>& calls;
    explicit RecordingMigrator(std::vector<std::string>& c) : calls(c) {}
};

void registerTypes()
{
    auto& manager = AppDataTypeManager::get();
    manager.registerType<HostNote>(kNoteId);
    manager.registerType<LiteralNote>(kLiteralId);
}

class HostData : public ::testing::TestWithParam<SerializeFormat> {
protected:
    void SetUp() override { registerTypes(); }
};

// Host data of a dimension point and of a recipe comes back with every value; a dimension point it refers
// to comes back as the very point the view data holds.
TEST_P(HostData, ValuesOfEveryTypeComeBack)
{
    auto fixture = initialisedRectangleWithHole();
    const auto& points = fixture.engine->viewChainInfo().viewData.front().getDimensionPoints();
    auto note = std::make_shared<HostNote>();
    note->point = points[3];
    points[1]->appData() = note;
    const std::uint64_t id = fixture.engine->createRecipe("recipe", false, false);
    auto recipeNote = std::make_shared<HostNote>();
    recipeNote->point = points[3];
    recipeNote->real = -2.5e-300;
    fixture.engine->recipe(id).appData() = recipeNote;

    const std::string data = save(*fixture.engine, GetParam());
    auto restored = engineOn(fixture.view);
    const EngineDeserializer deserializer(*restored, data, GetParam());
    deserializer.deserialize();

    const auto& restoredPoints = restored->viewChainInfo().viewData.front().getDimensionPoints();
    const auto loaded = std::dynamic_pointer_cast<HostNote>(restoredPoints[1]->appData());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->point, restoredPoints[3]);
    EXPECT_EQ(loaded->proposal, nullptr);
    EXPECT_EQ(loaded->text, note->text);
    EXPECT_EQ(loaded->single, note->single);
    EXPECT_EQ(loaded->real, note->real);
    EXPECT_EQ(loaded->u64, note->u64);
    EXPECT_EQ(loaded->i64, note->i64);
    EXPECT_EQ(loaded->u32, note->u32);
    EXPECT_EQ(loaded->i32, note->i32);
    EXPECT_EQ(loaded->u16, note->u16);
    EXPECT_EQ(loaded->i16, note->i16);
    EXPECT_EQ(loaded->uchar, note->uchar);
    EXPECT_EQ(loaded->letter, note->letter);
    EXPECT_EQ(loaded->flag, note->flag);
    EXPECT_EQ(loaded->loadedBy, &deserializer);
    EXPECT_EQ(restoredPoints[0]->appData(), nullptr);

    const auto loadedRecipeNote = std::dynamic_pointer_cast<HostNote>(restored->recipe(id).appData());
    ASSERT_NE(loadedRecipeNote, nullptr);
    EXPECT_EQ(loadedRecipeNote->point, restoredPoints[3]);
    EXPECT_EQ(loadedRecipeNote->real, -2.5e-300);

    EXPECT_EQ(save(*restored, GetParam()), data);
}

// A text given to the stream as a literal is written as a text.
TEST_P(HostData, LiteralsAreWrittenAsText)
{
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData() =
        std::make_shared<LiteralNote>();
    auto restored = engineOn(fixture.view);
    load(*restored, save(*fixture.engine, GetParam()), GetParam());
    const auto loaded = std::dynamic_pointer_cast<LiteralNote>(
        restored->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->text, "written as text");
}

// Host data of a class that is not registered cannot be saved.
TEST_P(HostData, UnregisteredClassesCannotBeSaved)
{
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData() =
        std::make_shared<UnregisteredNote>();
    const Thrown thrown = thrownBy([&] { save(*fixture.engine, GetParam()); });
    EXPECT_EQ(thrown.type, "std::runtime_error");
    EXPECT_EQ(thrown.what, "Type not registered");
}

// A proposal in host data needs its class registered with the archive, which only a requirement record
// does: host data of the view data, written before any requirement, cannot hold one.
TEST_P(HostData, ProposalsWithoutRecordsCannotBeSaved)
{
    auto fixture = initialisedRectangleWithHole();
    const auto& viewData = fixture.engine->viewChainInfo().viewData.front();
    auto note = std::make_shared<HostNote>();
    note->proposal =
        std::make_shared<HorizontalConstraint>(std::dynamic_pointer_cast<IViewLine>(viewData.view()->edges().front()));
    viewData.getDimensionPoints()[0]->appData() = note;
    const Thrown thrown = thrownBy([&] { save(*fixture.engine, GetParam()); });
    EXPECT_EQ(thrown.type, kArchiveException);
    EXPECT_EQ(thrown.what.rfind("unregistered class", 0), 0u) << thrown.what;
}

INSTANTIATE_TEST_SUITE_P(Forms, HostData, ::testing::ValuesIn(allFormats()),
                         [](const auto& info) { return formatName(info.param); });

// The XML form: the values follow the type identifier at the same level under the host's names, numbers
// of character types as numbers; an object without host data writes the identifier 0 alone.
TEST(HostDataXml, ValuesStandAfterTheTypeIdentifier)
{
    registerTypes();
    auto fixture = initialisedRectangleWithHole();
    const auto& points = fixture.engine->viewChainInfo().viewData.front().getDimensionPoints();
    points[1]->appData() = std::make_shared<HostNote>();
    const std::string xml = save(*fixture.engine, SerializeFormat::Xml);
    EXPECT_NE(xml.find("<appDataTypeId>0</appDataTypeId>\n\t\t\t\t\t\t\t\t</object>"), std::string::npos);
    const std::size_t id = xml.find("<appDataTypeId>41</appDataTypeId>");
    ASSERT_NE(id, std::string::npos);
    const std::size_t point = xml.find("<point>", id);
    EXPECT_EQ(xml.find_first_not_of("\t\n", xml.find('\n', id)), point);
    EXPECT_NE(xml.find("<letter>65</letter>", id), std::string::npos);
    EXPECT_NE(xml.find("<uchar>200</uchar>", id), std::string::npos);
    EXPECT_NE(xml.find("<text>a &lt;note&gt; &amp; &quot;more&quot;</text>", id), std::string::npos);
    EXPECT_NE(xml.find("<real>3.33333333333333315e-01</real>", id), std::string::npos);
    EXPECT_NE(xml.find("<i64>-9223372036854775808</i64>", id), std::string::npos);
}

// An identifier that is not registered when loading fails the load.
TEST(HostDataXml, UnregisteredIdentifiersFailTheLoad)
{
    registerTypes();
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData() =
        std::make_shared<LiteralNote>();
    const std::string xml = replaced(save(*fixture.engine, SerializeFormat::Xml), "<appDataTypeId>42</appDataTypeId>",
                                     "<appDataTypeId>" + std::to_string(kUnknownId) + "</appDataTypeId>");
    auto target = engineOn(fixture.view);
    const Thrown thrown = thrownBy([&] { load(*target, xml, SerializeFormat::Xml); });
    EXPECT_EQ(thrown.type, "std::runtime_error");
    EXPECT_EQ(thrown.what, "Type not registered");
}

// A factory that makes no object fails the load instead of leaving the values unread.
TEST(HostDataXml, FactoriesThatMakeNothingFailTheLoad)
{
    registerTypes();
    AppDataTypeManager::get().registerType(std::type_index(typeid(NullFactoryNote)), kNullFactoryId,
                                           [] { return std::shared_ptr<AppData>(); });
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData() =
        std::make_shared<NullFactoryNote>();
    const std::string xml = save(*fixture.engine, SerializeFormat::Xml);
    auto target = engineOn(fixture.view);
    const Thrown thrown = thrownBy([&] { load(*target, xml, SerializeFormat::Xml); });
    EXPECT_EQ(thrown.type, "std::runtime_error");
    EXPECT_EQ(thrown.what, "Host data factory made no object");
}

// The oldest form of the Object record: with a type identifier, the host data's text always follows and
// goes to the host's converter; without a converter it is dropped. With identifier 0 nothing follows.
TEST(HostDataXml, OldestRecordsGoThroughTheConverter)
{
    registerTypes();
    const auto fixture = initialisedRectangleWithHole();
    const std::string current = save(*fixture.engine, SerializeFormat::Xml);
    const std::string firstObject = "<object class_id=\"9\" tracking_level=\"0\" version=\"2\">\n"
                                    "\t\t\t\t\t\t\t\t\t<appDataTypeId>0</appDataTypeId>";
    const std::string old = replaced(current, firstObject,
                                     "<object class_id=\"9\" tracking_level=\"0\" version=\"1\">\n"
                                     "<appDataTypeId>42</appDataTypeId><appDataStr>legacy text</appDataStr>");
    const std::string oldWithoutData = replaced(current, firstObject,
                                                "<object class_id=\"9\" tracking_level=\"0\" version=\"1\">\n"
                                                "<appDataTypeId>0</appDataTypeId>");

    std::vector<std::string> calls;
    auto target = engineOn(fixture.view);
    EngineDeserializer converting(*target, old, SerializeFormat::Xml);
    converting.setAppDataMigrator(std::make_unique<RecordingMigrator>(calls));
    ASSERT_NE(converting.appDataMigrator(), nullptr);
    converting.deserialize();
    ASSERT_EQ(calls, std::vector<std::string>{"42:legacy text"});
    const auto migrated = std::dynamic_pointer_cast<LiteralNote>(
        target->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData());
    ASSERT_NE(migrated, nullptr);
    EXPECT_EQ(migrated->text, "legacy text");

    auto dropped = engineOn(fixture.view);
    load(*dropped, old, SerializeFormat::Xml);
    EXPECT_EQ(dropped->viewChainInfo().viewData.front().getDimensionPoints()[0]->appData(), nullptr);

    calls.clear();
    auto empty = engineOn(fixture.view);
    EngineDeserializer withoutData(*empty, oldWithoutData, SerializeFormat::Xml);
    withoutData.setAppDataMigrator(std::make_unique<RecordingMigrator>(calls));
    withoutData.deserialize();
    EXPECT_TRUE(calls.empty());
    expectSameChain(*fixture.engine, *empty);

    converting.setAppDataMigrator(nullptr);
    EXPECT_EQ(converting.appDataMigrator(), nullptr);
}

TEST(AppDataTypeManager, RegistrationRules)
{
    auto& manager = AppDataTypeManager::get();
    registerTypes();
    EXPECT_THROW(manager.registerType<UnregisteredNote>(0), std::invalid_argument);
    // The identifier belongs to another class, the class to another identifier.
    EXPECT_THROW(manager.registerType<UnregisteredNote>(kNoteId), std::invalid_argument);
    EXPECT_THROW(manager.registerType<HostNote>(kNoteId + 100), std::invalid_argument);
    // The same pair again only replaces the factory.
    manager.registerType<HostNote>(kNoteId);
    EXPECT_EQ(manager.typeIds().at(std::type_index(typeid(HostNote))), kNoteId);
    ASSERT_EQ(manager.factories().count(kNoteId), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<HostNote>(manager.factories().at(kNoteId)()), nullptr);
    EXPECT_EQ(&AppDataTypeManager::get(), &manager);
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
