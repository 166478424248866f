<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>actions</name>
    <message>
        <source>フルスクリーン</source>
        <extracomment>A command: the window fills the screen, or no longer does (a switch, F11).</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>拡大</source>
        <extracomment>A command: the game drawn one step larger (Ctrl+plus).</extracomment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>縮小</source>
        <extracomment>A command: the game drawn one step smaller (Ctrl+minus).</extracomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>元の大きさ</source>
        <extracomment>A command: the window back to the game&apos;s own size (Ctrl+0).</extracomment>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>サウンド</source>
        <extracomment>A command: all sound on or off (a switch, Ctrl+M).</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>ハイコントラスト</source>
        <extracomment>A command: high contrast on or off, whatever the desktop asks (a switch, Ctrl+H).</extracomment>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>当てるマスを点滅させない</source>
        <extracomment>A command: the cell to guess stays lit for the whole question instead of blinking, whatever the desktop asks (a switch, Ctrl+T).</extracomment>
        <translation>Casilla fija</translation>
    </message>
    <message>
        <source>お読みください</source>
        <extracomment>A command: opens the read-me, as the read-me link does (F1).</extracomment>
        <translation>Léeme</translation>
    </message>
</context>
<context>
    <name>notices</name>
    <message>
        <source>ズーム %1%</source>
        <extracomment>The notice shown for a moment after a zoom key: the game&apos;s size now, in per cent of its own (%1).</extracomment>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>サウンド オン</source>
        <extracomment>The notice shown for a moment after Ctrl+M turns the sound on.</extracomment>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>サウンド オフ</source>
        <extracomment>The notice shown for a moment after Ctrl+M turns the sound off.</extracomment>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>ハイコントラスト オン</source>
        <extracomment>The notice shown for a moment after Ctrl+H turns high contrast on.</extracomment>
        <translation>Alto contraste activado</translation>
    </message>
    <message>
        <source>ハイコントラスト オフ</source>
        <extracomment>The notice shown for a moment after Ctrl+H turns high contrast off.</extracomment>
        <translation>Alto contraste desactivado</translation>
    </message>
    <message>
        <source>当てるマス 点滅なし</source>
        <extracomment>The notice shown for a moment after Ctrl+T makes the target steady: the cell to guess stays lit instead of blinking.</extracomment>
        <translation>Casilla fija activada</translation>
    </message>
    <message>
        <source>当てるマス 点滅あり</source>
        <extracomment>The notice shown for a moment after Ctrl+T makes the target blink again.</extracomment>
        <translation>Casilla fija desactivada</translation>
    </message>
