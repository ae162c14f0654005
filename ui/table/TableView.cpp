// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "Colors.h"
#include "PixelRatio.h"
#include "TableColorSets.h"
#include "TablePainter.h"

namespace tryngo {
namespace {

// WCAG's least contrast for the edge of a control.
constexpr double kComponentContrast = 3.0;

constexpr char kFollowsTable[] = "tryngoFollowsTable";

// "&Add cards" takes the focus only from the keyboard (Tab); the style's own
// cue, a tinted outline, hardly shows on the table, so a dotted rectangle
// inside the button marks the focus as well.
class AddCardsButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Enter deals as Space does, as the table's description tells.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::ButtonText), 0, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
};

QFont ScaledFont(QFont font, qreal scale) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

}  // namespace

TableView::TableView(TablePainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
    setObjectName(QStringLiteral("Table"));
    // Every pixel comes from the back buffer, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    addCards_ = new AddCardsButton(parent);
    addCards_->setObjectName(QStringLiteral("addCardsButton"));
    addCards_->setFocusPolicy(Qt::TabFocus);
    addCards_->raise();
    painter_.SetChangedCallback([this](const QRect& rect) { update(rect); });
}

void TableView::Place(QPoint at, const QFont& windowFont) {
    const TableLayout& layout = painter_.Layout();
    setGeometry(QRect(at, layout.TableSize()));
    addCards_->setGeometry(layout.AddCardsRect().translated(at));
    addCards_->setFont(ScaledFont(windowFont, layout.Scale()));
}

void TableView::FollowColors(const SettingsRecord& settings) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(settings.BackgroundColor));
    setPalette(colors);
    FollowTableWithButton(*addCards_, settings);
}

void TableView::paintEvent(QPaintEvent*) {
    // The buffer carries the screen's pixel ratio, so drawn at the origin it
    // lands pixel for pixel; Qt clips the copy to the repainted area.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), painter_.BackBuffer());
    // A ratio that changed without an event of its own is taken up after
    // this copy, which Qt has magnified meanwhile.
    if (UsablePixelRatio(devicePixelRatioF()) != painter_.DevicePixelRatio())
        QMetaObject::invokeMethod(
            this, [this] { FollowPixelRatio(); }, Qt::QueuedConnection);
}

bool TableView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            FollowPixelRatio();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    emit Pressed(event->button(), event->position().toPoint());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    emit Released(event->button(), event->position().toPoint());
}

void TableView::FollowPixelRatio() {
    if (painter_.SetDevicePixelRatio(devicePixelRatioF())) painter_.PaintTable();
}

void FollowTableWithButton(QPushButton& button, const SettingsRecord& settings) {
    const QPalette inherited = QApplication::palette(&button);
    const ColorValue face = FromQColor(inherited.color(QPalette::Button));
    const bool follows = button.property(kFollowsTable).toBool();
    if (ContrastRatio(face, settings.BackgroundColor) >= kComponentContrast) {
        if (follows) {
            button.setPalette(QPalette());
            button.setProperty(kFollowsTable, false);
        }
        return;
    }
    QPalette card = inherited;
    card.setColor(QPalette::Button, ToQColor(settings.CardColor));
    card.setColor(QPalette::ButtonText, ToQColor(BlackOrWhiteOn(settings.CardColor)));
    if (follows && button.palette() == card) return;
    button.setPalette(card);
    button.setProperty(kFollowsTable, true);
}

}  // namespace tryngo
