#pragma once

#include "engine/nursery.h"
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

    /// Whether what is being made now is made ahead of need, between frames, so that its pictures may decode away
    /// from them: `asynchronous: Assets.madeAhead(image)`, read once as it is made. Such an image that has not come
    /// when its screen is taken decodes then.
    Q_INVOKABLE static bool madeAhead(QQuickItem* image) {
        if (!Nursery::Exists() || !Nursery::Instance().IsMaking())
            return false;
        if (image)
            Nursery::Instance().DecodesAhead(*image);
        return true;
    }
};

} // namespace tavrin
