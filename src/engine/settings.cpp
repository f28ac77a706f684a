/*
 * Builds the settings in two layers: each default file becomes a section, then the user's values
 * go over them through Set, which refuses what the defaults do not declare.
 */
#include "engine/settings.h"

#include "engine/files.h"
#include "engine/resources.h"
#include "engine/start_error.h"

#include <fmt/format.h>

namespace tavrin {

using nlohmann::json;

Settings::Settings(const std::filesystem::path& file) {
    // With an error code, a missing folder gives no sections instead of an exception.
    std::error_code noSections;
    for (const auto& defaults : std::filesystem::directory_iterator(AssetPath("settings"), noSections))
        m_Sections[defaults.path().stem()] = json::parse(ReadFile(defaults.path()).value());

    try {
        // A user's file that cannot be read counts as an empty object, so the defaults stand.
        const auto sections = json::parse(ReadFile(file).value_or("{}"));
        if (!sections.is_object())
            throw std::invalid_argument("it must hold an object");
        for (const auto& [section, values] : sections.items()) {
            if (!m_Sections.contains(section) || !values.is_object())
                throw std::invalid_argument(fmt::format("\"{}\" is not a section of settings", section));
            for (const auto& [key, value] : values.items())
                Set(section, key, value);
        }
    } catch (const std::exception& error) {
        throw StartError(fmt::format("Bad settings file {}: {}", file.string(), error.what()), StartError::BadInput);
    }
}

void Settings::Set(const std::string& section, const std::string& key, json value) {
    // Checked first because operator[] would add a missing key instead of failing.
    if (!m_Sections.contains(section) || !m_Sections[section].contains(key))
        throw std::invalid_argument(fmt::format("there is no setting \"{}.{}\"", section, key));

    json& setting = m_Sections[section][key];
    // Integers and floats are both "number" here, so 0.5 may replace 1. A null default takes any
    // kind, but the first value set then fixes the kind for later ones.
    if (!setting.is_null() && std::string_view(setting.type_name()) != value.type_name())
        throw std::invalid_argument(fmt::format("\"{}.{}\" must be of type {}", section, key, setting.type_name()));
    setting = std::move(value);
}

} // namespace tavrin
