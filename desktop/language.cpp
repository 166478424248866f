#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace language {

namespace {

// Where the build puts the compiled catalogues, among the program's resources.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString cataloguePrefix = QStringLiteral("vorlane_");

QString spoken = source;
QTranslator* installed = nullptr;

// "en" of "en-US", "en_US.UTF-8" or "en".
QString languageOf(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0)
        .toLower();
}

}  // namespace

QString choose(const QStringList& desktop, const QStringList& catalogues)
{
    if (desktop.isEmpty())
        return source;
    const QString first = desktop.first().section(QLatin1Char('.'), 0, 0);
    if (first == QLatin1String("C") || first == QLatin1String("POSIX") || first.isEmpty())
        return source;
    for (const QString& name : desktop) {
        const QString language = languageOf(name);
        if (language == source || catalogues.contains(language))
            return language;
    }
    return fallback;
}

QStringList catalogues()
{
    // The names are matched by hand: a wildcard filter would have Qt build a
    // regular expression, loading and running the regular-expression
    // library (half a megabyte of its pages) at every start. Listed once:
    // the program's resources do not change.
    static const QStringList languages = [] {
        QStringList found;
        const QString suffix = QStringLiteral(".qm");
        for (const QString& file : QDir(catalogueFolder).entryList(QDir::Files, QDir::Name))
            if (file.startsWith(cataloguePrefix) && file.endsWith(suffix) && file.size() > cataloguePrefix.size() + suffix.size())
                found << file.mid(cataloguePrefix.size()).chopped(suffix.size());
        return found;
    }();
    return languages;
}

bool use(const QString& language)
{
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    spoken = source;
    if (language == source)
        return true;
    auto* translator = new QTranslator;
    if (!translator->load(cataloguePrefix + language, catalogueFolder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    spoken = language;
    return true;
}

QString current()
{
    return spoken;
}

QString useDesktop()
{
    use(choose(QLocale::system().uiLanguages(), catalogues()));
    return current();
}

}  // namespace language
