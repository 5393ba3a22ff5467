// Tests of parameters and tables: making, flags, dependents, cloning between tables and the text dump.
#include "vemo/engine/model/Parameter.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace Vemo {
namespace {

// Returns the whole content of the file, or an empty string when it cannot be opened. Binary mode
// and the unformatted stream iterators keep every byte, including tabs and newlines, so a dump can
// be compared exactly.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string tempPath(const char* name)
{
    // TempDir() ends with a path separator, so the name can be appended directly. Each test uses
    // its own name to keep the files apart.
    return testing::TempDir() + name;
}

TEST(ParameterTest, MakeAppendsToTheTableInCreationOrder)
{
    const auto table = ParameterTable::make();
    EXPECT_TRUE(table->parameters().empty());
    const auto first = Parameter::make(table);
    const auto second = Parameter::make(table);

    // Fatal, because the next lines index into the list.
    ASSERT_EQ(table->parameters().size(), 2U);
    EXPECT_EQ(table->parameters()[0], first);
    EXPECT_EQ(table->parameters()[1], second);
    EXPECT_EQ(first->parameterTable(), table);
    EXPECT_EQ(second->parameterTable(), table);
    // A new parameter starts blank: empty names and expression, value 0.0 and no dependents.
    EXPECT_TRUE(first->name().empty());
    EXPECT_TRUE(first->systemName().empty());
    EXPECT_TRUE(first->expression().empty());
    EXPECT_EQ(first->value(), 0.0);
    EXPECT_TRUE(first->dependentParameters().empty());
}

TEST(ParameterTest, ParametersAndTablesAreMadeOnlyThroughMake)
{
    // These checks run at compile time, so a constructor that becomes public breaks the build
    // instead of failing the test. The third shows that even passing a table does not allow direct
    // construction, which would bypass the registration done by make().
    static_assert(!std::is_default_constructible_v<Parameter>);
    static_assert(!std::is_copy_constructible_v<Parameter>);
    static_assert(!std::is_constructible_v<Parameter, std::shared_ptr<ParameterTable>>);
    static_assert(!std::is_default_constructible_v<ParameterTable>);
    SUCCEED();
}

TEST(ParameterTest, MakeOnANullTableGivesNothing)
{
    // A null table is answered with a null pointer and not with a parameter that belongs to no
    // table.
    EXPECT_EQ(Parameter::make(nullptr), nullptr);
}

TEST(ParameterTest, TableLinkIsWeak)
{
    auto table = ParameterTable::make();
    const auto parameter = Parameter::make(table);
    // Drops the last owner of the table although the parameter still exists. The table keeps its
    // parameters alive, so a strong link back would form a cycle and neither would ever be freed.
    table.reset();
    EXPECT_EQ(parameter->parameterTable(), nullptr);
}

// There are two independent settings, model or user and existing or new. The steps change one at a
// time and check that the other stays as it was.
TEST(ParameterTest, FlagsStartAsModelAndExisting)
{
    const auto table = ParameterTable::make();
    const auto p = Parameter::make(table);
    EXPECT_TRUE(p->isModelParameter());
    EXPECT_FALSE(p->isUserParameter());
    EXPECT_TRUE(p->isExistingParameter());

    p->markAsNewParameter();
    EXPECT_FALSE(p->isExistingParameter());
    EXPECT_TRUE(p->isModelParameter());

    p->markAsUserParameter();
    EXPECT_TRUE(p->isUserParameter());
    EXPECT_FALSE(p->isModelParameter());

    p->markAsModelParameter();
    p->markAsExistingParameter();
    EXPECT_TRUE(p->isModelParameter());
    EXPECT_TRUE(p->isExistingParameter());
}

TEST(ParameterTest, ValuesAndNames)
{
    const auto table = ParameterTable::make();
    const auto p = Parameter::make(table);
    p->setName(L"width");
    p->setSystemName(L"d0");
    p->setExpression(L"2 * height");
    // The value is stored as given: setting an expression does not compute it, and 12.5 comes back
    // although "2 * height" cannot be evaluated here.
    p->setValue(12.5);
    EXPECT_EQ(p->name(), L"width");
    EXPECT_EQ(p->systemName(), L"d0");
    EXPECT_EQ(p->expression(), L"2 * height");
    EXPECT_EQ(p->value(), 12.5);
}

TEST(ParameterTest, DependentsAreWeakAndRemovedByIdentity)
{
    const auto table = ParameterTable::make();
    const auto a = Parameter::make(table);
    const auto b = Parameter::make(table);
    // Not const, because the test has to give up this owner later to let the link expire.
    auto gone = Parameter::make(table);

    a->addDependentParameter(b);
    a->addDependentParameter(gone);
    // Adding b a second time is deliberate: links are not deduplicated.
    a->addDependentParameter(b);
    // The table owns the parameter as well, so it has to be removed there and the local pointer
    // reset before the weak link can expire.
    table->removeParameter(gone);
    gone.reset();

    // Three links were added, b, gone and b. The expired one is left out of the answer, which
    // leaves b twice.
    const std::vector<std::shared_ptr<Parameter>> alive{b, b};
    EXPECT_EQ(a->dependentParameters(), alive);

    // Removing b drops both of its links; the expired link stays, and removing an empty pointer keeps it.
    a->removeDependentParameter(b);
    EXPECT_TRUE(a->dependentParameters().empty());
    a->removeDependentParameter(nullptr);
    // After the removals, adding works as before and gives exactly one entry.
    a->addDependentParameter(b);
    EXPECT_EQ(a->dependentParameters(), std::vector<std::shared_ptr<Parameter>>{b});
}

TEST(ParameterTest, RemoveParameterKeepsTheOrderOfTheOthers)
{
    const auto table = ParameterTable::make();
    const auto a = Parameter::make(table);
    const auto b = Parameter::make(table);
    const auto c = Parameter::make(table);
    table->removeParameter(b);
    EXPECT_EQ(table->parameters(), (std::vector<std::shared_ptr<Parameter>>{a, c}));
    // Removing a parameter that is no longer in the table, or a null pointer, leaves the list
    // unchanged.
    table->removeParameter(b);
    table->removeParameter(nullptr);
    EXPECT_EQ(table->parameters(), (std::vector<std::shared_ptr<Parameter>>{a, c}));
    table->clear();
    EXPECT_TRUE(table->parameters().empty());
}

TEST(ParameterTest, CloneOntoTheSameTableDoesNothing)
{
    const auto table = ParameterTable::make();
    // The returned pointer is dropped on purpose. The table's own reference keeps the parameter
    // alive, so the size is still 1 below.
    Parameter::make(table);
    // Cloning into the source itself would append to the very list being copied. The call returns
    // an empty map instead and adds nothing.
    const auto copies = Parameter::cloneParameters(table, table);
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(table->parameters().size(), 1U);
    // A null table on either side also gives an empty map.
    EXPECT_TRUE(Parameter::cloneParameters(nullptr, table).empty());
    EXPECT_TRUE(Parameter::cloneParameters(table, nullptr).empty());
}

TEST(ParameterTest, CloneCopiesValuesAndOnlyTheDependentsOfTheSourceTable)
{
    const auto source = ParameterTable::make();
    const auto other = ParameterTable::make();
    const auto destination = ParameterTable::make();
    // Already in the destination before cloning, to show that copies are appended after it and do
    // not replace it.
    const auto existing = Parameter::make(destination);

    const auto a = Parameter::make(source);
    const auto b = Parameter::make(source);
    // Belongs to a third table and so gets no copy; the link from a to it has nothing to be
    // translated to.
    const auto outsider = Parameter::make(other);
    a->setName(L"a");
    a->setExpression(L"b + 1");
    a->setValue(3.0);
    // The two sources differ in their flags, a being a user parameter and b a new one, so the
    // copies show that each setting is carried over.
    a->markAsUserParameter();
    b->setName(L"b");
    b->markAsNewParameter();
    a->addDependentParameter(b);
    a->addDependentParameter(outsider);

    const auto copies = Parameter::cloneParameters(source, destination);

    ASSERT_EQ(copies.size(), 2U);
    // One existing parameter plus two copies, with the copies in the order of the source table.
    ASSERT_EQ(destination->parameters().size(), 3U);
    EXPECT_EQ(destination->parameters()[0], existing);
    // The result maps each original to its copy. at() throws for a missing key, so a parameter
    // left out would fail the test here.
    const auto aCopy = copies.at(a);
    const auto bCopy = copies.at(b);
    EXPECT_EQ(destination->parameters()[1], aCopy);
    EXPECT_EQ(destination->parameters()[2], bCopy);
    EXPECT_NE(aCopy, a);
    EXPECT_EQ(aCopy->name(), L"a");
    EXPECT_EQ(aCopy->expression(), L"b + 1");
    EXPECT_EQ(aCopy->value(), 3.0);
    EXPECT_TRUE(aCopy->isUserParameter());
    EXPECT_FALSE(bCopy->isExistingParameter());
    EXPECT_EQ(aCopy->parameterTable(), destination);
    // Links are translated and not copied: a had {b, outsider}, and its copy has {bCopy}. Pointing
    // at b itself would tie the destination to the source table.
    EXPECT_EQ(aCopy->dependentParameters(), std::vector<std::shared_ptr<Parameter>>{bCopy});
    EXPECT_TRUE(bCopy->dependentParameters().empty());
    // The source is untouched.
    EXPECT_EQ(source->parameters().size(), 2U);
    EXPECT_EQ(a->dependentParameters(), (std::vector<std::shared_ptr<Parameter>>{b, outsider}));
}

TEST(ParameterTest, DebugDumpOfAnEmptyTable)
{
    const auto path = tempPath("vemo_parameters_empty.txt");
    ParameterTable::make()->debugDump(path);
    // An empty table still gets its header line.
    EXPECT_EQ(readFile(path), "Number of parameters: 0\n");
    std::remove(path.c_str());
}

TEST(ParameterTest, DebugDumpWritesOneLinePerParameter)
{
    const auto path = tempPath("vemo_parameters.txt");
    {
        // Truncated when it exists.
        std::ofstream stale(path);
        // The surrounding block destroys the stream, which flushes and closes the file before the
        // dump opens it again.
        stale << "stale content that is longer than the dump";
    }
    const auto table = ParameterTable::make();
    const auto x = Parameter::make(table);
    x->setName(L"x");
    // The dump leaves the system name out, so this text must not turn up in the expected output.
    x->setSystemName(L"not written");
    x->setValue(2.5);
    const auto y = Parameter::make(table);
    y->setName(L"y");
    y->setExpression(L"x*2");
    // Not exact in decimal. The dump uses six significant digits, so 1/3 appears as 0.333333 while
    // 2.5 is written in full.
    y->setValue(1.0 / 3.0);
    // The dump gives the number of dependents and not their names: 1 for x and 0 for y.
    x->addDependentParameter(y);

    table->debugDump(path);

    // Every field, the last one included, is followed by two tabs, and an empty expression leaves
    // nothing between its label and the tabs. The comparison is exact, so any change of spacing
    // shows up here.
    EXPECT_EQ(readFile(path), "Number of parameters: 2\n"
                              "Name: x\t\tExpression: \t\tValue: 2.5\t\tDependentParameters: 1\t\t\n"
                              "Name: y\t\tExpression: x*2\t\tValue: 0.333333\t\tDependentParameters: 0\t\t\n");
    std::remove(path.c_str());
}

TEST(ParameterTest, DebugDumpToAnUnopenablePathWritesNothing)
{
    const auto table = ParameterTable::make();
    Parameter::make(table);
    // The parent directory does not exist and the dump does not create it. The call has to return
    // quietly, without throwing, and leave no file behind.
    table->debugDump(tempPath("no_such_directory/sub/params.txt"));
    std::ifstream in(tempPath("no_such_directory/sub/params.txt"));
    EXPECT_FALSE(in.is_open());
}

TEST(ParameterTest, CloneCarriesTheHostData)
{
    // The smallest host data that can be cloned. It has no content, since the test looks only at
    // whether a second object was made.
    struct Tag : AppData {
        std::shared_ptr<AppData> clone() const override { return std::make_shared<Tag>(); }
        void assign(const std::shared_ptr<AppData>&) override {}
        void remapReferences(const ObjectMap&) override {}
        void save(OStream&) const override {}
        void load(IStream&, const EngineDeserializer*) override {}
    };
    const auto source = ParameterTable::make();
    const auto destination = ParameterTable::make();
    const auto a = Parameter::make(source);
    a->appData() = std::make_shared<Tag>();
    const auto copies = Parameter::cloneParameters(source, destination);
    ASSERT_NE(copies.at(a)->appData(), nullptr);
    // Both parameters carry data, but not the same object: cloning a parameter clones its host
    // data, so later changes on one side do not reach the other.
    EXPECT_NE(copies.at(a)->appData(), a->appData());
}

}  // namespace
}  // namespace Vemo
