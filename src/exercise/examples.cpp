/*
 * A fixed gallery of built-in exercises, each a French name paired with an exercise text that
 * readExercise can read. Every text opens with a comment line repeating its name, which becomes
 * the exercise's title, then holds two or three ASCII equations. The last three entries are
 * families with boxes holding m, and they carry extra comment lines on what to discuss. The list
 * is built once, on the first call, and every later call shares it.
 */
#include "exercise/examples.h"

namespace talvenor
{

// Returns a reference, not a copy; it stays valid for the rest of the program, since it names a
// function-local static.
const std::vector<Example> &examples()
{
    // Initialised only on the first call, and C++ makes that initialisation run once even under
    // concurrent first calls. Both fields are string literals, so the pointers never dangle. Each
    // text's first line is "# " followed by the name, and each line ends with a line feed.
    // Equations use the ASCII minus, while the U+2212 minus and "m²" appear only in comment lines.
    static const std::vector<Example> gallery = {
        {"Trois plans sécants en un point (entiers)",
         "# Trois plans sécants en un point (entiers)\n"
         "x + y + z = 6\n"
         "x - y + z = 2\n"
         "2x + y - z = 1\n"},
        {"Trois plans sécants en un point (décimaux)",
         "# Trois plans sécants en un point (décimaux)\n"
         "0.5x + y + z = 2\n"
         "x - 0.5y + z = 1.5\n"
         "x + y - 0.5z = 0.5\n"},
        {"Trois plans sécants en un point (tiers)", "# Trois plans sécants en un point (tiers)\n"
                                                    "1/3x + y + z = 1\n"
                                                    "x - 1/3y = 0\n"
                                                    "x + y - 2/3z = 1\n"},
        {"Faisceau : trois plans par une même droite",
         "# Faisceau : trois plans par une même droite\n"
         "x + y - 2z = 0\n"
         "x - y = 0\n"
         "y - z = 0\n"},
        {"Prisme : sécants deux à deux, sans point commun",
         "# Prisme : sécants deux à deux, sans point commun\n"
         "x + y - 2z = 3\n"
         "x - y = 0\n"
         "y - z = 0\n"},
        {"Deux plans parallèles coupés par un troisième",
         "# Deux plans parallèles coupés par un troisième\n"
         "x + y + z = 1\n"
         "x + y + z = 3\n"
         "x - y = 0\n"},
        {"Trois plans parallèles", "# Trois plans parallèles\n"
                                   "x + y + z = 1\n"
                                   "2x + 2y + 2z = 5\n"
                                   "x + y + z = -2\n"},
        {"Trois plans confondus", "# Trois plans confondus\n"
                                  "x + 2y - z = 1\n"
                                  "2x + 4y - 2z = 2\n"
                                  "-x - 2y + z = -1\n"},
        {"Échange : P2 parallèle à P3, P1 les coupe",
         "# Échange : P2 parallèle à P3, P1 les coupe\n"
         "x + y + z = 3\n"
         "x - y + z = 1\n"
         "2x - 2y + 2z = 5\n"},
        {"Deux plans sécants", "# Deux plans sécants\n"
                               "x + y + z = 1\n"
                               "x - y = 0\n"},
        {"Deux plans parallèles", "# Deux plans parallèles\n"
                                  "x + 2y - z = 1\n"
                                  "2x + 4y - 2z = 5\n"},
        {"Un plan parallèle au plan xOy : z = 2", "# Un plan parallèle au plan xOy : z = 2\n"
                                                  "z = 2\n"
                                                  "x + y = 1\n"
                                                  "x - y = 0\n"},
        // Families in m, to discuss with the slider and "Discussion suivant m".
        {"Discuter suivant m : le cas classique",
         "# Discuter suivant m : le cas classique\n"
         "# det = −(m − 1)²(m + 2) : trois plans confondus pour m = 1, un prisme pour m = −2.\n"
         "x + m y + z = 1\n"
         "m x + y + z = m\n"
         "x + y + m z = m²\n"},
        {"Discuter suivant m : un plan qui disparaît",
         "# Discuter suivant m : un plan qui disparaît\n"
         "# Pour m = 0, la troisième équation se lit 0 = 1 : ce n'est plus un plan.\n"
         "x + y + z = 1\n"
         "x - y + z = m\n"
         "m x + m y + 2m z = 1\n"},
        {"Discuter suivant m : des valeurs irrationnelles",
         "# Discuter suivant m : des valeurs irrationnelles\n"
         "# det = m(m² − 2) : les valeurs particulières sont 0, √2 et −√2.\n"
         "m x + y = 1\n"
         "x + m y + z = m\n"
         "y + m z = 1\n"},
    };
    // Every call yields this same object, in the order written above.
    return gallery;
}

} // namespace talvenor
