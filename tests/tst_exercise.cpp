// Exercise files: reading a text into the twelve boxes, refusing what is not an exercise,
// writing the boxes back as equations, the directives of practice, and the gallery of examples.

#include <QtTest>

#include "analysis/analysis.h"
#include "analysis/discussion.h"
#include "echelon/elimination.h"
#include "exercise/equation.h"
#include "exercise/examples.h"
#include "exercise/exercise.h"
#include "numbers/read_polynomial.h"
#include "numbers/roots.h"

#include "french_quotes.h"
#include "marked_templates.h"

#include <string>

using namespace talvenor;

namespace
{

// "a1 b1 c1 d1 / a2 ... / ... d3", "_" for an empty box: the boxes in one line.
QString boxesText(const BoxTexts &boxes)
{
    // Writes the boxes in the notation boxesOf reads: a "/" before every fourth box after the
    // first, and "_" for an empty box. Twelve boxes give "a b c d / a b c d / a b c d", so whole
    // rows compare as one string.
    QStringList words;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (k > 0 && k % 4 == 0)
            words << QStringLiteral("/");
        words << (boxes[k].empty() ? QStringLiteral("_") : QString::fromStdString(boxes[k]));
    }
    return words.join(QLatin1Char(' '));
}

// Reads that notation back. Words are split on spaces with empties skipped, "/" is only a
// separator and is not counted, "_" makes an empty box, and words beyond the last box are dropped.
// Because "/" is ignored, a row typed with three words shifts every later box; boxes never reached
// keep their default empty text.
BoxTexts boxesOf(const QString &rows)
{
    BoxTexts boxes;
    std::size_t k = 0;
    for (const QString &word : rows.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word != QLatin1String("/") && k < boxes.size())
            boxes[k++] = word == QLatin1String("_") ? std::string() : word.toStdString();
    return boxes;
}

// Encodes the text as UTF-8 bytes, the form readExercise and the box functions take.
std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The example of the gallery with that name; none when there is no such example.
const Example *exampleNamed(const QString &name)
{
    // Linear search by name, returning a pointer into the container examples() gives. With two
    // equal names the first would win, which gallery() rules out by checking that the names are
    // distinct.
    for (const Example &example : examples())
        if (QString::fromUtf8(example.name) == name)
            return &example;
    return nullptr;
}

} // namespace

// QtTest runs each private slot as a test. A slot named X_data runs first and fills the table
// whose rows X then receives one at a time through QFETCH.
class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void refused_data();
    void refused();
    void refusedTranslated_data();
    void refusedTranslated();
    void equation_data();
    void equation();
    void equationAtRoot_data();
    void equationAtRoot();
    void write_data();
    void write();
    void roundTrip_data();
    void roundTrip();
    void uncomputableBoxIsNotWritten();
    void contradictoryDirectivesAreNotWritten_data();
    void contradictoryDirectivesAreNotWritten();
    void keepsTheTeachersText_data();
    void keepsTheTeachersText();
    void directives_data();
    void directives();
    void directivesChanged_data();
    void directivesChanged();
    void directivesWritten_data();
    void directivesWritten();
    void gallery();
    void galleryVerdicts_data();
    void galleryVerdicts();
    void galleryFamilies_data();
    void galleryFamilies();
};

void TestExercise::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("comments");

    // Boxes keep the coefficients as typed ("0.5", "1/3"), not their values, and an unknown absent
    // from an equation fills its box with "0".
    QTest::newRow("three equations, numbers as written")
        << "2x - y + 3z = 4\nz = 2\n0.5x + y = 1/3\n"
        << "2 -1 3 4 / 0 0 1 2 / 0.5 1 0 1/3"
        << "" << QStringList{};
    // The first comment becomes the title and later ones become the comments, each with the blanks
    // after "#" removed. Blank lines count for nothing, and a comment after the equations is still
    // collected.
    QTest::newRow("title, comments and blank lines")
        << QString::fromUtf8("# Lundi : trois plans\n\n  # à résoudre sans machine\nx = 1\n\n"
                             "y = 2\n# fin\nz = 3\n\n")
        << "1 0 0 1 / 0 1 0 2 / 0 0 1 3" << QString::fromUtf8("Lundi : trois plans")
        << QStringList{QString::fromUtf8("à résoudre sans machine"), "fin"};
    // Two equations fill two rows; the third row is left with all four boxes empty, not zero.
    QTest::newRow("two equations leave the third row empty") << "x + y + z = 1\nx - y = 0"
                                                             << "1 1 1 1 / 1 -1 0 0 / _ _ _ _"
                                                             << "" << QStringList{};
    // A divisor may follow the unknown: "- z/3" gives "-1/3", with the minus sign carried into the
    // box, while "1.5/2" stays as typed.
    QTest::newRow("fractions and signs") << "-2/7x + 1.5/2y - z/3 = -1/3\n3z/4 = 0\n"
                                         << "-2/7 1.5/2 -1/3 -1/3 / 0 0 3/4 0 / _ _ _ _"
                                         << "" << QStringList{};
    // "*" between a number and an unknown is accepted and tabs are blanks. "- 0.5" loses its inner
    // blank, and ".5" is kept without a leading zero.
    QTest::newRow("spacing variants") << "  2 x-y+  3*z =4 \n\t-x\t+\ty = - 0.5\n2x+y+z=.5\n"
                                      << "2 -1 3 4 / -1 1 0 -0.5 / 2 1 1 .5"
                                      << "" << QStringList{};
    // Terms come in any order and go to the box of their unknown, and capitals X, Y, Z are
    // accepted. The decimal comma becomes a point in the box: "2,5" is stored as "2.5".
    QTest::newRow("order, capitals, comma, exponent") << "Z + 2,5X = 1e3\ny - x = 0\n"
                                                      << "2.5 0 1 1e3 / -1 1 0 0 / _ _ _ _"
                                                      << "" << QStringList{};
    // U+2212 is stored as "-", and the no-break spaces U+00A0 and U+202F separate like plain
    // spaces.
    QTest::newRow("typeset minus and no-break spaces")
        << QString::fromUtf8("−x + 2y\u00a0= −3\nx\u202f=\u00a01\n")
        << "-1 2 0 -3 / 1 0 0 1 / _ _ _ _"
        << "" << QStringList{};
    // A leading byte order mark does not end up in the title, and CR LF line ends read like line
    // feeds.
    QTest::newRow("carriage returns and byte order mark")
        << QString::fromUtf8("\ufeff# Titre\r\nx = 1\r\ny = 2\r\n") << "1 0 0 1 / 0 1 0 2 / _ _ _ _"
        << "Titre" << QStringList{};
    // A lone carriage return inside a comment joins its two parts with a blank, giving "Titre
    // suite". The form feed is dropped like trailing blanks, giving "note".
    QTest::newRow("breaks inside comments read as blanks")
        << QString::fromUtf8("# Titre\rsuite\nx = 1\n# note \f \ny = 2\n")
        << "1 0 0 1 / 0 1 0 2 / _ _ _ _"
        << "Titre suite" << QStringList{"note"};
    // A coefficient is read as the lexer's file syntax says (numbers/lexer.h).
    QTest::newRow("blanks around slashes, exponents as typed")
        << QString::fromUtf8("1.5 / 2 x + y / 3 = 1 / 4\nz = 1E+3\nx = 2e−3\n")
        << "1.5/2 1/3 0 1/4 / 0 0 1 1E+3 / 1 0 0 2e-3"
        << "" << QStringList{};
    // A directive is neither the title nor a comment, wherever it stands.
    QTest::newRow("directives before the title")
        << QString::fromUtf8("#! entraînement\n  #! essais : 2\n# Exercice 12 p. 87\n# fin\n"
                             "x = 1\n#! corrigé : jamais\ny = 2\n")
        << "1 0 0 1 / 0 1 0 2 / _ _ _ _" << QString::fromUtf8("Exercice 12 p. 87")
        << QStringList{"fin"};
    // "#!" followed directly by a word still starts a directive, and with only directives before
    // the equations the title stays empty.
    QTest::newRow("directives only: no title")
        << QString::fromUtf8("#! entraînement\n#!demander:position\nx = 1\ny = 2\n")
        << "1 0 0 1 / 0 1 0 2 / _ _ _ _"
        << "" << QStringList{};
    // "# !" is a comment: the ! of a directive follows its # at once.
    QTest::newRow("a comment that starts with !")
        << QString::fromUtf8("# ! Attention\nx = 1\ny = 2\n") << "1 0 0 1 / 0 1 0 2 / _ _ _ _"
        << "! Attention" << QStringList{};
    // Text after "#" on an equation line is dropped, not kept among the comments, with or without
    // a blank before the "#".
    QTest::newRow("comment after an equation") << "x + y = 1  # une droite\nz = 2#horizontal\n"
                                               << "1 1 0 1 / 0 0 1 2 / _ _ _ _"
                                               << "" << QStringList{};
    // "0 = 0" yields a row of four zeros, unlike the empty row a missing third equation leaves.
    QTest::newRow("a row of zeros") << "0 = 0\nx + y = 1\n0 = 5"
                                    << "0 0 0 0 / 1 1 0 1 / 0 0 0 5"
                                    << "" << QStringList{};
    // A row of zeros beside m reads as without it: "0 = m²" is how such a row is written.
    QTest::newRow("a row of zeros in a family")
        << QString::fromUtf8("x + y = 1\n0 = m²\n")
        << QString::fromUtf8("1 1 0 1 / 0 0 0 m² / _ _ _ _") << "" << QStringList{};
    // A family in m: each box holds its polynomial as it would be typed.
    QTest::newRow("a family in m")
        << QString::fromUtf8("x + m y + z = 1\nm x + y + z = m\nx + y + m z = m²\n")
        << QString::fromUtf8("1 m 1 1 / m 1 1 m / 1 1 m m²") << "" << QStringList{};
    // A box holds the polynomial gathered for its unknown, highest degree first. "- (m - 1) z"
    // becomes "-m+1", "1 - m²" becomes "-m²+1", and "m^2" is stored as "m²".
    QTest::newRow("m with signs, factors, powers and sums")
        << QString::fromUtf8("-m x + 2m*y − m^2 z = 1/2\n(1/3)m x - (m - 1) z = 1 - m²\n")
        << QString::fromUtf8("-m 2m -m² 1/2 / (1/3)m 0 -m+1 -m²+1 / _ _ _ _") << ""
        << QStringList{};
}

