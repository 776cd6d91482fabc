/*
 * Checks how name patterns expand and how they are refused, using the facts of one fixed photo
 * from holidayFacts. Each data-driven slot feeds its rows through ExpandNamePattern or
 * NamePatternProblem and compares the result. A pattern that is expected to expand must first pass
 * NamePatternProblem, so the checker and the expander have to agree. The character rows change
 * only the name and recipe on top of the shared facts. The refusal rows look for a key phrase
 * inside the problem sentence rather than the whole sentence.
 */
#include "state/namepattern.h"

#include <QTest>

using namespace brimvale;

namespace
{

// The modified and taken times differ in every field, so each row shows which time a token reads.
// The counter 7 has one digit, so any padding can be seen.
NameFacts holidayFacts()
{
    NameFacts facts;
    facts.name = QStringLiteral("IMG_0042");
    facts.ext = QStringLiteral("JPG");
    facts.size = QSize(1600, 1200);
    facts.recipe = QStringLiteral("web");
    facts.modified = QDateTime(QDate(2023, 8, 9), QTime(17, 5, 3));
    facts.taken = QDateTime(QDate(2021, 12, 31), QTime(23, 59, 58));
    facts.counter = 7;
    return facts;
}

} // namespace

class TestNamePattern : public QObject
{
    Q_OBJECT
  private Q_SLOTS:
    // Each token, alone and among text, as the facts of one photo give it.
    void expandsTokens_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // A pattern of plain text that contains no braces comes back whole. The column names match
        // the QFETCH and QTEST calls in expandsTokens.
        QTest::newRow("name") << "{name}"
                              << "IMG_0042";
        QTest::newRow("ext as typed") << "{name}_{ext}"
                                      << "IMG_0042_JPG";
        QTest::newRow("size") << "{name}-{width}x{height}"
                              << "IMG_0042-1600x1200";
        QTest::newRow("recipe") << "{recipe}/{name}"
                                << "web/IMG_0042";
        QTest::newRow("label is the recipe's word too") << "{name}-{label}"
                                                        << "IMG_0042-web";
        // With no format given, {date} gives yyyy-MM-dd of the modified time, here 2023-08-09, and
        // not the taken date of 2021.
        QTest::newRow("date, default format") << "{date}"
                                              << "2023-08-09";
        QTest::newRow("date with time") << "{date:yyyyMMdd-HHmmss}"
                                        << "20230809-170503";
        QTest::newRow("date, two-digit year") << "{date:yy.MM.dd}"
                                              << "23.08.09";
        QTest::newRow("taken") << "{taken:yyyy-MM-dd HH.mm.ss} {name}"
                               << "2021-12-31 23.59.58 IMG_0042";
        QTest::newRow("counter") << "photo {n}"
                                 << "photo 7";
        // The argument 3 pads the counter 7 with zeros to three digits, giving 007.
        QTest::newRow("counter padded") << "photo {n:3}"
                                        << "photo 007";
        QTest::newRow("plain text") << "cover"
                                    << "cover";
        // A slash in the pattern's own text makes a folder, while a slash inside a token's value
        // does not (see replacesCharacters).
        QTest::newRow("folders by date") << "{taken:yyyy}/{taken:MM}/{name}"
                                         << "2021/12/IMG_0042";
    }
    void expandsTokens()
    {
        QFETCH(QString, pattern);
        // An empty problem string means the pattern is usable. Checking it here keeps every
        // expansion row a pattern the checker accepts.
        QCOMPARE(NamePatternProblem(pattern), QString());
        QTEST(ExpandNamePattern(pattern, holidayFacts()), "expected");
    }

    // A photo whose file says nothing of when it was taken is named by its file's time instead; a counter
    // wider than its padding is not cut.
    void fallsBack()
    {
        // The null taken time makes {taken} fall back to the modified date in the default format.
        // The counter 12345 has five digits, so {n:3} leaves it whole instead of cutting it to
        // 345.
        NameFacts facts = holidayFacts();
        facts.taken = QDateTime();
        facts.counter = 12345;
        QCOMPARE(ExpandNamePattern(QStringLiteral("{taken}_{n:3}"), facts),
                 QStringLiteral("2023-08-09_12345"));
    }

    // Characters a file system cannot hold, or that another system reads as a separator, become '_' in a
    // token's value and in the pattern's own text; a value never makes a folder or climbs out of one.
    void replacesCharacters_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("expected");
        // The recipe value web/large has its slash replaced, so it stays one part of the name:
        // web_large-a.
        QTest::newRow("slash in a value") << "{recipe}-{name}"
                                          << "a"
                                          << "web/large"
                                          << "web_large-a";
        QTest::newRow("windows separators and wildcards") << "{name}"
                                                          << "a\\b:c*d?e\"f<g>h|i"
                                                          << ""
                                                          << "a_b_c_d_e_f_g_h_i";
        QTest::newRow("control characters and NUL")
            << "{name}" << QStringLiteral("line\nbreak\ttab") + QChar(0) + "nul"
            << ""
            << "line_break_tab_nul";
        // A colon written directly in the pattern is replaced just like one that comes from a
        // value.
        QTest::newRow("a colon in the pattern's own text") << "{name} at 12:00"
                                                           << "a"
                                                           << ""
                                                           << "a at 12_00";
        // HH:mm first formats the modified time to 17:05, and then its colon becomes '_', giving
        // 17_05.
        QTest::newRow("time separators of a date") << "{date:HH:mm}"
                                                   << "a"
                                                   << ""
                                                   << "17_05";
        // A recipe of .. becomes __, an ordinary folder name, while the pattern's own slash still
        // makes the folder.
        QTest::newRow("a value of dots is no folder") << "{recipe}/{name}"
                                                      << "a"
                                                      << ".."
                                                      << "__/a";
        // An empty recipe leaves an empty folder part before the slash, and that part is dropped,
        // leaving just a.
        QTest::newRow("an empty folder is left out") << "{recipe}/{name}"
                                                     << "a"
                                                     << ""
                                                     << "a";
        // Letters outside ASCII are not among the replaced characters.
        QTest::newRow("accents stay") << "{name}"
                                      << "Café Ærø"
                                      << ""
                                      << "Café Ærø";
    }
    void replacesCharacters()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(QString, recipe);
        // Starting from holidayFacts keeps every other token at its known value, and only name and
        // recipe vary per row.
        NameFacts facts = holidayFacts();
        facts.name = name;
        facts.recipe = recipe;
        QTEST(ExpandNamePattern(pattern, facts), "expected");
    }

    // A pattern that cannot be used is refused with a sentence that names what is wrong.
    void refusesInvalidPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("saying");
        // The message quotes the whole token, including any argument, as the second row shows with
        // {nam:3}.
        QTest::newRow("unknown token") << "{name}-{size}"
                                       << "unknown token {size}";
        QTest::newRow("unknown token with argument") << "{nam:3}"
                                                     << "unknown token {nam:3}";
        QTest::newRow("unclosed brace") << "{name"
                                        << "not closed";
        // A second '{' before the first one closes counts as an unclosed brace.
        QTest::newRow("brace inside a brace") << "{na{me}"
                                              << "not closed";
        QTest::newRow("closing brace alone") << "name}"
                                             << "without a {";
        QTest::newRow("argument to a plain token") << "{width:4}"
                                                   << "takes nothing";
        // The counter argument must be a single digit from 1 to 9. Both zero and letters get the
        // same message.
        QTest::newRow("counter of no digits") << "{n:0}"
                                              << "from 1 to 9";
        QTest::newRow("counter of words") << "{n:x}"
                                          << "from 1 to 9";
        // Date formats accept only a limited set of letters, and the refusal quotes the run it
        // does not accept.
        QTest::newRow("date letters outside the set") << "{date:dddd}"
                                                      << "\"dddd\"";
        QTest::newRow("quote in a date") << "{date:yyyy'}"
                                         << "not understood";
        // A slash inside a date format would create a folder from inside one token, so it is
        // refused.
        QTest::newRow("slash in a date") << "{taken:yyyy/MM}"
                                         << "one token per folder";
        // A pattern made of {recipe} alone is refused because the recipe may be empty, and that
        // would leave an empty file name.
        QTest::newRow("only recipe: may be empty") << "{recipe}"
                                                   << "empty name";
        QTest::newRow("spaces only") << "   "
                                     << "only spaces";
        // These rows refuse any path that could land outside the output folder or contain an empty
        // folder part: a leading /, a .. anywhere, a doubled slash or a trailing slash.
        QTest::newRow("absolute") << "/tmp/{name}"
                                  << "starts with /";
        QTest::newRow("climbs out") << "../{name}"
                                    << "..";
        QTest::newRow("climbs out further in") << "a/../../{name}"
                                               << "..";
        QTest::newRow("empty folder") << "a//{name}"
                                      << "empty folder";
        QTest::newRow("ends in a folder") << "{name}/"
                                          << "empty folder";
    }
    void refusesInvalidPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, saying);
        // The check uses contains, so a message can carry more context than the key phrase.
        const QString problem = NamePatternProblem(pattern);
        QVERIFY2(problem.contains(saying), qPrintable(problem));
    }

    // The empty pattern is the usual names, not a refusal; which tokens a pattern uses decides what must be
    // read from a file.
    void emptyAndUses()
    {
        // A null pattern is accepted rather than refused.
        QCOMPARE(NamePatternProblem(QString()), QString());
        // NamePatternUses counts a word only inside braces, so the plain text width does not count
        // as using the width token.
        QVERIFY(NamePatternUses(QStringLiteral("{name}-{width}"), QStringLiteral("width")));
        QVERIFY(!NamePatternUses(QStringLiteral("{name}-{width}"), QStringLiteral("taken")));
        QVERIFY(!NamePatternUses(QStringLiteral("width"), QStringLiteral("width")));
        // PatternRecipeWord returns the first argument when it is non-empty, otherwise the second.
        QCOMPARE(PatternRecipeWord(QStringLiteral("thumb"), QStringLiteral("Web")), QStringLiteral("thumb"));
        QCOMPARE(PatternRecipeWord(QString(), QStringLiteral("Web")), QStringLiteral("Web"));
    }
};

QTEST_GUILESS_MAIN(TestNamePattern)
#include "test_namepattern.moc"
