/*
 * A plain C host of TALMO32, as a Windows program would be. On Windows it finds the ten
 * functions by name in the DLL's export table; elsewhere it is linked with the library.
 *
 *   talmo_c_host DICTIONARY_DIR SENTENCES    (host.exe on Windows)
 *
 * SENTENCES holds one BIG5 sentence a line. For each, the host prints "english: " and the
 * English, in mode a so that a slow machine gives the same English; without a dictionary it
 * translates nothing. On Windows two threads then translate the first two sentences at once.
 * Every check that fails prints "FAIL: ..." on standard error; the exit status is the number of
 * failures. At the end it asks for one error box, which someone has to dismiss.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "include/talmo.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

struct library {
    __typeof__(&dll_mark_gstack) mark;
    __typeof__(&dll_release_gstack) release;
    __typeof__(&ce_dicopenno) open_main;
    __typeof__(&ce_dicopenu) open_user;
    __typeof__(&ce_dicopenie) open_third;
    __typeof__(&ce_dicopenuie) open_all;
    __typeof__(&ce_diclose0) close_one;
    __typeof__(&ce_diclose1) close_two;
    __typeof__(&ce_diclose2) close_three;
    __typeof__(&talmoelp) translate;
};

static int failures = 0;

/* The sentences that as many threads translate at once, on Windows. */
enum { threads = 2 };

