/*
 * Works out which months and days of daily deals are on offer, and answers what is played,
 * selected and won. LoadWindow sets two views into m_Data: m_LoadedPacks covers every month read,
 * m_DailyChallengePacks only those the player may browse. The month and day queries resolve
 * indices kept in the record against these views, and fall back to another month or day when an
 * index does not fit. Awake must run first, since the views are empty until then. The returned
 * pointers lead into m_Data, so it must not be loaded again while one is held.
 */
#include "game/features/daily/daily_challenge_controller.h"

#include "engine/clock.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/game_user_data.h"

#include <algorithm>
#include <array>

namespace tavrin::cindra {

// Two days more than a common year, so that early in a month the same month of last year is still
// on offer. On 2 March 2023 the limit is 28 February 2022 and March 2022 is in; a day later the
// limit is 1 March 2022 and the list begins with April.
constexpr int WindowDays = 367;

DailyChallengeController::DailyChallengeController(MenuController& menus, ITrackingManager& tracking,
                                                   SolitaireUiController& ui, CongratsController& congrats,
                                                   DailyChallengeGameData& record, DeskUserData& desk,
                                                   GameUserData& game)
    : m_Menus(menus), m_Tracking(tracking), m_Ui(ui), m_Congrats(congrats), m_Record(record), m_Desk(desk),
      m_Game(game) {}

void DailyChallengeController::Awake() {
    // Comes first, because the checks below look up the played deal in the loaded months.
    LoadWindow();
    // A challenge whose deal is gone carries on as an ordinary game.
    if (m_Record.DailyChallengeActive && (!PlayedChallenge() || m_DailyChallengePacks.empty()))
        ClearChallenge();
    if (!m_Record.DailyChallengeActive && m_Game.LastDeskType == DeckType::DailyChallenge)
        m_Game.LastDeskType = DeckType::Levels;

    // At most one of these two acts: the first needs an active challenge, the second needs none.
    // Both settle the month before the selected day is derived from it.
    ReturnToPlayedMonth();
    MoveOnToTodaysMonth();
    if (const DailyChallenge* actual = ActualDailyChallenge())
        m_SelectedDailyChallengeIndex = actual->Index();
}

void DailyChallengeController::LoadWindow() {
    const QDate today = Clock::Instance().Today();
    // The index carries its year in the thousands. A challenge of 2022 that is still active in
    // 2024 makes loading start at 2022, so its deal is found even though its month is no longer
    // offered.
    const QDate tooOld = today.addDays(-WindowDays);
    // The month of a challenge under way may have left the window since it was started.
    const int playedYear = m_Record.DailyChallengeActive ? m_Record.ActualDailyChallengeIndex / 1000 : today.year();
    m_Data = DailyChallengeData::Load(std::min(tooOld.year(), playedYear), today.year());
    m_LoadedPacks = m_Data.PossiblePacks();

    // The binary search needs the months in date order, which holds because the years are loaded
    // in ascending order and each is cut from January on.
    const auto firstAfter = [this](QDate date) {
        return std::ranges::upper_bound(m_LoadedPacks, date, {}, &DailyChallengesPack::StartDate);
    };
    // The range ends with the month that has begun by today, so the current month is offered
    // whole, including the days still to come.
    m_DailyChallengePacks = {firstAfter(tooOld), firstAfter(today)};
    if (m_DailyChallengePacks.empty())
        m_Logger.Warning("ActualDailyChallengesPack is null!");
}

bool DailyChallengeController::IsDailyChallengeActive() const {
    return m_Record.DailyChallengeActive;
}

// Asks about the day on the table, whereas IsRepeat asks about the day selected on the screen.
bool DailyChallengeController::Repeat() const {
    return m_Record.DailyChallengeActive && m_Record.IsCompleted(m_Record.ActualDailyChallengeIndex);
}

bool DailyChallengeController::IsRepeat() const {
    const DailyChallenge* selected = SelectedDailyChallenge();
    return selected && m_Record.IsCompleted(selected->Index());
}

int DailyChallengeController::MissionCompleteTotal() const {
    return static_cast<int>(m_Record.CompletedDailyChallenges.size());
}

int DailyChallengeController::StreakCurrentChallengeStart() const {
    return m_Game.LastSuccessionWins + 1;
}

std::string DailyChallengeController::MonthCrownName() const {
    constexpr std::array names{"none", "bronze", "silver", "gold"};
    // Crowns() must stay within 0 to 3, as at() throws for anything beyond the four names.
    return names.at(static_cast<std::size_t>(ActualProgress().Crowns()));
}

QDate DailyChallengeController::GetActualDailyChallengeDate() const {
    const DailyChallenge* actual = ActualDailyChallenge();
    return actual ? actual->Date : QDate();
}

// Writes to the record although it is const: a stored month that is not on offer is replaced by
// the newest one, so that later calls agree on it. Null means that no month is on offer.
const DailyChallengesPack* DailyChallengeController::ActualDailyChallengesPack() const {
    if (const DailyChallengesPack* pack = GetMonthChallenge(m_Record.ActualMonthChallengeIndex))
        return pack;
    if (m_DailyChallengePacks.empty())
        return nullptr;
    m_Record.ActualMonthChallengeIndex = m_DailyChallengePacks.back().Index();
    return &m_DailyChallengePacks.back();
}

const DailyChallenge* DailyChallengeController::ActualDailyChallenge() const {
    const DailyChallengesPack* pack = ActualDailyChallengesPack();
    if (!pack)
        return nullptr;
    if (const DailyChallenge* played = PlayedChallenge())
        return played;
    const int today = DailyChallenge::GetChallengeIndexByDate(Clock::Instance().Today());
    // The recorded day goes before today's. A month that holds neither, such as an older one being
    // browsed, gives its first day.
    for (const int index : {m_Record.ActualDailyChallengeIndex, today})
        if (const DailyChallenge* challenge = pack->FindDailyChallengeByIndex(index))
            return challenge;
    return &pack->DailyChallenges.front();
}

const DailyChallenge* DailyChallengeController::SelectedDailyChallenge() const {
    const DailyChallengesPack* pack = ActualDailyChallengesPack();
    if (!pack)
        return nullptr;
    if (const DailyChallenge* selected = pack->FindDailyChallengeByIndex(m_SelectedDailyChallengeIndex))
        return selected;
    // Reached when the selection is -1 or belongs to another month. The index returned is one of
    // this pack's days, so the result is not null here.
    return pack->FindDailyChallengeByIndex(GetClosestOpenChallengeIndex(m_SelectedDailyChallengeIndex));
}

// Searches all loaded months, not just those on offer, because the played month may have left the
// window.
const DailyChallenge* DailyChallengeController::PlayedChallenge() const {
    if (!m_Record.DailyChallengeActive)
        return nullptr;
    for (const DailyChallengesPack& pack : m_LoadedPacks)
        if (const DailyChallenge* played = pack.FindDailyChallengeByIndex(m_Record.ActualDailyChallengeIndex))
            return played;
    return nullptr;
}

const DailyChallengesPack* DailyChallengeController::GetMonthChallenge(int packIndex) const {
    const auto found = std::ranges::find(m_DailyChallengePacks, packIndex, &DailyChallengesPack::Index);
    return found == m_DailyChallengePacks.end() ? nullptr : &*found;
}

int DailyChallengeController::GetSuccessChallenges(const DailyChallengesPack& pack) const {
    return static_cast<int>(std::ranges::count_if(
        pack.DailyChallenges, [this](const DailyChallenge& day) { return m_Record.IsCompleted(day.Index()); }));
}

int DailyChallengeController::GetSuccessMonthChallenges() const {
    return static_cast<int>(std::ranges::count_if(
        m_DailyChallengePacks, [this](const DailyChallengesPack& pack) { return ProgressOf(pack).IsComplete(); }));
}

int DailyChallengeController::GetClosestOpenChallengeIndex(int index) const {
    const DailyChallengesPack* pack = ActualDailyChallengesPack();
    if (!pack)
        return 0;
    const QDate today = Clock::Instance().Today();
    int closest = pack->DailyChallenges.front().Index();
    // Each open day replaces the previous one until one reaches the index. With days 3, 5 and 9
    // open, asking from day 6 gives 9, and asking from day 12 also gives 9, the last one seen.
    for (const DailyChallenge& day : pack->DailyChallenges) {
        if (day.Date > today || m_Record.IsCompleted(day.Index()))
            continue;
        closest = day.Index();
        if (closest >= index)
            break;
    }
    return closest;
}

MonthProgress DailyChallengeController::ProgressOf(const DailyChallengesPack& pack) const {
    return {.Won = GetSuccessChallenges(pack), .Days = pack.Days()};
}

MonthProgress DailyChallengeController::ActualProgress() const {
    const DailyChallengesPack* pack = ActualDailyChallengesPack();
    return pack ? ProgressOf(*pack) : MonthProgress{};
}

} // namespace tavrin::cindra
