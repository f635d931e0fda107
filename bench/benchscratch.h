#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// The first call makes a temporary folder, kept for the process, and makes it the current
// directory, where the game reads and writes its files; later calls do nothing. Exits when it
// cannot.
inline void enterScratchFolder()
{
    static QTemporaryDir dir;
    static bool entered = false;
    if (!entered) {
        if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
            std::fprintf(stderr, "cannot make a temporary directory\n");
            std::exit(1);
        }
        entered = true;
    }
}
