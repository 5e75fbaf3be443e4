// The font files the movie's two fonts are made from: Debian's, or those of
// the same names in a folder the builder is told to read instead.
#pragma once

#include <filesystem>
#include <string>

namespace fonts {

// From now on the faces are read from `dir`, by their Debian file names.
void readFacesFrom(const std::filesystem::path& dir);

// Jura Light (fonts-jura): the wide, squarish face of the labels and fields.
std::string juraLightPath();
// Comic Neue Bold (fonts-comic-neue): the hand-lettered face of the tagline
// and the credits.
std::string comicNeueBoldPath();

}  // namespace fonts
