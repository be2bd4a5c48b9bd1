#include "console.h"
#include "solar2lunar_dialogue.h"

int main() {
    return lunisolar::console::run_on_standard_streams("solar2lunar",
                                                       lunisolar::solar2lunar_dialogue);
}
