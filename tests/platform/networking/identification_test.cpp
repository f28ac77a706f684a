/*
 * Drives the HTTP client against a scripted local server to check how a user's credentials are
 * obtained, stored, replaced and dropped. A test starts a request, takes the resulting calls from
 * `Server` in order and answers them, and only then waits with `Outcome`, since the request cannot
 * finish before its replies. Results are read from the response, from the `Identified` events and
 * from what is left in `Preferences`. `Restart` separates what is held in memory from what was
 * really stored.
 */
#include "engine/file_writer.h"
#include "engine/preferences.h"
#include "platform/networking/authorization/user_account_extensions.h"
#include "platform/networking/support/networking_test.h"

namespace tavrin::pelk {
namespace {

using namespace testing;
using namespace proto::auth;

// The order matters: a test below unpacks this array by position into token, previous token and
// account.
constexpr std::array CredentialKeys{AuthorizationHandler::UserTokenKey, AuthorizationHandler::PreviousUserTokenKey,
                                    AuthorizationHandler::AccountKey};

// True as soon as one key is present, so a false result proves that none of the three credentials
// is left. It asks about presence alone, so a value that can no longer be read still counts as
// stored.
bool IsAnyCredentialStored() {
    return std::ranges::any_of(CredentialKeys, [](const char* key) { return Preferences::Instance().HasKey(key); });
}

class IdentificationTest : public NetworkingTest {
protected:
    IdentificationTest() {
        // Copies each event, so that a test can examine it long after the signal has returned.
        QObject::connect(&*Client, &IHttpClient::OnIdentified,
                         [this](const auto& data) { Identified.push_back(data); });
    }

    // The request gets going without anyone awaiting the task; several tests drop the result and
    // still find the call on the server.
    Task<HttpResponse<proto::Empty>> Send() { return Client->BuildRequest("/game/call").Build().SendAsync(); }
    std::filesystem::path KeyFile() const { return Paths().State / "key_store/credentials.key"; }

