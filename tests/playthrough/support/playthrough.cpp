/*
 * Starts and stops the real application on the test engine. Launch puts the engine, the test's own
 * preparations, the tutorial records and the application in place in that order, and Close takes
 * the application down as part of stopping the engine. A test can go through this several times,
 * and the destructor closes a run that is still open.
 */
#include "playthrough/support/playthrough.h"

#include "app/account/push_notification_requester.h"
#include "app/application.h"
#include "app/installers.h"
#include "engine/preferences.h"
#include "game/features/tutorial/tutorial.h"

#include <fstream>
#include <sstream>

namespace tavrin::test {
namespace {

void MarkTutorialSeen(const std::filesystem::path& dataFolder) {
    Preferences::Instance().SetInt(cindra::Tutorial::ShownKey, 1);

    const auto file = dataFolder / "GameUserData.bik";
    std::ostringstream record;
    record << std::ifstream(file).rdbuf();
    // A field that the record already has is left alone, so a test's own value wins. A missing
    // file reads as empty and is created by the append; the leading line break keeps the field off
    // an unfinished last line.
    for (const std::string field : {"TutorialShown,", "FirstHint,"})
        if (record.view().find(field) == std::string_view::npos)
            std::ofstream(file, std::ios::app) << '\n' << field << "True\n";
}

} // namespace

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
    // The engine stands but the application does not yet exist, so the hook can still change what
    // the start will read.
    BeforeLaunch();
    if (SkipsTutorial)
        MarkTutorialSeen(Paths().Data);
    m_Application = std::make_unique<cindra::Application>(Options);
    m_Application->Start();
}

void Playthrough::LaunchToGame() {
    Launch();
    const auto& scenes = Scenes::Instance();
    // Both scenes can be loaded at once during the change, so the game scene alone does not mean
    // that the preloader has gone.
    StepUntil([&] { return scenes.IsLoaded(cindra::GameSceneName) && !scenes.IsLoaded(cindra::PreloaderSceneName); });
}

void Playthrough::Close() {
    StopEngine([this] { m_Application.reset(); });
}

Container& Playthrough::InnermostContainer() {
    auto& scenes = Scenes::Instance();
    // The game scene comes first, then the scene the launch began with; before either is loaded
    // only the application's container is left.
    for (const auto& name : {std::string(cindra::GameSceneName), Options.Scene})
        if (Scene* scene = scenes.Find(name))
            return scene->GetContainer();
    return scenes.Application();
}

} // namespace tavrin::test
