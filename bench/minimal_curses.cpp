// The floor for the start-up figures: a curses program that does nothing but
// set up the terminal, write the program's first prompt in its colour (light
// green, where there are 16 colours), echo the first key typed at it, as the
// program echoes a count, and wait for another.

#include <clocale>

#include <curses.h>

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    if (has_colors() && start_color() == OK) {
        use_default_colors();
        init_pair(1, static_cast<short>(COLORS >= 16 ? COLOR_GREEN + 8 : COLOR_GREEN), -1);
        attrset(COLOR_PAIR(1));
    }
    mvaddstr(0, 0, "Tasimaldaushi sanin engiz (2<=Na<=5)   ");
    refresh();
    const int key = getch();
    if (key >= ' ' && key < 127) {
        addch(static_cast<chtype>(key));
        refresh();
    }
    getch();
    endwin();
    return 0;
}
