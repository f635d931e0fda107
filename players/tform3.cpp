/*
 * Construction only hands on the parent, which deletes the dialog if non-null.
 */
#include "tform3.h"

namespace yomba {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {}

} // namespace yomba
