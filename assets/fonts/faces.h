// The Debian font files the movie's two fonts are made from.
#pragma once

namespace fonts {

// Jura Light (fonts-jura): the wide, squarish face of the labels and fields.
const char* juraLightPath();
// Comic Neue Bold (fonts-comic-neue): the hand-lettered face of the tagline
// and the credits.
const char* comicNeueBoldPath();

}  // namespace fonts
