#pragma once

namespace tavrin::cindra {

/// The deal in play, as the screens show it.
struct RoundState {
    bool AutoWinPossible = false; ///< And the automatic finish is not running yet.
    bool NoHint = false;
    bool ReshufflePossible = false; ///< No daily challenge is active.
    bool ReshuffleLoading = false;  ///< A rewarded ad is loading.
    int ReshuffleCount = 0;
    int ShuffleRewardCount = 0;
    int Score = 0;
    int Turns = 0;
};

} // namespace tavrin::cindra