    std::vector<IdentificationData> Identified;
};

TEST_F(IdentificationTest, ConcurrentCallersShareOneIdentificationWhichIsAppliedOnce) {
    Send();
    Send();
    // Joins the identification that the first request has already started, so a single reply must
    // release all three callers.
    const auto joining = Client->IdentifyAsync(1);
    Server.Take("identify").Reply(AccountReply(TokenFor("ann")));
    // Checks the path of the next two calls, so a second identification sent by one of the callers
    // would fail here.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Server.Take("").Path, "/game/call");
    EXPECT_TRUE(Outcome(joining).IsSuccess);
    ASSERT_EQ(Identified.size(), 1);
    // The first identification has no earlier user to compare with and still counts as the same
    // user.
    EXPECT_TRUE(Identified[0].IsSameUser());
    EXPECT_THAT(Log.Messages(LogLevel::Information), Contains("Identification succeed").Times(1));
}

TEST_F(IdentificationTest, AReplyWithoutAnAccountStoresNothingAndTheRequestGoesWithoutAToken) {
    // An empty body is a valid protobuf message with no fields set, so both replies parse well and
    // merely lack an account. Since the first round stores nothing, the second has to identify
    // again.
    for (const std::string& body :
         {std::string(), proto::ToByteArray(proto::ParseJson<AccountResponse>(R"({"error":{"code":1}})"))}) {
        const auto sending = Send();
        Server.Take("identify").Reply(200, body);
        Call call = Server.Take("call");
        EXPECT_FALSE(call.Headers.contains("X-Authorization"));
        call.Reply(200);
        EXPECT_TRUE(Outcome(sending).IsSuccess);
    }
    EXPECT_THAT(Identified, IsEmpty());
    EXPECT_FALSE(IsAnyCredentialStored());
}

TEST_F(IdentificationTest, TokenHoldsThroughItsLastSecondAndIsThenReplaced) {
    // Applies an account directly, so no identify call has to be answered before the clock starts
    // to matter.
    Client->IdentifyUserWithAccount(AccountReply(TokenFor("ann", 2s)).account());
    Pass(2.9s);
    EXPECT_TRUE(Authorization->IsIdentified());
    Pass(0.2s);

    Send();
    // This token ran out a second before it was issued. The user still changes from ann to bob,
    // yet the waiting request goes out without a token.
    Server.Take("identify").Reply(AccountReply(TokenFor("bob", -1s)));
    EXPECT_FALSE(Server.Take("call").Headers.contains("X-Authorization")) << "an expired token is not sent";
    EXPECT_EQ(Identified.back().PreviousIdentifiedUserToken->Payload.user_id, "ann");
    EXPECT_FALSE(Identified.back().IsSameUser());
}

TEST_F(IdentificationTest, FailedIdentificationStoresNothingAndFailsTheRequestUnsent) {
    auto unprintable = AccountReply(TokenFor("ann"));
    // The value fits the field and survives binary parsing, but it lies far outside the range a
    // protobuf timestamp can be printed in, so an account like this cannot be turned into text.
    unprintable.mutable_account()->mutable_created_at()->set_seconds(INT64_MAX);
    std::vector<std::pair<int, std::string>> answers{
        {503, ""}, {200, "<html>"}, {200, proto::ToByteArray(unprintable)}};
    // These replies parse as messages and fail on the token: too few parts, a middle part that
    // does not decode, a payload that is no object, and a good token followed by a line break that
    // would end a header early.
    for (const std::string& token :
         {std::string("a.b"), std::string("a.!.c"), JwtOf("[]"), TokenFor("ann") + "\r\nX: y"})
        answers.emplace_back(200, proto::ToByteArray(AccountReply(token)));

    for (const auto& [status, body] : answers) {
        const auto sending = Send();
        Server.Take("identify").Reply(status, body);
        // `FieldsAre` matches members by their declared order, so reordering `HttpResponse`
        // changes what is checked. A refused identification gives status 0, while an unusable body
        // that came with 200 keeps the 200.
        EXPECT_THAT(Outcome(sending), FieldsAre(false, Not(IsEmpty()), IsNull(), status == 200 ? 200 : 0)) << body;
    }
    // The failure now comes before the server is asked, so no identify call needs taking here.
    IdentityFails = true;
    EXPECT_EQ(Outcome(Send()).Error, "No device id");

    // Also proves that none of the failed rounds sent its `/game/call`.
    EXPECT_TRUE(Server.IsQuiet());
    EXPECT_THAT(Identified, IsEmpty());
    EXPECT_FALSE(IsAnyCredentialStored());
}

TEST_F(IdentificationTest, AFailureIsOneEventWhateverTheRetriesWhichAreItsProperty) {
    for (const int retries : {0, 1}) {
        const auto identifying = Client->IdentifyAsync(retries);
        // One attempt more than the number of retries: one call for 0 and two for 1.
        for (int attempt = 0; attempt <= retries; ++attempt)
            Server.Take("identify").Reply(503, "");
        EXPECT_FALSE(Outcome(identifying).IsSuccess);
    }
    // Collects the template rather than the finished text, so the retry count has to arrive as a
    // property. Three failed calls in all must leave just two entries, one per identification.
    std::vector<std::pair<std::string, std::string>> failures;
    for (const auto& event : Log.Events())
        if (event.Level == LogLevel::Warning && event.MessageTemplate.starts_with("Identification failed"))
            failures.emplace_back(event.MessageTemplate, event.Find("0")->ToText());
    EXPECT_THAT(failures, ElementsAre(Pair("Identification failed with {0} retries", "0"),
                                      Pair("Identification failed with {0} retries", "1")));
}

TEST_F(IdentificationTest, AfterARemovalNothingIsStoredOrSentAgain) {
    // Wipes everything while both requests are still waiting for the identification to finish,
    // which is the moment when a late save could bring the user back.
    QObject::connect(&*Client, &IHttpClient::OnIdentified, [this] {
        Authorization->RemoveUser();
        Preferences::Instance().DeleteAll();
    });
    const std::array waiters{Send(), Send()};
    Server.Take("identify").Reply(AccountReply(TokenFor("ann")));

    for (const auto& sending : {waiters[0], waiters[1]})
        EXPECT_FALSE(Outcome(sending).IsSuccess);
    EXPECT_FALSE(Outcome(Send()).IsSuccess);
    EXPECT_FALSE(Outcome(Client->IdentifyAsync(1)).IsSuccess);
    EXPECT_TRUE(Server.IsQuiet());
    EXPECT_EQ(Identified.size(), 1);
    EXPECT_FALSE(IsAnyCredentialStored());
    // The request counter has to stay deleted too; saving it for a failed request would recreate
    // the key.
    EXPECT_FALSE(Preferences::Instance().HasKey(NetworkingConstants::SequenceNumberSaveKey));
}

TEST_F(IdentificationTest, PlainCredentialsAreAdoptedAndNoFileKeepsThemInTheClear) {
    const std::string token = TokenFor("ann");
    Preferences::Instance().SetString(AuthorizationHandler::UserTokenKey, token);
    Preferences::Instance().SetString(AuthorizationHandler::AccountKey, proto::ToString(AccountReply(token).account()));
    Restart();
    // The first restart reads the plain values, and the second must be able to read whatever the
    // first left in their place.
    Restart();

    ASSERT_TRUE(Authorization->IsIdentified());
    EXPECT_EQ(Authorization->UserToken()->Jwt, token);
    EXPECT_EQ(Authorization->UserAccount()->rnd(), 42);
    LogIn();
    // Pending writes must be finished before the directory is searched, or the search could miss
    // them.
    FileWriter::Instance().Wait();
    // Starts one level above the data directory, so its sibling directories are searched as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths().Data.parent_path())) {
        if (entry.is_regular_file()) {
            EXPECT_THAT(*ReadFile(entry), Not(HasSubstr(token))) << entry;
        }
    }
    using enum std::filesystem::perms;
    // Compares the whole permission set, so a single extra bit for group or others fails.
    EXPECT_EQ(std::filesystem::status(KeyFile()).permissions(), owner_read | owner_write);
}

TEST_F(IdentificationTest, UnreadableStoredLoginIsDroppedWhole) {
    const auto get = [](const char* key) { return Preferences::Instance().GetString(key); };
    const auto set = [](const char* key, std::string value) {
        Preferences::Instance().SetString(key, std::move(value));
    };
    const auto [token, previous, account] = CredentialKeys;
    // One damage per round. The first two write plain values, which are accepted when readable, so
    // they have to be malformed in themselves. A value moved from another key is intact but must
    // not be accepted under the wrong one.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"account is no JSON", [=] { set(account, "{"); }},
        {"previous token is no token", [=] { set(previous, "x"); }},
        {"value is cut short", [=] { set(token, get(token).substr(0, 14)); }},
        {"value is moved from another key", [=] { set(token, get(previous)); }},
        {"key is lost", [this] { std::filesystem::remove(KeyFile()); }},
        {"key is damaged", [this] { ReplaceFile(KeyFile(), "short"); }},
    };
    for (const auto& [name, damage] : damages) {
        // Every round needs a fresh login, because the one before ended with all credentials
        // dropped.
        LogIn();
        damage();
        Restart();
        EXPECT_FALSE(Authorization->UserToken() || Authorization->UserAccount() || IsAnyCredentialStored()) << name;
    }
}

