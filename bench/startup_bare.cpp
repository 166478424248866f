// The reference: a bare Qt window showing one label.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Vorlane"));
    label.show();
    return app.exec();
}
