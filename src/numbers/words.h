#pragma once
// The sentences of the numbers: a box's name and what was read of it, the reasons a polynomial
// in m is refused, the words of a fraction too long and of a solution set. Each is written once as
// a whole template (numbers/sentence.h); what it quotes and counts are its arguments.
#include <string>

namespace talvenor::words
{

// A box's name, planes counted from 1: "P2, coefficient de y".
std::string xCoefficient(int plane);
std::string yCoefficient(int plane);
std::string zCoefficient(int plane);
std::string constantTerm(int plane);

// A text quoted as typed, between guillemets with no-break spaces.
std::string quoted(const std::string &text);

// What a box was read as: "« 2a » lu comme 2".
std::string readAs(const std::string &typed, const std::string &read);

// A note on a box: "P1, coefficient de x : « 2a » lu comme 2".
std::string boxNote(const std::string &box, const std::string &note);

// A box refused for dividing by zero: "P1, terme constant : 1/0 — division par zéro".
std::string boxDividesByZero(const std::string &box, const std::string &read);

// The title of the message that refuses a box (a division by zero, a polynomial in m that cannot
// be read): "Saisie à vérifier".
std::string checkTheBoxes();

// An integer too long to write whole: its first digits and how many it has.
std::string longInteger(const std::string &leading, int digits);

// A value that cannot be computed.
std::string incalculable();

// A line of an explanation: "rang de la matrice = 2", or without a value.
std::string quantityIs(const std::string &name, const std::string &value);
std::string quantityIncalculable(const std::string &name);

// The solution set of a system every point solves.
std::string anyXYZ();

// A solution set in one parameter t, or two s and t: the unknowns, then the parameters.
std::string oneParameter(const std::string &unknowns);
std::string twoParameters(const std::string &unknowns);

// Why a polynomial in m is refused.
std::string degreeTooHigh(int degree);
std::string numberTooLong();
std::string onlyLetterM(const std::string &letter);
std::string invalidCharacter();
std::string unexpectedHere(const std::string &text);
std::string dividesByZero(const std::string &text);
std::string isTooLarge(const std::string &text);
std::string isTooLong(const std::string &text);
std::string missingNumberInParenthesis();
std::string missingDivisor();
std::string missingClosingParenthesis();
std::string missingExponent();
std::string missingMAfterTimes();
std::string divisionByZero(const std::string &text);
std::string emptyBox();
std::string missingTermAfter(const std::string &sign);

} // namespace talvenor::words
