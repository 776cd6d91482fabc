/*
 * Checks name patterns and expands them into relative paths. parse splits a pattern, or one
 * '/'-separated part of it, into literal and token pieces, and stops at the first problem with a
 * message for the user; tokenProblem and dateFormatProblem judge each token. NamePatternProblem
 * adds checks on the whole pattern: a leading '/', a ".." or empty folder, and a name that can
 * come out empty. ExpandNamePattern expects a valid pattern. It splits the pattern at '/', parses
 * each part, and replaces each token by tokenValue's text made file-safe by SafeFileNamePart.
 * dateRuns is shared by the date check and formatDate, so both split a format the same way.
 */
#include "state/namepattern.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace brimvale
{

namespace
{

// One piece of a pattern: text as written, or a token with its argument.
struct Piece {
    // hasArgument separates "{n}" from "{n:}", whose argument is empty but present.
    bool token = false;
    QString text; // the literal text, or the token's name
    QString argument;
    bool hasArgument = false;
};

// When `problem` is set, `pieces` holds only what came before it and must not be expanded.
struct Parsed {
    QList<Piece> pieces;
    QString problem;
};

const QString kDefaultDateFormat = QStringLiteral("yyyy-MM-dd");
// The widest zero-padding {n:N} accepts, in digits.
constexpr int kLongestCounter = 9;

// The runs of one letter a date format may hold, with how they are written.
bool knownDateRun(const QString& run)
{
    static const QStringList known = {QStringLiteral("yyyy"), QStringLiteral("yy"), QStringLiteral("MM"),
                                      QStringLiteral("dd"),   QStringLiteral("HH"), QStringLiteral("mm"),
                                      QStringLiteral("ss")};
    // The match is exact and case-sensitive, so "MMM", "d" and "YYYY" are all refused.
    return known.contains(run);
}

// Calls `each(run, isLetters)` for each run of one letter and each single other character of `format`.
template <typename Each> void dateRuns(const QString& format, Each each)
{
    // For example, "yyyy-MM" gives ("yyyy", true), ("-", false), ("MM", true). Non-letters go one
    // character at a time, so "--" gives two calls.
    for (qsizetype i = 0; i < format.size();) {
        qsizetype end = i + 1;
        if (format[i].isLetter()) {
            while (end < format.size() && format[end] == format[i])
                ++end;
        }
        each(format.mid(i, end - i), format[i].isLetter());
        i = end;
    }
}

QString dateFormatProblem(const QString& token, const QString& format)
{
    QString problem;
    dateRuns(format, [&](const QString& run, bool letters) {
        // Only the first problem is kept; the later runs are skipped.
        if (!problem.isEmpty())
            return;
        if (run == QLatin1String("/")) {
            problem = QCoreApplication::translate(
                          "NamePattern",
                          "The date format \"%1\" of {%2} holds a /: write one token per folder, such "
                          "as {%2:yyyy}/{%2:MM}.")
                          .arg(format, token);
            return;
        }
        // A single quote is refused along with any unknown run of letters.
        if ((letters && !knownDateRun(run)) || run == QLatin1String("'"))
            problem = QCoreApplication::translate(
                          "NamePattern",
                          "The date format \"%1\" of {%2} is not understood at \"%3\": use yyyy, yy, "
                          "MM, dd, HH, mm and ss with separators between them.")
                          .arg(format, token, run);
    });
    return problem;
}

QString tokenProblem(const Piece& piece)
{
    static const QStringList plain = {QStringLiteral("name"),   QStringLiteral("ext"),
                                      QStringLiteral("width"),  QStringLiteral("height"),
                                      QStringLiteral("recipe"), QStringLiteral("label")};
    if (plain.contains(piece.text)) {
        // Any colon counts, so "{name:}" with an empty argument is refused too.
        if (piece.hasArgument)
            return QCoreApplication::translate("NamePattern", "The token {%1} takes nothing after a colon.")
                .arg(piece.text);
        return QString();
    }
    if (piece.text == QLatin1String("date") || piece.text == QLatin1String("taken"))
        return piece.hasArgument ? dateFormatProblem(piece.text, piece.argument) : QString();
    if (piece.text == QLatin1String("n")) {
        bool ok = true;
        // "{n:}" fails toInt and is refused, and so is "{n:12}", which is over 9. Plain "{n}"
        // means one digit.
        const int digits = piece.hasArgument ? piece.argument.toInt(&ok) : 1;
        if (!ok || digits < 1 || digits > kLongestCounter)
            return QCoreApplication::translate(
                       "NamePattern",
                       "The counter {n:%1} needs a number of digits from 1 to 9, such as {n:3}.")
                .arg(piece.argument);
        return QString();
    }
    // The message shows the token as written, with its argument: "{size:big}".
    return QCoreApplication::translate(
               "NamePattern",
               "The name pattern has an unknown token {%1}. Use {name}, {ext}, {width}, {height}, "
               "{recipe}, {date}, {taken} or {n}.")
        .arg(piece.hasArgument ? piece.text + QLatin1Char(':') + piece.argument : piece.text);
}

Parsed parse(const QString& pattern)
{
    Parsed parsed;
    QString literal;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Every '}' that belongs to a token is skipped by `i = close`, so any '}' reached here has
        // no '{' before it.
        if (c == QLatin1Char('}')) {
            parsed.problem =
                QCoreApplication::translate("NamePattern", "The name pattern has a } without a { before it.");
            return parsed;
        }
        if (c != QLatin1Char('{')) {
            literal += c;
            continue;
        }
        const qsizetype close = pattern.indexOf(QLatin1Char('}'), i + 1);
        const qsizetype nested = pattern.indexOf(QLatin1Char('{'), i + 1);
        // Braces cannot nest or be escaped: "{a{b}" counts as unclosed.
        if (close < 0 || (nested >= 0 && nested < close)) {
            parsed.problem = QCoreApplication::translate(
                "NamePattern", "The name pattern has a { that is not closed with }.");
            return parsed;
        }
        // The pending text is stored before the token, so the pieces keep the pattern's order.
        if (!literal.isEmpty())
            parsed.pieces.append({false, literal, QString(), false});
        literal.clear();
        const QString inside = pattern.mid(i + 1, close - i - 1);
        const qsizetype colon = inside.indexOf(QLatin1Char(':'));
        // Split at the first colon only: "{date:HH:mm}" gives the name "date" and the argument
        // "HH:mm", whose ':' is then a separator.
        Piece piece{true, colon < 0 ? inside : inside.left(colon),
                    colon < 0 ? QString() : inside.mid(colon + 1), colon >= 0};
        if (const QString problem = tokenProblem(piece); !problem.isEmpty()) {
            parsed.problem = problem;
            return parsed;
        }
        parsed.pieces.append(piece);
        // Jumps to the '}', and the loop's ++i moves past it.
        i = close;
    }
    // Text after the last token is kept as a final piece.
    if (!literal.isEmpty())
        parsed.pieces.append({false, literal, QString(), false});
    return parsed;
}

QString formatDate(const QDateTime& when, const QString& format)
{
    QString text;
    const QDate date = when.date();
    const QTime time = when.time();
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    // Separators are copied as they are. A letter run outside the known set adds nothing, since a
    // valid pattern has none.
    dateRuns(format, [&](const QString& run, bool letters) {
        if (!letters)
            text += run;
        else if (run == QLatin1String("yyyy"))
            text += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        else if (run == QLatin1String("yy"))
            text += two(date.year() % 100);
        else if (run == QLatin1String("MM"))
            text += two(date.month());
        else if (run == QLatin1String("dd"))
            text += two(date.day());
        else if (run == QLatin1String("HH"))
            text += two(time.hour());
        else if (run == QLatin1String("mm"))
            text += two(time.minute());
        else if (run == QLatin1String("ss"))
            text += two(time.second());
    });
    return text;
}

QString tokenValue(const Piece& piece, const NameFacts& facts)
{
    const QString& token = piece.text;
    if (token == QLatin1String("name"))
        return facts.name;
    if (token == QLatin1String("ext"))
        return facts.ext;
    if (token == QLatin1String("width"))
        return QString::number(facts.size.width());
    if (token == QLatin1String("height"))
        return QString::number(facts.size.height());
    if (token == QLatin1String("recipe") || token == QLatin1String("label"))
        return facts.recipe;
    // The format for the date tokens; a date token without an argument uses yyyy-MM-dd.
    const QString format = piece.hasArgument ? piece.argument : kDefaultDateFormat;
    if (token == QLatin1String("date"))
        return formatDate(facts.modified, format);
    if (token == QLatin1String("taken"))
        return formatDate(facts.taken.isValid() ? facts.taken : facts.modified, format);
    // Any other token reaches this line; in a valid pattern only "n" does. The padding is a
    // minimum: counter 7 with {n:3} gives "007", and 1234 gives "1234".
    return QStringLiteral("%1").arg(facts.counter, piece.hasArgument ? piece.argument.toInt() : 1, 10,
                                    QLatin1Char('0'));
}

// A folder or name that the file system would read as "here" or "the folder above" is not a name.
QString notDots(const QString& part)
{
    // A part made only of dots becomes underscores of the same length: ".." gives "__". The empty
    // part has no characters and stays empty.
    for (const QChar c : part) {
        if (c != QLatin1Char('.'))
            return part;
    }
    return QString(part.size(), QLatin1Char('_'));
}

} // namespace

