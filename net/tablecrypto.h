#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace yomba::net {

// A seat's key for signing its entries (Ed25519, crypto_sign). A default-made key is empty: it
// signs nothing (sign() gives an empty signature) and isValid() is false.
class SigningKey {
public:
    SigningKey() = default;
    static SigningKey generate();
    static std::optional<SigningKey> fromSeed(const QByteArray& seed); // crypto_sign_SEEDBYTES
    bool isValid() const { return !m_secret.isEmpty(); }
    QByteArray seed() const; // what a restart needs to make the same key
    QByteArray publicKey() const;
    QByteArray sign(const QByteArray& message) const; // detached signature
    bool operator==(const SigningKey& other) const { return m_secret == other.m_secret; }

private:
    QByteArray m_secret; // crypto_sign_SECRETKEYBYTES: the seed, then the public key
};

// Whether the detached signature of message holds for the public key (false for a key or
// signature of the wrong size).
bool signatureHolds(const QByteArray& publicKey, const QByteArray& message,
                    const QByteArray& signature);

// BLAKE2b with a 32-byte output (crypto_generichash): the hash of the chains, the throws and
// the game states.
QByteArray blake2b(const QByteArray& bytes);

// A chain of secrets: value(length) = BLAKE2b(seed), value(k) = BLAKE2b(value(k + 1)); head() =
// value(0) is committed at the start, and throw k reveals value(k), k = 1..length. A value
// outside 0..length is empty, as is every value of a default-made (empty) chain.
class HashChain {
public:
    static constexpr int kSeedBytes = 32;
    static constexpr int kValueBytes = 32;
    HashChain() = default;
    static HashChain generate(int length);
    // Empty when the seed is not kSeedBytes long or the length is below 1.
    static HashChain fromSeed(const QByteArray& seed, int length);
    bool isValid() const { return !m_values.empty(); }
    QByteArray seed() const { return m_seed; }
    int length() const { return m_values.empty() ? 0 : int(m_values.size()) - 1; }
    QByteArray head() const { return value(0); }
    QByteArray value(int k) const;
    bool operator==(const HashChain& other) const
    {
        return m_seed == other.m_seed && m_values.size() == other.m_values.size();
    }

private:
    QByteArray m_seed;
    std::vector<QByteArray> m_values; // value(0) .. value(length)
};

// Whether revealed is the value that comes before earlier in a chain: BLAKE2b(revealed) ==
// earlier, both kValueBytes long.
bool followsInChain(const QByteArray& earlier, const QByteArray& revealed);

// The dice of one throw. The stream's seed is BLAKE2b of the table's name (UTF-8), a zero byte,
// the throw's number (4 bytes, big-endian) and every seat's revealed value in seat order; the
// stream is randombytes_buf_deterministic's from that seed. draw(high) takes 4 bytes at a time
// as a little-endian number and keeps the first below the largest multiple of high that fits in
// 32 bits (rejection sampling: no face is favoured): uniform in 1..high, for high >= 1.
class ThrowDraws {
public:
    ThrowDraws(const QByteArray& table, int throwNumber, const std::vector<QByteArray>& values);
    int draw(int high);

private:
    unsigned char nextByte();
    QByteArray m_seed;
    QByteArray m_stream; // a prefix of the stream, made longer when it is used up
    int m_used = 0;
};

// SHA-256 of the bytes, as 64 lower-case hex digits.
QByteArray sha256Hex(const QByteArray& bytes);

// A seat's secrets for one table, kept in its state folder so that a restarted seat goes on:
// the key's seed and the chain's seed and length, in a file readable by its owner only (0600),
// replaced through QSaveFile. load: nullopt (error says why) when missing or not valid.
struct SeatSecrets {
    QString table;
    SigningKey key;
    HashChain chain;
};
// The file of a table's secrets in dir (its name made from the table's SHA-256).
QString seatSecretsPath(const QString& dir, const QString& table);
bool saveSeatSecrets(const QString& dir, const SeatSecrets& secrets, QString* error);
std::optional<SeatSecrets> loadSeatSecrets(const QString& dir, const QString& table,
                                           QString* error);

} // namespace yomba::net
