// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in progress kept in Tryngo.game beside the records, so that a closed window, a
// logout or a crash does not lose it. One copy of the game at a time owns the file, through a
// lock the system holds for it on Tryngo.game.owner as long as its game is the one kept there
// (and lets go when the copy dies, however). Writes go through a thread of their own,
// all-or-nothing under the file's lock (Tryngo.game.lock), so the window's thread only formats the
// game. A kept game is recorded once: the file first takes the record's line, then the record is
// added, then the file goes; a start that finds such a line adds it only when the records lack it.

#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "GameRecord.h"
#include "KeptGame.h"
#include "RecordsStore.h"
#include "SettingsLocation.h"

namespace tryngo {

class KeptGameWriter;

// What lay on disk when it was looked at.
struct KeptGameLook {
    enum class Kind {
        None,      // no kept game, or one that was being recorded and now is
        Waiting,   // a game to continue
        Taken,     // another copy of the game plays it
        SetAside,  // the file could not be taken; it was renamed, not deleted
    };
    Kind kind = Kind::None;
    std::optional<KeptGame> game;                     // for Waiting
    KeptGameProblem problem = KeptGameProblem::None;  // for SetAside
    QString path;                                     // the file looked at
    QString asidePath;                                // for SetAside
};

// How the newest background write of this copy's game went.
enum class KeptWrite {
    None,    // nothing written yet
    Kept,    // on disk, whole
    Failed,  // not written (a full disk, a folder that cannot be written); the last one stays
};

class GameKeeper {
public:
    // locate gives the records file's location (asked afresh each time); the kept game lies in
    // the same folder. clock gives the time a waiting game is abandoned at.
    GameKeeper(std::function<SettingsLocation()> locate, RecordsStore& records,
               std::function<QDateTime()> clock = &QDateTime::currentDateTime);
    ~GameKeeper();
    GameKeeper(const GameKeeper&) = delete;
    GameKeeper& operator=(const GameKeeper&) = delete;

    QString Path() const;

    // Reads the file: a game being recorded is recorded (once) and its file goes, a file that
    // cannot be taken is set aside, and a game another copy plays is left alone.
    KeptGameLook Look();
    // Cheap, for a menu: a file lies there that is not this copy's own game.
    bool MayHaveWaitingGame() const;
    // A game waiting to be continued, which a new game of this copy would abandon; looked at
    // without changing anything on disk.
    bool HasWaitingGame();

    // Takes the waiting game for this copy to play, as it is on disk now; nothing when another
    // copy has it, or it has gone. Until Continued or Released nothing is written.
    KeptGameLook Take();
    // The game taken is on the table: from now on it is this copy's game.
    void Continued();
    // The game taken stays on disk for later.
    void Released();

    // This copy dealt a new game. A game waiting on disk is recorded as abandoned first (with
    // its playing time); then the new game is kept, unless another copy owns the file.
    // Tells what lay on disk before (SetAside when a bad file was set aside).
    KeptGameLook NewGame(const KeptGame& game);
    // Writes this copy's game, in the background; nothing when the file is not its own.
    void Keep(const KeptGame& game);
    // Returns once every write asked for is on disk.
    void Flush();
    KeptWrite LastWrite() const;
    bool OwnsGame() const { return ours_; }

    // Around the record of this copy's game (it ended, or was abandoned).
    void Recording(const GameRecord& record);
    void Recorded(bool written);

    // Tryngo.game.bad, or .bad.2 and on: one number past the newest set aside.
    static QString AsidePath(const QString& path);
    // How many files set aside are kept, the newest ones.
    static constexpr int kKeptAside = 3;

private:
    bool Own();
    void Disown();
    // Adds the kept game's record line to the records unless it is there; true when it is.
    bool CompleteRecording(const KeptGame& game);
    // Writes the file now, on this thread, under its lock.
    bool WriteNow(const QByteArray& bytes);
    bool RemoveNow();
    // A file that cannot be taken is renamed only with setAside.
    KeptGameLook Read(const QString& path, bool setAside = true);
    // Renames the file at path to AsidePath and deletes the files set aside before the newest
    // kKeptAside; the name it took, or empty when it could not be renamed.
    static QString SetAside(const QString& path);
    // Another copy plays the kept game now.
    static bool OwnedElsewhere(const QString& path);

    std::function<SettingsLocation()> locate_;
    RecordsStore& records_;
    std::function<QDateTime()> clock_;
    std::unique_ptr<QFile> owner_;
    QString ownedPath_;
    bool ours_ = false;
    std::optional<KeptGame> kept_;  // this copy's game, as last given
    std::unique_ptr<KeptGameWriter> writer_;
};

}  // namespace tryngo
