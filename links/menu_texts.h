#pragma once
// The words the desktop's menu and software centre show for the game, in
// the design's Japanese: the game itself does not show them. They are here
// so that each catalogue translates them with the game's texts; the build
// writes the desktop entry and the AppStream data from the catalogues
// (links/desktop/catalogue_texts.py), each text under the language's own
// tag. Each is told by its field (the disambiguation), which the two
// templates name ({{Name}} in vorlane.desktop.in, vorlane.metainfo.xml.in).

#include <QCoreApplication>
#include <array>

namespace links::menu {

struct Field {
    const char* source;  // the text, in the design's Japanese
    const char* key;     // the field, as the templates name it (the disambiguation)
    QString translated() const { return QCoreApplication::translate("menu", source, key); }
};

//: The game's name in the desktop's menu and the software centre (the desktop entry's Name, AppStream's <name>): the game's name, Vorlane, as written in this language; 25 characters at most.
inline const Field name = QT_TRANSLATE_NOOP3("menu", "Vorlane ボーレーン", "Name");
//: What kind of program it is, in the desktop's menu (GenericName): a few words, 30 characters at most, without the game's name.
inline const Field genericName = QT_TRANSLATE_NOOP3("menu", "環境イラスト記憶ゲーム", "GenericName");
//: A line on the game in the desktop's menu (Comment), shown as a tooltip: what the player does, remember the pictures and name the one that was in the blinking cell; one sentence without a full stop, 80 characters at most.
inline const Field comment = QT_TRANSLATE_NOOP3("menu", "地球環境のイラストを覚えて、点滅したマスの絵を当てるゲーム", "Comment");
//: The words a menu's and a software centre's search finds the game by (Keywords, <keyword>): words in this language, each followed by a semicolon (;), no semicolon inside a word, five or six of them.
inline const Field keywords = QT_TRANSLATE_NOOP3("menu", "記憶;イラスト;環境;地球;温暖化;", "Keywords");
//: A line on the game in the software centre (<summary>), which shows 35 characters of it at most: no full stop at its end.
inline const Field summary = QT_TRANSLATE_NOOP3("menu", "地球環境のイラストを覚えて当てるゲーム", "summary");
//: Who makes the game, in the software centre (<developer><name>).
inline const Field developer = QT_TRANSLATE_NOOP3("menu", "Vorlane の開発者", "developer");
//: The software centre's description, paragraph 1 of 3 (<p>): how a level is played. Plain sentences, no markup; keep the numbers as they are (12 cells, 5 seconds, 21 pictures, 5 levels).
inline const Field description1 = QT_TRANSLATE_NOOP3("menu", "12 マスのうちいくつかが 5 秒間だけ開きます。閉じたあとに点滅するマスのイラストを、下に並んだ 21 枚から当ててください。5 つのレベルをすべて当てると特別なエンディングがあります。", "description 1");
//: The software centre's description, paragraph 2 of 3 (<p>): mouse, keyboard and screen reader, F1 for the read-me, and the language the game speaks. Plain sentences, no markup.
inline const Field description2 = QT_TRANSLATE_NOOP3("menu", "マウスでもキーボードだけでも遊べます。画面に出ることはスクリーンリーダーがすべて読み上げます。F1 キーでお読みくださいが開きます。ゲームはデスクトップの言語で表示されます（その言語がなければ英語）。", "description 2");
//: The software centre's description, paragraph 3 of 3 (<p>): the window's size, its keys (F11, Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+M, Ctrl+H, Ctrl+T; keep the keys' names as they are written on a keyboard), the menu that lists them and the notice of a change, and that the choices are remembered. Plain sentences, no markup.
inline const Field description3 = QT_TRANSLATE_NOOP3("menu", "ウィンドウは好きな大きさにでき、全画面（F11）にもなり、ゲーム全体がいっしょに大きくなります。Ctrl+プラスと Ctrl+マイナスで拡大・縮小、Ctrl+0 でもとの大きさ、Ctrl+M で音を消したり出したり、Ctrl+H でハイコントラスト、Ctrl+T で当てるマスを点滅させずに光ったままにできます（この二つはデスクトップの設定にも従います）。メニュー（メニューキー、Shift+F10、右クリック）にこれらがキーといっしょに並び、変えるたびに短いお知らせが出ます。これらの設定は次に遊ぶときまで覚えています。", "description 3");
//: The caption of the software centre's first screenshot (<caption>): the start, twelve covered cells and the first level's label as this language shows it; one line, 60 characters at most.
inline const Field screenshot1 = QT_TRANSLATE_NOOP3("menu", "はじめ：12 のマスと「Lebel 1」", "screenshot 1");
//: The caption of the second screenshot (<caption>): a question, which picture was in the blinking cell; one line, 60 characters at most.
inline const Field screenshot2 = QT_TRANSLATE_NOOP3("menu", "問題：点滅しているマスにあったイラストはどれ？", "screenshot 2");
//: The caption of the third screenshot (<caption>): a right answer, and the next level can be played; one line, 60 characters at most.
inline const Field screenshot3 = QT_TRANSLATE_NOOP3("menu", "正解すると、次のレベルが遊べます", "screenshot 3");
//: The caption of the fourth screenshot (<caption>): the finale's slogan with its three pictures, after all five levels are won; one line, 60 characters at most.
inline const Field screenshot4 = QT_TRANSLATE_NOOP3("menu", "5 つのレベルをすべて当てたあとのエンディング：標語と 3 枚のイラスト", "screenshot 4");

inline const std::array<const Field*, 13> fields{&name, &genericName, &comment, &keywords, &summary,
                                                 &developer, &description1, &description2, &description3,
                                                 &screenshot1, &screenshot2, &screenshot3, &screenshot4};

}  // namespace links::menu
