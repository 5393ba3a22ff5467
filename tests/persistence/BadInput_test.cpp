// Tests of damaged and hostile saved states: every case fails with its own exception, without a crash,
// undefined behaviour, a leak or a giant allocation, and the engine stays safe to use.
#include <cstdint>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Parameter.h"

#include "persistence/PersistenceTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

constexpr const char* kInvalidSignature = "invalid signature";
constexpr const char* kUnsupportedVersion = "unsupported version";
constexpr const char* kClassVersion = "class version";
constexpr const char* kStreamError = "input stream error";
constexpr const char* kUnregisteredClass = "unregistered class";
constexpr const char* kTagMismatch = "XML start/end tag mismatch";
constexpr const char* kXmlSyntax = "unrecognized XML syntax";
constexpr const char* kInvalidConversion = "invalid multbyte/wide char conversion";
constexpr const char* kDataflowException = "boost::archive::iterators::dataflow_exception";

// In the binary form: the header is 40 bytes (the signature's length, the signature, the library version,
// the sizes of four types and the byte order); the root record's class information follows.
constexpr std::size_t kBinaryVersionOffset = 30;
constexpr std::size_t kBinaryEngineVersionOffset = 41;
// The view chain's pointer: its class identifier (2 bytes), tracking (1 byte), class version (4 bytes).
constexpr std::size_t kBinaryChainClassIdOffset = 50;
constexpr std::size_t kBinaryChainVersionOffset = 53;
// The number of view data records, after the class information of their list.
constexpr std::size_t kBinaryViewDataCountOffset = 62;

// The engine every case damages the state of: the rectangle with a hole and a recipe with a parameter.
struct SavedEngine {
    EngineOnView fixture;
    std::string text;
    std::string binary;
    std::string xml;

    const std::string& data(SerializeFormat format) const
    {
        return format == SerializeFormat::Text ? text : format == SerializeFormat::Binary ? binary : xml;
    }
};

const SavedEngine& savedEngine()
{
    static const SavedEngine saved = [] {
        SavedEngine s{initialisedRectangleWithHole(), {}, {}, {}};
        const std::uint64_t id = s.fixture.engine->createRecipe("recipe", false, false);
        Parameter::make(s.fixture.engine->recipe(id).parameterTable())->setName(L"L\u00e4nge");
        s.text = save(*s.fixture.engine, SerializeFormat::Text);
        s.binary = save(*s.fixture.engine, SerializeFormat::Binary);
        s.xml = save(*s.fixture.engine, SerializeFormat::Xml);
        return s;
    }();
    return saved;
}

template <class T>
std::string withValueAt(std::string data, std::size_t offset, T value, T expected)
{
    T found{};
    std::memcpy(&found, data.data() + offset, sizeof(T));
    EXPECT_EQ(found, expected) << "the binary layout moved";
    std::memcpy(&data[offset], &value, sizeof(T));
    return data;
}

// The length of the first stored string of the text, replaced by a length far beyond the input.
std::string withBinaryStringLength(std::string data, const std::string& text, std::uint64_t length)
{
    const std::size_t position = data.find(text);
    EXPECT_NE(position, std::string::npos);
    return withValueAt<std::uint64_t>(data, position - sizeof(std::uint64_t), length, text.size());
}

std::string withXmlElement(const std::string& xml, const std::string& element, const std::string& replacement)
{
    return std::regex_replace(xml, std::regex("<" + element + ">[\\s\\S]*?</" + element + ">"), replacement,
                              std::regex_constants::format_first_only);
}

struct BadInput {
    const char* name;
    SerializeFormat format;
    std::function<std::string(const std::string&)> damage;
    // The exception class and the start of its text.
    const char* type;
    const char* what;
};

