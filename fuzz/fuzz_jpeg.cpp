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
    return 0;
}
