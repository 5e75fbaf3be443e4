// The movie's two embedded fonts, made once from their Debian faces and
// shared by the pieces that set text in them.
#pragma once

#include "assets/fonts/font_import.h"

namespace movie {

// "BankGothic Lt BT" (id 61): every label and field but the tagline and the
// credits.
const fonts::ImportedFont& bankGothicFont();
// "Balloon Bd BT" (id 47): the tagline and the credits.
const fonts::ImportedFont& balloonFont();

}  // namespace movie
