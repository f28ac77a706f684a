/*
 * Pins down how protocol messages are turned into bytes, JSON and log text, and back. The encoding
 * tests pair a JSON form with its exact bytes and check both directions through ExpectEncoding, so
 * a changed field number or type shows up as a differing byte. The others cover input that must be
 * refused, equality by content, secrets kept out of logs, and the limits of time conversion.
 */
#include "protocol/messages.h"

#include <gmock/gmock.h>
#include <profile.pb.h>
#include <tavrin/cindra/protocol/game/customizations.pb.h>
#include <tavrin/cindra/protocol/game/leaderboard.pb.h>
#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>
#include <tavrin/pelkplatform/protocol/echo/echo.pb.h>
#include <tavrin/pelkplatform/protocol/notification/notification.pb.h>
#include <tavrin/pelkplatform/protocol/notification/notification_service_state.pb.h>
#include <tavrin/pelkplatform/protocol/remoteconfig/remote_config.pb.h>
#include <tavrin/pelkplatform/protocol/remoteconfig/user.pb.h>
#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

#include <sstream>

namespace tavrin::proto {
namespace {

using namespace std::chrono_literals;
using namespace pelkplatform::protocol;
using testing::HasSubstr;
using testing::Not;

// Reads numbers in base 16 separated by spaces, so "8A 01 00" gives three bytes and an empty
// string gives none. Reading stops at the first thing that is not a hex number.
std::string Bytes(const std::string& hex) {
    std::string bytes;
    std::istringstream stream(hex);
    for (int value = 0; stream >> std::hex >> value;)
        bytes += static_cast<char>(value);
    return bytes;
}

// The JSON has to be written just as ToString prints it, with the same field order and no spaces,
// because the way back is compared as text. T cannot be deduced and must be named in the call; the
// trace then tells which message failed.
template <typename T>
void ExpectEncoding(const std::string& json, const std::string& hex) {
    SCOPED_TRACE(T::descriptor()->full_name() + " " + json);
    EXPECT_EQ(ToByteArray(ParseJson<T>(json)), Bytes(hex));
    EXPECT_EQ(ToString(ParseFrom<T>(Bytes(hex))), json);
}

TEST(Messages, PlatformMessagesHaveTheFormsThatServersExpect) {
    ExpectEncoding<wire::Wire>("{}", "");
    // Field numbers above 15 need a tag of two bytes: 8A 01 is 10 + 128 = 138, which is 17 * 8 +
    // 2, so field 17 with a length. The 00 is that length, as an empty message is still written
    // when present.
    ExpectEncoding<wire::Wire>(R"({"pong":{}})", "8A 01 00");
    ExpectEncoding<wire::Wire>(R"({"error":{}})", "7A 00");
    // 5A opens the request and 08 is its length: two bytes of number, three of name and three of
    // payload. In JSON the 64-bit number is quoted and the payload is base64.
    ExpectEncoding<wire::Wire>(
        R"({"correlationId":"c","request":{"sequenceNumber":"2","actionName":"a","payload":"eA=="}})",
        "0A 01 63 5A 08 08 02 12 01 61 5A 01 78");
    // An empty string that was set is still sent, as tag and zero length, so the reader can tell
    // it from no data.
    ExpectEncoding<echo::EchoResponse>(R"({"data":""})", "12 00");
    ExpectEncoding<echo::EchoResponse>(R"({"error":{"message":"m","code":3}})", "0A 05 0A 01 6D 10 03");
    ExpectEncoding<common::Event>(R"({"data":{}})", "5A 00");
    ExpectEncoding<notification::AckNotificationsRequest>(R"({"messageIds":["a","b"]})", "12 01 61 12 01 62");
    ExpectEncoding<notification::Notification>(R"({"deliveryMode":"DELIVERY_MODE_AT_LEAST_ONCE"})", "20 01");
    ExpectEncoding<notification::NotificationServiceState>(R"({"scheduledForAckNotificationIds":["a"]})", "32 01 61");
    ExpectEncoding<remoteconfig::ConfigFetchRequest>(R"({"namespaces":["a","b"]})", "12 01 61 12 01 62");
    ExpectEncoding<remoteconfig::ConfigValue>(R"({"value":"x"})", "0A 03 1A 01 78");
    // A map travels as repeated entries with the key in field 1 and the value in field 2. Here the
    // entry's 09 covers three bytes of key and six of value.
    ExpectEncoding<remoteconfig::NamespaceConfigTable>(R"({"namespace":"n","entries":{"k":{"value":true}}})",
                                                       "0A 01 6E 1A 09 0A 01 6B 12 04 0A 02 20 01");
    // A negative number is widened to 64 bits before encoding, so -1 takes ten bytes after its
    // tag.
    ExpectEncoding<remoteconfig::FlagVariationModifier>(R"({"flagKey":"f","flagVariationId":-1})",
                                                        "0A 01 66 10 FF FF FF FF FF FF FF FF FF 01");
}

TEST(Messages, LoginMessagesHaveTheFormsThatServersExpect) {
    using auth::Identity;
    ExpectEncoding<Identity::Install>(
        R"({"clientPlatform":"CLIENT_PLATFORM_ANDROID","distributionPlatform":"DISTRIBUTION_PLATFORM_GOOGLEPLAY",)"
        R"("distributionPlatformSource":"DISTRIBUTION_PLATFORM_SOURCE_MARKET","clientInstallKey":"abc",)"
        R"("clientInstallKeySource":"CLIENT_INSTALL_KEY_SOURCE_DEVICE"})",
        "08 02 10 02 18 01 22 03 61 62 63 28 01");
    // AA 06 is 42 + 6 * 128 = 810, or 101 * 8 + 2: field 101 with a length.
    ExpectEncoding<Identity::Device>(R"({"deviceAndroid":{}})", "AA 06 00");
    ExpectEncoding<Identity::DeviceWindows>(R"({"model":"m","uri":"u"})", "1A 01 6D 22 01 75");
    ExpectEncoding<Identity::Attribution::Marketing>(R"({"trackingSystem":"TRACKING_SYSTEM_ADJUST"})", "08 02");
    // The epoch has zero seconds and zero nanos, so the timestamp shrinks to 2A 00 but still
    // prints as a full date.
    ExpectEncoding<auth::Account>(R"({"bindings":{},"createdAt":"1970-01-01T00:00:00Z","privacyStatus":1,)"
                                  R"("gdprStatus":"GDPR_STATUS_REMOVED","ccpaStatus":"CCPA_STATUS_REMOVED"})",
                                  "12 00 2A 00 38 01 40 03 48 02");
    ExpectEncoding<auth::AccountResponse>(R"({"account":{}})", "12 00");
    ExpectEncoding<auth::UserChoiceResponse>(R"({"invalidateAuthority":{}})", "1A 00");
    ExpectEncoding<auth::DeleteAccountResponse>(R"({"error":"DELETE_ACCOUNT_ERROR_UNAVAILABLE"})", "08 01");
}

TEST(Messages, GameMessagesHaveTheFormsThatServersExpect) {
    // 1000 is split into groups of seven bits, lowest first: 104 with the continuation bit gives
    // E8, and the remaining 7 follows.
    ExpectEncoding<game::LeaderboardFinishGameRequest>(R"({"rawScore":"1000"})", "08 E8 07");
    // The float is four bytes, lowest first: 1.5 is 3FC00000 in hex.
    ExpectEncoding<game::MultiplierPoint>(R"({"games":10,"multiplier":1.5})", "08 0A 15 00 00 C0 3F");
    ExpectEncoding<game::LeaderboardSeason>(R"({"myPosition":4,"multiplierProgress":{}})", "08 04 32 00");
    ExpectEncoding<game::LeaderboardSeasonResult>(R"({"gamesFinished":3,"position":4})", "08 03 10 04");
    ExpectEncoding<game::ProfileSaveRequest>(R"({"name":"n","country":"FI"})", "0A 01 6E 12 02 46 49");
    ExpectEncoding<game::Customization>(R"({"code":"c","startTime":"1970-01-01T00:00:00Z","isFree":true})",
                                        "0A 01 63 12 00 20 01");
    ExpectEncoding<game::GetCustomizationPromotionResponse>(
        R"({"customizationPromotion":{"id":"p","pack":{"cardBackCode":"b"},"isPromoPopupWatched":true,"isHoliday":true}})",
        "0A 0C 0A 01 70 12 03 12 01 62 28 01 30 01");
    ExpectEncoding<game::CustomizationPromotion>(R"({"startTime":"1970-01-01T00:00:01Z"})", "1A 02 08 01");
    ExpectEncoding<game::CustomizationPromotionPopupWatchedRequest>(R"({"id":"p1"})", "0A 02 70 31");
}

TEST(Messages, MalformedInputIsAnError) {
    // In turn: a length of 5 with one byte left, a number cut off after its continuation bit, wire
    // type 7, which does not exist, a nested message that ends after a tag, and a tag of zero.
    for (const char* hex : {"0A 05 61", "20 FF", "0F 00", "0A 01 61 12 01 0A", "0A 01 61 00"}) {
        EXPECT_THROW(ParseFrom<auth::Account>(Bytes(hex)), ParseError) << hex;
        // The overload that takes a descriptor at run time must refuse the same input.
        EXPECT_THROW(ParseFrom(*auth::Account::descriptor(), Bytes(hex)), ParseError) << hex;
    }
    // Empty text, a bare word, an unclosed object, an unknown field, an object in place of a
    // number and a date that does not parse.
    for (const char* text : {"", "account", R"({"rnd":1)", R"({"colour":1})", R"({"rnd":{}})", R"({"createdAt":"x"})"})
        EXPECT_THROW(ParseJson<auth::Account>(text), ParseError) << text;
}

TEST(Messages, EqualityGoesByContent) {
    const auto account = [](const char* hex) { return ParseFrom<auth::Account>(Bytes(hex)); };
    // The same two fields in opposite order: the order on the wire must not matter.
    EXPECT_TRUE(Equals(account("20 01 0A 01 61"), account("0A 01 61 20 01")));
    EXPECT_FALSE(Equals(account("12 00"), account(""))) << "present but empty is not absent";
    EXPECT_FALSE(Equals(account("18 07"), account(""))) << "unrecognised fields count";
    // Both are empty, so only their types tell them apart.
    EXPECT_FALSE(Equals(wire::Ping(), wire::Pong()));

    remoteconfig::NamespaceConfigTable upwards;
    remoteconfig::NamespaceConfigTable downwards;
    // Indexing a map creates the entry, so both end with the same twenty keys, inserted in
    // opposite orders.
    for (int i = 0; i < 20; ++i) {
        (*upwards.mutable_entries())[std::to_string(i)];
        (*downwards.mutable_entries())[std::to_string(19 - i)];
    }
    EXPECT_TRUE(Equals(upwards, downwards));
}

TEST(Messages, LogFormBlanksTokensAtAnyDepth) {
    const auto reply = ParseJson<auth::AccountResponse>(R"({"account":{"accessToken":"secret","rnd":7}})");
    EXPECT_EQ(ToLogString(reply), R"({"account":{"rnd":7}})");
    // Blanking works on the log form only; the message itself keeps its token.
    EXPECT_EQ(reply.account().access_token(), "secret");
    EXPECT_EQ(
        ToLogString(ParseJson<auth::Identity>(
            R"({"install":{"clientInstallKey":"secret","clientInstallKeySource":"CLIENT_INSTALL_KEY_SOURCE_DEVICE"},)"
            R"("device":{"deviceAndroid":{"model":"m","deviceRegistrationId":"secret"}}})")),
        R"({"install":{"clientInstallKeySource":"CLIENT_INSTALL_KEY_SOURCE_DEVICE"},)"
        R"("device":{"deviceAndroid":{"model":"m"}}})");
    EXPECT_EQ(ToLogString(ParseJson<wire::Identified>(R"({"account":"c2VjcmV0"})")), "{}");

    wire::Response response;
    // The packed reply is held as bytes inside an Any, so the token is found only if the log form
    // unpacks it by its type.
    response.add_side_effects()->PackFrom(reply);
    EXPECT_THAT(ToLogString(response), testing::AllOf(HasSubstr(R"("rnd":7)"), Not(HasSubstr("secret"))));

    // With an unknown type there is no telling which fields are secret, so the name is logged and
    // the contents are left out.
    response.mutable_payload()->set_type_url("host/not.Known");
    response.mutable_payload()->set_value("secret");
    EXPECT_THAT(ToLogString(response), testing::AllOf(HasSubstr("not.Known"), Not(HasSubstr("secret"))));
}

TEST(Messages, TimestampsConvertBothWaysWithinTheirRange) {
    // The second time lies before the epoch. Nanos may not be negative, so -1 ms has to become -1
    // s plus 999,000,000 ns and come back unchanged.
    for (const TimePoint time : {TimePoint(1'700'000'000'123ms), TimePoint(-1ms)})
        EXPECT_EQ(ToTimePoint(ToTimestamp(time)), time);

    Timestamp distant;
    // This many seconds cannot be counted in milliseconds in 64 bits, so the conversion must throw
    // and not wrap round.
    distant.set_seconds(INT64_MAX);
    EXPECT_THROW(ToTimePoint(distant), std::invalid_argument);
}

} // namespace
} // namespace tavrin::proto
