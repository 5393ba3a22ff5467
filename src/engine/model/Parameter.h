// Parameter: a named value that dimensions and patterns refer to; ParameterTable: the parameters of a
// recipe or a sketch, which owns them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vemo/engine/model/Object.h"

namespace Vemo {

class ParameterTable;

class Parameter : public Object {
    // Lets std::make_shared reach the constructors while keeping them out of everyone else's hands.
    struct Key {
        explicit Key() = default;
    };

public:
    using CloneMap = std::map<std::shared_ptr<Parameter>, std::shared_ptr<Parameter>>;

    Parameter(Key, const std::shared_ptr<ParameterTable>& table);
    Parameter(Key, const Parameter& other);
    ~Parameter() override;

    // A new parameter (empty strings, value 0, flags model and existing) appended to the table; empty for
    // a null table.
    static std::shared_ptr<Parameter> make(const std::shared_ptr<ParameterTable>& table);
    // Copies every parameter of the source table into the destination table, with their dependents
    // that lie in the source table; returns the map from each source parameter to its copy.
    static CloneMap cloneParameters(const std::shared_ptr<ParameterTable>& source,
                                    const std::shared_ptr<ParameterTable>& destination);

    const std::wstring& name() const { return mName; }
    const std::wstring& systemName() const { return mSystemName; }
    const std::wstring& expression() const { return mExpression; }
    void setName(const std::wstring& name) { mName = name; }
    void setSystemName(const std::wstring& systemName) { mSystemName = systemName; }
    void setExpression(const std::wstring& expression) { mExpression = expression; }

    double value() const { return mValue; }
    void setValue(double value) { mValue = value; }

    std::shared_ptr<ParameterTable> parameterTable() const { return mTable.lock(); }

    bool isModelParameter() const { return (mFlags & kModelFlag) != 0; }
    bool isUserParameter() const { return (mFlags & kModelFlag) == 0; }
    bool isExistingParameter() const { return (mFlags & kExistingFlag) != 0; }
    void markAsModelParameter() { mFlags |= kModelFlag; }
    void markAsUserParameter() { mFlags &= ~kModelFlag; }
    void markAsExistingParameter() { mFlags |= kExistingFlag; }
    void markAsNewParameter() { mFlags &= ~kExistingFlag; }

    void addDependentParameter(const std::shared_ptr<Parameter>& parameter);
    // Removes every link that leads to the parameter; expired links stay.
    void removeDependentParameter(const std::shared_ptr<Parameter>& parameter);
    // The dependents still alive, in link order.
    std::vector<std::shared_ptr<Parameter>> dependentParameters() const;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    static constexpr std::uint32_t kModelFlag = 1U;
    static constexpr std::uint32_t kExistingFlag = 2U;

    Parameter();
    Parameter(const Parameter& other);
    Parameter& operator=(const Parameter&) = delete;

    std::weak_ptr<ParameterTable> mTable;
    std::wstring mName;
    std::wstring mSystemName;
    std::wstring mExpression;
    double mValue = 0.0;
    std::vector<std::weak_ptr<Parameter>> mDependents;
    std::uint32_t mFlags = kModelFlag | kExistingFlag;
};

class ParameterTable {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit ParameterTable(Key) {}

    static std::shared_ptr<ParameterTable> make();

    const std::vector<std::shared_ptr<Parameter>>& parameters() const { return mParameters; }
    // Removes every entry that is this parameter, keeping the order of the others.
    void removeParameter(const std::shared_ptr<Parameter>& parameter);
    void clear() { mParameters.clear(); }
    // Writes the table as text to the file at the path; writes nothing when the file cannot be opened.
    void debugDump(const std::string& path) const;

private:
    friend class Parameter;
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    ParameterTable() = default;
    void addParameter(const std::shared_ptr<Parameter>& parameter) { mParameters.push_back(parameter); }

    std::vector<std::shared_ptr<Parameter>> mParameters;
};

}  // namespace Vemo
