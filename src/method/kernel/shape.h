#pragma once

#include <cstddef>

#include "problem.h"

// The count of a shape that fits any table: its rows and columns read from
// the problem at run time, its columns always two registers of lanes.
inline constexpr int AnyCount = -1;

// The shape of a table, fixed at compile time: its rows one unrolled run,
// its columns one register of lanes (narrow, up to four) or two (wide).
template <int RowCount, int ColumnCount> struct Shape {
    static constexpr int rows = RowCount;
    static constexpr int columns = ColumnCount;
    static constexpr bool wide = ColumnCount > 4 || ColumnCount == AnyCount;
};

// A shape's count as a loop takes it: the fixed one, or the problem's.
template <int Count> constexpr int CountOf(int counted) {
    return Count == AnyCount ? counted : Count;
}

// Room for a line of the shape, its entries from 1.
template <int Count> inline constexpr std::size_t RoomOf = (Count == AnyCount ? MaxN : Count) + 1;

namespace detail {
template <int Rows, class F> decltype(auto) WithColumns(int columns, F&& f) {
    switch (columns) {
    case 1:
        return f(Shape<Rows, 1>{});
    case 2:
        return f(Shape<Rows, 2>{});
    case 3:
        return f(Shape<Rows, 3>{});
    case 4:
        return f(Shape<Rows, 4>{});
    case 5:
        return f(Shape<Rows, 5>{});
    case 6:
        return f(Shape<Rows, 6>{});
    default:
        return f(Shape<Rows, 0>{});
    }
}
} // namespace detail

#ifdef TRANSPORT_ANY_SHAPE
// Where the code's size matters more than its speed (the page reads its
// program before it can start), one shape for every table: each kernel
// compiled once instead of once per shape.
template <class F> decltype(auto) WithShape(const Problem&, F&& f) {
    return f(Shape<AnyCount, AnyCount>{});
}
#else
// The one dispatch on the counts: f called with the Shape of the table's
// Na x Nb. A problem keeps its shape from the first plan on, so each
// operation that wants it dispatches once per problem and keeps what it
// chose (the scan of the keys, cell_keys.h). A table of no rows or no
// columns, which no run makes, is the shape of no cell.
template <class F> decltype(auto) WithShape(const Problem& p, F&& f) {
    switch (p.Na) {
    case 1:
        return detail::WithColumns<1>(p.Nb, f);
    case 2:
        return detail::WithColumns<2>(p.Nb, f);
    case 3:
        return detail::WithColumns<3>(p.Nb, f);
    case 4:
        return detail::WithColumns<4>(p.Nb, f);
    case 5:
        return detail::WithColumns<5>(p.Nb, f);
    case 6:
        return detail::WithColumns<6>(p.Nb, f);
    default:
        return detail::WithColumns<0>(p.Nb, f);
    }
}
#endif
