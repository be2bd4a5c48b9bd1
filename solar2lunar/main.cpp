#include "console.h"
#include "dialogue.h"

int main() {
    return calendar::run_on_standard_streams("solar2lunar", calendar::solar2lunar_dialogue);
}
