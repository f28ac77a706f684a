/*
 * Answers social-network calls from fixed data, with a login that waits for the player's choice in
 * a dialog. The calls that return an Answer prepare their usual result and pass it to Reply, which
 * journals the call and may put a scripted answer or a failure in its place. A successful login
 * sets m_Token, which Get needs for everything but a refusal and which LogOut clears. Before Init,
 * m_OnHideApp does nothing, so a login then works without telling the app that it is covered.
 */
#include "sdk/social_network/local_social_network.h"

#include "engine/random.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "engine/wait.h"

#include <QUrlQuery>

#include <fmt/format.h>

namespace tavrin::sdk {
namespace {

using Json = nlohmann::ordered_json;
using Result = ISocialNetwork::Result;

Json Person(const std::string& id, const char* firstName, const char* lastName) {
    const Json picture{{"data", {{"url", "https://social.example/" + id + ".png"}}}};
    return {{"id", id}, {"first_name", firstName}, {"last_name", lastName}, {"picture", picture}};
}

/// The player comes first.
const std::vector<Json>& People() {
    static const std::vector people{Person("1", "Ada", "Marsh"), Person("2", "Ben", "Okafor"),
                                    Person("3", "Cleo", "Lind")};
    return people;
}

Result Body(const Json& body) {
    return {.RawResult = body.dump()};
}

// The error goes both into the raw JSON and into Error, the field that the login checks before it
// grants a token.
Result Refusal(const char* type, const char* message) {
    Result result = Body({{"error", {{"message", message}, {"type", type}}}});
    result.Error = message;
    return result;
}

} // namespace

Task<> LocalSocialNetwork::Init(std::function<void(bool)> onHideApp) {
    m_OnHideApp = std::move(onHideApp);
    co_await NextTurn();
    m_IsInitialized = true;
}

ISocialNetwork::Answer LocalSocialNetwork::LogInWithReadPermissions(Texts permissions) {
    // A login asked for while the dialog is open waits for the same choice instead of opening
    // another dialog. Each new dialog gets a fresh m_LoginChoice, as the old one already holds its
    // result.
    if (!m_LoginDialog) {
        m_LoginChoice = {};
        const QVariantMap asked{{"permissions", ToQString(fmt::format("{}", fmt::join(permissions, ", ")))}};
        m_LoginDialog = View(Layer::System, "Cindra.Sdk.SocialNetwork/LoginDialog", this, asked);
        m_OnHideApp(false);
    }
    const bool accepted = co_await m_LoginChoice.GetTask();

    Result choice = Body({{"cancelled", !accepted}});
    choice.Cancelled = !accepted;
    const Json call{{"call", "log_in"}, {"permissions", permissions}};
    const auto answer = co_await Reply(call, choice);
    // The token follows the final answer, not the button: a scripted success logs in even after
    // the player declined, and a scripted error or empty answer leaves the token as it was.
    if (answer && answer->Error.empty() && !answer->Cancelled) {
        Texts granted = m_Token ? m_Token->Permissions : Texts();
        // Permissions add up over logins. With "a" held and "a", "b", "b" asked for, the result is
        // "a", "b", because each name is looked up in the list as it grows.
        std::ranges::copy_if(permissions, std::back_inserter(granted),
                             [&](const auto& name) { return std::ranges::find(granted, name) == granted.end(); });
        // The id "1" is that of the first person in People(), whom "/me" returns.
        m_Token = Token{"1", NewGuid(), granted, Clock::Instance().UtcNow().addDays(60)};
    }
    co_return answer;
}

void LocalSocialNetwork::CloseLoginDialog(bool accepted) {
    m_LoginDialog.Close();
    m_OnHideApp(true);
    // The choice is set last, so that the waiting login goes on with the dialog closed and the app
    // told that it shows again.
    m_LoginChoice.SetResult(accepted);
}

void LocalSocialNetwork::LogOut() {
    m_Journal.Append({{"call", "log_out"}});
    // The permissions go with the token, so the next login starts from none.
    m_Token.reset();
}

ISocialNetwork::Answer LocalSocialNetwork::Get(std::string query) {
    return Reply({{"call", "get"}, {"query", query}}, GraphResult(query));
}

Result LocalSocialNetwork::GraphResult(const std::string& query) const {
    if (!m_Token)
        return Refusal("OAuthException", "An access token is required");

    const QUrl url(ToQString(query));
    if (url.path() == "/me")
        return Body(People().front());
    if (url.path() == "/me/friends")
        return Body({{"data", std::vector(People().begin() + 1, People().end())}});
    if (url.path() == "/me/permissions") {
        // Made an array explicitly, so that a token without permissions gives [] and not null.
        Json data = Json::array();
        for (const auto& name : m_Token->Permissions)
            data.push_back({{"permission", name}, {"status", "granted"}});
        return Body({{"data", data}});
    }

    // Any other path is a lookup by id: "?ids=2,9" gives an object with "2" alone, and a query
    // without ids gives an empty object.
    const QStringList ids = QUrlQuery(url).queryItemValue("ids").split(',');
    Json byId = Json::object();
    for (const Json& person : People())
        if (const std::string id = person["id"]; ids.contains(ToQString(id)))
            byId[id] = person;
    return Body(byId);
}

ISocialNetwork::Answer LocalSocialNetwork::AppRequest(AppRequestForm form) {
    const std::string id = std::to_string(++m_RequestCount);
    // Without named recipients the result reports "4", an id outside People(), while the journal
    // keeps the empty list.
    const Texts reached = form.To.empty() ? Texts{"4"} : form.To;
    Result result = Body({{"request", id}, {"to", reached}});
    result.RequestId = id;
    result.To = reached;
    return Reply({{"call", "app_request"},
                  {"title", form.Title},
                  {"message", form.Message},
                  {"to", form.To},
                  {"filters", form.Filters}},
                 result);
}

ISocialNetwork::Answer LocalSocialNetwork::GetAppLink() {
    const std::string link = "https://social.example/apps/cindra";
    Result result = Body({{"url", link}});
    result.Url = link;
    return Reply({{"call", "get_app_link"}}, result);
}

ISocialNetwork::Answer LocalSocialNetwork::ShareLink(QUrl link) {
    return Reply({{"call", "share_link"}, {"link", link.toString().toStdString()}}, Body({{"posted", true}}));
}

void LocalSocialNetwork::SetDataProcessingOptions(const Texts& options) {
    m_Journal.Append({{"call", "set_data_processing_options"}, {"options", options}});
}

void LocalSocialNetwork::SetDataProcessingOptions(const Texts& options, int country, int state) {
    m_Journal.Append(
        {{"call", "set_data_processing_options"}, {"options", options}, {"country", country}, {"state", state}});
}

ISocialNetwork::Answer LocalSocialNetwork::Reply(Json call, Result usual) {
    m_Journal.Append(call);
    std::optional<Result> answer = std::move(usual);
    // Scripted answers come before the "social.fail" setting and are used up one per call, oldest
    // first. A scripted nullopt reaches the caller as no answer at all.
    if (!m_Script.empty()) {
        answer = std::move(m_Script.front());
        m_Script.pop_front();
    } else if (Settings::Instance().Get<bool>("social", "fail")) {
        answer = Refusal("ServiceException", "The network is unavailable");
    }
    co_await NextTurn();
    co_return answer;
}

} // namespace tavrin::sdk
