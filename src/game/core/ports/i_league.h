#pragma once

namespace tavrin::cindra {

class ILeague {
public:
    virtual ~ILeague() = default;

    /// What the current season multiplies a score by; 0 without a season.
    virtual float SeasonMultiplier() const = 0;
    /// Starts the report of a won game and returns. The score is not multiplied.
    virtual void FinishGameAsync(int score) = 0;
};

} // namespace tavrin::cindra
