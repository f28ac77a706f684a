/*
 * Plays the win animation by feeding values to a QML view. Play resets everything, opens the view
 * and starts two routines: one advances the time and at its end closes the view and emits OnDone,
 * the other counts the IQ up. The count ends after 4 seconds, well within the 5.4 of the whole.
 */
#include "game/core/views/card_anim_controller.h"

#include "engine/text.h"
#include "engine/wait.h"
#include "game/core/ports/i_current_themes.h"
#include "game/core/ports/i_sound_manager.h"
#include "game/core/ports/i_vibration.h"
#include "game/core/records/game_user_data.h"
#include "game/core/views/card.h"
#include "game/core/views/table_view.h"

#include <QFileInfo>

namespace tavrin::cindra {

CardAnimController::CardAnimController(TableView& table, const GameUserData& gameUserData, const ICurrentThemes& themes,
                                       IVibration& vibration, ISoundManager& sound)
    : m_Table(table), m_GameUserData(gameUserData), m_Themes(themes), m_Vibration(vibration), m_Sound(sound),
      m_CardSize(table.Layout().CardSize), m_Area(table.Layout().Area) {}

void CardAnimController::Play() {
    // Ends a celebration that is still running, so that two never drive the same values.
    Stop();
    // Must precede the view: the cards and the hand are CONSTANT properties, whose later changes
    // QML is not told of.
    InitAnimation();
    m_View = View(Layer::Screens, "Cindra.Views/WinAnimation", this);
    m_Vibration.StartWinVibration();
    m_Sound.PlaySound(clip::Fanfare);
    m_CountUp = RunIQScore(m_GameUserData.IqScore + 1);
    m_Run = Run();
}

void CardAnimController::Stop() {
    m_Run.Stop();
    m_CountUp.Stop();
    m_View.Close();
}

void CardAnimController::InitAnimation() {
    m_IsLeftHanded = m_Table.IsLeftHanded();
    m_Time = 0;
    m_IqText = "0";
    m_Cards.clear();
    m_Homes.clear();
    const auto suits = SuitsOfHomes();
    // Goes rank by rank from the kings down, one card from each of the four homes. Entry 5 thus
    // belongs to home 1 and is one rank below its king.
    for (int value = KingValue; value >= AceValue; --value) {
        for (std::size_t home = 0; home < suits.size(); ++home) {
            const auto card = static_cast<CardType>(static_cast<int>(suits[home]) * CardsInSuit + value);
            m_Homes.push_back(m_Table.GetPile(hint::HomeContainers[home]).position());
            // As text: a script that reads an address gets an object of many strings for it, made at every reading.
            m_Cards.push_back(QVariantMap{{"face", GetCardSprite(ToQString(ToString(card)).toLower()).toString()}});
        }
    }
}

// A deal that was declared won may have empty foundations; they take the suits that are left.
std::vector<CardSuit> CardAnimController::SuitsOfHomes() const {
    std::vector suits{CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Clubs, CardSuit::Spades};
    for (std::size_t home = 0; home < suits.size(); ++home)
        if (const auto& cards = m_Table.GetPile(hint::HomeContainers[home]).Cards(); !cards.empty())
            std::swap(suits[home], *std::ranges::find(suits, cards.front()->Info().Suit()));
    return suits;
}

QUrl CardAnimController::GetCardSprite(const QString& slotName) const {
    for (const QUrl& face : m_Themes.GetCurrentCardFace().CardFaces)
        if (QFileInfo(face.fileName()).baseName().contains(slotName))
            return face;
    return {};
}

Task<> CardAnimController::Run() {
    const auto step = [this](float share) {
        m_Time = share * Duration.count();
        emit timeChanged();
    };
    co_await Tween(Duration, step);
    // Closed first, so that whoever hears OnDone finds the view gone.
    m_View.Close();
    emit OnDone();
}

Task<> CardAnimController::RunIQScore(int iq) {
    const auto step = [this, iq](double share) {
        // The cast cuts off the fraction: for 101, half the way shows 50, and 101 appears only at
        // the very end.
        m_IqText = QString::number(static_cast<int>(iq * share));
        emit iqChanged();
    };
    co_await Delay(1100ms);
    co_await Tween(2900ms, step);
}

} // namespace tavrin::cindra