void TestExercise::read()
{
    QFETCH(QString, text);
    QFETCH(QString, boxes);
    QFETCH(QString, title);
    QFETCH(QStringList, comments);

    const ExerciseReading reading = readExercise(utf8(text));
    // The reader's error message is the failure text, so a row that is wrongly refused tells why.
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    QCOMPARE(boxesText(reading.exercise->boxes), boxes);
    QCOMPARE(QString::fromStdString(reading.exercise->title), title);
    QStringList actualComments;
    for (const std::string &comment : reading.exercise->comments)
        actualComments << QString::fromStdString(comment);
    QCOMPARE(actualComments, comments);
}

void TestExercise::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    // Builds the expected refusal of an equation line: the line quoted in « » and the reason after
    // a colon.
    const auto notEquation = [](const char *line, const char *why) {
        return QString::fromUtf8("« %1 » n'est pas une équation en x, y, z : %2")
            .arg(QString::fromUtf8(line), QString::fromUtf8(why));
    };
    QTest::newRow("prose") << QByteArray("Liste des courses\npain\n") << 1
                           << notEquation("Liste des courses", "il manque le signe =");
    QTest::newRow("unknown w") << QByteArray("# t\nx = 1\n2x + w = 1\n") << 3
                               << notEquation("2x + w = 1", "« w » n'est pas une inconnue : les "
                                                            "inconnues sont x, y et z");
    QTest::newRow("x twice") << QByteArray("x + y + x = 1\n") << 1
                             << notEquation("x + y + x = 1", "x y figure deux fois");
    QTest::newRow("unknown on the right")
        << QByteArray("x = y\n") << 1
        << notEquation("x = y", "le second membre est un nombre, sans inconnue");
    QTest::newRow("two signs =") << QByteArray("x = 1 = 2\n") << 1
                                 << notEquation("x = 1 = 2", "le signe = n'y figure qu'une fois");
    QTest::newRow("nothing on the right")
        << QByteArray("x + y =\n") << 1
        << notEquation("x + y =", "il manque le second membre, après le signe =");
    QTest::newRow("missing sign between terms")
        << QByteArray("2x 3y = 1\n") << 1
        << notEquation("2x 3y = 1", "il manque un signe + ou - avant 3");
    QTest::newRow("four equations")
        << QByteArray("x = 1\ny = 2\nz = 3\n\nx + y = 4\n") << 5
        << QString::fromUtf8("plus de trois équations : un exercice en a deux ou trois");
    QTest::newRow("overflow") << QByteArray("1e999x = 1\ny = 0\n") << 1
                              << notEquation("1e999x = 1", "le nombre « 1e999 » est trop grand");
    QTest::newRow("zero divisor") << QByteArray("x = 1\ny = 1/0\n") << 2
                                  << notEquation("y = 1/0", "« 1/0 » divise par zéro");
    QTest::newRow("binary")
        << QByteArray("x = 1\0\1\2", 8) << 0
        << QString::fromUtf8("ce n'est pas un fichier texte (il contient des octets de contrôle)");
    QTest::newRow("invalid UTF-8") << QByteArray("# titre\n# caf\xe9\nx = 1\n") << 2
                                   << QString::fromUtf8("le texte n'est pas en UTF-8");
    QTest::newRow("overlong UTF-8")
        << QByteArray("x = 1\xc0\xb1\n") << 1 << QString::fromUtf8("le texte n'est pas en UTF-8");
    // The equations plus 64 KiB of "#" exceed the limit; a size refusal names no line.
    QTest::newRow("over 64 KiB") << "x = 1\ny = 2\n" + QByteArray(64 * 1024, '#') << 0
                                 << QString::fromUtf8("le fichier dépasse 64 Kio");
    QTest::newRow("one equation") << QByteArray("# seul\nx + y + z = 1\n") << 0
                                  << QString::fromUtf8(
                                         "une seule équation : un exercice en a deux ou trois");
    QTest::newRow("comments only")
        << QByteArray("# rien\n\n# encore rien\n") << 0 << QString::fromUtf8("aucune équation");
    QTest::newRow("empty") << QByteArray() << 0 << QString::fromUtf8("aucune équation");
    QTest::newRow("a comma alone") << QByteArray("x + , y = 1\ny = 0\n") << 1
                                   << notEquation("x + , y = 1", "« , » est inattendu ici");
    // The blank splits "1 000" into two numbers, so the second is unexpected. Box reading, by
    // contrast, joins digits across a no-break space (see equation_data).
    QTest::newRow("a blank inside a number")
        << QByteArray("1 000x = 1\ny = 0\n") << 1
        << notEquation("1 000x = 1", "« 0 » est inattendu ici");
    // A file refuses a sign after "/", though a box accepts "3/-4" (see equation_data).
    QTest::newRow("a signed divisor") << QByteArray("x = 3/-4\ny = 0\n") << 1
                                      << notEquation("x = 3/-4", "« / » est inattendu ici");
    // With a blank after it, "e" no longer belongs to the exponent and is read as an unknown.
    QTest::newRow("a blank inside an exponent")
        << QByteArray("x = 1e 3\ny = 0\n") << 1
        << notEquation("x = 1e 3", "« e » n'est pas une inconnue : les inconnues sont x, y et z");
    QTest::newRow("m cubed") << QByteArray("x + m^3 y = 1\ny = 0\n") << 1
                             << notEquation("x + m^3 y = 1",
                                            "« m^3 » : degré 3 : une case n'admet m "
                                            "qu'au degré 2 au plus");
    const auto notDirective = [](const char *line, const char *why) {
        return QString::fromUtf8("« %1 » n'est pas une directive d'entraînement : %2")
            .arg(QString::fromUtf8(line), QString::fromUtf8(why));
    };
    // Two valid equations, so each directive row below is refused for its directive alone; the
    // expected line number counts any lines put before them.
    const QByteArray planes = "x + y + z = 6\nx - y + z = 2\n";
    QTest::newRow("directive: unknown word")
        << "# t\n#! entrainement\n" + planes << 2
        << notDirective("#! entrainement",
                        "« entrainement » n'est pas une directive : les directives sont "
                        "entraînement, demander, corrigé, essais, genre et graine");
    QTest::newRow("directive: empty") << "#!\n" + planes << 1
                                      << notDirective("#!", "il manque le nom de la directive "
                                                            "après #!");
    QTest::newRow("directive: entraînement with a value")
        << "#! entraînement : oui\n" + planes << 1
        << notDirective("#! entraînement : oui",
                        "« entraînement » s'écrit seul, sans deux-points ni valeur");
    QTest::newRow("directive: no value")
        << planes + "#! essais\n"
        << 3
        << notDirective("#! essais", "il manque le deux-points "
                                     "et la valeur après « essais »");
    QTest::newRow("directive: nothing after the colon")
        << "#! demander :  \n" + planes << 1
        << notDirective("#! demander :",
                        "il manque le deux-points et la valeur après « demander »");
    QTest::newRow("directive: unknown part")
        << "#! demander : position, point\n" + planes << 1
        << notDirective("#! demander : position, point",
                        "« point » ne se demande pas : on demande position, configuration, "
                        "solutions, discussion ou gauss");
    QTest::newRow("directive: a part twice")
        << "#! demander : solutions, position, solutions\n" + planes << 1
        << notDirective("#! demander : solutions, position, solutions",
                        "« solutions » est demandé deux fois");
    QTest::newRow("directive: an empty part")
        << "#! demander : position,, solutions\n" + planes << 1
        << notDirective("#! demander : position,, solutions",
                        "un élément de la liste est vide, entre deux virgules");
    QTest::newRow("directive: configuration alone")
        << "#! demander : configuration, solutions\n" + planes << 1
        << notDirective("#! demander : configuration, solutions",
                        "la configuration ne se demande qu'avec la position : demander : "
                        "position, configuration");
    QTest::newRow("directive: corrigé unknown")
        << "#! corrigé : demain\n" + planes << 1
        << notDirective("#! corrigé : demain", "« demain » n'est pas un moment du corrigé : "
                                               "immédiat, après réponse, après N essais ou jamais");
    QTest::newRow("directive: corrigé after 0 tries")
        << "#! corrigé : après 0 essais\n" + planes << 1
        << notDirective("#! corrigé : après 0 essais",
                        "« après 0 essais » n'est pas un moment du corrigé : immédiat, après "
                        "réponse, après N essais ou jamais");
    QTest::newRow("directive: corrigé after a fraction of a try")
        << "#! corrigé : après 3/2 essais\n" + planes << 1
        << notDirective("#! corrigé : après 3/2 essais",
                        "« après 3/2 essais » n'est pas un moment du corrigé : immédiat, après "
                        "réponse, après N essais ou jamais");
    QTest::newRow("directive: no tries")
        << "#! essais : 0\n" + planes << 1
        << notDirective("#! essais : 0", "« 0 » n'est pas un nombre d'essais : illimités, ou un "
                                         "nombre entier, 1 au moins");
    QTest::newRow("directive: tries not whole")
        << "#! essais : 2,5\n" + planes << 1
        << notDirective("#! essais : 2,5", "« 2,5 » n'est pas un nombre d'essais : illimités, "
                                           "ou un nombre entier, 1 au moins");
    QTest::newRow("directive: negative tries")
        << "#! essais : -1\n" + planes << 1
        << notDirective("#! essais : -1", "« -1 » n'est pas un nombre d'essais : illimités, ou "
                                          "un nombre entier, 1 au moins");
    QTest::newRow("directive: seed over 64 bits")
        << planes + "#! graine : 18446744073709551616\n"
        << 3
        << notDirective("#! graine : 18446744073709551616",
                        "« 18446744073709551616 » n'est pas une graine : un nombre entier de 0 "
                        "à 18446744073709551615");
    QTest::newRow("directive: given twice, names the first")
        << "#! entraînement\n#! essais : 3\n" + planes + "#! essais : 3\n"
        << 5 << notDirective("#! essais : 3", "la directive « essais » est déjà donnée ligne 2");
    QTest::newRow("directive: corrigé after the last try")
        << "#! corrigé : après 3 essais\n#! essais : 2\n" + planes << 2
        << notDirective("#! essais : 2", "le corrigé vient après 3 essais, mais la directive "
                                         "essais n'en permet que 2");
    QTest::newRow("directive: discussion without m")
        << "#! demander : discussion\n" + planes << 1
        << notDirective("#! demander : discussion",
                        "la discussion est demandée, mais aucune équation ne contient m");
    // A 75-character line is quoted as its first 60 characters, "x = " and 56 ones, followed by
    // "…".
    QTest::newRow("long line quoted short")
        << "x = " + QByteArray(70, '1') + "q\ny = 0\n"
        << 1
        << notEquation(("x = " + std::string(56, '1') + "…").c_str(),
                       "« q » n'est pas une inconnue : les inconnues sont x, y et z");
}

