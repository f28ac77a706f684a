/*
 * Builds the scene that shows the loading bar while the game core starts. The bar and the screen
 * are added to the scene, while the core and the logging target for analytics are added as
 * lasting, with the application container. The core's signals then carry failures and waits for
 * the player to the screen, so the core needs no knowledge of it.
 */
#include "analytics/attribution/attribution_tracking_controller.h"
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/pipeline/analytics_context.h"
#include "analytics/pipeline/analytics_manager.h"
#include "analytics/pipeline/tavrin_logging_target.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "app/installers.h"
#include "app/preloader/preloader_screen.h"
#include "app/startup/game_core.h"
#include "diagnostics/debug_config/debug_config_storage.h"
#include "diagnostics/performance/collectors/initialization_performance_collector.h"
#include "engine/scenes.h"
#include "game/core/ports/i_push_notification_requester.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/themes/catalogue/themes_controller.h"
#include "game/features/update/update_controller.h"
#include "platform/advertising/i_advertising_manager.h"
#include "platform/app_tracking/app_tracking_transparency_manager.h"
#include "platform/core/assets/asset_system.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/core/vibration/vibration_manager.h"
#include "platform/networking/http/i_http_client.h"
#include "platform/rateus/rate_us_manager.h"
#include "sdk/analytics/i_analytics.h"
#include "sdk/audience_network/i_audience_network.h"
#include "sdk/cloud_services/i_cloud_services.h"
#include "sdk/consent/i_consent_platform.h"
#include "sdk/crash_reporting/i_crash_reporting.h"
#include "sdk/push_messaging/i_push_messaging.h"
#include "sdk/remote_config/i_remote_config.h"

namespace tavrin::cindra {

void InstallPreloaderScene(Scene& scene) {
    auto& root = Scenes::Instance().Root();
    auto& application = Scenes::Instance().Application();

    // Bound before the screen is added, because the constructor of `PreloaderScreen` takes the bar
    // and no argument is passed for it below.
    root.BindInstance<LoadingBar>(scene.Add<LoadingBar>());
    root.BindInstance<IAnalyticsTarget>(scene.AddLasting<TavrinLoggingTarget>(application));

    auto& screen = scene.Add<PreloaderScreen>();
    auto& core = scene.AddLasting<GameCore>(application, root, scene.Add<StartupServices>());
    // The screen is the receiver, so Qt drops both connections when it is destroyed, and a core
    // that outlives it can't call into it. A signal emitted inside the core's constructor would
    // come too early to be seen here.
    QObject::connect(&core, &GameCore::OnStartFailed, &screen, &PreloaderScreen::ShowFailure);
    QObject::connect(&core, &GameCore::OnWaitingForPlayer, &screen, &PreloaderScreen::SetWaiting);
}

} // namespace tavrin::cindra
