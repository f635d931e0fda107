#pragma once

namespace yomba {

// Maps the font families the windows ask for to families that the setup installs
// (fonts-liberation2, fonts-comic-neue, fonts-lobster, fonts-cabinsketch).
void installFontSubstitutes();

} // namespace yomba
