// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options dialog's small widgets: the colour swatch, the check box with
// its caption on the left, the radio item, the narrow drop-down style, the
// arrow that opens a menu, and the colour picker.

#include <QAccessible>
#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <optional>

#include "ControlEdges.h"
#include "SettingsRecord.h"
#include "SettingsTable.h"

namespace tryngo {

// The designed list is 65 pixels wide, with the narrow drop-down button of
// the platform it was made for; the style's wider button would leave too
// little room for "Normaal". This gives the button that width again; on
// dark windows its edges stand out as every other control's.
class NarrowDropDownStyle : public ControlEdgesStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    static constexpr int kButtonWidth = 15;
};

// A tool button with this property set true opens a menu of its own, and
// screen readers are told so once MenuArrowFactory is installed.
inline constexpr char kOpensMenu[] = "tryngoOpensMenu";
QAccessibleInterface* MenuArrowFactory(const QString& className, QObject* object);

// The room between a check box's caption and its box.
inline constexpr int kCaptionGap = 4;

// A read-only, disabled edit box that shows the colour of one setting as its
// background.
class ColorSwatch : public QLineEdit {
public:
    ColorSwatch(Setting setting, QWidget* parent);

    Setting Row() const { return setting_; }
    ColorValue Color() const { return color_; }
    void SetColor(ColorValue color);

private:
    Setting setting_;
    ColorValue color_ = 0;
};

// A check box with its caption on the left and the box at the right edge;
// the whole control takes the click, caption included.
class LeftCaptionCheckBox : public QCheckBox {
public:
    explicit LeftCaptionCheckBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// An item of a radio group: the whole row takes the click, not only its text.
class RadioGroupItem : public QRadioButton {
public:
    explicit RadioGroupItem(QWidget* parent) : QRadioButton(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Asks the player for a colour; tests replace the real picker with scripted answers.
class ColorPicker {
public:
    virtual ~ColorPicker() = default;
    // The chosen colour, or nothing when the player cancelled.
    virtual std::optional<QColor> PickColor(const QColor& start, QWidget* parent) = 0;
};

// The platform's colour picker. Its first custom colour is the default card
// colour; custom colours confirmed with the picker's OK stay for the run.
class ColorDialogPicker : public ColorPicker {
public:
    std::optional<QColor> PickColor(const QColor& start, QWidget* parent) override;
};

}  // namespace tryngo
