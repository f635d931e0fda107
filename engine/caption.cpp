/*
 * Turns a caption's id into fixed English wording, putting the count into the text for RollsLeft
 * and DumpersLeft and ignoring it for the others.
 */
#include "caption.h"

namespace yomba {

std::string englishText(const Caption& caption)
{
    switch (caption.id) {
    case CaptionId::None:
        break;
    case CaptionId::RollDice:
        return "Roll Dice";
    case CaptionId::RollsLeft:
        return "Roll Dice - " + std::to_string(caption.count) + " turns left";
    case CaptionId::BackToBoard:
        return "<-- Board";
    case CaptionId::GameOver:
        return "Game Over!";
    case CaptionId::Double:
        return "Double";
    case CaptionId::Pending:
        return "Pending";
    case CaptionId::DumpersLeft:
        return std::to_string(caption.count) + " dumpers left";
    }
    // Reached by None, and by a value outside the enumeration, which matches no case.
    return std::string();
}

} // namespace yomba
