// Scales the program's icon to one of the smaller sizes the desktop's icon theme wants.
//   scaleicon <in.png> <out.png> <size>

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <in.png> <out.png> <size>\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int size = QString::fromLatin1(argv[3]).toInt();
    if (icon.isNull() || size <= 0) {
        std::fprintf(stderr, "scaleicon: cannot read %s or bad size %s\n", argv[1], argv[3]);
        return 1;
    }
    const QImage scaled = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "scaleicon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
