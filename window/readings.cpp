/*
 * Gives the kana reading of a Japanese text as shown, and words a cell's place as row and column.
 * A text is first looked up whole in a fixed table; one without an entry is returned with its
 * stars and letter spacing taken out.
 */
#include "readings.h"

#include <QHash>

namespace readings {

namespace {

// The keys must match the shown text character for character; a caption reworded elsewhere without
// its key here falls through to the plain clean-up and keeps its kanji.
const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> readings{
        {QStringLiteral("お読みください"), QStringLiteral("およみください")},
        {QStringLiteral("点滅している環境イラストを当ててください"),
         QStringLiteral("てんめつしている かんきょうイラストを あててください")},
        {QStringLiteral("当りです。次のレベルをプレイできます"),
         QStringLiteral("あたりです。つぎのレベルをプレイできます")},
        {QStringLiteral("はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
         QStringLiteral("はずれです。さいプレイはリトライをおしてください。めざせ Level Sp")},
        {QStringLiteral("当りです。いい流れで次も当てましょう"),
         QStringLiteral("あたりです。いいながれで つぎもあてましょう")},
        {QStringLiteral("はずれです。このレベルはやはり厳しいか"),
         QStringLiteral("はずれです。このレベルはやはり きびしいか")},
        {QStringLiteral("当りです。いよいよ★Lebel Sp★です"),
         QStringLiteral("あたりです。いよいよ Lebel Sp です")},
        {QStringLiteral("はずれです。よくここまで気持ち集中しました"),
         QStringLiteral("はずれです。よくここまで きもちしゅうちゅうしました")},
        {QStringLiteral("まさかここまでたどり着くとは思いませんでした"),
         QStringLiteral("まさかここまで たどりつくとは おもいませんでした")},
        {QStringLiteral("はずれです。制覇目前です。がんばれ!"),
         QStringLiteral("はずれです。せいはもくぜんです。がんばれ!")},
        // The finale's characters, one per cover, and its two texts whole.
        {QStringLiteral("完"), QStringLiteral("かん")},
        {QStringLiteral("全"), QStringLiteral("ぜん")},
        {QStringLiteral("制"), QStringLiteral("せい")},
        {QStringLiteral("覇"), QStringLiteral("は")},
        {QStringLiteral("地"), QStringLiteral("ち")},
        {QStringLiteral("球"), QStringLiteral("きゅう")},
        {QStringLiteral("環"), QStringLiteral("かん")},
        {QStringLiteral("境"), QStringLiteral("きょう")},
        {QStringLiteral("考"), QStringLiteral("かんが")},
        {QStringLiteral("おめでと完全制覇です！！"), QStringLiteral("おめでと かんぜんせいはです！！")},
        {QStringLiteral("地球環境のことを考えよう"), QStringLiteral("ちきゅうかんきょうのことを かんがえよう")},
    };
    return readings;
}

}  // namespace

QString of(const QString& shown)
{
    const auto found = table().constFind(shown);
    if (found != table().constEnd())
        return *found;
    QString plain = shown;
    // Stars go before the length is tested, since they would upset the odd count and the positions
    // checked below.
    plain.remove(u'★');
    // "リ ト ラ イ": letters spread apart are read as one word.
    if (plain.size() > 2 && plain.size() % 2 == 1) {
        bool spread = true;
        // Spread text of n letters has 2n - 1 characters with a space at every odd index: four
        // letters make 7, with spaces at 1, 3 and 5. One other character there leaves the text's
        // spaces alone.
        for (qsizetype i = 1; i < plain.size(); i += 2)
            spread = spread && plain[i] == u' ';
        if (spread)
            plain.remove(u' ');
    }
    return plain;
}

QString position(int cell)
{
    // Cells count from 0 along rows of four: cell 6 is row 6 / 4 + 1 = 2, column 6 % 4 + 1 = 3.
    return QStringLiteral("%1ぎょう%2れつ").arg(cell / 4 + 1).arg(cell % 4 + 1);
}

}  // namespace readings
