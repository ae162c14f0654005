// SPDX-FileCopyrightText: 2026 The Tryngo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <map>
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
    KeptWrite Last() {
        const std::lock_guard lock(mutex_);
        return last_;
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
            const bool written = WriteLocked(job.path, job.bytes);
            lock.lock();
            last_ = written ? KeptWrite::Kept : KeptWrite::Failed;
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
    KeptWrite last_ = KeptWrite::None;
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

namespace {

// The number of a file set aside: 1 for path.bad, n for path.bad.n; 0 for any other name.
qint64 AsideNumber(const QString& name, const QString& bad) {
    if (name == bad) return 1;
    if (!name.startsWith(bad + QLatin1Char('.'))) return 0;
    const QString digits = name.mid(bad.size() + 1);
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    // Only the names given here: no sign, no leading zero.
    return ok && n >= 2 && digits == QString::number(n) ? n : 0;
}

// The files set aside beside path, by their numbers.
std::map<qint64, QString> FilesAside(const QString& path) {
    const QFileInfo info(path);
    const QString bad = info.fileName() + QStringLiteral(".bad");
    std::map<qint64, QString> aside;
    const QDir dir = info.dir();
    // Whatever takes such a name counts for the numbering; only files are ever deleted.
    const QStringList names =
        dir.entryList({bad + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString& name : names)
        if (const qint64 n = AsideNumber(name, bad)) aside[n] = dir.filePath(name);
    return aside;
}

}  // namespace

QString GameKeeper::AsidePath(const QString& path) {
    // Numbered on from the newest, so that the numbers tell which are the oldest.
    const std::map<qint64, QString> aside = FilesAside(path);
    const qint64 next = aside.empty() ? 1 : aside.rbegin()->first + 1;
    if (next == 1) return path + QStringLiteral(".bad");
    return path + QStringLiteral(".bad.") + QString::number(next);
}

QString GameKeeper::SetAside(const QString& path) {
    const QString aside = AsidePath(path);
    // Another copy may have taken the name since it was looked for: never written over.
    if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink() || !QFile::rename(path, aside))
        return {};
    // Only once the new one is safe do the oldest go.
    const std::map<qint64, QString> all = FilesAside(path);
    qsizetype excess = static_cast<qsizetype>(all.size()) - kKeptAside;
    for (auto it = all.begin(); excess > 0 && it != all.end(); ++it, --excess)
        if (it->second != aside) QFile::remove(it->second);
    return aside;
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

bool GameKeeper::HasWaitingGame() {
    if (!MayHaveWaitingGame()) return false;
    const QString path = Path();
    // Another copy's game is not this copy's to abandon: a new game leaves it alone.
    if (OwnedElsewhere(path)) return false;
    const KeptGameLook look = Read(path, false);
    // A game being recorded is over already.
    return look.kind == KeptGameLook::Kind::Waiting && look.game->recording.isEmpty();
}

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
    // Set aside, not deleted: the player, or a newer program, may still want it.
    look.kind = KeptGameLook::Kind::SetAside;
    if (!setAside) return look;
    look.asidePath = SetAside(path);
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
                left.recording = FormatRecordLine(RecordOf(left, false, clock_()));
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

KeptWrite GameKeeper::LastWrite() const { return writer_->Last(); }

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
