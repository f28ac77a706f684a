/*
 * Social features are run against a local network, first through the buttons of an example scene
 * and then by calling the manager directly. The fixture loads the scene and takes the manager and
 * the network from its container, so tests can script answers on the same network the manager
 * talks to. Results are checked on the screen, in the log, in the exceptions thrown and in the
 * journal of requests.
 */
#include "engine/scenes.h"
#include "platform/core/logging/capture/log_capture.h"
#include "platform/social/example/social_example.h"
#include "sdk/social_network/local_social_network.h"
#include "support/engine_test.h"

#include <set>

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using NetworkResult = sdk::ISocialNetwork::Result;

struct Social : test::EngineTest {
    static Container& Install() {
        Scenes::Instance().Register("SocialExample", SocialExampleInstaller);
        Scenes::Instance().Load("SocialExample");
        return Scenes::Instance().Find("SocialExample")->GetContainer();
    }

    void LogIn() {
        // The login stays pending until the dialog is accepted, so it is awaited last. Awaiting it
        // before the tap would leave nobody to accept.
        Await(Manager.InitAsync());
        const auto login = Manager.LoginAsync({"email"});
        WaitFor("socialLogin");
        Tap("socialLogin/accept");
        Await(login);
    }

    // Members are initialised in this order, and the two below are resolved from the container, so
    // it must stay first.
    Container& Objects = Install();
    ISocialManager& Manager = Objects.Resolve<ISocialManager>();
    sdk::LocalSocialNetwork& Network = Objects.Resolve<sdk::LocalSocialNetwork>();
};

TEST_F(Social, EveryButtonOfTheExampleWorks) {
    const LogCapture log;
    Step(1s);
    // The order matters, since each step builds on the state left by those before. getUserInfo
    // comes twice: before init it must fail, and after login it must show the user. The logout
    // comes just before the last check, which expects False.
    const std::pair<const char*, const char*> steps[] = {
        {"getUserInfo", "Fail get user info: No inited"},
        {"checkInited", "Inites: False"},
        {"init", "Inited = True"},
        {"login", "Login success"},
        {"requestPermissions", "Permissions:'user_friends'"},
        {"getPermissions", "Permissions:'public_profile,email,user_friends'"},
        {"checkLoggedInStrict", "Logged in: True"},
        {"dumpAccessToken", "SocialAccessToken"},
        {"activate", "Send activate event"},
        {"getUserInfo", "User info: { Id=1, FirstName=Ada, LastName=Marsh, Gender=, AvatarUrl=https://"},
        {"getFriendsList", "FirstName=Ben"},
        {"getUsersInfo", "FirstName=Cleo"},
        {"sendRequest", "Requests: 1"},
        {"sendInvite", "SocialRequest"},
        {"getAppLink", "App link: 'https://"},
        {"shareLink", "Share success"},
        {"checkShareImage", "Share image supported: False"},
        {"shareScreenshot", "Share screenshot"},
        {"setOptions", "LDU countryCode: 1 stateCode:1000"},
        {"logout", "Logout"},
        {"checkLoggedIn", "Logged in: False"},
    };
    for (const auto& [button, line] : steps) {
        ScrollTo(button);
        Tap(button);
        Step(400ms);
        // A tap may bring up the login dialog, which has to be accepted before the expected line
        // can appear.
        if (IsShown("socialLogin")) {
            Screenshot("social-login");
            Tap("socialLogin/accept");
        }
        EXPECT_TRUE(ShowsText(line)) << button;
        // Checked both ways: the word must show for the first step, and must be gone from the
        // screen again for the steps after it.
        EXPECT_EQ(ShowsText("Fail"), std::string_view(line).starts_with("Fail")) << button;
    }
    Screenshot("social-example");

    // What a line reports is a value of its template.
    std::set<std::string> templates;
    // Templates are compared before filling, so a line logged as the ready text "Inited = True"
    // would not match "Inited = {0}".
    for (const auto& event : log.Events())
        templates.insert(event.MessageTemplate);
    for (const char* filled : {"Inited = {0}", "Logged in: {0}", "User info: {0}", "Share image supported: {0}",
                               "Set data processing options: {0} countryCode: {1} stateCode:{2}"})
        EXPECT_TRUE(templates.contains(filled)) << filled;
}

