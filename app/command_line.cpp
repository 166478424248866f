#include "command_line.h"

#include "desktop/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

void command_line::read(const QCoreApplication& app)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLANE_VERSION));
    QCommandLineParser parser;
    const QString languages = (QStringList{language::source} + language::catalogues()).join(QStringLiteral(", "));
    parser.setApplicationDescription(QStringLiteral(
        "A picture-recall game about the global environment, Japanese by design.\n"
#ifdef _WIN32
        "It speaks Windows' display language where it has that language, else English;\n"
        "its languages: %1.\n"
#else
        "It speaks the desktop's language where it has that language, else English\n"
        "(LANGUAGE=en chooses one); its languages: %1.\n"
#endif
        "Played with the mouse or the keyboard (F1 opens the read-me), and with a screen\n"
        "reader; the manual page vorlane(6) tells the keys.\n"
        "F11 fullscreen; Ctrl+plus, Ctrl+minus zoom, Ctrl+0 the game's own size;\n"
        "Ctrl+M sound off and on; Ctrl+H high contrast (else the desktop's setting).\n"
#ifdef _WIN32
        "These choices are kept in %APPDATA%\\Vorlane\\vorlane.ini.")
#else
        "These choices are kept in $XDG_CONFIG_HOME/vorlane/ (else ~/.config/vorlane/).")
#endif
                                         .arg(languages));
    parser.addHelpOption();
    parser.addVersionOption();
    // Prints and exits: 0 for --help and --version, 1 for an option that is
    // neither ours nor Qt's, or for an argument, as the game takes none.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        const QString message = QStringLiteral("Unexpected argument: %1 (vorlane takes none)")
                                    .arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::exit(1);
    }
}
