// Prints every text a screen reader is given in a whole game (heard.h), in
// the desktop's language as the program speaks it (LANGUAGE=fr spoken),
// one a line: what it is (name, description, announcement), a tab, the
// text. The announcements heard through espeak-ng's voice of the language:
//   LANGUAGE=fr spoken | sed -n 's/^announcement\t//p' | espeak-ng -v fr -s 175

#include "heard.h"
#include "desktop/language.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", VORLANE_OFFSCREEN);
    QApplication app(argc, argv);
    language::useDesktop();
    for (const Heard& heard : everythingHeard())
        std::printf("%s\t%s\n", qPrintable(heard.what), heard.text.toUtf8().constData());
    return 0;
}
