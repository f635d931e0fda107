/*
 * The dialog stores no GameState copy; the referenced one must outlive it.
 */
#include "tform4.h"

namespace yomba {

TForm4::TForm4(GameState& gs, QWidget* parent) : QDialog(parent), m_gs(gs) {}

} // namespace yomba
