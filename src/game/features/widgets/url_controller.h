#pragma once

#include "engine/desktop.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// Opens a link outside the game: `UrlController { id: terms; url: "https://..." }`, then `terms.GoToURL()`.
class UrlController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER Url NOTIFY urlChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void GoToURL() const { GoToURL(Url); }
    Q_INVOKABLE void GoToURL(const QString& url) const { Desktop::Instance().OpenUrl(url.toStdString()); }

    QString Url;

signals:
    void urlChanged();
};

} // namespace tavrin::cindra
