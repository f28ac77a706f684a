#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::pelk {

struct ConfigEntity {
    std::string Key;
    std::string Value;
};

/// The settings of one back end, such as "Prod" or "Dev".
class Environment {
public:
    /// An empty id is replaced by a new GUID. Of several entries with one key, the last is read.
    Environment(std::string name, std::string id, std::vector<ConfigEntity> configEntities);

    const std::string& Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }

    /// A missing key gives the empty text and a warning.
    std::string GetValue(const std::string& key) const;
    std::string GetValue(const std::string& key, const std::string& defaultValue) const;
    void SetValue(const std::string& key, std::string value) { m_ConfigsMap[key] = std::move(value); }

private:
    std::string m_Name;
    std::string m_Id;
    std::map<std::string, std::string> m_ConfigsMap;
};

} // namespace tavrin::pelk
