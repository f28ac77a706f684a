/*
 * Puts the cipher between its callers and the preferences. The key is read or made once, in the
 * constructor, and serves each later Read and Write. A value sealed under a key that has since
 * been replaced no longer decrypts, and Read reports that by throwing.
 */
#include "platform/networking/authorization/credential_store.h"

#include "engine/files.h"
#include "engine/preferences.h"
#include "platform/networking/networking_constants.h"

#include <algorithm>

namespace tavrin::pelk {
namespace {

CredentialCipher::Key LoadOrCreateKey(const std::filesystem::path& file) {
    auto key = CredentialCipher::GenerateKey();
    try {
        // Written at once and synced with its folder, so that it lasts through a power cut before anything encrypted
        // with it is stored.
        const auto stored = ReadFile(file);
        // A file of any other length than the key's 32 bytes counts as damaged and is replaced by
        // the fresh key.
        if (stored && stored->size() == key.size()) {
            std::ranges::copy(*stored, key.begin());
            return key;
        }
        if (stored)
            NetworkingConstants::Logger().Error("The key store was damaged, so the stored login is lost");
        ReplaceFile(file, std::string(key.begin(), key.end()));
    } catch (const FileError& error) {
        // The fresh key is still returned, so reading and writing go on, but what is sealed with
        // it cannot be opened in the next run.
        NetworkingConstants::Logger().Error(error,
                                            "The key store is unavailable, so the login lasts for this run only");
    }
    return key;
}

} // namespace

CredentialStore::CredentialStore(const std::filesystem::path& keyFile) : m_Cipher(LoadOrCreateKey(keyFile)) {}

std::string CredentialStore::Read(const std::string& name) {
    std::string stored = Preferences::Instance().GetString(name);
    // An absent value also lands here, since an empty text has no prefix; it is returned without
    // being written.
    if (!CredentialCipher::IsEncrypted(stored)) {
        if (!stored.empty())
            Write(name, stored);
        return stored;
    }
    if (auto plain = m_Cipher.Decrypt(name, stored))
        return std::move(*plain);
    throw std::runtime_error(fmt::format("The value of '{}' does not decrypt", name));
}

void CredentialStore::Write(const std::string& name, std::string_view value) {
    auto& preferences = Preferences::Instance();
    preferences.SetString(name, m_Cipher.Encrypt(name, value));
    preferences.Save();
}

void CredentialStore::Delete(const std::string& name) {
    Preferences::Instance().DeleteKey(name);
}

} // namespace tavrin::pelk
