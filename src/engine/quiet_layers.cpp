#include "engine/quiet_layers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTextureProvider>

namespace tavrin {

QuietLayers::QuietLayers(QQuickWindow& window) : m_Window(window) {
    // Both come on the thread that syncs, while the main thread waits.
    connect(&window, &QQuickWindow::beforeSynchronizing, this, &QuietLayers::Quieten, Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterSynchronizing, this, &QuietLayers::Release, Qt::DirectConnection);
}

void QuietLayers::Quieten() {
    for (QQuickItem* item : m_Window.contentItem()->childItems()) {
        // A layer's picture is drawn when the frame is, whether its item was changed in the sync or not.
        if (!item->isVisible() || !item->isTextureProvider() || !item->inherits("QQuickShaderEffectSource"))
            continue;
        const QSGTextureProvider* provider = item->textureProvider();
        QSGTexture* picture = provider ? provider->texture() : nullptr;
        if (!picture || picture->signalsBlocked())
            continue;
        picture->blockSignals(true);
        m_Quiet.emplace_back(picture);
    }
}

void QuietLayers::Release() {
    for (const QPointer<QSGTexture>& picture : m_Quiet)
        if (picture)
            picture->blockSignals(false);
    m_Quiet.clear();
}

} // namespace tavrin