</context>
<context>
    <name>design</name>
    <message>
        <source>vorlane</source>
        <extracomment>The window&apos;s title, which the desktop and a screen reader name it by.</extracomment>
        <translation>vorlane</translation>
    </message>
    <message>
        <source>Lebel 1</source>
        <extracomment>Level 1 of 5, a link that starts the level. The Japanese keeps the design&apos;s spelling, &quot;Lebel&quot;. At most about 12 characters: the five labels stand at the right of the board, and a longer one runs off the window.</extracomment>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Lebel 2</source>
        <extracomment>Level 2 of 5, a link that starts the level. At most about 12 characters, as &quot;Lebel 1&quot;.</extracomment>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Lebel 3</source>
        <extracomment>Level 3 of 5, a link that starts the level. At most about 12 characters, as &quot;Lebel 1&quot;.</extracomment>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Lebel 4</source>
        <extracomment>Level 4 of 5, a link that starts the level. At most about 12 characters, as &quot;Lebel 1&quot;.</extracomment>
        <translation>Nivel 4</translation>
    </message>
    <message>
        <source>Lebel Sp</source>
        <extracomment>The last level (Sp for special), a link that starts it. At most about 12 characters, as &quot;Lebel 1&quot;.</extracomment>
        <translation>Nivel Sp</translation>
    </message>
    <message>
        <source>Lebel Sp</source>
        <comment>read</comment>
        <extracomment>The last level&apos;s label as a screen reader says it: the word its short form stands for, as a voice spells an abbreviation out letter by letter (&quot;Level S P&quot;).</extracomment>
        <translation>Nivel especial</translation>
    </message>
    <message>
        <source>Vorlane</source>
        <extracomment>The game&apos;s name, large at the top of the window.</extracomment>
        <translation>Vorlane</translation>
    </message>
    <message>
        <source>点滅している環境イラストを当ててください</source>
        <extracomment>The question under the board, shown while one covered cell blinks: name the picture that was in it (one line, about 40 characters at most).</extracomment>
        <translation>¿Qué había en la casilla que parpadea?</translation>
    </message>
    <message>
        <source>てんめつしている かんきょうイラストを あててください</source>
        <extracomment>The question under the board, as read aloud by a screen reader.</extracomment>
        <translation>¿Qué había en la casilla que parpadea?</translation>
    </message>
    <message>
        <source>お読みください</source>
        <extracomment>The link that opens the read-me (please read).</extracomment>
        <translation>Léeme</translation>
    </message>
    <message>
        <source>およみください</source>
        <extracomment>The read-me link, as read aloud by a screen reader.</extracomment>
        <translation>Léeme</translation>
    </message>
    <message>
        <source>リ ト ラ イ</source>
        <extracomment>The link that starts the game over (retry, its letters spaced apart in Japanese).</extracomment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>リトライ</source>
        <extracomment>The Retry link, as read aloud by a screen reader.</extracomment>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>ホームページ</source>
        <extracomment>The link that opens the game&apos;s home page in the browser.</extracomment>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>finale</name>
    <message>
        <source>お</source>
        <comment>message, cover 1 of 12</comment>
        <extracomment>Cover 1 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！ (congratulations, complete conquest): a phrase of exactly 12 characters, one large on each cover, in three rows of four read row by row (shown here with | between rows), each word ending at a row&apos;s end; a space leaves a cover blank. Give this cover&apos;s character, then its reading, which a screen reader says for the cover: a word for a blank or a punctuation mark (&quot;blank&quot;, &quot;exclamation mark&quot;), as a screen reader may not say a mark alone.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>お</source>
        <comment>message, cover 1 of 12, read</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>め</source>
        <comment>message, cover 2 of 12</comment>
        <extracomment>Cover 2 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>め</source>
        <comment>message, cover 2 of 12, read</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>で</source>
        <comment>message, cover 3 of 12</comment>
        <extracomment>Cover 3 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>で</source>
        <comment>message, cover 3 of 12, read</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>と</source>
        <comment>message, cover 4 of 12</comment>
        <extracomment>Cover 4 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>と</source>
        <comment>message, cover 4 of 12, read</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>完</source>
        <comment>message, cover 5 of 12</comment>
        <extracomment>Cover 5 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>かん</source>
        <comment>message, cover 5 of 12, read</comment>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>全</source>
        <comment>message, cover 6 of 12</comment>
        <extracomment>Cover 6 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>ぜん</source>
        <comment>message, cover 6 of 12, read</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>制</source>
        <comment>message, cover 7 of 12</comment>
        <extracomment>Cover 7 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>せい</source>
        <comment>message, cover 7 of 12, read</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>覇</source>
        <comment>message, cover 8 of 12</comment>
        <extracomment>Cover 8 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>は</source>
        <comment>message, cover 8 of 12, read</comment>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>で</source>
        <comment>message, cover 9 of 12</comment>
        <extracomment>Cover 9 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>で</source>
        <comment>message, cover 9 of 12, read</comment>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>す</source>
        <comment>message, cover 10 of 12</comment>
        <extracomment>Cover 10 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>す</source>
        <comment>message, cover 10 of 12, read</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>！</source>
        <comment>message, cover 11 of 12</comment>
        <extracomment>Cover 11 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>びっくりマーク</source>
        <comment>message, cover 11 of 12, read</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>！</source>
        <comment>message, cover 12 of 12</comment>
        <extracomment>Cover 12 of 12 of the finale&apos;s message, おめでと|完全制覇|です！！: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>びっくりマーク</source>
        <comment>message, cover 12 of 12, read</comment>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>おめでと かんぜんせいはです</source>
        <comment>message, read</comment>
        <extracomment>The finale&apos;s whole message, as read aloud: its words, without a mark a screen reader would say as a word.</extracomment>
        <translation>¡Eres un as!</translation>
    </message>
    <message>
        <source>地</source>
        <comment>slogan, cover 1 of 12</comment>
        <extracomment>Cover 1 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう (let us think about the global environment): a phrase of exactly 12 characters laid out as the message is (see cover 1 of 12 of the message); this cover&apos;s character, then its reading.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>ち</source>
        <comment>slogan, cover 1 of 12, read</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>球</source>
        <comment>slogan, cover 2 of 12</comment>
        <extracomment>Cover 2 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>きゅう</source>
        <comment>slogan, cover 2 of 12, read</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>環</source>
        <comment>slogan, cover 3 of 12</comment>
        <extracomment>Cover 3 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>かん</source>
        <comment>slogan, cover 3 of 12, read</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>境</source>
        <comment>slogan, cover 4 of 12</comment>
        <extracomment>Cover 4 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>きょう</source>
        <comment>slogan, cover 4 of 12, read</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>の</source>
        <comment>slogan, cover 5 of 12</comment>
        <extracomment>Cover 5 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>の</source>
        <comment>slogan, cover 5 of 12, read</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>こ</source>
        <comment>slogan, cover 6 of 12</comment>
        <extracomment>Cover 6 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>こ</source>
        <comment>slogan, cover 6 of 12, read</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>と</source>
        <comment>slogan, cover 7 of 12</comment>
        <extracomment>Cover 7 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>と</source>
        <comment>slogan, cover 7 of 12, read</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>を</source>
        <comment>slogan, cover 8 of 12</comment>
        <extracomment>Cover 8 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>を</source>
        <comment>slogan, cover 8 of 12, read</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>考</source>
        <comment>slogan, cover 9 of 12</comment>
        <extracomment>Cover 9 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>かんが</source>
        <comment>slogan, cover 9 of 12, read</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>え</source>
        <comment>slogan, cover 10 of 12</comment>
        <extracomment>Cover 10 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>え</source>
        <comment>slogan, cover 10 of 12, read</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>よ</source>
        <comment>slogan, cover 11 of 12</comment>
        <extracomment>Cover 11 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>よ</source>
        <comment>slogan, cover 11 of 12, read</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>う</source>
        <comment>slogan, cover 12 of 12</comment>
        <extracomment>Cover 12 of 12 of the finale&apos;s closing slogan, 地球環境|のことを|考えよう: this cover&apos;s character, then its reading, as cover 1 of 12 of the message tells.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>う</source>
        <comment>slogan, cover 12 of 12, read</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>ちきゅうかんきょうのことを かんがえよう</source>
        <comment>slogan, read</comment>
        <extracomment>The finale&apos;s whole slogan, as read aloud.</extracomment>
        <translation>Agua. Aire. Vida.</translation>
    </message>
