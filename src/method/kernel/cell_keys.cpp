#include "cell_keys.h"

#include <cstring>

#include "plan_lanes.h"
#include "shape.h"

namespace {

// The least of the four lanes' keys: its cell and its estimate, or 0 when
// no cell is a candidate.
template <bool Max> std::int32_t BestOfKeys(Lanes least, std::uint8_t& row, std::uint8_t& col) {
    const Lanes halves = Smaller(least, __builtin_shufflevector(least, least, 2, 3, 0, 1));
    const std::int32_t best =
        Smaller(halves, __builtin_shufflevector(halves, halves, 1, 0, 3, 2))[0];
    if (best >= NoCellKeys) {
        return 0;
    }
    const std::int32_t at = best & ((1 << KeyPlaceBits) - 1);
    row = static_cast<std::uint8_t>(at >> 3);
    col = static_cast<std::uint8_t>((at & 7) + 1);
    const std::int32_t keyed = (best >> KeyPlaceBits) - KeyBias;
    return Max ? -keyed : keyed;
}

// The one scan: each lane's least key less the row potentials, row by row
// without a branch (whether a cell is empty follows no pattern the
// processor could learn), less its column's potential once at the end; for
// the largest profit (Max) plus them, as its keys hold the costs negated.
template <int Rows, bool Wide, bool Max>
std::int32_t ScanRows(const Problem& p, const CellKeys& keys, std::uint8_t& row,
                      std::uint8_t& col) {
    // The potentials as the keys take them.
    const auto taken = [](auto potential) { return Max ? -potential : potential; };
    Lanes leastLow = Lanes{} + NoCandidate;
    Lanes leastHigh = Lanes{} + NoCandidate;
    const int count = CountOf<Rows>(p.Na);
#pragma GCC unroll 6
    for (int i = 1; i <= count; ++i) {
        Lanes keyLow;
        std::memcpy(&keyLow, &keys.row[i][0], sizeof keyLow);
        const std::int32_t alfa = taken(p.alfa[i]) << KeyPlaceBits;
        leastLow = i == 1 ? keyLow - alfa : Smaller(keyLow - alfa, leastLow);
        if constexpr (Wide) {
            Lanes keyHigh;
            std::memcpy(&keyHigh, &keys.row[i][4], sizeof keyHigh);
            leastHigh = i == 1 ? keyHigh - alfa : Smaller(keyHigh - alfa, leastHigh);
        }
    }
    Lanes bettaLow;
    Lanes bettaHigh;
    LoadRow(p.betta, bettaLow, bettaHigh);
    Lanes least = leastLow - (taken(bettaLow) << KeyPlaceBits);
    if constexpr (Wide) {
        least = Smaller(least, leastHigh - (taken(bettaHigh) << KeyPlaceBits));
    }
    return BestOfKeys<Max>(least, row, col);
}

// Costs plus KeyedCost of the table, or-ed: keyed when no bit from 19 up is
// set, which also catches a cost below -KeyedCost by its sign.
constexpr std::int32_t KeyedCostBits = 2 * KeyedCost - 1;

// The keys of Rows rows, their lanes of columns 5..8 kept as NoCandidate
// unless Wide; the scan of the shape when every cost is keyed; the basic
// cells as bits, from the same lanes of the plan. Returns the number of
// basic cells.
template <int Rows, bool Wide, bool Max>
int KeyRows(const Problem& p, CellKeys& keys, BasicCells& cells) {
    Lanes inLow;
    Lanes inHigh;
    InTable(p, inLow, inHigh);
    const Lanes place = {0, 1, 2, 3};
    Lanes costsSeen{};
    Lanes basic{};
    BasicRows<Wide> rows;
    cells.cells = 0;
    const int count = CountOf<Rows>(p.Na);
#pragma GCC unroll 6
    for (int i = 1; i <= count; ++i) {
        Lanes costLow;
        Lanes costHigh;
        Lanes planLow;
        Lanes planHigh;
        LoadRow(p.C[i], costLow, costHigh);
        LoadRow(p.X[i], planLow, planHigh);
        const Lanes candidateLow = inLow & (planLow < 0);
        const Lanes basicLow = inLow & ~candidateLow;
        basic += basicLow;
        const Lanes low = (KeyOfCost<Max>(costLow, place + PlaceOf(i, 1)) & candidateLow) |
                          (~candidateLow & NoCandidate);
        std::memcpy(&keys.row[i][0], &low, sizeof low);
        costsSeen |= inLow & (costLow + KeyedCost);
        Lanes high = Lanes{} + NoCandidate;
        Lanes basicHigh{};
        if constexpr (Wide) {
            const Lanes candidateHigh = inHigh & (planHigh < 0);
            basicHigh = inHigh & ~candidateHigh;
            basic += basicHigh;
            high = (KeyOfCost<Max>(costHigh, place + PlaceOf(i, 5)) & candidateHigh) |
                   (~candidateHigh & NoCandidate);
            costsSeen |= inHigh & (costHigh + KeyedCost);
        }
        std::memcpy(&keys.row[i][4], &high, sizeof high);
        rows.Add(cells, p, i, basicLow, basicHigh);
    }
    rows.Finish(cells);
    const bool keyed = MaskOfLanes((costsSeen & ~KeyedCostBits) == 0) == 0xF;
    keys.scan = keyed ? &ScanRows<Rows, Wide, Max> : nullptr;
    // Each basic lane is all ones: -1 for each basic cell.
    return -(basic[0] + basic[1] + basic[2] + basic[3]);
}

bool PotentialsKeyed(const Problem& p) {
    bool keyed = true;
    for (int i = 1; i <= p.Na; ++i) {
        keyed &= p.alfa[i] >= -KeyedPotential && p.alfa[i] <= KeyedPotential;
    }
    for (int j = 1; j <= p.Nb; ++j) {
        keyed &= p.betta[j] >= -KeyedPotential && p.betta[j] <= KeyedPotential;
    }
    return keyed;
}

} // namespace

