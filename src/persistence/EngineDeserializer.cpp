// Restoring an engine: the system's input archive of the chosen form over a copy of the data, the view
// registry filled from the engine's view, the engine loaded in place as the root record, then the check
// of what the load gave the engine.
#include "vemo/persistence/EngineDeserializer.h"

#include <sstream>
#include <stdexcept>

#include "vemo/persistence/LinearDimMigrationInternal.h"
#include "vemo/persistence/RecordsInternal.h"

namespace Vemo {

namespace {

constexpr const char* kRootElementName = "dimension_engine";
constexpr const char* kInvalidDataMessage = "Invalid data found after deserializing";

template <class Archive>
void loadEngine(DimensionEngine& engine, const EngineDeserializer& deserializer, const std::string& data,
                std::ios_base::openmode mode)
{
    std::istringstream in(data, mode);
    // The archive reads and checks its header here, before the engine is touched.
    Archive archive(in, 0);
    archive.registerView(engine.view());
    archive.registerViewOtherGeometry(engine.view());
    archive.setDeserializer(&deserializer);
    archive >> boost::serialization::make_nvp(kRootElementName, engine);
    // The conversion of old linear dimensions ran at the end of the engine record.
    archive.setMigrationContext(nullptr);
    archive.finish();
}

bool isValidRecipe(const std::unique_ptr<DimensionRecipe>& recipe)
{
    return recipe && recipe->isValid();
}

}  // namespace

EngineDeserializer::EngineDeserializer(DimensionEngine& engine, const std::string& data, SerializeFormat format)
    : mEngine(engine),
      mData(data),
      mFormat(format)
{}

EngineDeserializer::~EngineDeserializer() = default;

void EngineDeserializer::setLinearDimMigrator(std::unique_ptr<IMultiPointLinearDimToMultiLinearDimMigrator> migrator)
{
    mLinearDimMigrator = std::move(migrator);
}

void EngineDeserializer::setAppDataMigrator(std::unique_ptr<ISerializedStringToAppDataMigrator> migrator)
{
    mAppDataMigrator = std::move(migrator);
}

void EngineDeserializer::deserialize() const
{
    switch (mFormat) {
    case SerializeFormat::Text:
        deserializeFromText();
        break;
    case SerializeFormat::Binary:
        deserializeFromBinary();
        break;
    case SerializeFormat::Xml:
        deserializeFromXml();
        break;
    }
    validate();
}

void EngineDeserializer::deserializeFromText() const
{
    loadEngine<archive::text_iarchive>(mEngine, *this, mData, std::ios_base::in);
}

void EngineDeserializer::deserializeFromBinary() const
{
    loadEngine<archive::binary_iarchive>(mEngine, *this, mData, std::ios_base::in | std::ios_base::binary);
}

void EngineDeserializer::deserializeFromXml() const
{
    loadEngine<archive::xml_iarchive>(mEngine, *this, mData, std::ios_base::in);
}

void EngineDeserializer::validate() const
{
    bool valid = mEngine.mViewChainInfo != nullptr;
    if (valid) {
        for (const auto& viewData : mEngine.mViewChainInfo->viewData) {
            if (!viewData.isValid()) {
                valid = false;
                break;
            }
        }
    }
    if (valid) {
        for (const auto& entry : mEngine.mRecipes) {
            if (!isValidRecipe(entry.second)) {
                valid = false;
                break;
            }
        }
    }
    valid = valid && isValidRecipe(mEngine.mEngineLevelRecipe);
    if (!valid) {
        mEngine.resetViewChainInfo(nullptr);
        mEngine.mRecipes.clear();
        throw std::runtime_error(kInvalidDataMessage);
    }
}

}  // namespace Vemo
