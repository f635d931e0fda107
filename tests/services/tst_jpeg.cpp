/*
 * Checks JPEG decoding from three sources: pictures stored in the program, files on disk, and byte
 * arrays built or damaged here. encode() and progressiveJpeg() produce pictures with known samples
 * or scan counts, withFrameSize() alters a header, and decodeJpeg() must then give the right
 * pixels or a null image with a message. The die pictures are also measured for brightness and
 * contrast, since players tell them apart by these. Each data function fills the table for the
 * test of the same name.
 */
#include "colours.h"
#include "jpeg.h"
#include "jpegencode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include <jpeglib.h>

using namespace yomba;

namespace {

// Reads the undecoded file from the Qt resources. An unknown name gives an empty array, so a
// caller that needs real bytes has to check.
QByteArray storedBytes(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/%1.jpg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Encodes a width x height picture whose samples come from `sample(x, y, component)`.
// `stored` is the colour space written into the file; for CMYK input the Adobe marker is
// written unless `adobeMarker` is false.
QByteArray encode(int width, int height, int components, J_COLOR_SPACE input, J_COLOR_SPACE stored,
                  bool adobeMarker, const std::function<int(int, int, int)>& sample)
{
    yomba::testing::JpegEncoding how;
    how.width = width;
    how.height = height;
    how.components = components;
    how.input = input;
    how.stored = stored;
    how.adobeMarker = adobeMarker;
    return yomba::testing::encodeJpeg(how, sample);
}

// The SOS markers of a file: one per scan (compressed data stuffs every 0xff it holds).
int countScans(const QByteArray& bytes)
{
    return int(bytes.count(QByteArray("\xff\xda", 2)));
}

// The baseline frame header's height and width, replaced.
QByteArray withFrameSize(QByteArray bytes, int width, int height)
{
    // After the two marker bytes come a two-byte length and one byte of precision, which puts the
    // height at offset 5 and the width at 7, high byte first. 60000 becomes 0xea and 0x60. A file
    // without this marker, such as a progressive one, gives an empty array.
    const qsizetype sof = bytes.indexOf("\xff\xc0");
    if (sof < 0)
        return {};
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xff);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xff);
    return bytes;
}

// The mean of Qt's weighted grey from 0 to 255. The picture must not be empty, as the sum is
// divided by its area.
double meanGrey(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

} // namespace

class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void storedPicturesLoadByAnyCase_data();
    void storedPicturesLoadByAnyCase();
    void storedPicturesDecodeOnce();
    void unknownNameLeavesPictureAlone_data();
    void unknownNameLeavesPictureAlone();
    void greenAndPinkDifferInGrey_data();
    void greenAndPinkDifferInGrey();
    void pipsContrastWithTheirFace_data();
    void pipsContrastWithTheirFace();
    void badBytesGiveError_data();
    void badBytesGiveError();
    void colourSpacesDecodeToRgb_data();
    void colourSpacesDecodeToRgb();
    void greyRowsKeepTheirPlace();
    void scansAreCounted_data();
    void scansAreCounted();
    void scaledWhileDecoding_data();
    void scaledWhileDecoding();
    void cancelStopsTheDecoding();
    void loadJpegFileCases_data();
    void loadJpegFileCases();
    void plainDieFaceHasItsPips_data();
    void plainDieFaceHasItsPips();
};

void TestJpeg::storedPicturesLoadByAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize die(72, 72);
    for (const char* colour : {"g", "p"}) {
        for (int face = 1; face <= 6; ++face) {
            const QString lower = QStringLiteral("die%1%2").arg(face).arg(QLatin1String(colour));
            QTest::addRow("%s", qPrintable(lower)) << lower << die;
            // Upper case changes the colour letter too: DIE1G must find the same picture as die1g.
            QTest::addRow("%s upper", qPrintable(lower)) << lower.toUpper() << die;
        }
    }
    QTest::newRow("Die3G mixed") << "Die3G" << die;
    QTest::newRow("about") << "about" << QSize(121, 137);
    QTest::newRow("ABOUT") << "ABOUT" << QSize(121, 137);
}

