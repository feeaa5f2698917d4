/*
 * Creates, checks and changes accounts as rows of one table, each under a random id. Every change
 * does its checks and its statement inside one Write call on the file, so that an address found
 * free is claimed in the same step. Methods that act on an id go through Get, which turns an empty
 * or unknown id into an error before any row is touched.
 */
#include "services/local/accounts/account_store.h"

#include "engine/base/pattern.h"
#include "engine/base/text.h"

#include <sodium.h>

#include <array>

namespace services {
namespace {

constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxAddressBytes = 254;

// Each of the 14 bytes prints as two hex digits, giving 28 characters from 0-9 and a-f, none of
// which a database key forbids.
std::string NewId()
{
    std::array<unsigned char, 14> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string NewAddress(const std::string& email)
{
    static const engine::Pattern address(R"([^\s@\p{C}]+@[^\s@.\p{C}]+(\.[^\s@.\p{C}]+)+)");
    if (email.size() > kMaxAddressBytes || !engine::IsValidUtf8(email) || !address.MatchesWhole(email)) {
        throw ServiceError(ErrorCode::InvalidArgument, "That is not an e-mail address.");
    }
    return engine::ToLower(email);
}

} // namespace

User AccountStore::Create(const std::string& email, const std::string& password)
{
    User user{NewId(), NewAddress(email)};
    // Hashed before the write begins, so the file is not held for as long as the costly hash
    // takes.
    const std::string hash = HashNewPassword(password);
    m_file.Write([&] {
        CheckAvailable(user);
        m_file.Run("INSERT INTO accounts VALUES (?, ?, ?)", {user.id, user.email, hash});
    });
    return user;
}

User AccountStore::Authenticate(const std::string& email, const std::string& password) const
{
    User user{.email = engine::ToLower(email)};
    std::string hash;
    // An unknown address never runs the lambda and leaves the id empty. The test below then fails
    // with the same message as for a wrong password, so the message does not tell which of the two
    // was wrong.
    m_file.ForEach("SELECT id, password_hash FROM accounts WHERE email = ?", {user.email}, [&](const Sqlite::Row& row) {
        user.id = row.Text(0);
        hash = row.Text(1);
    });
    if (user.id.empty() || crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) {
        throw ServiceError(ErrorCode::Unauthenticated, "The e-mail address or the password is wrong.");
    }
    return user;
}

User AccountStore::Get(const std::string& id) const
{
    if (id.empty()) {
        // An empty id is what a request made with nobody signed in carries.
        throw ServiceError(ErrorCode::Unauthenticated, "Nobody is signed in.");
    }
    const engine::Json email = m_file.Scalar("SELECT email FROM accounts WHERE id = ?", {id});
    if (email.IsNull()) {
        throw ServiceError(ErrorCode::NotFound, "This account no longer exists.");
    }
    return {id, email.Text()};
}

void AccountStore::ChangeEmail(const std::string& id, const std::string& email)
{
    m_file.Write([&] {
        const User user{Get(id).id, NewAddress(email)};
        CheckAvailable(user);
        m_file.Run("UPDATE accounts SET email = ? WHERE id = ?", {user.email, user.id});
    });
}

void AccountStore::ChangePassword(const std::string& id, const std::string& password)
{
    const std::string hash = HashNewPassword(password);
    m_file.Write([&] { m_file.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {hash, Get(id).id}); });
}

void AccountStore::Delete(const std::string& id)
{
    m_file.Write([&] { m_file.Run("DELETE FROM accounts WHERE id = ?", {Get(id).id}); });
}

std::string AccountStore::HashNewPassword(const std::string& password) const
{
    // Counts decoded characters rather than bytes: five two-byte letters take 10 bytes and are
    // still too short.
    if (engine::DecodeUtf8(password).size() < kMinPasswordLength) {
        throw ServiceError(ErrorCode::InvalidArgument,
                           fmt::format("The password needs at least {} characters.", kMinPasswordLength));
    }
    const bool full = m_cost == HashCost::Full;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                              full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw ServiceError(ErrorCode::Unavailable, "There is not enough memory to protect the password.");
    }
    // The text holds the salt and the cost settings beside the hash, so verifying needs no other
    // column, and hashes made at another cost still verify.
    return hash.data();
}

// The claimant's own row does not count, so an account may be given the address it already has. In
// Create the id is new, so any holder of the address is a conflict.
void AccountStore::CheckAvailable(const User& claim) const
{
    if (!m_file.Scalar("SELECT id FROM accounts WHERE email = ? AND id != ?", {claim.email, claim.id}).IsNull()) {
        throw ServiceError(ErrorCode::AlreadyExists, "Another account already uses this e-mail address.");
    }
}

} // namespace services
