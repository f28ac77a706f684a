#include "analytics/catalogue/game_tracking_controller.h"
#include "app/debug_options/debug_options.h"
#include "app/installers.h"
#include "engine/scenes.h"
#include "game/core/deals/deck_data_manager.h"
#include "game/core/execution/execute_manager.h"
#include "game/core/ports/i_league_popups.h"
#include "game/core/ports/i_league_status.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/table/autocomplete_handler.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/statistic_controller.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card_anim_controller.h"
#include "game/core/views/exit_controller.h"
#include "game/core/views/game_background_view.h"
#include "game/core/views/move_sound_controller.h"
#include "game/core/views/table_view.h"
#include "game/features/account_deletion/settings_popup_controller.h"
#include "game/features/daily/daily_challenge_controller.h"
#include "game/features/hud/game_menu.h"
#include "game/features/hud/left_hand_mode.h"
#include "game/features/hud/main_screen.h"
#include "game/features/hud/prompts.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/hud/statistics_screen.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/menus/settings_controller.h"
#include "game/features/result/congrats_controller.h"
#include "game/features/sound/sound_manager.h"
#include "game/features/themes/catalogue/customization_controller.h"
#include "game/features/themes/gallery/theme_preview_manager.h"
#include "game/features/themes/promotion/theme_promotions.h"
#include "game/features/tutorial/tutorial.h"
#include "game/features/tutorial/tutorial_hints.h"
#include "game/features/vibration/vibration_controller.h"
#include "game/features/widgets/prompt_queue.h"
#include "platform/core/vibration/vibration_manager.h"
#include "platform/privacy/privacy_manager.h"
#include "platform/signal_bus/signal_bus.h"

namespace tavrin::cindra {
namespace {

/// Adds a `T` to the scene, where it also serves each of the contracts.
template <class T, class... Contracts>
T& AddAs(Scene& scene) {
    T& object = scene.Add<T>();
    (scene.GetContainer().BindInstance<Contracts>(object), ...);
    return object;
}

/// What the table itself is built with.
void AddTableServices(Scene& scene) {
    AddAs<ExecuteManager, IExecuter>(scene);
    AddAs<CustomizationController, ICustomizationController, ICustomizationListener>(scene);
    AddAs<SoundManager, ISoundManager>(scene);
    AddAs<VibrationController, IVibration>(scene);
    InstallAdPolicy(scene);
}

SolitaireLogic& AddTable(Scene& scene) {
    scene.Add<DeckDataManager>();
    scene.Add<GameBackgroundView>();
    scene.Add<TableView>();
    scene.Add<CardAnimController>();
    scene.Add<MoveSoundController>();
    scene.Add<GameTimeController>();
    scene.Add<TableRecords>();
    auto& logic = AddAs<SolitaireLogic, ICardGameCore>(scene);
    scene.Add<AutocompleteHandler>();
    scene.Add<StatisticController>();
    scene.Add<ExitController>();
    return logic;
}

/// The bars and the menus, which the features attach their own screens to.
void AddScreens(Scene& scene) {
    AddAs<MenuController, IMenuListener, IMenus>(scene);
    // It announces the stored draw mode when it wakes, which the main screen must not take for a change.
    AddAs<SettingsController, ISettingsListener>(scene);
    AddAs<SolitaireUiController, IMainScreen>(scene);
    scene.Add<PromptQueue>();
    AddAs<Prompts, IPrompts>(scene);
    scene.Add<GameTrackingController>();
    scene.Add<GameMenu>();
    scene.Add<StatisticsScreen>();
    scene.Add<MainScreen>();
    scene.Add<LeftHandMode>();
}

void AddDailyChallenges(Scene& scene) {
    QObject::connect(&AddAs<DailyChallengeController, IDailyChallenges>(scene), &DailyChallengeController::OnPlay,
                     &scene.GetContainer().Resolve<SolitaireLogic>(), &SolitaireLogic::StartDailyChallengeGame);
}

/// What listens to the table. It deals when it starts, so these subscribe when they are constructed or woken.
void AddFeatures(Scene& scene) {
    InstallWinScreens(scene);
    InstallLeagueScreens(scene);
    InstallAdsAfterWin(scene);
    AddDailyChallenges(scene);
    InstallSupport(scene);
}

void AddThemes(Scene& scene) {
    Container& container = scene.GetContainer();
    container.Resolve<ThemesController>().Construct(container.Resolve<ICustomizationController>(),
                                                    container.Resolve<IAdsPolicy>());
    scene.Add<ThemePreviewManager>();
    scene.Add<ThemePromotions>();
}

/// The first-run page comes last, and so lies above the welcome.
void AddTutorial(Scene& scene) {
    scene.Add<TutorialHints>();
    scene.Add<Tutorial>();
}

} // namespace

void InstallGameScene(Scene& scene) {
    AddTableServices(scene);
    SolitaireLogic& logic = AddTable(scene);
    AddScreens(scene);
    AddFeatures(scene);
    scene.Add<SettingsPopupController>(); // Last, so that its rows end the settings.
    AddThemes(scene);
    AddTutorial(scene);
    logic.Construct(scene.Add<TablePorts>());
    InstallDebugOptions(scene);
}

} // namespace tavrin::cindra
