#pragma once

// JPEG files made with libjpeg for the tests and benchmarks of the decoder.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace yomba::testing {

struct JpegEncoding {
    int width = 16;
    int height = 16;
    int components = 3;
    J_COLOR_SPACE input = JCS_RGB;
    J_COLOR_SPACE stored = JCS_YCbCr; // the colour space written into the file
    bool adobeMarker = false;         // for CMYK input
    int quality = 100;
    bool fullChroma = false;            // colour components at full resolution
    std::vector<jpeg_scan_info> script; // the scans of a progressive file; empty: baseline
};

// Encodes a picture whose samples come from `sample(x, y, component)`.
inline QByteArray encodeJpeg(const JpegEncoding& how,
                             const std::function<int(int, int, int)>& sample)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(how.width);
    cinfo.image_height = JDIMENSION(how.height);
    cinfo.input_components = how.components;
    cinfo.in_color_space = how.input;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, how.stored);
    cinfo.write_Adobe_marker = how.adobeMarker ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, how.quality, TRUE);
    if (how.fullChroma) {
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    }
    if (!how.script.empty()) {
        cinfo.scan_info = how.script.data();
        cinfo.num_scans = int(how.script.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(how.width) * size_t(how.components));
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < how.width; ++x)
            for (int c = 0; c < how.components; ++c)
                row[size_t(x * how.components + c)] = JSAMPLE(sample(x, y, c));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// One scan of a progressive script: components, the coefficients Ss..Se, and the bits Ah, Al.
inline jpeg_scan_info scan(std::initializer_list<int> components, int ss, int se, int ah, int al)
{
    jpeg_scan_info s{};
    for (const int c : components)
        s.component_index[s.comps_in_scan++] = c;
    s.Ss = ss;
    s.Se = se;
    s.Ah = ah;
    s.Al = al;
    return s;
}

// A grey 16 x 16 progressive picture of exactly `scans` scans (at least 5): the DC by
// successive approximation, single AC coefficients each in a first and a refining scan, and
// the remaining coefficients in one scan.
inline QByteArray progressiveJpeg(int scans)
{
    JpegEncoding how;
    how.components = 1;
    how.input = JCS_GRAYSCALE;
    how.stored = JCS_GRAYSCALE;
    const int dcBits = scans % 2 == 0 ? 2 : 1; // DC scans: dcBits + 1
    how.script.push_back(scan({0}, 0, 0, 0, dcBits));
    for (int bit = dcBits; bit > 0; --bit)
        how.script.push_back(scan({0}, 0, 0, bit, bit - 1));
    const int single = (scans - (dcBits + 1) - 1) / 2;
    for (int k = 1; k <= single; ++k) {
        how.script.push_back(scan({0}, k, k, 0, 1));
        how.script.push_back(scan({0}, k, k, 1, 0));
    }
    how.script.push_back(scan({0}, single + 1, 63, 0, 0));
    return encodeJpeg(how, [](int x, int y, int) { return (x * 16 + y * 7) & 0xff; });
}

} // namespace yomba::testing