</context>
<context>
    <name>links</name>
    <message>
        <source>お読みくださいvorlane.txt</source>
        <extracomment>The file name of the read-me in this language, beside the program (for English, readme-vorlane.txt); where it is missing the Japanese one is opened.</extracomment>
        <translation>leeme-vorlane.txt</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>Vorlane ボーレーン</source>
        <comment>Name</comment>
        <extracomment>The game&apos;s name in the desktop&apos;s menu and the software centre (the desktop entry&apos;s Name, AppStream&apos;s &lt;name&gt;): the game&apos;s name, Vorlane, as written in this language; 25 characters at most.</extracomment>
        <translation>Vorlane</translation>
    </message>
    <message>
        <source>環境イラスト記憶ゲーム</source>
        <comment>GenericName</comment>
        <extracomment>What kind of program it is, in the desktop&apos;s menu (GenericName): a few words, 30 characters at most, without the game&apos;s name.</extracomment>
        <translation>Juego de memoria con imágenes</translation>
    </message>
    <message>
        <source>地球環境のイラストを覚えて、点滅したマスの絵を当てるゲーム</source>
        <comment>Comment</comment>
        <extracomment>A line on the game in the desktop&apos;s menu (Comment), shown as a tooltip: what the player does, remember the pictures and name the one that was in the blinking cell; one sentence without a full stop, 80 characters at most.</extracomment>
        <translation>Memoriza las imágenes y elige la de la casilla que parpadeó</translation>
    </message>
    <message>
        <source>記憶;イラスト;環境;地球;温暖化;</source>
        <comment>Keywords</comment>
        <extracomment>The words a menu&apos;s and a software centre&apos;s search finds the game by (Keywords, &lt;keyword&gt;): words in this language, each followed by a semicolon (;), no semicolon inside a word, five or six of them.</extracomment>
        <translation>memoria;imágenes;medio ambiente;tierra;clima;ecología;</translation>
    </message>
    <message>
        <source>地球環境のイラストを覚えて当てるゲーム</source>
        <comment>summary</comment>
        <extracomment>A line on the game in the software centre (&lt;summary&gt;), which shows 35 characters of it at most: no full stop at its end.</extracomment>
        <translation>Juego de memoria sobre el planeta</translation>
    </message>
    <message>
        <source>Vorlane の開発者</source>
        <comment>developer</comment>
        <extracomment>Who makes the game, in the software centre (&lt;developer&gt;&lt;name&gt;).</extracomment>
        <translation>Los desarrolladores de Vorlane</translation>
    </message>
    <message>
        <source>12 マスのうちいくつかが 5 秒間だけ開きます。閉じたあとに点滅するマスのイラストを、下に並んだ 21 枚から当ててください。5 つのレベルをすべて当てると特別なエンディングがあります。</source>
        <comment>description 1</comment>
        <extracomment>The software centre&apos;s description, paragraph 1 of 3 (&lt;p&gt;): how a level is played. Plain sentences, no markup; keep the numbers as they are (12 cells, 5 seconds, 21 pictures, 5 levels).</extracomment>
        <translation>Doce casillas tapadas en un tablero: cada nivel destapa algunas durante cinco segundos, las vuelve a tapar y hace parpadear una. Elige la imagen que había en ella entre las veintiuna de debajo del tablero. Cinco niveles, y un final para quien los gane todos.</translation>
    </message>
    <message>
        <source>マウスでもキーボードだけでも遊べます。画面に出ることはスクリーンリーダーがすべて読み上げます。F1 キーでお読みくださいが開きます。ゲームはデスクトップの言語で表示されます（その言語がなければ英語）。</source>
        <comment>description 2</comment>
        <extracomment>The software centre&apos;s description, paragraph 2 of 3 (&lt;p&gt;): mouse, keyboard and screen reader, F1 for the read-me, and the language the game speaks. Plain sentences, no markup.</extracomment>
        <translation>Se juega con el ratón o solo con el teclado, y un lector de pantalla cuenta todo lo que hay que ver. F1 abre el léame. El juego habla el idioma del escritorio si lo tiene; si no, inglés.</translation>
    </message>
    <message>
        <source>ウィンドウは好きな大きさにでき、全画面（F11）にもなり、ゲーム全体がいっしょに大きくなります。Ctrl+プラスと Ctrl+マイナスで拡大・縮小、Ctrl+0 でもとの大きさ、Ctrl+M で音を消したり出したり、Ctrl+H でハイコントラスト、Ctrl+T で当てるマスを点滅させずに光ったままにできます（この二つはデスクトップの設定にも従います）。メニュー（メニューキー、Shift+F10、右クリック）にこれらがキーといっしょに並び、変えるたびに短いお知らせが出ます。これらの設定は次に遊ぶときまで覚えています。</source>
        <comment>description 3</comment>
        <extracomment>The software centre&apos;s description, paragraph 3 of 3 (&lt;p&gt;): the window&apos;s size, its keys (F11, Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+M, Ctrl+H, Ctrl+T; keep the keys&apos; names as they are written on a keyboard), the menu that lists them and the notice of a change, and that the choices are remembered. Plain sentences, no markup.</extracomment>
        <translation>La ventana puede tener cualquier tamaño o pasar a pantalla completa (F11), y todo el juego crece con ella; Ctrl+más y Ctrl+menos acercan y alejan, Ctrl+0 le devuelve su tamaño propio, Ctrl+M quita y pone el sonido, Ctrl+H activa y desactiva el alto contraste, y Ctrl+T deja encendida la casilla que hay que adivinar en lugar de hacerla parpadear; en estos dos últimos, si no, el juego sigue la configuración del escritorio. Un menú (la tecla Menú, Mayús+F10 o un clic derecho) muestra estas opciones con sus teclas, y un aviso breve indica cada cambio. Estas opciones se recuerdan.</translation>
    </message>
    <message>
        <source>はじめ：12 のマスと「Lebel 1」</source>
        <comment>screenshot 1</comment>
        <extracomment>The caption of the software centre&apos;s first screenshot (&lt;caption&gt;): the start, twelve covered cells and the first level&apos;s label as this language shows it; one line, 60 characters at most.</extracomment>
        <translation>El comienzo: doce casillas tapadas y «Nivel 1» para jugar</translation>
    </message>
    <message>
        <source>問題：点滅しているマスにあったイラストはどれ？</source>
        <comment>screenshot 2</comment>
        <extracomment>The caption of the second screenshot (&lt;caption&gt;): a question, which picture was in the blinking cell; one line, 60 characters at most.</extracomment>
        <translation>La pregunta: ¿qué imagen había en la casilla que parpadea?</translation>
    </message>
    <message>
        <source>正解すると、次のレベルが遊べます</source>
        <comment>screenshot 3</comment>
        <extracomment>The caption of the third screenshot (&lt;caption&gt;): a right answer, and the next level can be played; one line, 60 characters at most.</extracomment>
        <translation>Una respuesta correcta, y el siguiente nivel para jugar</translation>
    </message>
    <message>
        <source>5 つのレベルをすべて当てたあとのエンディング：標語と 3 枚のイラスト</source>
        <comment>screenshot 4</comment>
        <extracomment>The caption of the fourth screenshot (&lt;caption&gt;): the finale&apos;s slogan with its three pictures, after all five levels are won; one line, 60 characters at most.</extracomment>
        <translation>El lema del final, para quien gana los cinco niveles</translation>
    </message>
