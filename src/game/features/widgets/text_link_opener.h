#pragma once

#include "engine/desktop.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// Opens the links that are tapped in a `LinkText`.
class TextLinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void Open(const QString& link) {
        emit OnLinkClick();
        Desktop::Instance().OpenUrl(link.toStdString());
    }

signals:
    void OnLinkClick();
};

} // namespace tavrin::cindra
