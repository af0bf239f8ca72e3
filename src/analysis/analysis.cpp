#include "analysis/analysis.h"

#include "analysis/words.h"

#include <algorithm>
#include <cmath>

namespace talvenor
{

std::string outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::TwoParallel:
        return words::verdictTwoParallel();
    case Outcome::TwoSecant:
        return words::verdictTwoSecant();
    case Outcome::ThreeParallel:
        return words::verdictThreeParallel();
    case Outcome::Exchanged:
        return words::verdictExchanged();
    case Outcome::Pierces:
        return words::verdictPierces();
    case Outcome::LineParallel:
        return words::verdictLineParallel();
    }
    return {};
}

std::string outcomeText(Outcome outcome, const std::array<bool, 3> &zeroNormal)
{
    // The rows of the line the verdict names (analysis.h): P2 and P3, or P1 and P3 after an
    // exchange; the other verdicts name no line of two rows.
    int a = 0;
    switch (outcome) {
    case Outcome::Pierces:
    case Outcome::LineParallel:
        a = 2;
        break;
    case Outcome::Exchanged:
        a = 1;
        break;
    case Outcome::TwoParallel:
    case Outcome::TwoSecant:
    case Outcome::ThreeParallel:
        return outcomeText(outcome);
    }
    for (int row : {a, 3})
        if (zeroNormal[row - 1])
            return words::verdictNoLine(words::plane(row), words::plane(a), words::plane(3));
    return outcomeText(outcome);
}

std::array<Plane, 3> planesOf(const TypedBoxes &typed)
{
    std::array<Plane, 3> planes;
    for (int r = 0; r < 3; ++r)
        planes[r] = {toDouble(typed[4 * r]), toDouble(typed[4 * r + 1]), toDouble(typed[4 * r + 2]),
                     toDouble(typed[4 * r + 3])};
    return planes;
}

Analysis analyse(const std::array<Plane, 3> &P)
{
    Analysis run;
    for (int r = 0; r < 3; ++r)
        run.zeroNormal[r] = P[r].zeroNormal();
    // Rows i and j (0 to 2) have parallel normals; the quantity is recorded once.
    auto parallel = [&](int i, int j) {
        const int pair = std::min(i, j) + std::max(i, j); // 1: P1 P2, 2: P1 P3, 3: P2 P3
        const ExactQuantity quantity = pair == 1   ? ExactQuantity::Cross12
                                       : pair == 2 ? ExactQuantity::Cross13
                                                   : ExactQuantity::Cross23;
        if (std::find(run.quantities.begin(), run.quantities.end(), quantity) ==
            run.quantities.end())
            run.quantities.push_back(quantity);
        return prodvec(P[i].a, P[i].b, P[i].c, P[j].a, P[j].b, P[j].c) == 0;
    };

    // Two planes: the third row has no normal.
    if (P[2].zeroNormal()) {
        run.kind = Case::TwoPlanes;
        run.black = {1, 2};
        run.blackLine = true;
        run.outcome = parallel(0, 1) ? Outcome::TwoParallel : Outcome::TwoSecant;
        return run;
    }

    // Three parallel planes.
    if (parallel(0, 1) && parallel(0, 2)) {
        run.kind = Case::ParallelPlanes;
        run.black = {1, 2, 3};
        run.outcome = Outcome::ThreeParallel;
        run.outcomeWhileDrawing = run.outcome;
        return run;
    }

    // The line common to two planes, against the third.
    run.kind = Case::LineAndPlane;
    const bool exchange = !parallel(0, 1) && !parallel(0, 2) && parallel(2, 1);
    Plane P1 = P[0], P2 = P[1];
    const Plane &P3 = P[2];
    if (exchange) {
        echange(P1, P2);
        run.outcomeWhileDrawing = Outcome::Exchanged;
    }
    run.black = {exchange ? 2 : 1};
    run.blueLine = true;
    run.blue = {exchange ? 1 : 2, 3};
    run.meet = inter3p(P1, P2, P3);
    run.quantities.push_back(ExactQuantity::Determinant);
    run.pierces = std::abs(run.meet.det) > 0.0000001;
    if (run.pierces) {
        run.quantities.push_back(ExactQuantity::Point);
        run.outcome = Outcome::Pierces;
    } else {
        run.outcome = exchange ? Outcome::Exchanged : Outcome::LineParallel;
    }
    return run;
}

} // namespace talvenor
