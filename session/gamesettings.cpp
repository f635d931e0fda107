#include "gamesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>

#include "gamestate.h"
#include "ownfolder.h"
#include "regularfile.h"
#include "savefile.h"

namespace yomba {

namespace {

bool s_offForRun = false;

// A review window larger than this on any side is no size a screen shows.
constexpr int kLargestSide = 16384;
// Copies of the game save through this lock beside the file, as QSettings takes it (and so
// earlier versions of the game): a save holds it for a moment, so one older than this is left
// by a copy that died, and QLockFile removes it.
constexpr int kStaleLockMs = 30000;
constexpr qint64 kLockMaxBytes = 4096;

constexpr std::array<const char*, 4> kSpeedNames = {"Slow", "Normal", "Fast", "Instant"};

enum class FileState { Missing, Sound, Unsound };

// What a sound file holds: each key at most once, every value in range.
struct Stored {
    std::optional<ComputerSpeed> speed;
    std::optional<bool> showPreview;
    std::optional<QPoint> position;
    std::optional<int> sizeStep;
    std::optional<QSize> reviewSize;
    std::optional<QString> server, account, table, player;
    std::optional<int> seats;
};

// Text as the game writes it: UTF-8 without control characters other than line ends and tabs.
std::optional<QString> textOf(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<int> numberIn(QStringView text, int low, int high)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

// "@Point(x y)" or "@Size(w h)", as QSettings writes a point or a size, each number in range.
std::optional<std::pair<int, int>> pairIn(QStringView text, QLatin1StringView tag, int low,
                                          int high)
{
    if (!text.startsWith(tag) || !text.endsWith(u')'))
        return std::nullopt;
    const QStringView inner = text.sliced(tag.size(), text.size() - tag.size() - 1);
    const qsizetype space = inner.indexOf(u' ');
    if (space < 0)
        return std::nullopt;
    const std::optional<int> a = numberIn(inner.first(space), low, high);
    const std::optional<int> b = numberIn(inner.sliced(space + 1), low, high);
    if (!a || !b)
        return std::nullopt;
    return std::pair(*a, *b);
}

// A text the game keeps: no control character, within the limit.
bool keptText(const QString& text)
{
    if (text.size() > GameSettings::kOnlineTextLimit)
        return false;
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Texts are stored percent-encoded, so that no character of theirs means anything to the INI
// form (a leading blank, a quote, a semicolon, a line end).
QByteArray encodedText(const QString& text)
{
    return text.toUtf8().toPercentEncoding("@:");
}

std::optional<QString> decodedText(QStringView value)
{
    for (const QChar c : value) {
        if (c.unicode() > 0x7e)
            return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArray::fromPercentEncoding(value.toLatin1()));
    if (decoder.hasError() || !keptText(text))
        return std::nullopt;
    return text;
}

template <typename T> bool setOnce(std::optional<T>& slot, std::optional<T> value)
{
    if (slot || !value)
        return false;
    slot = value;
    return true;
}

// One key of the file with its value: false when the key is none of the game's, is there
// twice, or its value is out of range.
bool take(Stored& s, const QString& key, QStringView value)
{
    if (key == QLatin1String("computer/speed")) {
        for (std::size_t i = 0; i < kSpeedNames.size(); ++i) {
            if (value == QLatin1String(kSpeedNames[i]))
                return setOnce(s.speed, std::optional(ComputerSpeed(i)));
        }
        return false;
    }
    if (key == QLatin1String("board/showPreview")) {
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            return false;
        return setOnce(s.showPreview, std::optional(value == QLatin1String("true")));
    }
    if (key == QLatin1String("board/position")) {
        const auto xy = pairIn(value, QLatin1String("@Point("), -GameSettings::kPlaceLimit,
                               GameSettings::kPlaceLimit);
        return xy && setOnce(s.position, std::optional(QPoint(xy->first, xy->second)));
    }
    if (key == QLatin1String("board/sizeStep")) {
        return setOnce(s.sizeStep, numberIn(value, -GameSettings::kSizeStepLimit,
                                            GameSettings::kSizeStepLimit));
    }
    if (key == QLatin1String("review/size")) {
        const auto wh = pairIn(value, QLatin1String("@Size("), 1, kLargestSide);
        return wh && setOnce(s.reviewSize, std::optional(QSize(wh->first, wh->second)));
    }
    if (key == QLatin1String("online/seats"))
        return setOnce(s.seats, numberIn(value, 2, kSeats));
    const std::pair<const char*, std::optional<QString> Stored::*> texts[] = {
        {"online/server", &Stored::server},
        {"online/account", &Stored::account},
        {"online/table", &Stored::table},
        {"online/player", &Stored::player},
    };
    for (const auto& [name, slot] : texts) {
        if (key == QLatin1String(name))
            return setOnce(s.*slot, decodedText(value));
    }
    return false;
}

// The file read as INI: sections, key=value lines, blank lines and comments (; or #). Anything
// else, or any key take() refuses, makes it no settings file of the game's.
std::optional<Stored> parse(const QString& text)
{
    Stored s;
    QString section;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return std::nullopt;
            section = line.sliced(1, line.size() - 2).toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || section.isEmpty())
            return std::nullopt;
        const QString key = section + u'/' + line.first(equals).trimmed().toString();
        if (!take(s, key, line.sliced(equals + 1).trimmed()))
            return std::nullopt;
    }
    return s;
}

// Looks at the file through a handle opened without blocking and without following a link, so
// what is looked at is what stands at the name; it is sound when it reads as the game's own
// (*stored then holds it). Its folder must be a folder, missing, or a link the game follows.
FileState inspect(const QString& path, Stored* stored = nullptr)
{
    const QString folder = QFileInfo(path).path();
    if (!folderLinkAllowed(folder, QStringLiteral("the settings last for this run only")))
        return FileState::Unsound;
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return errno == ENOENT ? FileState::Missing : FileState::Unsound;
    if (!S_ISDIR(st.st_mode))
        return FileState::Unsound;

    QFile file(path);
    const FileOpen opened = openRegularFile(file, GameSettings::kMaxBytes, Links::Refuse);
    if (opened.status == FileOpen::Missing)
        return FileState::Missing;
    QByteArray bytes;
    QString why;
    if (opened.status != FileOpen::Opened ||
        !readWhole(file, GameSettings::kMaxBytes, &bytes, &why))
        return FileState::Unsound;
    const std::optional<QString> text = textOf(bytes);
    const std::optional<Stored> read = text ? parse(*text) : std::nullopt;
    if (!read)
        return FileState::Unsound;
    if (stored)
        *stored = *read;
    return FileState::Sound;
}

// What QLockFile reads or makes at a lock's name: nothing there yet, or a small regular file.
// Anything else (a link, a pipe, a folder) is never opened.
bool mayTakeLock(const QString& lockPath)
{
    struct stat st;
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size <= kLockMaxBytes;
}

} // namespace

QString GameSettings::standardPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/yomba/yomba.conf");
}

