#pragma once

#include "game/features/widgets/url_controller.h"

#include <QObject>

#include <functional>
#include <string>

namespace tavrin::cindra {

struct RemoteConfigSettings;

struct UpdateConfig {
    std::string MinVersion;
    bool IsForce = false; ///< The prompt cannot be put off.
};

/// Asks for an update when the app is older than the remote configuration allows. Its prompt goes when it does.
class UpdateController : public QObject {
    Q_OBJECT

public:
    explicit UpdateController(const RemoteConfigSettings& settings) : m_Settings(settings) {}

    /// Whether it has shown the prompt, which runs `onLater` if the player puts the update off. A setting that cannot
    /// be read is logged and asks for nothing.
    bool NeedUpdate(std::function<void()> onLater);

    static std::string UpdateAppLink();

private:
    bool IsOutdated();
    void ShowUpdatePopUp(std::function<void()> onLater);

    const RemoteConfigSettings& m_Settings;
    UpdateConfig m_CurrentUpdateConfig;
    UrlController m_StorePage; ///< Behind the update button.
};

} // namespace tavrin::cindra
