// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "AtomicFile.h"

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace tryngo {
namespace {

// A kept game is well under a kilobyte.
constexpr qint64 kLargestKeptGame = 64 * 1024;

bool WriteLocked(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileLock lock(path);
    return lock.Acquire() && WriteFileAtomically(path, bytes);
}

}  // namespace

// Writes the latest game given on a thread of its own: a write that is overtaken by a newer
// one before it starts is skipped.
class KeptGameWriter {
public:
    KeptGameWriter() : thread_([this] { Run(); }) {}
    ~KeptGameWriter() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Submit(const QString& path, QByteArray bytes) {
        {
            const std::lock_guard lock(mutex_);
            next_ = Job{path, std::move(bytes)};
        }
        wake_.notify_all();
    }
    void Flush() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !next_ && !busy_; });
    }

private:
    struct Job {
        QString path;
        QByteArray bytes;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || next_; });
            if (!next_) return;
            const Job job = std::move(*next_);
            next_.reset();
            busy_ = true;
            lock.unlock();
            // A failed write leaves the last one on disk; the next one tries again.
            WriteLocked(job.path, job.bytes);
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<Job> next_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

GameKeeper::GameKeeper(std::function<SettingsLocation()> locate, RecordsStore& records,
                       std::function<QDateTime()> clock)
    : locate_(std::move(locate)),
      records_(records),
      clock_(std::move(clock)),
      writer_(std::make_unique<KeptGameWriter>()) {}

GameKeeper::~GameKeeper() {
    // Every write asked for lands before the lock goes.
    writer_.reset();
}

QString GameKeeper::Path() const {
    return QFileInfo(locate_().writePath).dir().filePath(QString::fromLatin1(kKeptGameFileName));
}

QString GameKeeper::AsidePath(const QString& path) {
    QString aside = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".bad.") + QString::number(n);
    return aside;
}

GameRecord GameKeeper::AbandonedRecord(const KeptGame& game, const QDateTime& ended) {
    GameRecord record;
    const QTime time = ended.time();
    record.endedDate = ended.date();
    record.endedTime = QTime(time.hour(), time.minute(), time.second());
    record.finished = false;
    record.simpleDeck = game.simpleDeck;
    record.playingTimeMs = game.playingTimeMs;
    record.finds = game.finds;
    record.misses = game.misses;
    record.hintsShown = game.hintsShown;
    record.hintsOn = game.hintsOn;
    record.deal = game.deal;
    return record;
}

bool GameKeeper::Own() {
    const QString path = Path();
    if (owner_ && ownedPath_ == path) return true;
    // The system's lock on an open file: held as long as the game is played, gone with the
    // file's closing or its copy's death, and taken without writing anything to the disk.
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto owner = std::make_unique<QFile>(path + QStringLiteral(".owner"));
    if (!owner->open(QIODevice::ReadWrite)) return false;
#ifdef Q_OS_UNIX
    if (::flock(owner->handle(), LOCK_EX | LOCK_NB) != 0) return false;
#endif
    owner_ = std::move(owner);
    ownedPath_ = path;
    return true;
}

void GameKeeper::Disown() {
    writer_->Flush();
    owner_.reset();
    ours_ = false;
    kept_.reset();
}

bool GameKeeper::MayHaveWaitingGame() const { return !ours_ && QFileInfo::exists(Path()); }

