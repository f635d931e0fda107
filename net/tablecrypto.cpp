/*
 * Signs and checks messages with libsodium, builds hash chains whose values can be revealed one by
 * one, turns a throw's values into reproducible draws, and keeps a seat's key and chain on disk.
 * Key and chain are each rebuilt in full from a seed, so the secrets file holds the seeds and the
 * chain's length rather than the derived data. A revealed chain value is checked by hashing it and
 * comparing the result with the one before. ThrowDraws hashes the table, the throw number and the
 * given values into one seed, so the same inputs in the same order give the same sequence of
 * draws.
 */
#include "tablecrypto.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <sodium.h>

#include <cstdint>

namespace yomba::net {

namespace {

// libsodium is made ready once, before its first use; it fails only without a random source.
void ensureSodium()
{
    // The initialiser of a function's static runs on the first call only, and threads arriving
    // meanwhile wait for it, so each entry point can call this without keeping track.
    static const int ready = sodium_init();
    Q_UNUSED(ready);
}

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// data() detaches an array that shares its contents, so libsodium writes into this one alone. The
// array must already have its full size, because the library fills a fixed number of bytes.
unsigned char* bytes(QByteArray& a)
{
    return reinterpret_cast<unsigned char*>(a.data());
}

} // namespace

SigningKey SigningKey::generate()
{
    ensureSodium();
    QByteArray seed(crypto_sign_SEEDBYTES, '\0');
    randombytes_buf(bytes(seed), size_t(seed.size()));
    // The dereference holds because the seed was made with exactly the length fromSeed demands.
    return *fromSeed(seed);
}

std::optional<SigningKey> SigningKey::fromSeed(const QByteArray& seed)
{
    if (seed.size() != int(crypto_sign_SEEDBYTES))
        return std::nullopt;
    ensureSodium();
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, '\0');
    SigningKey key;
    key.m_secret = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_seed_keypair(bytes(pk), bytes(key.m_secret), bytes(seed));
    return key;
}

QByteArray SigningKey::seed() const
{
    // libsodium lays out the secret key as the seed followed by the public key, so both are cut
    // from m_secret and neither is stored separately.
    return m_secret.left(crypto_sign_SEEDBYTES);
}

QByteArray SigningKey::publicKey() const
{
    return m_secret.isEmpty() ? QByteArray() : m_secret.mid(crypto_sign_SEEDBYTES);
}

QByteArray SigningKey::sign(const QByteArray& message) const
{
    // Without a key the result is an empty array, which signatureHolds refuses by its length.
    if (m_secret.isEmpty())
        return {};
    ensureSodium();
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(bytes(signature), nullptr, bytes(message), size_t(message.size()),
                         bytes(m_secret));
    return signature;
}

bool signatureHolds(const QByteArray& publicKey, const QByteArray& message,
                    const QByteArray& signature)
{
    // The verify call takes no lengths for key and signature, so a shorter array would be read
    // past its end.
    if (publicKey.size() != int(crypto_sign_PUBLICKEYBYTES) ||
        signature.size() != int(crypto_sign_BYTES))
        return false;
    ensureSodium();
    return crypto_sign_verify_detached(bytes(signature), bytes(message), size_t(message.size()),
                                       bytes(publicKey)) == 0;
}

QByteArray blake2b(const QByteArray& input)
{
    ensureSodium();
    QByteArray out(32, '\0');
    crypto_generichash(bytes(out), size_t(out.size()), bytes(input), size_t(input.size()), nullptr,
                       0);
    return out;
}

HashChain HashChain::generate(int length)
{
    ensureSodium();
    QByteArray seed(kSeedBytes, '\0');
    randombytes_buf(bytes(seed), size_t(seed.size()));
    return fromSeed(seed, length);
}

// Values are filled from the top down, each being the hash of the one above. With length 3, value
// 3 is the hash of the seed, value 2 the hash of value 3, and so on to value 0, making length + 1
// values. Revealing them upward from 0 gives away nothing about the later ones. A seed of the
// wrong size or a length below 1 gives an empty chain.
HashChain HashChain::fromSeed(const QByteArray& seed, int length)
{
    HashChain chain;
    if (seed.size() != kSeedBytes || length < 1)
        return chain;
    chain.m_seed = seed;
    chain.m_values.resize(size_t(length) + 1);
    chain.m_values[size_t(length)] = blake2b(seed);
    for (int k = length - 1; k >= 0; --k)
        chain.m_values[size_t(k)] = blake2b(chain.m_values[size_t(k) + 1]);
    return chain;
}

QByteArray HashChain::value(int k) const
{
    if (k < 0 || k >= int(m_values.size()))
        return {};
    return m_values[size_t(k)];
}

bool followsInChain(const QByteArray& earlier, const QByteArray& revealed)
{
    // The length test also turns down the empty array that value() returns for an index outside
    // the chain.
    return earlier.size() == HashChain::kValueBytes && revealed.size() == HashChain::kValueBytes &&
           blake2b(revealed) == earlier;
}

ThrowDraws::ThrowDraws(const QByteArray& table, int throwNumber,
                       const std::vector<QByteArray>& values)
{
    ensureSodium();
    static_assert(randombytes_SEEDBYTES == 32);
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, randombytes_SEEDBYTES);
    crypto_generichash_update(&state, bytes(table), size_t(table.size()));
    const auto n = std::uint32_t(throwNumber);
    // A zero byte, then the throw number with its high byte first whatever the machine's byte
    // order: throw 258 gives 0, 0, 0, 1, 2. Changing this layout or the order of updates changes
    // every draw.
    const unsigned char head[5] = {
        0, static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
        static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)};
    crypto_generichash_update(&state, head, sizeof head);
    for (const QByteArray& v : values)
        crypto_generichash_update(&state, bytes(v), size_t(v.size()));
    m_seed = QByteArray(randombytes_SEEDBYTES, '\0');
    crypto_generichash_final(&state, bytes(m_seed), size_t(m_seed.size()));
}

