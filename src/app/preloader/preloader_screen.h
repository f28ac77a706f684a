#pragma once

#include "engine/view.h"
#include "game/features/widgets/loading_bar.h"

namespace tavrin::cindra {

/// The logo on the felt, over the loading bar or the news that the game could not start.
class PreloaderScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The preloader scene owns it")
    Q_PROPERTY(QString failure MEMBER m_Failure NOTIFY changed)
    /// A prompt stands over the screen, and the start waits for the player's answer.
    Q_PROPERTY(bool waiting MEMBER m_Waiting NOTIFY changed)

public:
    explicit PreloaderScreen(LoadingBar& bar);

    void ShowFailure(const std::exception_ptr& error);
    void SetWaiting(bool waiting);
    Q_INVOKABLE void Quit();

signals:
    void changed();

private:
    QString m_Failure;
    bool m_Waiting = false;
    View m_Backdrop{Layer::Backdrop, "Cindra.App/PreloaderBackdrop"};
    View m_View;
};

} // namespace tavrin::cindra
