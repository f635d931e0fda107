// Any bytes as a WAV file through the header reader that bounds a synchronous sound's wait.
#include "check.h"
#include "wavheader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

using namespace yomba;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const std::optional<qint64> ms = wavLengthMs(file);
    // At least one byte a second: no length beyond 1000 ms for each byte of samples present.
    if (ms)
        FUZZ_CHECK(*ms >= 0 && *ms <= qint64(size) * 1000);
    return 0;
}
