#pragma once

#include "engine/resources.h"
#include "engine/text.h"

#include <QObject>
#include <QQmlEngine>

namespace tavrin {

/// QML's way into the assets folder: `Assets.url("art/logo.svg")`.
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QUrl url(const QString& path) const { return ToFileUrl(AssetPath(path.toStdString())); }
};

} // namespace tavrin
