// Renders all 21 illustrations, each at 63 x 63 as the candidates show them
// and at its own size, into one PNG:  contact_sheet OUT.png

#include "window/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact-sheet.png");

    std::vector<std::unique_ptr<Picture>> pictures;
    for (int j = 0; j < 21; ++j)
        pictures.push_back(std::make_unique<Picture>(QStringLiteral(":/illustrations/%1.svg").arg(j, 2, 10, QLatin1Char('0'))));

    constexpr int gap = 8, small = 63, perRow = 7;
    // Top band: the 63 x 63 strip, three rows of seven as in the game.
    // Below: every picture at its own size, flowing in rows 1600 px wide.
    const int width = 1600;
    int x = gap, y = 3 * (small + gap) + 3 * gap, rowHeight = 0;
    std::vector<QPoint> places;
    for (const auto& p : pictures) {
        if (x + p->size().width() > width - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += p->size().width() + gap;
        rowHeight = std::max(rowHeight, p->size().height());
    }
    QImage sheet(width, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0xFF));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int j = 0; j < 21; ++j) {
        pictures[j]->paint(painter, QRectF(gap + (j % perRow) * (small + gap), gap + (j / perRow) * (small + gap), small, small));
        pictures[j]->paint(painter, QRectF(places[j], pictures[j]->size()));
    }
    painter.end();
    return sheet.save(out) ? 0 : 1;
}
