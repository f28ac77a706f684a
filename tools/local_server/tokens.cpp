/*
 * Makes and checks signed tokens of three parts joined by dots: header, claims and signature. Sign
 * appends the signature to a text; IssueToken uses it to build a token and VerifyToken to build
 * the expected one for comparison, so both need the same secret.
 */
#include "local_server/tokens.h"

#include <QByteArray>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace tavrin::server {
namespace {

constexpr auto UrlAlphabet = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

std::string Encode(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toBase64(UrlAlphabet).toStdString();
}

std::string Sign(const std::string& secret, const std::string& text) {
    std::array<unsigned char, 32> mac{};
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac.data(), nullptr))
        throw std::runtime_error("Cannot sign a token");
    return text + '.' + Encode({mac.begin(), mac.end()});
}

} // namespace

std::string NewSecret() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("No randomness for the signing secret");
    return Encode({bytes.begin(), bytes.end()});
}

std::string IssueToken(const std::string& secret, const std::string& userId, UnixTime now) {
    const nlohmann::json claims{
        {"iat", now}, {"exp", now + TokenLifetime}, {"user_id", userId}, {"install_id", userId}};
    return Sign(secret, Encode(R"({"alg":"HS256","typ":"JWT"})") + '.' + Encode(claims.dump()));
}

std::optional<std::string> VerifyToken(const std::string& secret, const std::string& token, UnixTime now) {
    const std::string signedText = token.substr(0, token.rfind('.'));
    const std::string expected = Sign(secret, signedText);
    // The sizes must match first, as CRYPTO_memcmp reads that many bytes from both. A token
    // without a dot is signed whole, so it is 44 characters shorter than the expected one and
    // fails here.
    if (token.size() != expected.size() || CRYPTO_memcmp(token.data(), expected.data(), token.size()) != 0)
        return std::nullopt;

    // The parser throws on malformed text, so it runs only after the signature has matched.
    const auto payload = QByteArray::fromStdString(signedText.substr(signedText.find('.') + 1));
    const auto claims = nlohmann::json::parse(QByteArray::fromBase64(payload, UrlAlphabet).toStdString());
    // A token still counts in the very second it expires.
    if (claims.at("exp").get<UnixTime>() < now)
        return std::nullopt;
    return claims.at("user_id").get<std::string>();
}

} // namespace tavrin::server