void TestExercise::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);

    // The string_view is given the array's size, so embedded NUL bytes reach the reader instead of
    // ending the text.
    const ExerciseReading reading =
        readExercise(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY(!reading.exercise);
    // The expected text goes through noBreakInQuotes before the comparison; the produced message
    // is compared as it is.
    QCOMPARE(QString::fromStdString(reading.error.message), noBreakInQuotes(message));
    QCOMPARE(reading.error.line, line);
}

void TestExercise::refusedTranslated_data()
{
    // Reuses the refused rows; refusedTranslated fetches only their text column, so every refusal
    // is also checked in marked form.
    refused_data();
}

// Why a file is not an exercise reaches the translator as whole templates, the line and the
// text at fault quoted as their arguments.
void TestExercise::refusedTranslated()
{
    QFETCH(QByteArray, text);
    // The marked templates stay installed for as long as installed lives, which covers the reading
    // below.
    const marked::Installed installed;
    const ExerciseReading reading =
        readExercise(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY(!reading.exercise);
    const QString message = QString::fromStdString(reading.error.message);
    // The message must open with U+27E6 and marked::stray must find nothing in it; otherwise the
    // failure prints the message.
    QVERIFY(message.startsWith(QChar(0x27e6)));
    QVERIFY2(marked::stray(message).isEmpty(), qPrintable(message));
}

// One row as a teacher writes it, in a file ("-") and on the printed page and the projector
// (the minus sign U+2212, a number cut at 40 characters): one rule, two styles.
void TestExercise::equation_data()
{
    QTest::addColumn<QStringList>("boxes"); // a, b, c, d
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("computable"); // a file can hold it (equationOf)
    // computable defaults to true; only the "cannot be computed" row passes false.
    const auto row = [](const char *name, const QStringList &boxes, const char *file,
                        const char *page, bool computable = true) {
        QTest::newRow(name) << boxes << QString::fromUtf8(file) << QString::fromUtf8(page)
                            << computable;
    };
    row("ones", {"1", "-1", "1", "2"}, "x - y + z = 2", "x − y + z = 2");
    row("first negative", {"-2", "3", "-1", "-4"}, "-2x + 3y - z = -4", "−2x + 3y − z = −4");
    row("zero terms", {"0", "2", "0", "0"}, "2y = 0", "2y = 0");
    // An empty box and "-0" are zero terms and are left out; with every term gone, the left side
    // is written "0".
    row("left side all zero", {"0", "", "-0", "5"}, "0 = 5", "0 = 5");
    // The digits are kept as typed ("1.50", "1e3"), but a coefficient equal to 1, "+1" or "1.0",
    // is written as the bare unknown.
    row("numbers as typed", {" 1.50", "+1", "1.0", "1e3"}, "1.50x + y + z = 1e3",
        "1.50x + y + z = 1e3");
    // "-1.00" becomes "-x", the blank inside "- 2.5" is dropped, and a box holding only a blank is
    // a zero second member.
    row("minus one typed long", {"-1.00", "0", "- 2.5", " "}, "-x - 2.5z = 0", "−x − 2.5z = 0");
    // The box is read as the number at its start: what was read is what is written.
    row("a text after the number", {"2abc", "0", "0", "1"}, "2x = 1", "2x = 1");
    // A no-break space is a blank to the reader, as a space is: "2 000" reads 2000.
    row("a no-break space in the number", {"2\u00a0000", "0", "0", "-1\u00a05"}, "2000x = -15",
        "2000x = −15");
    row("a no-break space before the number", {"\u00a02", "0", "0", "\u202f-1"}, "2x = -1",
        "2x = −1");
    // A negative divisor moves into the sign of the term: "3/-4" is written "- 3/4y".
    row("typeset minus, negative divisor", {"−2", "3/-4", "0", "1"}, "-2x - 3/4y = 1",
        "−2x − 3/4y = 1");
    // A file refuses them (equationOf); the page writes them as typed.
    row("m alone and squared", {"1", "m", "-m²", "m^2"}, "x + m y - m^2 z = m^2",
        "x + m y − m² z = m²");
    // A coefficient that is a sum in m is put in parentheses, and "1-m" is written highest degree
    // first, as "-m + 1".
    row("a sum in m in parentheses", {"m-1", "-2m", "0", "1-m"}, "(m - 1) x - 2m y = -m + 1",
        "(m − 1) x − 2m y = −m + 1");
    // Both styles write the texts unchanged, but equationOf gives no text, since 1/0 and 1e999
    // cannot be computed.
    row("cannot be computed", {"1/0", "0", "0", "1e999"}, "1/0x = 1e999", "1/0x = 1e999", false);
    // Forty-five digits: the file keeps them all, while the page cuts after 40 and adds "…".
    const std::string digits(45, '7');
    QTest::newRow("a very long number")
        << QStringList{"1", "0", "0", QString::fromStdString(digits)}
        << QString::fromStdString("x = " + digits)
        << QString::fromStdString("x = " + digits.substr(0, 40) + "…") << true;
}

// At an irrational value of m, a box with m is written as its value there, exactly as a root is
// written, or to four digits at a root known only approximately.
void TestExercise::equationAtRoot_data()
{
    // Whose roots m is taken at: products of box polynomials (";") added up ("|").
    QTest::addColumn<QString>("polynomial");
    // Index into the roots of the factorization, smallest first.
    QTest::addColumn<int>("root"); // in increasing order
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("page");
    auto row = [](const char *name, const char *polynomial, int root, const QStringList &boxes,
                  const char *page) {
        QTest::newRow(name) << QString::fromUtf8(polynomial) << root << boxes
                            << QString::fromUtf8(page);
    };
    // m² − m − 1 has the roots (1 − √5)/2 and (1 + √5)/2, so index 1 takes (1 + √5)/2.
    row("golden ratio", "m^2-m-1", 1, {"m", "1", "0", "1"}, "(1 + √5)/2 x + y = 1");
    // At (1 − √5)/2, m² = m + 1 gives (3 − √5)/2 for the z coefficient.
    row("its conjugate, squared", "m^2-m-1", 0, {"1", "m", "m^2", "m"},
        "x + (1 − √5)/2 y + (3 − √5)/2 z = (1 − √5)/2");
    // At a root of m² − m − 1, m² − m equals 1, so the first box is written as a bare "x"; −m
    // gives (−1 − √5)/2.
    row("rational there", "m^2-m-1", 1, {"m^2-m", "1", "0", "-m"}, "x + y = (−1 − √5)/2");
    row("square root", "m^2-2", 1, {"1", "-m", "m^2", "2m"}, "x − √2 y + 2z = 2√2");
    // At −√2 the box m² − 2 is 0, so the z term is dropped.
    row("negative square root first", "m^2-2", 0, {"m", "0", "m^2-2", "1"}, "−√2 x = 1");
    // m·(m² − m) + 1 = m³ − m² + 1. Its root near −0.7549 is not written exactly, so both m boxes
    // show it to four digits.
    row("approximate root", "m;m^2-m|1", 0, {"m", "1", "0", "m"},
        "(≈ −0.7549) x + y = (≈ −0.7549)");
}

void TestExercise::equationAtRoot()
{
    QFETCH(QString, polynomial);
    QFETCH(int, root);
    QFETCH(QStringList, boxes);
    QFETCH(QString, page);
    Polynomial sum;
    // "|" separates the terms of the sum and ";" the factors of each product. Each term starts at
    // 1 and is multiplied by each factor's polynomial, whose value is dereferenced, so every
    // factor here must read.
    for (const QString &product : polynomial.split(QLatin1Char('|'))) {
        Polynomial term = 1;
        for (const QString &factor : product.split(QLatin1Char(';')))
            term *= *readPolynomial(utf8(factor)).value;
        sum += term;
    }
    const Factorization f = factorize(sum);
    // Guards the index before f.roots is indexed with it.
    QVERIFY(root < static_cast<int>(f.roots.size()));
    std::array<std::string, 4> row;
    for (int k = 0; k < 4; ++k)
        row[static_cast<std::size_t>(k)] = utf8(boxes[k]);
    QCOMPARE(QString::fromStdString(
                 equationText(row, kPageEquation, &f.roots[static_cast<std::size_t>(root)])),
             page);
}

void TestExercise::equation()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, file);
    QFETCH(QString, page);
    QFETCH(bool, computable);
    std::array<std::string, 4> row;
    for (int k = 0; k < 4; ++k)
        row[static_cast<std::size_t>(k)] = utf8(boxes[k]);
    // The same row is written in both styles, and whenever equationOf gives a text, that text must
    // equal the file style.
    QCOMPARE(QString::fromStdString(equationText(row, kFileEquation)), file);
    QCOMPARE(QString::fromStdString(equationText(row, kPageEquation)), page);
    const std::optional<std::string> written = equationOf(row);
    QCOMPARE(written.has_value(), computable);
    if (written)
        QCOMPARE(QString::fromStdString(*written), file);
}

