/*
 * Turns loosely typed events into typed signals. `HandleEvent` picks a handler by the event's
 * name; the handler reads its keys with `Read`, logs them and posts a lambda that emits the
 * signal. Events whose data is not needed go through `Announce`. The lambdas capture copies of the
 * values, because the event data is only borrowed for the call while the signal is raised later. A
 * missing or unusable key does not stop an event: its signal goes out with a default in that
 * place.
 */
#include "platform/support/helpshift/helpshift_listener.h"

#include "engine/task.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace tavrin::pelk {
namespace {

// Writes compact JSON. With `replace`, invalid UTF-8 becomes a replacement character; the default
// handler would throw, and a log line would then cost the event its signal.
std::string AsJson(const sdk::HelpDeskMap& data) {
    return data.dump(-1, ' ', false, sdk::HelpDeskMap::error_handler_t::replace);
}

/// The JSON library would turn a fraction, a flag or a number out of range into an integer without a word.
template <class T>
T Exactly(const sdk::HelpDeskMap& value) {
    // Only signed integers need the check, because `get` itself throws when a string or a flag has
    // another type. `bool` is not a signed integral type and so skips this branch.
    if constexpr (std::signed_integral<T>) {
        // Unsigned values are compared as unsigned, since one above the signed 64-bit maximum
        // would turn negative if read as `std::int64_t`. For `int`, 3000000000 is refused, and so
        // is 2.0, which JSON holds as a fraction.
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<T>(value.get<std::uint64_t>())
                              : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
        if (!fits)
            throw std::invalid_argument(fmt::format("{} is not a {}-bit integer", AsJson(value), 8 * sizeof(T)));
    }
    return value.get<T>();
}

} // namespace

// Catches the refusals of `Exactly` as well as the library's own type errors. A default in the
// result can therefore mean an absent key, a bad value or a real zero, false or empty text; only
// the bad value leaves an Error line.
template <class T>
T HelpshiftListener::Read(const sdk::HelpDeskMap& data, const char* key) const {
    try {
        return data.contains(key) ? Exactly<T>(data.at(key)) : T{};
    } catch (const std::exception& exception) {
        const LoggedException error(exception);
        m_Logger.Error(error, "Can't get data for key {Key}.An exception \"{Exception}\" occured", key,
                       error.Summary());
        return T{};
    }
}

// Names must match exactly, including case. An event with any other name is dropped without a log
// line.
void HelpshiftListener::HandleEvent(const std::string& eventName, const sdk::HelpDeskMap& eventData) {
    if (eventName == "helpshiftSessionStarted")
        Announce("Session is started", &HelpshiftListener::OnSessionStarted);
    else if (eventName == "helpshiftSessionEnded")
        Announce("Session is ended", &HelpshiftListener::OnSessionEnded);
    else if (eventName == "receivedUnreadMessageCount")
        HandleUnreadCount(eventData);
    else if (eventName == "conversationStart")
        HandleConversationStart(eventData);
    else if (eventName == "conversationEnd")
        Announce("Conversation is ended", &HelpshiftListener::OnConversationEnded);
    else if (eventName == "conversationRejected")
        Announce("Conversation is rejected", &HelpshiftListener::OnConversationRejected);
    else if (eventName == "conversationResolved")
        Announce("Conversation is resoled", &HelpshiftListener::OnConversationResolved);
    else if (eventName == "conversationReopened")
        Announce("Conversation is reopened ", &HelpshiftListener::OnConversationReopened);
    else if (eventName == "conversationStatus")
        HandleConversationStatus(eventData);
    else if (eventName == "csatSubmit")
        HandleReview(eventData);
    else if (eventName == "messageAdd")
        HandleMessageAdd(eventData);
    else if (eventName == "widgetToggle")
        HandleWidgetToggle(eventData);
}

void HelpshiftListener::HandleAuthenticationFailure(sdk::AuthenticationFailureReason reason) {
    // A value without a described enumerator is logged as "Unknown" but still passed to the signal
    // as it came.
    m_Logger.Information("Login failed with reason: {Reason}", boost::describe::enum_to_string(reason, "Unknown"));
    emit OnAuthenticationFailed(reason);
}

