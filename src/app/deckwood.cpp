// deckwood: the game in a window (SDL2).
#include <cstdio>

int main() {
    std::fprintf(stderr, "deckwood: the window front end is not built yet\n");
    return 1;
}
