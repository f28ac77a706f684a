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

Task<> SolitaireLogic::ShowHintTutorial() {
    co_await Delay(10s);
    // The league's table may have been opened in the meantime: the offer waits until it has gone.
    co_await m_Ports->LeaguePopups.NoneOpen();
    m_Records.Game.FirstHint = true;
    m_Ports->Prompts.OpenHintTutorial([this] { TryHint(); });
}

Task<> SolitaireLogic::ShowShuffleTutorial() {
    co_await Delay(5s);
    m_Ports->Prompts.OpenShuffleTutorial([this] { TryShuffle(); });
}

Task<> SolitaireLogic::ShowCustomizationTutorial() {
    co_await Delay(1s);
    // A season's result may have come up as the game began: the themes wait until it has gone.
    co_await m_Ports->LeaguePopups.NoneOpen();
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
