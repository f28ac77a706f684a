/*
 * Adds the win streak, the rating prompt and the result screen to a scene and wires them to the
 * table's UI and logic. Parts are published in the container under interfaces, while signals carry
 * the events between them. The result screen closes a loop: the logic's finish signal prepares it,
 * the UI fills in its values, and its next-game signal returns to the logic for a new deal. The
 * scene's UI controller and SolitaireLogic must be resolvable before any of this runs.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "app/installers.h"
#include "engine/scene.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/table/solitaire_logic.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/rate_us/rate_us_controller.h"
#include "game/features/rate_us/rate_us_window.h"
#include "game/features/result/congrats_controller.h"
#include "game/features/streak/new_game_confirmation.h"
#include "game/features/streak/reward_menu.h"
#include "game/features/streak/win_streak_controller.h"
#include "game/features/widgets/prompt_queue.h"

namespace tavrin::cindra {
namespace {

void AddStreak(Scene& scene, SolitaireUiController& ui) {
    Container& container = scene.GetContainer();
    scene.Add<WinStreakData>(WinStreakData::Load());
    auto& streak = scene.Add<WinStreakController>();
    // The menu asks for the button's centre when it needs it, so the place is looked up at that
    // time and not fixed here. Any reward other than Hint maps to the Shuffle button. The lambda
    // holds ui by reference, so ui must live as long as the menu may call it.
    auto& rewards = scene.Add<RewardMenu>([&ui](RewardType reward) {
        return ui.ButtonCenter(reward == RewardType::Hint ? AdsTrigger::Hint : AdsTrigger::Shuffle);
    });
    // These bindings publish the objects already added to the scene, so users of the interfaces
    // share their state with the signal connections below.
    container.BindInstance<IWinStreak>(streak);
    container.BindInstance<IRewardMenu>(rewards);
    container.BindInstance<IStreakWarning>(scene.Add<NewGameConfirmation>());

    QObject::connect(&streak, &WinStreakController::OnTrophyIconChanged, &ui, &SolitaireUiController::UpdateTrophyIcon);
    QObject::connect(&streak, &WinStreakController::OnTrophyButtonChanged, &ui,
                     &SolitaireUiController::InteractTrophyButton);
    QObject::connect(&streak, &WinStreakController::OnRewardClick, &rewards, &RewardMenu::ShowFromWinStreak);
    // The trophy button and the streak's OnRewardClick both open this one menu. The action holds
    // rewards by reference and, unlike a Qt connection, is not dropped when the menu is destroyed.
    ui.TrohyBtn.SetAction([&rewards] { rewards.ShowFromWinStreak(); });
}

void AddRateUs(Scene& scene) {
    scene.Add<RateUsWindow>();
    scene.GetContainer().BindInstance<IRateUs>(scene.Add<RateUsController>());
}

void AddResultScreen(Scene& scene, SolitaireUiController& ui) {
    auto& congrats = scene.Add<CongratsController>();
    // The screen takes its figures from the UI's signals and holds no reference to the UI from
    // here.
    QObject::connect(&ui, &SolitaireUiController::OnShowResult, &congrats, &CongratsController::SetValues);
    QObject::connect(&ui, &SolitaireUiController::OnUpdateMultiplicator, &congrats,
                     &CongratsController::UpdateMultiplicator);
    auto& logic = scene.GetContainer().Resolve<SolitaireLogic>();
    QObject::connect(&congrats, &CongratsController::OnNextGame, &logic, &SolitaireLogic::AfterWinNewDeal);
    // The screen comes when the celebration ends, and is made while it plays.
    QObject::connect(&logic, &SolitaireLogic::OnGameFinish, &congrats, &CongratsController::Prepare);
}

} // namespace

void InstallWinScreens(Scene& scene) {
    // Resolved once and passed on, so the streak and the result screen are tied to the same UI.
    auto& ui = scene.GetContainer().Resolve<SolitaireUiController>();
    AddStreak(scene, ui);
    AddRateUs(scene);
    AddResultScreen(scene, ui);
}

} // namespace tavrin::cindra
