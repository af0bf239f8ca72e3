#pragma once
// What the program says of a run in French, written once for the two tests that expect it:
// the pure analysis (tst_analysis) and the window that shows it (tst_accessibility, the
// verdict's tooltip and the picture's accessible description). Each filler adds the columns
// "system" (system_notation.h) and the text expected, and one row per case, as Qt's own tests
// share a _data() table.

#include <QString>
#include <QtTest>

// The exact why of each verdict, one quantity per line, with the minus sign as printed.
inline void whyRows()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("why");
    const auto row = [](const char *name, const char *system, const char *why) {
        QTest::newRow(name) << QString::fromUtf8(system) << QString::fromUtf8(why);
    };
    row("thirds", "3 0 0 1 / 0 3 0 2 / 0 0 1 1",
        "n1 × n2 = (0, 0, 9)\n"
        "n1 × n3 = (0, −3, 0)\n"
        "n2 × n3 = (3, 0, 0)\n"
        "det(n1, n2, n3) = 9\n"
        "point de percée = (1/3, 2/3, 1)");
    row("decimals", "2 0 0 -7 / 0 0.1 0 0.05 / 0 0 10 1",
        "n1 × n2 = (0, 0, 1/5)\n"
        "n1 × n3 = (0, −20, 0)\n"
        "n2 × n3 = (1, 0, 0)\n"
        "det(n1, n2, n3) = 2\n"
        "point de percée = (−7/2, 1/2, 1/10)");
    row("parallel decimals", "0.1 0.2 0.3 1 / 0.3 0.6 0.9 5",
        "P1 et P2 sont strictement parallèles\n"
        "n1 × n2 = (0, 0, 0)");
    row("three parallel planes", "1 2 3 4 / 2 4 6 1 / 1 2 3 0",
        "P1, P2 et P3 sont strictement parallèles\n"
        "n1 × n2 = (0, 0, 0)\n"
        "n1 × n3 = (0, 0, 0)");
    row("P2 parallel to P3", "1 0 0 1 / 0 1 0 2 / 0 2 0 7",
        "la droite est strictement parallèle à P2 : les trois plans n'ont aucun point commun\n"
        "n1 × n2 = (0, 0, 1)\n"
        "n1 × n3 = (0, 0, 2)\n"
        "n2 × n3 = (0, 0, 0)\n"
        "det(n1, n2, n3) = 0");
    row("1e999 in d1", "1 0 0 1e999 / 0 1 0 2 / 0 0 1 3",
        "n1 × n2 = (0, 0, 1)\n"
        "n1 × n3 = (0, −1, 0)\n"
        "n2 × n3 = (1, 0, 0)\n"
        "det(n1, n2, n3) = 1\n"
        "point de percée : incalculable");
}

// What a screen reader says of the figure after a run at the scale 20.
inline void descriptionRows()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("description");
    const QString view = QString::fromUtf8(
        "Vue oblique de l'espace à l'échelle 20 : axe des y vers la droite, axe des z vers le "
        "haut, axe des x vers le bas à gauche. ");
    const auto row = [&view](const char *name, const char *system, const char *description) {
        QTest::newRow(name) << QString::fromUtf8(system) << view + QString::fromUtf8(description);
    };
    row("piercing point", "1 0 0 1 / 0 1 0 2 / 0 0 1 3",
        "Le plan P1 est tracé en noir par ses traces sur les plans des axes. La droite bleue est "
        "commune à P2 et P3, de vecteur directeur (1, 0, 0). Point de percée (1.0, 2.0, 3.0), "
        "marqué d'un disque rouge. Verdict : La droite formée par P2 et P3 (droite bleue), "
        "perce le plan P1");
    row("two secant planes", "1 1 1 3 / 1 -1 0 0",
        "Les plans P1 et P2 sont tracés en noir par leurs traces sur les plans des axes. Leur "
        "droite commune est tracée en noir. Verdict : Deux plans sécants: droite!");
    row("exchange: x=1, y=2, 2y=7", "1 0 0 1 / 0 1 0 2 / 0 2 0 7",
        "Le plan P2 est tracé en noir par ses traces sur les plans des axes. La droite bleue est "
        "commune à P1 et P3, de vecteur directeur (0, 0, 2). Verdict : La droite formée par P1 "
        "et P3 (droite bleue) est parallèle à P2 ou appartient à P2");
    row("no normal for P2", "1 1 1 3 / 0 0 0 0 / 0 0 1 3",
        "Le plan P1 est tracé en noir par ses traces sur les plans des axes. La droite bleue, "
        "commune à P2 et P3, n'est pas tracée : les coefficients de x, y et z de P2 sont nuls. "
        "Verdict : P2 n'est pas un plan : aucune droite n'est formée par P2 et P3");
    row("three parallel, P2 without normal", "1 1 1 1 / 0 0 0 0 / 2 2 2 2",
        "Les plans P1 et P3 sont tracés en noir par leurs traces sur les plans des axes. P2 "
        "n'est pas tracé : ses coefficients de x, y et z sont nuls. Verdict : Les plans sont // "
        "ou confondus");
}
