#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "tablecrypto.h"
#include "tableprotocol.h"

namespace yomba::net::wire {

// The longest payload read: a start of 6 seats with long accounts still fits.
constexpr int kMaxPayload = 2048;

// One payload in its parts (docs/online.md, "The table's messages"). The signature is over
// every byte before the space in front of it.
struct Entry {
    enum class Kind { Offer, Start, Reveal, Roll, Score };
    Kind kind = Kind::Reveal;
    int number = 0;      // the sequence number, from 1
    QByteArray prev;     // SHA-256 (hex) of the entry before, or of the table's name for entry 1
    int seat = 0;        // the poster, from 1
    QByteArray state;    // Roll, Score: BLAKE2b of the agreed game state before the move
    TableMove move;      // Roll, Score
    int throwNumber = 0; // Reveal, and a move that throws (0: it throws nothing)
    QByteArray value;    // the poster's value of that throw
    // Start.
    QString table;
    int timeoutSeconds = 0;
    std::vector<SeatInfo> seats; // Offer: the one seat offered
    QByteArray signedPart;       // the bytes the signature is over
    QByteArray signature;
};

// The payload of the entry signed with the key (its signature field is ignored).
QByteArray encode(const Entry& entry, const SigningKey& key);
// The parts of a payload, when it is of the form (and its binary fields are canonical: each
// has only one spelling); the signature is not checked here.
std::optional<Entry> parse(const QByteArray& payload);

// Whether the seats can sit at one table: 2 to 6, each with an account (1 to 256 bytes of
// UTF-8), a name of 1 to 10 Latin-1 characters, a key and a chain head of 32 bytes; no account
// and no key twice.
bool validSeats(const std::vector<SeatInfo>& seats);
bool validSeat(const SeatInfo& seat);

} // namespace yomba::net::wire
