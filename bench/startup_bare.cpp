// The floor: a bare Qt Widgets window of the game's own size (the design's
// client area, 814 x 663), in the window's colour, showing one line of text
// as any window of the game must (the desktop's fonts found, one face
// opened, a few glyphs drawn).

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Vorlane"));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(814, 663);
    window.show();
    return app.exec();
}
