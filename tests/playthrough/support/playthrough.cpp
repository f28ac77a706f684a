#include "playthrough/support/playthrough.h"

#include "app/account/push_notification_requester.h"
#include "app/application.h"
#include "app/installers.h"
#include "engine/preferences.h"

namespace tavrin::test {

Playthrough::Playthrough() {
    // Questions that are asked only once have been answered, so that they get in no other test's way.
    Preferences::Instance().SetInt(cindra::PushNotificationRequester::RequestedKey, 0);
    SetSetting("ads", "fillInterstitial", false);
}

Playthrough::~Playthrough() {
    if (m_Application)
        Close();
}

void Playthrough::Launch() {
    if (!Scenes::Exists())
        StartEngine();
    BeforeLaunch();
    m_Application = std::make_unique<cindra::Application>(Options);
    m_Application->Start();
}

void Playthrough::LaunchToGame() {
    Launch();
    const auto& scenes = Scenes::Instance();
    StepUntil([&] { return scenes.IsLoaded(cindra::GameSceneName) && !scenes.IsLoaded(cindra::PreloaderSceneName); });
}

void Playthrough::Close() {
    StopEngine([this] { m_Application.reset(); });
}

Container& Playthrough::InnermostContainer() {
    auto& scenes = Scenes::Instance();
    for (const auto& name : {std::string(cindra::GameSceneName), Options.Scene})
        if (Scene* scene = scenes.Find(name))
            return scene->GetContainer();
    return scenes.Application();
}

} // namespace tavrin::test
