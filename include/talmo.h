/*
 * TALMO32: Chinese to English translation, one BIG5 sentence at a time.
 *
 * The whole interface is these ten functions. A host uses them in this order:
 *
 *   1. Open the dictionaries once, with one of the ce_dicopen functions.
 *   2. For each sentence:
 *        int32_t mark;
 *        const char* english;
 *        dll_mark_gstack(&mark);
 *        talmoelp(big5_sentence, &english, 4096, 1, 'b');
 *        ... copy english ...
 *        dll_release_gstack(mark);
 *   3. Close the dictionaries once, with the ce_diclose function that matches the open.
 *
 * Everything a translation builds, its English included, stays in the engine's working memory
 * until the host releases it to a mark taken before the call. Errors inside a function show one
 * message box and end in the function's failure result. On Windows the box is a real one, with
 * the caption "Error" and two lines of text:
 *
 *   Error : Talmo
 *   Error: 1304
 *
 * Elsewhere it is three lines on standard error: the caption, the place, and the number followed
 * by its words in brackets (for a number 7000 + N, the system's reason for its error N):
 *
 *   Error
 *   Error : Talmo
 *   Error: 1304 (the dictionary is not open)
 *
 * Threads. Any thread may call any function. The library lets one call in at a time and the
 * others wait until it returns (through an error box too, until that is dismissed), so calls
 * made at once act as if they had been made one after another, in some order. A call that a
 * thread makes from inside its own call (a window procedure run while an error box waits) is not
 * held back; avoid it. What the library does not order is the host's own steps: working memory
 * is one stack for the whole process, and dll_release_gstack gives back all that was built since
 * its mark, by any thread. So an English text stays valid only until some thread releases to a
 * mark taken before it was made, and another thread's release may free it before it is copied;
 * and a release that falls between another thread's mark and its translation leaves that
 * translation below the mark, where its own release does not reach. A host whose threads
 * translate should hold a lock of its own from dll_mark_gstack to dll_release_gstack, around the
 * whole of step 2; as the library runs one call at a time anyway, that costs hardly anything.
 * Dictionaries opened or closed by one thread are open or closed for all.
 *
 * The library's end. Unloading the library, or the end of the process, releases the dictionaries
 * and working memory without a close. A call that comes after that, from a handler that the host
 * registered before its first call (atexit, or the destructor of a static C++ object), finds
 * nothing open: opens and closes give 0, talmoelp the empty text, dll_mark_gstack the mark 0.
 *
 * Valid C and C++. On Windows the functions use the stdcall convention and are exported under
 * these undecorated names.
 */
#ifndef TALMO_H
#define TALMO_H

#include <stdint.h>

#if defined(_WIN32)
#define TALMO_CALL __stdcall
#else
#define TALMO_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Working memory. */

/* Stores the current top of working memory in *mark. */
void TALMO_CALL dll_mark_gstack(int32_t* mark);

/* Gives back everything built since dll_mark_gstack gave mark, English texts included. A mark
   outside working memory or above its current top is ignored. */
void TALMO_CALL dll_release_gstack(int32_t mark);

/* Opening the dictionaries. Dir names the directory that holds the files. Each returns 1 on
   success and 0 on failure. */

/* Opens the main dictionary, cedict.ext. Close with ce_diclose0. */
int32_t TALMO_CALL ce_dicopenno(const char* dir);

/* Opens cedict.ext and the user dictionary cedict0.ext, whose entries take precedence.
   Close with ce_diclose1. */
int32_t TALMO_CALL ce_dicopenu(const char* dir);

/* Opens cedict.ext and cedict1.ext, which then serves as the user dictionary.
   Close with ce_diclose1. */
int32_t TALMO_CALL ce_dicopenie(const char* dir);

/* Opens cedict.ext, cedict0.ext (the user dictionary) and cedict1.ext. Close with ce_diclose2. */
int32_t TALMO_CALL ce_dicopenuie(const char* dir);

/* Closing. Each closes its files, the last opened first, and returns 1, or 0 when the
   dictionaries it closes are not open. */
int32_t TALMO_CALL ce_diclose0(void);
int32_t TALMO_CALL ce_diclose1(void);
int32_t TALMO_CALL ce_diclose2(void);

/* Translates one sentence.
     source      the sentence, NUL-terminated BIG5; ASCII punctuation, one end mark at most
     result      receives the English, NUL-terminated BIG5, at most max_length bytes before the
                 NUL (a longer text is cut between two characters, so a cut that would split a
                 two-byte character leaves it out and gives one byte fewer); on failure, when
                 abandoned by Escape, or after an error, a constant empty text that stays valid.
                 With no dictionary open it is an error (1304): one box and the empty text.
                 A sentence too long to be read whole, whether it fills working memory or takes
                 even the simplest reading of its words past that reading's bound on work, is
                 error 1001: one box and the empty text; a host may then translate it in pieces,
                 as the talmo host does, cutting at a comma, semicolon or colon near the middle.
                 Outside Windows the box's words tell the two apart: "Error: 1001 (working
                 memory is full)", or "Error: 1001 (even the simplest reading of the sentence is
                 past its bound on work)". The memory a piece needs shrinks with it, its work
                 need not: a piece past the bound says nothing of the length of the others
     max_length  the cut in bytes; a negative one gives the empty text
     check       must be 1, or nothing is translated
     mode        the parser's time budget: 'a' 40 seconds, 'b' 3 seconds, any other byte none
                 (the full analysis gives up at once and the simpler ones run) */
void TALMO_CALL talmoelp(const char* source, const char** result, int32_t max_length, int32_t check,
                         char mode);

#ifdef __cplusplus
}
#endif

#endif /* TALMO_H */
