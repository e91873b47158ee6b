// File: window_layout.h
// The numbers of WinMain's layout that more than one place needs: its width and three
// heights, and the two pads as rows of caption and place, the gaps between key groups
// written into the places themselves.
#pragma once

#include <QRgb>

#include <array>
#include <string_view>

namespace quillet::ui {

inline constexpr int kWindowWidth = 410;
inline constexpr int kCollapsedHeight = 80;   // title strip, input row, character pad
inline constexpr int kExtraPanelHeight = 135; // and the extra panel; the log panel's top
inline constexpr int kLogPanelHeight = 270;   // and the log panel

// The window's own colours; the back colour and the tool buttons' face are program-wide
// values (aClr, ClrBut).
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255); // title text, the line under the strip
inline constexpr QRgb kPadFace = qRgb(104, 104, 104);
inline constexpr QRgb kPadCaption = qRgb(0, 255, 0);
inline constexpr QRgb kTipText = qRgb(255, 0, 0);

struct PadKey {
    std::string_view caption; // what the key inserts
    int x;
    int width;
};

// The character pad But1 ... But18: digits and the point, the operators, the parentheses,
// each group 3 pixels apart.
inline constexpr int kCharacterPadY = 52;
inline constexpr int kCharacterKeyHeight = 22;
inline constexpr std::array<PadKey, 18> kCharacterPad = {{
    {"1", 5, 22},
    {"2", 27, 22},
    {"3", 49, 22},
    {"4", 71, 22},
    {"5", 93, 22},
    {"6", 115, 22},
    {"7", 137, 22},
    {"8", 159, 22},
    {"9", 181, 22},
    {"0", 203, 22},
    {".", 225, 22},
    {"+", 250, 22},
    {"-", 272, 22},
    {"*", 294, 22},
    {"/", 316, 22},
    {"^", 338, 22},
    {"(", 363, 22},
    {")", 385, 22},
}};

// The function pad butF_1 ... butF_12: the functions, inserted as calls.
inline constexpr int kFunctionPadY = 112;
inline constexpr int kFunctionKeyHeight = 16;
inline constexpr std::array<PadKey, 12> kFunctionPad = {{
    {"Sin", 7, 32},
    {"Cos", 40, 32},
    {"Tan", 73, 32},
    {"ASin", 106, 32},
    {"ACos", 139, 32},
    {"ATan", 172, 32},
    {"RToD", 205, 32},
    {"DToR", 238, 32},
    {"Ln", 271, 32},
    {"Lg", 304, 32},
    {"Sqrt", 337, 32},
    {"Abs", 370, 32},
}};

// The names of the pads' buttons: "But" or "butF_" and the 1-based index.
inline constexpr std::string_view kCharacterKeyPrefix = "But";
inline constexpr std::string_view kFunctionKeyPrefix = "butF_";

} // namespace quillet::ui
