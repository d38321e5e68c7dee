#pragma once

#include "output_buffer.h"
#include "problem.h"
#include "screen_model.h"
#include "table_record.h"

// The table of an na x nb problem as the screen shows it, with the frame:
// rows 2 to 3na+7 and columns 1 to 8nb+16, which take in an alfa that runs
// past the right border and leave out the objective lines beyond.
void WriteTextTable(const ScreenModel& screen, int na, int nb, OutputBuffer& out);

// The same table in Markdown, nb+2 columns with one row per line of the
// screen's table that holds text, the first as its header, each cell whole
// from the values the method told for it: the labels, supplies, demands and
// costs of p, and of record the plan, the potentials and, when the table
// shows its step, the estimates, the "X" and the cycle's marks.
void WriteMarkdownTable(const Problem& p, const TableRecord& record, bool showsStep,
                        OutputBuffer& out);

// The same cells as an HTML table, the screen's frame as its borders and
// each part in its role.
void WriteHtmlTable(const Problem& p, const TableRecord& record, bool showsStep, OutputBuffer& out);