QString SafeFileNamePart(const QString& text)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe = text;
    for (QChar& c : safe) {
        // Control characters below 0x20 and DEL are replaced, as well as the refused list.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c))
            c = QLatin1Char('_');
    }
    return safe;
}

QString NamePatternProblem(const QString& pattern)
{
    // The empty pattern stands for the usual names and is always accepted.
    if (pattern.isEmpty())
        return QString();
    if (pattern.trimmed().isEmpty())
        return QCoreApplication::translate("NamePattern",
                                           "The name pattern is only spaces: it would give no name.");
    if (pattern.startsWith(QLatin1Char('/')))
        return QCoreApplication::translate(
            "NamePattern", "The name pattern starts with /: its folders are made inside the output folder, "
                           "so it cannot be a path from the top of the disk.");
    // The whole pattern is parsed first, so a brace problem is reported before a path problem.
    const Parsed parsed = parse(pattern);
    if (!parsed.problem.isEmpty())
        return parsed.problem;
    // Safe to split here: after a clean parse no token holds a '/'. A '/' inside braces was
    // already refused as a date run, an unknown token, an argument to a plain token or a bad
    // counter.
    const QStringList parts = pattern.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return QCoreApplication::translate(
                "NamePattern", "The name pattern has a .. folder: the files would leave the output folder.");
        // Catches "a//b", a trailing '/' and ".". A part such as "..." passes, and notDots turns
        // it into underscores on expansion.
        if (part.isEmpty() || part == QLatin1String("."))
            return QCoreApplication::translate(
                "NamePattern", "The name pattern has an empty folder name: remove the extra /.");
    }
    // The name itself needs something that is never empty: text, or a token other than {recipe}.
    const Parsed last = parse(parts.last());
    for (const Piece& piece : last.pieces) {
        // One piece that is text or another token is enough. Only a name made entirely of {recipe}
        // and {label} tokens is refused.
        if (!piece.token || (piece.text != QLatin1String("recipe") && piece.text != QLatin1String("label")))
            return QString();
    }
    return QCoreApplication::translate(
        "NamePattern", "The name pattern can give an empty name: add {name}, {n} or some text.");
}