void TestExercise::write_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");

    // Eight boxes fill two rows; the third row stays empty and no line is written for it.
    QTest::newRow("ones left out, minus as a sign")
        << QStringList{"1", "-1", "1", "2", "2", "0", "-3", "-4"}
        << "x - y + z = 2\n2x - 3z = -4\n";
    // "1.5/-2" is written "- 1.5/2y", and the "0" and "-0" boxes are dropped from the second
    // equation.
    QTest::newRow("numbers as typed")
        << QStringList{"0.50", "1/3", "-2/7", "1e3", "-1", "1.5/-2", "0", "-0", "0", "0", "1", "2"}
        << "0.50x + 1/3y - 2/7z = 1e3\n-x - 1.5/2y = 0\nz = 2\n";
    // An all-empty first row is still written, as "0 = 0", since later rows are filled.
    QTest::newRow("empty boxes and a row of zeros")
        << QStringList{"", "", "", "", "", "2", "", "1", "0", "0", "0", "5"}
        << "0 = 0\n2y = 1\n0 = 5\n";
    // Blanks left out, the typeset minus, the text after a number dropped, 1 in any form.
    QTest::newRow("as the program reads a box")
        << QStringList{"  1 000", QString::fromUtf8("−2"), "12abc", "3", "1/1", "1.0", "1/",
                       "1/2/3"}
        << "1000x - 2y + 12z = 3\nx + y + z = 1/2\n";
}

