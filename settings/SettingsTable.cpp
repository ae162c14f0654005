// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsTable.h"

#include <QtGlobal>
#include <type_traits>

namespace tryngo {
namespace {

template <auto Member>
constexpr SettingsField FieldOf() {
    using Value = std::remove_cvref_t<decltype(std::declval<SettingsRecord&>().*Member)>;
    return {[](const SettingsRecord& s) { return static_cast<std::int32_t>(s.*Member); },
            [](SettingsRecord& s, std::int32_t v) { s.*Member = static_cast<Value>(v); }};
}

template <int Number>
constexpr SettingsField FigureColorField() {
    return {
        [](const SettingsRecord& s) { return static_cast<std::int32_t>(s.FigureColors[Number]); },
        [](SettingsRecord& s, std::int32_t v) {
            s.FigureColors[Number] = static_cast<ColorValue>(v);
        }};
}

constexpr std::int32_t Color(ColorValue value) { return static_cast<std::int32_t>(value); }

// Sounds before Hints: the order a new file has always had.
constexpr SettingRow kRows[] = {
    {kColorsSection, "1", Color(0x0000FF), true, true, FigureColorField<1>()},
    {kColorsSection, "2", Color(0x008000), true, true, FigureColorField<2>()},
    {kColorsSection, "3", Color(0x800080), true, true, FigureColorField<3>()},
    {kColorsSection, "BackGround", Color(0x808000), false, true,
     FieldOf<&SettingsRecord::BackgroundColor>()},
    {kColorsSection, "Cards", Color(kDefaultCardColor), false, true,
     FieldOf<&SettingsRecord::CardColor>()},
    {kColorsSection, "Selected", Color(0x000000), false, true,
     FieldOf<&SettingsRecord::SelectedColor>()},
    // Among the colours, so that restoring the default colours ends following.
    {kColorsSection, "FollowDesktop", 0, false, false, FieldOf<&SettingsRecord::FollowDesktop>(),
     true},
    {kOptionsSection, "Quiet", 0, false, true, FieldOf<&SettingsRecord::Quiet>()},
    {kOptionsSection, "Sounds", 1, false, true, FieldOf<&SettingsRecord::Sounds>()},
    {kOptionsSection, "Hints", 0, false, true, FieldOf<&SettingsRecord::Hints>()},
    {kOptionsSection, "SimpleGame", 0, false, true, FieldOf<&SettingsRecord::SimpleGame>()},
    {kOptionsSection, "HintSpeed", 1, false, true, FieldOf<&SettingsRecord::HintSpeed>()},
    {kOptionsSection, "Language", 0, false, true, FieldOf<&SettingsRecord::Language>()},
    {kOptionsSection, "AutoPause", 0, false, false, FieldOf<&SettingsRecord::AutoPause>()},
    {kWindowSection, "Zoom", 100, false, false, FieldOf<&SettingsRecord::Zoom>()},
};

}  // namespace

std::span<const SettingRow> SettingRows() { return kRows; }

const SettingRow& SettingRowOf(std::string_view key) {
    for (const SettingRow& row : kRows)
        if (key == row.key) return row;
    qFatal("No setting has the key %.*s", static_cast<int>(key.size()), key.data());
}

}  // namespace tryngo
