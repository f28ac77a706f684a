#include "platform/networking/authorization/authorization_handler.h"
#include "platform/networking/authorization/credential_cipher.h"
#include "platform/networking/authorization/user_token.h"
#include "platform/networking/notifications/event_stream_parser.h"
#include "protocol/messages.h"
#include "readers.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

namespace tavrin::cindra::fuzz {
namespace {

// Any token that is taken in goes into a request header, which must stay one line of plain characters.
void ReadToken(std::string_view text) {
    try {
        const auto token = pelk::UserToken::FromJwt(std::string(text));
        Expect(std::ranges::all_of(token.Jwt, [](char c) { return c > ' ' && c <= '~'; }), "a token fit for a header");
    } catch (const std::invalid_argument&) {
    }
}

// The stored account is read as the login is restored at start-up; anything that does not read drops the login.
void ReadAccount(std::string_view text) {
    try {
        pelk::CheckAccountIsReadable(proto::ParseJson<proto::auth::Account>(text));
    } catch (const std::exception&) {
    }
}

// A stored credential that was altered never decrypts to another value.
void ReadStoredCredential(std::string_view text) {
    static const pelk::CredentialCipher cipher(pelk::CredentialCipher::Key{1, 2, 3});
    static const std::string sealed = cipher.Encrypt("UserToken", "a.b.c");
    cipher.Decrypt("UserToken", text);

    std::string altered = sealed;
    for (std::size_t index = 0; index < std::min(text.size(), altered.size()); ++index)
        altered[index] = static_cast<char>(altered[index] ^ text[index]);
    const auto plain = cipher.Decrypt("UserToken", altered);
    Expect(!plain || *plain == "a.b.c", "an altered credential does not decrypt");
}

} // namespace

// The first byte picks the reader; the rest is its text.
void ReadCredentials(std::string_view bytes) {
    if (bytes.empty())
        return;
    switch (static_cast<unsigned char>(bytes.front()) % 3) {
    case 0: return ReadToken(bytes.substr(1));
    case 1: return ReadAccount(bytes.substr(1));
    default: return ReadStoredCredential(bytes.substr(1));
    }
}

// The stream arrives cut into pieces wherever the network cut it; the result must not depend on the cuts.
void ReadEventStream(std::string_view bytes) {
    const auto pieces = Pieces(bytes);
    std::string whole;
    pelk::EventStreamParser cut;
    std::vector<pelk::EventSourceMessageEvent> events;
    for (const auto piece : pieces) {
        whole += piece;
        for (auto& event : cut.Feed(QByteArrayView(piece.data(), std::ssize(piece))))
            events.push_back(std::move(event));
    }
    const QByteArrayView wholeBytes(whole.data(), std::ssize(whole));
    pelk::EventStreamParser uncut;
    const auto uncutEvents = uncut.Feed(wholeBytes);

    // Qt's decoder loses the character after a broken sequence that a cut ends, so only a sound text must not care.
    QStringDecoder decoder(
        QStringConverter::encodingForData(wholeBytes.first(std::min<qsizetype>(4, wholeBytes.size())))
            .value_or(QStringConverter::Utf8));
    [[maybe_unused]] const QString text = decoder.decode(wholeBytes); // the decoding happens as it becomes a text
    if (!decoder.hasError())
        Expect(uncutEvents == events, "the same events however cut");
    for (const auto& event : events)
        Expect(!event.Event.empty(), "each event has a type");
}

} // namespace tavrin::cindra::fuzz
