// Sketch reader: the parameter objects that carry the values of dimensions and of a conic's rho, made in the
// view's parameter table, and the resolution of the parameters they depend on once every section is read.
#include <map>

#include "vemo/engine/model/Parameter.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

namespace Vemo {

using namespace SketchJson;

namespace {

// Widens each byte to one wide character (bytes above 0x7F as their unsigned value); no decoding.
std::wstring widen(const std::string& text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (const char c : text) {
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return wide;
}

}  // namespace

std::shared_ptr<Parameter> SketchJsonReader::processParameter(const ptree& item, const char* member)
{
    const auto object = item.get_child_optional(member);
    return object ? processParameter(*object) : nullptr;
}

std::shared_ptr<Parameter> SketchJsonReader::processParameter(const ptree& parameterObject)
{
    // An empty object, a bare number or a text is no parameter.
    if (parameterObject.empty()) {
        return nullptr;
    }
    // From here on the parameter is in the table, also when a member below is missing and throws.
    auto parameter = Parameter::make(mView->parameterTable());
    parameter->setName(widen(parameterObject.get<std::string>(kParameterName)));
    parameter->setSystemName(widen(parameterObject.get<std::string>(kParameterRole)));
    parameter->setValue(parameterObject.get<double>(kParameterValue));
    if (parameterObject.get<std::string>(kParameterType) == kModelParameter) {
        parameter->markAsModelParameter();
    } else {
        parameter->markAsUserParameter();
    }
    if (const auto expression = parameterObject.get_optional<std::string>(kParameterExpression)) {
        parameter->setExpression(widen(*expression));
    }
    if (parameter->name().empty()) {
        return parameter;
    }
    if (const auto dependencies = parameterObject.get_child_optional(kDependencyParameters)) {
        mPendingParameterDependencies.push_back({parameter->name(), {}});
        // Filled as read, so that a value that does not convert leaves the dependencies read before it.
        auto& record = mPendingParameterDependencies.back();
        for (const auto& dependency : *dependencies) {
            record.dependencies.push_back({widen(dependency.first), dependency.second.get_value<double>()});
        }
    }
    return parameter;
}

std::optional<double> SketchJsonReader::readParameterValue(const ptree& item)
{
    const auto object = item.get_child_optional(kParameter);
    if (!object) {
        return std::nullopt;
    }
    const auto value = object->get_optional<double>(kParameterValue);
    return value ? std::optional<double>(*value) : std::nullopt;
}

void SketchJsonReader::postProcessParameters()
{
    const auto& table = mView->parameterTable();
    // By name; of two parameters with one name the first is found.
    std::map<std::wstring, std::shared_ptr<Parameter>> byName;
    for (const auto& parameter : table->parameters()) {
        byName.emplace(parameter->name(), parameter);
    }
    for (const ParameterDependencies& record : mPendingParameterDependencies) {
        const auto owner = byName.find(record.name);
        if (owner == byName.end()) {
            continue;
        }
        const std::shared_ptr<Parameter> ownerParameter = owner->second;
        for (const ParameterDependency& dependency : record.dependencies) {
            std::shared_ptr<Parameter> dependent;
            const auto found = byName.find(dependency.name);
            if (found != byName.end()) {
                dependent = found->second;
            } else {
                // A dependency the document does not define becomes a user parameter of the sketch.
                dependent = Parameter::make(table);
                dependent->setName(dependency.name);
                dependent->markAsUserParameter();
                dependent->setValue(dependency.value);
                byName.emplace(dependency.name, dependent);
            }
            ownerParameter->addDependentParameter(dependent);
        }
    }
    mPendingParameterDependencies.clear();
}

}  // namespace Vemo
