#include "gamesettings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVariant>

#include <array>
#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

#include "regularfile.h"

namespace yomba {

namespace {

bool s_offForRun = false;

constexpr char kSpeedKey[] = "computer/speed";
constexpr char kPreviewKey[] = "board/showPreview";
constexpr char kPositionKey[] = "board/position";
constexpr char kSizeStepKey[] = "board/sizeStep";
constexpr char kReviewSizeKey[] = "review/size";

// A review window larger than this on any side is no size a screen shows.
constexpr int kLargestSide = 16384;
// QLockFile takes a lock file older than 30 s for stale and removes it; a younger one would
// keep QSettings waiting, so the save is left for the next change or the exit.
constexpr qint64 kStaleLockSeconds = 40;
constexpr qint64 kLockMaxBytes = 4096;

constexpr std::array<const char*, 4> kSpeedNames = {"Slow", "Normal", "Fast", "Instant"};

enum class FileState { Missing, Sound, Unsound };

// Text as QSettings writes it: UTF-8 without control characters other than line ends and tabs.
bool isText(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Looks at the file through a handle opened without blocking and without following a link, so
// what is looked at is what stands at the name. Its folder must be a folder (or missing).
FileState inspect(const QString& path)
{
    struct stat st;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    if (::lstat(folder.constData(), &st) != 0)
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
        !readWhole(file, GameSettings::kMaxBytes, &bytes, &why) || !isText(bytes))
        return FileState::Unsound;
    return FileState::Sound;
}

// The lock QSettings takes beside the file while it writes: free when there is none, or only a
// stale one it would remove at once. Anything else there (a link, a pipe) is never opened.
bool lockIsFree(const QString& lockPath)
{
    struct stat st;
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode) || st.st_size > kLockMaxBytes)
        return false;
    const qint64 age = QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtime);
    return std::llabs(age) > kStaleLockSeconds;
}

std::optional<bool> readBool(const QVariant& value)
{
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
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
    const FileState state = inspect(m_path);
    if (state == FileState::Unsound)
        return;
    m_persistent = true;
    if (state == FileState::Sound)
        read();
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

void GameSettings::read()
{
    QSettings file(m_path, QSettings::IniFormat);
    const QString speed = file.value(QLatin1String(kSpeedKey)).toString();
    for (std::size_t i = 0; i < kSpeedNames.size(); ++i) {
        if (speed == QLatin1String(kSpeedNames[i]))
            m_speed = ComputerSpeed(i);
    }
    if (const std::optional<bool> preview = readBool(file.value(QLatin1String(kPreviewKey))))
        m_showPreview = *preview;
    const QVariant position = file.value(QLatin1String(kPositionKey));
    if (position.typeId() == QMetaType::QPoint)
        m_boardPosition = position.toPoint();
    const QVariant reviewSize = file.value(QLatin1String(kReviewSizeKey));
    if (reviewSize.typeId() == QMetaType::QSize)
        setReviewSize(reviewSize.toSize());
    bool ok = false;
    const int step = file.value(QLatin1String(kSizeStepKey)).toString().toInt(&ok);
    if (ok)
        setSizeStep(step);
}

bool GameSettings::save()
{
    if (!m_persistent || inspect(m_path) == FileState::Unsound ||
        !lockIsFree(m_path + QStringLiteral(".lock")))
        return false;
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue(QLatin1String(kSpeedKey), QLatin1String(kSpeedNames[std::size_t(m_speed)]));
    file.setValue(QLatin1String(kPreviewKey), m_showPreview);
    if (m_boardPosition)
        file.setValue(QLatin1String(kPositionKey), *m_boardPosition);
    if (m_reviewSize)
        file.setValue(QLatin1String(kReviewSizeKey), *m_reviewSize);
    file.setValue(QLatin1String(kSizeStepKey), m_sizeStep);
    file.sync();
    // A format error concerns what was read before; the options are written all the same.
    return file.status() != QSettings::AccessError;
}

} // namespace yomba
