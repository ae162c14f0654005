// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OptionsWidgets.h"

#include <QAccessibleWidget>
#include <QColorDialog>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVector>
#include <QWindow>

#include "Colors.h"

namespace tryngo {

namespace {

// The arrow right of "Restore default colors" opens a menu of its own,
// which screen readers are told as a collapsed button that opens a menu.
class MenuArrowInterface : public QAccessibleWidget {
public:
    explicit MenuArrowInterface(QWidget* button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.expandable = true;
        state.collapsed = true;  // the menu, once open, has the focus itself
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QToolButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

}  // namespace

QAccessibleInterface* MenuArrowFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    if (button && button->property(kOpensMenu).toBool()) return new MenuArrowInterface(button);
    return nullptr;
}

QRect NarrowDropDownStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                          SubControl part, const QWidget* widget) const {
    QRect rect = ControlEdgesStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox) return rect;
    const QRect whole = option->rect;
    if (part == SC_ComboBoxArrow) rect.setLeft(whole.right() - kButtonWidth + 1);
    if (part == SC_ComboBoxEditField) rect.setRight(whole.right() - kButtonWidth - 1);
    return rect;
}

ColorSwatch::ColorSwatch(Setting setting, QWidget* parent) : QLineEdit(parent), setting_(setting) {
    setReadOnly(true);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    SetColor(0);
}

void ColorSwatch::SetColor(ColorValue color) {
    color_ = color;
    // Every colour group, so the colour shows although the box is disabled.
    QPalette colored = palette();
    colored.setColor(QPalette::All, QPalette::Base, ToQColor(color));
    setPalette(colored);
    update();
}

LeftCaptionCheckBox::LeftCaptionCheckBox(QWidget* parent) : QCheckBox(parent) {}

void LeftCaptionCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton box = option;
    QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    indicator.moveRight(rect().right());
    box.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    QStyleOptionButton caption = option;
    caption.rect = QRect(0, 0, indicator.left() - kCaptionGap, height());
    painter.drawControl(QStyle::CE_CheckBoxLabel, caption);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        const QRect text =
            fontMetrics().boundingRect(caption.rect, Qt::AlignLeft | Qt::AlignVCenter, option.text);
        focus.rect = text.adjusted(-1, -1, 1, 1).intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool LeftCaptionCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

std::optional<QColor> ColorDialogPicker::PickColor(const QColor& start, QWidget* parent) {
    // Our own copy of the custom colours: it changes only when the player
    // confirms the picker, and it starts each run afresh.
    static QVector<QColor> custom = [] {
        SettingsRecord defaults;
        DefaultColors(defaults);
        QVector<QColor> colors(QColorDialog::customCount(), QColor(Qt::white));
        colors[0] = ToQColor(defaults.CardColor);
        return colors;
    }();
    // Qt saves its custom colours to a file of its own whenever a colour
    // dialog is destroyed; one dialog that lives for the run is never
    // destroyed, so the program writes no file but its settings.
    static QPointer<QColorDialog> dialog;
    if (!dialog) {
        dialog = new QColorDialog;
        dialog->setOption(QColorDialog::DontUseNativeDialog);
    }
    for (int i = 0; i < custom.size(); ++i) QColorDialog::setCustomColor(i, custom[i]);

    // Modal over the window that asks, and centred on it, without being its
    // child (which would go when that window goes).
    dialog->winId();
    dialog->windowHandle()->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
    dialog->setAttribute(Qt::WA_Moved, false);
    dialog->setCurrentColor(start);
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    dialog->windowHandle()->setTransientParent(nullptr);
    if (!confirmed) return std::nullopt;
    for (int i = 0; i < custom.size(); ++i) custom[i] = QColorDialog::customColor(i);
    return dialog->selectedColor();
}

}  // namespace tryngo
