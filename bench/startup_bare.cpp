// The reference: a bare Qt window showing one label.

#include "first_paint.h"

#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Vorlane"));
    FirstPaint watch(&label);
    label.show();
    return app.exec();
}
