/*
 * Returns each of the drawing's sentences through translate in the "drawing" context; atValueOfM
 * puts the value of m, as given, into the %1 of its template with fill.
 */
#include "drawing/words.h"

#include "numbers/sentence.h"

namespace talvenor::words
{

std::string runPageTitle()
{
    return translate("drawing", "TALVENOR \u2014 Plans de l'espace");
}

std::string eliminationTitle()
{
    return translate("drawing", "TALVENOR \u2014 Élimination de Gauss");
}

std::string discussionQuestion()
{
    return translate("drawing", "Discuter, suivant les valeurs du réel m, la position des plans :");
}

std::string discussionTitle()
{
    return translate("drawing", "TALVENOR \u2014 Discussion suivant m");
}

std::string familyHeading()
{
    return translate("drawing", "Les plans suivant m :");
}

std::string atValueOfM(const std::string &m)
{
    return fill(translate("drawing", "Pour %1 :"), {m});
}

std::string checkInput()
{
    return translate("drawing", "Check Input !!");
}

std::string tooManyZeroCoefficients()
{
    return translate("drawing", "Too many coefficients are zero !!");
}

} // namespace talvenor::words
