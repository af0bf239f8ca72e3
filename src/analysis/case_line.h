#pragma once
// The line that names the case of a run, under the verdict, and the exact results the
// projector view, the printed page and the SVG drawing give beside it. French, UTF-8.
//
// A verdict such as "… est parallèle à P1 ou appartient à P1" covers several cases; the case
// line says which one holds, exactly, from the numbers as typed:
//   "Faisceau : les trois plans contiennent la droite de direction (0, 0, −1)"
//   "Prisme : les plans se coupent deux à deux selon trois droites parallèles"
//   "Aucun point commun : P1 et P2 sont strictement parallèles"
//   "P2 et P3 sont confondus"
// and for the verdicts that cover one case, what the class looks for next: "Un seul point
// commun" for three planes through one point, "Droite commune, de direction (1, 1, −2)" for
// two secant planes. A row that is no plane comes first, with what follows for the system and
// what the planes do (relationOfRows): "P3 s'écrit 0 = 1 : le système n'a aucune solution ;
// P1 et P2 sont sécants selon une droite de direction (1, 1, −2)". Where the exact why cannot
// settle the case (a number that cannot be computed), the line is its sentences. Each is said
// from the run's exact case (exact_case.h).

#include "analysis/analysis.h"
#include "analysis/exact_case.h"

#include <string>

namespace talvenor
{

std::string caseLine(const ExactCase &exact);

// The piercing point of a run that marks one, exactly: "(2/9, 2/9, 1/9) ≈ (0.22, 0.22,
// 0.11)"; empty when the run marks none, "incalculable" when a number cannot be computed.
std::string exactPointText(const ExactCase &exact, const Analysis &analysis);

// The direction of the blue line of a run that marks a piercing point, n2 × n3 of the planes
// it is common to, exactly, as the labels give it in decimals; empty when the run marks none.
std::string exactDirectionText(const ExactCase &exact, const Analysis &analysis);

} // namespace talvenor