void TestExercise::write()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, text);

    Exercise exercise;
    // Boxes past the list stay empty.
    for (int k = 0; k < boxes.size(); ++k)
        exercise.boxes[static_cast<std::size_t>(k)] = utf8(boxes[k]);
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY2(writing.error.empty(), writing.error.c_str());
    QCOMPARE(QString::fromStdString(writing.text), text);
}

// What is written reads back into the same boxes, title and comments included.
void TestExercise::roundTrip_data()
{
    QTest::addColumn<QString>("boxes");
    QTest::newRow("integers") << "1 -1 1 2 / 2 0 -3 -4 / 1 1 1 1";
    QTest::newRow("decimals and fractions") << "0.5 -1/3 2.5e-1 1/7 / 0 0 1 -0.25 / _ _ _ _";
    QTest::newRow("a row of zeros") << "0 0 0 0 / 1 0 0 1 / 0 0 0 3";
    QTest::newRow("a family in m") << QString::fromUtf8("1 m 1 1 / m 1 1 m / 1 -m+1 (1/3)m² m²-1");
}

void TestExercise::roundTrip()
{
    QFETCH(QString, boxes);
    Exercise exercise;
    exercise.title = utf8(QString::fromUtf8("Séance du lundi"));
    // An empty comment and a comment containing ">>" must come back unchanged.
    exercise.comments = {"Question 1", "", "Puis GAUSS >>"};
    exercise.boxes = boxesOf(boxes);

    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY(writing.error.empty());
    const ExerciseReading reading = readExercise(writing.text);
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    QCOMPARE(boxesText(reading.exercise->boxes), boxes);
    QCOMPARE(reading.exercise->title, exercise.title);
    QCOMPARE(reading.exercise->comments, exercise.comments);
}

void TestExercise::uncomputableBoxIsNotWritten()
{
    Exercise exercise;
    // The second equation holds 1/0, so the error names P2 and no text is produced.
    exercise.boxes = boxesOf("1 1 1 1 / 1 1/0 1 1 / _ _ _ _");
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY(writing.text.empty());
    QCOMPARE(QString::fromStdString(writing.error),
             QString::fromUtf8("l'équation de P2 a un coefficient qui ne peut pas être calculé "
                               "(un nombre trop grand ou une division par zéro)"));
}

