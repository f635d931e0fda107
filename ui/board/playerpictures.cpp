/*
 * Reads players' JPEG files on a small thread pool and keeps each result under its absolute path.
 * picture() answers at once with whatever is known and starts a decoding where needed; the worker
 * queues finished() back to this object's thread, which stores the result and emits decoded(). The
 * generation number and the cancel flags tie the two sides together: forget() changes both, so
 * late results are dropped.
 */
#include "playerpictures.h"

#include "filenames.h"
#include "jpeg.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <unistd.h>

namespace yomba {

namespace {

// The decoding of a large progressive picture holds all its coefficients: two at a time bound
// the memory.
constexpr int kDecoders = 2;

} // namespace

PlayerPictures& PlayerPictures::instance()
{
    // The application owns the object and deletes it; the QPointer then turns null, and a later
    // call makes a new one.
    static QPointer<PlayerPictures> pictures;
    if (!pictures)
        pictures = new PlayerPictures(QCoreApplication::instance());
    return *pictures;
}

PlayerPictures::PlayerPictures(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(kDecoders);
}

PlayerPictures::~PlayerPictures()
{
    // Cancelling first shortens the wait. The wait itself is needed because the workers hold a
    // pointer to this object.
    forget();
    m_pool.waitForDone();
}

PlayerPicture PlayerPictures::picture(const QString& name)
{
    if (!isSafePlayerName(name))
        return PlayerPicture();
    const QString fileName = name + QStringLiteral(".jpg");
    const QString path = QDir::current().absoluteFilePath(fileName);
    int fd = -1;
    if (const auto kept = m_kept.find(path); kept != m_kept.end()) {
        const QImage& image = kept->picture.image;
        // A picture too small for the box is decoded again, once for each box size: if a 400 by
        // 300 picture comes out no larger for an 800 by 600 box, the equal boxes stop a further
        // try. The old picture is returned meanwhile.
        const bool covers = image.width() >= m_box.width() && image.height() >= m_box.height();
        if (kept->picture.status == PlayerPicture::Ready && !kept->cancel && !covers &&
            kept->box != m_box &&
            openRegularFile(fileName, kPictureMaxBytes, &fd).status == FileOpen::Opened)
            decode(*kept, fd, path, name);
        return kept->picture;
    }

    const FileOpen opened = openRegularFile(fileName, kPictureMaxBytes, &fd);
    Kept kept;
    switch (opened.status) {
    // A missing file is not kept, so the next call looks for it again; a file that failed or was
    // refused stays unusable until forget().
    case FileOpen::Missing:
        return PlayerPicture();
    case FileOpen::Failed:
    case FileOpen::Refused:
        kept.picture.status = PlayerPicture::Unusable;
        kept.picture.problem = opened.reason;
        break;
    case FileOpen::Opened:
        kept.picture.status = PlayerPicture::Decoding;
        decode(kept, fd, path, name);
        break;
    }
    // The copy shares the cancel flag with the worker, so forget() can reach it through the map.
    m_kept.insert(path, kept);
    return kept.picture;
}

void PlayerPictures::decode(Kept& kept, int fd, const QString& path, const QString& name)
{
    kept.cancel = std::make_shared<std::atomic<bool>>(false);
    kept.box = m_box;
    // The box and generation are copied here, so the worker does not read members that may change
    // meanwhile.
    m_pool.start(
        [this, fd, path, name, box = m_box, generation = m_generation, cancel = kept.cancel] {
            QFile file;
            QByteArray bytes;
            QString problem;
            // On success the QFile owns the descriptor and closes it; on failure it must be closed
            // by hand.
            if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
                ::close(fd);
                problem = file.errorString();
            } else {
                readWhole(file, kPictureMaxBytes, &bytes, &problem);
            }
            QImage image;
            if (problem.isEmpty())
                image = decodeJpeg(bytes, &problem, JpegDecoding{box, cancel.get()});
            QMetaObject::invokeMethod(
                this, [=, this] { finished(path, name, generation, image, problem); },
                Qt::QueuedConnection);
        });
}

void PlayerPictures::setLargestBox(QSize box)
{
    m_box = box.expandedTo(kPictureBox);
}

void PlayerPictures::finished(const QString& path, const QString& name, quint64 generation,
                              const QImage& image, const QString& problem)
{
    // Without this test a result from before forget() would put an old picture back into the
    // emptied map.
    if (generation != m_generation)
        return;
    Kept& kept = m_kept[path];
    // An empty flag tells picture() that no decoding is running, so a sharper one may start.
    kept.cancel.reset();
    // A sharper decoding that failed leaves the picture as it was shown.
    if (image.isNull() && kept.picture.status == PlayerPicture::Ready)
        return;
    kept.picture.status = image.isNull() ? PlayerPicture::Unusable : PlayerPicture::Ready;
    kept.picture.image = image;
    kept.picture.problem = problem;
    emit decoded(name);
}

void PlayerPictures::forget()
{
    // The flags reach decodings still under way; the new number also catches results already
    // queued.
    ++m_generation;
    for (const Kept& kept : std::as_const(m_kept)) {
        if (kept.cancel)
            kept.cancel->store(true);
    }
    m_kept.clear();
}

} // namespace yomba