TEST_F(Social, MisuseIsRefusedAtTheCall) {
    // The call is not awaited here, so the exception must leave the call itself. One kept in the
    // returned task would go unnoticed and the check would fail.
    EXPECT_THAT([&] { Manager.LoginAsync({}); }, ThrowsMessage<SocialException>(StrEq("No inited")));
    Await(Manager.InitAsync());
    EXPECT_THAT([&] { Manager.SendRequestAsync("", "hi", {}); }, ThrowsMessage<std::invalid_argument>(StrEq("title")));
    // The text is one character over the limit; the last check shows that 60 still pass.
    EXPECT_THROW(Manager.SendInviteAsync("title", std::string(61, 'x')), std::invalid_argument);
    EXPECT_THROW(Manager.ShareLinkAsync("nowhere"), std::invalid_argument);
    EXPECT_NO_THROW(Await(Manager.SendInviteAsync("title", std::string(60, 'x'))));
}

TEST_F(Social, BadAnswersFailAndOnlyAnAuthErrorEndsTheSession) {
    LogIn();
    // Capturing starts after the login, so that only what the cases log is counted.
    const LogCapture log;
    // The auth error must be last, because it ends the session and the loop expects to be logged
    // in before each case. A cancel or an error is reported ahead of the answer's text, so
    // "<html>" gives "502" and no parse error. Only the two answers that cannot be parsed as
    // friends are logged as errors.
    const std::pair<std::optional<NetworkResult>, const char*> cases[] = {
        {std::nullopt, "Empty result"},
        {NetworkResult{.RawResult = "{}", .Cancelled = true}, "Operation cancelled"},
        {NetworkResult{.RawResult = "<html>", .Error = "502"}, "502"},
        {NetworkResult{.RawResult = R"({"data": 3})"}, "Error parse data"},
        {NetworkResult{.RawResult = R"({"data": [)"}, "Error parse data"},
        {NetworkResult{.RawResult = R"({"error": {"type": "OAuthException"}})", .Error = "400"}, "400"},
    };
    for (const auto& [answer, message] : cases) {
        EXPECT_TRUE(Manager.IsLoggedIn());
        Network.Script(answer);
        EXPECT_THAT([&] { Await(Manager.GetFriendsInfoAsync()); }, ThrowsMessage<SocialException>(StrEq(message)));
    }
    // The answer is a value of the one template, not a part of it.
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(R"(Fail to parse get friends info response: {"data": 3})",
                                                           R"(Fail to parse get friends info response: {"data": [)"));
    for (const auto& event : log.Events())
        EXPECT_TRUE(event.Level != LogLevel::Error ||
                    event.MessageTemplate == "Fail to parse get friends info response: {Raw}")
            << event.MessageTemplate;
    EXPECT_FALSE(Manager.IsLoggedIn());
    EXPECT_FALSE(Await(Manager.CheckLoggedIn()));
    // The whole path runs again, InitAsync included, so a session that has ended can be followed
    // by a new one on the same manager.
    LogIn();
    EXPECT_TRUE(Manager.IsLoggedIn());
}

TEST_F(Social, RequestsGoInFiftiesAndIdsCannotChangeAQuery) {
    LogIn();
    std::vector<std::size_t> sizes;
    for (const auto& request : Await(Manager.SendRequestAsync("title", "hi", ISocialManager::Texts(120, "2"))))
        sizes.push_back(request.Recipients.size());
    // 120 recipients make two full requests and one with the remaining 20.
    EXPECT_THAT(sizes, ElementsAre(50, 50, 20));

    // The second id carries its own & and =. They must arrive as %26 and %3D, so that it stays one
    // id and adds no parameter, while the comma between the ids stays as it is.
    Await(Manager.GetUsersInfoAsync({"2", "3&fields=secret"}));
    EXPECT_THAT(ReadJournal("social").back()["query"].get<std::string>(),
                testing::StartsWith("?ids=2,3%26fields%3Dsecret&fields=id,"));
}

} // namespace
} // namespace tavrin::pelk
