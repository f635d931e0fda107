#pragma once

// A progressive JPEG of a chosen number of scans, for the tests of the decoder's scan limit.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace yomba::testing {

// A grey 16 x 16 progressive picture of exactly `scans` scans (at least 5): the DC by
// successive approximation, single AC coefficients each in a first and a refining scan, and
// the remaining coefficients in one scan.
inline QByteArray progressiveJpeg(int scans)
{
    std::vector<jpeg_scan_info> script;
    auto add = [&script](int ss, int se, int ah, int al) {
        jpeg_scan_info s{};
        s.comps_in_scan = 1;
        s.component_index[0] = 0;
        s.Ss = ss;
        s.Se = se;
        s.Ah = ah;
        s.Al = al;
        script.push_back(s);
    };
    const int dcBits = scans % 2 == 0 ? 2 : 1; // DC scans: dcBits + 1
    add(0, 0, 0, dcBits);
    for (int bit = dcBits; bit > 0; --bit)
        add(0, 0, bit, bit - 1);
    const int single = (scans - (dcBits + 1) - 1) / 2;
    for (int k = 1; k <= single; ++k) {
        add(k, k, 0, 1);
        add(k, k, 1, 0);
    }
    add(single + 1, 63, 0, 0);

    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    cinfo.scan_info = script.data();
    cinfo.num_scans = int(script.size());
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(16);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < 16; ++x)
            row[size_t(x)] = JSAMPLE((x * 16 + int(cinfo.next_scanline) * 7) & 0xff);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace yomba::testing
