/*
 * Fills the debug console in two stages. The first binds the console into the application and
 * gives it the system options, which need no game scene. The second runs for a scene and adds the
 * groups that depend on the scene's objects, with the larger part kept for the "Dev" environment.
 */
#include "app/debug_options/debug_options.h"

#include "app/debug_options/ads_cheats.h"
#include "app/debug_options/deck_data_cheats.h"
#include "app/debug_options/leaderboard_options.h"
#include "app/debug_options/solitaire_logic_cheat.h"
#include "app/debug_options/system_cheats.h"
#include "app/debug_options/ui_cheats.h"
#include "app/debug_options/win_streak_cheats.h"
#include "diagnostics/console/debug_console.h"
#include "engine/scene.h"
#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"

namespace tavrin::cindra {

void StartDebugConsole(Container& application) {
    application.BindSingle<DebugConsole>();
    application.BindSingle<BugReporter>();
    application.BindSingle<SystemCheats>();
    // SystemCheats is built with the BugReporter, so the bindings above must come before this.
    application.Resolve<DebugConsole>().AddOptionContainer(application.Resolve<SystemCheats>());
}

void InstallDebugOptions(Scene& scene) {
    // The result is null where no console was bound, and the scene then gets no debug objects at
    // all.
    auto* console = scene.GetContainer().TryResolve<DebugConsole>();
    if (!console)
        return;

    console->AddOptionContainer(scene.Add<SolitaireLogicCheat>());
    console->AddOptionContainer(scene.Add<DeckDataCheats>());
    // With a console under an environment such as "Prod", the scene has the two groups above, and
    // the ones below are not even created.
    if (pelk::EnvConf::ActiveName() != "Dev")
        return;

    console->AddOptionContainer(scene.Add<UiCheats>());
    console->AddOptionContainer(scene.Add<WinStreakCheats>());
    console->AddOptionContainer(scene.Add<LeaderboardOptions>());
    console->AddOptionContainer(scene.Add<AdsCheats>());
    // The controller is the receiver, so Qt drops this connection when the controller is
    // destroyed, even if the console lives on.
    QObject::connect(console, &DebugConsole::OnPanelVisibilityChanged,
                     &scene.GetContainer().Resolve<AdvertisingController>(),
                     &AdvertisingController::HandleConsoleVisibility);
}

} // namespace tavrin::cindra
