#pragma once

#include "game/core/views/cards_container_controller.h"

namespace tavrin::cindra {

struct GameUserData;

/// A foundation, which sparkles when the player adds to it.
class HomeController : public CardsContainerController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    HomeController(hint::CardsContainer container, QQuickItem& table, QSizeF cardSize,
                   const GameUserData& gameUserData);

signals:
    void homePut();

private:
    void PlayEffect();

    const GameUserData& m_GameUserData;
    View m_Sparkle{*this, "Cindra.Views/HomeSparkle", this};
};

} // namespace tavrin::cindra
