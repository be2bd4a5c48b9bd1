#include "console.h"
#include "lunar2solar_dialogue.h"

int main() {
    return calendar::run_on_standard_streams("lunar2solar", calendar::lunar2solar_dialogue);
}
