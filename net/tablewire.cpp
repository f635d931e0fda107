/*
 * Writes table entries as lines of fields parted by single spaces, and reads them back strictly.
 * encode() joins "Y1", the kind and that kind's fields, then signs the whole and adds the
 * signature as the last field. parse() goes the other way: it cuts the signature off, checks the
 * number of fields against the kind, and gives nothing at the first field that does not fit.
 * unb64(), untext() and number() write the decoded value again and accept a field only if it comes
 * out the same.
 */
#include "tablewire.h"

#include <QList>

#include <set>

namespace yomba::net::wire {

namespace {

// This alphabet has no space, so a field cannot break the split in parse(). Without padding 32
// bytes take 43 characters and a signature of 64 takes 86.
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray b64(const QByteArray& bytes)
{
    return bytes.toBase64(kBase64);
}

QByteArray text(const QString& s)
{
    return b64(s.toUtf8());
}

// Exactly one spelling of every value: what decodes must encode back to the same bytes, so
// that nobody but the signer can make a second payload of an entry.
std::optional<QByteArray> unb64(const QByteArray& field, int size = -1)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(field, kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    // The last character may carry spare bits: "QQ" and "QR" both stand for the byte 0x41, but
    // only "QQ" is what b64() writes. A size of -1 leaves the length open.
    if (!decoded || b64(*decoded) != field || (size >= 0 && (*decoded).size() != size))
        return std::nullopt;
    return *decoded;
}

std::optional<QString> untext(const QByteArray& field)
{
    const std::optional<QByteArray> bytes = unb64(field);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    const QString s = QString::fromUtf8(*bytes);
    // Malformed UTF-8 decodes to replacement characters, which encode to other bytes, so it is
    // refused here.
    if (s.toUtf8() != *bytes)
        return std::nullopt;
    return s;
}

std::optional<int> number(const QByteArray& field, int low, int high)
{
    bool ok = false;
    const int n = field.toInt(&ok);
    // Refuses what toInt() would let through, such as "+7" or "007", since 7 is written back as
    // "7".
    if (!ok || QByteArray::number(n) != field || n < low || n > high)
        return std::nullopt;
    return n;
}

bool isHex(const QByteArray& field, int size)
{
    if (field.size() != size)
        return false;
    for (char c : field) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

const char* kindWord(Entry::Kind kind)
{
    switch (kind) {
    case Entry::Kind::Offer:
        return "offer";
    case Entry::Kind::Start:
        return "start";
    case Entry::Kind::Reveal:
        return "reveal";
    case Entry::Kind::Roll:
        return "roll";
    case Entry::Kind::Score:
        return "score";
    }
    return "";
}

QByteArray seatFields(const SeatInfo& seat)
{
    return text(seat.jid) + ' ' + text(seat.name) + ' ' + b64(seat.publicKey) + ' ' +
           b64(seat.chainHead);
}

// Reads the four fields from at onwards, in the order seatFields() writes them. The caller must
// have checked that they exist, as f is indexed without a check of its own.
std::optional<SeatInfo> readSeat(const QList<QByteArray>& f, qsizetype at)
{
    SeatInfo seat;
    const auto jid = untext(f[at]);
    const auto name = untext(f[at + 1]);
    const auto key = unb64(f[at + 2], 32);
    const auto head = unb64(f[at + 3], HashChain::kValueBytes);
    if (!jid || !name || !key || !head)
        return std::nullopt;
    seat = {*jid, *name, *key, *head};
    if (!validSeat(seat))
        return std::nullopt;
    return seat;
}

} // namespace

bool validSeat(const SeatInfo& seat)
{
    const QByteArray jid = seat.jid.toUtf8();
    // toLatin1() puts another character in place of one it cannot hold, so a name outside Latin-1
    // does not come back equal.
    return !jid.isEmpty() && jid.size() <= 256 && !seat.name.isEmpty() && seat.name.size() <= 10 &&
           QString::fromLatin1(seat.name.toLatin1()) == seat.name && seat.publicKey.size() == 32 &&
           seat.chainHead.size() == HashChain::kValueBytes;
}

bool validSeats(const std::vector<SeatInfo>& seats)
{
    if (seats.size() < 2 || seats.size() > std::size_t(kSeats))
        return false;
    std::set<QString> jids;
    std::set<QByteArray> keys;
    for (const SeatInfo& seat : seats) {
        // insert() reports false for a value already in the set, which is how a repeated account
        // or key is found.
        if (!validSeat(seat) || !jids.insert(seat.jid).second ||
            !keys.insert(seat.publicKey).second)
            return false;
    }
    return true;
}

QByteArray encode(const Entry& e, const SigningKey& key)
{
    QByteArray line = QByteArray("Y1 ") + kindWord(e.kind);
    if (e.kind == Entry::Kind::Offer) {
        // An offer needs a seat in e.seats: at() throws when there is none. It has no number,
        // previous hash or seat number, so its seat starts at field 2.
        line += ' ' + seatFields(e.seats.at(0));
    } else {
        line +=
            ' ' + QByteArray::number(e.number) + ' ' + e.prev + ' ' + QByteArray::number(e.seat);
    }
    switch (e.kind) {
    case Entry::Kind::Offer:
        break;
    case Entry::Kind::Start:
        line += ' ' + text(e.table) + ' ' + QByteArray::number(e.timeoutSeconds) + ' ' +
                QByteArray::number(qsizetype(e.seats.size()));
        for (const SeatInfo& seat : e.seats)
            line += ' ' + seatFields(seat);
        break;
    case Entry::Kind::Reveal:
        line += ' ' + QByteArray::number(e.throwNumber) + ' ' + b64(e.value);
        break;
    case Entry::Kind::Roll:
    case Entry::Kind::Score:
        line += ' ' + b64(e.state) + ' ';
        if (e.kind == Entry::Kind::Roll) {
            for (int d = 1; d <= kDice; ++d)
                line += e.move.marks[d] ? '1' : '0';
        } else {
            line += QByteArray::number(e.move.row);
        }
        line += e.move.doubler ? " 1 " : " 0 ";
        // The "-" keeps the place of the absent value, so a move has 10 fields before the
        // signature whether it throws or not.
        line += QByteArray::number(e.throwNumber) + ' ' +
                (e.throwNumber > 0 ? b64(e.value) : QByteArray("-"));
        break;
    }
    // Signs the line as it stands, without the space that follows; parse() rebuilds just these
    // bytes as signedPart.
    return line + ' ' + b64(key.sign(line));
}

std::optional<Entry> parse(const QByteArray& payload)
{
    if (payload.size() > kMaxPayload)
        return std::nullopt;
    for (char c : payload) {
        if (c < 0x20 || c > 0x7e)
            return std::nullopt;
    }
    const QList<QByteArray> f = payload.split(' ');
    if (f.size() < 3 || f[0] != "Y1")
        return std::nullopt;
    Entry e;
    const auto signature = unb64(f.last(), 64);
    if (!signature)
        return std::nullopt;
    e.signature = *signature;
    // Takes off the signature and one space: of 200 bytes with a signature of 86 the first 113 are
    // signed.
    e.signedPart = payload.left(payload.size() - f.last().size() - 1);
    const QByteArray& kind = f[1];
    const qsizetype n = f.size() - 1; // the fields before the signature

    if (kind == "offer") {
        if (n != 6)
            return std::nullopt;
        e.kind = Entry::Kind::Offer;
        const auto seat = readSeat(f, 2);
        if (!seat)
            return std::nullopt;
        e.seats.push_back(*seat);
        return e;
    }
    if (n < 5)
        return std::nullopt;
    const auto seq = number(f[2], 1, 1 << 20);
    const auto seat = number(f[4], 1, kSeats);
    if (!seq || !seat || !isHex(f[3], 64))
        return std::nullopt;
    e.number = *seq;
    e.prev = f[3];
    e.seat = *seat;

    if (kind == "start") {
        if (n < 8)
            return std::nullopt;
        const auto table = untext(f[5]);
        const auto timeout = number(f[6], 1, 86400);
        const auto count = number(f[7], 2, kSeats);
        // Three seats make 8 + 4 * 3 = 20 fields, the third starting at field 16. Checked before
        // the loop, so readSeat() stays inside the list.
        if (!table || !timeout || !count || n != 8 + 4 * qsizetype(*count))
            return std::nullopt;
        e.kind = Entry::Kind::Start;
        e.table = *table;
        e.timeoutSeconds = *timeout;
        for (int s = 0; s < *count; ++s) {
            const auto info = readSeat(f, 8 + 4 * s);
            if (!info)
                return std::nullopt;
            e.seats.push_back(*info);
        }
        return e;
    }
    if (kind == "reveal") {
        const auto throwNumber = number(f[5], 1, 1 << 20);
        // The count is tested before f[6] is read. With n at 5, f[5] above is the signature, so
        // that index exists too.
        const auto value = n == 7 ? unb64(f[6], HashChain::kValueBytes) : std::nullopt;
        if (!throwNumber || !value)
            return std::nullopt;
        e.kind = Entry::Kind::Reveal;
        e.throwNumber = *throwNumber;
        e.value = *value;
        return e;
    }
    if (kind != "roll" && kind != "score")
        return std::nullopt;
    if (n != 10)
        return std::nullopt;
    e.kind = kind == "roll" ? Entry::Kind::Roll : Entry::Kind::Score;
    e.move.kind = kind == "roll" ? TableMove::Kind::Roll : TableMove::Kind::Score;
    const auto state = unb64(f[5], 32);
    if (!state)
        return std::nullopt;
    e.state = *state;
    if (e.kind == Entry::Kind::Roll) {
        if (f[6].size() != kDice)
            return std::nullopt;
        for (int d = 1; d <= kDice; ++d) {
            // Character 0 is die 1: marks is indexed from 1, the field from 0.
            const char c = f[6][d - 1];
            if (c != '0' && c != '1')
                return std::nullopt;
            e.move.marks[d] = c == '1';
        }
    } else {
        const auto row = number(f[6], 1, kRows);
        if (!row)
            return std::nullopt;
        e.move.row = *row;
    }
    if (f[7] != "0" && f[7] != "1")
        return std::nullopt;
    e.move.doubler = f[7] == "1";
    const auto throwNumber = number(f[8], 0, 1 << 20);
    if (!throwNumber)
        return std::nullopt;
    e.throwNumber = *throwNumber;
    if (e.throwNumber == 0) {
        if (f[9] != "-")
            return std::nullopt;
    } else {
        const auto value = unb64(f[9], HashChain::kValueBytes);
        if (!value)
            return std::nullopt;
        e.value = *value;
    }
    return e;
}

} // namespace yomba::net::wire
