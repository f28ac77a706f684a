#pragma once

#include "game/core/rules/draw_mode.h"
#include "game/core/views/cards_container_controller.h"

namespace tavrin::cindra {

class TableLayout;

/// The cards turned from the stock. In draw three the top three are fanned.
class WasteController : public CardsContainerController {
    Q_OBJECT

public:
    WasteController(QQuickItem& table, const TableLayout& layout);

    /// How many places from the top a card lies, if it is part of the fan.
    std::optional<int> PlaceInFan(const Card& card) const;
    QPointF GetCardTargetPosition(const Card& card, bool includeFaceDown = true) const override;

    cindra::DrawMode DrawMode = cindra::DrawMode::DrawOne;

private:
    double m_SideOffset;
};

} // namespace tavrin::cindra