void TestJpeg::storedPicturesLoadByAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImage picture;
    QVERIFY(loadJpegResource(name, picture));
    QCOMPARE(picture.size(), size);
}

void TestJpeg::storedPicturesDecodeOnce()
{
    QImage first, second;
    QVERIFY(loadJpegResource(QStringLiteral("die4p"), first));
    QVERIFY(loadJpegResource(QStringLiteral("DIE4P"), second));
    // Equal cache keys mean that both images share the same pixel data. The second call has to
    // find the first result although the name is spelled in another case; a second decoding would
    // give a new key.
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

void TestJpeg::unknownNameLeavesPictureAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("face 7") << "die7g";
    QTest::newRow("colour missing") << "die1";
    QTest::newRow("other colour") << "die1r";
    // The function takes a bare name. A full resource path is refused even though that picture
    // exists.
    QTest::newRow("path") << ":/pictures/die1g.jpg";
}

void TestJpeg::unknownNameLeavesPictureAlone()
{
    QFETCH(QString, name);
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Taken after fill(), because writing to an image changes its key. An equal key afterwards
    // shows that the caller's picture was neither replaced nor drawn on.
    const qint64 before = picture.cacheKey();
    QVERIFY(!loadJpegResource(name, picture));
    QCOMPARE(picture.cacheKey(), before);
}

void TestJpeg::greenAndPinkDifferInGrey_data()
{
    QTest::addColumn<int>("face");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("face %d", face) << face;
}

// The Flush row depends on telling the sets apart, also in grey and for colour-blind players.
void TestJpeg::greenAndPinkDifferInGrey()
{
    QFETCH(int, face);
    QImage green, pink;
    QVERIFY(loadJpegResource(QStringLiteral("die%1g").arg(face), green));
    QVERIFY(loadJpegResource(QStringLiteral("die%1p").arg(face), pink));
    const double difference = std::abs(meanGrey(pink) - meanGrey(green));
    // The absolute difference is used, so the test asks only for a distance of 60 out of 255 grey
    // levels, not which set is the lighter one.
    QVERIFY2(difference >= 60, qPrintable(QStringLiteral("difference %1").arg(difference)));
}

void TestJpeg::pipsContrastWithTheirFace_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("pip"); // the centre of one of its pips
    const QPoint centre(36, 36), topLeft(18, 18), topRight(54, 18);
    // Indexed by face, with entry 0 unused. Odd faces are sampled at the centre, 4 and 6 at the
    // top left and 2 at the top right.
    const QPoint pips[7] = {{}, centre, topRight, centre, topLeft, centre, topLeft};
    for (int face = 1; face <= 6; ++face) {
        for (const char colour : {'g', 'p'}) {
            const QString name = QStringLiteral("die%1%2").arg(face).arg(QLatin1Char(colour));
            QTest::newRow(qPrintable(name)) << name << pips[face];
        }
    }
}

// Light pips on the dark green, dark ones on the light pink: a 4 must not pass for a 6.
void TestJpeg::pipsContrastWithTheirFace()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, pip);
    QImage face;
    QVERIFY(loadJpegResource(picture, face));
    // No face has a pip at the middle of its top row.
    const QColor background = face.pixelColor(36, 18);
    const QColor pipColour = face.pixelColor(pip);
    const double ratio = contrastRatio(pipColour, background);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
}

