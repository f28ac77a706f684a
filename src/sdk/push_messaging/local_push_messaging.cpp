/*
 * Keeps one push token and emits messages and token announcements as posted signals, both only
 * once listening has started. Token loads the stored token on first need or makes one, while
 * RenewToken replaces it at any time.
 */
#include "sdk/push_messaging/local_push_messaging.h"

#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "engine/wait.h"

#include <QUuid>

namespace tavrin::sdk {
namespace {

std::filesystem::path TokenFile() {
    return Folders::Instance().State() / "push-token";
}

bool CanRegister() {
    return !Settings::Instance().Get<bool>("firebase", "failPushToken");
}

} // namespace

void LocalPushMessaging::StartListening() {
    // Only the first call can announce. Turning registration on after it announces nothing.
    if (!std::exchange(m_Listening, true) && m_RegistersOnInit)
        AnnounceToken();
}

Task<std::string> LocalPushMessaging::GetTokenAsync() {
    co_await NextTurn();
    if (!CanRegister())
        throw std::runtime_error("The device could not register for push messages");
    co_return Token();
}

void LocalPushMessaging::RenewToken() {
    MakeToken();
    AnnounceToken();
}

void LocalPushMessaging::Receive(std::string message) {
    // A message that comes before listening starts is dropped, not queued.
    if (m_Listening)
        Post(*this, [this, message = std::move(message)] { emit OnMessageReceived(message); });
}

const std::string& LocalPushMessaging::Token() {
    if (m_Token.empty())
        m_Token = ReadFile(TokenFile()).value_or("");
    // Empty text also parses to a null id, so a first run makes its token here, without the
    // warning.
    if (QUuid::fromString(ToQString(m_Token)).isNull()) {
        if (!m_Token.empty())
            qWarning("The push token in %s was damaged and is made again", TokenFile().c_str());
        MakeToken();
    }
    return m_Token;
}

void LocalPushMessaging::MakeToken() {
    m_Token = NewGuid();
    FileWriter::Instance().Write(TokenFile(), m_Token);
}

void LocalPushMessaging::AnnounceToken() {
    // The token is copied into the post, so a renewal before delivery does not alter this
    // announcement.
    if (m_Listening && CanRegister())
        Post(*this, [this, token = Token()] { emit OnTokenReceived(token); });
}

} // namespace tavrin::sdk