TEST_F(IdentificationTest, DeletionRepliesReplaceTheAccountUnlessRefused) {
    LogIn();
    IdentificationService service(*Client);
    const auto status = [this] { return Authorization->UserAccount()->apple_delete_account_status(); };
    const auto schedule = [&](const std::string& reply) {
        const auto result = service.ScheduleAppleAccountDeletionAsync();
        Server.Take("/base/auth/api/v1/identification/schedule-apple-account-deletion")
            .Reply(proto::ParseJson<ScheduleAppleAccountDeletionResponse>(reply));
        return Outcome(result);
    };

    // A refusal is a proper answer: its error reaches the caller, and the account beside it is
    // ignored, even when that account carries an unusable token.
    for (const char* refusal : {R"({"account":{"appleDeleteAccountStatus":1},"error":1})",
                                R"({"account":{"appleDeleteAccountStatus":1,"accessToken":"x"},"error":1})"})
        EXPECT_EQ(schedule(refusal).Data().error(), SCHEDULE_APPLE_ACCOUNT_DELETION_ERROR_COOLDOWN) << refusal;
    // A reply without an account succeeds and changes nothing. Without an error the account does
    // count, so the unusable token in the next one fails the call.
    EXPECT_TRUE(schedule("{}").IsSuccess());
    EXPECT_FALSE(schedule(R"({"account":{"appleDeleteAccountStatus":1,"accessToken":"x"}})").IsSuccess());
    EXPECT_EQ(status(), APPLE_DELETE_ACCOUNT_STATUS_NONE);
    EXPECT_EQ(Identified.size(), 1);

    EXPECT_TRUE(schedule(R"({"account":{"appleDeleteAccountStatus":1}})").IsSuccess());
    auto cancelling = service.CancelAppleAccountDeletionAsync();
    Server.Take("/base/auth/api/v1/identification/cancel-apple-account-deletion").Reply(500);
    EXPECT_THAT(Outcome(cancelling).ErrorMessage(), HasSubstr("500"));
    EXPECT_EQ(status(), APPLE_DELETE_ACCOUNT_STATUS_PENDING);

    cancelling = service.CancelAppleAccountDeletionAsync();
    Server.Take("cancel-apple-account-deletion")
        .Reply(proto::ParseJson<CancelAppleAccountDeletionResponse>(R"({"account":{}})"));
    // The empty account replaces the stored one as a whole, which is how the status falls back to
    // its default.
    EXPECT_TRUE(Outcome(cancelling).IsSuccess());
    EXPECT_EQ(status(), APPLE_DELETE_ACCOUNT_STATUS_NONE);
    // One event each for the login, the accepted schedule and the accepted cancellation; refused
    // and failed replies raise none.
    EXPECT_EQ(Identified.size(), 3);
}

