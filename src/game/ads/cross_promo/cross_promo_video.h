#pragma once

#include "engine/view.h"
#include "game/core/ports/action.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// A full-screen player for our own video, which can be closed once it has played to its end.
class CrossPromoVideo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool canClose MEMBER m_CanClose NOTIFY changed)

public:
    /// Any of the callbacks may be empty. They replace those of a video that is still open.
    void Play(Action callback, Action videoShown, Action clickCallBack);

    Q_INVOKABLE void OnVideoEnd();
    Q_INVOKABLE void AdsClick() const;
    Q_INVOKABLE void Hide();

signals:
    void changed();

private:
    Action m_Callback;
    Action m_VideoShown;
    Action m_ClickCallback;
    bool m_CanClose = false;
    View m_Player;
};

} // namespace tavrin::cindra
