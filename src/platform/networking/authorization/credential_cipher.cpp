/*
 * Seals a text under a name with AES-256-GCM and opens it again. Encrypt and Decrypt each use one
 * Gcm object, whose steps have a fixed order: the constructor takes key, nonce and name, Transform
 * handles the data, and the tag step ends the run. A failing library call throws
 * std::runtime_error, except in the tag check, where it counts as a mismatch and Decrypt returns
 * nothing.
 */
#include "platform/networking/authorization/credential_cipher.h"

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace tavrin::pelk {
namespace {

// The stored form is the prefix, then base64 of nonce, cipher text and tag.
constexpr std::string_view Prefix = "aes256gcm:";
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The encryption library failed");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// One run of the cipher in one direction.
class Gcm {
public:
    // The order matters: EVP_CipherInit_ex takes 0 for decrypting and 1 for encrypting.
    enum Direction { Decrypting, Encrypting };

    Gcm(Direction direction, const CredentialCipher::Key& key, std::string_view nonce, std::string_view name) {
        int length = 0;
        Require(m_Context != nullptr);
        // No nonce length is passed on, because 12 bytes is OpenSSL's default for GCM. Another
        // NonceSize would need an extra control call.
        Require(EVP_CipherInit_ex(m_Context.get(), EVP_aes_256_gcm(), nullptr, key.data(), Bytes(nonce), direction) >
                0);
        // Without an output buffer the bytes are authenticated but not encrypted. This has to
        // precede the data.
        Require(EVP_CipherUpdate(m_Context.get(), nullptr, &length, Bytes(name), static_cast<int>(name.size())) > 0);
    }

    std::string Transform(std::string_view input) {
        // GCM works as a stream cipher, so the output is exactly as long as the input.
        std::string output(input.size(), '\0');
        int length = static_cast<int>(input.size());
        Require(EVP_CipherUpdate(m_Context.get(), WritableBytes(output), &length, Bytes(input), length) > 0);
        return output;
    }

    std::string FinishWithTag() {
        std::string tag(TagSize, '\0');
        // The tag can be read only once the run is finished.
        Require(Finish() && EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) > 0);
        return tag;
    }

    bool MatchesTag(std::string tag) {
        // The other way round from FinishWithTag: the expected tag must be set first, since
        // finishing is what compares it.
        return EVP_CIPHER_CTX_ctrl(m_Context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) > 0 && Finish();
    }

private:
    bool Finish() {
        std::array<unsigned char, EVP_MAX_BLOCK_LENGTH> unused{};
        int length = 0;
        return EVP_CipherFinal_ex(m_Context.get(), unused.data(), &length) > 0;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

} // namespace

CredentialCipher::Key CredentialCipher::GenerateKey() {
    Key key{};
    Require(RAND_priv_bytes(key.data(), static_cast<int>(key.size())) > 0);
    return key;
}

bool CredentialCipher::IsEncrypted(std::string_view stored) {
    return stored.starts_with(Prefix);
}

std::string CredentialCipher::Encrypt(std::string_view name, std::string_view plain) const {
    std::string sealed(NonceSize, '\0');
    Require(RAND_bytes(WritableBytes(sealed), NonceSize) > 0);

    // Here sealed holds just the nonce, which the context copies, so the string may grow
    // afterwards. A text of 5 bytes ends as 12 + 5 + 16 = 33 bytes, which is 44 characters of
    // base64, or 54 with the prefix.
    Gcm gcm(Gcm::Encrypting, m_Key, sealed, name);
    sealed += gcm.Transform(plain);
    sealed += gcm.FinishWithTag();
    return std::string(Prefix) + QByteArray::fromStdString(sealed).toBase64().toStdString();
}

std::optional<std::string> CredentialCipher::Decrypt(std::string_view name, std::string_view stored) const {
    if (!IsEncrypted(stored))
        return std::nullopt;
    const std::string encoded(stored.substr(Prefix.size()));
    const std::string sealed = QByteArray::fromBase64(QByteArray::fromStdString(encoded)).toStdString();
    // Keeps the unsigned length below from wrapping around. Exactly 28 bytes is the sealed form of
    // an empty text.
    if (sealed.size() < NonceSize + TagSize)
        return std::nullopt;

    Gcm gcm(Gcm::Decrypting, m_Key, sealed.substr(0, NonceSize), name);
    std::string plain = gcm.Transform(sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize));
    // Until the tag matches, plain is unverified and must not be handed out.
    if (!gcm.MatchesTag(sealed.substr(sealed.size() - TagSize)))
        return std::nullopt;
    return plain;
}

} // namespace tavrin::pelk
