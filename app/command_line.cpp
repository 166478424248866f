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
        "A picture memory game about the global environment, for children and adults.\n"
#ifdef _WIN32
        "Japanese by design; it speaks Windows' display language where it has that\n"
        "language, else English. Its languages: %1.\n"
#else
        "Japanese by design; it speaks the desktop's language where it has that\n"
        "language, else English (Japanese where the session names none: C, POSIX).\n"
        "Its languages: %1; LANGUAGE=en, for one, chooses.\n"
#endif
        "It can be played with the mouse, with the keyboard alone (F1 opens the\n"
        "read-me) and with a screen reader; the manual page vorlane(6) lists the keys.\n"
        "F11 fullscreen; Ctrl+plus, Ctrl+minus zoom, Ctrl+0 the game's own size;\n"
        "Ctrl+M sound off and on; Ctrl+H high contrast on and off (otherwise the\n"
        "desktop's setting).\n"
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
        // As Qt's own errors read ("vorlane: Unknown option 'level'.").
        const QString message = QStringLiteral("vorlane: unexpected argument '%1' (vorlane takes no arguments)")
                                    .arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::exit(1);
    }
}
