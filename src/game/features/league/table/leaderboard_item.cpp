/*
 * Holds what one table row shows and announces changes through two signals: one for its identity
 * and rank, the other for the values that animate. Init fills a new or reused row, after which the
 * score, place and lift can move independently.
 */
#include "game/features/league/table/leaderboard_item.h"

#include "engine/text.h"
#include "engine/wait.h"
#include "game/core/views/sprite_container.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

#include <cmath>

namespace tavrin::cindra {

void LeaderboardItem::Init(const proto::game::LeaderboardParticipant& participant, int myPosition,
                           LeaderboardWindowType windowType, const SpriteContainer& countryFlags) {
    // A count still running from the row's earlier use would overwrite the score set below.
    m_Counting.Stop();
    m_Name = ToQString(participant.name());
    m_CountryIcon = countryFlags.GetSpriteById(participant.country_code());
    m_Score = participant.score();
    m_Position = participant.position();
    m_IsMe = m_Position == myPosition;
    m_Place = static_cast<float>(m_Position);
    m_Lift = 0;
    SetBackground(windowType);
    emit changed();
    emit moved();
}

void LeaderboardItem::SetBackground(LeaderboardWindowType windowType) {
    using enum Background;
    if (m_IsMe)
        m_Background = windowType == LeaderboardWindowType::LeaderboardPopUp ? MeInPopUp : MeOnResultScreen;
    else
        m_Background = m_Position % 2 == 0 ? Even : Odd;
}

// The background stays as Init chose it, and so does the drawn place until UpdatePosition moves
// it.
void LeaderboardItem::UpdateLeaderboardPosition(int newPosition) {
    m_Position = newPosition;
    emit changed();
}

void LeaderboardItem::UpdatePosition(float place) {
    m_Place = place;
    emit moved();
}

void LeaderboardItem::SetLift(float lift) {
    m_Lift = lift;
    emit moved();
}

Task<> LeaderboardItem::AnimateScore(std::int64_t myNewScore) {
    // Held in a member because the count lasts 1.5 s and this coroutine resumes after 1.3 s.
    m_Counting = CountScoreTo(myNewScore);
    emit scoreAnimationStarted();
    co_await Delay(1.3s);
}

Task<> LeaderboardItem::CountScoreTo(std::int64_t score) {
    // Starts from the score now shown; halfway from 1000 to 2000 gives 1500, and a share of 1
    // gives exactly the target.
    const auto count = [this, from = static_cast<double>(m_Score), to = static_cast<double>(score)](float share) {
        m_Score = std::llround(std::lerp(from, to, share));
        emit moved();
    };
    co_await Tween(1.5s, count, QEasingCurve::OutQuad);
}

} // namespace tavrin::cindra