void TestJpeg::badBytesGiveError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errorPart"); // what the message must say, if anything
    const QByteArray valid = storedBytes(QStringLiteral("die1g"));
    QVERIFY(!valid.isEmpty());

    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray garbage(4096, Qt::Uninitialized);
    for (char& c : garbage)
        c = char(random());
    QByteArray afterSoi = garbage;
    // 0xff 0xd8 is the JPEG start marker. With it the data gets past the first test of the format
    // and fails further in.
    afterSoi[0] = char(0xff);
    afterSoi[1] = char(0xd8);

    const QString any;
    const QString tooLarge = QStringLiteral("too large");
    QTest::newRow("empty") << QByteArray() << any;
    QTest::newRow("one byte") << QByteArray("\xff", 1) << any;
    QTest::newRow("garbage") << garbage << any;
    QTest::newRow("start marker then garbage") << afterSoi << any;
    QTest::newRow("cut in half") << valid.left(valid.size() / 2) << any;
    // The two bytes cut off are the end marker. libjpeg itself only warns about a premature end
    // and goes on, so the decoder has to turn that into a failure.
    QTest::newRow("end marker missing") << valid.chopped(2) << any;
    // Refused from the header alone, before anything is allocated for the pixels.
    QTest::newRow("60000 x 60000") << withFrameSize(valid, 60000, 60000) << tooLarge;
    // 60 million pixels with neither side near the format's limit of 65535: the area counts, not
    // just the sides.
    QTest::newRow("10000 x 6000") << withFrameSize(valid, 10000, 6000) << tooLarge;
    QTest::newRow("height 0") << withFrameSize(valid, 72, 0) << any;
}

void TestJpeg::badBytesGiveError()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorPart);
    QString error;
    const QImage image = decodeJpeg(bytes, &error);
    QVERIFY(image.isNull());
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    // The message pointer is optional, and errors must be handled without it.
    QVERIFY(decodeJpeg(bytes).isNull()); // without asking for the message
}

void TestJpeg::colourSpacesDecodeToRgb_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QColor>("expected");

    // The samples are copied into a vector that the returned function owns, because the array
    // behind an initializer_list is gone once this call ends.
    const auto flat = [](std::initializer_list<int> samples) {
        const std::vector<int> s(samples);
        return [s](int, int, int c) { return s[size_t(c)]; };
    };
    // Inks C 0, M 128, Y 255, K 64 are orange at three quarters light: 191, 95, 0.
    const QColor orange(191, 95, 0);
    QTest::newRow("grey") << encode(9, 7, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false, flat({200}))
                          << QColor(200, 200, 200);
    QTest::newRow("rgb") << encode(9, 7, 3, JCS_RGB, JCS_YCbCr, false, flat({30, 140, 220}))
                         << QColor(30, 140, 220);
    // With the Adobe marker the file holds 255 - ink, so these samples are the same inks as in the
    // plain row: 0, 128, 255 and 64. Green is then 127 * 191 / 255 = 95. Mixing up the two
    // conventions would give a different colour.
    QTest::newRow("cmyk, Adobe inverted")
        << encode(9, 7, 4, JCS_CMYK, JCS_CMYK, true, flat({255, 127, 0, 191})) << orange;
    QTest::newRow("cmyk, plain inks")
        << encode(9, 7, 4, JCS_CMYK, JCS_CMYK, false, flat({0, 128, 255, 64})) << orange;
    QTest::newRow("ycck, Adobe inverted")
        << encode(9, 7, 4, JCS_CMYK, JCS_YCCK, true, flat({255, 127, 0, 191})) << orange;
}

void TestJpeg::colourSpacesDecodeToRgb()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, expected);
    // Starts with text so that the check below shows a successful decoding clears the message.
    QString error = QStringLiteral("stale");
    const QImage image = decodeJpeg(bytes, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QVERIFY(error.isEmpty());
    // 9 x 7 is no multiple of JPEG's 8 x 8 blocks, so the padding of the edge blocks must be cut
    // off.
    QCOMPARE(image.size(), QSize(9, 7));
    QVERIFY(image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_RGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(8, 6), QPoint(4, 3)}) {
        const QColor got = image.pixelColor(at);
        // JPEG is lossy and the colour conversion rounds, hence 3 levels of leeway for each
        // channel.
        QVERIFY2(std::abs(got.red() - expected.red()) <= 3 &&
                     std::abs(got.green() - expected.green()) <= 3 &&
                     std::abs(got.blue() - expected.blue()) <= 3,
                 qPrintable(QStringLiteral("(%1, %2): got %3 %4 %5")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(got.red())
                                .arg(got.green())
                                .arg(got.blue())));
    }
}

