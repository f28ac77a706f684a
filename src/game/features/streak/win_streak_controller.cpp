/*
 * Drives the streak bar as a timed sequence around m_NextGoalIndex, from which both goals are
 * derived. After a win UpdateProcessLineAnimated lets CatchUpWith correct that index, then runs
 * ShowProgress, which celebrates a reached cup, moves the slider and hides the bar. AddLose puts
 * the index back to the first cup. m_Sequence and m_Hiding hold the running coroutines, and
 * m_BlocksInput keeps UpdateProcessLineAnimated from starting a second sequence over the first.
 */
#include "game/features/streak/win_streak_controller.h"

#include "engine/wait.h"
#include "game/core/records/game_user_data.h"
#include "game/features/streak/progress_text.h"

#include <algorithm>
#include <cmath>

namespace tavrin::cindra {
namespace {

constexpr auto MoveAnimationTime = 0.75s;
constexpr auto WinAnimationTime = 2.4s; // As long as CupCelebration.qml plays.

} // namespace

WinStreakController::WinStreakController(GameUserData& userData, const WinStreakData& cups)
    : m_UserData(userData), m_Cups(cups), m_NextGoalIndex(cups.IndexOfFirstAbove(userData.LastSuccessionWins)) {}

void WinStreakController::Start() {
    const int wins = m_UserData.LastSuccessionWins;
    UpdateGoalCups();
    UpdateGoalText(wins);
    emit OnTrophyButtonChanged(wins <= 0);
    if (wins > 0)
        m_Sequence = ShowProgress(wins, {});
}

const WinStreak& WinStreakController::DoneGoal() const {
    return m_NextGoalIndex > 0 ? m_Cups.WinStreaks[m_NextGoalIndex - 1] : m_Cups.DefaultDoneGoal;
}

const WinStreak& WinStreakController::ActualGoal() const {
    return m_Cups.WinStreaks[std::min(m_NextGoalIndex, m_Cups.Count() - 1)];
}

bool WinStreakController::IsStreak() const {
    return m_NextGoalIndex > 0 && DoneGoal().WinsCount == m_UserData.LastSuccessionWins;
}

void WinStreakController::SetVisibility(bool visible) {
    m_IsVisible = visible;
    if (visible)
        ShowBar(m_UserData.LastSuccessionWins > 0);
    else if (!m_Hiding.IsRunning())
        m_Hiding = HideBar();
}

void WinStreakController::AddLose() {
    // ActualGoalWins reads the index, so the reset must come before the goal is stored.
    m_NextGoalIndex = 0;
    m_LastSuccessionWins = 0;
    m_UserData.NextWinStreakGoal = ActualGoalWins();
    SetProgress(0);
    UpdateGoalText(0);
    UpdateGoalCups();
}

void WinStreakController::UpdateProcessLineAnimated(int lastSuccessionWins, Action callback) {
    if (m_IsVisible && !m_BlocksInput) {
        // A sequence still running here is in its final half second: its callback has already run,
        // and stopping it cancels the hide that would cut the new progress short.
        m_Sequence.Stop();
        CatchUpWith(lastSuccessionWins);
        m_Sequence = ShowProgress(lastSuccessionWins, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void WinStreakController::ShowWinSteakMenu() {
    m_IsVisible = false;
    ShowBar(true);
    emit OnTrophyButtonChanged(false);
}

void WinStreakController::SwapSprite() {
    // The next image is that of the won cup only until ShowProgress calls UpdateNextGoal; a later
    // swap would copy the new goal.
    m_DoneGoalImage = m_NextGoalImage;
    emit changed();
}

void WinStreakController::UpdateGoalCups() {
    m_DoneGoalImage = DoneGoal().Image;
    UpdateNextGoal();
    emit OnTrophyIconChanged(ActualGoal().Image);
}

void WinStreakController::UpdateGoalText(int wins) {
    m_ProgressText = ProgressText(wins, ActualGoalWins());
    emit changed();
}

void WinStreakController::UpdateNextGoal() {
    m_NextGoalImage = ActualGoal().Image;
    m_NextGoalText = QString::number(ActualGoalWins());
    emit changed();
}

void WinStreakController::ShowBar(bool shown) {
    if (shown) {
        // Otherwise HideBar would bring the trophy button back while the bar is up.
        m_Hiding.Stop();
        if (!m_View)
            m_View = View(Layer::Hud, "Cindra.Streak/StreakBar", this);
        m_View.Raise();
    }
    m_IsBarShown = shown;
    emit changed();
}

void WinStreakController::SetProgress(qreal progress) {
    m_Progress = progress;
    emit progressChanged();
}

/// The streak can change without the bar being told, as when a daily challenge is restarted.
void WinStreakController::CatchUpWith(int wins) {
    // Looking above wins - 1 keeps a cup reached by this very win as the goal: with cups at 5 and
    // 10, 5 wins give index 0, so ShowProgress can still celebrate it.
    const int goal = m_Cups.IndexOfFirstAbove(wins - 1);
    if (std::exchange(m_NextGoalIndex, goal) == goal)
        return;
    m_UserData.NextWinStreakGoal = ActualGoalWins();
    SetProgress(0);
    UpdateGoalText(wins - 1);
    UpdateGoalCups();
}

Task<> WinStreakController::ShowProgress(int wins, Action callback) {
    m_LastSuccessionWins = wins;
    m_OffersRewards = false;
    m_BlocksInput = true;
    emit OnTrophyButtonChanged(false);
    ShowBar(true);
    co_await Delay(0.75s);

    UpdateGoalText(wins);
    if (m_NextGoalIndex < m_Cups.Count() && wins == ActualGoalWins())
        co_await CelebrateCup(wins);
    co_await Delay(0.85s);

    UpdateNextGoal();
    co_await MoveSlider(wins);
    co_await Delay(1.7s);

    // m_BlocksInput is still set, so a call from the callback into UpdateProcessLineAnimated
    // cannot stop this sequence.
    if (callback)
        callback();
    m_BlocksInput = false;
    emit changed();
    emit OnTrophyIconChanged(ActualGoal().Image);
    co_await Delay(0.5s);

    SetVisibility(false);
}

Task<> WinStreakController::CelebrateCup(int wins) {
    co_await MoveSlider(wins);
    emit cupWon(ActualGoal().CupName);
    co_await Delay(WinAnimationTime);

    // Moving the index makes the won cup the done goal, so the next MoveSlider in ShowProgress
    // brings the slider back to 0, or leaves it at 1 after the last cup.
    m_NextGoalIndex = m_Cups.IndexOfFirstAbove(wins);
    m_UserData.NextWinStreakGoal = ActualGoalWins();
    UpdateGoalText(wins);
}

Task<> WinStreakController::MoveSlider(int wins) {
    const int base = DoneGoal().WinsCount;
    const int span = ActualGoalWins() - base;
    const qreal start = m_Progress;
    // Between cups at 5 and 10, 7 wins give 2 / 5 = 0.4. Past the last cup both goals are the
    // same, so the span is 0 and the bar is full.
    const qreal target = span > 0 ? static_cast<qreal>(wins - base) / span : 1;
    const auto step = [this, start, target](float share) { SetProgress(std::lerp(start, target, qreal{share})); };
    co_await Tween(MoveAnimationTime, step);
}

Task<> WinStreakController::HideBar() {
    ShowBar(false);
    co_await Delay(1s);
    emit OnTrophyButtonChanged(true);
}

} // namespace tavrin::cindra
