/*
 * Builds the French messages that reading and writing an exercise or its directives can give, one
 * function per fault. Each passes its French text to translate under the context "exercise"; those
 * with varying parts then hand the result to fill with their arguments. The functions keep no
 * state and may be called in any order. The line at fault is never part of a message, since
 * ExerciseError carries it apart.
 */
#include "exercise/words.h"

#include "numbers/sentence.h"

namespace talvenor::words
{

std::string fileTooLarge()
{
    // The size is written into the text: 64 Kio is the 64 * 1024 bytes of kExerciseMaxBytes, so a
    // change to that limit needs this sentence changed by hand too.
    return translate("exercise", "le fichier dépasse 64 Kio");
}

std::string notATextFile()
{
    // Covers a NUL or any control byte other than tab, line feed, carriage return or form feed,
    // the binary case of the header's rules of refusal.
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
    // This and moreThanThreeEquations both restate the rule of two or three equations; noEquation
    // covers the case of none.
    return translate("exercise", "une seule équation : un exercice en a deux ou trois");
}

std::string notAnEquation(const std::string &line, const std::string &fault)
{
    // The list given to fill puts the line as typed in %1 and the reason it is not an equation in
    // %2, so one sentence names both.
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
    // Only a colon, spaced in the French manner, joins the polynomial as typed and the box
    // reader's reason, so the reason must carry the whole explanation.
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

std::string notADirective(const std::string &line, const std::string &fault)
{
    return fill(translate("exercise", "%1 n'est pas une directive d'entraînement : %2"),
                {line, fault});
}

std::string emptyDirective()
{
    return translate("exercise", "il manque le nom de la directive après #!");
}

std::string unknownDirective(const std::string &word)
{
    // The six directive names are spelled out in this sentence, not drawn from anywhere else, so
    // accepting another directive means editing this text too.
    return fill(translate("exercise", "%1 n'est pas une directive : les directives sont "
                                      "entraînement, demander, corrigé, essais, genre et graine"),
                {word});
}

std::string takesNoValue(const std::string &word)
{
    return fill(translate("exercise", "%1 s'écrit seul, sans deux-points ni valeur"), {word});
}

std::string missingValue(const std::string &word)
{
    return fill(translate("exercise", "il manque le deux-points et la valeur après %1"), {word});
}

std::string directiveTwice(const std::string &word, int line)
{
    return fill(translate("exercise", "la directive %1 est déjà donnée ligne %2"),
                {word, std::to_string(line)});
}

std::string emptyItem()
{
    return translate("exercise", "un élément de la liste est vide, entre deux virgules");
}

std::string notAskable(const std::string &word)
{
    // As with unknownDirective, the five askable words are written into the sentence and must be
    // kept in step with what is accepted.
    return fill(translate("exercise", "%1 ne se demande pas : on demande position, "
                                      "configuration, solutions, discussion ou gauss"),
                {word});
}

std::string askedTwice(const std::string &word)
{
    return fill(translate("exercise", "%1 est demandé deux fois"), {word});
}

std::string configurationWithoutPosition()
{
    return translate("exercise", "la configuration ne se demande qu'avec la position : "
                                 "demander : position, configuration");
}

std::string notACorrection(const std::string &text)
{
    return fill(translate("exercise", "%1 n'est pas un moment du corrigé : immédiat, "
                                      "après réponse, après N essais ou jamais"),
                {text});
}

std::string notTries(const std::string &text)
{
    return fill(translate("exercise", "%1 n'est pas un nombre d'essais : illimités, ou un "
                                      "nombre entier, 1 au moins"),
                {text});
}

std::string notASeed(const std::string &text)
{
    // 18446744073709551615 is the largest unsigned 64-bit integer, the top of the seed range this
    // message announces.
    return fill(translate("exercise", "%1 n'est pas une graine : un nombre entier de 0 à "
                                      "18446744073709551615"),
                {text});
}

std::string correctionAfterLastTry(int correctionTries, int tries)
{
    // With correctionTries 5 and tries 3, the sentence reads "le corrigé vient après 5 essais,
    // mais la directive essais n'en permet que 3".
    return fill(translate("exercise", "le corrigé vient après %1 essais, mais la directive "
                                      "essais n'en permet que %2"),
                {std::to_string(correctionTries), std::to_string(tries)});
}

std::string discussionWithoutParameter()
{
    return translate("exercise", "la discussion est demandée, mais aucune équation ne contient m");
}

std::string uncomputableEquation(int plane)
{
    // The plane number is used as given: plane 2 gives "l'équation de P2 a un coefficient qui ne
    // peut pas être calculé".
    return fill(translate("exercise", "l'équation de P%1 a un coefficient qui ne peut pas être "
                                      "calculé (un nombre trop grand ou une division par zéro)"),
                {std::to_string(plane)});
}

} // namespace talvenor::words
