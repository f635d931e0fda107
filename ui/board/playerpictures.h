#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace yomba {

// The box of the board's picture at its designed size (the stat board's is 144 x 144): a larger
// picture is decoded only down to a size that still covers the largest box it is shown in.
inline constexpr QSize kPictureBox(167, 165);

struct PlayerPicture {
    enum Status {
        Missing,  // no file, or a name that cannot be a file name (never looked up)
        Decoding, // the file is being read and decoded; decoded() follows
        Ready,    // image holds it
        Unusable, // the file is there but cannot be shown; problem says why
    };
    Status status = Missing;
    QImage image;
    QString problem;
};

// The players' pictures, "<name>.jpg" in the current directory. Each is read and decoded
// once on a worker thread, so the window never waits for a slow picture, and kept until
// forget(): the board shows it at every turn, the stat board too.
class PlayerPictures : public QObject {
    Q_OBJECT
public:
    // The one set of pictures, made on first use and gone with the application.
    static PlayerPictures& instance();
    ~PlayerPictures() override;

    // Name's picture as far as it is known. Asking for a picture that is not kept opens its
    // file and starts the decoding; a missing file is looked for again at every ask.
    PlayerPicture picture(const QString& name);

    // Drops every picture, so that the next ask reads the file again: a new game, a new choice
    // of players. Decodings under way are stopped.
    void forget();

    // The largest box, in device pixels, that a picture is shown in now (never less than
    // kPictureBox). A kept picture that does not cover a larger box is decoded again at its
    // next ask, and shown as it was until decoded() tells the sharper one; a smaller box keeps
    // the pictures as they are.
    void setLargestBox(QSize box);
    QSize largestBox() const { return m_box; }

signals:
    // Name's picture is Ready or Unusable now.
    void decoded(const QString& name);

private:
    explicit PlayerPictures(QObject* parent);
    void finished(const QString& path, const QString& name, quint64 generation, const QImage& image,
                  const QString& problem);
    struct Kept;
    // Reads and decodes the opened file fd on the pool for kept.
    void decode(Kept& kept, int fd, const QString& path, const QString& name);

    struct Kept {
        PlayerPicture picture;
        std::shared_ptr<std::atomic<bool>> cancel;
        QSize box; // what it was decoded to cover
    };
    QHash<QString, Kept> m_kept; // by the file's absolute path
    quint64 m_generation = 0;    // counts forget(), so a forgotten decoding is not kept
    QSize m_box = kPictureBox;
    QThreadPool m_pool;
};

} // namespace yomba
