// Parameters and their tables: making, cloning between tables, dependents and the text dump.
#include "vemo/engine/model/Parameter.h"

#include <algorithm>
#include <fstream>

namespace Vemo {

namespace {

constexpr wchar_t kCountLabel[] = L"Number of parameters: ";
constexpr wchar_t kNameLabel[] = L"Name: ";
constexpr wchar_t kExpressionLabel[] = L"Expression: ";
constexpr wchar_t kValueLabel[] = L"Value: ";
constexpr wchar_t kDependentsLabel[] = L"DependentParameters: ";
constexpr wchar_t kFieldSeparator[] = L"\t\t";

}  // namespace

Parameter::Parameter() = default;

// The new parameter knows its table, but the table does not list it yet; make adds it afterwards.
Parameter::Parameter(Key, const std::shared_ptr<ParameterTable>& table) : mTable(table) {}

// Gives std::make_shared a way to the private copy constructor, which it could not call itself.
Parameter::Parameter(Key, const Parameter& other) : Parameter(other) {}

// Copies the table link and the dependents unchanged, so the result still refers to the source's
// table and the source's dependents. cloneParameters replaces both before it hands the copy out.
Parameter::Parameter(const Parameter& other)
    : Object(other),
      mTable(other.mTable),
      mName(other.mName),
      mSystemName(other.mSystemName),
      mExpression(other.mExpression),
      mValue(other.mValue),
      mDependents(other.mDependents),
      mFlags(other.mFlags)
{}

Parameter::~Parameter() = default;

std::shared_ptr<Parameter> Parameter::make(const std::shared_ptr<ParameterTable>& table)
{
    if (!table) {
        return nullptr;
    }
    auto parameter = std::make_shared<Parameter>(Key{}, table);
    // The table holds the parameter strongly while the parameter links back weakly, so the two
    // form no ownership cycle and the parameter lives on if the caller drops the result.
    table->addParameter(parameter);
    return parameter;
}

Parameter::CloneMap Parameter::cloneParameters(const std::shared_ptr<ParameterTable>& source,
                                               const std::shared_ptr<ParameterTable>& destination)
{
    CloneMap copies;
    // Cloning a table into itself would double its contents, so it gives an empty map, as a null
    // table does.
    if (!source || !destination || source == destination) {
        return copies;
    }
    // Take the list first: appending to the destination must not disturb the walk.
    const std::vector<std::shared_ptr<Parameter>> originals = source->parameters();
    for (const auto& original : originals) {
        if (!original) {
            continue;
        }
        auto copy = std::make_shared<Parameter>(Key{}, *original);
        copy->mTable = destination;
        // These links still lead to parameters of the source table; the second pass fills in the
        // links to the copies.
        copy->mDependents.clear();
        destination->addParameter(copy);
        copies.emplace(original, copy);
    }
    // The dependents need a second pass because one may stand later in the table than the
    // parameter that lists it. If A at position 0 lists B at position 1, B has no copy yet when A
    // is copied.
    for (const auto& [original, copy] : copies) {
        for (const auto& dependent : original->dependentParameters()) {
            auto it = copies.find(dependent);
            if (it != copies.end()) {
                copy->mDependents.push_back(it->second);
            }
        }
    }
    return copies;
}

void Parameter::addDependentParameter(const std::shared_ptr<Parameter>& parameter)
{
    // Adds without looking for an existing link: adding the same parameter twice makes
    // dependentParameters return it twice, and a single removal takes both links out.
    mDependents.push_back(parameter);
}

void Parameter::removeDependentParameter(const std::shared_ptr<Parameter>& parameter)
{
    // An expired link leads nowhere, so it never matches (not even an empty argument).
    if (!parameter) {
        return;
    }
    mDependents.erase(
        std::remove_if(mDependents.begin(), mDependents.end(),
                       [&parameter](const std::weak_ptr<Parameter>& link) { return link.lock() == parameter; }),
        mDependents.end());
}

std::vector<std::shared_ptr<Parameter>> Parameter::dependentParameters() const
{
    std::vector<std::shared_ptr<Parameter>> alive;
    alive.reserve(mDependents.size());
    for (const auto& link : mDependents) {
        if (auto dependent = link.lock()) {
            alive.push_back(std::move(dependent));
        }
    }
    return alive;
}

std::shared_ptr<ParameterTable> ParameterTable::make()
{
    return std::make_shared<ParameterTable>(Key{});
}

void ParameterTable::removeParameter(const std::shared_ptr<Parameter>& parameter)
{
    // Drops the table's ownership but leaves other parameters' dependent links alone. Those are
    // weak, so they expire once nothing else holds the parameter.
    mParameters.erase(std::remove(mParameters.begin(), mParameters.end(), parameter), mParameters.end());
}

void ParameterTable::debugDump(const std::string& path) const
{
    std::wofstream out(path, std::ios::out | std::ios::trunc);
    if (!out.is_open()) {
        return;
    }
    // The count includes null entries, which the loop skips, so it can be higher than the number
    // of rows that follow.
    out << kCountLabel << mParameters.size() << L"\n";
    for (const auto& parameter : mParameters) {
        if (!parameter) {
            continue;
        }
        out << kNameLabel << parameter->name() << kFieldSeparator << kExpressionLabel << parameter->expression()
            << kFieldSeparator << kValueLabel << parameter->value() << kFieldSeparator << kDependentsLabel
            << parameter->dependentParameters().size() << kFieldSeparator << L"\n";
    }
}

}  // namespace Vemo
