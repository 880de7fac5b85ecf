// Runs of ASCII that the English keeps byte for byte, as the user wrote them: a web address
// (https://www.example.com/news, www.example.com), a mail address (wang@example.com) and a word
// with an apostrophe inside it (It's, McDonald's, don't, rock'n'roll). Elsewhere the engine may
// cut ASCII at its marks, join its tokens with a blank or without, and read its points as ends.
#pragma once

#include <cstddef>

namespace talmo::text {

// The run that opens a NUL-terminated text, and how many bytes of it were looked at to find it
// (one past the run at least, where the text goes on): the bytes after those cannot change the
// answer. The text is read no further, so that a long line is not measured at each token.
struct WrittenRun {
    std::size_t length = 0;  // 0: the text opens no such run
    std::size_t read = 0;
};

// A scheme (http, https, ftp, ...) and "://", "mailto:", or "www." (in either case), followed by
// a letter or a digit; then every byte that an address may hold, up to a blank, a Chinese byte or
// one of , ; ' " ( ) [ ] { } < > ^ ~ ` \ |. The marks that end a sentence or a clause after it
// (. : ? !) are no part of it: "見www.example.com." ends in "com".
WrittenRun web_address(const char* text);
// A name of letters, digits and . _ % + - that begins with a letter or a digit, "@", and a
// domain of two labels or more, each of letters, digits and inner hyphens, with one point
// between two: wang.xm+news@mail.example.com.tw. The name is 64 bytes at most.
WrittenRun mail_address(const char* text);
// Words of letters, digits and underscores, each beginning with a letter, joined by an
// apostrophe: It's, O'Brien. An apostrophe at either end (students', 'tis) joins nothing.
WrittenRun apostrophe_word(const char* text);
// The first of the three that the text opens, past its blanks and line bytes; its length counts
// from the first byte after them.
struct WrittenRunAt {
    std::size_t start = 0;
    WrittenRun run;
};
WrittenRunAt written_run(const char* text);

}  // namespace talmo::text
