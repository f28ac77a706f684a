#pragma once

#include "engine/service.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace tavrin {

/// Hosts, keys and the behaviour of the stand-ins: the user's settings file over the defaults.
///
/// Each section is declared, with all its keys and their defaults, by a file assets/settings/<section>.json. A user's
/// value must be of its default's kind; a default of null takes anything.
class Settings : public Service<Settings> {
public:
    /// Raises `StartError`, naming the file and the key, for bad JSON, an unknown key or a value of the wrong kind.
    explicit Settings(const std::filesystem::path& file);

    template <class T = std::string>
    T Get(const std::string& section, const std::string& key) const {
        return m_Sections.at(section).at(key).get<T>();
    }

    /// Overrides a declared setting for this run.
    void Set(const std::string& section, const std::string& key, nlohmann::json value);

private:
    nlohmann::json m_Sections = nlohmann::json::object();
};

} // namespace tavrin
