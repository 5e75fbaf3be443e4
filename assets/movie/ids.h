// Character ids that more than one piece of the movie names, and the
// numbers the pieces share.
#pragma once

#include <cstdint>

namespace movie::ids {

// Pictures and the shapes that show them.
inline constexpr std::uint16_t kCogPicture = 1;
inline constexpr std::uint16_t kIntroPagePicture = 4;
inline constexpr std::uint16_t kGameBackgroundPicture = 56;
inline constexpr std::uint16_t kGameBackground = 57;  // the full-stage shape
inline constexpr std::uint16_t kMachinePhoto = 101;
inline constexpr std::uint16_t kLockDrawing = 109;

// Sounds.
inline constexpr std::uint16_t kIntroSound1 = 39;
inline constexpr std::uint16_t kIntroSound2 = 42;

// Fonts.
inline constexpr std::uint16_t kBalloonFont = 47;
inline constexpr std::uint16_t kBankGothicFont = 61;

// Texts.
inline constexpr std::uint16_t kTaglineMagenta = 48;
inline constexpr std::uint16_t kTaglineGrey = 52;
inline constexpr std::uint16_t kInstructionsText = 67;
inline constexpr std::uint16_t kTitleTextIntro = 68;
inline constexpr std::uint16_t kCreditsText = 69;
inline constexpr std::uint16_t kTitleTextGame = 100;
inline constexpr std::uint16_t kLabelOpened = 94;
inline constexpr std::uint16_t kLabelKeysUsed = 95;
inline constexpr std::uint16_t kLabelAttempts = 96;
inline constexpr std::uint16_t kCounterAttempts = 97;
inline constexpr std::uint16_t kCounterKeysUsed = 98;
inline constexpr std::uint16_t kCounterOpened = 99;
inline constexpr std::uint16_t kEndMessage1 = 161;
inline constexpr std::uint16_t kEndMessage2 = 162;
inline constexpr std::uint16_t kEndMessage3 = 163;
inline constexpr std::uint16_t kEndMessage4 = 164;

// Buttons and their faces.
inline constexpr std::uint16_t kButtonFaceLight = 60;
inline constexpr std::uint16_t kButtonFaceDark = 63;
inline constexpr std::uint16_t kButtonPlay = 66;        // "JUGAR"
inline constexpr std::uint16_t kButtonRight = 73;       // ">>>"
inline constexpr std::uint16_t kButtonOpen = 77;        // "ABRIR"
inline constexpr std::uint16_t kButtonFile = 81;        // "LIMAR"
inline constexpr std::uint16_t kButtonAnotherKey = 85;  // "OTRA LLAVE"
inline constexpr std::uint16_t kButtonCut = 89;         // "RECORTAR"
inline constexpr std::uint16_t kButtonLeft = 93;        // "<<<"
inline constexpr std::uint16_t kButtonRestart = 169;    // "REINICIAR"

// The white plate behind the title.
inline constexpr std::uint16_t kTitlePlate = 59;

// The game screen's clips bound to classes.
inline constexpr std::uint16_t kTagline = 54;          // S_22
inline constexpr std::uint16_t kCuttingMachine = 108;  // S_35
inline constexpr std::uint16_t kBow = 123;             // S_43
inline constexpr std::uint16_t kSegment5 = 129;        // S_46
inline constexpr std::uint16_t kSegment4 = 135;        // S_47
inline constexpr std::uint16_t kSegment3 = 141;        // S_48
inline constexpr std::uint16_t kSegment2 = 147;        // S_49
inline constexpr std::uint16_t kSegment1 = 153;        // S_50
inline constexpr std::uint16_t kKey = 154;             // S_42
inline constexpr std::uint16_t kLid = 159;             // S_52
inline constexpr std::uint16_t kEndSign = 165;         // S_54

// Root frames.
inline constexpr int kRootFrames = 301;
inline constexpr int kFadeStart = 270;  // "transicion"
inline constexpr int kTitleFrame = 300;
inline constexpr int kGameFrame = 301;

// The scale at which the machine, the key and the pins are drawn, and the
// uniform scale of the game screen's buttons, as the file stores them.
inline constexpr double kKeyArtScaleX = 28072.0 / 65536.0;
inline constexpr double kKeyArtScaleY = 33953.0 / 65536.0;
inline constexpr double kGameButtonScale = 63898.0 / 65536.0;

}  // namespace movie::ids
