#pragma once

#include "app/options.h"
#include "engine/scenes.h"
#include "playthrough/support/console_capture.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavrin::cindra {
class Application;
}

namespace tavrin::test {

/// The real composition of the game, played through the engine's test controls. No interstitial gets in the way
/// unless a test sets "ads.fillInterstitial".
class Playthrough : public EngineTest {
public:
    Playthrough();
    ~Playthrough() override;

    /// Opens the first scene, on a new engine if the last run was closed. No time passes.
    void Launch();

    /// Launches and steps until the game scene has replaced the preloader.
    void LaunchToGame();

    /// Quits as closing the window does.
    void Close();

    /// An object of the running game, by the type it is bound under.
    template <class T>
    T& Get() {
        return InnermostContainer().Resolve<T>();
    }

    /// Of the next launch. The server refuses connections unless a test names one.
    cindra::Options Options{.ServerUrl = RefusingUrl};

    /// The player has been through the tutorial and the introduction to hints, unless the records say otherwise.
    bool SkipsTutorial = true;

    /// What every run of this test has logged.
    ConsoleCapture Console;

    /// Runs at each launch, once the engine stands.
    std::function<void()> BeforeLaunch = [] {};

private:
    Container& InnermostContainer();

    std::unique_ptr<cindra::Application> m_Application;
};

} // namespace tavrin::test
