// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a test body where permission bits bind. Root writes whatever they say, so under root
// (as CI runs) the body runs in a forked child that has become the unprivileged user nobody.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>

namespace unprivileged {

inline constexpr uid_t kNobody = 65534;

// Hands folder and everything in it to nobody, so that the body can work there.
inline void GiveToNobody(const QString& folder) {
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0)
        << folder.toStdString();
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kNobody, kNobody), 0)
            << path.toStdString();
    }
}

}  // namespace unprivileged

// Runs body as it is for an ordinary user. Under root, folder (the test's scratch folder) is
// handed to nobody and body runs in a child process as nobody; its failures are printed there
// and fail the test here.
inline void RunUnprivileged(const QString& folder, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    ASSERT_NO_FATAL_FAILURE(unprivileged::GiveToNobody(folder));
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        using unprivileged::kNobody;
        // Groups first: once the user id is dropped, they can no longer be changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
            ::geteuid() != kNobody) {
            std::fprintf(stderr, "cannot become the unprivileged user\n");
            ::_exit(2);
        }
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        // No destructors: the parent's scratch folder and test state are not the child's.
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as the unprivileged user failed (status " << status << ")";
}
