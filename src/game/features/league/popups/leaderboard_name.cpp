/*
 * Cleans and checks the name as it changes, and shows a message that fades out. Edits pass through
 * SetEnterButtonActive, which sets the button by length and stores the cleaned text; the bad-word
 * list is consulted just when IsUserNameCensored is called.
 */
#include "game/features/league/popups/leaderboard_name.h"

#include "engine/resources.h"
#include "engine/text.h"
#include "engine/wait.h"
#include "game/features/league/service/leaderboard_constants.h"

#include <QRegularExpression>

namespace tavrin::cindra {
namespace {

constexpr auto FadeOutTime = 3s;

QString CleanName(QString text) {
    constexpr auto Unicode = QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression leadingSpace("^\\s+", Unicode);
    static const QRegularExpression forbidden("[^\\sa-zA-Z0-9:;,.!?_-]", Unicode);
    return text.remove(leadingSpace).remove(forbidden).replace("  ", "");
}

bool IsBadWord(const QString& name) {
    // A missing list leaves a single empty word, which matches nothing. Whole names are compared,
    // ignoring case and outer spaces.
    const auto words = ToQString(LoadTextResource("Leaderboard/BadWords").value_or("")).split('\n');
    return std::ranges::any_of(words, [wanted = name.trimmed().toLower()](const QString& word) {
        return !wanted.isEmpty() && word.trimmed().toLower() == wanted;
    });
}

} // namespace

LeaderboardName& LeaderboardName::Init(std::string_view name) {
    m_UserName = ToQString(name).left(LongestName);
    FirstButton.SetInteractable(m_UserName.size() >= ShortestName);
    emit userNameWritten();
    return *this;
}

void LeaderboardName::SetEnterButtonActive(const QString& text) {
    FirstButton.SetInteractable(text.size() >= ShortestName);
    if (!text.isEmpty() && text.size() < ShortestName)
        ShowMessage(LeaderboardConstants::Text::NameTooShort);
    else if (text.size() >= LongestName)
        ShowMessage(LeaderboardConstants::Text::NameTooLong);
    else
        ShowMessage({});

    // Cleaning only takes characters away, so the repeats come to an end. For "ann#" the first
    // pass counts 4 and enables the button; the second sees "ann", counts 3, and disables it with
    // the short-name message.
    if (const QString cleaned = CleanName(text); cleaned != text)
        return SetEnterButtonActive(cleaned);
    m_UserName = text;
    emit userNameWritten();
}

bool LeaderboardName::IsUserNameCensored() {
    if (!IsBadWord(m_UserName))
        return true;
    ShowMessage(LeaderboardConstants::Text::NameIsBadWord);
    return false;
}

void LeaderboardName::ShowMessage(std::string_view message) {
    SetText(message);
    // The earlier fade must stop first, or two would write the same opacity.
    m_Fade.Stop();
    m_Fade = FadeOut();
}

Task<> LeaderboardName::FadeOut() {
    const auto fade = [this](float share) {
        m_MessageOpacity = 1 - share;
        emit faded();
    };
    co_await Tween(FadeOutTime, fade, QEasingCurve::InQuad);
}

} // namespace tavrin::cindra