static void check(int passed, const char* what) {
    if (!passed) {
        fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

static int load(struct library* lib) {
#if defined(_WIN32)
    HMODULE dll = LoadLibraryA("TALMO32.dll");
    if (dll == NULL) return 0;
#define FIND(field, name) \
    (lib->field = (__typeof__(lib->field))(void (*)(void))GetProcAddress(dll, #name)) != NULL
#else
#define FIND(field, name) (lib->field = &name) != NULL
#endif
    return FIND(mark, dll_mark_gstack) && FIND(release, dll_release_gstack) &&
           FIND(open_main, ce_dicopenno) && FIND(open_user, ce_dicopenu) && FIND(open_third, ce_dicopenie) &&
           FIND(open_all, ce_dicopenuie) && FIND(close_one, ce_diclose0) && FIND(close_two, ce_diclose1) &&
           FIND(close_three, ce_diclose2) && FIND(translate, talmoelp);
#undef FIND
}

static int32_t top(const struct library* lib) {
    int32_t mark = -1;
    lib->mark(&mark);
    return mark;
}

static int file_exists(const char* dir, const char* name) {
    char path[1024];
    FILE* file;
    snprintf(path, sizeof path, "%s/%s", dir, name);
    file = fopen(path, "rb");
    if (file == NULL) return 0;
    fclose(file);
    return 1;
}

/* The calls that must not crash or change anything. */
static void check_careless_calls(const struct library* lib) {
    const char* english = "unset";
    int32_t before = top(lib);
    lib->mark(NULL);
    check(lib->open_main(NULL) == 0, "ce_dicopenno(NULL) gives 0");
    check(lib->open_all(NULL) == 0, "ce_dicopenuie(NULL) gives 0");
    lib->translate(NULL, &english, 100, 1, 'b');
    check(english != NULL && english[0] == '\0', "talmoelp with no sentence gives the empty text");
    lib->translate("abc", NULL, 100, 1, 'b');
    lib->release(before + 4096);
    check(top(lib) == before, "a mark above the top is ignored");
    lib->release(-4);
    check(top(lib) == before, "a negative mark is ignored");
    check(lib->close_one() == 0, "ce_diclose0 with nothing open gives 0");
}

/* Whether a two-byte character begins at offset, reading characters from the front. */
static int is_whole_pair(const char* text, size_t offset) {
    size_t at = 0;
    while (at < offset)
        at += (unsigned char)text[at] >= 0x81 && (unsigned char)text[at] <= 0xFE && text[at + 1] ? 2 : 1;
    return at == offset && (unsigned char)text[at] >= 0x81 && (unsigned char)text[at] <= 0xFE;
}

/* The English that the sentence gets alone, in a copy for the caller to free; NULL when it
   gets none. */
static char* translate_one(const struct library* lib, const char* sentence) {
    const char* english = NULL;
    char* copy;
    size_t length;
    int32_t before = top(lib);

    lib->translate(sentence, &english, 0x100000, 0, 'b');
    check(english != NULL && english[0] == '\0', "check 0 gives the empty text");
    check(top(lib) == before, "check 0 leaves working memory as it was");

    lib->translate(sentence, &english, 0x100000, 1, 'a');
    if (english == NULL) {
        check(0, "talmoelp sets its result");
        return NULL;
    }
    length = strlen(english);
    copy = malloc(length + 1);
    memcpy(copy, english, length + 1);
    lib->release(before);
    check(top(lib) == before, "release goes back to the mark");
    printf("english: %s\n", copy);

    if (length > 0) {
        /* The last character goes: one byte, or both of a two-byte one. */
        size_t last = length >= 2 && is_whole_pair(copy, length - 2) ? 2 : 1;
        lib->translate(sentence, &english, (int32_t)length - 1, 1, 'a');
        check(
            english != NULL && strlen(english) == length - last && memcmp(english, copy, length - last) == 0,
            "a maximum one byte short cuts the last character");
        lib->release(before);
    }
    lib->translate(sentence, &english, -1, 1, 'b');
    check(english != NULL && english[0] == '\0' && top(lib) == before,
          "a negative maximum gives the empty text");
    return copy;
}

#if defined(_WIN32)
/* Threads that translate at once, each its own sentence over and over, with no lock of the
   host's: the library lets one call in at a time. Nothing is released while they run, so each
   English stays valid until it is compared; the main thread releases it all afterwards. Each
   thread makes 400 rounds, enough for two threads without a lock to meet under Wine, or as many
   as TALMO_HOST_ROUNDS says, for an emulated machine where each round is slow. */
static int rounds(void) {
    const char* given = getenv("TALMO_HOST_ROUNDS");
    int count = given != NULL ? atoi(given) : 0;
    return count > 0 ? count : 400;
}

struct worker {
    const struct library* lib;
    HANDLE start; /* set once every thread is there, so that they run side by side */
    const char* sentence;
    const char* english;
    int differences;
};

static DWORD WINAPI translate_rounds(LPVOID argument) {
    struct worker* w = argument;
    int round;
    const int count = rounds();
    WaitForSingleObject(w->start, INFINITE);
    for (round = 0; round < count; ++round) {
        const char* english = NULL;
        w->lib->translate(w->sentence, &english, 0x100000, 1, 'a');
        if (english == NULL || strcmp(english, w->english) != 0) ++w->differences;
    }
    return 0;
}

static void translate_at_once(const struct library* lib, struct worker workers[threads]) {
    HANDLE handles[threads];
    HANDLE start = CreateEventA(NULL, TRUE, FALSE, NULL);
    int32_t before = top(lib);
    int t;
    for (t = 0; t < threads; ++t) {
        workers[t].lib = lib;
        workers[t].start = start;
        workers[t].differences = 0;
        handles[t] = CreateThread(NULL, 0, translate_rounds, &workers[t], 0, NULL);
        check(handles[t] != NULL, "a thread starts");
    }
    SetEvent(start);
    for (t = 0; t < threads; ++t) {
        if (handles[t] == NULL) continue;
        WaitForSingleObject(handles[t], INFINITE);
        CloseHandle(handles[t]);
        check(workers[t].differences == 0,
              "threads translating at once each get the English of their sentence alone");
    }
    CloseHandle(start);
    lib->release(before);
    check(top(lib) == before, "release after the threads goes back to the mark");
}
#endif

static void translate_all(const struct library* lib, const char* dictionary, const char* path) {
    char line[4096];
    char* sentence_of[threads];
    char* english_of[threads];
    int kept = 0;
    int t;
    FILE* sentences;
    int with_user = file_exists(dictionary, "cedict0.ext");
    if ((with_user ? lib->open_user(dictionary) : lib->open_main(dictionary)) != 1) {
        check(0, "the dictionaries open");
        return;
    }
    sentences = fopen(path, "rb");
    if (sentences == NULL) {
        check(0, "the sentences can be read");
    } else {
        while (fgets(line, sizeof line, sentences) != NULL) {
            char* english;
            line[strcspn(line, "\r\n")] = '\0';
            english = translate_one(lib, line);
            if (english != NULL && kept < threads) {
                sentence_of[kept] = malloc(strlen(line) + 1);
                strcpy(sentence_of[kept], line);
                english_of[kept++] = english;
            } else {
                free(english);
            }
        }
        fclose(sentences);
    }
#if defined(_WIN32)
    if (kept == threads) {
        struct worker workers[threads];
        for (t = 0; t < threads; ++t) {
            workers[t].sentence = sentence_of[t];
            workers[t].english = english_of[t];
        }
        translate_at_once(lib, workers);
    }
#endif
    for (t = 0; t < kept; ++t) {
        free(sentence_of[t]);
        free(english_of[t]);
    }
    check((with_user ? lib->close_two() : lib->close_one()) == 1, "the matching close gives 1");
    check(lib->close_one() == 0, "a second close gives 0");
}

/* The name the program was called by, without its folder. */
static const char* program_name(const char* called) {
    const char* name = called != NULL && called[0] != '\0' ? called : "talmo_c_host";
    const char* at;
    for (at = name; *at != '\0'; ++at) {
        if (*at == '/' || *at == '\\') name = at + 1;
    }
    return name;
}

int main(int argc, char** argv) {
    struct library lib;
    char long_dir[301];
    const char* name = program_name(argv[0]);
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        printf(
            "%s is a plain C host of TALMO32 that checks the ten functions as a Windows program\n"
            "calls them, and translates each BIG5 line of SENTENCES, printing \"english: \" and the\n"
            "English; the exit status is the number of checks that failed.\n\n"
            "usage: %s DICTIONARY_DIR SENTENCES\n",
            name,
            name);
        return fflush(stdout) == 0 && !ferror(stdout) ? 0 : 100;
    }
    if (argc != 3) {
        fprintf(stderr, "usage: %s DICTIONARY_DIR SENTENCES\n", name);
        return 100;
    }
    if (!load(&lib)) {
        fprintf(stderr, "FAIL: TALMO32 or one of its ten functions cannot be found\n");
        return 100;
    }
    check_careless_calls(&lib);

    if (file_exists(argv[1], "cedict.ext")) {
        translate_all(&lib, argv[1], argv[2]);
    } else {
        printf("no dictionary in %s: nothing translated\n", argv[1]);
    }

    /* A directory name of 300 bytes: one error box, then 0. */
    memset(long_dir, 'x', 300);
    long_dir[300] = '\0';
    check(lib.open_main(long_dir) == 0, "a directory name of 300 bytes gives 0");
    printf("done\n");
    return failures;
}
