/*
 * Drives the daily challenge page: it connects the page to the menus, renders the month and its
 * days, and shows the date of the deal on the table. Rendering runs through SetMonthChallenge,
 * which stores the month, then has RenderDays settle the selection and fill the calendar, and
 * finally updates the progress and the arrows. A click on a cell comes back through
 * SelectDailyChallenge and renders the days again. m_HoldsMenuState links showing and hiding, so
 * that the end of the menu is announced even when the screen goes away without its hide action.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/wait.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/game_user_data.h"
#include "game/features/daily/daily_challenge_controller.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/menus/menu_controller.h"
#include "game/features/result/congrats_controller.h"

namespace tavrin::cindra {
namespace {

QString DayTextOf(QDate date) {
    return QStringLiteral("%1 %2").arg(MonthNameOf(date)).arg(date.day());
}

} // namespace

void DailyChallengeController::Start() {
    // Without a page, the game menu leaves its button out.
    if (m_DailyChallengePacks.empty())
        return;
    MenuPanel& panel = m_Menus.DailyChallenge;
    panel.Attach("Cindra.Daily/DailyChallengePage", this, {{"menus", QVariant::fromValue(&m_Menus)}});

    connect(&m_Menus, &IMenuListener::OnDailyChallengeShown, this, &DailyChallengeController::HandleShown);
    connect(&m_Menus, &IMenuListener::OnDailyChallengeHideAction, this, &DailyChallengeController::HandleHidden);
    connect(&panel, &MenuPanel::changed, this, [this] { EndMenuState(); });
    connect(&m_InfoPopup, &InfoPopupController::OnTutorialOpen, this, [this] { m_Tracking.TrackTutorialOpen(); });
    connect(&m_Congrats, &CongratsController::OnDailyChallenge, this, [this] {
        // The menu is shown first, because HandleShown clears the win screen flag that the next
        // call sets.
        m_Menus.ShowDailyChallenge();
        OnGamePopupOpen(true);
    });
}

void DailyChallengeController::HandleShown() {
    m_HoldsMenuState = true;
    OnGamePopupOpen();
    // The info popup opens by itself only the first time, as the record remembers that the page
    // has been shown.
    if (!std::exchange(m_Record.DailyChallengeShown, true)) {
        m_InfoPopup.Activate();
        m_InfoPopup.Show();
    }
    m_Tracking.TrackDailyChallengeOpen(MissionCompleteTotal(), MissionCompleteMonth(), m_Game.LastSuccessionWins);
    m_Ui.IsSettingsOpen = true;
}

void DailyChallengeController::HandleHidden() {
    // Dropped first, so that a pending EndMenuState has nothing left to announce.
    m_HoldsMenuState = false;
    if (m_OpenDcFromWinScreen)
        m_Congrats.ShowResultScreen();
}

/// For a screen that was hidden silently. The end of a menu saves the records, so the new deal must be there first.
Task<> DailyChallengeController::EndMenuState() {
    co_await NextTurn();
    // The flag is taken only if the panel is hidden. A panel that is still shown keeps it for a
    // later change, and several changes in a row announce the end once.
    if (!m_Menus.DailyChallenge.IsShown() && std::exchange(m_HoldsMenuState, false))
        emit m_Menus.OnMenuHidden();
}

void DailyChallengeController::OnGamePopupOpen(bool fromWinScreen) {
    m_OpenDcFromWinScreen = fromWinScreen;
    UpdateViewState();
}

void DailyChallengeController::UpdateViewState() {
    ShowWatermark(m_Record.DailyChallengeActive);
    RenderActualMonth();
}

void DailyChallengeController::OnNextMonthClick() {
    if (const DailyChallengesPack* next = NeighbourMonth(1)) {
        SetMonthChallenge(*next);
    } else if (const DailyChallenge* actual = ActualDailyChallenge()) {
        // On the newest month there is nowhere further to go, so the click returns the selection
        // to the actual day.
        m_SelectedDailyChallengeIndex = actual->Index();
        RenderActualMonth();
    }
}

void DailyChallengeController::OnPrevMonthClick() {
    if (const DailyChallengesPack* previous = NeighbourMonth(-1))
        SetMonthChallenge(*previous);
}

const DailyChallengesPack* DailyChallengeController::NeighbourMonth(int offset) const {
    const DailyChallengesPack* pack = ActualDailyChallengesPack();
    if (!pack)
        return nullptr;
    // Going through dates carries over the turn of the year: from 2023012 the next month is
    // 2024001, which adding one to the index would miss.
    return GetMonthChallenge(DailyChallengesPack::GetPackIndexByDate(pack->StartDate().addMonths(offset)));
}

void DailyChallengeController::RenderActualMonth() {
    if (const DailyChallengesPack* pack = ActualDailyChallengesPack())
        SetMonthChallenge(*pack);
}

void DailyChallengeController::SetMonthChallenge(const DailyChallengesPack& pack) {
    // Stored before rendering, since the selected day is looked up in the actual month. In a new
    // month, -1 lets the selection fall to the first open day.
    if (std::exchange(m_Record.ActualMonthChallengeIndex, pack.Index()) != pack.Index())
        m_SelectedDailyChallengeIndex = -1;
    RenderDays(pack);
    UpdateMonthProgress(pack);
    // Its cell has just played the win.
    if (pack.FindDailyChallengeByIndex(m_Record.LastCompletedChallenge) && m_Menus.DailyChallenge.IsShown())
        m_Record.LastCompletedChallenge = -1;
}

void DailyChallengeController::SelectDailyChallenge(const DailyChallenge& challenge) {
    // Picking the selected day again renders nothing.
    if (std::exchange(m_SelectedDailyChallengeIndex, challenge.Index()) != challenge.Index())
        RenderDays(*ActualDailyChallengesPack());
}

// Expects the pack to be the actual month, because the selected day is resolved there and not in
// the argument.
void DailyChallengeController::RenderDays(const DailyChallengesPack& pack) {
    const DailyChallenge& selected = *SelectedDailyChallenge();
    // Writes back the resolved day, so that -1 or an index from another month does not outlast the
    // rendering.
    m_SelectedDailyChallengeIndex = selected.Index();
    m_SelectedDayText = DayTextOf(selected.Date);
    m_Calendar.SetCells(pack.DailyChallenges, &selected,
                        [this](const DailyChallenge& day) { SelectDailyChallenge(day); });
    emit selectionChanged();
}

void DailyChallengeController::UpdateMonthProgress(const DailyChallengesPack& pack) {
    m_MonthProgress = ProgressOf(pack);
    // Compares addresses, so the pack has to be an element of m_DailyChallengePacks; a copy would
    // appear to have neighbours on both sides.
    m_HasPreviousMonth = &pack != &m_DailyChallengePacks.front();
    m_HasNextMonth = &pack != &m_DailyChallengePacks.back();
    m_CurrentYearText = QString::number(pack.StartDate().year());
    emit monthRendered();
}

void DailyChallengeController::ShowWatermark(bool shown) {
    m_IsWatermarkShown = shown;
    // Set before the signal and before the view is first created, so that both find the current
    // date. Hiding leaves the old text, and the view is kept for the next time.
    if (shown)
        m_WatermarkText = DayTextOf(GetActualDailyChallengeDate());
    emit watermarkChanged();
    if (shown && !m_Watermark)
        m_Watermark = View(Layer::Table, "Cindra.Daily/Watermark", this);
}

} // namespace tavrin::cindra