const std::vector<BadInput>& badInputs()
{
    using F = SerializeFormat;
    static const std::vector<BadInput> cases = {
        // Headers
        {"TextSignature", F::Text,
         [](const std::string& d) { return replaced(d, "serialization::archive", "serialization::archivx"); },
         kArchiveException, kInvalidSignature},
        {"TextVersion21", F::Text, [](const std::string& d) { return replaced(d, "archive 20 ", "archive 21 "); },
         kArchiveException, kUnsupportedVersion},
        {"BinarySignature", F::Binary,
         [](const std::string& d) { return replaced(d, "serialization::archive", "serialization::archivx"); },
         kArchiveException, kInvalidSignature},
        {"BinaryVersion21", F::Binary,
         [](const std::string& d) { return withValueAt<std::uint8_t>(d, kBinaryVersionOffset, 21, 20); },
         kArchiveException, kUnsupportedVersion},
        {"BinarySizeOfInt", F::Binary,
         [](const std::string& d) { return withValueAt<std::uint8_t>(d, kBinaryVersionOffset + 2, 2, 4); },
         kArchiveException, "incompatible native format"},
        {"XmlSignature", F::Xml,
         [](const std::string& d) { return replaced(d, "\"serialization::archive\"", "\"serialization::archivx\""); },
         kArchiveException, kInvalidSignature},
        {"XmlLongSignature", F::Xml,
         [](const std::string& d) {
             return replaced(d, "\"serialization::archive\"",
                             "\"serialization::archive_followed_by_a_much_longer_name_than_the_signature\"");
         },
         kArchiveException, kInvalidSignature},
        {"XmlVersion21", F::Xml, [](const std::string& d) { return replaced(d, "version=\"20\">", "version=\"21\">"); },
         kArchiveException, kUnsupportedVersion},
        {"XmlNoDeclaration", F::Xml, [](const std::string& d) { return replaced(d, "<?xml", "<?xmm"); },
         kXmlArchiveException, kXmlSyntax},

        // Class versions above the current ones
        {"TextEngineVersion", F::Text,
         [](const std::string& d) { return replaced(d, "archive 20 0 6 ", "archive 20 0 7 "); }, kArchiveException,
         kClassVersion},
        {"TextChainVersion", F::Text,
         [](const std::string& d) { return replaced(d, "archive 20 0 6 0 0 2 0 2 ", "archive 20 0 6 0 0 2 0 3 "); },
         kArchiveException, kClassVersion},
        {"BinaryEngineVersion", F::Binary,
         [](const std::string& d) { return withValueAt<std::uint32_t>(d, kBinaryEngineVersionOffset, 7, 6); },
         kArchiveException, kClassVersion},
        {"BinaryChainVersion", F::Binary,
         [](const std::string& d) { return withValueAt<std::uint32_t>(d, kBinaryChainVersionOffset, 3, 2); },
         kArchiveException, kClassVersion},
        {"XmlEngineVersion", F::Xml,
         [](const std::string& d) {
             return replaced(d, "<dimension_engine class_id=\"0\" tracking_level=\"0\" version=\"6\">",
                             "<dimension_engine class_id=\"0\" tracking_level=\"0\" version=\"7\">");
         },
         kArchiveException, kClassVersion},
        {"XmlDimensionPointVersion", F::Xml,
         [](const std::string& d) {
             return replaced(d, "version=\"2\" object_id=\"_0\"", "version=\"3\" object_id=\"_0\"");
         },
         kArchiveException, kClassVersion},
        {"XmlViewImplVersion", F::Xml,
         [](const std::string& d) {
             // The first bookkeeping record, the view's.
             std::string result = d;
             const std::size_t impl = result.find("<Impl class_id=");
             const std::size_t version = result.find("version=\"1\"", impl);
             EXPECT_LT(version, result.find('>', impl));
             result.replace(version, std::strlen("version=\"1\""), "version=\"2\"");
             return result;
         },
         kArchiveException, kClassVersion},

        // Truncated input
        {"TextTruncated", F::Text, [](const std::string& d) { return d.substr(0, d.size() / 2); }, kArchiveException,
         kStreamError},
        {"BinaryTruncated", F::Binary, [](const std::string& d) { return d.substr(0, d.size() / 2); },
         kArchiveException, kStreamError},
        {"XmlTruncated", F::Xml, [](const std::string& d) { return d.substr(0, d.size() / 2); }, kArchiveException,
         kStreamError},
        {"XmlWithoutDocumentEnd", F::Xml,
         [](const std::string& d) { return replaced(d, "</boost_serialization>", ""); }, kArchiveException,
         kStreamError},

        // Counts and lengths beyond the input
        {"TextCount", F::Text,
         [](const std::string& d) {
             return replaced(d, "archive 20 0 6 0 0 2 0 2 0 0 1 ", "archive 20 0 6 0 0 2 0 2 0 0 99999999 ");
         },
         kArchiveException, kStreamError},
        {"TextStringLength", F::Text,
         [](const std::string& d) { return replaced(d, "17 EngineLevelRecipe", "99999999999 EngineLevelRecipe"); },
         kArchiveException, kStreamError},
        {"BinaryCount", F::Binary,
         [](const std::string& d) {
             return withValueAt<std::uint64_t>(d, kBinaryViewDataCountOffset, std::uint64_t{1} << 40, 1);
         },
         kArchiveException, kStreamError},
        {"BinaryStringLength", F::Binary,
         [](const std::string& d) { return withBinaryStringLength(d, "EngineLevelRecipe", std::uint64_t{1} << 62); },
         kArchiveException, kStreamError},
        {"XmlCount", F::Xml,
         [](const std::string& d) { return replaced(d, "<count>1</count>", "<count>999999999</count>"); },
         kArchiveException, kStreamError},

        // Element names
        {"XmlEndTag", F::Xml, [](const std::string& d) { return replaced(d, "</recipeName>", "</recipeNamx>"); },
         kXmlArchiveException, kTagMismatch},
        {"XmlLongEndTag", F::Xml,
         [](const std::string& d) { return replaced(d, "</recipeName>", "</recipeNameFollowedByMuchMoreText>"); },
         kXmlArchiveException, kTagMismatch},
        {"XmlStartTag", F::Xml, [](const std::string& d) { return replaced(d, "<recipeName>", "<recipeNamx>"); },
         kXmlArchiveException, kTagMismatch},
        // The end tag of a pointer's element, read after the object was made and before its owner took it.
        {"XmlSharedPointerEndTag", F::Xml, [](const std::string& d) { return replaced(d, "</px>", "</pq>"); },
         kXmlArchiveException, kTagMismatch},
        {"XmlOwnedPointerEndTag", F::Xml, [](const std::string& d) { return replaced(d, "</tx>", "</tq>"); },
         kXmlArchiveException, kTagMismatch},
        {"XmlRootTag", F::Xml,
         [](const std::string& d) { return replaced(d, "</dimension_engine>", "</dimension_enginf>"); },
         kXmlArchiveException, kTagMismatch},

        // Identifiers of classes and objects that the library would use unchecked
        {"BinaryClassIdBeyondTable", F::Binary,
         [](const std::string& d) { return withValueAt<std::int16_t>(d, kBinaryChainClassIdOffset, 500, 2); },
         kArchiveException, kUnregisteredClass},
        {"BinaryNegativeClassId", F::Binary,
         [](const std::string& d) { return withValueAt<std::int16_t>(d, kBinaryChainClassIdOffset, -7, 2); },
         kArchiveException, kUnregisteredClass},
        {"XmlReferenceToAnotherClass", F::Xml,
         [](const std::string& d) {
             return replaced(d, "<px class_id_reference=\"8\" object_id_reference=\"_0\"></px>",
                             "<px class_id_reference=\"8\" object_id_reference=\"_5\"></px>");
         },
         kArchiveException, kStreamError},
        {"XmlSecondOwnerOfARecipe", F::Xml,
         [](const std::string& d) {
             const std::smatch first = [&] {
                 std::smatch m;
                 std::regex_search(
                     d, m,
                     std::regex(
                         "<tx class_id=\"([0-9]+)\" tracking_level=\"1\" version=\"8\" object_id=\"(_[0-9]+)\">"));
                 return m;
             }();
             return withXmlElement(d, "engineLevelRecipe",
                                   "<engineLevelRecipe><tx class_id_reference=\"" + first[1].str() +
                                       "\" object_id_reference=\"" + first[2].str() + "\"></tx></engineLevelRecipe>");
         },
         kArchiveException, kStreamError},
        {"XmlContourReferringToItsLoop", F::Xml,
         [](const std::string& d) {
             // The loop's contour pointer refers to the loop, which is still loading, as if it were a contour.
             std::string result = d;
             const std::size_t contour = result.find("<px class_id=", result.find("<contours class_id="));
             const std::size_t end = result.find("</px>", result.find("</edges>", contour)) + std::strlen("</px>");
             result.replace(contour, end - contour, "<px class_id_reference=\"14\" object_id_reference=\"_5\"></px>");
             return result;
         },
         kArchiveException, kUnregisteredClass},
        {"BinaryBoolOutOfRange", F::Binary,
         [](const std::string& d) {
             // The first bool of the engine-level recipe's settings, preferSymmetricDims, follows its name,
             // the empty requirement list (count and item version; its class information came with the
             // recipe before), two 64-bit and three 32-bit values.
             const std::size_t name = d.find("EngineLevelRecipe") + std::strlen("EngineLevelRecipe");
             return withValueAt<std::uint8_t>(d, name + 8 + 4 + 8 + 8 + 4 + 4 + 4, 2, 0);
         },
         kArchiveException, kStreamError},
        {"XmlWideStringNotUtf8", F::Xml,
         [](const std::string& d) { return replaced(d, "<name>L\xC3\xA4nge</name>", "<name>L\xC3</name>"); },
         kDataflowException, kInvalidConversion},
    };
    return cases;
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, FailWithTheirOwnException)
{
    const BadInput& bad = GetParam();
    const std::string data = bad.damage(savedEngine().data(bad.format));
    auto target = initialisedRectangleWithHole();
    const Thrown thrown = thrownBy([&] { load(*target.engine, data, bad.format); });
    EXPECT_EQ(thrown.type, bad.type) << thrown.what;
    EXPECT_EQ(thrown.what.rfind(bad.what, 0), 0u) << "threw \"" << thrown.what << "\"";

    // The engine stays safe: it restores again, and is destroyed at the end.
    const std::string good = savedEngine().data(bad.format);
    load(*target.engine, good, bad.format);
    EXPECT_EQ(save(*target.engine, bad.format), good);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputs, ::testing::ValuesIn(badInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// A failure in the header leaves the engine as it was.
TEST(BadInput, HeaderFailuresLeaveTheEngineUntouched)
{
    for (const BadInput& bad : badInputs()) {
        if (std::strstr(bad.what, "signature") == nullptr && std::strstr(bad.what, kUnsupportedVersion) == nullptr) {
            continue;
        }
        auto target = initialisedRectangleWithHole();
        target.engine->createRecipe("kept", false, false);
        const AutoDimensionViewChainInfo* chain = &target.engine->viewChainInfo();
        EXPECT_FALSE(thrownBy([&] {
                         load(*target.engine, bad.damage(savedEngine().data(bad.format)), bad.format);
                     }).type.empty());
        EXPECT_EQ(&target.engine->viewChainInfo(), chain) << bad.name;
        EXPECT_EQ(target.engine->recipes().size(), 1u) << bad.name;
    }
}

// A character reference to the character 0 in a wide string loads as that character (the library's own
// conversion would loop without end on it).
TEST(BadInput, XmlWideStringWithCharacterZeroLoads)
{
    const std::string data = replaced(savedEngine().xml, "<name>L\xC3\xA4nge</name>", "<name>L&#0;x</name>");
    auto target = initialisedRectangleWithHole();
    load(*target.engine, data, SerializeFormat::Xml);
    const auto& parameters = target.engine->recipe(0).parameterTable()->parameters();
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters.front()->name(), std::wstring(L"L\0x", 3));
}

// Every prefix of a state fails to load with an exception, and the engine restores afterwards.
TEST(BadInput, EveryTruncationFailsCleanly)
{
    for (SerializeFormat format : allFormats()) {
        const std::string& data = savedEngine().data(format);
        auto target = initialisedRectangleWithHole();
        const std::size_t step = format == SerializeFormat::Xml ? 97 : 7;
        for (std::size_t length = 0; length < data.size(); length += step) {
            const Thrown thrown = thrownBy([&] { load(*target.engine, data.substr(0, length), format); });
            EXPECT_FALSE(thrown.type.empty()) << formatName(format) << " prefix " << length;
        }
        load(*target.engine, data, format);
        EXPECT_EQ(save(*target.engine, format), data);
    }
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
