#include "console/output.h"
#include "console/table.h"
#include "solver/method.h"
#include "solver/solver.h"

void SumSupplyAndDemand(Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        p.SumA += p.A[i];
    }
    for (int j = 1; j <= p.Nb; ++j) {
        p.SumB += p.B[j];
    }
}

void AddFictitiousParty(Problem& p) {
    if (p.SumA > p.SumB) {
        ++p.Nb;
        p.B[p.Nb] = p.SumA - p.SumB;
        for (int i = 1; i <= p.Na; ++i) {
            p.C[i][p.Nb] = 0;
        }
    } else {
        ++p.Na;
        p.A[p.Na] = p.SumB - p.SumA;
        for (int j = 1; j <= p.Nb; ++j) {
            p.C[p.Na][j] = 0;
        }
    }
}

void BalanceProblem(Problem& p, Console& con) {
    SumSupplyAndDemand(p);
    if (p.SumA == p.SumB) {
        WriteAt(con, 20, 1, "Tuik esep", colour::Message);
        return;
    }
    WriteAt(con, 20, 1, "Ашык есеп (Кез-келген клавишаны басыныз)", colour::Message);
    con.ReadKey();
    AddFictitiousParty(p);
    DrawTable(p, con);
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            WriteNumberAt(con, 8 * j + 3, 3 * i + 3, 1, p.C[i][j], colour::Typed);
        }
    }
    for (int i = 1; i <= p.Na; ++i) {
        WriteNumberAt(con, 7 - DigitOffset(p.A[i]), 3 * i + 4, 1, p.A[i], colour::Value);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        WriteNumberAt(con, 8 * j + 7 - DigitOffset(p.B[j]), 4, 1, p.B[j], colour::Value);
    }
    WriteAt(con, 20, 1, "Ashik esep", colour::Message);
}
