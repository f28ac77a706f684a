/*
 * Translates table, menu and league events into the state that the HUD shows through QML
 * properties. Table signals carry a RoundState into UpdateUi, which ends in UpdateLeague and its
 * single changed signal. The constructor sets up the buttons and account rows, and Awake then
 * joins the table and reads the draw mode. IsSettingsOpen is shared with the notice code, which
 * shows no ad failure notice while it is set.
 */
#include "game/features/hud/solitaire_ui_controller.h"

#include "analytics/tracking/i_tracking_manager.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "game/core/ports/i_league_status.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/user_data.h"
#include "game/core/settings_listener/i_settings_listener.h"
#include "game/core/table/i_card_game_core.h"
#include "game/features/menus/menu_controller.h"

namespace tavrin::cindra {

SolitaireUiController::SolitaireUiController(ICardGameCore& core, MenuController& menus, ISettingsListener& settings,
                                             ITrackingManager& tracking, DealOneUserData& dealOne,
                                             DealThreeUserData& dealThree, GameUserData& gameUserData,
                                             const OptionsGameData& options, pelk::IMarketingManager& marketing,
                                             const ILeagueStatus& league)
    : LeaderboardLeave(
          menus.AddRow(MenuSection::Account, {.Name = "leaveLeague", .Icon = "exit", .Text = tr("Leave the league")})),
      m_Core(core), m_Menus(menus), m_Settings(settings), m_Tracking(tracking), m_DealOne(dealOne),
      m_DealThree(dealThree), m_GameUserData(gameUserData), m_Options(options), m_Marketing(marketing),
      m_League(league) {
    // Hidden until there is something to offer: UpdateLeague reveals the leave row on
    // Participation, and InteractTrophyButton the trophy.
    for (MenuButton* button : {&TrohyBtn, &LeagueBtn, &LeaderboardLeave})
        button->SetVisible(false);
    AddAccountRows();
    connect(&menus, &IMenuListener::OnMenuShown, this, &SolitaireUiController::HideAllCreatedPopUps);
}

void SolitaireUiController::Awake() {
    SubscribeToTable();
    connect(&m_Menus, &IMenuListener::OnMenuShown, this, &SolitaireUiController::TrackMenuOpen);
    connect(&m_Menus, &IMenuListener::OnMenuHidden, this, &SolitaireUiController::TrackMenuClose);
    connect(&m_Settings, &ISettingsListener::OnDrawModeChanged, this, &SolitaireUiController::HandleDrawModeChanged);
    // Gives GetCurrentUserData the right record even before the first OnNewGame.
    ReadDrawMode();
    if (!m_GameUserData.GDPR)
        ShowPrivacyNotice();
}

void SolitaireUiController::SubscribeToTable() {
    using Ui = SolitaireUiController;
    connect(&m_Core, &ICardGameCore::OnNewGame, this, &Ui::NewGame);
    connect(&m_Core, &ICardGameCore::OnStart, this, &Ui::UpdateUi);
    connect(&m_Core, &ICardGameCore::OnMove, this, &Ui::UpdateUi);
    // The first move also counts as closing the privacy notice; later moves find GDPR set and do
    // nothing.
    connect(&m_Core, &ICardGameCore::OnMove, this, &Ui::DisableGDPR);
    connect(&m_Core, &ICardGameCore::OnUndo, this, &Ui::UpdateUi);
    connect(&m_Core, &ICardGameCore::OnShuffle, this, &Ui::OnShuffle);
    connect(&m_Core, &ICardGameCore::OnHintCalculated, this, &Ui::HintCalculated);
    connect(&m_Core, &ICardGameCore::OnWin, this, &Ui::ShowWinPopup);
    connect(&m_Core, &ICardGameCore::OnAdsLoading, this, &Ui::OnAdsLoading);
    connect(&m_Core, &ICardGameCore::OnAdsShowFail, this, &Ui::OnAdsShowFailAction);
    connect(&m_Core, &ICardGameCore::OnNoHint, this, &Ui::NoHint);
    connect(&m_Core, &ICardGameCore::OnHintCountChanged, this,
            [this](int count) { HintsFeatureView.SetValue(count, false); });
    // The free shuffle flag is read when the count changes, so it must be up to date before this
    // signal goes out.
    connect(&m_Core, &ICardGameCore::OnShuffleCountChanged, this,
            [this](int count) { ShuffleFeatureView.SetValue(count, m_GameUserData.FreeShuffleInThisDeck); });
    connect(&m_Core, &ICardGameCore::OnPause, this, &Ui::OnPause);
    connect(&m_Core, &ICardGameCore::OnUnPause, this, [this] { IsSettingsOpen = false; });
}

void SolitaireUiController::AddAccountRows() {
    // The lambda below keeps a reference to this row, so the row must stay in place as long as the
    // connection lives.
    MenuButton& copyId =
        m_Menus.AddRow(MenuSection::Account, {.Name = "copyId", .Icon = "copy", .Text = tr("Copy my ID")}, [this] {
            CopyMyId();
            ShowToast(tr("Your ID has been copied"));
        });
    // The server gives the id at the first login, which may come at any time.
    connect(&m_Menus.MainMenu, &MenuPanel::OnShow, this,
            [this, &copyId] { copyId.SetVisible(!m_GameUserData.UserId.empty()); });

    m_PrivacyPolicyLink.Url = PrivacyPolicyUrl();
    m_Menus.AddRow(MenuSection::Account, {.Name = "privacyPolicy", .Icon = "privacy", .Text = tr("Privacy Policy")},
                   [this] { m_PrivacyPolicyLink.GoToURL(); });
}

QString SolitaireUiController::PrivacyPolicyUrl() {
    return ToQString(Settings::Instance().Get("privacy_policy", "url"));
}

// Follows the mode read at the last deal, not the option as it stands now. A switch from draw one
// to draw three in mid-game therefore still yields m_DealOne until the next deal.
UserData& SolitaireUiController::GetCurrentUserData() const {
    if (m_CurrentDrawMode == DrawMode::DrawThree)
        return m_DealThree;
    return m_DealOne;
}

void SolitaireUiController::ClearStatistic() {
    m_DealOne.Clear();
    m_DealThree.Clear();
    m_Tracking.TrackSettingsStatisticsReset();
}

void SolitaireUiController::CopyMyId() const {
    Desktop::Instance().SetClipboardText(m_GameUserData.UserId);
}

// Lasts until the next UpdateUi, for instance at a move or an undo, which overwrites the flag with
// AutoWinPossible.
void SolitaireUiController::ShowAutoWinButton() {
    m_IsAutoWinShown = true;
    emit changed();
}

// Each trigger other than Hint gets the shuffle centre. Both centres are (0, 0) until
// SetButtonCenters is called.
QPointF SolitaireUiController::ButtonCenter(AdsTrigger button) const {
    return button == AdsTrigger::Hint ? m_HintCenter : m_ShuffleCenter;
}

void SolitaireUiController::SetButtonCenters(QPointF hint, QPointF shuffle) {
    m_HintCenter = hint;
    m_ShuffleCenter = shuffle;
}

void SolitaireUiController::ReadDrawMode() {
    m_CurrentDrawMode = m_Options.DealThree ? DrawMode::DrawThree : DrawMode::DrawOne;
}

// Emits nothing itself: the changed signal at the end of UpdateLeague also announces the turns and
// the automatic finish.
void SolitaireUiController::UpdateUi(const RoundState& state) {
    m_IsAutoWinShown = state.AutoWinPossible;
    ScoreText.SetNewValue(state.Score);
    m_TurnsText = QString::number(state.Turns);
    UpdateLeague();
}

void SolitaireUiController::UpdateLeague() {
    const auto standing = m_League.CurrentStanding();
    // Without a standing, or with a multiplier of 0, the factor is 1 and the text reads "x1.0"; a
    // multiplier of 1.5 gives "x1.5".
    const float multiplier = standing && standing->Multiplier != 0 ? standing->Multiplier : 1;
    m_MultiplierText = "x" + QString::number(multiplier, 'f', 1);

    using enum LeagueStatus;
    const LeagueStatus status = standing ? standing->Status : Undefined;
    m_IsMultiplierShown = status != Undefined && status != Qualification && status != Left;
    // Without a standing the leave row keeps its last visibility, which is hidden at the start.
    if (standing)
        LeaderboardLeave.SetVisible(status == Participation);
    emit changed();
}

// The notice flag and the draw mode are set before UpdateUi, so its signal covers them.
// OnUpdateMultiplicator comes last, when the league text is already fresh.
void SolitaireUiController::NewGame(const RoundState& state) {
    m_IsNoHintShown = false;
    ReadDrawMode();
    UpdateUi(state);
    emit OnUpdateMultiplicator();
}

void SolitaireUiController::OnShuffle(const RoundState& state) {
    m_IsNoHintShown = false;
    UpdateUi(state);
}

void SolitaireUiController::HintCalculated(bool hasUsefulMove) {
    // The order of the test matters: without a useful move the exchange does not run and the
    // notice stays. A signal goes out only if the notice was up.
    if (hasUsefulMove && std::exchange(m_IsNoHintShown, false))
        emit changed();
}

void SolitaireUiController::NoHint() {
    m_IsNoHintShown = true;
    m_Tracking.TrackGameNoMovesMessage();
    emit changed();
    emit shuffleSuggested();
}

void SolitaireUiController::ShowWinPopup(const RoundResult& result) {
    m_Tracking.TrackResultScreenOpen(result.ScoreCount);
    emit OnShowResult(result);
}

void SolitaireUiController::OnPause() {
    // Set before the popups go, so an ad that fails from now on adds no new notice over the pause.
    IsSettingsOpen = true;
    HideAllCreatedPopUps();
}

// The popups are removed by the constructor's own connection to the same signal.
void SolitaireUiController::TrackMenuOpen() {
    IsSettingsOpen = true;
    m_Tracking.TrackSettingsOpen();
}

void SolitaireUiController::TrackMenuClose() {
    IsSettingsOpen = false;
    m_Tracking.TrackSettingsClose();
}

RewardableFeatureView* SolitaireUiController::FeatureView(AdsTrigger trigger) {
    switch (trigger) {
    case AdsTrigger::Hint: return &HintsFeatureView;
    case AdsTrigger::Shuffle: return &ShuffleFeatureView;
    }
    // Callers must handle null for other triggers: OnAdsLoading logs it, OnAdsShowFailAction
    // throws.
    return nullptr;
}

void SolitaireUiController::OnAdsLoading(AdsTrigger trigger, bool isLoading) {
    if (RewardableFeatureView* view = FeatureView(trigger))
        view->Loading(isLoading);
    else
        qInfo("%d not setted", static_cast<int>(trigger));
}

} // namespace tavrin::cindra
