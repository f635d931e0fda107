/*
 * Creates the Qt application, then passes on the arguments without the program's name.
 */
#include <QCoreApplication>

#include "tablecommand.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return yomba::runTableCommand(QCoreApplication::arguments().mid(1));
}
