#include "engine/wait.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/table/table_ports.h"
#include "game/core/table/table_records.h"

namespace tavrin::cindra {
namespace {

constexpr int WinsBeforeCustomizationTutorial = 5;

} // namespace

void SolitaireLogic::KillTutorialHintAndShuffle() {
    m_HintTutorial.Stop();
    m_ShuffleTutorial.Stop();
    m_AutoHint.Stop();
}

// Both wait out the league's popups: the table may have been opened in the meantime, or a season's result have come up
// as the game began.
std::function<bool()> SolitaireLogic::NoLeaguePopupOpen() const {
    return [this] { return !m_Ports->LeaguePopups.IsAnyPopUpOpen(); };
}

Task<> SolitaireLogic::ShowHintTutorial() {
    co_await Delay(10s);
    const auto noLeaguePopup = NoLeaguePopupOpen();
    co_await WaitUntil(noLeaguePopup);
    m_Records.Game.FirstHint = true;
    m_Ports->Prompts.OpenHintTutorial([this] { TryHint(); });
}

Task<> SolitaireLogic::ShowShuffleTutorial() {
    co_await Delay(5s);
    m_Ports->Prompts.OpenShuffleTutorial([this] { TryShuffle(); });
}

Task<> SolitaireLogic::ShowCustomizationTutorial() {
    co_await Delay(1s);
    const auto noLeaguePopup = NoLeaguePopupOpen();
    co_await WaitUntil(noLeaguePopup);
    GameUserData& game = m_Records.Game;
    if (game.CustomizationSwown || game.TotalDeckWin != WinsBeforeCustomizationTutorial)
        co_return;
    game.CustomizationSwown = true;
    m_Ports->Prompts.OpenCustomizationTutorial([this] { m_Ports->Menus.CloseThemesMenu(); });
    m_Ports->Menus.OpenThemesMenu(true);
}

Task<> SolitaireLogic::ShowAutoHint() {
    while (true) {
        // Whatever the remote value, a hint is not repeated in every frame.
        co_await Delay(Seconds(std::max(m_Records.Remote.AutoHintTimeout, 1)));
        if (!m_PossibleMoves.empty())
            Hint();
    }
}

} // namespace tavrin::cindra
