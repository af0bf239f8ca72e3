/*
 * Writes each sentence of the numbers by passing one whole French template, under the context
 * "numbers", through translate(), then filling its placeholders with fill() when it quotes or
 * counts something. Integers enter as decimal text through std::to_string, and texts enter as
 * given. fill() does not rescan what it inserts, so a "%1" typed in a box stays as typed.
 */
#include "numbers/words.h"

#include "numbers/sentence.h"

namespace talvenor::words
{

std::string xCoefficient(int plane)
{
    // The plane number goes in as given, so plane 2 yields "P2, coefficient de x" in the French
    // source.
    return fill(translate("numbers", "P%1, coefficient de x"), {std::to_string(plane)});
}

std::string yCoefficient(int plane)
{
    return fill(translate("numbers", "P%1, coefficient de y"), {std::to_string(plane)});
}

std::string zCoefficient(int plane)
{
    return fill(translate("numbers", "P%1, coefficient de z"), {std::to_string(plane)});
}

std::string constantTerm(int plane)
{
    return fill(translate("numbers", "P%1, terme constant"), {std::to_string(plane)});
}

std::string quoted(const std::string &text)
{
    // The quotation marks belong to the template, so a translation can replace them with its own
    // language's marks.
    return fill(translate("numbers", "\u00ab\u00a0%1\u00a0\u00bb"), {text});
}

std::string readAs(const std::string &typed, const std::string &read)
{
    // With two placeholders, a translation can put the read value before the typed text.
    return fill(translate("numbers", "%1 lu comme %2"), {typed, read});
}

std::string boxNote(const std::string &box, const std::string &note)
{
    return fill(translate("numbers", "%1 : %2"), {box, note});
}

std::string boxDividesByZero(const std::string &box, const std::string &read)
{
    return fill(translate("numbers", "%1 : %2 \u2014 division par zéro"), {box, read});
}

std::string checkTheBoxes()
{
    // This template has no placeholder, so the translation is returned without fill().
    return translate("numbers", "Saisie à vérifier");
}

std::string longInteger(const std::string &leading, int digits)
{
    // longInteger("12345", 40) gives "12345… [40 chiffres]", with the ellipsis directly after the
    // leading digits.
    return fill(translate("numbers", "%1\u2026 [%2 chiffres]"), {leading, std::to_string(digits)});
}

std::string incalculable()
{
    return translate("numbers", "incalculable");
}

std::string quantityIs(const std::string &name, const std::string &value)
{
    return fill(translate("numbers", "%1 = %2"), {name, value});
}

std::string quantityIncalculable(const std::string &name)
{
    return fill(translate("numbers", "%1 : incalculable"), {name});
}

std::string anyXYZ()
{
    return translate("numbers", "x, y, z quelconques");
}

std::string oneParameter(const std::string &unknowns)
{
    // oneParameter("x = 1 − t, y = t, z = 0") gives that text followed by two spaces and "(t
    // réel)".
    return fill(translate("numbers", "%1  (t réel)"), {unknowns});
}

std::string twoParameters(const std::string &unknowns)
{
    return fill(translate("numbers", "%1  (s, t réels)"), {unknowns});
}

std::string degreeTooHigh(int degree)
{
    // degreeTooHigh(3) gives "degré 3 : une case n'admet m qu'au degré 2 au plus".
    return fill(translate("numbers", "degré %1 : une case n'admet m qu'au degré 2 au plus"),
                {std::to_string(degree)});
}

std::string numberTooLong()
{
    return translate("numbers", "nombre trop long");
}

std::string onlyLetterM(const std::string &letter)
{
    // The letter is quoted inside the template itself, not through quoted().
    return fill(translate("numbers", "« %1 » : la seule lettre admise est m"), {letter});
}

std::string invalidCharacter()
{
    return translate("numbers", "caractère invalide");
}

std::string unexpectedHere(const std::string &text)
{
    return fill(translate("numbers", "« %1 » est inattendu ici"), {text});
}

std::string dividesByZero(const std::string &text)
{
    return fill(translate("numbers", "« %1 » divise par zéro"), {text});
}

std::string isTooLarge(const std::string &text)
{
    return fill(translate("numbers", "« %1 » est trop grand"), {text});
}

std::string isTooLong(const std::string &text)
{
    return fill(translate("numbers", "« %1 » est trop long"), {text});
}

std::string missingNumberInParenthesis()
{
    return translate("numbers", "il manque un nombre dans la parenthèse");
}

std::string missingDivisor()
{
    return translate("numbers", "il manque le diviseur après « / »");
}

std::string missingClosingParenthesis()
{
    return translate("numbers", "il manque la parenthèse fermante");
}

std::string missingExponent()
{
    return translate("numbers", "il manque l'exposant après « ^ »");
}

std::string missingMAfterTimes()
{
    return translate("numbers", "il manque m après le signe de multiplication");
}

std::string divisionByZero(const std::string &text)
{
    return fill(translate("numbers", "« %1 » : division par zéro"), {text});
}

std::string emptyBox()
{
    return translate("numbers", "la case est vide");
}

std::string missingTermAfter(const std::string &sign)
{
    // missingTermAfter("+") gives "il manque un terme après « + »".
    return fill(translate("numbers", "il manque un terme après « %1 »"), {sign});
}

} // namespace talvenor::words
