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

//: Told to a screen reader when the player makes the target steady (Ctrl+T): the cell to guess stays lit instead of blinking. In kana, as it is read aloud.
const char* const steadyOn = QT_TRANSLATE_NOOP("readings", "あてるマス てんめつ なし");
//: Told to a screen reader when the player makes the target blink again (Ctrl+T). In kana, as it is read aloud.
const char* const steadyOff = QT_TRANSLATE_NOOP("readings", "あてるマス てんめつ あり");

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

QString steadyTarget(bool steady)
{
    return QCoreApplication::translate("readings", steady ? steadyOn : steadyOff);
}

}  // namespace commands_said
