#pragma once

#include "engine/component.h"
#include "game/core/ports/ads_trigger.h"
#include "game/core/table/round_result.h"
#include "game/core/table/round_state.h"

namespace tavrin::cindra {

/// The events by which the screens follow the table.
class ICardGameCore : public Component {
    Q_OBJECT

public:
    /// Ends the win sequence by raising `OnWin`.
    virtual void OnWinAnimationShown() = 0;

signals:
    /// The cards are being dealt, for a new deal or the same one again. `OnNewGame` follows once they lie.
    void OnDeal();
    /// A deal has been laid out, or a saved one restored.
    void OnNewGame(const tavrin::cindra::RoundState& state);
    /// After the win's animation, reward and ad: the time for the result screen.
    void OnWin(const tavrin::cindra::RoundResult& result);
    /// The moment the deal is won.
    void OnGameFinish();
    /// A deal in which a move was made has been given up.
    void OnLose();
    /// The first move, before it is counted.
    void OnStart(const tavrin::cindra::RoundState& state);
    /// Every change of the score, and once more at the end of every move.
    void OnMove(const tavrin::cindra::RoundState& state);
    void OnUndo(const tavrin::cindra::RoundState& state);
    void OnHintCalculated(bool hasUsefulMove);
    /// Always with true.
    void OnNoHint(bool noHint);
    void OnHintCountChanged(int hintsLeft);
    void OnShuffleCountChanged(int shufflesLeft);
    /// A shuffle starts.
    void OnShuffle(const tavrin::cindra::RoundState& state);
    void OnAdsLoading(tavrin::cindra::AdsTrigger trigger, bool isLoading);
    /// The table never raises it.
    void OnAdsShowFail(tavrin::cindra::AdsTrigger trigger);
    void OnPause();
    void OnUnPause();
};

} // namespace tavrin::cindra
