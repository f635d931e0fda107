// Any bytes through decodeJpeg: a picture without message, or a null image with one.
#include "check.h"
#include "jpeg.h"

#include <cstddef>
#include <cstdint>

using namespace yomba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const QImage image = decodeJpeg(bytes, &error);
    if (image.isNull()) {
        FUZZ_CHECK(!error.isEmpty());
    } else {
        FUZZ_CHECK(error.isEmpty());
        FUZZ_CHECK(qint64(image.width()) * image.height() <= 50LL * 1000 * 1000);
    }
    // Scaled as for a player's picture: the same verdict, and a size that still covers the
    // box unless the picture is smaller, and is a power-of-two fraction of the full size.
    const QSize box(167, 165);
    QString scaledError;
    const QImage scaled = decodeJpeg(bytes, &scaledError, JpegDecoding{box, nullptr});
    FUZZ_CHECK(scaled.isNull() == image.isNull());
    if (!image.isNull()) {
        const bool smaller = image.width() < box.width() || image.height() < box.height();
        FUZZ_CHECK(smaller ? scaled.size() == image.size()
                           : scaled.width() >= box.width() && scaled.height() >= box.height());
        bool fraction = false;
        for (const int denom : {1, 2, 4, 8})
            fraction = fraction || (scaled.width() == (image.width() + denom - 1) / denom &&
                                    scaled.height() == (image.height() + denom - 1) / denom);
        FUZZ_CHECK(fraction);
    }
    return 0;
}
