#pragma once
// What is kept of the player's choices, one entry a setting, as a KDE
// .kcfg file declares them: the key in the file, the type, the default and
// the limits. The file holds the values as text; a value outside its
// setting's limits is read as no value at all.

#include <QString>
#include <array>
#include <optional>

namespace settings {

enum class Type {
    Bool,    // "true" or "false"
    Int,     // a decimal number from minimum to maximum
    Choice,  // one of the choices' names
};

struct Setting {
    const char* key;
    Type type;
    // The value when the file has none, as the file writes it; empty where
    // the default is not a value of its own (the desktop's contrast, the
    // size the window opens at).
    const char* defaultValue;
    int minimum = 0;
    int maximum = 0;
    std::array<const char*, 2> choices{};
};

// Sound on or off.
inline constexpr Setting soundOn{"sound/on", Type::Bool, "true"};
// High contrast as the player chose it by hand; none: as the desktop asks.
inline constexpr Setting contrastChosen{"contrast/chosen", Type::Choice, "", 0, 0, {"high", "normal"}};
// The window's size when it is neither fullscreen nor maximised, in pixels;
// written only both together.
inline constexpr Setting windowWidth{"window/width", Type::Int, "", 1, 1 << 15};
inline constexpr Setting windowHeight{"window/height", Type::Int, "", 1, 1 << 15};
// Whether the window is fullscreen.
inline constexpr Setting fullScreen{"window/fullscreen", Type::Bool, "false"};

inline constexpr std::array<const Setting*, 5> all{&soundOn, &contrastChosen, &windowWidth, &windowHeight, &fullScreen};

// The text if it is a value the setting may hold; nothing otherwise.
inline std::optional<QString> valid(const Setting& setting, const QString& text)
{
    switch (setting.type) {
    case Type::Bool:
        if (text == QLatin1String("true") || text == QLatin1String("false"))
            return text;
        return std::nullopt;
    case Type::Int: {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok && value >= setting.minimum && value <= setting.maximum)
            return QString::number(value);
        return std::nullopt;
    }
    case Type::Choice:
        for (const char* choice : setting.choices)
            if (choice && text == QLatin1String(choice))
                return text;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace settings
