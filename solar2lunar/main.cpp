#include "console.h"
#include "solar2lunar_dialogue.h"

int main() {
    return calendar::run_on_standard_streams("solar2lunar", calendar::solar2lunar_dialogue);
}
