/*
 * Serves queries and edits from one JSON file that is read afresh each time, so a change made by
 * hand counts from the next call. Set and Remove pass a change to Edit, which reads the whole
 * object, applies it and replaces the file. Query turns the stored values into typed items.
 */
#include "sdk/debug_config/local_debug_config_library.h"

#include "engine/files.h"
#include "engine/folders.h"
#include "engine/settings.h"

#include <fmt/format.h>

#include <utility>

namespace tavrin::sdk {
namespace {

using Json = nlohmann::ordered_json;
using Item = IDebugConfigLibrary::Item;
using ForeignValue = IDebugConfigLibrary::ForeignValue;

// Unsigned numbers are tested apart: 18446744073709551615 read as signed would wrap to -1 and pass
// for an int.
bool IsInt(const Json& value) {
    return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

Item ReadItem(const std::string& key, const Json& value) {
    if (value.is_string())
        return {key, value.get<std::string>()};
    if (value.is_boolean())
        return {key, value.get<bool>()};
    if (IsInt(value))
        return {key, value.get<int>()};
    if (value.is_number_float())
        return {key, value.get<float>()};
    // An integer outside the range of int, such as 3000000000, ends here as "long". Null, arrays
    // and objects give their JSON type name.
    return {key, ForeignValue{value.is_number() ? "long" : value.type_name()}};
}

struct ToJson {
    Json operator()(const auto& value) const { return value; }
    Json operator()(const ForeignValue& value) const { throw std::invalid_argument("Cannot store " + value.ClassName); }
};

} // namespace

LocalDebugConfigLibrary::LocalDebugConfigLibrary() : m_File(Folders::Instance().Config() / "debug-config.json") {}

bool LocalDebugConfigLibrary::IsAvailable() {
    return Settings::Instance().Get<bool>("debugConfig", "available");
}

void LocalDebugConfigLibrary::Query(const std::vector<std::string>& keys, QueryProxy proxy) {
    const auto stored = Read();
    std::vector<Item> items;
    for (const auto& key : keys)
        if (stored.contains(key))
            items.push_back(ReadItem(key, stored.at(key)));
    proxy(std::move(items));
}

void LocalDebugConfigLibrary::Set(const std::vector<Item>& items) {
    // A foreign value throws inside the change, before Edit writes, so none of the items is
    // stored.
    Edit([&](Json& stored) {
        for (const auto& item : items)
            stored[item.Key] = std::visit(ToJson(), item.Value);
    });
}

void LocalDebugConfigLibrary::Remove(const std::vector<std::string>& keys) {
    Edit([&](Json& stored) {
        for (const auto& key : keys)
            stored.erase(key);
    });
}

void LocalDebugConfigLibrary::Clear() {
    ReplaceFile(m_File, "{}\n");
}

Json LocalDebugConfigLibrary::Read() const {
    // Parsing without exceptions gives a discarded value for bad text. That is no object either,
    // so it meets the same error as a valid array.
    auto stored = Json::parse(ReadFile(m_File).value_or("{}"), nullptr, false);
    if (!stored.is_object())
        throw FileError(fmt::format("{} is not a JSON object", m_File.string()));
    return stored;
}

void LocalDebugConfigLibrary::Edit(const std::function<void(Json&)>& change) const {
    auto stored = Read();
    const auto before = stored.dump(4);
    change(stored);
    // An edit without effect, such as removing an absent key, leaves the file and its hand-made
    // layout alone.
    if (const auto after = stored.dump(4); after != before)
        ReplaceFile(m_File, after + '\n');
}

} // namespace tavrin::sdk
