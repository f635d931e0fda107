#pragma once

#include <string>

namespace yomba {

// The captions the engine puts on the board: which one, and the count that the counted ones
// carry, so that the board can word it in the player's language without reading it back.
enum class CaptionId {
    None,
    RollDice,
    RollsLeft,
    BackToBoard,
    GameOver,
    Double,
    Pending,
    DumpersLeft
};

struct Caption {
    CaptionId id = CaptionId::None;
    int count = 0; // the rolls or the dumpers left
    bool operator==(const Caption&) const = default;
};

// The caption as the engine spells it: "Roll Dice - 2 turns left", "3 dumpers left", ...; empty
// for None.
std::string englishText(const Caption& caption);

} // namespace yomba
