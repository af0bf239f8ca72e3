#pragma once
// The sentences of the exercise files: why a file is not an exercise, why a line is not an
// equation, why an exercise cannot be written. Each is written once as a whole template
// (numbers/sentence.h); the lines and texts it quotes are its arguments. They are parts of a
// sentence, lower case and without a full stop: the window that shows one completes it.
#include <string>

namespace talvenor::words
{

// Why a file is not an exercise, as a part of a sentence the window completes.
std::string fileTooLarge();
std::string notATextFile();
std::string notUtf8();
std::string moreThanThreeEquations();
std::string noEquation();
std::string oneEquationOnly();

// A line that is not an equation, quoted, and why.
std::string notAnEquation(const std::string &line, const std::string &fault);

// What is wrong with an equation; a quoted text stands between guillemets already.
std::string quotedDividesByZero(const std::string &box);
std::string numberTooLarge(const std::string &box);
std::string notAnUnknown(const std::string &letter);
std::string quotedUnexpected(const std::string &text);
std::string missingRightSide();
std::string polynomialRefused(const std::string &text, const std::string &reason);
std::string notACoefficient(const std::string &text);
std::string unknownTwice(const std::string &unknown);
std::string missingSignBefore(const std::string &term);
std::string onlyUnknownTerms();
std::string missingEquals();
std::string equalsOnce();
std::string missingLeftSide();
std::string signWithoutTerm();
std::string missingNumberAfterBar();
std::string oneFractionBar();
std::string rightSideWithoutUnknown();
std::string missingRightNumber();

// A directive line (#!) that is refused, quoted, and why (exercise/directives.h).
std::string notADirective(const std::string &line, const std::string &fault);

// What is wrong with a directive; a quoted text stands between guillemets already. The
// directive words these sentences name (entraînement, demander, position, après réponse…)
// are the file's own syntax: a translation keeps them French.
std::string emptyDirective();
std::string unknownDirective(const std::string &word);
std::string takesNoValue(const std::string &word);
std::string missingValue(const std::string &word);
std::string directiveTwice(const std::string &word, int line);
std::string emptyItem();
std::string notAskable(const std::string &word);
std::string askedTwice(const std::string &word);
std::string configurationWithoutPosition();
std::string notACorrection(const std::string &text);
std::string notTries(const std::string &text);
std::string notASeed(const std::string &text);
std::string correctionAfterLastTry(int correctionTries, int tries);
std::string discussionWithoutParameter();

// Why an exercise cannot be written: a plane's equation, counted from 1.
std::string uncomputableEquation(int plane);

} // namespace talvenor::words
