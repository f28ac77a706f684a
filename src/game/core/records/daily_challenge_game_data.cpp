/*
 * Keeps the list of won days free of duplicates and stores it with the other challenge fields. The
 * plain fields go through the shared record format, while the list has a line of its own, written
 * and read here.
 */
#include "game/core/records/daily_challenge_game_data.h"

#include "engine/text.h"
#include "game/core/records/record_format.h"

#include <algorithm>
#include <unordered_set>

namespace tavrin::cindra {

constexpr std::string_view ListStart = "CompletedDailyChallenges,";

bool DailyChallengeGameData::IsCompleted(int challengeIndex) const {
    return std::ranges::find(CompletedDailyChallenges, challengeIndex) != CompletedDailyChallenges.end();
}

void DailyChallengeGameData::AddCompleted(std::span<const int> challengeIndexes) {
    // The set also takes in each new day, so a day repeated within `challengeIndexes` is appended
    // just once.
    std::unordered_set<int> known(CompletedDailyChallenges.begin(), CompletedDailyChallenges.end());
    for (const int day : challengeIndexes)
        if (known.insert(day).second)
            CompletedDailyChallenges.push_back(day);
}

std::vector<std::string> DailyChallengeGameData::Save() const {
    // The 1 leaves out the last described field, the list, which must therefore stay last in the
    // description.
    auto lines = record_format::SaveFields<1>(*this);
    lines.push_back(SaveList());
    return lines;
}

void DailyChallengeGameData::Load(std::span<const std::string> lines) {
    for (const auto& line : lines) {
        if (line.starts_with(ListStart))
            LoadList(line);
        else
            record_format::LoadField(*this, line);
    }
}

// Every day brings its own comma, so the name is followed by two.
std::string DailyChallengeGameData::SaveList() const {
    // Days 2024005 and 2024006 give "CompletedDailyChallenges,,2024005,2024006".
    std::string line(ListStart);
    for (const int day : CompletedDailyChallenges)
        line += ',' + record_format::ToText(day);
    return line;
}

// A day that a damaged file names twice, or in two lines, would count twice in the totals.
void DailyChallengeGameData::LoadList(std::string_view line) {
    std::vector<int> days;
    // An empty part, such as the one between the two commas, fails to parse and is dropped.
    for (const std::string_view part : Split(line.substr(ListStart.size()), ','))
        if (int day = 0; record_format::Parse(part, day))
            days.push_back(day);
    // This adds to the days already held; loading does not clear the list first.
    AddCompleted(days);
}

} // namespace tavrin::cindra
