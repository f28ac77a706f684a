/*
 * Runs start-up loading of the catalogues and reports its progress and outcome. Run catches what
 * LoadCatalogs throws and turns it into a failed completion. The built-in catalogue is read first
 * because it names the remote ones, which are then loaded side by side into the same locator.
 */
#include "platform/core/assets/asset_system_initialization_operation.h"

#include "engine/wait.h"
#include "platform/core/assets/content_source.h"

namespace tavrin::pelk {
namespace {

// Remote catalogues load together, so two tries of 4 s each hold start-up back for about 8 s, not
// 8 s for each catalogue.
constexpr int TriesPerCatalog = 2;
constexpr auto CatalogTimeout = 4s; // Start-up waits for every try.

} // namespace

float AssetSystemInitializationOperation::Progress() const {
    if (m_CatalogsToLoadCount == 0)
        return 0;
    constexpr float builtInShare = (1 + 0.01f) * 0.5f; // It has been read by the time that the others are counted.
    // With 2 of 4 catalogues loaded this gives 0.505 + 2/8 = 0.755. A catalogue that fails both
    // tries is not counted.
    return builtInShare + static_cast<float>(m_CatalogsLoadedCount) / static_cast<float>(2 * m_CatalogsToLoadCount);
}

Task<> AssetSystemInitializationOperation::Run() {
    m_Logger.Information("Starting addressable initialization");
    co_await NextTurn();
    // Execute does not await this task, so an exception that left it would not reach the
    // operation's status.
    try {
        co_await LoadCatalogs();
    } catch (const std::exception& error) {
        Complete(false, error.what());
        co_return;
    }
    m_Logger.Information("Completed initialization");
    Complete(true);
}

Task<> AssetSystemInitializationOperation::LoadCatalogs() {
    m_Logger.Information("Process addressable init catalogs locations");
    auto builtIn = ContentLocator::LoadBuiltIn(m_BuiltInCatalogue);
    if (!builtIn)
        throw AssetError("Can't load Container Locator");
    m_Locator = std::move(*builtIn);

    // The list is taken before any remote catalogue is added, so catalogues named only by a remote
    // one are not followed.
    const auto catalogs = m_Locator.Catalogs();
    m_CatalogsToLoadCount = static_cast<int>(catalogs.size());
    m_Logger.Information("Starting load catalogs");
    std::vector<Task<>> loads;
    loads.reserve(catalogs.size());
    for (const auto& location : catalogs)
        loads.push_back(LoadAssetCatalog(location));
    co_await WhenAll(loads);
}

Task<> AssetSystemInitializationOperation::LoadAssetCatalog(QUrl catalogLocation) {
    // A location such as "main.hash" is read as "main.json".
    const QUrl location(catalogLocation.toString().replace(".hash", ".json"));
    const auto path = location.toDisplayString().toStdString();
    for (int triesLeft = TriesPerCatalog; triesLeft > 0; --triesLeft) {
        try {
            const auto catalogue = co_await ReadContent(location, CatalogTimeout);
            // Add keeps known addresses: built-in entries win over remote ones, and between two
            // remote catalogues the first to arrive wins.
            m_Locator.Add(ContentLocator::Parse(catalogue, location));
            ++m_CatalogsLoadedCount;
            m_Logger.Information("Loaded catalog: {Path}", path);
            co_return;
        } catch (const std::exception& error) {
            if (triesLeft > 1)
                m_Logger.Warning(error, "Failed to load catalog: {Path}. Loading will be retried.", path);
            else
                m_Logger.Error(error, "Failed to load catalog: {Path}", path);
        }
    }
}

} // namespace tavrin::pelk
