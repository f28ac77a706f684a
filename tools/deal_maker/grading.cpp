/*
 * Grades a deal by playing the hints in both draw modes, and runs the solver only when they lose
 * in draw three and the caller accepts more than simple deals.
 */
#include "deal_maker/grading.h"

#include "deal_maker/hint_player.h"
#include "deal_maker/solver.h"

namespace tavrin::cindra::deal_maker {

std::optional<Proof> Prove(const DeckConfig& deck, Grade hardest) {
    const hint::GameState drawOne(deck, GetClickCardsStep(DrawMode::DrawOne));
    const hint::GameState drawThree(deck, GetClickCardsStep(DrawMode::DrawThree));

    const HintGame hintsInOne = PlayEveryHint(drawOne);
    // Losing by hints in draw one rules out simple and middle, so only a caller that accepts hard
    // deals goes on.
    if (!hintsInOne.IsWon && hardest != Grade::Hard)
        return std::nullopt;
    if (const HintGame hintsInThree = PlayEveryHint(drawThree); hintsInThree.IsWon) {
        if (!hintsInOne.IsWon)
            return std::nullopt;
        return Proof{Grade::Simple, static_cast<int>(hintsInOne.Moves.size() + hintsInThree.Moves.size())};
    }
    if (hardest == Grade::Simple)
        return std::nullopt;

    const auto solution = Solve(deck, DrawMode::DrawThree);
    // The steps are found for draw three, but the same steps must win when replayed in both modes.
    if (!solution || !Wins(drawThree, solution->Steps) || !Wins(drawOne, solution->Steps))
        return std::nullopt;
    if (hintsInOne.IsWon)
        return Proof{Grade::Middle, static_cast<int>(hintsInOne.Moves.size())};
    return Proof{Grade::Hard, solution->PositionsSearched};
}

} // namespace tavrin::cindra::deal_maker
