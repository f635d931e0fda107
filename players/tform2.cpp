/*
 * The dialog shares the caller's GameState by reference, so that must outlive it.
 */
#include "tform2.h"

namespace yomba {

TForm2::TForm2(GameState& gs, QWidget* parent) : QDialog(parent), m_gs(gs) {}

void TForm2::mergeRoster(const QStringList&) {}

} // namespace yomba
