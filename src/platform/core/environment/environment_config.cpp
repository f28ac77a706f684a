#include "platform/core/environment/environment_config.h"

#include "engine/resources.h"
#include "platform/core/logging/log_manager.h"

#include <algorithm>

namespace tavrin::pelk {

EnvironmentConfig::EnvironmentConfig(std::vector<Environment> environments, std::string_view currentId)
    : m_Environments(std::move(environments)) {
    if (const auto found = std::ranges::find(m_Environments, currentId, &Environment::Id);
        found != m_Environments.end())
        m_Current = found - m_Environments.begin();
}

EnvironmentConfig EnvironmentConfig::Load() {
    const auto asset = LoadJsonResource("EnvironmentConfig/Environment Config");
    if (!asset)
        return {};

    std::vector<Environment> environments;
    for (const auto& environment : asset->at("Environments")) {
        std::vector<ConfigEntity> entities;
        for (const auto& [key, value] : environment.at("Values").items())
            entities.push_back({key, value.get<std::string>()});
        environments.emplace_back(environment.at("Name").get<std::string>(), environment.value("Id", ""),
                                  std::move(entities));
    }
    return {std::move(environments), asset->value("CurrentId", "")};
}

void EnvironmentConfig::ChangeEnvironment(std::string_view environmentName) {
    const auto found = std::ranges::find(m_Environments, environmentName, &Environment::Name);
    if (found == m_Environments.end())
        throw std::invalid_argument(fmt::format("There is no environment named \"{}\"", environmentName));
    m_Current = found - m_Environments.begin();
}

std::string EnvironmentConfig::GetValue(const std::string& key) const {
    return CheckHasActive() ? Active()->GetValue(key) : "";
}

std::string EnvironmentConfig::GetValue(const std::string& key, const std::string& defaultValue) const {
    return CheckHasActive() ? Active()->GetValue(key, defaultValue) : "";
}

void EnvironmentConfig::SetValue(const std::string& key, const std::string& value) {
    if (CheckHasActive())
        m_Environments[m_Current].SetValue(key, value);
}

void EnvironmentConfig::SetValueForAll(const std::string& key, const std::string& value) {
    for (auto& environment : m_Environments)
        environment.SetValue(key, value);
}

bool EnvironmentConfig::CheckHasActive() const {
    if (!Active())
        LogManager::ForChannel("Environment Config").Error("No environment fount");
    return Active() != nullptr;
}

} // namespace tavrin::pelk
