// The floor: a bare Qt Widgets window of the game's own size (the design's
// client area, 814 x 663), in the window's colour.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(814, 663);
    window.show();
    return app.exec();
}
