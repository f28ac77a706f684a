/*
 * Asks `pelk::EnvConf` anew at each call and keeps no copy, lower-casing the environment's name
 * through `QString`.
 */
#include "game/core/remote_config/configs.h"

#include "engine/text.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra::Configs {

std::string AssetsUrl() {
    return pelk::EnvConf::GetValue("AssetsUrl");
}

std::string ActiveEnvironment() {
    return ToQString(pelk::EnvConf::ActiveName()).toLower().toStdString();
}

} // namespace tavrin::cindra::Configs
