#pragma once

#include "platform/core/assets/content_locator.h"
#include "platform/core/logging/log_manager.h"
#include "platform/core/utils/async_operation.h"

namespace tavrin::pelk {

/// Fills a locator from the built-in catalogue and from the remote ones that it names. It fails only for want of the
/// built-in one: a remote catalogue is tried twice and then left out.
class AssetSystemInitializationOperation final : public AsyncOperationBase {
public:
    static constexpr std::string_view LoggerChanelName = "Assets System";

    AssetSystemInitializationOperation(std::filesystem::path builtInCatalogue, ContentLocator& locator)
        : m_BuiltInCatalogue(std::move(builtInCatalogue)), m_Locator(locator) {}

    int CatalogsToLoadCount() const { return m_CatalogsToLoadCount; }
    int CatalogsLoadedCount() const { return m_CatalogsLoadedCount; }

private:
    void Execute() override { Run(); }
    float Progress() const override;

    Task<> Run();
    Task<> LoadCatalogs();
    Task<> LoadAssetCatalog(QUrl catalogLocation);

    std::filesystem::path m_BuiltInCatalogue;
    ContentLocator& m_Locator;
    int m_CatalogsToLoadCount = 0;
    int m_CatalogsLoadedCount = 0;
    Logger m_Logger = LogManager::ForChannel(LoggerChanelName);
};

} // namespace tavrin::pelk
