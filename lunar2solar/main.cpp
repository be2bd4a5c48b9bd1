/*
 * Runs the lunar-to-solar dialogue on the standard streams and returns the runner's exit status.
 */
#include "console.h"
#include "lunar2solar_dialogue.h"

int main() {
    return lunisolar::console::run_on_standard_streams("lunar2solar",
                                                       lunisolar::lunar2solar_dialogue);
}
