/*
 * Runs the table around the moves: start-up, the daily refill of hints and shuffles, pausing,
 * focus changes and saving. The ports arrive through Construct, which must come before Start;
 * Start then loads the scores, connects the menus and resumes the saved deal or deals anew. After
 * that, timer, menu and focus signals drive the handlers here, and m_MenuShown, m_IsWon and
 * m_TurnCount decide whether play time may resume. The screens get a RoundState built afresh from
 * these fields and the records.
 */
#include "game/core/table/solitaire_logic.h"

#include "engine/lifecycle.h"
#include "engine/resources.h"
#include "game/core/deals/deck_controller.h"
#include "game/core/deals/deck_data_manager.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"
#include "game/core/views/card_anim_controller.h"
#include "game/core/views/table_view.h"

namespace tavrin::cindra {

SolitaireLogic::SolitaireLogic(TableView& table, CardAnimController& winAnimation, MoveSoundController& moveSound,
                               GameTimeController& timer, DeckDataManager& deckDataManager, TableRecords& records)
    : m_Table(table), m_WinAnimation(winAnimation), m_MoveSound(moveSound), m_Timer(timer),
      m_DeckDataManager(deckDataManager), m_Records(records),
      m_DeckController(std::make_unique<DeckController>(deckDataManager, records.Desk, records.Game)) {
    m_Table.SetPlayer(*this);
}

// Defined here because the header only forward-declares DeckController, and the unique_ptr needs
// the complete type to delete it.
SolitaireLogic::~SolitaireLogic() = default;

void SolitaireLogic::Start() {
    const GameUserData& game = m_Records.Game;
    m_Ports->StartupTiming.RecordFirstSceneLoadEnded();
    LoadScoreData();
    m_Ports->HelpDesk.InitSupport();
    m_Ports->Ads.LoadAdsPoints();
    m_Ports->Ads.Start(m_Records.Remote.AdsTimeoutInterstitial);
    Subscribe();
    m_ShuffleRewardCount = m_Records.Remote.ShuffleRewardCount;
    CheckLastChangedDay();
    if (game.FirstSession) {
        m_Logger.Information("Clear Deck Info");
        m_DeckDataManager.ClearDeckInfo();
    }
    // Set before the deal below, since the mode also picks the records that CurrentUserData
    // returns.
    SetDrawMode(m_Records.Options.DealThree ? DrawMode::DrawThree : DrawMode::DrawOne);
    m_Timer.AddPeriodecalStepAction([this] { HandleTimeStep(); }, 10s);
    if (game.UpdateType != UpdateType::None && !game.FirstSession) {
        m_Ports->Tracking.TrackUpdatePopupOpen(game.UpdateVersion);
        emit OnUpdate(game.UpdateType);
    }

    m_Ports->Tracking.TrackStartDealCards();
    if (m_Records.SavedGame.HasSavedGame())
        LoadDeck();
    else
        HandleNewDeal();
}

void SolitaireLogic::LoadScoreData() {
    // The remote table wins if it parses. Otherwise the bundled one is read, and there is no
    // further fallback behind it.
    auto table = ScoreData::FromJson(m_Records.Remote.ScoreData);
    if (!table) {
        m_Logger.Warning("The score table cannot be read, so the built-in one is used");
        table = ScoreData::FromJson(LoadTextResource("Config/ScoreData").value());
    }
    m_ScoreData = table.value();
    m_Ports->Menus.UpdateScoreData(m_ScoreData);
}

void SolitaireLogic::Subscribe() {
    const IMenuListener* menu = &m_Ports->MenuListener;
    connect(menu, &IMenuListener::OnMenuShown, this, &SolitaireLogic::HandleMenuShown);
    connect(menu, &IMenuListener::OnMenuHidden, this, &SolitaireLogic::HandleMenuClosed);
    connect(menu, &IMenuListener::OnSettingsHidden, this, &SolitaireLogic::HandleSettingHiden);
    connect(menu, &IMenuListener::OnCustomizationShown, this, &SolitaireLogic::HandleCustomizationShown);
    connect(menu, &IMenuListener::OnCustomizationHidden, this, &SolitaireLogic::HandleCustomizationHidden);
    m_Records.Files.StartTracking(*menu);
    connect(&Lifecycle::Instance(), &Lifecycle::OnFocusChanged, this, &SolitaireLogic::HandleFocus);
    connect(&m_WinAnimation, &CardAnimController::OnDone, this, &SolitaireLogic::HandleWinAnimationDone);
}

void SolitaireLogic::CheckLastChangedDay() {
    AdsData& ads = m_Records.Ads;
    const QDateTime now = Clock::Instance().UtcNow();
    // Days turn at midnight UTC. A clock set back ends here too and brings no refill, but the
    // counts are still sent, so the screens have them from the start.
    if (now.date() <= m_Records.Dates.LastChangedDay.date()) {
        emit OnHintCountChanged(ads.AvaliableHints);
        emit OnShuffleCountChanged(ads.AvaliableShuffle);
        return;
    }

    m_Records.Dates.LastChangedDay = now;
    // Only an empty allowance is refilled, and nothing is added to a remainder: with an income of
    // 3, a count of 0 becomes 3 while 1 stays 1.
    if (ads.AvaliableHints == 0)
        ads.AvaliableHints = m_Records.Remote.DailyHintsIncome;
    if (ads.AvaliableShuffle == 0)
        ads.AvaliableShuffle = m_Records.Remote.DailyShuffleIncome;
    ads.IsFreeHints = ads.IsFreeShuffle = true;
    emit OnShuffleCountChanged(ads.AvaliableShuffle);
    emit OnHintCountChanged(ads.AvaliableHints);
}

void SolitaireLogic::HandleTimeStep() {
    // Scored first, so that the state sent next already holds the new score.
    AddScore(m_ScoreData.Time_Spent);
    emit OnTimerAction(GetRoundState());
}

RoundState SolitaireLogic::GetRoundState() {
    const bool canFinish =
        m_GameState && m_GameState->IsAutoWinPossible() && !IsGameComplete() && !m_Records.Game.AutoComplete;
    // Reading the state has this side effect: while the deal can finish by itself, every call
    // stops the tutorials and hints.
    if (canFinish)
        KillTutorialHintAndShuffle();
    return {.AutoWinPossible = canFinish,
            .NoHint = !IfHintAvaible(),
            .ReshufflePossible = !m_Ports->Daily.IsDailyChallengeActive(),
            .ReshuffleLoading = m_IsRewardLoading,
            .ReshuffleCount = m_Records.Ads.AvaliableShuffle,
            .ShuffleRewardCount = m_ShuffleRewardCount,
            .Score = m_ScoreCount,
            .Turns = m_TurnCount};
}

UserData& SolitaireLogic::CurrentUserData() const {
    if (m_GameDrawMode == DrawMode::DrawThree)
        return m_Records.DealThree;
    return m_Records.DealOne;
}

DeckType SolitaireLogic::CurrentDeckType() const {
    return m_Records.Game.LastDeskType;
}

DeckType SolitaireLogic::PreviousDeckType() const {
    return m_Records.Game.PreviousDeskType;
}

void SolitaireLogic::SetDeckType(DeckType type) {
    // The old type moves into PreviousDeskType in the same step. Setting one type twice loses the
    // earlier one: from A, two calls with B leave both fields at B.
    m_Records.Game.PreviousDeskType = std::exchange(m_Records.Game.LastDeskType, type);
}

void SolitaireLogic::SetDrawMode(DrawMode mode) {
    m_GameDrawMode = mode;
    m_Table.SetDrawMode(mode);
}

bool SolitaireLogic::AcceptsInput() const {
    return !m_Records.Game.Dragging && !m_IsDealing && !m_IsReshuffling && !m_IsWon;
}

void SolitaireLogic::SetBusy(bool isBusy) {
    // Dragging doubles as the busy flag that AcceptsInput reads, so it changes together with the
    // table's own block.
    m_Records.Game.Dragging = isBusy;
    m_Table.SetBlocked(isBusy);
}

bool SolitaireLogic::HasStreak() const {
    return Streak() > 0;
}

int SolitaireLogic::Streak() const {
    return m_Records.Game.LastSuccessionWins;
}

int SolitaireLogic::StreakGoal() const {
    return m_Ports->WinStreak.ActualGoalWins();
}

int SolitaireLogic::DeckTime() const {
    // Whole seconds, cut and not rounded: 62.9 gives 62.
    return static_cast<int>(std::clamp<double>(m_Timer.RoundTime(), 0, std::numeric_limits<int>::max()));
}

bool SolitaireLogic::IsInstallDay() const {
    // Counted from the moment of installing, not by calendar date: installed at 18:00, it holds up
    // to and including 18:00 the next day.
    return m_Records.Dates.InstallTime.addDays(1) >= Clock::Instance().UtcNow();
}

void SolitaireLogic::PauseOn() {
    emit OnPause();
    m_Timer.PauseTime();
    KillTutorialHintAndShuffle();
}

void SolitaireLogic::PauseOff() {
    emit OnUnPause();
    // HasNewTurn is true while no turn has been counted, so an untouched deal keeps its timer
    // stopped. OnUnPause has gone out by then, even if the timer stays stopped.
    if (!HasNewTurn() && !m_MenuShown && !m_IsWon)
        m_Timer.ResumeTime();
}

void SolitaireLogic::Pause() {
    KillTutorialHintAndShuffle();
    // Unlike PauseOn, this raises no OnPause and leaves the timer alone before the first move and
    // after a win.
    if (m_GameRunning)
        m_Timer.PauseTime();
}

void SolitaireLogic::HandleMenuShown() {
    m_MenuShown = true;
    PauseOn();
}

void SolitaireLogic::HandleMenuClosed() {
    // Cleared first, because PauseOff does not start the timer while it is set.
    m_MenuShown = false;
    PauseOff();
    m_Ports->Ads.ShowBanner();
}

void SolitaireLogic::HandleSettingHiden() {
    // Closing the settings ends the menu as well, so the flag must fall before the shared path
    // reaches PauseOff. Closing the customization alone leaves it as it is, and a menu still open
    // keeps the timer stopped.
    m_MenuShown = false;
    HandleCustomizationHidden();
}

void SolitaireLogic::HandleCustomizationHidden() {
    m_Ports->Ads.TryShowAdsPoint(AdsReason::Settings);
    PauseOff();
}

void SolitaireLogic::HandleFocus(bool isFocused) {
    m_Ports->Tracking.TrackGameScreenReappear(isFocused);
    if (!isFocused) {
        m_Records.Game.FirstSession = false;
        // Comes before AutoComplete is cleared below: SaveGame refuses a deal that is finishing by
        // itself, and in the reverse order it would write that half-finished position.
        SaveGame();
        BookWonChallenge();
        m_Records.Game.AutoComplete = false;
        m_Records.Files.SaveAppearanceSettings();
    } else if (!std::exchange(m_Records.Ads.FocusFromAds, false) && !m_Records.Ads.SkipGameReturnAd) {
        // FocusFromAds is used up by a single return, so the next one may show the ad again, while
        // SkipGameReturnAd holds until it is changed elsewhere.
        m_Ports->Ads.TryShowAdsPoint(AdsReason::GameReturn);
    }
}

void SolitaireLogic::SaveGame() {
    if (m_Records.Game.AutoComplete || !m_GameState || IsGameComplete() || m_IsWon)
        return;
    std::vector<hint::UndoItem> undoItems;
    undoItems.reserve(m_OldMoves.size());
    // Each move is stored with the points it earned, so that an undo after a restore can take the
    // same amount back.
    for (const auto& [move, points] : m_OldMoves)
        undoItems.push_back({move, points});
    m_Records.SavedGame.SaveGame(*m_GameState, m_ScoreCount, m_Timer.RoundTime(), m_TurnCount);
    m_Records.SavedGame.SaveUndoItems(undoItems);
}

void SolitaireLogic::TrackResumeGame(bool isClick) {
    m_Ports->Tracking.TrackResumeGame(m_DeckRestartCount, Streak(), StreakGoal(), isClick);
    m_Ports->Ads.TryShowAdsPoint(AdsReason::GameResume);
}

void SolitaireLogic::HandleStatisticsOpen() {
    m_Ports->Tracking.TrackSettingsStatisticsOpen();
}

void SolitaireLogic::HandleOpenFaq() {
    // If the page takes the focus away, this keeps the return to the game from showing an ad.
    m_Records.Ads.FocusFromAds = true;
    m_Ports->Tracking.TrackOpenFaq(m_DeckRestartCount);
}

void SolitaireLogic::HandleOpenContactUs() {
    m_Records.Ads.FocusFromAds = true;
    m_Ports->Tracking.TrackOpenContactUs(m_DeckRestartCount);
}

} // namespace tavrin::cindra
