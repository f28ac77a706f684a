/*
 * Builds the sentence for a hinted move from the rank of the card to move onto, and hands it to
 * the view. `ShowHint` picks the draw, home or table wording, and `SetText` stores it and signals
 * the change. The text keeps its own colour markup, which is translated only when the view reads
 * it.
 */
#include "game/features/tutorial/tutorial_hints_panel.h"

#include "game/core/rules/deck_config.h"

#include <QRegularExpression>

#include <array>

namespace tavrin::cindra {
namespace {

constexpr std::array RankNames{"Ace",   "Deuce", "Trey", "Four", "Five",  "Six", "Seven",
                               "Eight", "Nine",  "Ten",  "Jack", "Queen", "King"};
constexpr int AceIndex = 0;
constexpr int DeuceIndex = 1;
constexpr int KingIndex = 12;
constexpr char DrawCardText[] = "Draw a card";

QString Highlighted(const char* name) {
    return QStringLiteral("<color=#fff600>%1</color>").arg(name);
}

QString RankName(int index) {
    // `at` throws for an index outside 0 to 12, so the callers handle the ends of the range first.
    return Highlighted(RankNames.at(static_cast<std::size_t>(index)));
}

QString MoveOnto(int moved, int target) {
    return QStringLiteral("Move the %1 onto the %2").arg(RankName(moved), RankName(target));
}

QString MoveToFoundation(int moved) {
    return QStringLiteral("Move the %1 to the %2").arg(RankName(moved), Highlighted("Foundation"));
}

// Nothing goes onto a King on a foundation or onto an Ace in a column, so those two stand for the empty piles.
QString HomeTutorText(int index) {
    // Home piles build upwards: a target of 4, the Five, asks for 5, the Six. A King would give
    // 13, past the last name.
    return index == KingIndex ? MoveToFoundation(AceIndex) : MoveOnto(index + 1, index);
}

QString TableTutorText(int index) {
    if (index == AceIndex)
        return MoveToFoundation(KingIndex);
    // Columns build downwards: a target of 6, the Seven, asks for 5, the Six. A Deuce sends the
    // Ace to the foundation instead of onto itself.
    return index == DeuceIndex ? MoveToFoundation(AceIndex) : MoveOnto(index - 1, index);
}

} // namespace

TutorialHintsPanel::TutorialHintsPanel() : m_View(Layer::Hud, "Cindra.Tutorial/HintPanel", this) {}

void TutorialHintsPanel::ShowHint(CardType target, bool isDraw, bool isHome, bool isEmptyPile) {
    // Set before the text, because the `changed` from `SetText` announces both.
    m_IsEnabled = true;
    if (isDraw) {
        SetText(DrawCardText);
    } else {
        const int emptyPileIndex = isHome ? KingIndex : AceIndex;
        // For an empty pile `target` is ignored, so a placeholder card will do.
        Index = isEmptyPile ? emptyPileIndex : GetCardStringId(target);
        SetText(isHome ? HomeTutorText(Index) : TableTutorText(Index));
    }
    emit hintShown();
}

void TutorialHintsPanel::Disable() {
    m_IsEnabled = false;
    emit changed();
}

void TutorialHintsPanel::SetText(const QString& text) {
    m_HintText = text;
    emit changed();
}

int TutorialHintsPanel::GetCardStringId(CardType card) {
    return static_cast<int>(ToCardConfig(card).Value);
}

QString TutorialHintsPanel::StyledText() const {
    // `replace` edits in place, so it works on a copy and `HintText` keeps its markup.
    return QString(m_HintText)
        .replace(QRegularExpression("<color=(#\\w+)>"), R"(<font color="\1">)")
        .replace("</color>", "</font>");
}

} // namespace tavrin::cindra
