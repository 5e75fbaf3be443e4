// The movie's source, one function a piece. main.cpp calls every one of
// them on one MovieBuilder; the builder does not care in which order they
// run, since each definition is written before the first frame that uses
// it. Every id and depth is the one the movie is known by.
#pragma once

#include <array>
#include <cstdint>

#include "assets/builder/movie_builder.h"

namespace movie {

using builder::MovieBuilder;

// The reference to the game classes' build that the code tag carries.
using CodeDigest = std::array<std::uint8_t, 20>;

// Header tags: file attributes, metadata, background, scene and label table.
void addHeader(MovieBuilder& movie);
// The code tag and the class bindings of frames 1, 138 and 301.
void addCodeAndBindings(MovieBuilder& movie, const CodeDigest& digest);

// Root frames 1 to 300.
void addLoading(MovieBuilder& movie);        // the turning cog of frame 1
void addIntroBackdrop(MovieBuilder& movie);  // the intro page and its wrappers
void addIntroLetters(MovieBuilder& movie);   // the ten letter pieces
void addIntroArrows(MovieBuilder& movie);    // the four arrowheads
void addTagline(MovieBuilder& movie);        // the tagline clip and its glint
void addIntroSounds(MovieBuilder& movie);    // the two jingles
void addCrossfade(MovieBuilder& movie);      // frames 270 to 300, the game background
void addTitleScreen(MovieBuilder& movie);    // the objects of frame 300

// Fonts 47 and 61, the button faces and the eight buttons, the texts.
void addFonts(MovieBuilder& movie);
void addButtons(MovieBuilder& movie);
void addTexts(MovieBuilder& movie);

// Root frame 301: the game screen and every object on it.
void addGameScreen(MovieBuilder& movie);

}  // namespace movie
