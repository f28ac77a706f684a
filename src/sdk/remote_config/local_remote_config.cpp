/*
 * Moves configuration values through three stores: defaults, the latest fetch and the activated
 * set. A fetch fills only its own store, so GetValue returns nothing new until ActivateAsync has
 * moved the values on. Activation also writes them to a file, which the constructor reads back for
 * the next run.
 */
#include "sdk/remote_config/local_remote_config.h"

#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/wait.h"
#include "engine/web.h"

namespace tavrin::sdk {
namespace {

using Json = nlohmann::ordered_json;

// Strings skip dump, which would put quotes around them: "on" reads as on, while true reads as the
// text true.
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::map<std::string, std::string> ParseValues(const std::string& text) {
    const auto json = Json::parse(text, nullptr, false);
    // Malformed text parses to a discarded value, which is not an object either, so it throws here
    // too.
    if (!json.is_object())
        throw std::runtime_error("The remote configuration is not a JSON object");

    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items())
        if (!value.is_null())
            values[key] = AsText(value);
    return values;
}

Task<std::string> ReadSource(std::string source) {
    if (source.starts_with("http://") || source.starts_with("https://")) {
        const auto request = WebRequest::Get(source);
        const auto response = co_await SendWebRequest(request);
        if (!response.IsSuccess())
            throw std::runtime_error(response.Error);
        co_return response.Body;
    }

    co_await NextTurn();
    const auto text = source.empty() ? LoadTextResource("Firebase/RemoteConfig") : ReadFile(source);
    if (!text)
        throw FileError("There is no remote configuration at " + source);
    co_return *text;
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig() : m_ActivatedFile(Folders::Instance().State() / "remote-config.json") {
    LoadActivated();
}

Task<> LocalRemoteConfig::SetDefaultsAsync(Defaults defaults) {
    co_await NextTurn();
    m_Defaults.clear();
    for (const auto& [key, value] : defaults)
        m_Defaults[key] = AsText(std::visit([](const auto& held) { return Json(held); }, value));
}

Task<> LocalRemoteConfig::FetchAsync() {
    const auto source = Settings::Instance().Get("firebase", "remoteConfigSource");
    const auto text = co_await ReadSource(source);
    // Reached only when reading and parsing succeed, so a failed fetch leaves an earlier one
    // waiting for activation.
    m_Fetched = ParseValues(text);
}

Task<bool> LocalRemoteConfig::ActivateAsync() {
    co_await NextTurn();
    auto fetched = std::exchange(m_Fetched, std::nullopt);
    if (fetched && *fetched != m_Activated) {
        // The whole map is replaced: a key that the new fetch lacks falls back to its default.
        m_Activated = std::move(*fetched);
        FileWriter::Instance().Write(m_ActivatedFile, Json(m_Activated).dump(2));
    }
    // Moving the map out leaves the optional engaged, so this is true for any fetch, even one
    // equal to the active values.
    co_return fetched.has_value();
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    for (const Values* values : {&m_Activated, &m_Defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}

void LocalRemoteConfig::LoadActivated() {
    try {
        m_Activated = ParseValues(ReadFile(m_ActivatedFile).value_or("{}"));
    } catch (const std::runtime_error& error) {
        qWarning("Ignoring %s: %s", m_ActivatedFile.c_str(), error.what());
    }
}

} // namespace tavrin::sdk