int KeyCells(const Problem& p, CellKeys& keys, BasicCells& basic) {
    const auto key =
        p.Maximise
            ? WithShape(p,
                        [](auto s) { return &KeyRows<decltype(s)::rows, decltype(s)::wide, true>; })
            : WithShape(
                  p, [](auto s) { return &KeyRows<decltype(s)::rows, decltype(s)::wide, false>; });
    return key(p, keys, basic);
}

int KeyCells(const Problem& p, CellKeys& keys) {
    BasicCells basic;
    return KeyCells(p, keys, basic);
}

std::int32_t SteepestOfPlan(const Problem& p, std::uint8_t& row, std::uint8_t& col) {
    CellKeys keys;
    KeyCells(p, keys);
    return PotentialsKeyed(p) ? SteepestByKeys(p, keys, row, col) : SteepestBeyondKeys(p, row, col);
}

// A basic cell's key is pushed above every empty cell's by a high bit. For
// the largest profit the key holds the estimate turned round.
std::int32_t SteepestBeyondKeys(const Problem& p, std::uint8_t& row, std::uint8_t& col) {
    const std::int64_t sense = p.Maximise ? -1 : 1;
    constexpr int BasicBit = 62;
    std::int64_t best = INT64_MAX;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int64_t place = (i << 4) | j;
            const std::int64_t basic = p.X[i][j] >= 0 ? 1 : 0;
            const std::int64_t estimate = std::int64_t{p.C[i][j]} - p.alfa[i] - p.betta[j];
            const std::int64_t key = sense * estimate * 256 + place + (basic << BasicBit);
            best = key < best ? key : best;
        }
    }
    if (best >= std::int64_t{1} << (BasicBit - 1)) {
        return 0; // no empty cell: a plan the method never builds
    }
    row = static_cast<std::uint8_t>((best >> 4) & 15);
    col = static_cast<std::uint8_t>(best & 15);
    return static_cast<std::int32_t>(sense * (best >> 8));
}
