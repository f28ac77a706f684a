/*
 * Wires the league in two parts with different lifetimes. The service and the controller are bound
 * in the application's container, while the screens are added to a game scene. The screens get
 * their checks on network and account as callbacks, so they need not know where the answers come
 * from.
 */
#include "analytics/catalogue/tracking_manager.h"
#include "app/account/internet_manager.h"
#include "app/installers.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/core/ports/i_sound_manager.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/i_card_game_core.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/league/result/league_result_block.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/league/service/leaderboard_service.h"
#include "game/features/profile/ip_util.h"
#include "game/features/profile/profile_service.h"
#include "game/features/result/congrats_controller.h"
#include "game/features/widgets/prompt_queue.h"
#include "platform/core/environment/env_conf.h"
#include "platform/networking/authorization/authorization_handler.h"
#include "platform/privacy/privacy_manager.h"

namespace tavrin::cindra {

void BindLeague(Container& application) {
    application.BindSingle<ILeaderboardService, LeaderboardService>();
    // The factory hands the new controller to the tracking manager before returning it, so whoever
    // resolves the league gets one that is already tracked.
    application.BindSingle<LeaderboardController>([&application] {
        auto league = application.Create<LeaderboardController>();
        application.Resolve<TrackingManager>().Construct(*league);
        return league;
    });
    // Both contracts are aliases of the controller's binding, so they lead to the same league and
    // not to a second one.
    application.BindAlias<ILeague, LeaderboardController>();
    application.BindAlias<ILeagueStatus, LeaderboardController>();
}

void InstallLeagueScreens(Scene& scene) {
    // The checks run when they are called, not now, so they follow changes in the link and the
    // account. Either source is enough for a removed account: if the privacy manager says false
    // after the wipe but the authorization says true, the answer is true. The container is
    // captured by reference and must outlive these callbacks.
    auto& popups = scene.Add<LeaderboardUIController>(LeagueAccess{
        .IsNetworkReachable =
            [] { return InternetManager::HasLinkTo(ToQString(pelk::EnvConf::GetValue("ServerUrl"))); },
        .IsAccountRemoved =
            [&container = scene.GetContainer()] {
                // The removal wipes the account, after which only the authorization remembers it.
                return container.Resolve<pelk::IAuthorizationHandler>().IsUserRemoved() ||
                       container.Resolve<pelk::PrivacyManager>().IsAccountRemoved();
            },
    });
    // This can only follow the Add above, as it binds the very object that was added to the scene.
    scene.GetContainer().BindInstance<ILeaguePopups>(popups);
    scene.Add<LeagueResultBlock>();
}

} // namespace tavrin::cindra
