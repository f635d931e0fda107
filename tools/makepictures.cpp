// Draws the pictures stored with the program: the twelve die faces die1g.jpg ... die6p.jpg
// (72 x 72), the About picture about.jpg (121 x 137) and the icon yomba.png (256 x 256).
// Regenerate with:
//   cmake --build build --target makepictures && build/tools/makepictures resources
// The output is the same on every run (the felt's grain has a fixed seed).

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <random>

#include <jpeglib.h>

#include "dieface.h"

namespace {

// Drawing is done at this many times the final size, then scaled down smoothly.
constexpr int oversample = 4;

using yomba::DieColours;
using yomba::drawDie;
const DieColours& green = yomba::kGreenDie;
const DieColours& pink = yomba::kPinkDie;

bool writeJpeg(const QImage& picture, const QString& path, int quality)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    // The standard error manager ends the program on an error; good enough for a build tool.
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    // Full colour resolution: the pictures are small and their colour edges sharp.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool closed = std::fclose(out) == 0;
    if (!closed)
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
    return closed;
}

QImage shrink(const QImage& big)
{
    return big.scaled(big.width() / oversample, big.height() / oversample, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

QImage dieFace(int face, const DieColours& colours)
{
    constexpr int size = 72 * oversample;
    QImage big(size, size, QImage::Format_RGB32);
    big.fill(colours.base.darker(175));
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size / 2.0, size / 2.0);
    drawDie(p, size, face, colours);
    p.end();
    return shrink(big);
}

// A soft shadow of a die of side `size` at `angle`, drawn into its own layer and blurred by
// scaling down and up again.
void drawShadow(QPainter& p, QPointF centre, qreal size, qreal angle, qreal blur)
{
    const QSize area = p.device() ? QSize(p.device()->width(), p.device()->height()) : QSize();
    QImage layer(area, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter s(&layer);
        s.setRenderHint(QPainter::Antialiasing);
        s.translate(centre);
        s.rotate(angle);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(0, 0, 0, 150));
        s.drawRoundedRect(QRectF(-size / 2, -size / 2, size, size), size * 0.2, size * 0.2);
    }
    const QSize small(std::max(1, int(area.width() / blur)),
                      std::max(1, int(area.height() / blur)));
    layer = layer.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(0, 0, layer);
}

struct Throw {
    QPointF centre; // in final pixels
    qreal size;
    qreal angle;
    int face;
    const DieColours* colours;
    QPointF shadowOffset; // larger while the die is still in the air
};

void drawThrow(QPainter& p, const Throw& t)
{
    const QPointF centre = t.centre * oversample;
    const qreal size = t.size * oversample;
    drawShadow(p, centre + t.shadowOffset * oversample, size * 1.02, t.angle,
               6 + t.shadowOffset.manhattanLength());
    p.save();
    p.translate(centre);
    p.rotate(t.angle);
    drawDie(p, size, t.face, *t.colours);
    p.restore();
}

// Three dice rolling over a dark blue felt table.
QImage aboutPicture()
{
    constexpr int width = 121, height = 137;
    QImage big(width * oversample, height * oversample, QImage::Format_RGB32);
    QRadialGradient light(big.width() * 0.45, big.height() * 0.4, big.height() * 0.75);
    light.setColorAt(0, QColor(0x24, 0x5c, 0x86));
    light.setColorAt(1, QColor(0x0c, 0x24, 0x3c));
    {
        QPainter p(&big);
        p.fillRect(big.rect(), light);
        p.setRenderHint(QPainter::Antialiasing);
        const Throw dice[] = {
            {{38, 98}, 38, -14, 6, &green, {2.0, 2.5}},
            {{86, 106}, 34, 22, 2, &pink, {2.0, 2.5}},
            {{74, 42}, 39, 38, 5, &pink, {7, 9}},
        };
        for (const Throw& t : dice)
            drawThrow(p, t);
    }
    QImage picture = shrink(big);

    // The grain of the felt: fine noise, fixed seed.
    std::mt19937 random(1975);
    std::uniform_int_distribution<int> grain(-5, 5);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int n = grain(random);
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return picture;
}

// The application icon: a green and a pink die, on a clear background.
QImage iconPicture()
{
    constexpr int size = 256;
    QImage big(size * oversample, size * oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        const Throw dice[] = {
            {{94, 98}, 130, -12, 5, &green, {5, 7}},
            {{164, 162}, 130, 14, 6, &pink, {5, 7}},
        };
        for (const Throw& t : dice)
            drawThrow(p, t);
    }
    return shrink(big).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "makepictures: no folder %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const DieColours* colours : {&green, &pink}) {
        for (int face = 1; face <= 6; ++face) {
            const QString name = QStringLiteral("die%1%2.jpg").arg(face).arg(colours->letter);
            ok = writeJpeg(dieFace(face, *colours), folder.filePath(name), 95) && ok;
        }
    }
    ok = writeJpeg(aboutPicture(), folder.filePath(QStringLiteral("about.jpg")), 92) && ok;
    const QString icon = folder.filePath(QStringLiteral("yomba.png"));
    if (!iconPicture().save(icon, "PNG")) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(icon));
        ok = false;
    }
    return ok ? 0 : 1;
}
