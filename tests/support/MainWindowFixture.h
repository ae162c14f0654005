// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A main window for a test, assembled as the program's: its settings and records in a folder
// of its own, the shared random generator pinned to a seed, and every box answered by a
// script.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "AssembledWindow.h"
#include "Random.h"
#include "ScriptedPrompter.h"

namespace tryngo {

class MainWindowFixture : public ::testing::Test {
protected:
    explicit MainWindowFixture(std::uint32_t seed) : seed_(seed) {}

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Random::Shared().Pin(seed_);
        form_ = MakeForm();
    }
    void TearDown() override {
        form_.reset();
        Random::Shared().Unpin();
    }

    QString IniPath() const { return dir_.filePath(QStringLiteral("Tryngo.ini")); }
    // Another window on the same files, as the next run of the program.
    std::unique_ptr<AssembledWindow> MakeForm() const {
        return std::make_unique<AssembledWindow>(IniPath());
    }
    // The next run starts as the first: the game a window left waiting on disk goes, so that
    // no new game asks about it.
    void ForgetKeptGame() const { QFile::remove(dir_.filePath(QStringLiteral("Tryngo.game"))); }
    QAction* Action(const char* name) const {
        return form_->findChild<QAction*>(QLatin1String(name));
    }

    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScopedPrompter scoped_{prompter_};
    std::unique_ptr<AssembledWindow> form_;

private:
    std::uint32_t seed_;
};

}  // namespace tryngo
