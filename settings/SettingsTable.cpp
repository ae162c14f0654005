// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsTable.h"

#include <QtGlobal>
#include <iterator>
#include <type_traits>

namespace tryngo {
namespace {

// Builds the constant table that ties each Setting to its key, default, saving rule and record
// field. FieldOf and FigureColorField turn a field into a pair of plain function pointers working
// in 32-bit integers, so callers can loop over fields of different types. The lambdas capture
// nothing, which is what lets them become such pointers. The table's order equals the enum's, and
// the lookup by Setting relies on that.
template <auto Member>
constexpr SettingsField FieldOf() {
    using Value = std::remove_cvref_t<decltype(std::declval<SettingsRecord&>().*Member)>;
    // The cast back to the field's own type makes any nonzero number true for a bool: setting 5
    // reads back as 1.
    return {[](const SettingsRecord& s) { return static_cast<std::int32_t>(s.*Member); },
            [](SettingsRecord& s, std::int32_t v) { s.*Member = static_cast<Value>(v); }};
}

// An element of an array has no member pointer, so the index comes in as a template argument
// instead. Number must be 1 to 3, the entries in use.
template <int Number>
constexpr SettingsField FigureColorField() {
    return {
        [](const SettingsRecord& s) { return static_cast<std::int32_t>(s.FigureColors[Number]); },
        [](SettingsRecord& s, std::int32_t v) {
            s.FigureColors[Number] = static_cast<ColorValue>(v);
        }};
}

constexpr std::int32_t Color(const NamedColor& color) {
    return static_cast<std::int32_t>(color.value);
}

// Sounds before Hints: the order a new file has always had.
constexpr SettingRow kRows[] = {
    {Setting::FigureColor1, kColorsSection, "1", Color(kDesignedColors.figures[0]), true,
     Saving::WithRecord, FigureColorField<1>()},
    {Setting::FigureColor2, kColorsSection, "2", Color(kDesignedColors.figures[1]), true,
     Saving::WithRecord, FigureColorField<2>()},
    {Setting::FigureColor3, kColorsSection, "3", Color(kDesignedColors.figures[2]), true,
     Saving::WithRecord, FigureColorField<3>()},
    {Setting::BackgroundColor, kColorsSection, "BackGround", Color(kDesignedColors.background),
     false, Saving::WithRecord, FieldOf<&SettingsRecord::BackgroundColor>()},
    {Setting::CardColor, kColorsSection, "Cards", Color(kDesignedColors.card), false,
     Saving::WithRecord, FieldOf<&SettingsRecord::CardColor>()},
    {Setting::SelectedColor, kColorsSection, "Selected", Color(kDesignedColors.selected), false,
     Saving::WithRecord, FieldOf<&SettingsRecord::SelectedColor>()},
    // Among the colours, so that restoring the default colours ends following.
    {Setting::FollowDesktop, kColorsSection, "FollowDesktop", 0, false, Saving::OnceChosen,
     FieldOf<&SettingsRecord::FollowDesktop>()},
    // Written only once the player chose a set, so an older file stays as it was.
    {Setting::ChosenSet, kColorsSection, "ColorSet", 0, false, Saving::OnceChosen,
     FieldOf<&SettingsRecord::ChosenSet>()},
    {Setting::Quiet, kOptionsSection, "Quiet", 0, false, Saving::WithRecord,
     FieldOf<&SettingsRecord::Quiet>()},
    {Setting::Sounds, kOptionsSection, "Sounds", 1, false, Saving::WithRecord,
     FieldOf<&SettingsRecord::Sounds>()},
    {Setting::Hints, kOptionsSection, "Hints", 0, false, Saving::WithRecord,
     FieldOf<&SettingsRecord::Hints>()},
    {Setting::SimpleGame, kOptionsSection, "SimpleGame", 0, false, Saving::WithRecord,
     FieldOf<&SettingsRecord::SimpleGame>()},
    {Setting::HintSpeed, kOptionsSection, "HintSpeed", 1, false, Saving::WithRecord,
     FieldOf<&SettingsRecord::HintSpeed>()},
    {Setting::Language, kOptionsSection, "Language", 0, false, Saving::WithRecord,
     FieldOf<&SettingsRecord::Language>()},
    {Setting::AutoPause, kOptionsSection, "AutoPause", 0, false, Saving::Alone,
     FieldOf<&SettingsRecord::AutoPause>()},
    {Setting::KeepGame, kOptionsSection, "KeepGame", 0, false, Saving::Alone,
     FieldOf<&SettingsRecord::KeepGame>()},
    {Setting::Zoom, kWindowSection, "Zoom", 100, false, Saving::Alone,
     FieldOf<&SettingsRecord::Zoom>()},
};

// Checks that each row stands at its enum number, FigureColor1 at 0 up to Zoom at 16. Swapping two
// rows without swapping their enumerators stops the build.
constexpr bool RowsInSettingOrder() {
    for (int n = 0; n < kSettingCount; ++n)
        if (static_cast<int>(kRows[n].setting) != n) return false;
    return true;
}
// The size is compared first: with too few rows the && ends there, before the loop could read past
// the array.
static_assert(std::size(kRows) == kSettingCount && RowsInSettingOrder(),
              "one row for every Setting, in its order");

}  // namespace

std::span<const SettingRow> SettingRows() { return kRows; }

// Indexes without a search or a bounds check, so setting must be one of the enumerators.
const SettingRow& SettingRowOf(Setting setting) { return kRows[static_cast<int>(setting)]; }

// Compares the key's text and ignores the section, so a key has to be unique across all sections.
const SettingRow& SettingRowOf(std::string_view key) {
    for (const SettingRow& row : kRows)
        if (key == row.key) return row;
    // qFatal ends the program, hence no return after it. The length is passed along because a
    // string_view need not end in a zero.
    qFatal("No setting has the key %.*s", static_cast<int>(key.size()), key.data());
}

}  // namespace tryngo
