/*
 * Holds one process-wide CardSetter, empty until something assigns it.
 */
#include "game/card_setter.h"

CardSetter& driver_card_setter() {
    static CardSetter setter;
    return setter;
}
