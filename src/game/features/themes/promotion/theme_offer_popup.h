#pragma once

#include "analytics/tracking/i_tracking_manager.h"
#include "game/features/themes/catalogue/themes_controller.h"
#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// A popup that shows a background, a card back and a card face, and offers them with its first button.
class ThemeOfferPopup : public PopupWithMessage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened from C++")
    Q_PROPERTY(QList<QUrl> previews MEMBER m_Previews CONSTANT)
    Q_PROPERTY(QList<bool> isNew MEMBER m_IsNew CONSTANT)
    Q_PROPERTY(bool holiday MEMBER m_IsHoliday CONSTANT)

public:
    /// Is told where on the screen the button was. The popup closes after it.
    using TakeAction = std::function<void(QPointF button)>;

    Q_INVOKABLE void SetButtonCenter(QPointF center) { m_ButtonCenter = center; }

protected:
    ThemeOfferPopup(std::string viewType, PromotionPopupType type, ITrackingManager& tracking,
                    const ThemeConfigs& current, const ThemeConfigs& offered, TakeAction take);

    bool m_IsHoliday = false;

private:
    QList<QUrl> m_Previews;
    QList<bool> m_IsNew;
    QPointF m_ButtonCenter;
};

class PromotionPopup final : public ThemeOfferPopup {
public:
    PromotionPopup(ITrackingManager& tracking, const ThemeConfigs& current, const ThemeConfigs& offered, bool isHoliday,
                   TakeAction select, Action close);
};

class ExpiredPopup final : public ThemeOfferPopup {
public:
    ExpiredPopup(ITrackingManager& tracking, const ThemeConfigs& expired, TakeAction getAgain)
        : ThemeOfferPopup("Cindra.Themes/ExpiredPopup", PromotionPopupType::expired_styles, tracking, expired, expired,
                          std::move(getAgain)) {}
};

} // namespace tavrin::cindra