// Directives that a file would be refused for are not written: a file saved always opens again.
void TestExercise::contradictoryDirectivesAreNotWritten_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("tries"); // set by the program; 0 leaves them as read
    QTest::addColumn<QString>("error");

    // The file asks for the discussion, then the boxes are replaced by ones without m.
    QTest::newRow("m taken out of a discussion")
        << "#! demander : discussion\nx + m y = 1\ny = 2\n"
        << "1 1 0 1 / 0 1 0 2 / _ _ _ _" << 0
        << QString::fromUtf8("la discussion est demandée, mais aucune équation ne contient m");
    // The tries are lowered to 3, below the 4 the corrigé waits for.
    QTest::newRow("fewer tries than the corrigé waits for")
        << QString::fromUtf8("#! corrigé : après 4 essais\nx = 1\ny = 2\n")
        << "1 0 0 1 / 0 1 0 2 / _ _ _ _" << 3
        << QString::fromUtf8(
               "le corrigé vient après 4 essais, mais la directive essais n'en permet que 3");
}

void TestExercise::contradictoryDirectivesAreNotWritten()
{
    QFETCH(QString, source);
    QFETCH(QString, boxes);
    QFETCH(int, tries);
    QFETCH(QString, error);
    const ExerciseReading reading = readExercise(utf8(source));
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    Exercise exercise = *reading.exercise;
    exercise.boxes = boxesOf(boxes);
    if (tries > 0)
        exercise.directives.tries = tries;
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY(writing.text.empty());
    QCOMPARE(QString::fromStdString(writing.error), error);
}

// An exercise read from a text is written as that text, but for the equations whose boxes
// changed. "changes" sets boxes: "7=3" puts 3 in box 7, "8=" empties box 8.
void TestExercise::keepsTheTeachersText_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QByteArray>("written");

    // A byte order mark, carriage returns, a blank before an equation, commas, comments.
    const QByteArray commented = "\xef\xbb\xbf# Titre\r\n# à lire\r\n\r\n  0,5x + y = 1/3   # la "
                                 "première\r\n\r\nz = 2\r\n−x + 1,0y − z = −1\r\n# fin\r\n";
    // Unchanged boxes give back the source byte for byte, byte order mark, CR LF and trailing
    // blanks included.
    QTest::newRow("unchanged, byte for byte") << commented << QString() << commented;
    // Box 7, the second member of row two, becomes 3. Only "z = 2" is rewritten, and its comment "
    // # b" stays.
    QTest::newRow("one equation changed, its comment kept")
        << QByteArray("# T\n0,5x + y = 1  # a\nz = 2 # b\n\n# fin\n") << "7=3"
        << QByteArray("# T\n0,5x + y = 1  # a\nz = 3 # b\n\n# fin\n");
    // Box 4 opens row two, so "z = 2" becomes "2x + z = 2" and keeps its CR LF.
    QTest::newRow("changed line of a text with carriage returns")
        << commented << "4=2"
        << QByteArray("\xef\xbb\xbf# Titre\r\n# à lire\r\n\r\n  0,5x + y = 1/3   # la "
                      "première\r\n\r\n2x + z = 2\r\n−x + 1,0y − z = −1\r\n# fin\r\n");
    // Boxes 8 to 11 fill the third row. It is appended after a line feed added to "y = 2" and ends
    // with its own line feed.
    QTest::newRow("third row filled, no line feed at the end")
        << QByteArray("# T\nx = 1\ny = 2") << "8=1;9=1;10=1;11=0"
        << QByteArray("# T\nx = 1\ny = 2\nx + y + z = 0\n");
    // Boxes 3 and 7 are second members; what follows each number, the no-break spaces and the
    // comment, stays.
    QTest::newRow("no-break space before a comment")
        << QByteArray("x = 1\xc2\xa0# un\ny = 2\xe2\x80\xaf\n") << "3=5;7=3"
        << QByteArray("x = 5\xc2\xa0# un\ny = 3\xe2\x80\xaf\n");
    // Emptying every box of row three drops its line along with its comment; "# fin" stays.
    QTest::newRow("third row emptied")
        << QByteArray("x = 1\ny = 2 # deux\nz = 3 # trois\n# fin\n")
        << "8=;9=;10=;11=" << QByteArray("x = 1\ny = 2 # deux\n# fin\n");
}

void TestExercise::keepsTheTeachersText()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, changes);
    QFETCH(QByteArray, written);

    const ExerciseReading reading = readExercise(source.toStdString());
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    Exercise exercise = *reading.exercise;
    for (const QString &change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = change.split(QLatin1Char('='));
        // The index comes from toULong and is used unchecked; "8=" gives an empty second part and
        // so an empty box.
        exercise.boxes[parts[0].toULong()] = parts[1].toStdString();
    }
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY2(writing.error.empty(), writing.error.c_str());
    QCOMPARE(QByteArray::fromStdString(writing.text), written);
}

// The directives a file gives, written back in canonical form, and the practice they ask,
// the defaults taken for what they leave out.
void TestExercise::directives_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("practised");
    QTest::addColumn<QString>("read");     // the directives, in canonical form
    QTest::addColumn<QString>("practice"); // asked / corrigé / essais
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("seed");

    const QString planes = QStringLiteral("x + y + z = 6\nx - y + z = 2\n2x + y - z = 1\n");
    const QString family = QStringLiteral("x + m y + z = 1\nm x + y + z = m\nx + y + m z = 1\n");
    const auto row = [](const char *name, const QString &text, bool practised, const char *read,
                        const char *practice, const char *kind = "", const char *seed = "") {
        QTest::newRow(name) << text << practised << QString::fromUtf8(read)
                            << QString::fromUtf8(practice) << QString::fromUtf8(kind)
                            << QString::fromUtf8(seed);
    };
    // Without directives the exercise is not practised, and the practice falls back to position,
    // configuration and solutions, the corrigé after the answer, and 0 tries.
    row("none", planes, false, "", "position, configuration, solutions / après réponse / 0");
    row("entraînement alone: the defaults", QString::fromUtf8("#! entraînement\n") + planes, true,
        "#! entraînement\n", "position, configuration, solutions / après réponse / 0");
    // The same defaults except for what is asked: with m in the boxes, only the discussion.
    row("entraînement alone with m: the discussion",
        QString::fromUtf8("#! entraînement\n") + family, true, "#! entraînement\n",
        "discussion / après réponse / 0");
    row("the issue's example",
        QString::fromUtf8("# Exercice 12 p. 87\n#! entraînement\n#! demander : position, "
                          "configuration, solutions\n#! corrigé : après réponse\n#! essais : "
                          "illimités\n") +
            planes,
        true,
        "#! entraînement\n#! demander : position, configuration, solutions\n#! corrigé : après "
        "réponse\n#! essais : illimités\n",
        "position, configuration, solutions / après réponse / 0");
    // Any order, tight or loose blanks, no-break spaces before the colon as French writes.
    row("each part, in any order",
        QString::fromUtf8("#!demander:gauss ,discussion,solutions, configuration,position\n") +
            family,
        true, "#! demander : position, configuration, solutions, discussion, gauss\n",
        "position, configuration, solutions, discussion, gauss / après réponse / 0");
    // No-break spaces before the colon are accepted; the canonical lines use plain spaces.
    row("corrigé immédiat, one try",
        QString::fromUtf8("#! corrigé\u00a0: immédiat\n#! essais\u202f: 1\n") + planes, true,
        "#! corrigé : immédiat\n#! essais : 1\n",
        "position, configuration, solutions / immédiat / 1");
    // The canonical lines end in plain line feeds, yet directives() still expects the saved file
    // to match this CR LF source byte for byte.
    row("corrigé jamais", QString::fromUtf8("#! corrigé : jamais\r\n") + planes, true,
        "#! corrigé : jamais\n", "position, configuration, solutions / jamais / 0");
    // N is read by the lexer: "1e1" is 10, and one try is "essai".
    row("corrigé after N tries, N as the lexer reads it",
        QString::fromUtf8("#! corrigé : après   1e1  essais\n#! essais : 10\n") + planes, true,
        "#! corrigé : après 10 essais\n#! essais : 10\n",
        "position, configuration, solutions / après 10 essais / 10");
    // One try is written "essai", in the singular, and only solutions are asked.
    row("corrigé after one try",
        QString::fromUtf8("#! demander : solutions\n#! corrigé : après 1 essai\n") + planes, true,
        "#! demander : solutions\n#! corrigé : après 1 essai\n", "solutions / après 1 essai / 0");
    // A made exercise's genre and seed alone do not ask for practice.
    row("genre and graine kept as read",
        QString::fromUtf8("#! genre :  faisceau, entiers \n#! graine : 18446744073709551615\n") +
            planes,
        false, "#! genre : faisceau, entiers\n#! graine : 18446744073709551615\n",
        "position, configuration, solutions / après réponse / 0", "faisceau, entiers",
        "18446744073709551615");
}

