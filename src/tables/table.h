#pragma once

#include <cstdint>
#include <string_view>

#include "console.h"
#include "m_text.h"
#include "problem.h"

// The frame of the table for Na x Nb. Geometry: consumer j owns columns
// 8j+2..8j+8, supplier i rows 3i+3 (cost, cycle mark) and 3i+4 (amount,
// estimate); the alfa column starts at AlfaCol = 8Nb+10, the betta line is
// BettaRow = 3Na+6, row 1 is the message line.

// One horizontal line of the frame at the cursor, in the current colour.
void DrawRule(const Problem& p, Console& con, char32_t left, char32_t fill, char32_t outer,
              char32_t inner, char32_t right);
// One line of bars and blanks, then a line break.
void DrawBlankRow(const Problem& p, Console& con);
// Clears the screen and draws the frame, labels and title; sets AlfaCol and
// BettaRow.
void DrawTable(Problem& p, Console& con);
// The frame filled with the supplies, demands and costs as the entry echoes
// them: the table as it stands once a problem has been entered.
void DrawFilledTable(Problem& p, Console& con);

// As WriteNumberAt, for a value a + bM in its one written form.
void WriteValueAt(Console& con, int x, int y, int width, std::string_view text,
                  std::uint8_t colour);
// The cost of route (i, j), M for a blocked one, where the entry echoes it.
void WriteCost(const Problem& p, Console& con, int i, int j);

inline constexpr char32_t Bar = U'│';

// "Tablica N" and the table's number: the title of every table but the
// frame's own, on the screen and in the worked solution.
inline constexpr std::string_view TableTitle = "Tablica N";
// The title of table at the start of row 1, in the colour still set, the
// rest of the row as it stands.
void WriteTableTitle(Console& con, std::uint32_t table);

// Blanks the lower line of cell (i, j) in the current colour: the seven
// columns that hold an amount or any estimate with its "X".
void BlankLowerLine(Console& con, int i, int j);
