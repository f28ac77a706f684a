#include "platform/core/environment/environment.h"

#include "engine/random.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::pelk {

Environment::Environment(std::string name, std::string id, std::vector<ConfigEntity> configEntities)
    : m_Name(std::move(name)), m_Id(id.empty() ? NewGuid() : std::move(id)) {
    for (auto& [key, value] : configEntities)
        SetValue(key, std::move(value));
}

std::string Environment::GetValue(const std::string& key) const {
    if (!m_ConfigsMap.contains(key))
        LogManager::ForChannel("Environment Config").Warning("Key {Key} doesn't exist", key);
    return GetValue(key, "");
}

std::string Environment::GetValue(const std::string& key, const std::string& defaultValue) const {
    const auto found = m_ConfigsMap.find(key);
    return found == m_ConfigsMap.end() ? defaultValue : found->second;
}

} // namespace tavrin::pelk