bool GameKeeper::OwnedElsewhere(const QString& path) {
#ifdef Q_OS_UNIX
    QFile owner(path + QStringLiteral(".owner"));
    // Never owned yet; or owned, and let go again as the file closes.
    if (!owner.open(QIODevice::ReadOnly)) return false;
    return ::flock(owner.handle(), LOCK_EX | LOCK_NB) != 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

KeptGameLook GameKeeper::Read(const QString& path, bool setAside) {
    KeptGameLook look;
    look.path = path;
    // Read without its lock: the file is only ever replaced whole, and only by its owner.
    QByteArray bytes;
    QString why;
    switch (ReadWholeFile(path, bytes, why, kLargestKeptGame)) {
        case FileRead::Missing:
            return look;
        case FileRead::Read: {
            KeptGameReading reading = ParseKeptGame(bytes);
            look.problem = reading.problem;
            if (reading.game) {
                look.kind = KeptGameLook::Kind::Waiting;
                look.game = std::move(reading.game);
                return look;
            }
            break;
        }
        case FileRead::Unreadable:
        case FileRead::TooLarge:
            look.problem = KeptGameProblem::Unreadable;
            break;
    }
    // Never deleted: the player, or a newer program, may still want it.
    look.kind = KeptGameLook::Kind::SetAside;
    if (!setAside) return look;
    const QString aside = AsidePath(path);
    if (QFile::rename(path, aside)) look.asidePath = aside;
    return look;
}

KeptGameLook GameKeeper::Look() {
    const QString path = Path();
    if (ours_ || !QFileInfo::exists(path)) return {KeptGameLook::Kind::None, {}, {}, path, {}};
    if (OwnedElsewhere(path)) return {KeptGameLook::Kind::Taken, {}, {}, path, {}};
    // A start most often finds a good game or none: it is read, and nothing on disk changes.
    KeptGameLook look = Read(path, false);
    if (look.kind == KeptGameLook::Kind::Waiting && look.game->recording.isEmpty()) return look;
    // A file to set aside or a record to finish: only for its owner, and read again as such.
    if (!Own()) return {KeptGameLook::Kind::Taken, {}, {}, path, {}};
    look = Read(path);
    if (look.kind == KeptGameLook::Kind::Waiting && !look.game->recording.isEmpty()) {
        if (CompleteRecording(*look.game)) RemoveNow();
        look = {KeptGameLook::Kind::None, {}, {}, path, {}};
    }
    Disown();
    return look;
}

KeptGameLook GameKeeper::Take() {
    const QString path = Path();
    if (ours_) return {KeptGameLook::Kind::None, {}, {}, path, {}};
    if (!Own()) return {KeptGameLook::Kind::Taken, {}, {}, path, {}};
    KeptGameLook look = Read(path);
    if (look.kind == KeptGameLook::Kind::Waiting && !look.game->recording.isEmpty()) {
        if (CompleteRecording(*look.game)) RemoveNow();
        look = {KeptGameLook::Kind::None, {}, {}, path, {}};
    }
    if (look.kind != KeptGameLook::Kind::Waiting) Disown();
    return look;
}

void GameKeeper::Continued() {
    if (owner_) ours_ = true;
}

void GameKeeper::Released() { Disown(); }

KeptGameLook GameKeeper::NewGame(const KeptGame& game) {
    KeptGameLook look{KeptGameLook::Kind::None, {}, {}, Path(), {}};
    if (!ours_) {
        if (!Own()) {
            look.kind = KeptGameLook::Kind::Taken;
            return look;
        }
        ours_ = true;
        look = Read(look.path);
        if (look.kind == KeptGameLook::Kind::Waiting) {
            KeptGame left = *look.game;
            // Recorded as abandoned now, once, as though it had been played to here.
            if (left.recording.isEmpty()) {
                left.recording = FormatRecordLine(AbandonedRecord(left, clock_()));
                WriteNow(FormatKeptGame(left));
            }
            CompleteRecording(left);
            look.kind = KeptGameLook::Kind::None;
        }
    }
    Keep(game);
    return look;
}

void GameKeeper::Keep(const KeptGame& game) {
    if (!ours_) return;
    kept_ = game;
    writer_->Submit(ownedPath_, FormatKeptGame(game));
}

void GameKeeper::Flush() { writer_->Flush(); }

void GameKeeper::Recording(const GameRecord& record) {
    if (!ours_) return;
    writer_->Flush();
    // The game as last kept, with the line that will end it.
    KeptGame game = kept_.value_or(KeptGame{});
    game.recording = FormatRecordLine(record);
    if (kept_) WriteNow(FormatKeptGame(game));
}

void GameKeeper::Recorded(bool written) {
    if (!ours_) return;
    // A record that could not be written yet keeps the file and its line: the next start
    // adds it, unless it made its way into the records by then.
    if (written) RemoveNow();
    Disown();
}

bool GameKeeper::CompleteRecording(const KeptGame& game) {
    const std::optional<GameRecord> record = ParseRecordLine(game.recording);
    // A line no records file would take cannot be added; the game goes all the same.
    if (!record) return true;
    records_.Refresh();
    // Compared as written: a record still waiting in memory holds its milliseconds.
    for (const GameRecord& r : records_.Records())
        if (FormatRecordLine(r) == game.recording) return true;
    return records_.Append(*record);
}

bool GameKeeper::WriteNow(const QByteArray& bytes) {
    writer_->Flush();
    return WriteLocked(owner_ ? ownedPath_ : Path(), bytes);
}

bool GameKeeper::RemoveNow() {
    writer_->Flush();
    const QString path = owner_ ? ownedPath_ : Path();
    FileLock lock(path);
    (void)lock.Acquire();
    return QFile::remove(path) || !QFileInfo::exists(path);
}

}  // namespace tryngo