TEST_F(IdentificationTest, AuthenticationRepliesAddBindingsOrChangeTheUser) {
    LogIn();
    // Returns the task unfinished, because a reply can trigger an identification that the test
    // must answer first.
    const auto authenticate = [this](const std::string& reply) {
        auto sending = Client->BuildRequest(HttpClientConstants::AuthenticateUrl)
                           .WithResponseType<AuthenticationResponse>()
                           .Build()
                           .SendAsync();
        Server.Take("authenticate").Reply(proto::ParseJson<AuthenticationResponse>(reply));
        return sending;
    };
    // The second reply repeats "a", which is already stored, and lists "b" twice. Merging must
    // leave one of each, and the restart shows that the merged list was saved.
    Outcome(authenticate(R"({"bindings":{"providerBindings":[{"authenticationPlatform":2,"authenticationId":"a"}]}})"));
    Outcome(authenticate(R"({"bindings":{"providerBindings":[{"authenticationPlatform":2,"authenticationId":"a"},)"
                         R"({"authenticationPlatform":2,"authenticationId":"b"},)"
                         R"({"authenticationPlatform":2,"authenticationId":"b"}]}})"));
    Restart();
    const Account* account = Authorization->UserAccount();
    const auto id = &AuthenticationProviderBinding::authentication_id;
    EXPECT_THAT(account->bindings().provider_bindings(), ElementsAre(Property(id, "a"), Property(id, "b")));
    EXPECT_TRUE(UserAccountExtensions::HasBinding(account, AUTHENTICATION_PLATFORM_GOOGLEPLAY));
    EXPECT_FALSE(UserAccountExtensions::HasBinding(account, AUTHENTICATION_PLATFORM_FB));

    // This reply makes the client identify again before the authentication request completes, so
    // awaiting it before the identify call is answered would not end.
    const auto changing = authenticate(R"({"invalidateAuthority":{}})");
    Server.Take("identify").Reply(AccountReply(TokenFor("bob")));
    EXPECT_TRUE(Outcome(changing).IsSuccess);
    EXPECT_EQ(Authorization->UserToken()->Payload.user_id, "bob");
}

} // namespace
} // namespace tavrin::pelk
