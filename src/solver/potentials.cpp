#include "console/output.h"
#include "solver/solver.h"

namespace {

// Makes (i, j) a basic zero and shows it where the plan value's last digit
// stands.
void AddBasicZero(Problem& p, Console& con, int i, int j) {
    p.X[i][j] = 0;
    WriteNumberAt(con, 8 * j + 7, 3 * i + 4, 1, 0, colour::Message);
}

int FirstWith(const Vector& known, int n, std::int32_t flag) {
    for (int k = 1; k <= n; ++k) {
        if (known[k] == flag) {
            return k;
        }
    }
    return 0;
}

} // namespace

bool ComputePotentials(Problem& p, Console& con) {
    Vector rowKnown;
    Vector colKnown;
    ClearVector(rowKnown);
    ClearVector(colKnown);
    p.alfa[1] = 0;
    rowKnown[1] = 1;
    std::uint8_t knownCount = 1;
    const int wanted = p.Na + p.Nb;
    bool stalled = false;
    do {
        stalled = true;
        for (int i = 1; i <= p.Na; ++i) {
            if (rowKnown[i] != 1) {
                continue;
            }
            for (int j = 1; j <= p.Nb; ++j) {
                if (p.X[i][j] >= 0 && colKnown[j] == 0) {
                    colKnown[j] = 1;
                    p.betta[j] = p.C[i][j] - p.alfa[i];
                    ++knownCount;
                    stalled = false;
                }
            }
        }
        for (int j = 1; j <= p.Nb; ++j) {
            if (colKnown[j] != 1) {
                continue;
            }
            for (int i = 1; i <= p.Na; ++i) {
                if (p.X[i][j] >= 0 && rowKnown[i] == 0) {
                    rowKnown[i] = 1;
                    p.alfa[i] = p.C[i][j] - p.betta[j];
                    ++knownCount;
                    stalled = false;
                }
            }
        }
    } while (knownCount != wanted && !stalled);
    if (knownCount == wanted) {
        return false;
    }
    // Join an undetermined potential to the determined ones with a basic
    // zero. The usual choice is the first undetermined row with the first
    // determined column; when there is no such pair (row 1 or a column
    // without basic cells), the first determined row takes the first
    // undetermined column. Either cell is empty, or the last sweep would
    // have determined its potential.
    const int row = FirstWith(rowKnown, p.Na, 0);
    const int col = FirstWith(colKnown, p.Nb, 1);
    if (row != 0 && col != 0) {
        AddBasicZero(p, con, row, col);
    } else {
        AddBasicZero(p, con, FirstWith(rowKnown, p.Na, 1), FirstWith(colKnown, p.Nb, 0));
    }
    return true;
}
