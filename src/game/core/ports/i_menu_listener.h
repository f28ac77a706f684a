#pragma once

#include "engine/component.h"

namespace tavrin::cindra {

/// Tells when menus cover and uncover the table.
class IMenuListener : public Component {
    Q_OBJECT

signals:
    void OnMenuShown();
    void OnMenuHidden();
    void OnSettingsHidden();
    void OnDailyChallengeShown();
    void OnDailyChallengeHideAction();
    void OnCustomizationShown();
    void OnCustomizationHidden();
};

} // namespace tavrin::cindra