namespace
{

// "position, solutions / après réponse / 0": what is asked, the corrigé, the tries (0 for
// illimités), as a file writes them.
QString practiceText(const PracticeSettings &settings)
{
    // Only asked and correction are copied, so directiveLines writes just those lines. The text
    // after each line's first " : " is kept, and the tries are appended.
    PracticeDirectives d;
    d.asked = settings.asked;
    d.correction = settings.correction;
    QStringList parts;
    for (const QString &line :
         QString::fromStdString(directiveLines(d)).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        parts << line.section(QStringLiteral(" : "), 1);
    parts << QString::number(settings.tries);
    return parts.join(QStringLiteral(" / "));
}

} // namespace

void TestExercise::directives()
{
    QFETCH(QString, text);
    QFETCH(bool, practised);
    QFETCH(QString, read);
    QFETCH(QString, practice);
    QFETCH(QString, kind);
    QFETCH(QString, seed);

    const ExerciseReading reading = readExercise(utf8(text));
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    const Exercise &exercise = *reading.exercise;
    // practised is false for the rows without entraînement, the genre and graine row included.
    QCOMPARE(exercise.practised(), practised);
    QCOMPARE(QString::fromStdString(directiveLines(exercise.directives)), read);
    QCOMPARE(practiceText(exercise.practice()), practice);
    QCOMPARE(QString::fromStdString(exercise.directives.kind.value_or("")), kind);
    // An absent seed compares as an empty string.
    QCOMPARE(exercise.directives.seed ? QString::number(*exercise.directives.seed) : QString(),
             seed);
    // Saved unchanged, the file is the teacher's, byte for byte.
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY(writing.error.empty());
    QCOMPARE(QString::fromStdString(writing.text), text);
}

// Directives changed by the program are written in canonical form where the first directive
// line stood, the file's other lines kept; "set" names the change.
void TestExercise::directivesChanged_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QByteArray>("written");

    // The directive goes before the first equation, after the title and the blank line.
    QTest::newRow("a directive added to a file without any")
        << QByteArray("# T\n\nx = 1 # a\ny = 2\n") << "entraînement"
        << QByteArray("# T\n\n#! entraînement\nx = 1 # a\ny = 2\n");
    // Both directive lines are rewritten together where the first stood: "#! essais:3" moves up in
    // canonical form, and each line ends with CR LF.
    QTest::newRow("the lines replaced where the first stood, carriage returns kept")
        << QByteArray("# T\r\n#!   entraînement\r\nx = 1\r\n#! essais:3\r\ny = 2\r\n") << "essais 1"
        << QByteArray("# T\r\n#! entraînement\r\n#! essais : 1\r\nx = 1\r\ny = 2\r\n");
    // Clearing every directive removes both lines, including the last one, which had no line feed;
    // the file then ends after "y = 2\n".
    QTest::newRow("all taken away") << QByteArray("#! entraînement\nx = 1\ny = 2\n#! essais : 3")
                                    << "none" << QByteArray("x = 1\ny = 2\n");
    // The new line goes after the last directive, and the file still ends without a line feed.
    QTest::newRow("the last line without a line feed")
        << QByteArray("x = 1\ny = 2\n#! corrigé : jamais") << "essais 1"
        << QByteArray("x = 1\ny = 2\n#! corrigé : jamais\n#! essais : 1");
}

void TestExercise::directivesChanged()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, set);
    QFETCH(QByteArray, written);

    const ExerciseReading reading = readExercise(source.toStdString());
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    Exercise exercise = *reading.exercise;
    // "none" clears every directive, "essais 1" sets one try, and any other value switches
    // entraînement on.
    if (set == QLatin1String("none"))
        exercise.directives = {};
    else if (set == QLatin1String("essais 1"))
        exercise.directives.tries = 1;
    else
        exercise.directives.training = true;
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY2(writing.error.empty(), writing.error.c_str());
    QCOMPARE(QByteArray::fromStdString(writing.text), written);
    // Reading the written text back must give equal directives.
    const ExerciseReading again = readExercise(writing.text);
    QVERIFY2(again.exercise, again.error.message.c_str());
    QVERIFY(again.exercise->directives == exercise.directives);
}

// An exercise made by the program, its directives set, writes them in canonical form after
// its title and comments, and reads back to the same directives.
void TestExercise::directivesWritten_data()
{
    // 0 sets entraînement alone; 1 sets every directive.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("text");
    QTest::newRow("entraînement only") << 0
                                       << QString::fromUtf8("# Séance\n#! entraînement\n\nx + "
                                                            "y + z = 6\nx - y = 0\n");
    QTest::newRow("every directive")
        << 1
        << QString::fromUtf8(
               "# Séance\n#! entraînement\n#! demander : position, solutions\n#! corrigé : "
               "après 2 essais\n#! essais : 3\n#! genre : prisme\n#! graine : 42\n\nx + y + z "
               "= 6\nx - y = 0\n");
}

