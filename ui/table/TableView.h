// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table on the screen and the "&Add cards" button over it. Painting runs
// one way: the painter draws into its back buffer and says where, the view is
// asked to update that part, and a paint event only copies the buffer. Mouse
// buttons go on as points on the table.

#include <QPoint>
#include <QWidget>

#include "SettingsRecord.h"

class QPushButton;

namespace tryngo {

class TablePainter;

class TableView : public QWidget {
    Q_OBJECT

public:
    // The button is made beside the view, in parent: screen readers meet it
    // beside the table, not among its cards.
    TableView(TablePainter& painter, QWidget* parent);

    QPushButton& AddCards() const { return *addCards_; }
    // The table at `at` in its parent, at the painter's layout, with the
    // button; the button's face grows with the table from the window's font.
    void Place(QPoint at, const QFont& windowFont);
    // The table's background, and "Add cards" dressed to stand out from it.
    void FollowColors(const SettingsRecord& settings);

signals:
    // Qt grabs the mouse for the widget that saw the press, so the release
    // arrives here even when the pointer has left the table.
    void Pressed(Qt::MouseButton button, QPoint point);
    void Released(Qt::MouseButton button, QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Cards are drawn at the screen's own density rather than magnified: on
    // another ratio (another screen, a changed scale) the table is drawn anew.
    void FollowPixelRatio();

    TablePainter& painter_;
    QPushButton* addCards_ = nullptr;
};

// "Add cards" lies on the table: where the style's face does not stand out
// from the background, the button takes the card's colour, with black or
// white text, as a card of the table would.
void FollowTableWithButton(QPushButton& button, const SettingsRecord& settings);

}  // namespace tryngo
