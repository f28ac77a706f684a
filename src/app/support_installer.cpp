/*
 * Sets up support on two levels. BindHelpDesk registers the help desk, its adapter and the support
 * manager behind their interfaces in the app's container, while InstallSupport gives a scene its
 * controller and rows.
 */
#include "app/installers.h"
#include "app/startup/game_core.h"
#include "engine/scene.h"
#include "game/core/ports/i_push_notification_requester.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/solitaire_logic.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/support/support_controller.h"
#include "game/features/support/support_rows.h"
#include "platform/support/helpshift/helpshift_support_adapter.h"
#include "platform/support/support_manager.h"
#include "sdk/help_desk/local_help_desk.h"
#include "sdk/push_messaging/i_push_messaging.h"

namespace tavrin::cindra {

void BindHelpDesk(Container& app) {
    app.BindSingle<sdk::IHelpDeskSdk, sdk::LocalHelpDesk>();
    app.BindSingle<pelk::ISupportAdapter, pelk::HelpshiftSupportAdapter>();
    app.BindSingle<pelk::ISupportManager, pelk::SupportManager>();
}

void InstallSupport(Scene& scene) {
    Container& container = scene.GetContainer();
    auto& controller = scene.Add<SupportController>();
    // Binds the controller just added, so users of IHelpDesk reach the same object that receives
    // the push token.
    container.BindInstance<IHelpDesk>(controller);
    // GameCore must be resolvable here. Qt drops the connection when either end is destroyed.
    QObject::connect(&container.Resolve<GameCore>(), &GameCore::OnPushTokenChange, &controller,
                     &SupportController::HandlePushTokenChange);
    scene.Add<SupportRows>();
}

} // namespace tavrin::cindra
