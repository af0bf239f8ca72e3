#include "exercise/words.h"

#include "numbers/sentence.h"

namespace talvenor::words
{

std::string fileTooLarge()
{
    return translate("exercise", "le fichier dépasse 64 Kio");
}

std::string notATextFile()
{
    return translate("exercise",
                     "ce n'est pas un fichier texte (il contient des octets de contrôle)");
}

std::string notUtf8()
{
    return translate("exercise", "le texte n'est pas en UTF-8");
}

std::string moreThanThreeEquations()
{
    return translate("exercise", "plus de trois équations : un exercice en a deux ou trois");
}

std::string noEquation()
{
    return translate("exercise", "aucune équation");
}

std::string oneEquationOnly()
{
    return translate("exercise", "une seule équation : un exercice en a deux ou trois");
}

std::string notAnEquation(const std::string &line, const std::string &fault)
{
    return fill(translate("exercise", "%1 n'est pas une équation en x, y, z : %2"), {line, fault});
}

std::string quotedDividesByZero(const std::string &box)
{
    return fill(translate("exercise", "%1 divise par zéro"), {box});
}

std::string numberTooLarge(const std::string &box)
{
    return fill(translate("exercise", "le nombre %1 est trop grand"), {box});
}

std::string notAnUnknown(const std::string &letter)
{
    return fill(translate("exercise", "%1 n'est pas une inconnue : les inconnues sont x, y et z"),
                {letter});
}

std::string quotedUnexpected(const std::string &text)
{
    return fill(translate("exercise", "%1 est inattendu ici"), {text});
}

std::string missingRightSide()
{
    return translate("exercise", "il manque le second membre, après le signe =");
}

std::string polynomialRefused(const std::string &text, const std::string &reason)
{
    return fill(translate("exercise", "%1 : %2"), {text, reason});
}

std::string notACoefficient(const std::string &text)
{
    return fill(translate("exercise", "%1 n'est pas un coefficient"), {text});
}

std::string unknownTwice(const std::string &unknown)
{
    return fill(translate("exercise", "%1 y figure deux fois"), {unknown});
}

std::string missingSignBefore(const std::string &term)
{
    return fill(translate("exercise", "il manque un signe + ou - avant %1"), {term});
}

std::string onlyUnknownTerms()
{
    return translate("exercise", "le premier membre ne peut contenir que des termes en x, y et z");
}

std::string missingEquals()
{
    return translate("exercise", "il manque le signe =");
}

std::string equalsOnce()
{
    return translate("exercise", "le signe = n'y figure qu'une fois");
}

std::string missingLeftSide()
{
    return translate("exercise", "il manque le premier membre, avant le signe =");
}

std::string signWithoutTerm()
{
    return translate("exercise", "un signe n'est suivi d'aucun terme");
}

std::string missingNumberAfterBar()
{
    return translate("exercise", "il manque un nombre après la barre de fraction");
}

std::string oneFractionBar()
{
    return translate("exercise", "un coefficient n'a qu'une barre de fraction");
}

std::string rightSideWithoutUnknown()
{
    return translate("exercise", "le second membre est un nombre, sans inconnue");
}

std::string missingRightNumber()
{
    return translate("exercise", "il manque le nombre du second membre");
}

std::string uncomputableEquation(int plane)
{
    return fill(translate("exercise", "l'équation de P%1 a un coefficient qui ne peut pas être "
                                      "calculé (un nombre trop grand ou une division par zéro)"),
                {std::to_string(plane)});
}

} // namespace talvenor::words
