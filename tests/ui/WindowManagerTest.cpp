// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real window manager (run by under_window_manager.sh),
// where placing, framing and restoring are the manager's to do.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "AssembledWindow.h"
#include "ScriptedPrompter.h"

using namespace tryngo;

namespace {

constexpr int kSettleMs = 5000;

}  // namespace

// Full screen and back, by F11 and by Escape, puts the window where it was
// and at the size it had, at any zoom.
TEST(UnderWindowManager, LeavingFullScreenPutsTheWindowBackWhereItWas) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedPrompter prompter;
    ScopedPrompter scoped(prompter);
    AssembledWindow form(dir.filePath(QStringLiteral("Tryngo.ini")));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QRect screen = form.screen()->geometry();

    const struct {
        int zoom;
        QPoint place;  // of the frame's top-left
        Qt::Key leave;
    } cases[] = {
        {100, {140, 90}, Qt::Key_F11},
        {150, {300, 200}, Qt::Key_Escape},
        {200, {60, 40}, Qt::Key_F11},
    };
    for (const auto& c : cases) {
        while (form.Zoom() < c.zoom) form.findChild<QAction*>(QStringLiteral("zoomIn"))->trigger();
        ASSERT_EQ(form.Zoom(), c.zoom);
        form.move(c.place);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.pos() == c.place; }, kSettleMs))
            << c.zoom << ": " << form.pos().x() << "," << form.pos().y();
        QTest::qWait(200);
        const QRect frame = form.frameGeometry();
        const QRect client = form.geometry();
        ASSERT_TRUE(frame.top() < client.top()) << "framed by the window manager";

        QTest::keyClick(&form, Qt::Key_F11);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return form.isFullScreen() && form.geometry() == screen; }, kSettleMs))
            << c.zoom;
        QTest::keyClick(&form, c.leave);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !form.isFullScreen() && form.geometry() == client; }, kSettleMs))
            << c.zoom;
        QTest::qWait(200);
        // The frame's top edge, title bar and all, is where it was; the
        // manager may take a moment to draw its border below as before.
        EXPECT_EQ(form.frameGeometry().topLeft(), frame.topLeft()) << c.zoom;
        EXPECT_EQ(form.geometry(), client) << c.zoom;
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << c.zoom << ": fixed in size again";
        EXPECT_EQ(form.Zoom(), c.zoom);
    }
}