// Takes the signal as a member pointer, so one function serves all the events without values. The
// line is logged at once, the signal raised when the posted call runs.
void HelpshiftListener::Announce(std::string_view logLine, void (HelpshiftListener::*signal)()) {
    m_Logger.Information(logLine);
    Post(*this, [this, signal] { emit(this->*signal)(); });
}

void HelpshiftListener::HandleUnreadCount(const sdk::HelpDeskMap& data) {
    using Limits = std::numeric_limits<int>;
    m_Logger.Information("Receive unread message with eventData: {EventData}", AsJson(data));

    // Read as 64 bits and then clamped, so a count too large for `int` is capped and not lost:
    // 3000000000 becomes 2147483647. Read directly as `int` it would be refused and reported as 0.
    const auto count =
        static_cast<int>(std::clamp<std::int64_t>(Read<std::int64_t>(data, "count"), Limits::min(), Limits::max()));
    // Logged only when the key was sent, so a default 0 for an absent count does not look like a
    // received one. The signal carries the default either way.
    if (data.contains("count"))
        m_Logger.Information("Receive unread messages count: {0}", count);

    const auto fromCache = Read<bool>(data, "fromCache");
    if (data.contains("fromCache"))
        m_Logger.Information("Are unread messages count was received from cache: {0}", fromCache);

    Post(*this, [=, this] { emit OnReceiveUnreadMessagesCount(count, fromCache); });
}

void HelpshiftListener::HandleConversationStart(const sdk::HelpDeskMap& data) {
    const auto message = Read<std::string>(data, "message");
    m_Logger.Information("New conversation is started with message {Message}", message);
    Post(*this, [=, this] { emit OnNewConversationStarted(message); });
}

void HelpshiftListener::HandleConversationStatus(const sdk::HelpDeskMap& data) {
    // The raw data is logged before the keys are read, which leaves the whole event next to any
    // Error line from `Read`.
    m_Logger.Information("Conversation status changed with eventData: {EventData}", AsJson(data));
    const auto id = Read<std::string>(data, "latestIssueId");
    const auto publishId = Read<std::string>(data, "latestIssuePublishId");
    const auto isOpened = Read<bool>(data, "open");
    m_Logger.Information("Conversation with id {0} and publishId {1} is changed, is conversation opened - {2}", id,
                         publishId, isOpened);
    Post(*this, [=, this] { emit OnConversationStatusChanged(id, publishId, isOpened); });
}

void HelpshiftListener::HandleReview(const sdk::HelpDeskMap& data) {
    m_Logger.Information("Conversation review submitted with eventData: {EventData}", AsJson(data));
    // Not clamped, unlike the unread count: a fraction such as 4.5 or a number beyond `int` gives
    // 0, the same as a missing rating.
    const auto rating = Read<int>(data, "rating");
    const auto feedBack = Read<std::string>(data, "additionalFeedback");
    m_Logger.Information("Conversation review is submitted with rating {0} and feedback {1}", rating, feedBack);
    Post(*this, [=, this] { emit OnConversationReviewSubmitted(rating, feedBack); });
}

void HelpshiftListener::HandleMessageAdd(const sdk::HelpDeskMap& data) {
    m_Logger.Information("Message add with eventData: {EventData}", AsJson(data));
    const auto type = Read<std::string>(data, "type");
    const auto body = Read<std::string>(data, "body");
    m_Logger.Information("New message of type - {Type} is added with body - {Body}", type, body);
    Post(*this, [=, this] { emit OnMessageAdded(type, body); });
}

void HelpshiftListener::HandleWidgetToggle(const sdk::HelpDeskMap& data) {
    m_Logger.Information("Conversation screen visibility changed with eventData: {EventData}", AsJson(data));
    const auto isVisible = Read<bool>(data, "visible");
    m_Logger.Information("Conversation screen visibility is changed, isVisible - {0}", isVisible);
    Post(*this, [=, this] { emit OnConversationScreenVisibilityChanged(isVisible); });
}

} // namespace tavrin::pelk
