// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A full disk for a test: a tmpfs of a few pages of its own, filled to the last byte and
// emptied again. Mounting needs root, as CI runs.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QFile>
#include <QString>

namespace tryngo {

// Unmounted however the test ends.
class FullDisk {
public:
    explicit FullDisk(const QString& at) : at_(QFile::encodeName(at)) {
        mounted_ = ::mount("tmpfs", at_.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(at_.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return mounted_; }

    // Takes up whatever room is left.
    void Fill() {
        QFile filler(Filler());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }
    // Gives the room back.
    void Free() { ASSERT_TRUE(QFile::remove(Filler())); }

private:
    QString Filler() const { return QString::fromLocal8Bit(at_) + QStringLiteral("/filler"); }

    QByteArray at_;
    bool mounted_ = false;
};

}  // namespace tryngo
