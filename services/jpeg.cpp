#include "jpeg.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>

namespace yomba {

namespace {

// A hostile header may claim up to 65500 x 65500 pixels; refuse anything above this before
// libjpeg or QImage allocates for it.
constexpr qint64 maxPixels = 50LL * 1000 * 1000;

// Everything libjpeg touches, and everything read after a longjmp, lives here on the heap and
// is reached through one pointer that never changes after setjmp.
struct Decoder {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    const std::atomic<bool>* cancel = nullptr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool created = false;
    QImage image;
};

Decoder* decoderOf(j_common_ptr cinfo)
{
    return static_cast<Decoder*>(cinfo->client_data);
}

[[noreturn]] void failWithMessage(j_common_ptr cinfo)
{
    Decoder* d = decoderOf(cinfo);
    cinfo->err->format_message(cinfo, d->message);
    std::longjmp(d->jump, 1);
}

// Never returns into libjpeg, which cannot go on after an error.
[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    failWithMessage(cinfo);
}

// Level -1 is a warning (a truncated file, corrupt data): libjpeg would go on and hand back a
// grey or damaged picture, so it ends the decoding like an error. Trace levels are dropped.
void emitMessage(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0)
        failWithMessage(cinfo);
}

void outputMessage(j_common_ptr) {}

void fail(Decoder* d, const char* text)
{
    std::snprintf(d->message, sizeof d->message, "%s", text);
    std::longjmp(d->jump, 1);
}

// Called by libjpeg for every row of blocks it reads or puts out, and so at every new scan.
void monitorProgress(j_common_ptr cinfo)
{
    Decoder* d = decoderOf(cinfo);
    if (d->cancel && d->cancel->load(std::memory_order_relaxed))
        fail(d, "Decoding stopped");
    if (d->cinfo.input_scan_number > kMaxJpegScans) {
        std::snprintf(d->message, sizeof d->message, "Picture has more than %d scans",
                      kMaxJpegScans);
        std::longjmp(d->jump, 1);
    }
}

// The largest of 1/8, 1/4 and 1/2 whose output still covers the size asked for, else 1.
void chooseScale(jpeg_decompress_struct* cinfo, const QSize& atLeast)
{
    if (atLeast.isEmpty())
        return;
    for (const unsigned denom : {8u, 4u, 2u}) {
        cinfo->scale_num = 1;
        cinfo->scale_denom = denom;
        jpeg_calc_output_dimensions(cinfo);
        if (cinfo->output_width >= JDIMENSION(atLeast.width()) &&
            cinfo->output_height >= JDIMENSION(atLeast.height()))
            return;
    }
    cinfo->scale_denom = 1;
}

// CMYK as RGB. Adobe's files store the inks inverted (0 = full ink).
void cmykRowToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        rgb[0] = static_cast<uchar>((c * k + 127) / 255);
        rgb[1] = static_cast<uchar>((m * k + 127) / 255);
        rgb[2] = static_cast<uchar>((y * k + 127) / 255);
    }
}

// Runs the whole decoding; false with d->message on any error or warning. Holds no local
// object with a destructor, so a longjmp out of libjpeg skips nothing.
bool runDecoder(Decoder* d, const unsigned char* data, unsigned long size, const QSize& atLeast)
{
    d->cinfo.err = jpeg_std_error(&d->err);
    d->err.error_exit = errorExit;
    d->err.emit_message = emitMessage;
    d->err.output_message = outputMessage;
    d->cinfo.client_data = d;
    if (setjmp(d->jump) != 0)
        return false;

    jpeg_create_decompress(&d->cinfo);
    d->created = true;
    d->progress.progress_monitor = monitorProgress;
    d->cinfo.progress = &d->progress;
    jpeg_mem_src(&d->cinfo, data, size);
    jpeg_read_header(&d->cinfo, TRUE);

    const qint64 pixels = qint64(d->cinfo.image_width) * qint64(d->cinfo.image_height);
    if (pixels > maxPixels) {
        std::snprintf(d->message, sizeof d->message, "Picture too large: %u x %u pixels",
                      d->cinfo.image_width, d->cinfo.image_height);
        std::longjmp(d->jump, 1);
    }

    const bool cmyk =
        d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK;
    d->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    chooseScale(&d->cinfo, atLeast);
    jpeg_start_decompress(&d->cinfo);

    const JDIMENSION width = d->cinfo.output_width;
    d->image = QImage(int(width), int(d->cinfo.output_height), QImage::Format_RGB888);
    if (d->image.isNull())
        fail(d, "Not enough memory for the picture");

    JSAMPROW cmykRow = nullptr;
    if (cmyk)
        cmykRow = (*d->cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d->cinfo),
                                                JPOOL_IMAGE, width * 4, 1)[0];
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        uchar* line = d->image.scanLine(int(d->cinfo.output_scanline));
        JSAMPROW row = cmyk ? cmykRow : line;
        if (jpeg_read_scanlines(&d->cinfo, &row, 1) != 1)
            fail(d, "Premature end of JPEG file");
        if (cmyk)
            cmykRowToRgb(cmykRow, line, width, d->cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d->cinfo);
    return true;
}

// Stored pictures by lower-case name (without ".jpg") to their resource path.
const QHash<QString, QString>& storedPictures()
{
    static const QHash<QString, QString> paths = [] {
        QHash<QString, QString> found;
        const QDir dir(QStringLiteral(":/pictures"));
        const QStringList files =
            dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& file : files)
            found.insert(file.chopped(4).toLower(), dir.filePath(file));
        return found;
    }();
    return paths;
}

} // namespace

QImage decodeJpeg(const QByteArray& bytes, QString* error, const JpegDecoding& how)
{
    auto d = std::make_unique<Decoder>();
    d->cancel = how.cancel;
    const bool ok = runDecoder(d.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<unsigned long>(bytes.size()), how.atLeast);
    if (d->created)
        jpeg_destroy_decompress(&d->cinfo);
    if (!ok) {
        if (error)
            *error = QString::fromLocal8Bit(d->message);
        return QImage();
    }
    if (error)
        error->clear();
    return std::move(d->image);
}

QImage loadJpegFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return QImage();
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return QImage();
    }
    return decodeJpeg(bytes, error);
}

bool loadJpegResource(const QString& name, QImage& picture)
{
    // Decoded on first use, then kept for the run: the twelve faces are shown on every roll.
    static QHash<QString, QImage> cache;
    const QString key = name.toLower();
    auto cached = cache.constFind(key);
    if (cached != cache.constEnd()) {
        picture = *cached;
        return true;
    }
    const QString path = storedPictures().value(key);
    if (path.isEmpty())
        return false;
    const QImage decoded = loadJpegFile(path);
    if (decoded.isNull())
        return false;
    cache.insert(key, decoded);
    picture = decoded;
    return true;
}

QImage plainDieFace(int face)
{
    constexpr int size = 72;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), 12, 12);

    // Per face, the cells of a 3 x 3 grid (bit 0 top left ... bit 8 bottom right) with a pip.
    static constexpr int pipCells[7] = {0, 0x010, 0x044, 0x054, 0x145, 0x155, 0x16d};
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const int cells = face >= 1 && face <= 6 ? pipCells[face] : 0;
    for (int cell = 0; cell < 9; ++cell) {
        if (cells & (1 << cell))
            p.drawEllipse(QPointF(18 + 18 * (cell % 3), 18 + 18 * (cell / 3)), 6.5, 6.5);
    }
    return image;
}

} // namespace yomba
