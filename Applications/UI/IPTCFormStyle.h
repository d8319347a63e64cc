#pragma once

// The form's look in one place: its colours (hex, for
// IPTCCommonUtility::colorWithHexColorString), font sizes in pixels and the
// measures of its grid.
namespace IPTCFormStyle {

inline constexpr char kTitleColour[] = "#e0e0e0";
inline constexpr char kTitleBackground[] = "#212121";
inline constexpr char kRuleColour[] = "#616161";
inline constexpr char kLabelColour[] = "#e0e0e0";

// The fields: white on the dark form; focused, a ring in the highlight colour.
inline constexpr char kLineEditStyle[] =
    "QLineEdit { background: white; color: black; border: 1px solid #9e9e9e; padding: 0 3px; }"
    "QLineEdit:focus { border: 2px solid palette(highlight); padding: 0 2px; }";
inline constexpr char kTextViewStyle[] =
    "QPlainTextEdit { background: white; color: black; border: 1px solid #9e9e9e; }"
    "QPlainTextEdit:focus { border: 2px solid palette(highlight); }";
inline constexpr char kFocusRing[] =
    "QPushButton:focus { border: 2px solid palette(highlight); border-radius: 3px; padding: 2px; }";

inline constexpr int kTitlePixelSize = 16;
inline constexpr int kLabelPixelSize = 11;

inline constexpr int kMargin = 20; // left edge of the left column and of the titles
inline constexpr int kTopMargin = 5; // above the first group
inline constexpr int kTitleHeight = 20;
inline constexpr int kRuleOffset = 21; // the rule under a title, from the title's top
inline constexpr int kFirstRowOffset = 30; // the first field, from the title's top
inline constexpr int kRightColumnGap = 12; // the right column starts this far past the middle
inline constexpr int kTitleInset = 45; // a title is the width less this
inline constexpr int kBesideOffset = 140; // a field beside its label starts this far right of it
inline constexpr int kBelowOffset = 28; // a field below its label starts this far down
inline constexpr int kRowGap = 16; // between a field and the next label
inline constexpr int kGroupGap = 10; // between groups
inline constexpr int kBottomMargin = 10;
inline constexpr int kSelectGap = 3; // between a country code field and its Select button
inline constexpr int kSelectWidth = 93;

} // namespace IPTCFormStyle
