#pragma once
// The words the desktop's menu and software centre show for the game
// (links/desktop/vorlane.desktop.in, vorlane.metainfo.xml.in), in the
// design's Japanese: the game itself does not show them. They are here so
// that each catalogue translates them with the game's texts; a test holds
// the two files in step with every catalogue.

#include <QCoreApplication>

namespace links::menu {

//: The game's name in the desktop's menu and the software centre (Name, <name>).
inline const char* const name = QT_TRANSLATE_NOOP("menu", "Vorlane ボーレーン");
//: What kind of program it is, in the desktop's menu (GenericName).
inline const char* const genericName = QT_TRANSLATE_NOOP("menu", "環境イラスト記憶ゲーム");
//: A line on the game in the desktop's menu (Comment): what the player does, remember the pictures and name the one that was in the blinking cell.
inline const char* const comment = QT_TRANSLATE_NOOP("menu", "地球環境のイラストを覚えて、点滅したマスの絵を当てるゲーム");
//: A line on the game in the software centre (<summary>), which shows about 35 characters of it.
inline const char* const summary = QT_TRANSLATE_NOOP("menu", "地球環境のイラストを覚えて当てるゲーム");

}  // namespace links::menu
