// The version block the executable carries in its own ELF section, read back by vinfof.cpp.
// Layout: the magic "YVINFO1\0", the fixed file version as two little-endian 32-bit words
// (most, then least significant), then pairs of NUL-terminated Latin-1 strings (the query
// path, the value), ended by an empty path.

#ifndef YOMBA_VERSION_MAJOR
#error "YOMBA_VERSION_MAJOR and its siblings come from the project version (app/CMakeLists.txt)"
#endif

#define YOMBA_STR2(x) #x
#define YOMBA_STR(x) YOMBA_STR2(x)
#define YOMBA_VERSION_TEXT                                                                         \
    YOMBA_STR(YOMBA_VERSION_MAJOR)                                                                 \
    "." YOMBA_STR(YOMBA_VERSION_MINOR) "." YOMBA_STR(YOMBA_VERSION_PATCH) "." YOMBA_STR(           \
        YOMBA_VERSION_TWEAK)

namespace {

constexpr unsigned kMs = (YOMBA_VERSION_MAJOR << 16) | YOMBA_VERSION_MINOR;
constexpr unsigned kLs = (YOMBA_VERSION_PATCH << 16) | YOMBA_VERSION_TWEAK;

constexpr char kStrings[] = "\\StringFileInfo\\040904E4\\InternalName\0"
                            "Yomba\0"
                            "\\StringFileInfo\\040904E4\\FileVersion\0" YOMBA_VERSION_TEXT "\0"
                            "\\StringFileInfo\\040904E4\\ProductName\0"
                            "Yomba, A Dice Game of Skill and Luck\0"
                            "\\StringFileInfo\\040904E4\\ProductVersion\0" YOMBA_VERSION_TEXT "\0";

struct VersionBlock {
    char magic[8];
    unsigned char fixed[8];
    char strings[sizeof(kStrings)]; // the literal's own NUL is the closing empty path
};

constexpr unsigned char byteOf(unsigned v, int i)
{
    return static_cast<unsigned char>(v >> (8 * i));
}

template <unsigned long N> constexpr VersionBlock makeBlock(const char (&s)[N])
{
    VersionBlock b{{'Y', 'V', 'I', 'N', 'F', 'O', '1', '\0'},
                   {byteOf(kMs, 0), byteOf(kMs, 1), byteOf(kMs, 2), byteOf(kMs, 3), byteOf(kLs, 0),
                    byteOf(kLs, 1), byteOf(kLs, 2), byteOf(kLs, 3)},
                   {}};
    for (unsigned long i = 0; i < N; ++i)
        b.strings[i] = s[i];
    return b;
}

// "used" keeps the otherwise unreferenced block in the object file and the executable.
__attribute__((section(".yomba_version"), used)) const VersionBlock yombaVersionBlock =
    makeBlock(kStrings);

} // namespace