void TestExercise::directivesWritten()
{
    QFETCH(int, which);
    QFETCH(QString, text);
    // With a title and no comments, the directives follow the title, and a blank line comes before
    // the equations.
    Exercise exercise;
    exercise.title = utf8(QString::fromUtf8("Séance"));
    exercise.boxes = boxesOf("1 1 1 6 / 1 -1 0 0 / _ _ _ _");
    exercise.directives.training = true;
    if (which == 1) {
        exercise.directives.asked = std::vector<Asked>{Asked::Position, Asked::Solutions};
        exercise.directives.correction = Correction{Correction::Rule::AfterTries, 2};
        exercise.directives.tries = 3;
        exercise.directives.kind = "prisme";
        exercise.directives.seed = 42;
    }
    const ExerciseWriting writing = writeExercise(exercise);
    QVERIFY2(writing.error.empty(), writing.error.c_str());
    QCOMPARE(QString::fromStdString(writing.text), text);
    const ExerciseReading reading = readExercise(writing.text);
    QVERIFY2(reading.exercise, reading.error.message.c_str());
    QVERIFY(reading.exercise->directives == exercise.directives);
    QCOMPARE(reading.exercise->title, exercise.title);
    QVERIFY(reading.exercise->comments.empty());
}

// Every example is an exercise titled with its name; names are distinct.
void TestExercise::gallery()
{
    // At least twelve examples, as many as galleryVerdicts lists.
    QVERIFY(examples().size() >= 12);
    QSet<QString> names;
    for (const Example &example : examples()) {
        const QString name = QString::fromUtf8(example.name);
        const ExerciseReading reading = readExercise(example.text);
        QVERIFY2(reading.exercise, qPrintable(name));
        QCOMPARE(QString::fromStdString(reading.exercise->title), name);
        names.insert(name);
    }
    // Equal sizes mean no two examples share a name.
    QCOMPARE(names.size(), int(examples().size()));
}

// Each example shows what its name promises: the verdict of RUN, and that of the echelon
// window (with the number of stages it reaches: three for a single solution).
void TestExercise::galleryVerdicts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("stages");

    // Outcome and Verdict are stored and compared as int.
    const auto row = [](const char *name, Outcome outcome, Verdict verdict, int stages) {
        QTest::newRow(name) << QString::fromUtf8(name) << int(outcome) << int(verdict) << stages;
    };
    row("Trois plans sécants en un point (entiers)", Outcome::Pierces, Verdict::None, 3);
    row("Trois plans sécants en un point (décimaux)", Outcome::Pierces, Verdict::None, 3);
    row("Trois plans sécants en un point (tiers)", Outcome::Pierces, Verdict::None, 3);
    row("Faisceau : trois plans par une même droite", Outcome::LineParallel, Verdict::Infinite, 3);
    row("Prisme : sécants deux à deux, sans point commun", Outcome::LineParallel,
        Verdict::NoSolution, 3);
    row("Deux plans parallèles coupés par un troisième", Outcome::LineParallel, Verdict::NoSolution,
        3);
    // Two stages for three parallel or coincident planes, as for two parallel planes.
    row("Trois plans parallèles", Outcome::ThreeParallel, Verdict::NoSolution, 2);
    row("Trois plans confondus", Outcome::ThreeParallel, Verdict::Infinite, 2);
    row("Échange : P2 parallèle à P3, P1 les coupe", Outcome::Exchanged, Verdict::NoSolution, 3);
    row("Deux plans sécants", Outcome::TwoSecant, Verdict::Infinite, 3);
    row("Deux plans parallèles", Outcome::TwoParallel, Verdict::NoSolution, 2);
    row("Un plan parallèle au plan xOy : z = 2", Outcome::Pierces, Verdict::None, 3);
}

void TestExercise::galleryVerdicts()
{
    QFETCH(QString, name);
    QFETCH(int, outcome);
    QFETCH(int, verdict);
    QFETCH(int, stages);

    const Example *example = exampleNamed(name);
    QVERIFY2(example, qPrintable(name));
    const ExerciseReading reading = readExercise(example->text);
    QVERIFY(reading.exercise);

    // The boxes read as the two windows read them.
    const TypedBoxes typed = readBoxes(reading.exercise->boxes);
    Cells cells = cellsOf(typed);
    // analyse works on the planes of the typed boxes, and eliminate on the cells built from the
    // same typed boxes.
    QCOMPARE(int(analyse(planesOf(typed)).outcome), outcome);
    const Elimination elimination = eliminate(cells, typed);
    QCOMPARE(int(elimination.verdict), verdict);
    QCOMPARE(elimination.stages, stages);
}

// Converts a std::string to a QString.
QString u8(const std::string &text)
{
    return QString::fromStdString(text);
}

// The families of the gallery have the special values their comments promise: a double root,
// a row that is no plane, irrational roots.
void TestExercise::galleryFamilies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("determinant");
    QTest::addColumn<QStringList>("specials"); // each value, and the case there
    const auto row = [](const char *name, const char *determinant, const QStringList &specials) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(determinant)
                            << specials;
    };
    // −(m − 1)²(m + 2): the special values are −2 and the double root 1, listed in increasing
    // order.
    row("Discuter suivant m : le cas classique", "−(m − 1)²(m + 2)",
        {QString::fromUtf8("−2 : ") + u8(outcomeText(Outcome::LineParallel)),
         "1 : " + u8(outcomeText(Outcome::ThreeParallel))});
    // Determinant −2m: at 0 a row stops being a plane, which leaves two secant planes.
    row("Discuter suivant m : un plan qui disparaît", "−2m",
        {"0 : " + u8(outcomeText(Outcome::TwoSecant))});
    // m(m² − 2) has three roots, −√2, 0 and √2, each giving the line case.
    row("Discuter suivant m : des valeurs irrationnelles", "m(m² − 2)",
        {QString::fromUtf8("−√2 : ") + u8(outcomeText(Outcome::LineParallel)),
         "0 : " + u8(outcomeText(Outcome::LineParallel)),
         QString::fromUtf8("√2 : ") + u8(outcomeText(Outcome::LineParallel))});
}

void TestExercise::galleryFamilies()
{
    QFETCH(QString, name);
    QFETCH(QString, determinant);
    QFETCH(QStringList, specials);
    const Example *example = exampleNamed(name);
    QVERIFY2(example, qPrintable(name));
    const ExerciseReading reading = readExercise(example->text);
    QVERIFY(reading.exercise);
    // readFamily turns boxes holding m into a family, or into a refusal whose message the failure
    // prints.
    const FamilyReading family = readFamily(reading.exercise->boxes);
    QVERIFY2(family.family, family.refusal.message.c_str());
    const Discussion d = discuss(*family.family);
    QCOMPARE(u8(factorizationText(d.factored)), determinant);
    QStringList actual;
    // Each special case is written as its root's text, " : ", and its outcome, in the order
    // discuss gives.
    for (const SpecialCase &s : d.specials)
        actual << u8(s.root.text()) + " : " + u8(outcomeText(s.outcome));
    QCOMPARE(actual, specials);
}

// Creates a QCoreApplication, with no GUI, and runs every slot.
QTEST_GUILESS_MAIN(TestExercise)
#include "tst_exercise.moc"