// An odd width pads the picture's lines; every line must still start at its own row.
void TestJpeg::greyRowsKeepTheirPlace()
{
    constexpr int width = 13, height = 11;
    // Runs from 10 to 10 + 108 + 80 = 198, so each sample fits in a byte.
    const auto level = [](int x, int y) { return 10 + 9 * x + 8 * y; };
    const QByteArray bytes = encode(width, height, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, false,
                                    [&](int x, int y, int) { return level(x, y); });
    const QImage image = decodeJpeg(bytes);
    QCOMPARE(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb got = image.pixel(x, y);
            QCOMPARE(qRed(got), qGreen(got));
            QCOMPARE(qGreen(got), qBlue(got));
            // Neighbouring columns differ by 9 and neighbouring rows by 8. A leeway of 4 allows
            // for compression but still catches a line shifted by one pixel.
            QVERIFY2(std::abs(qRed(got) - level(x, y)) <= 4,
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(qRed(got))));
        }
    }
}

void TestJpeg::scansAreCounted_data()
{
    QTest::addColumn<int>("scans");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("10, as a camera writes") << 10 << true;
    // This row and the next stand on either side of the limit: the 100th scan is still accepted,
    // the 101st is not.
    QTest::newRow("100, the most taken") << 100 << true;
    QTest::newRow("101") << 101 << false;
    QTest::newRow("126") << 126 << false;
}

// Each scan is a pass over the whole picture: a cheap file of many scans costs seconds.
void TestJpeg::scansAreCounted()
{
    QFETCH(int, scans);
    QFETCH(bool, decodes);
    const QByteArray bytes = yomba::testing::progressiveJpeg(scans);
    // Makes sure the generated file really has the wanted number of scans; otherwise the limit
    // would be tested with the wrong input.
    QCOMPARE(countScans(bytes), scans);
    QString error;
    const QImage image = decodeJpeg(bytes, &error);
    QCOMPARE(!image.isNull(), decodes);
    if (decodes)
        QCOMPARE(image.size(), QSize(16, 16));
    else
        QCOMPARE(error, QStringLiteral("Picture has more than 100 scans"));
}

void TestJpeg::scaledWhileDecoding_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("atLeast");
    QTest::addColumn<QSize>("decoded");
    const QSize box(167, 165);
    // The decoder picks the smallest of the scales 1/8, 1/4, 1/2 and 1 at which both sides still
    // cover the box. 1400 / 8 = 175 covers 167 x 165.
    QTest::newRow("1/8 still covers the box") << QSize(1400, 1400) << box << QSize(175, 175);
    // 1/8 would give 125 x 100, less than the box; 1/4 gives 250 x 200.
    QTest::newRow("1/4: 1/8 would be too low") << QSize(1000, 800) << box << QSize(250, 200);
    // 335 / 2 = 167.5 and 331 / 2 = 165.5 round up to 168 x 166. The choice of scale has to use
    // the same rounding as the decoding.
    QTest::newRow("1/2, rounded up") << QSize(335, 331) << box << QSize(168, 166);
    // Half the width is 166, one less than the 167 needed, even though half the height, 200, would
    // do.
    QTest::newRow("one pixel short of 1/2") << QSize(332, 400) << box << QSize(332, 400);
    // Half the height is 85, so the low side keeps the picture at full size however wide it is.
    QTest::newRow("wide and low: full size") << QSize(2000, 170) << box << QSize(2000, 170);
    QTest::newRow("smaller than the box") << QSize(72, 72) << box << QSize(72, 72);
    QTest::newRow("no size asked: full size") << QSize(1000, 800) << QSize() << QSize(1000, 800);
}

