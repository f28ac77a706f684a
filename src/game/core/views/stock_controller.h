#pragma once

#include "game/core/views/cards_container_controller.h"

namespace tavrin::cindra {

/// The face-down pile, which is one button whether or not it holds cards.
class StockController : public CardsContainerController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")

public:
    StockController(QQuickItem& table, QSizeF cardSize)
        : CardsContainerController(hint::CardsContainer::Stock, table, cardSize) {
        CreateLooks("recycle");
    }

    Q_INVOKABLE void Click() { emit OnClick(); }

signals:
    void OnClick();

private:
    View m_Button{*this, "Cindra.Views/StockButton", this};
};

} // namespace tavrin::cindra
