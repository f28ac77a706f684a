#include "diagnostics/debug_config/android_native_debug_config_storage.h"

namespace tavrin::pelk {
namespace {

using Library = sdk::IDebugConfigLibrary;

struct ItemReader {
    DebugConfigItem operator()(const auto& value) const { return {Key, value}; }
    DebugConfigItem operator()(const Library::ForeignValue& value) const {
        throw std::invalid_argument("Unsupported value type: " + value.ClassName);
    }

    const std::string& Key;
};

} // namespace

Task<std::vector<DebugConfigItem>> AndroidNativeDebugConfigStorage::QueryAsync(std::vector<std::string> keys) {
    const TaskSource<std::vector<Library::Item>> response;
    m_Library.Query(keys, [response](std::vector<Library::Item> found) { response.SetResult(std::move(found)); });
    const auto found = co_await response.GetTask();

    std::vector<DebugConfigItem> items;
    items.reserve(found.size());
    for (const auto& item : found)
        items.push_back(std::visit(ItemReader{item.Key}, item.Value));
    co_return items;
}

void AndroidNativeDebugConfigStorage::Set(const std::vector<DebugConfigItem>& items) {
    std::vector<Library::Item> request;
    for (const auto& item : items)
        std::visit([&](const auto& value) { request.push_back({item.Key, value}); }, item.Value);
    m_Library.Set(request);
}

} // namespace tavrin::pelk
