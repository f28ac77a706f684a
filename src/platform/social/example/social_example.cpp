#include "platform/social/example/social_example.h"

#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/core/logging/type_name.h"
#include "platform/social/facebook/facebook_social_adapter.h"
#include "platform/social/social_manager.h"
#include "sdk/social_network/local_social_network.h"

#include <QBuffer>
#include <QQuickWindow>

#include <fmt/format.h>

namespace tavrin::pelk {
namespace {

using Texts = ISocialManager::Texts;

std::string Trimmed(const QString& text) {
    return text.trimmed().toStdString();
}

Texts ReadList(const QString& text) {
    Texts items;
    std::ranges::transform(text.trimmed().split(',', Qt::SkipEmptyParts), std::back_inserter(items), Trimmed);
    return items;
}

std::string Joined(const Texts& items) {
    return fmt::format("{}", fmt::join(items, ","));
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

template <class Call, class Report>
Task<> SocialExample::Try(const char* failure, Call call, Report report) {
    try {
        const auto operation = call();
        co_await operation;
        if constexpr (std::invocable<Report>)
            report();
        else
            report(operation.Result());
    } catch (const std::exception& error) {
        Fail(failure, error);
    }
}

void SocialExample::Init() {
    Begin("Init");
    Try(
        "Fail init", [this] { return m_SocialManager.InitAsync(); },
        [this](bool done) { WriteFilled("Inited = {0}", Flag(done)); });
}

void SocialExample::CheckInited() {
    Begin("Check inited");
    WriteFilled("Inites: {0}", Flag(m_SocialManager.IsInited()));
}

void SocialExample::SendActivateEvent() {
    Begin("Send activate event");
    m_SocialManager.AppActive();
}

void SocialExample::CheckLoggedIn() {
    Begin("Check logged in");
    WriteFilled("Logged in: {0}", Flag(m_SocialManager.IsLoggedIn()));
}

void SocialExample::CheckLoggedInStrict() {
    Begin("Check logged in strict");
    ReportSession();
}

Task<> SocialExample::ReportSession() {
    const bool isLoggedIn = co_await m_SocialManager.CheckLoggedIn();
    WriteFilled("Logged in: {0}", Flag(isLoggedIn));
}

void SocialExample::DumpAccessToken() {
    Begin("Dump access token");
    // Only the record's type: the token itself stays out of the log.
    Write(m_SocialManager.IsLoggedIn() ? FullTypeName(typeid(m_SocialManager.AccessToken())) : "No logged in");
}

void SocialExample::Login(const QString& permissions) {
    Begin("Login");
    const Texts names = ReadList(permissions);
    Write("Permissions:'" + Joined(names) + "'");
    Try(
        "Fail login", [this, names] { return m_SocialManager.LoginAsync(names); }, [this] { Write("Login success"); });
}

void SocialExample::Logout() {
    Begin("Logout");
    m_SocialManager.Logout();
}

void SocialExample::GetPermissions() {
    Begin("Get permissions");
    Try(
        "Fail get permissions", [this] { return m_SocialManager.GetPermissionsAsync(); },
        [this](const Texts& names) { Write("Permissions:'" + Joined(names) + "'"); });
}

void SocialExample::RequestPermissions(const QString& permissions) {
    Begin("Request permissions");
    const Texts names = ReadList(permissions);
    Write("Permissions:'" + Joined(names) + "'");
    Try(
        "Fail request permissions", [this, names] { return m_SocialManager.RequestPermissionsAsync(names); }, [] {});
}

void SocialExample::GetUserInfo() {
    Begin("Get user info");
    Try(
        "Fail get user info", [this] { return m_SocialManager.GetUserInfoAsync(); },
        [this](const SocialUserInfo& user) { WriteUsers({user}); });
}

void SocialExample::GetUsersInfo(const QString& usersIds) {
    Begin("Get users info");
    const Texts ids = ReadList(usersIds);
    Write("Users ids:'" + Joined(ids) + "'");
    Try(
        "Fail get users info", [this, ids] { return m_SocialManager.GetUsersInfoAsync(ids); },
        [this](const auto& users) { WriteUsers(users); });
}

void SocialExample::GetFriendsList() {
    Begin("Get friends list");
    Try(
        "Fail get friends list", [this] { return m_SocialManager.GetFriendsInfoAsync(); },
        [this](const auto& friends) { friends.empty() ? Write("No friends") : WriteUsers(friends); });
}

void SocialExample::SendInvite(const QString& title, const QString& message) {
    Begin("Send invite");
    Write(fmt::format("Title:'{}' message:'{}'", Trimmed(title), Trimmed(message)));
    Try(
        "Fail send invite", [=, this] { return m_SocialManager.SendInviteAsync(Trimmed(title), Trimmed(message)); },
        [this] { Write("Request: " + FullTypeName(typeid(SocialRequest))); });
}

void SocialExample::SendRequest(const QString& title, const QString& message, const QString& usersIds) {
    Begin("Send request");
    const Texts ids = ReadList(usersIds);
    Write(fmt::format("Title:'{}' message:'{}' users:'{}'", Trimmed(title), Trimmed(message), Joined(ids)));
    Try(
        "Fail send request",
        [=, this] { return m_SocialManager.SendRequestAsync(Trimmed(title), Trimmed(message), ids); },
        [this](const auto& requests) { Write(fmt::format("Requests: {}", requests.size())); });
}

void SocialExample::ShareLink(const QString& link) {
    Begin("Share link");
    Write("Link:'" + Trimmed(link) + "'");
    Try(
        "Fail share link", [this, link] { return m_SocialManager.ShareLinkAsync(Trimmed(link)); },
        [this] { Write("Share success"); });
}

void SocialExample::CheckShareImage() {
    Begin("Check share image supported");
    WriteFilled("Share image supported: {0}", Flag(m_SocialManager.CheckShareImageSupported()));
}

void SocialExample::ShareScreenshot() {
    Begin("Share screenshot");
    Try(
        "Fail share image", [this] { return ShareNextFrame(); }, [] {});
}

Task<> SocialExample::ShareNextFrame() {
    co_await NextFrame();
    QBuffer png;
    Stage::Instance().Window().grabWindow().save(&png, "PNG");
    m_SocialManager.ShareImage(png.data());
}

void SocialExample::GetAppLink() {
    Begin("Get app link");
    Try(
        "Fail get app link", [this] { return m_SocialManager.GetAppLinkAsync(); },
        [this](const std::string& link) { Write("App link: '" + link + "'"); });
}

void SocialExample::SetDataProcessingOptions(const QString& options, const QString& country, const QString& state) {
    Texts names;
    std::ranges::transform(options.trimmed().split(','), std::back_inserter(names), &QString::toStdString);
    m_Lines.clear();
    WriteFilled("Set data processing options: {0} countryCode: {1} stateCode:{2}", Joined(names), country.toInt(),
                state.toInt());
    try {
        m_SocialManager.SetDataProcessingOptions(names, country.toInt(), state.toInt());
    } catch (const std::exception& error) {
        Fail("Fail set data processing options", error);
    }
}

void SocialExample::Begin(const std::string& line) {
    m_Lines.clear();
    Write(line);
}

void SocialExample::Write(const std::string& line) {
    m_Logger.Information(line);
    Show(line);
}

void SocialExample::Show(const std::string& line) {
    m_Lines.append(ToQString(line));
    emit changed();
}

void SocialExample::WriteUsers(const std::vector<SocialUserInfo>& users) {
    for (const auto& user : users)
        WriteFilled("User info: {0}", user.ToString());
}

void SocialExample::Fail(const char* failure, const std::exception& error) {
    m_Logger.Error(error, failure);
    m_Lines.append(ToQString(fmt::format("{}: {}", failure, error.what())));
    emit changed();
}

void SocialExampleInstaller(Scene& scene) {
    const Texts fields{"id", "first_name", "last_name", "gender", "birthday", "picture.type(large)", "email"};
    constexpr int friendsLimit = 5000;
    auto& adapter = scene.Add<FacebookSocialAdapter>(fields, friendsLimit, scene.Add<sdk::LocalSocialNetwork>());
    scene.GetContainer().BindInstance<ISocialManager>(scene.Add<SocialManager>(adapter));
    scene.Add<SocialExample>();
}

} // namespace tavrin::pelk
