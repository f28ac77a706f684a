#pragma once

#include "platform/networking/authorization/credential_cipher.h"

#include <filesystem>

namespace tavrin::pelk {

/// Keeps credentials in the preferences, encrypted with this installation's key. The key lies apart from them, in a
/// file that only its owner can read, and is made when it is missing.
class CredentialStore {
public:
    explicit CredentialStore(const std::filesystem::path& keyFile);

    /// Empty when absent. A value found in plain text is replaced by its encrypted form.
    /// Throws std::runtime_error when the value does not decrypt.
    std::string Read(const std::string& name);

    void Write(const std::string& name, std::string_view value);
    void Delete(const std::string& name);

private:
    CredentialCipher m_Cipher;
};

} // namespace tavrin::pelk
