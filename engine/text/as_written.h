// Runs of ASCII that the English keeps byte for byte, as the user wrote them: a web address
// (https://www.example.com/news, www.example.com), a mail address (wang@example.com), a word
// with an apostrophe inside it (It's, McDonald's, don't, rock'n'roll) and words joined by marks
// (file.txt, v2.0, e-mail, C++, TCP/IP). Elsewhere the engine may cut ASCII at its marks, join
// its tokens with a blank or without, and read its points as ends.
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
// one of , ; ' " ( ) [ ] { } < > ^ ~ ` \ |; after "://" the host may be in brackets
// (http://[::1]:8080/). The marks that end a sentence or a clause after it (. : ? !) are no part
// of it: "見www.example.com." ends in "com".
WrittenRun web_address(const char* text);
// A name of letters, digits and . _ % + - that begins with a letter or a digit, "@", and a
// domain of two labels or more, each of letters, digits and inner hyphens, with one point
// between two: wang.xm+news@mail.example.com.tw. The name is 64 bytes at most.
WrittenRun mail_address(const char* text);
// Words of letters, digits and underscores, each beginning with a letter, joined by an
// apostrophe: It's, O'Brien. An apostrophe at either end (students', 'tis) joins nothing.
WrittenRun apostrophe_word(const char* text);
// Words of letters, digits and underscores joined by single marks, no blank between, beginning and
// ending with a letter or a digit: a dotted name of points (file.txt, Node.js, v2.0, 3.5.1, Fig.3,
// and .bashrc, a point and a letter first) holds a letter or two points at least, and a word joined
// by - + & / = (e-mail, USB-C, R&D, TCP/IP, x=1&y=2) a letter; a path of slashes may open with one
// or with a drive (usr/local/bin, /etc/hosts, C:/Users/wang). One that opens with its point or
// slash, and a path of two slashes or more, stands apart from what follows: a blank, a Chinese
// byte, a separator or the end, or an end mark before one of those (/a/b:/c/d is no such run). A
// name with a letter may end in pluses, hold two before its digits or hold them before a slash or
// an ampersand (C++, v2.0+, C++17, C++/CLI), and a "?" joins a query whose first field has a name
// and "=" (index.html?id=3). A percent code, % and two hexadecimal digits, is a word of its own
// (%20, q=a%20b, %E4%B8%AD), and a run that holds one is kept whatever else it holds, a format
// code among them (%20%s%20, %s%20). Format codes (%1, %s, %1$s, %-5d, %.2f, %%, %PATH%) and a
// run that holds them without a percent code (50%off, %1.txt), a sign before a word (#1, @user,
// $3.50, $HOME) and a word of letters and a sharp (C#, F#) are kept where they stand apart. A
// dotted or joined name with a letter may go on with a colon and a number that opens no mail
// address (example.com:8080/a, file.txt:12, TCP/IP:80), and it or a path with a letter may end in
// a slash that stands apart (example.com/, usr/local/). A number and what follows it (3.5, 3.5kg)
// and digits alone between - + & / = (1/2, 2024-01-02, 3-5, 1+1=2) are the number rules' to read;
// a point with no letter or digit after it ends the run and may end the sentence.
WrittenRun joined_name(const char* text);
// Tokens written together, no blank between them, of 200 bytes at most, ending in a letter, a
// digit or a percent sign after a digit, that stand apart from what follows: past the blanks after
// them comes a Chinese byte, a line byte, a separator, the end of the text or another such run (3D,
// 1st, 10am, 1.5x, a*b, a|b, abc#def, --help, 50%, and digits between marks, 1/2, 2024-01-02,
// +86, as the number rules read them before a Chinese character), the last of which may have a
// word after its blanks (--help -v me). A number and its unit (3kg, 3.5kg) are two tokens still, a
// mark that ends a clause opens no run (:www.example.com), and a minus sign before a number (-5)
// is a key of its own. The text is taken to open where a run may begin, after a blank, a Chinese
// byte or a separator: within a run, its tail could be such a run.
WrittenRun together_run(const char* text);
// Such a run that blanks and a word follow, where together_run finds none: a letter, a digit or an
// underscore first, which opens no such run and is no unit (--help me, 10% off, 3D movie; not
// 3.5 kg). The run is written as it stands, and the word after it is read as any ASCII.
WrittenRun together_run_before_word(const char* text);
// The first of the four that the text opens, past its blanks and line bytes; its length counts
// from the first byte after them.
struct WrittenRunAt {
    std::size_t start = 0;
    WrittenRun run;
};
WrittenRunAt written_run(const char* text);

}  // namespace talmo::text
