/* The floor for a piped batch: the same prompts read with scanf("%hd") and result lines of
   the same shape printed with printf, with no calendar work. "batch_floor lunar" plays
   lunar2solar, "batch_floor" solar2lunar. */
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    const int lunar = argc > 1 && strcmp(argv[1], "lunar") == 0;
    short y, m, d, leap;
    for (;;) {
        printf("\nYear [1881-2043] : ");
        if (scanf("%hd", &y) != 1 || y < 1881 || y > 2043) return 0;
        printf("Month [1-12]     : ");
        if (scanf("%hd", &m) != 1) return 0;
        printf(lunar ? "Day [1-29/30]    : " : "Day [1-28/31]    : ");
        if (scanf("%hd", &d) != 1) return 0;
        if (lunar) {
            printf("Leap Month [0/1] : ");
            if (scanf("%hd", &leap) != 1) return 0;
            printf("Lunar date       : %d[%s-%s] %s %d. %d. [%s-%s]", y, "GAP", "JAH", "MOUSE", m,
                   d, "GAP", "JAH");
            printf("\nSolar date       : %d(%d). %d. %d. %s\n", y, y + 2333, m, d, "SUN");
        } else {
            printf("Solar date       : %d. %d. %d. %s", y, m, d, "SUN");
            printf("\nLunar date       : %d [%s-%s, %s] ", y, "GAP", "JAH", "MOUSE");
            printf("%d. %d. %s-%s\n", m, d, "GAP", "JAH");
        }
    }
}
