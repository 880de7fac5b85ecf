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
 * message box (on Windows a real one; elsewhere two lines on standard error) and end in the
 * function's failure result. Calls come from one thread, one at a time.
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
     result      receives the English, NUL-terminated BIG5, at most max_length bytes (a longer
                 text is cut, possibly inside a two-byte character); on failure, when
                 abandoned by Escape, or after an error, a constant empty text that stays valid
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
