// The yardstick for the game's start-up: a bare window of the board's shape (a main window
// with five menus and about 130 read-only line edits in a 611 x 459 client area), shown at
// once, with nothing else loaded.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* caption : {"&Game", "&Players", "&Sounds", "&Options", "&About"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(caption));
        menu->addAction(QStringLiteral("&Item"));
    }

    auto* client = new QWidget(&window);
    client->setFixedSize(611, 459);
    window.setCentralWidget(client);

    // Seven columns of eighteen cells, plus a couple more: the board's count.
    constexpr int kColumns = 7;
    constexpr int kRows = 18;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            auto* cell = new QLineEdit(client);
            cell->setGeometry(111 + 52 * column, 39 + 20 * row, 32, 17);
            cell->setFrame(false);
            cell->setReadOnly(true);
            cell->setAlignment(Qt::AlignCenter);
        }
    }
    for (int extra = 0; extra < 4; ++extra) {
        auto* cell = new QLineEdit(client);
        cell->setGeometry(436 + 40 * (extra % 2), 300 + 24 * (extra / 2), 32, 17);
        cell->setReadOnly(true);
    }

    window.show();
    return app.exec();
}