bool NamePatternUses(const QString& pattern, const QString& token)
{
    const Parsed parsed = parse(pattern);
    for (const Piece& piece : parsed.pieces) {
        // Token names are compared exactly, so asking for "recipe" does not find {label}.
        if (piece.token && piece.text == token)
            return true;
    }
    return false;
}

QString PatternRecipeWord(const QString& label, const QString& recipeName)
{
    // A non-empty label wins over the recipe's name.
    return label.isEmpty() ? recipeName : label;
}

QString ExpandNamePattern(const QString& pattern, const NameFacts& facts)
{
    QStringList parts;
    // Each part is parsed on its own, which works because a valid pattern has no '/' inside a
    // token.
    for (const QString& written : pattern.split(QLatin1Char('/'))) {
        QString part;
        for (const Piece& piece : parse(written).pieces)
            part += SafeFileNamePart(piece.token ? tokenValue(piece, facts) : piece.text);
        // Applied after the part is joined, so {name} for a file named ".." still gives "__".
        parts << notDots(part);
    }
    const QString name = parts.takeLast();
    // For example, "{name}" with an empty name gives the empty result.
    if (name.isEmpty())
        return QString();
    // Folders that come out empty are dropped: "{recipe}/{name}" without a recipe gives "IMG_1",
    // not "/IMG_1".
    parts.removeAll(QString());
    parts << name;
    return parts.join(QLatin1Char('/'));
}

} // namespace brimvale
