/*
 * Runs the result screen from its opening to the player's choice of what comes next. The view is
 * made at first need, from the prepared one if there is one, and then kept for later openings. The
 * figures follow one frame after the opening, through a task that a newer result replaces.
 */
#include "game/features/result/congrats_controller.h"

#include "analytics/tracking/i_tracking_manager.h"
#include "engine/clock.h"

namespace tavrin::cindra {
namespace {

constexpr std::string_view ViewType = "Cindra.Result/ResultScreen";

} // namespace

void CongratsController::SetValues(const RoundResult& result) {
    ShowResultScreen();
    // Stops a fill that still waits for its frame, so that an earlier result cannot overwrite this
    // one.
    m_ShowWinMenu.Stop();
    m_ShowWinMenu = FillIn(result);
}

void CongratsController::ShowResultScreen() {
    CreateView();
    m_View.Raise();
    // The defaults come before OnShown. Set after it, they would undo what its listeners choose
    // for this opening.
    m_Block = Block::Default;
    m_IsNewGameEnabled = true;
    m_NextDeckGlows = true;
    m_IsShown = true;
    emit changed();
    emit OnShown();
}

void CongratsController::SetBlock(Block block) {
    m_Block = block;
    emit changed();
}

void CongratsController::SetNewGameEnabled(bool enabled) {
    m_IsNewGameEnabled = enabled;
    emit changed();
}

void CongratsController::SetNextDeckGlow(bool glows) {
    m_NextDeckGlows = glows;
    emit changed();
}

QQuickItem& CongratsController::LeagueSlot() {
    // The slot pointer is null at first, so the view has to exist before it is dereferenced.
    CreateView();
    return *m_LeagueSlot;
}

QQuickItem& CongratsController::CrossPromoSlot() {
    CreateView();
    return *m_CrossPromoSlot;
}

void CongratsController::ClickNewGame() {
    m_Tracking.TrackResultNextGameClick();
    // Hiding comes before the signal, so a listener that opens the screen again does not have it
    // closed behind it.
    Hide();
    emit OnNextGame();
}

void CongratsController::ClickDailyChallenge() {
    m_Tracking.TrackResultDailyChallengeClick();
    Hide();
    emit OnDailyChallenge();
}

void CongratsController::ClickCrossPromo(std::string_view unitId) {
    m_Tracking.TrackResultCrossPromoClick(unitId);
}

Task<> CongratsController::FillIn(RoundResult result) {
    // The frame that builds the screen is a long one, and would swallow the start of the count.
    co_await NextFrame();
    m_Figures = ResultFigures::Of(result);
    emit figuresChanged();
}

Task<> CongratsController::PrepareSoon() {
    co_await Delay(500ms);
    // The screen may have been opened or prepared during the delay, and is not built twice.
    if (!m_View && !m_Next)
        m_Next = PreparedView(Layer::Screens, ViewType, this);
}

void CongratsController::CreateView() {
    if (!m_View)
        m_View = m_Next ? m_Next.Take() : View(Layer::Screens, ViewType, this);
}

void CongratsController::Hide() {
    m_IsShown = false;
    emit changed();
}

} // namespace tavrin::cindra
