#pragma once

#include "platform/core/assets/asset_system_initialization_operation.h"
#include "platform/core/assets/content_source.h"
#include "platform/core/assets/loaded_asset.h"

namespace tavrin::pelk {

/// Loads assets by address, whether they came with the app or were published later.
class IAssetSystem {
public:
    virtual ~IAssetSystem() = default;

    /// Await the operation's task, then read its status. It lives until the next call.
    virtual IAsyncOperation& InitializeAsync() = 0;

    /// Fails when the address is in no catalogue, or when the record or a file that it names cannot be had.
    virtual Task<LoadedAsset> LoadAssetAsync(std::string address) = 0;
};

class AssetSystem final : public QObject, public IAssetSystem {
public:
    AssetSystem();
    explicit AssetSystem(std::filesystem::path builtInCatalogue) : m_BuiltInCatalogue(std::move(builtInCatalogue)) {}

    AssetSystemInitializationOperation& InitializeAsync() override;
    Task<LoadedAsset> LoadAssetAsync(std::string address) override;

private:
    std::filesystem::path m_BuiltInCatalogue;
    ContentLocator m_Locator;
    ContentCache m_Cache;
    std::map<std::string, LoadedAsset> m_Loaded;
    std::optional<AssetSystemInitializationOperation> m_Initialization;
};

} // namespace tavrin::pelk
