#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin::pelk {

/// Turns a credential into text that is safe to store, with AES-256-GCM. The name under which it is stored is
/// authenticated too, so a value cannot be moved to another name.
class CredentialCipher {
public:
    using Key = std::array<unsigned char, 32>;

    explicit CredentialCipher(const Key& key) : m_Key(key) {}

    static Key GenerateKey();

    /// Tells what Encrypt wrote from a plain token or JSON text.
    static bool IsEncrypted(std::string_view stored);

    std::string Encrypt(std::string_view name, std::string_view plain) const;

    /// None when the text was altered, or written under another key or name.
    std::optional<std::string> Decrypt(std::string_view name, std::string_view stored) const;

private:
    Key m_Key;
};

} // namespace tavrin::pelk
