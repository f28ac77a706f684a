#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QQuickWindow;
class QSGTexture;

namespace tavrin {

/// Keeps a picture kept as one layer, such as the scenery's, from drawing the window twice for each change under it.
/// What changes in a frame's sync marks the layer's picture out of date, and the picture asks its item for one more
/// frame; but the same frame draws the picture again before it draws the window, so that frame would show nothing new.
/// The layers looked after are those right under the window's root, where an item's own layer lies beside it.
class QuietLayers : public QObject {
public:
    explicit QuietLayers(QQuickWindow& window);

private:
    void Quieten();
    void Release();

    QQuickWindow& m_Window;
    std::vector<QPointer<QSGTexture>> m_Quiet; ///< The pictures whose requests are held during this sync.
};

} // namespace tavrin
