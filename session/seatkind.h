#pragma once

namespace yomba {

// Who plays a seat of the game: a person at this board, the computer at a level, and later a
// seat played at another computer. Every kind plays through the session's calls only, as a
// person's click does, so nothing a seat does can differ by its kind.
class SeatKind {
public:
    virtual ~SeatKind() = default;
    // Whether this kind plays the seat (1..6) of the game as it is seated now.
    virtual bool holds(int seat) const = 0;
    // Inside one of its own moves: the session's calls now are this kind's.
    virtual bool acting() const = 0;
};

// A person at this board: every seat that no other kind holds, moving by the board's clicks
// and keys.
class PersonSeat final : public SeatKind {
public:
    bool holds(int) const override { return true; }
    bool acting() const override { return false; }
};

} // namespace yomba
