#pragma once

#include "app/options.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra {

/// The build's environment, or the one that the options name, with their server. Raises `StartError` for a build
/// without environments, a name that it lacks, or an address that cannot be used.
pelk::EnvConf::Scope ChooseEnvironment(const Options& options, pelk::EnvironmentConfig environments);

/// One run of the game on the running engine: composes it, opens the first scene, and takes it all down again.
class Application {
public:
    /// Raises `StartError` for options or settings that cannot be used.
    explicit Application(const Options& options);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Start();

private:
    pelk::EnvConf::Scope m_Environment;
    std::string m_FirstScene;
};

} // namespace tavrin::cindra
