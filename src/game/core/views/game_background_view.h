#pragma once

#include "engine/view.h"

#include <QUrl>

namespace tavrin::cindra {

class ICurrentThemes;
class ICustomizationListener;
struct ThemeItemConfig;

/// The chosen background behind everything: a picture, or a video over its still picture.
class GameBackgroundView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QUrl picture MEMBER Picture NOTIFY changed)
    Q_PROPERTY(QUrl video MEMBER Video NOTIFY changed)

public:
    GameBackgroundView(const ICurrentThemes& themes, const ICustomizationListener& customization);

    /// An item that is no background changes nothing.
    void OnGameBackgroundChanged(const ThemeItemConfig& item);

    QUrl Picture;
    QUrl Video;

signals:
    void changed();

private:
    View m_View{Layer::Backdrop, "Cindra.Views/GameBackground", this};
};

} // namespace tavrin::cindra