unsigned char ThrowDraws::nextByte()
{
    // The stream of a longer request begins with that of a shorter one (one ChaCha20 key
    // stream), so the prefix is made again, twice as long, when it is used up.
    if (m_used >= m_stream.size()) {
        // m_used is kept as it is: after 64 bytes the stream is remade with 128, and reading goes
        // on at index 64.
        m_stream = QByteArray(m_stream.isEmpty() ? 64 : m_stream.size() * 2, '\0');
        randombytes_buf_deterministic(bytes(m_stream), size_t(m_stream.size()), bytes(m_seed));
    }
    return static_cast<unsigned char>(m_stream[m_used++]);
}

int ThrowDraws::draw(int high)
{
    // A die with one outcome uses up no bytes of the stream, so later draws are not shifted.
    if (high <= 1)
        return 1;
    const std::uint64_t range = std::uint64_t(1) << 32;
    // The largest multiple of high within 32 bits; numbers from there up are drawn again, so that
    // no result is favoured. For high 6 the limit is 4294967292 and the top four numbers are
    // rejected; x = 8 then gives 8 % 6 + 1 = 3.
    const std::uint64_t limit = range - range % std::uint64_t(high);
    for (;;) {
        std::uint64_t x = 0;
        for (int i = 0; i < 4; ++i)
            x |= std::uint64_t(nextByte()) << (8 * i);
        if (x < limit)
            return int(x % std::uint64_t(high)) + 1;
    }
}

QByteArray sha256Hex(const QByteArray& input)
{
    ensureSodium();
    QByteArray out(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(bytes(out), bytes(input), size_t(input.size()));
    return out.toHex();
}

// The secrets file, four lines of ASCII:
//   yomba-seat-secrets 1
//   table BASE64(table, UTF-8)
//   key HEX(seed)
//   chain HEX(seed) LENGTH
QString seatSecretsPath(const QString& dir, const QString& table)
{
    // Hashing keeps characters of the table's name that a file name cannot hold out of the path.
    // Just 16 hex digits are used, so loading also compares the full name stored inside.
    return QDir(dir).filePath(QStringLiteral("table-") +
                              QString::fromLatin1(sha256Hex(table.toUtf8()).left(16)) +
                              QStringLiteral(".secrets"));
}

bool saveSeatSecrets(const QString& dir, const SeatSecrets& secrets, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!secrets.key.isValid() || !secrets.chain.isValid())
        return fail(QStringLiteral("the secrets are empty"));
    if (!QDir().mkpath(dir))
        return fail(QStringLiteral("cannot make the folder %1").arg(dir));
    // QSaveFile writes to a temporary file and replaces the old one on commit, so a return before
    // that leaves earlier secrets as they were.
    QSaveFile file(seatSecretsPath(dir, secrets.table));
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Owner only, before a byte of the secrets is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(file.errorString());
    QByteArray text = "yomba-seat-secrets 1\n";
    // Base64 contains neither spaces nor line ends, so no table name can upset the line and field
    // splitting.
    text += "table " + secrets.table.toUtf8().toBase64() + '\n';
    text += "key " + secrets.key.seed().toHex() + '\n';
    text += "chain " + secrets.chain.seed().toHex() + ' ' +
            QByteArray::number(secrets.chain.length()) + '\n';
    file.write(text);
    // A failed write is remembered by QSaveFile and makes commit fail too.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

std::optional<SeatSecrets> loadSeatSecrets(const QString& dir, const QString& table, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<SeatSecrets> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QFile file(seatSecretsPath(dir, table));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QList<QByteArray> lines = file.read(4096).split('\n');
    // Gives the parts after the line's name, or an empty list when the line is absent or named
    // otherwise, which the counts below then reject.
    const auto field = [&lines](int i, const QByteArray& name) {
        if (i >= lines.size())
            return QList<QByteArray>();
        QList<QByteArray> parts = lines[i].split(' ');
        if (parts.isEmpty() || parts[0] != name)
            return QList<QByteArray>();
        parts.removeFirst();
        return parts;
    };
    if (lines.isEmpty() || lines[0] != "yomba-seat-secrets 1")
        return fail(QStringLiteral("not a file of a seat's secrets"));
    const QList<QByteArray> t = field(1, "table");
    const QList<QByteArray> k = field(2, "key");
    const QList<QByteArray> c = field(3, "chain");
    if (t.size() != 1 || k.size() != 1 || c.size() != 2)
        return fail(QStringLiteral("the secrets file is damaged"));
    const auto decodedTable =
        QByteArray::fromBase64Encoding(t[0], QByteArray::AbortOnBase64DecodingErrors);
    if (!decodedTable || QString::fromUtf8(*decodedTable) != table)
        return fail(QStringLiteral("the secrets file is of another table"));
    bool lengthOk = false;
    const int length = c[1].toInt(&lengthOk);
    const std::optional<SigningKey> key = SigningKey::fromSeed(QByteArray::fromHex(k[0]));
    // An unreadable or too large length becomes 0, which yields an empty chain; the cap limits how
    // much hashing a file can ask for.
    HashChain chain =
        HashChain::fromSeed(QByteArray::fromHex(c[0]), lengthOk && length <= 100000 ? length : 0);
    // fromHex skips what is not a hex digit: the seeds must read back as they were written.
    if (!key || !chain.isValid() || key->seed().toHex() != k[0] || chain.seed().toHex() != c[0])
        return fail(QStringLiteral("the secrets file is damaged"));
    return SeatSecrets{table, *key, std::move(chain)};
}

} // namespace yomba::net
