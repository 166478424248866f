#include "commands_said.h"

#include <QCoreApplication>

namespace {

//: Told to a screen reader when the player turns all sound off (Ctrl+M).
const char* const soundOff = QT_TRANSLATE_NOOP("readings", "サウンド オフ");
//: Told to a screen reader when the player turns the sound on again (Ctrl+M).
const char* const soundOn = QT_TRANSLATE_NOOP("readings", "サウンド オン");
//: Told to a screen reader when the player turns high contrast on (Ctrl+H).
const char* const contrastOn = QT_TRANSLATE_NOOP("readings", "ハイコントラスト オン");
//: Told to a screen reader when the player turns high contrast off (Ctrl+H).
const char* const contrastOff = QT_TRANSLATE_NOOP("readings", "ハイコントラスト オフ");

}  // namespace

namespace commands_said {

QString sound(bool on)
{
    return QCoreApplication::translate("readings", on ? soundOn : soundOff);
}

QString contrast(bool high)
{
    return QCoreApplication::translate("readings", high ? contrastOn : contrastOff);
}

}  // namespace commands_said
