#pragma once

#include "game/core/ports/i_rate_us.h"

namespace tavrin::cindra {

class PromptQueue;
class RateUsWindow;
struct GameUserData;

/// Offers the rating at a streak of 3 or 7: once a run, once a day, and never after the player has rated or declined.
/// The offer waits for any other prompt to go, and holds the next until the player has answered it.
class RateUsController : public IRateUs {
public:
    RateUsController(RateUsWindow& window, GameUserData& userData, PromptQueue& prompts);

    void ShowRatePanel(int streak) override;

private:
    RateUsWindow& m_Window;
    GameUserData& m_UserData;
    PromptQueue& m_Prompts;
    bool m_ShowRateUs;
};

} // namespace tavrin::cindra
