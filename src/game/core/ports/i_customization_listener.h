#pragma once

#include "game/core/ports/theme_item_config.h"

#include <QObject>

namespace tavrin::cindra {

/// Tells of each theme item that is applied.
class ICustomizationListener : public QObject {
    Q_OBJECT

signals:
    void OnFacePackChanged(const tavrin::cindra::ThemeItemConfig& item);
    void OnShirtPackChanged(const tavrin::cindra::ThemeItemConfig& item);
    void OnGameBackgroundChanged(const tavrin::cindra::ThemeItemConfig& item);
};

} // namespace tavrin::cindra
