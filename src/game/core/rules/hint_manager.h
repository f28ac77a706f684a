#pragma once

#include "game/core/rules/game_state.h"

#include <span>
#include <vector>

namespace tavrin::cindra::hint {

// Lists the legal moves of a position and weighs them. Taps, hints and the automatic finish all pick from this list.
class HintManager {
public:
    // Best move first; equal ones stay in the order of GetMoves.
    static std::vector<Move> GetValidMoves(const GameState& gameState, bool checkStrangeMoves);
    // The moves of every playable card, then the stock tap, which is listed even when there is nothing to turn.
    // With `checkStrangeMoves`, a position with at most one useful move is searched one move ahead, and a move that
    // gains nothing itself becomes useful when it opens a good one.
    static std::vector<Move> GetMoves(const GameState& gameState, bool checkStrangeMoves);
    static std::vector<Move> GetMovesByCard(const CardInfo& card, const GameState& gameState);
    // The stock tap: useful when turning the stock brings out a card that fits somewhere.
    static Move GetDeckMove(const GameState& gameState);
    static int GetMovePriority(const CardInfo& card, CardsContainer target, const GameState& gameState);

    // The cards of all the given piles in one list.
    static std::vector<CardInfo> GetPlayingCards(const Pile& stock, const Pile& waste, std::span<const Pile> homesCards,
                                                 std::span<const Pile> placesCards);
};

} // namespace tavrin::cindra::hint