</context>
<context>
    <name>readings</name>
    <message>
        <source>サウンド オフ</source>
        <extracomment>Told to a screen reader when the player turns all sound off (Ctrl+M).</extracomment>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>サウンド オン</source>
        <extracomment>Told to a screen reader when the player turns the sound on again (Ctrl+M).</extracomment>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>ハイコントラスト オン</source>
        <extracomment>Told to a screen reader when the player turns high contrast on (Ctrl+H).</extracomment>
        <translation>Alto contraste activado</translation>
    </message>
    <message>
        <source>ハイコントラスト オフ</source>
        <extracomment>Told to a screen reader when the player turns high contrast off (Ctrl+H).</extracomment>
        <translation>Alto contraste desactivado</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two uncovered cells of one row in the announcement when a level starts. A comma&apos;s pause is too short to keep a number from running into the next name (&quot;Hands at 2, Penguins at 4&quot; is heard &quot;two penguins&quot;): end a sentence where the language can without a mark a screen reader says as a word (in English a full stop; Debian&apos;s speech settings say &quot;:&quot; &quot;colon&quot; and &quot;-&quot; &quot;dash&quot;).</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1れつ %2</source>
        <comment>column and picture</comment>
        <extracomment>An uncovered cell in the announcement when a level starts: its column (%1, from 1) and the short name of its picture (%2). No number just before a name, where it would be heard as a count.</extracomment>
        <translation>%2 en la %1</translation>
    </message>
    <message>
        <source>%1ぎょう %2 </source>
        <extracomment>A row of the board in the announcement when a level starts: the row (%1, from 1) and its uncovered cells (%2). Rows are said one after the other: end it with a space. No mark a screen reader says as a word (as &quot;:&quot;).</extracomment>
        <translation>Fila %1. %2. </translation>
    </message>
    <message>
        <source>%1ぎょう%2れつ</source>
        <extracomment>A cell of the board by its row (%1) and column (%2), counted from 1.</extracomment>
        <translation>fila %1 columna %2</translation>
    </message>
    <message>
        <source>えなし</source>
        <extracomment>The name of a picture box that shows no picture.</extracomment>
        <translation>sin imagen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>position and picture</comment>
        <extracomment>The name of an uncovered cell: its position (%1, as &quot;%1ぎょう%2れつ&quot;) and the short name of its picture (%2), apart without a mark a screen reader says as a word (in English a comma, not &quot;:&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 ふせてある てんめつちゅう</source>
        <extracomment>The name and the description of the covered cell that blinks, the one the player must recall: its position (%1). Separated by pauses a screen reader does not say as words (in English commas).</extracomment>
        <translation>%1, tapada, parpadea</translation>
    </message>
    <message>
        <source>%1 ふせてある</source>
        <extracomment>The name and the description of a covered cell: its position (%1).</extracomment>
        <translation>%1, tapada</translation>
    </message>
    <message>
        <source>%1 ひらいている</source>
        <extracomment>The description of an uncovered cell: its position (%1).</extracomment>
        <translation>%1, destapada</translation>
    </message>
    <message>
        <source>%1 つかえません</source>
        <extracomment>A level label that a press would not start yet: its caption (%1, such as &quot;Lebel 2&quot;).</extracomment>
        <translation>%1 no disponible</translation>
    </message>
    <message>
        <source>おぼえてください %1</source>
        <extracomment>Said when a level starts: remember the uncovered cells (%1, row by row). End the sentence without a mark a screen reader says as a word (Debian&apos;s speech settings say 。 as &quot;マル&quot;; in English a full stop is silent).</extracomment>
        <translation>Memoriza. %1</translation>
    </message>
    <message>
        <source>てんめつしているのは %1</source>
        <extracomment>Said when the question opens: which cell blinks (%1, its position). No mark a screen reader says as a word (as &quot;:&quot;).</extracomment>
        <translation>La casilla que parpadea es la %1.</translation>
    </message>
    <message>
        <source>あてるマス てんめつ なし</source>
        <extracomment>Told to a screen reader when the player makes the target steady (Ctrl+T): the cell to guess stays lit instead of blinking. In kana, as it is read aloud.</extracomment>
        <translation>Casilla fija activada</translation>
    </message>
    <message>
        <source>あてるマス てんめつ あり</source>
        <extracomment>Told to a screen reader when the player makes the target blink again (Ctrl+T). In kana, as it is read aloud.</extracomment>
        <translation>Casilla fija desactivada</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>当りです。次のレベルをプレイできます</source>
        <extracomment>Right answer at level 1 or 2: the next level can be played. One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Acertaste! Ya puedes jugar el siguiente nivel.</translation>
    </message>
    <message>
        <source>あたりです つぎのレベルをプレイできます</source>
        <extracomment>The right answer at level 1 or 2, as read aloud. A verdict&apos;s reading ends its sentences with marks a screen reader does not say as words (in English &quot;. ! ?&quot;, not &quot;:&quot; or &quot;-&quot;; in Japanese a space, as Debian&apos;s speech settings say 。 as &quot;マル&quot;).</extracomment>
        <translation>¡Acertaste! Ya puedes jugar el siguiente nivel.</translation>
    </message>
    <message>
        <source>はずれです。再プレイはリトライを押してください。めざせ Level Sp</source>
        <extracomment>Wrong answer at level 1 or 2: press Retry to play again; aim for the last level (the Japanese spells it &quot;Level Sp&quot; here). One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Fallaste! Pulsa Reintentar. ¡A por el Nivel Sp!</translation>
    </message>
    <message>
        <source>はずれです さいプレイはリトライをおしてください めざせ Level Sp</source>
        <extracomment>The wrong answer at level 1 or 2, as read aloud.</extracomment>
        <translation>¡Fallaste! Pulsa Reintentar. ¡A por el Nivel especial!</translation>
    </message>
    <message>
        <source>当りです。いい流れで次も当てましょう</source>
        <extracomment>Right answer at level 3: keep the streak going for the next one. One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Acertaste! Sigue así y acierta también el siguiente.</translation>
    </message>
    <message>
        <source>あたりです いいながれで つぎもあてましょう</source>
        <extracomment>The right answer at level 3, as read aloud.</extracomment>
        <translation>¡Acertaste! Sigue así y acierta también el siguiente.</translation>
    </message>
    <message>
        <source>はずれです。このレベルはやはり厳しいか</source>
        <extracomment>Wrong answer at level 3: this level is tough after all. One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Fallaste! Este nivel sí que es difícil.</translation>
    </message>
    <message>
        <source>はずれです このレベルはやはり きびしいか</source>
        <extracomment>The wrong answer at level 3, as read aloud.</extracomment>
        <translation>¡Fallaste! Este nivel sí que es difícil.</translation>
    </message>
    <message>
        <source>当りです。いよいよ★Lebel Sp★です</source>
        <extracomment>Right answer at level 4: now for the last level, between two stars. One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Acertaste! Por fin llega el ★Nivel Sp★.</translation>
    </message>
    <message>
        <source>あたりです いよいよ Lebel Sp です</source>
        <extracomment>The right answer at level 4, as read aloud: without the stars.</extracomment>
        <translation>¡Acertaste! Por fin llega el Nivel especial.</translation>
    </message>
    <message>
        <source>はずれです。よくここまで気持ち集中しました</source>
        <extracomment>Wrong answer at level 4: you kept your focus well to get this far. One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Fallaste! Aun así, te concentraste muy bien.</translation>
    </message>
    <message>
        <source>はずれです よくここまで きもちしゅうちゅうしました</source>
        <extracomment>The wrong answer at level 4, as read aloud.</extracomment>
        <translation>¡Fallaste! Aun así, te concentraste muy bien.</translation>
    </message>
    <message>
        <source>まさかここまでたどり着くとは思いませんでした</source>
        <extracomment>Right answer at the last level, which starts the finale: never thought you would get this far. One line under the board: about 55 characters at most.</extracomment>
        <translation>¡Nunca pensé que llegarías hasta aquí!</translation>
    </message>
    <message>
        <source>まさかここまで たどりつくとは おもいませんでした</source>
        <extracomment>The right answer at the last level, as read aloud.</extracomment>
        <translation>¡Nunca pensé que llegarías hasta aquí!</translation>
    </message>
    <message>
        <source>はずれです。制覇目前です。がんばれ!</source>
        <extracomment>Wrong answer at the last level: one step from winning it all; do not give up (cheering the player on after a near miss). One line under the board, centred: about 65 characters at most.</extracomment>
        <translation>¡Fallaste! La victoria estaba muy cerca. ¡No te rindas!</translation>
    </message>
    <message>
        <source>はずれです せいはもくぜんです がんばれ</source>
        <extracomment>The wrong answer at the last level, as read aloud.</extracomment>
        <translation>¡Fallaste! La victoria estaba muy cerca. ¡No te rindas!</translation>
    </message>
</context>
<context>
    <name>subjects</name>
    <message>
        <source>とけるこおりのうえのしろくま</source>
        <extracomment>Description of a picture (polar bear on melting ice), said after its short name; a phrase in plain words.</extracomment>
        <translation>un oso polar sobre el hielo que se derrite</translation>
    </message>
    <message>
        <source>あめのなかにたつペンギン</source>
        <extracomment>Description of a picture (penguins in the rain), said after its short name; a phrase in plain words.</extracomment>
        <translation>pingüinos de pie bajo la lluvia</translation>
    </message>
    <message>
        <source>こおりのうえでとけるちきゅうとおんどけい</source>
        <extracomment>Description of a picture (the earth melting on a block of ice, a thermometer), said after its short name; a phrase in plain words.</extracomment>
        <translation>la Tierra derritiéndose sobre el hielo, y un termómetro</translation>
    </message>
    <message>
        <source>みっつのごみばこにぶんべつするひと</source>
        <extracomment>Description of a picture (someone sorting rubbish into three bins), said after its short name; a phrase in plain words.</extracomment>
        <translation>alguien que separa la basura en tres cubos</translation>
    </message>
    <message>
        <source>たいようのしたのソーラーパネルのいえ</source>
        <extracomment>Description of a picture (a house with solar panels under the sun), said after its short name; a phrase in plain words.</extracomment>
        <translation>una casa con paneles solares bajo el sol</translation>
    </message>
    <message>
        <source>エアコンをけすかぞく</source>
        <extracomment>Description of a picture (a family switching the air conditioner off), said after its short name; a phrase in plain words.</extracomment>
        <translation>una familia que apaga el aire acondicionado</translation>
    </message>
    <message>
        <source>ちいさなちきゅうのうえのはいいろのシーオーツーのくも</source>
        <extracomment>Description of a picture (a grey CO2 cloud over a small earth), said after its short name; a phrase in plain words.</extracomment>
        <translation>una gran nube gris de CO2 sobre una Tierra pequeña</translation>
    </message>
    <message>
        <source>たいおんけいとひょうのうでねつをさますちきゅう</source>
        <extracomment>Description of a picture (the earth with a fever: ice pack, thermometer), said after its short name; a phrase in plain words.</extracomment>
        <translation>la Tierra con fiebre, un termómetro y una bolsa de hielo</translation>
    </message>
    <message>
        <source>ちきゅうをつつむりょうて</source>
        <extracomment>Description of a picture (two hands holding the earth), said after its short name; a phrase in plain words.</extracomment>
        <translation>dos manos que sostienen la Tierra</translation>
    </message>
    <message>
        <source>はとちょうにかこまれたみどりのでんきゅう</source>
        <extracomment>Description of a picture (a green light bulb among butterflies), said after its short name; a phrase in plain words.</extracomment>
        <translation>una bombilla verde entre hojas y mariposas</translation>
    </message>
    <message>
        <source>じゅうでんちゅうのでんきじどうしゃ</source>
        <extracomment>Description of a picture (an electric car at a charger), said after its short name; a phrase in plain words.</extracomment>
        <translation>un coche eléctrico cargándose</translation>
    </message>
    <message>
        <source>シーオーツーのけむりのしたのこうじょうのえんとつ</source>
        <extracomment>Description of a picture (factory chimneys under CO2 smoke), said after its short name; a phrase in plain words.</extracomment>
        <translation>chimeneas de fábrica bajo humo de CO2</translation>
    </message>
    <message>
        <source>あつさでほてったまちのビル</source>
        <extracomment>Description of a picture (town buildings in the heat), said after its short name; a phrase in plain words.</extracomment>
        <translation>edificios de la ciudad ardiendo de calor</translation>
    </message>
    <message>
        <source>すいぼつしたまちのビル</source>
        <extracomment>Description of a picture (a flooded town), said after its short name; a phrase in plain words.</extracomment>
        <translation>edificios de la ciudad bajo el agua de una inundación</translation>
    </message>
    <message>
        <source>ちきゅうをもちあげるひとたち</source>
        <extracomment>Description of a picture (people holding the earth up), said after its short name; a phrase in plain words.</extracomment>
        <translation>gente que levanta la Tierra entre todos</translation>
    </message>
    <message>
        <source>ポイすてきんしのかんばんとすてられたかん</source>
        <extracomment>Description of a picture (a no-littering sign, a thrown-away can), said after its short name; a phrase in plain words.</extracomment>
        <translation>un cartel de prohibido tirar basura, y una lata tirada</translation>
    </message>
    <message>
        <source>こうじょうのそばでシーオーツーのコインをもつひと</source>
        <extracomment>Description of a picture (someone holding a CO2 coin by a factory), said after its short name; a phrase in plain words.</extracomment>
        <translation>alguien con una moneda de CO2 junto a una fábrica</translation>
    </message>
    <message>
        <source>だんちのよこにつまれたごみぶくろ</source>
        <extracomment>Description of a picture (rubbish bags piled by a block of flats), said after its short name; a phrase in plain words.</extracomment>
        <translation>bolsas de basura amontonadas junto a un bloque de pisos</translation>
    </message>
    <message>
        <source>きぎのあいだをはしるまるたのトラック</source>
        <extracomment>Description of a picture (a log truck among the trees), said after its short name; a phrase in plain words.</extracomment>
        <translation>un camión de troncos que pasa entre los árboles</translation>
    </message>
    <message>
        <source>ならんでうえられたなえぎ</source>
        <extracomment>Description of a picture (saplings planted in rows), said after its short name; a phrase in plain words.</extracomment>
        <translation>brotes plantados en hileras</translation>
    </message>
    <message>
        <source>あせをかくあついちきゅう</source>
        <extracomment>Description of a picture (the hot earth, sweating), said after its short name; a phrase in plain words.</extracomment>
        <translation>la Tierra acalorada, sudando</translation>
    </message>
    <message>
        <source>しろくま</source>
        <extracomment>Short name of a picture (polar bear on melting ice). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Oso polar</translation>
    </message>
    <message>
        <source>ペンギン</source>
        <extracomment>Short name of a picture (penguins in the rain). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Pingüinos</translation>
    </message>
    <message>
        <source>とけるちきゅう</source>
        <extracomment>Short name of a picture (the earth melting on a block of ice, a thermometer). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Deshielo</translation>
    </message>
    <message>
        <source>ぶんべつ</source>
        <extracomment>Short name of a picture (someone sorting rubbish into three bins). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Reciclaje</translation>
    </message>
    <message>
        <source>ソーラー</source>
        <extracomment>Short name of a picture (a house with solar panels under the sun). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>エアコン</source>
        <extracomment>Short name of a picture (a family switching the air conditioner off). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Aire</translation>
    </message>
    <message>
        <source>くも</source>
        <extracomment>Short name of a picture (a grey CO2 cloud over a small earth). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Nube gris</translation>
    </message>
    <message>
        <source>ねつ</source>
        <extracomment>Short name of a picture (the earth with a fever: ice pack, thermometer). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Fiebre</translation>
    </message>
    <message>
        <source>てのひら</source>
        <extracomment>Short name of a picture (two hands holding the earth). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Manos</translation>
    </message>
    <message>
        <source>でんきゅう</source>
        <extracomment>Short name of a picture (a green light bulb among butterflies). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Bombilla</translation>
    </message>
    <message>
        <source>じゅうでん</source>
        <extracomment>Short name of a picture (an electric car at a charger). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Coche eléctrico</translation>
    </message>
    <message>
        <source>こうじょう</source>
        <extracomment>Short name of a picture (factory chimneys under CO2 smoke). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>もうしょ</source>
        <extracomment>Short name of a picture (town buildings in the heat). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Canícula</translation>
    </message>
    <message>
        <source>すいぼつ</source>
        <extracomment>Short name of a picture (a flooded town). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Inundación</translation>
    </message>
    <message>
        <source>ささえる</source>
        <extracomment>Short name of a picture (people holding the earth up). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>ポイすて</source>
        <extracomment>Short name of a picture (a no-littering sign, a thrown-away can). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Lata</translation>
    </message>
    <message>
        <source>コイン</source>
        <extracomment>Short name of a picture (someone holding a CO2 coin by a factory). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>ごみぶくろ</source>
        <extracomment>Short name of a picture (rubbish bags piled by a block of flats). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Basura</translation>
    </message>
    <message>
        <source>まるた</source>
        <extracomment>Short name of a picture (a log truck among the trees). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Troncos</translation>
    </message>
    <message>
        <source>なえぎ</source>
        <extracomment>Short name of a picture (saplings planted in rows). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Brotes</translation>
    </message>
    <message>
        <source>あせだく</source>
        <extracomment>Short name of a picture (the hot earth, sweating). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count (&quot;CO2 cloud&quot; as &quot;...two cloud&quot;).</extracomment>
        <translation>Sudor</translation>
    </message>
</context>
</TS>
