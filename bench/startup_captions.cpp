// The floor of the game's text: the bare window (startup_bare.cpp) that
// also draws the nine captions of the game's first frame, each in its face,
// size and style, colour and place, in the desktop's language as the game
// speaks it (its catalogue loaded): the title in large bold italic, the
// levels in bold, the links in bold italic, all underlined but the title.
// No controls, no fitting to the ink, no game: what the game's start costs
// beyond this is its own.

#include "desktop/bundled_fonts.h"
#include "desktop/language.h"
#include "window/design.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Captions : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        using namespace design;
        QPainter painter(this);
        const auto draw = [&](const LabelDesign& d, const QFont& font) {
            painter.setFont(font);
            painter.setPen(d.colour);
            painter.drawText(twips(d.left, d.top, d.width, d.height).topLeft() + QPoint(0, QFontMetrics(font).ascent()),
                             d.text());
        };
        const QFont level = gothicFont(linkPoints, {.bold = true, .underline = true});
        for (const LabelDesign& d : levels)
            draw(d, level);
        draw(title, gothicFont(titlePoints, {.bold = true, .italic = true}));
        const QFont link = gothicFont(linkPoints, {.bold = true, .italic = true, .underline = true});
        for (const LabelDesign* d : {&readMe, &homePage, &retry})
            draw(*d, link);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The game's fonts, as the game loads them.
    bundled_fonts::apply(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    language::useDesktop();
    Captions window;
    QPalette palette;
    palette.setColor(QPalette::Window, design::windowColour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(814, 663);
    window.show();
    return app.exec();
}
