#pragma once
// The hook through which the driver's `card X Y NUMBER [VALUE]` command sets
// up test boards. The level screen installs it; the game never calls it.
#include <functional>
#include <optional>

class Game;

// The board card nearest to (x, y) becomes the given card, with the value if
// given; false when there is no board.
using CardSetter =
    std::function<bool(Game&, double x, double y, int card, std::optional<double> value)>;
CardSetter& driver_card_setter();
