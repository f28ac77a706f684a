/*
 * Fills the trophy list with a row for each month on offer, plays the crowns of the completed
 * months, and lets the player jump from a trophy to its month.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "game/features/daily/daily_challenge_controller.h"
#include "game/features/daily/trophy_item.h"

namespace tavrin::cindra {

void DailyChallengeController::OnTrophyPopupOpen() {
    m_AllTrophyItem.clear();
    for (const DailyChallengesPack& pack : m_DailyChallengePacks) {
        const QDate month = pack.StartDate();
        // The list runs from newest to oldest, so December is the first row of an earlier year and
        // carries its number. From April 2023 to March 2024, only December 2023 does.
        const bool endsEarlierYear = month.month() == 12 && &pack != &m_DailyChallengePacks.back();
        m_AllTrophyItem.prepend(QVariant::fromValue(TrophyItem{pack.Index(), MonthNameOf(month), ProgressOf(pack),
                                                               endsEarlierYear ? QString::number(month.year()) : ""}));
    }
    // The crowns are kept between openings and only added to. There is at least one for each
    // month, so the loop below stays in range.
    while (m_MonthChallengeCrowns.size() < m_AllTrophyItem.size())
        m_MonthChallengeCrowns.append(new CrownAnimator(this));
    emit trophiesChanged();
    m_TrophyMenu.Activate();
    m_TrophyMenu.Show();

    const int goldMonths = GetSuccessMonthChallenges();
    m_Tracking.TrackTrophyOpen(goldMonths);
    for (int crown = 0; crown < goldMonths; ++crown) {
        // Only the last crown can be new, and the flag is not touched before it is reached. With
        // three gold months, the first two are simply shown and the third arrives if it has not
        // been seen.
        const bool isNew = crown == goldMonths - 1 && !std::exchange(m_IsCrownsUpdated, true);
        m_MonthChallengeCrowns[crown]->SetTrigger(isNew ? CrownAnimator::Trigger::CrownOn
                                                        : CrownAnimator::Trigger::CrownShown);
    }
}

void DailyChallengeController::OpenTrophyMonth(int packIndex) {
    // A month that is no longer on offer changes nothing, and the popup closes all the same.
    if (const DailyChallengesPack* pack = GetMonthChallenge(packIndex))
        SetMonthChallenge(*pack);
    CloseTrophy();
}

void DailyChallengeController::SetCrownToState(CrownAnimator& crown, bool mayAnimate, int wonDays, int target) {
    if (!crown.IsActive)
        return;
    // With a target of 10, nine days turn the crown off at once, ten turn it on at normal speed if
    // it may animate, and eleven turn it on at once.
    crown.Speed = mayAnimate && wonDays == target ? 1 : CrownAnimator::InstantSpeed;
    crown.SetTrigger(wonDays < target ? CrownAnimator::Trigger::CrownOff : CrownAnimator::Trigger::CrownOn);
}

} // namespace tavrin::cindra