QString GameSettings::pathForRun()
{
    return offForRun() ? QString() : standardPath();
}

void GameSettings::setOffForRun(bool off)
{
    s_offForRun = off;
}

bool GameSettings::offForRun()
{
    if (s_offForRun)
        return true;
    const QByteArray env = qgetenv("YOMBA_NO_SETTINGS");
    return !env.isEmpty() && env != "0";
}

GameSettings::GameSettings(const QString& path) : m_path(path)
{
    if (m_path.isEmpty())
        return;
    Stored stored;
    const FileState state = inspect(m_path, &stored);
    if (state == FileState::Unsound)
        return;
    m_persistent = true;
    m_speed = stored.speed.value_or(m_speed);
    m_showPreview = stored.showPreview.value_or(m_showPreview);
    m_boardPosition = stored.position;
    m_sizeStep = stored.sizeStep.value_or(m_sizeStep);
    m_reviewSize = stored.reviewSize;
    m_online.server = stored.server.value_or(QString());
    m_online.account = stored.account.value_or(QString());
    m_online.table = stored.table.value_or(QString());
    m_online.player = stored.player.value_or(QString());
    m_online.seats = stored.seats.value_or(m_online.seats);
}

void GameSettings::setOnline(const OnlineChoice& choice)
{
    if (!keptText(choice.server) || !keptText(choice.account) || !keptText(choice.table) ||
        !keptText(choice.player) || choice.seats < 2 || choice.seats > kSeats)
        return;
    m_online = choice;
}

void GameSettings::setBoardPosition(QPoint place)
{
    if (std::abs(place.x()) <= kPlaceLimit && std::abs(place.y()) <= kPlaceLimit)
        m_boardPosition = place;
}

void GameSettings::setReviewSize(QSize size)
{
    if (size.width() > 0 && size.height() > 0 && size.width() <= kLargestSide &&
        size.height() <= kLargestSide)
        m_reviewSize = size;
}

void GameSettings::setSizeStep(int step)
{
    if (step >= -kSizeStepLimit && step <= kSizeStepLimit)
        m_sizeStep = step;
}

// The INI text QSettings writes for these keys: sections and keys in order, a blank line
// between sections, LF line ends.
QByteArray GameSettings::fileBytes() const
{
    QByteArray bytes = "[board]\n";
    if (m_boardPosition) {
        bytes += "position=@Point(" + QByteArray::number(m_boardPosition->x()) + ' ' +
                 QByteArray::number(m_boardPosition->y()) + ")\n";
    }
    bytes += QByteArray("showPreview=") + (m_showPreview ? "true" : "false") + '\n';
    bytes += "sizeStep=" + QByteArray::number(m_sizeStep) + '\n';
    bytes += QByteArray("\n[computer]\nspeed=") + kSpeedNames[std::size_t(m_speed)] + '\n';
    if (m_online != OnlineChoice()) {
        bytes += "\n[online]\naccount=" + encodedText(m_online.account) + '\n';
        bytes += "player=" + encodedText(m_online.player) + '\n';
        bytes += "seats=" + QByteArray::number(m_online.seats) + '\n';
        bytes += "server=" + encodedText(m_online.server) + '\n';
        bytes += "table=" + encodedText(m_online.table) + '\n';
    }
    if (m_reviewSize) {
        bytes += "\n[review]\nsize=@Size(" + QByteArray::number(m_reviewSize->width()) + ' ' +
                 QByteArray::number(m_reviewSize->height()) + ")\n";
    }
    return bytes;
}

bool GameSettings::save()
{
    if (!m_persistent)
        return false;
    if (const FileState state = inspect(m_path);
        state == FileState::Unsound ||
        (state == FileState::Missing && !QDir().mkpath(QFileInfo(m_path).path())))
        return false;
    // Taken without waiting: a lock held by another copy, or a stale one that cannot be
    // removed (a read-only folder, something in the way of its removal), skips this save.
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (!mayTakeLock(lockPath) || !mayTakeLock(lockPath + QStringLiteral(".rmlock")))
        return false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(0))
        return false;
    // Another copy may have written it meanwhile: only a file that is still the game's own is
    // replaced.
    if (inspect(m_path) == FileState::Unsound)
        return false;
    return replaceFile(m_path, fileBytes()).isEmpty();
}

} // namespace yomba