void TestJpeg::scaledWhileDecoding()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, atLeast);
    QFETCH(QSize, decoded);
    const QByteArray bytes =
        encode(picture.width(), picture.height(), 3, JCS_RGB, JCS_YCbCr, false,
               [](int x, int y, int c) { return (x * 3 + y * 5 + c * 70) & 0xff; });
    QString error;
    const QImage image = decodeJpeg(bytes, &error, JpegDecoding{atLeast, nullptr});
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), decoded);
}

void TestJpeg::cancelStopsTheDecoding()
{
    const QByteArray bytes = storedBytes(QStringLiteral("about"));
    // Set before the call, so the decoder must notice the flag on its own and return no partial
    // picture.
    std::atomic<bool> cancel(true);
    QString error;
    QVERIFY(decodeJpeg(bytes, &error, JpegDecoding{QSize(), &cancel}).isNull());
    QCOMPARE(error, QStringLiteral("Decoding stopped"));
    // The same flag, now cleared, must not get in the way: a pointer alone does not stop the
    // decoding.
    cancel = false;
    QVERIFY(!decodeJpeg(bytes, &error, JpegDecoding{QSize(), &cancel}).isNull());
}

void TestJpeg::loadJpegFileCases_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // written to `file` unless null
    QTest::addColumn<bool>("loads");
    // A null array means that no file is written, which leaves the path missing or, for "folder",
    // a directory.
    QTest::newRow("missing") << "JANE.jpg" << QByteArray() << false;
    QTest::newRow("directory") << "folder" << QByteArray() << false;
    QTest::newRow("not a JPEG") << "BOB.jpg" << QByteArray("GIF89a...") << false;
    QTest::newRow("truncated") << "ANN.jpg" << storedBytes(QStringLiteral("about")).left(1000)
                               << false;
    QTest::newRow("good") << "TOM.jpg" << storedBytes(QStringLiteral("die2p")) << true;
}

void TestJpeg::loadJpegFileCases()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Made for each row, though just the "directory" row opens it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(file);
    if (!content.isNull()) {
        // The file object ends with this block, which closes the file and flushes its contents
        // before loadJpegFile() reads it.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), content.size());
    }
    QString error;
    const QImage image = loadJpegFile(path, &error);
    QCOMPARE(!image.isNull(), loads);
    // A message goes with each failure and is absent on success, so callers can rely on either
    // sign.
    QCOMPARE(error.isEmpty(), loads);
}

void TestJpeg::plainDieFaceHasItsPips_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("pips");
    for (int face = 1; face <= 6; ++face)
        QTest::addRow("face %d", face) << face << face;
    // Values on both sides of 1 to 6 give a blank face of the usual size instead of an error. With
    // 0 pips the range below allows no dark pixel at all.
    QTest::newRow("face 0 blank") << 0 << 0;
    QTest::newRow("face 7 blank") << 7 << 0;
}

void TestJpeg::plainDieFaceHasItsPips()
{
    QFETCH(int, face);
    QFETCH(int, pips);
    const QImage image = plainDieFace(face);
    QCOMPARE(image.size(), QSize(72, 72));
    // Counts the pixels darker than a quarter of the grey range.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 64;
    // A pip covers about 130 pixels.
    QVERIFY2(dark >= pips * 100 && dark <= pips * 160, qPrintable(QString::number(dark)));
    // Tells apart faces whose ranges overlap. Five pips cover about 650 pixels, which also lies
    // within the 600 to 960 allowed for six, but only odd faces have a pip at the centre.
    const bool centreDark = qGray(image.pixel(36, 36)) < 64;
    QCOMPARE(centreDark, pips % 2 == 1);
}

QTEST_MAIN(TestJpeg)
#include "tst_jpeg.moc"
