/*
 * Keeps the credentials unsealed in memory and sealed on disk. The constructor loads or creates
 * the key and opens the file if there is one. Each change then goes through Store, which seals all
 * entries anew and replaces the whole file.
 */
#include "services/local/install/local_credentials.h"

#include "services/local/storage/disk.h"

#include <sodium.h>

namespace services {
namespace {

using engine::Json;

// A sealed file is a nonce, followed by the authenticated cipher text.
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// With libsodium's 24-byte nonce and 16-byte tag this is 40, so the text "{}" takes 42 bytes when
// sealed.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

LocalCredentials::LocalCredentials(std::filesystem::path file, std::filesystem::path keyFile)
    : m_file(std::move(file)), m_keyFile(std::move(keyFile))
{
    const std::optional<std::string> sealed = disk::Read(m_file);
    if (const std::optional<std::string> key = disk::Read(m_keyFile)) {
        m_key = *key;
    } else if (sealed) {
        // A new key could not open the existing file, so a missing key is only made up for when
        // there is nothing sealed yet.
        disk::ThrowDamaged(m_file, fmt::format("its key {} is missing", m_keyFile.filename().string()));
    } else {
        m_key.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(Bytes(m_key));
        disk::Replace(m_keyFile, m_key);
    }
    if (m_key.size() != crypto_secretbox_KEYBYTES) {
        disk::ThrowDamaged(m_keyFile, "not a key");
    }
    if (sealed) {
        m_entries = Json::Parse(Unseal(*sealed));
    }
}

std::string LocalCredentials::Get(std::string_view key) const
{
    return m_entries[key].Or(std::string(kNoCredential));
}

void LocalCredentials::Set(const std::map<std::string, std::string>& entries)
{
    // Works on a copy, so that Store can compare it with the current entries and a failed write
    // changes none of them.
    Json changed = m_entries;
    for (const auto& [key, value] : entries) {
        changed.Set(key, value);
    }
    Store(std::move(changed));
}

std::string LocalCredentials::Seal(const std::string& plain) const
{
    std::string sealed(plain.size() + kOverhead, '\0');
    // Every sealing needs a fresh nonce, because using one twice with the same key breaks the
    // cipher. It is stored in front, where Unseal finds it.
    randombytes_buf(Bytes(sealed), kNonceSize);
    crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(plain), plain.size(), Bytes(sealed), Bytes(m_key));
    return sealed;
}

std::string LocalCredentials::Unseal(const std::string& sealed) const
{
    // Without this check the subtraction below would wrap around for a short file.
    if (sealed.size() < kOverhead) {
        disk::ThrowDamaged(m_file, "it is cut off");
    }
    std::string plain(sealed.size() - kOverhead, '\0');
    // Fails for another key as well as for altered bytes, since the tag covers the whole cipher
    // text.
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kNonceSize, sealed.size() - kNonceSize, Bytes(sealed),
                                   Bytes(m_key)) != 0) {
        disk::ThrowDamaged(m_file, fmt::format("{} does not open it", m_keyFile.filename().string()));
    }
    return plain;
}

void LocalCredentials::Store(Json entries)
{
    if (entries != m_entries) {
        // The file comes first: if replacing it throws, memory still matches the disk.
        disk::Replace(m_file, Seal(entries.Write()));
        m_entries = std::move(entries);
    }
}

} // namespace services
