#pragma once
// Stand-ins for sound, the desktop's opener and the random generator.

#include "services/shell.h"
#include "services/random_source.h"
#include "services/sound_commands.h"

#include <QMap>
#include <QStringList>
#include <deque>
#include <string>
#include <vector>

class RecordingSound : public SoundCommands {
public:
    void send(std::string_view command) override { commands.emplace_back(command); }
    std::vector<std::string> commands;
    int count(std::string_view command) const
    {
        return int(std::count(commands.begin(), commands.end(), command));
    }
};

class RecordingShell : public Shell {
public:
    struct Open {
        QString verb, file, workingDir;
    };

    QString programFolder() override
    {
        ++folderLookups;
        return folder;
    }
    QString environment(const QString& name) override { return env.value(name); }
    bool open(const QString& verb, const QString& file, const QString& workingDir) override
    {
        opened.push_back({verb, file, workingDir});
        return result;
    }

    QString folder = QStringLiteral("/opt/vorlane");
    QMap<QString, QString> env;
    bool result = true;
    int folderLookups = 0;
    std::vector<Open> opened;
};

// Draws from a script; each value picks an index out of n, as the game's
// integer-part rule turns it into one. Once the script runs out, draws
// come from the fallback generator.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(RandomSource& fallback) : fallback_(fallback) {}

    void pick(int index, int n) { script_.push_back((float(index) + 0.5f) / float(n)); }
    void reseed() override
    {
        ++reseeds;
        fallback_.reseed();
    }
    float next() override
    {
        if (script_.empty())
            return fallback_.next();
        const float value = script_.front();
        script_.pop_front();
        return value;
    }
    bool exhausted() const { return script_.empty(); }
    int reseeds = 0;

private:
    RandomSource& fallback_;
    std::deque<float> script_;
};
